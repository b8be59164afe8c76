/*
 * Builds the object trees of the item cells in code and registers them as templates. Small helpers
 * lay down pictures, labels, star rows and skeletons; the Build functions combine them into one
 * view per kind of item, and BuildGameItem stacks the views in a single cell. Each builder
 * receives at, the path of its object from the template's root, because child names are local
 * while Ref and Link take paths from the root. A name given to Child must therefore match the path
 * text in the Ref calls that use it.
 */
#include "state/cells/ItemCellTemplates.h"

#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroStars.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemAvatarFrameUI.h"
#include "state/cells/ItemAvatarUI.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/cells/ItemGemUI.h"
#include "state/cells/ItemShardUI.h"
#include "state/cells/ItemShowToast.h"
#include "state/cells/ItemVipExpUI.h"
#include "state/items/IconItemClazz.h"

namespace ItemCellTemplates {

namespace {

using engine::TreeBuilder;
using engine::Vec2;
using StarList = std::vector<engine::Ref<engine::SceneObject>>;

// The nominal cell. Fixed positions in the views, such as 34 or -32, are measured from the centre
// of this square, whose edges lie 50 away.
constexpr Vec2 kCellSize{100, 100};
constexpr int kHeroStarsPerRow = 5;
constexpr Vec2 kCentre{0.5f, 0.5f};

// An empty at means the template's root, so joining it with ImgItem gives ImgItem without a
// leading slash, while GameItem and HeroHead give GameItem/HeroHead.
std::string Join(const std::string& at, const std::string& name) {
    return at.empty() ? name : at + "/" + name;
}

void Stretch(TreeBuilder& b) { b.Rect({0, 0}, {1, 1}, kCentre, {0, 0}, {0, 0}); }

void Centred(TreeBuilder& b, Vec2 position, Vec2 size) { b.Rect(kCentre, kCentre, kCentre, position, size); }

// A picture that takes no touches, so taps reach the view's button; face is what it shows until the
// view sets a picture of its own (none: the view always does).
void Picture(TreeBuilder& parent, const std::string& name, Vec2 position, Vec2 size, bool active = true,
             std::string_view face = {}) {
    // Copies are captured, but face is only a view of its text, so pass a constant that stays
    // alive until the image is set up.
    parent.Child(name, [=](TreeBuilder& i) {
        Centred(i, position, size);
        i.Active(active);
        i.Add<engine::Image>([face](engine::Image& image) {
            image.SetRaycastTarget(false);
            if (!face.empty()) Faces::Set(image, face);
        });
    });
}

void Label(TreeBuilder& parent, const std::string& name, Vec2 position, Vec2 size, int fontSize,
           engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    parent.Child(name, [=](TreeBuilder& t) {
        Centred(t, position, size);
        t.Add<engine::Text>([=](engine::Text& text) {
            text.SetFontSize(fontSize);
            text.SetAlignment(alignment);
            text.SetRaycastTarget(false);
        });
    });
}

// The count in the lower-right corner.
void CountLabel(TreeBuilder& parent, const std::string& name) {
    // The box spans 45 to each side and, from the centre, 18 to 46 down; right alignment makes
    // longer counts grow to the left.
    Label(parent, name, {0, -32}, {90, 28}, 20, engine::TextAnchor::MiddleRight);
}

// The check mark over the picture, hidden until asked for.
void CheckMark(TreeBuilder& parent) {
    // Only the parent is hidden. ImageCheck stays active inside it, so switching GoCheck alone
    // shows or hides the mark.
    parent.Child("GoCheck", [](TreeBuilder& c) {
        Stretch(c);
        c.Active(false);
        Picture(c, "ImageCheck", {0, 0}, {48, 48}, true, Faces::kCheck);
    });
}

// A row of star objects along the top edge, filed in order into the view's list.
template <class View>
void StarRow(TreeBuilder& view, const std::string& at, const std::string& group, StarList View::*list) {
    view.Child(group, [](TreeBuilder& row) {
        // Pinned to the top edge at full width: the strip starts 4 below the edge and is 16 high,
        // enough for stars of 14.
        row.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 16});
        for (int i = 0; i < kStarCount; ++i) {
            // Centres the row whatever the count: five stars would sit at -28, -14, 0, 14 and 28,
            // and an even count works because the division is in floats.
            const float x = (static_cast<float>(i) - (kStarCount - 1) / 2.f) * 14;
            Picture(row, "Star" + std::to_string(i), {x, 0}, {14, 14}, true, Faces::kStar);
        }
    });
    // Links are made in index order so that position i in the list is Star i; code that lights the
    // first entries by count, as SetItemArtifact does, depends on it.
    for (int i = 0; i < kStarCount; ++i) {
        view.Link(Join(at, group + "/Star" + std::to_string(i)),
                  [self = view.object(), list](engine::SceneObject* star) {
                      auto* owner = self->Get<View>();
                      if (!owner) return false;
                      (owner->*list).emplace_back(star);
                      return true;
                  });
    }
}

