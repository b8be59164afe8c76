/*
 * Builds the node trees for worn-item slots, stone cells and stone boxes, and registers the four
 * popups that deal with such items. Each builder adds a child node, puts its component on it,
 * creates the nested parts and then wires the component's fields by path. Those paths run from the
 * tree's root, so the builders get their own position from PathOf and extend it with Join, which
 * lets one builder work under any parent. The names given to children and the names in the wiring
 * have to agree.
 */
#include "heroes/info/WornItemTemplates.h"

#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/info/BoxStoneInfo.h"
#include "heroes/info/HeroSlotArtifact.h"
#include "heroes/info/HeroSlotEquipment.h"
#include "heroes/info/HeroSlotGem.h"
#include "heroes/info/HeroSlotStone.h"
#include "heroes/info/HeroStoneUI.h"
#include "heroes/info/PopupHeroEquipmentInfo.h"
#include "heroes/info/PopupHeroGemInfo.h"
#include "heroes/info/PopupHeroStoneInfo.h"
#include "heroes/info/PopupUpgradeHeroStone.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/cells/ItemGemUI.h"

namespace WornItemTemplates {

namespace {

using DialogTemplates::Centred;
using DialogTemplates::ImageChild;
using engine::TreeBuilder;

constexpr engine::Vec2 kCellSize{110, 110};
constexpr int kStoneStars = 6;

// A red dot in the slot's upper right corner, off until a check lights it.
void Dot(TreeBuilder& slot) {
    slot.Child("Notification", [](TreeBuilder& d) {
        Centred(d, {45, 45}, {24, 24});
        d.Active(false);
        Faces::Add(d, Faces::kDot);
    });
}

// A slot node: a frame image taking presses, the component T, and its button bound to click.
template <class T>
void SlotNode(TreeBuilder& s, engine::Vec2 position, void (T::*click)()) {
    Centred(s, position, kCellSize);
    s.Add<engine::Image>().Add<engine::Button>().Add<T>();
    // The click may be null for a slot whose handler does not fit this signature; the gem slot
    // passes null and adds its own listener.
    if (click) FrameTemplates::BindClick(s, PathOf(s), click);
}

// The slot's item cell (hidden until a piece is set) built by view, and its red dot, wired to the slot.
template <class Slot, class View>
void CellAndDot(TreeBuilder& s, const std::string& cellName, void (*view)(TreeBuilder&, const std::string&),
                engine::Ref<View> Slot::*cellField, engine::Ref<engine::SceneObject> Slot::*cellObject,
                engine::Ref<engine::SceneObject> Slot::*dot) {
    const std::string at = PathOf(s);
    // The lambda captures locals by reference, so it relies on Child running it before returning.
    // The cell is made inactive after view has built its content.
    s.Child(cellName, [&](TreeBuilder& cell) {
        view(cell, Join(at, cellName));
        cell.Active(false);
    });
    Dot(s);
    // The same cell node is wired twice, once as its view component and once as the scene object
    // that can be shown or hidden.
    s.Ref(cellField, Join(at, cellName))
        .Ref(cellObject, Join(at, cellName))
        .Ref(dot, Join(at, "Notification"));
}

}  // namespace

// Walks up from the current node and stops at the one without a parent, so the root's name is left
// out: Box1 in Container in Content gives "Content/Container/Box1", and the root itself gives an
// empty path. The names are gathered leaf first, hence the reverse loop.
std::string PathOf(TreeBuilder& b) {
    std::vector<const std::string*> names;
    for (const engine::SceneObject* o = b.object(); o && o->parent(); o = o->parent())
        names.push_back(&o->name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path = Join(path, **it);
    return path;
}

std::string Join(const std::string& at, const std::string& name) {
    // An empty base adds no slash, so a direct child of the root is just its name.
    return at.empty() ? name : at + "/" + name;
}

// The key is captured by value because the callback may outlive the caller's string. The callback
// reports false when the node at path has no Text.
void Caption(TreeBuilder& b, const std::string& path, const std::string& key) {
    b.Link(path, [key](engine::SceneObject* go) {
        auto* text = go->Get<engine::Text>();
        if (!text) return false;
        text->SetText(I2LanguagesHelper::GetTranslation(key));
        return true;
    });
}

void StoneCell(TreeBuilder& parent, const std::string& name, engine::Vec2 position) {
    parent.Child(name, [&](TreeBuilder& c) {
        Centred(c, position, kCellSize);
        c.Add<engine::Image>().Add<engine::Button>().Add<HeroStoneUI>();
        // Taken once the cell is a child of its parent, so it holds the full path. The cell's own
        // image takes the presses and also serves as m_ImageBgr below.
        const std::string at = PathOf(c);
        FrameTemplates::BindClick(c, at, &HeroStoneUI::OnItemClick);
        ImageChild(c, "ImageStone", {0, 0}, {90, 90});
        ImageChild(c, "ImageFrame", {0, 0}, kCellSize);
        c.Child("GroupStar", [&](TreeBuilder& g) {
            Centred(g, {0, -45}, {110, 20});
            for (int i = 0; i < kStoneStars; ++i)
                g.Child("Star" + std::to_string(i), [i](TreeBuilder& star) {
                    // Six stars at a step of 16 run from -40 to 40, which centres the row in the
                    // group.
                    Centred(star, {-40.f + 16.f * static_cast<float>(i), 0}, {16, 16});
                    Faces::Add(star, Faces::kStar);
                });
        });
        c.Ref(&HeroStoneUI::m_ImageBgr, at)
            .Ref(&HeroStoneUI::m_ImageStone, Join(at, "ImageStone"))
            .Ref(&HeroStoneUI::m_ImageFrame, Join(at, "ImageFrame"));
        c.Link(Join(at, "GroupStar"), [self = c.object()](engine::SceneObject* group) {
            auto* ui = self->Get<HeroStoneUI>();
            if (!ui) return false;
            // Stars are added in child order, so entry i of m_ListGoStar is the node named "Star"
            // plus i. The group must contain nothing but stars.
            for (int i = 0; i < group->childCount(); ++i) ui->m_ListGoStar.emplace_back(group->GetChild(i));
            return true;
        });
    });
}

void StoneBox(TreeBuilder& parent, const std::string& name, engine::Vec2 position) {
    parent.Child(name, [&](TreeBuilder& box) {
        Centred(box, position, {320, 180});
        box.Add<BoxStoneInfo>();
        const std::string at = PathOf(box);
        StoneCell(box, "HeroStoneUI", {-100, 20});
        DialogTemplates::TextChild(box, "TextName", {60, 50}, {200, 36}, 22);
        DialogTemplates::TextChild(box, "TextDesc", {0, -60}, {300, 60}, 18);
        box.Child("Effect", [&](TreeBuilder& e) {
            e.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            e.Active(false);
            // The effect gives up raycasts, as it could otherwise take presses meant for the stone
            // cell in the same box.
            e.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& s) { s.SetRaycastTarget(false); });
            e.Add<SpineObject>();
            e.Ref(&SpineObject::m_SkeletonGraphic, Join(at, "Effect"))
                .Ref(&SpineObject::m_GoMesh, Join(at, "Effect"));
        });
        box.Ref(&BoxStoneInfo::m_StoneUI, Join(at, "HeroStoneUI"))
            .Ref(&BoxStoneInfo::m_TextName, Join(at, "TextName"))
            .Ref(&BoxStoneInfo::m_TextDesc, Join(at, "TextDesc"));
    });
}

