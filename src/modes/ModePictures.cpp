/*
 * Adds pictures, bar faces and captions to nodes while a template is being built. The helpers
 * extend the builder they are given; Bar and Caption also wire parts by their path from the
 * template root, so the child names used here and in those paths must agree.
 */
#include "modes/ModePictures.h"

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"

namespace ModePictures {

void Set(engine::Image& image, std::string_view path) {
    image.SetSprite(engine::Resources::Probe<engine::Sprite>(path));
}

void Child(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
           std::string_view path) {
    // The lambdas copy the view and not its characters, so the text behind path must live until
    // they have run.
    parent.Child(name, [=](engine::TreeBuilder& i) {
        i.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        i.Add<engine::Image>([path](engine::Image& image) {
            image.SetRaycastTarget(false);
            Set(image, path);
        });
    });
}

void Bar(engine::TreeBuilder& slider, const std::string& path) {
    if (auto* image = slider.object()->Get<engine::Image>()) Faces::Set(*image, Faces::kBarBack);
    slider.Child("FillArea", [](engine::TreeBuilder& area) {
        area.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        area.Child("Fill", [](engine::TreeBuilder& f) {
            // Both horizontal anchors sit at the left edge and the size is zero, so the fill has
            // no width until its slider sets one.
            f.Rect({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
            Faces::Add(f, Faces::kBarFill);
        });
    });
    slider.Link(path + "/FillArea/Fill", [owner = slider.object()](engine::SceneObject* target) {
        auto* bar = owner->Get<engine::Slider>();
        // Without a Slider on the node there is nothing to wire, and the link reports failure.
        if (!bar) return false;
        bar->fillRect = engine::Ref<engine::Transform>(target->transform());
        return true;
    });
}

void Caption(engine::TreeBuilder& button, const std::string& path, const char* key, engine::Vec2 size,
             int fontSize) {
    DialogTemplates::TextChild(button, "Text", {0, 0}, size, fontSize);
    FrameTemplates::BindCaption(button, path + "/Text", key);
}

}  // namespace ModePictures