// The view's clear image that takes the taps for its button.
template <class View>
void ViewRoot(TreeBuilder& b, const std::string& at, void (View::*onClick)()) {
    // Alpha 0 keeps the image unseen while it still takes touches, which the pictures and labels
    // over it refuse. Without it the button would have no surface to be tapped.
    b.Add<engine::Image>([](engine::Image& image) { image.SetColor({1, 1, 1, 0}); });
    b.Add<engine::Button>();
    b.Add<View>();
    FrameTemplates::BindClick(b, at, onClick);
}

// A canvas skeleton played through a SpineObject that shows and hides its own object; skeleton, when
// given, is the data it carries from the start.
void SpineChild(TreeBuilder& parent, const std::string& at, const std::string& name, bool active,
                const char* skeleton = nullptr) {
    const std::string path = Join(at, name);
    parent.Child(name, [&](TreeBuilder& s) {
        Stretch(s);
        s.Active(active);
        s.Add<engine::CanvasSkeleton>([skeleton](engine::CanvasSkeleton& graphic) {
            graphic.SetRaycastTarget(false);
            // Without a path no data is set here; of the callers below, the gem view alone passes
            // one.
            if (skeleton) graphic.SetSkeletonData(engine::Resources::TryLoad<engine::SkeletonData>(skeleton));
        });
        s.Add<SpineObject>();
        // Both refs use one path because the skeleton graphic and the object to switch on and off
        // are on the same object.
        s.Ref(&SpineObject::m_SkeletonGraphic, path).Ref(&SpineObject::m_GoMesh, path);
    });
}

}  // namespace

// Children are added back to front, so the check mark covers the picture and the count is drawn
// over both. The refs come last and name the children by full path.
void BuildConsumableView(TreeBuilder& b, const std::string& at) {
    ViewRoot(b, at, &ItemConsumableUI::OnItemClick);
    Picture(b, "ImgItem", {0, 0}, {90, 90});
    CheckMark(b);
    CountLabel(b, "TextNumber");
    b.Ref(&ItemConsumableUI::m_ImgItem, Join(at, "ImgItem"))
        .Ref(&ItemConsumableUI::m_GoCheck, Join(at, "GoCheck"))
        .Ref(&ItemConsumableUI::m_ImageCheck, Join(at, "GoCheck/ImageCheck"))
        .Ref(&ItemConsumableUI::m_TextNumber, Join(at, "TextNumber"));
}

void BuildEquipmentView(TreeBuilder& b, const std::string& at) {
    ViewRoot(b, at, &ItemEquipmentUI::OnItemClick);
    Picture(b, "ImgBgr", {0, 0}, kCellSize, true, Faces::kFrameBack);
    Picture(b, "ImgItem", {0, 0}, {90, 90});
    Picture(b, "ImgBorder", {0, 0}, kCellSize, true, Faces::kFrame);
    // SpineBoder is spelled the same in the child and in its ref; rename one and the other must
    // follow.
    SpineChild(b, at, "SpineBoder", false);
    StarRow(b, at, "GroupStar", &ItemEquipmentUI::m_ListGoStar);
    CheckMark(b);
    CountLabel(b, "TextNumber");
    b.Ref(&ItemEquipmentUI::m_ImgBgr, Join(at, "ImgBgr"))
        .Ref(&ItemEquipmentUI::m_ImgItem, Join(at, "ImgItem"))
        .Ref(&ItemEquipmentUI::m_ImgBorder, Join(at, "ImgBorder"))
        .Ref(&ItemEquipmentUI::m_SpineBoder, Join(at, "SpineBoder"))
        .Ref(&ItemEquipmentUI::m_GoCheck, Join(at, "GoCheck"))
        .Ref(&ItemEquipmentUI::m_TextNumber, Join(at, "TextNumber"));
}

