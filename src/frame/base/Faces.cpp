/*
 * Turns face names into pictures on images. Set looks the name up in a fixed table and probes the
 * content for its picture; a face with a border gets a cached nine-sliced copy, while a glyph uses
 * the loaded sprite itself. Add reaches the same Set while a template is being built.
 */
#include "frame/base/Faces.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Template.h"

namespace Faces {
namespace {

struct Entry {
    std::string_view face;
    std::string_view path;
    float border;  // nine-slice border in pixels; 0 = a glyph drawn whole
};

// The faces' pictures are 48 pixels square; stretching faces keep a 12-pixel border.
constexpr std::array kFaces{
    Entry{kPanel, "Images/Faces/panel", 12},
    Entry{kCell, "Images/Faces/cell", 12},
    Entry{kFrame, "Images/Faces/frame", 12},
    Entry{kFrameBack, "Images/Faces/frame_back", 12},
    Entry{kSelect, "Images/Faces/select", 12},
    Entry{kTabOn, "Images/Faces/tab_on", 12},
    Entry{kTabOff, "Images/Faces/tab_off", 12},
    Entry{kSlot, "Images/Faces/slot", 0},
    Entry{kBarBack, "Images/Faces/bar_back", 12},
    Entry{kBarFill, "Images/Faces/bar_fill", 12},
    Entry{kTag, "Images/Faces/tag", 12},
    Entry{kField, "Images/Faces/field", 12},
    Entry{kVeil, "Images/Faces/veil", 0},
    Entry{kStar, "Images/Faces/star", 0},
    Entry{kLock, "Images/Faces/lock", 0},
    Entry{kCheck, "Images/Faces/check", 0},
    Entry{kClose, "Images/Faces/close", 0},
    Entry{kDot, "Images/Faces/dot", 0},
    Entry{kHelp, "Images/Faces/help", 0},
    Entry{kPlus, "Images/Faces/plus", 0},
    Entry{kArrowLeft, "Images/Faces/arrow_left", 0},
    Entry{kArrowRight, "Images/Faces/arrow_right", 0},
};

// Null for an unknown name; a found pointer stays valid because the table is static.
const Entry* Find(std::string_view face) {
    for (const Entry& e : kFaces)
        if (e.face == face) return &e;
    return nullptr;
}

// A nine-sliced copy of the loaded picture, made once for each picture loaded.
std::shared_ptr<const engine::Sprite> Sliced(const std::shared_ptr<engine::Sprite>& source, float border) {
    // The source is held weakly so that this cache does not keep a picture loaded; the sliced copy
    // is owned here.
    struct Made {
        std::weak_ptr<engine::Sprite> source;
        std::shared_ptr<const engine::Sprite> sliced;
    };
    // Keyed by address, and an address can be used again by another sprite once the first is
    // freed.
    static std::map<const engine::Sprite*, Made> made;
    Made& m = made[source.get()];
    // This test catches a reused address: the old weak pointer has expired and locks to null,
    // which differs from source, so a new copy is made.
    if (m.sliced && m.source.lock() == source) return m.sliced;
    // The loaded sprite may be in use elsewhere, so the border goes on a copy.
    auto copy = std::make_shared<engine::Sprite>(*source);
    copy->SetBorder({border, border, border, border});
    m = {source, std::move(copy)};
    return m.sliced;
}

}  // namespace

std::string_view PathOf(std::string_view face) {
    const Entry* e = Find(face);
    return e ? e->path : std::string_view();
}

void Set(engine::Image& image, std::string_view face) {
    const Entry* e = Find(face);
    std::shared_ptr<engine::Sprite> sprite = e ? engine::Resources::Probe<engine::Sprite>(e->path) : nullptr;
    if (sprite && e->border > 0) {
        // Only a Simple image is switched; one that was given another type keeps it.
        if (image.type() == engine::Image::Type::Simple) image.SetType(engine::Image::Type::Sliced);
        image.SetSprite(Sliced(sprite, e->border));
        return;
    }
    // Glyphs end here, and so do unknown faces and pictures that did not load, both with a null
    // sprite.
    image.SetSprite(std::move(sprite));
}

void Add(engine::TreeBuilder& node, std::string_view face, bool takesTouches) {
    // The name is captured as a view, not copied, so its text must live until the callback runs;
    // the face constants do.
    node.Add<engine::Image>([face, takesTouches](engine::Image& image) {
        image.SetRaycastTarget(takesTouches);
        Set(image, face);
    });
}

}  // namespace Faces