void SlotEquipmentChild(TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                        EquipmentType type) {
    parent.Child(name, [&](TreeBuilder& s) {
        SlotNode<HeroSlotEquipment>(s, position, &HeroSlotEquipment::OnSlotClick);
        // SlotNode must run first, since it adds the component that is fetched here without a null
        // test.
        s.object()->Get<HeroSlotEquipment>()->m_EquipmentType = type;
        CellAndDot(s, "ItemEquipmentUI", &ItemCellTemplates::BuildEquipmentView,
                   &HeroSlotEquipment::m_EquipmentUI, &HeroSlotEquipment::m_GoItemEquipment,
                   &HeroSlotEquipment::m_GoNotification);
    });
}

void SlotArtifactChild(TreeBuilder& parent, const std::string& name, engine::Vec2 position) {
    parent.Child(name, [&](TreeBuilder& s) {
        SlotNode<HeroSlotArtifact>(s, position, &HeroSlotArtifact::OnSlotClick);
        CellAndDot(s, "ItemArtifactUI", &ItemCellTemplates::BuildArtifactView,
                   &HeroSlotArtifact::m_ArtifactUI, &HeroSlotArtifact::m_GoItemArtifact,
                   &HeroSlotArtifact::m_GoNotification);
    });
}

void SlotStoneChild(TreeBuilder& parent, const std::string& name, engine::Vec2 position) {
    parent.Child(name, [&](TreeBuilder& s) {
        SlotNode<HeroSlotStone>(s, position, &HeroSlotStone::OnSlotClick);
        const std::string at = PathOf(s);
        s.Child("ImageLock", [](TreeBuilder& lock) {
            Centred(lock, {0, 0}, {60, 60});
            Faces::Add(lock, Faces::kLock);
        });
        ImageChild(s, "ImageUnlock", {0, 0}, {60, 60});
        // The lock image, the unlock image and the stone cell share the slot's centre, and the
        // first two are wired as separate objects so the slot can switch between them. This slot
        // gets no red dot.
        StoneCell(s, "HeroStoneUI", {0, 0});
        s.Ref(&HeroSlotStone::m_GoLock, Join(at, "ImageLock"))
            .Ref(&HeroSlotStone::m_GoUnlock, Join(at, "ImageUnlock"))
            .Ref(&HeroSlotStone::m_StoneUI, Join(at, "HeroStoneUI"));
    });
}