void BuildGemView(TreeBuilder& b, const std::string& at) {
    ViewRoot(b, at, &ItemGemUI::OnItemClick);
    Picture(b, "ImageBgr", {0, 0}, kCellSize, true, Faces::kFrameBack);
    Picture(b, "ImageItem", {0, 0}, {90, 90});
    // Sits above the item picture and under the border, and begins hidden with its data taken from
    // kSkeletonPath.
    SpineChild(b, at, "SpineObject", false, ItemGemUI::kSkeletonPath);
    Picture(b, "ImageBorder", {0, 0}, kCellSize, true, Faces::kFrame);
    Picture(b, "ImageNFT", {30, -30}, {30, 30}, false, Faces::kTag);
    CheckMark(b);
    b.Ref(&ItemGemUI::m_ImageBgr, Join(at, "ImageBgr"))
        .Ref(&ItemGemUI::m_ImageItem, Join(at, "ImageItem"))
        .Ref(&ItemGemUI::m_ImageBorder, Join(at, "ImageBorder"))
        .Ref(&ItemGemUI::m_ImageNFT, Join(at, "ImageNFT"))
        .Ref(&ItemGemUI::m_GoCheck, Join(at, "GoCheck"))
        .Ref(&ItemGemUI::m_SpineObject, Join(at, "SpineObject"));
}

void BuildShardView(TreeBuilder& b, const std::string& at) {
    ViewRoot(b, at, &ItemShardUI::OnItemClick);
    Picture(b, "ImgItem", {0, 0}, {90, 90});
    Picture(b, "ImgHeroFaction", {-34, 34}, {30, 30}, false);
    // Both rows take the same strip at the top edge and fill separate lists; their group objects
    // are linked too, so each row can be switched as a whole.
    StarRow(b, at, "GroupStar1", &ItemShardUI::m_LstGoStar);
    StarRow(b, at, "GroupStar2", &ItemShardUI::m_LstGoStar2);
    b.Child("SliderNumber", [&](TreeBuilder& s) {
        // Anchored to the lower edge with the pivot at its bottom, the bar runs from 12 below the
        // edge to 8 above it.
        s.Rect({0, 0}, {1, 0}, {0.5f, 0}, {0, -12}, {0, 20}).Active(false);
        Faces::Add(s, Faces::kBarBack);
        s.Add<engine::Slider>([](engine::Slider& slider) { slider.SetInteractable(false); });
        s.Child("Fill", [](TreeBuilder& f) {
            Stretch(f);
            Faces::Add(f, Faces::kBarFill);
        });
        Label(s, "TextNumber", {0, 0}, {100, 20}, 16);
        // fillRect needs the transform of the Fill child, so a link sets it. The slider is
        // captured as its object and looked up when the link runs.
        s.Link(Join(at, "SliderNumber/Fill"), [slider = s.object()](engine::SceneObject* fill) {
            auto* owner = slider->Get<engine::Slider>();
            if (!owner) return false;
            owner->fillRect = engine::Ref<engine::Transform>(fill->transform());
            return true;
        });
    });
    CheckMark(b);
    // TextNumber2 is a sibling of the slider, so it can show while the bar and the TextNumber
    // inside it are hidden.
    CountLabel(b, "TextNumber2");
    b.Ref(&ItemShardUI::m_ImgItem, Join(at, "ImgItem"))
        .Ref(&ItemShardUI::m_GoCheck, Join(at, "GoCheck"))
        .Ref(&ItemShardUI::m_TextNumber, Join(at, "SliderNumber/TextNumber"))
        .Ref(&ItemShardUI::m_TextNumber2, Join(at, "TextNumber2"))
        .Ref(&ItemShardUI::m_ImgHeroFaction, Join(at, "ImgHeroFaction"))
        .Ref(&ItemShardUI::m_GroupStar1, Join(at, "GroupStar1"))
        .Ref(&ItemShardUI::m_GroupStar2, Join(at, "GroupStar2"))
        .Ref(&ItemShardUI::m_SliderNumber, Join(at, "SliderNumber"));
}

void BuildArtifactView(TreeBuilder& b, const std::string& at) {
    ViewRoot(b, at, &ItemArtifactUI::OnItemClick);
    Picture(b, "ImgBgr", {0, 0}, kCellSize, true, Faces::kFrameBack);
    Picture(b, "ImgItem", {0, 0}, {90, 90});
    Picture(b, "ImgBorder", {0, 0}, kCellSize, true, Faces::kFrame);
    // Hidden like the faction picture below: SetItemArtifact switches this on for red artifacts
    // and the other for a known faction.
    SpineChild(b, at, "SpineBorder", false);
    Picture(b, "ImgHeroFaction", {-34, 34}, {30, 30}, false);
    StarRow(b, at, "GroupStar", &ItemArtifactUI::m_ListGoStar);
    CheckMark(b);
    CountLabel(b, "TextNumber");
    b.Ref(&ItemArtifactUI::m_ImgBgr, Join(at, "ImgBgr"))
        .Ref(&ItemArtifactUI::m_ImgItem, Join(at, "ImgItem"))
        .Ref(&ItemArtifactUI::m_ImgBorder, Join(at, "ImgBorder"))
        .Ref(&ItemArtifactUI::m_SpineBorder, Join(at, "SpineBorder"))
        .Ref(&ItemArtifactUI::m_ImgHeroFaction, Join(at, "ImgHeroFaction"))
        .Ref(&ItemArtifactUI::m_GoCheck, Join(at, "GoCheck"))
        .Ref(&ItemArtifactUI::m_TextNumber, Join(at, "TextNumber"));
}

void BuildAvatarView(TreeBuilder& b, const std::string& at) {
    ViewRoot(b, at, &ItemAvatarUI::OnItemClick);
    Picture(b, "ImageAvatar", {0, 0}, {90, 90});
    b.Ref(&ItemAvatarUI::m_ImageAvatar, Join(at, "ImageAvatar"));
}

void BuildAvatarFrameView(TreeBuilder& b, const std::string& at) {
    ViewRoot(b, at, &ItemAvatarFrameUI::OnItemClick);
    Picture(b, "ImageAvatarFrameBgr", {0, 0}, {90, 90}, true, Faces::kFrameBack);
    Picture(b, "ImageAvatarFrame", {0, 0}, kCellSize, true, Faces::kFrame);
    b.Ref(&ItemAvatarFrameUI::m_ImageAvatarFrame, Join(at, "ImageAvatarFrame"))
        .Ref(&ItemAvatarFrameUI::m_ImageAvatarFrameBgr, Join(at, "ImageAvatarFrameBgr"));
}

void BuildVipExpView(TreeBuilder& b, const std::string& at) {
    ViewRoot(b, at, &ItemVipExpUI::OnItemClick);
    CountLabel(b, "TextNumber");
    b.Ref(&ItemVipExpUI::m_TextNumber, Join(at, "TextNumber"));
}