void SlotGemChild(TreeBuilder& parent, const std::string& name, engine::Vec2 position, SlotGem slot,
                  int slotIndex) {
    parent.Child(name, [&](TreeBuilder& s) {
        // OnSlotClick of a gem slot takes the slot index, which BindClick as used in SlotNode has
        // no way to pass, so no click is bound here and the link below adds a listener.
        SlotNode<HeroSlotGem>(s, position, static_cast<void (HeroSlotGem::*)()>(nullptr));
        auto* component = s.object()->Get<HeroSlotGem>();
        component->m_SlotGem = slot;
        component->m_SlotIndex = slotIndex;
        s.Link(PathOf(s), [](engine::SceneObject* go) {
            auto* button = go->Get<engine::Button>();
            engine::Ref<HeroSlotGem> owner(go->Get<HeroSlotGem>());
            if (!button || !owner) return false;
            button->onClick.AddListener([owner] {
                // The index is read from the component at press time, not captured, so a later
                // change of m_SlotIndex takes effect. The owner is tested again because the press
                // comes long after the wiring.
                if (owner) owner->OnSlotClick(owner->m_SlotIndex);
            });
            return true;
        });
        CellAndDot(s, "ItemGemUI", &ItemCellTemplates::BuildGemView, &HeroSlotGem::m_ItemGemUI,
                   &HeroSlotGem::m_GoItemGem, &HeroSlotGem::m_GoNotification);
    });
}

// The popups open by their kTemplatePath, the same path their templates are registered under, so
// this has to run before the first of them is shown.
void RegisterAll() {
    PopupHeroStoneInfo::RegisterTemplate();
    PopupUpgradeHeroStone::RegisterTemplate();
    PopupHeroEquipmentInfo::RegisterTemplate();
    PopupHeroGemInfo::RegisterTemplate();
}

}  // namespace WornItemTemplates