void BuildHeroHeadView(TreeBuilder& b, const std::string& at) {
    // The click goes to HeroHeadClickable while HeroHeadUI holds the pictures. Both sit on the
    // same object, which is why the m_HeroHeadUI ref at the end uses plain at.
    ViewRoot(b, at, &HeroHeadClickable::OnHeroClick);
    b.Add<HeroHeadUI>();
    Picture(b, "ImgBgr", {0, 0}, kCellSize, true, Faces::kFrameBack);
    Picture(b, "ImageHead", {0, 0}, {88, 88});
    Picture(b, "ImgBorder", {0, 0}, kCellSize, true, Faces::kFrame);
    Picture(b, "ImageFaction", {-34, 34}, {30, 30});
    Picture(b, "ImageClass", {34, 34}, {26, 26});
    // The level just above the row of stars along the lower edge, clear of it.
    Label(b, "TextLevel", {0, -18}, {90, 22}, 18, engine::TextAnchor::MiddleRight);
    // Two rows of five along the lower edge, one shown at a time by HeroStars.
    b.Child("HeroStar", [&](TreeBuilder& stars) {
        // In a cell 100 high this strip lies 30 to 46 below the centre, and the level label
        // reaches down to 29, so they miss each other by 1.
        stars.Rect({0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 16});
        stars.Add<HeroStars>();
        for (const char* group : {"GroupStar1", "GroupStar6"}) {
            stars.Child(group, [](TreeBuilder& row) {
                Stretch(row);
                // The 2 is the middle index of five, giving -28 to 28 in steps of 14; change
                // kHeroStarsPerRow and it must change too.
                for (int i = 0; i < kHeroStarsPerRow; ++i)
                    Picture(row, "Star" + std::to_string(i), {(static_cast<float>(i) - 2) * 14, 0}, {14, 14},
                            true, Faces::kStar);
            });
            for (int i = 0; i < kHeroStarsPerRow; ++i) {
                // Compares the text, not the pointers; the result is captured by value so that the
                // link does not depend on the loop variable.
                const bool first = std::string(group) == "GroupStar1";
                stars.Link(Join(at, std::string("HeroStar/") + group + "/Star" + std::to_string(i)),
                           [self = stars.object(), first](engine::SceneObject* star) {
                               auto* owner = self->Get<HeroStars>();
                               if (!owner) return false;
                               (first ? owner->m_LstStar1 : owner->m_LstStar6).emplace_back(star);
                               return true;
                           });
            }
        }
        stars.Ref(&HeroStars::m_GroupStar1, Join(at, "HeroStar/GroupStar1"))
            .Ref(&HeroStars::m_GroupStar6, Join(at, "HeroStar/GroupStar6"));
    });
    CheckMark(b);
    b.Child("GoLock", [](TreeBuilder& l) {
        Stretch(l);
        l.Active(false);
        Picture(l, "ImageLock", {0, 0}, {40, 40}, true, Faces::kLock);
    });
    b.Ref(&HeroHeadUI::m_ImgBgr, Join(at, "ImgBgr"))
        .Ref(&HeroHeadUI::m_ImageHead, Join(at, "ImageHead"))
        .Ref(&HeroHeadUI::m_ImgBorder, Join(at, "ImgBorder"))
        .Ref(&HeroHeadUI::m_ImageFaction, Join(at, "ImageFaction"))
        .Ref(&HeroHeadUI::m_ImageClass, Join(at, "ImageClass"))
        .Ref(&HeroHeadUI::m_TextLevel, Join(at, "TextLevel"))
        .Ref(&HeroHeadUI::m_HeroStar, Join(at, "HeroStar"))
        .Ref(&HeroHeadUI::m_GoCheck, Join(at, "GoCheck"))
        .Ref(&HeroHeadUI::m_GoLock, Join(at, "GoLock"))
        .Ref(&HeroHeadClickable::m_HeroHeadUI, at);
}

void BuildGameItem(TreeBuilder& b, const std::string& at) {
    Centred(b, {0, 0}, kCellSize);
    b.Add<GameItem>();
    // Views start hidden: SetItem shows the one that fits.
    auto view = [&](const std::string& name, void (*build)(TreeBuilder&, const std::string&)) {
        const std::string path = Join(at, name);
        b.Child(name, [&](TreeBuilder& v) {
            Stretch(v);
            v.Active(false);
            build(v, path);
        });
    };
    // The nine views fill the same square, so two active at once would overlap.
    view("ItemConsumableUI", &BuildConsumableView);
    view("ItemEquipmentUI", &BuildEquipmentView);
    view("ItemGemUI", &BuildGemView);
    view("ItemShardUI", &BuildShardView);
    view("ItemArtifactUI", &BuildArtifactView);
    view("ItemAvatarUI", &BuildAvatarView);
    view("ItemAvatarFrameUI", &BuildAvatarFrameView);
    view("ItemVipExpUI", &BuildVipExpView);
    view("HeroHead", &BuildHeroHeadView);
    // Added after the views so the veil and its check lie over whichever one is showing.
    b.Child("GroupDoneEvent", [](TreeBuilder& d) {
        Stretch(d);
        d.Active(false);
        Faces::Add(d, Faces::kVeil);
        Picture(d, "ImageDone", {0, 0}, {60, 60}, true, Faces::kCheck);
    });
    // Centre 66 down and 28 high puts the text from 52 to 80 below the centre, just outside the
    // cell's lower edge at 50.
    Label(b, "TextDesc", {0, -66}, {160, 28}, 20);
    b.Child("ActionButton", [](TreeBuilder& a) {
        // Covers 16 to 52 right and up from the centre, so the button reaches 2 past the cell's
        // upper right corner.
        Centred(a, {34, 34}, {36, 36});
        a.Add<engine::Image>().Add<engine::Button>();
    });
    // The button is on the child but the method belongs to the GameItem on the parent, so the
    // child's path is passed instead of plain at.
    FrameTemplates::BindClick(b, Join(at, "ActionButton"), &GameItem::ActionClick);
    SpineChild(b, at, "SpineHighlight", false);
    b.Ref(&GameItem::m_ItemConsumableUI, Join(at, "ItemConsumableUI"))
        .Ref(&GameItem::m_ItemEquipmentUI, Join(at, "ItemEquipmentUI"))
        .Ref(&GameItem::m_ItemGemUI, Join(at, "ItemGemUI"))
        .Ref(&GameItem::m_ItemShardUI, Join(at, "ItemShardUI"))
        .Ref(&GameItem::m_ItemArtifactUI, Join(at, "ItemArtifactUI"))
        .Ref(&GameItem::m_AvatarUI, Join(at, "ItemAvatarUI"))
        .Ref(&GameItem::m_AvatarFrameUI, Join(at, "ItemAvatarFrameUI"))
        .Ref(&GameItem::m_VipExpUI, Join(at, "ItemVipExpUI"))
        .Ref(&GameItem::m_HeroHead, Join(at, "HeroHead"))
        .Ref(&GameItem::m_ActionButton, Join(at, "ActionButton"))
        .Ref(&GameItem::m_GroupDoneEvent, Join(at, "GroupDoneEvent"))
        .Ref(&GameItem::m_TextDesc, Join(at, "TextDesc"))
        .Ref(&GameItem::m_SpineHighlight, Join(at, "SpineHighlight"));
}

void BuildIconItemClazz(TreeBuilder& b, const std::string& at) {
    Centred(b, {0, 0}, {30, 33});
    b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
    b.Add<IconItemClazz>();
    // The image is on the object itself, so the ref uses at; when at is empty that means the
    // template's root.
    b.Ref(&IconItemClazz::m_ImageClazz, at);
}

// Views registered alone get their own centred square here, since the view builders place only
// their children; inside a GameItem the stretched child does that job. They also start active,
// unlike in BuildGameItem.
void RegisterAll() {
    GameItem::RegisterTemplate();
    engine::Templates::Register(IconItemClazz::kTemplatePath,
                                [](TreeBuilder& b) { BuildIconItemClazz(b, ""); });
    engine::Templates::Register(kConsumableUIPath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, kCellSize);
        BuildConsumableView(b, "");
    });
    engine::Templates::Register(kEquipmentUIPath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, kCellSize);
        BuildEquipmentView(b, "");
    });
    engine::Templates::Register(kShardUIPath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, kCellSize);
        BuildShardView(b, "");
    });
    engine::Templates::Register(ItemShowToast::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {120, 120});
        b.Add<ItemShowToast>();
        // Here the cell is a child, so its path is passed as at: a ref inside becomes, say,
        // GameItem/HeroHead/TextLevel, counted from the toast's root.
        b.Child("GameItem", [](TreeBuilder& cell) { BuildGameItem(cell, "GameItem"); });
        b.Ref(&ItemShowToast::m_GameItem, "GameItem");
    });
}

}  // namespace ItemCellTemplates
