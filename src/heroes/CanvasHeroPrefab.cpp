/*
 * Wraps a hero figure as a sortable item, one plain and one that can be dragged. The figure comes
 * either from the embedded CanvasHero, filled by SetHeroModel and SetHeroSpine, or, in
 * CanvasHeroPrefab alone, from a prefab loaded into the go_hero holder. After filling, the item
 * gets its own canvas and sorting group through SortObject, so that it can be ordered among its
 * neighbours. Clicks and drops are passed to the owner's callbacks together with the item itself.
 * The templates must be registered before an item can be made from them.
 */
#include "heroes/CanvasHeroPrefab.h"

#include "battle/record/HeroBattleInfo.h"
#include "battle/units/HeroAnimControl.h"
#include "content/ResourceHelper.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroDetail.h"
#include "state/models/HeroModel.h"

namespace {

engine::Vec2 CanvasScale() {
    engine::SceneObject* canvas = CanvasHelper::GetCanvas();
    engine::Vec3 s = canvas ? canvas->transform()->localScale() : engine::Vec3{1, 1, 1};
    // PlaceFigure divides by these values, so an axis of 0 counts as 1.
    return {s.x == 0 ? 1 : s.x, s.y == 0 ? 1 : s.y};
}

// Components are looked up before they are added, so repeated calls only change the order. The
// canvas orders the UI graphics and the sorting group orders the renderers below it, which is why
// each takes its own number.
void SortObject(engine::SceneObject* go, const std::string& layer, int canvasOrder, int groupOrder) {
    auto* canvas = go->Get<engine::Canvas>();
    if (!canvas) canvas = go->Add<engine::Canvas>();
    // A canvas of its own needs its own raycaster, or the item stops taking presses.
    if (!go->Get<engine::GraphicRaycaster>()) go->Add<engine::GraphicRaycaster>();
    // Without the override a nested canvas is sorted with its parent, and the layer and order set
    // next would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(layer);
    canvas->SetSortingOrder(canvasOrder);
    auto* group = go->Get<engine::SortingGroup>();
    if (!group) group = go->Add<engine::SortingGroup>();
    group->SetSortingLayer(layer);
    group->SetSortingOrder(groupOrder);
}

// A pointer target over the figure, so presses reach the drag-and-drop base.
void TouchRoot(engine::TreeBuilder& b) {
    b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {160, 220});
    b.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
}

}  // namespace

void CanvasHeroPrefab::RegisterTemplate() {
    auto build = [](engine::TreeBuilder& b) {
        TouchRoot(b);
        b.Add<CanvasHeroPrefab>();
        b.Child("Shadow", [](engine::TreeBuilder& shadow) {
            // The shadow has its own canvas so that SetHero can sort it apart from the figure.
            shadow.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {120, 30}).Add<engine::Canvas>();
        });
        // An empty holder for figures loaded by SetHero and SetHeroCharracterBySpineKey; the
        // "Figure" node below serves the CanvasHero path.
        b.Child("Hero", [](engine::TreeBuilder& hero) {
            hero.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 0});
        });
        b.Child("Figure", [](engine::TreeBuilder& figure) {
            figure.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 0});
            // The prefix has to match the child's name, since references resolve from the template
            // root. Passing false leaves presses to the root's touch image.
            CanvasHero::Build(figure, "Figure/", false);
        });
        b.Child("Detail", [](engine::TreeBuilder& detail) {
            detail.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 10}, {200, 80});
            HeroDetail::Build(detail, "Detail/");
        });
        b.Ref(&CanvasHeroPrefab::go_hero, "Hero")
            .Ref(&CanvasHeroPrefab::m_Shadow, "Shadow")
            .Ref(&CanvasHeroPrefab::m_HeroPrefab, "Figure")
            .Ref(&CanvasHeroPrefab::heroDetail, "Detail");
    };
    engine::Templates::Register(kTemplatePath, build);
    // The boss stage's figure is the same figure, drawn from the boss's skeleton.
    engine::Templates::Register(kBossTemplatePath, build);
}

// Reloads the figure on every call, even for the same hero, and passes true so that the
// description's own scale is used.
void CanvasHeroPrefab::SetHeroModel(std::shared_ptr<HeroModel> model, int indexSorting,
                                    const std::string& layerName) {
    if (!model) return;
    m_heroKey = model->m_HeroKey;
    if (m_HeroPrefab) m_HeroPrefab->SetHeroInfo(HeroBattleInfo::Convert(*model), true);
    if (heroDetail) heroDetail->SetHeroDetail(*model, false);
    SetMyCanvas(indexSorting, layerName);
}

void CanvasHeroPrefab::SetHeroSpine(std::shared_ptr<HeroBattleInfo> hero, int indexSorting,
                                    const std::string& layerName) {
    if (!hero) return;
    m_heroKey = hero->m_HeroKey;
    // Forces the branch of SetHeroInfo that loads the skeleton by hero key instead of the cat. The
    // description is shared, so the caller sees the changed type too.
    hero->m_AnimationType = HeroAnimationType::SPINE;
    if (m_HeroPrefab) m_HeroPrefab->SetHeroInfo(hero, true);
    SetMyCanvas(indexSorting, layerName);
}

void CanvasHeroPrefab::ClearHolder() {
    // Removing one child is enough because both loaders clear the holder before they fill it. The
    // immediate destroy keeps the old figure from standing beside the new one.
    if (go_hero && go_hero->childCount() > 0) engine::DestroyImmediate(go_hero->GetChild(0));
}

engine::SceneObject* CanvasHeroPrefab::PlaceFigure(engine::SceneObject* figure) {
    // Stored before the null check, so after a failed load m_go is empty rather than pointing at
    // the previous figure.
    m_go = engine::Ref<engine::SceneObject>(figure);
    if (!figure) return nullptr;
    const engine::Vec2 canvas = CanvasScale();
    // Cancels the canvas scale: on a canvas at 0.5 the figure gets a local scale of 2 and shows at
    // 1.
    figure->transform()->SetLocalScale({1 / canvas.x, 1 / canvas.y, 0});
    return figure;
}

void CanvasHeroPrefab::SetHero(std::shared_ptr<HeroModel> hi, int sortLayer, const std::string& nameCanvas) {
    // The key check keeps a repeated call for the same hero from destroying and loading the figure
    // again.
    if (!hi || hi->m_HeroKey == m_heroKey) {
        engine::Debug::Log("----- Hero figure unchanged");
        return;
    }
    m_heroKey = hi->m_HeroKey;
    ClearHolder();
    if (engine::Canvas* shadow = m_Shadow.get()) {
        // The shadow goes to a fixed layer and order, whatever sortLayer and nameCanvas say for
        // the item.
        shadow->SetOverrideSorting(true);
        shadow->SetSortingLayer("Canvas");
        shadow->SetSortingOrder(0);
    }
    if (engine::SceneObject* figure =
            PlaceFigure(ResourceHelper::LoadHeroPrefab(hi->m_HeroKey, go_hero.get()))) {
        auto* control = figure->Add<HeroAnimControl>();
        if (hi->GetHpPercent() < 1) {
            control->PlayAnimationDead();
        } else {
            control->PlayAnimationIdle();
        }
    }
    if (heroDetail) heroDetail->SetHeroDetail(*hi, false);
    SetMyCanvas(sortLayer, nameCanvas);
}

// Loads the figure by spine key instead of hero key and always starts it idle; there is no hero
// model here, so the detail panel is not filled.
void CanvasHeroPrefab::SetHeroCharracterBySpineKey(int spineKey, int sortLayer,
                                                   const std::string& nameCanvas) {
    ClearHolder();
    if (engine::SceneObject* figure =
            PlaceFigure(ResourceHelper::LoadHeroPrefabBySpineKey(spineKey, go_hero.get()))) {
        figure->Add<HeroAnimControl>()->PlayAnimationIdle();
    }
    SetSpineCanvas(sortLayer, nameCanvas);
}

void CanvasHeroPrefab::SetFacingDirection(GameDirection direction) {
    if (m_HeroPrefab) m_HeroPrefab->SetFacingDirection(direction);
}

void CanvasHeroPrefab::SetScale(float v) { transform()->SetLocalScale({v, v, v}); }

void CanvasHeroPrefab::OnItemClick() {
    // Hands over the item itself, so one callback can serve several items and still tell which was
    // clicked.
    if (m_ClickCallback) m_ClickCallback(this);
}

void CanvasHeroPrefab::SetMyCanvas(int order, const std::string& layer) {
    SortObject(sceneObject(), layer, order, order);
}

void CanvasHeroPrefab::SetSpineCanvas(int order, const std::string& layer) {
    // The group sits one step above the canvas: order 5 gives canvas 5 and group 6, while
    // SetMyCanvas gives both 5.
    SortObject(sceneObject(), layer, order, order + 1);
}

// Same touch root, figure and detail as the template above, without the shadow and prefab holder,
// since this item shows its hero only through CanvasHero.
void HeroPrefabDragDrop::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        TouchRoot(b);
        b.Add<HeroPrefabDragDrop>();
        b.Child("Figure", [](engine::TreeBuilder& figure) {
            figure.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 0});
            CanvasHero::Build(figure, "Figure/", false);
        });
        b.Child("Detail", [](engine::TreeBuilder& detail) {
            detail.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 10}, {200, 80});
            HeroDetail::Build(detail, "Detail/");
        });
        b.Ref(&HeroPrefabDragDrop::m_HeroPrefab, "Figure").Ref(&HeroPrefabDragDrop::m_herodetail, "Detail");
    });
}

void HeroPrefabDragDrop::Start() {
    // The base Start runs first, so the drag flag set after it is the value that stands.
    DragDropBehavior::Start();
    mEnableDragDrop = true;
}

void HeroPrefabDragDrop::SetHeroModel(std::shared_ptr<HeroModel> model, bool showHpBar, int indexSorting,
                                      const std::string& layerName) {
    // The model is kept before the check: a null one clears m_HeroModel but leaves the figure,
    // sorting and detail as they were.
    m_HeroModel = std::move(model);
    if (!m_HeroModel) return;
    if (m_HeroPrefab) m_HeroPrefab->SetHeroInfo(HeroBattleInfo::Convert(*m_HeroModel), true);
    SortObject(sceneObject(), layerName, indexSorting, indexSorting);
    if (m_herodetail) m_herodetail->SetHeroDetail(*m_HeroModel, showHpBar);
}

// Changes the order alone and keeps the layer. It only looks the components up, so it has no
// effect until SetHeroModel has added them.
void HeroPrefabDragDrop::SetSortLayer(int index) {
    if (auto* group = sceneObject()->Get<engine::SortingGroup>()) group->SetSortingOrder(index);
    if (auto* canvas = sceneObject()->Get<engine::Canvas>()) canvas->SetSortingOrder(index);
}

void HeroPrefabDragDrop::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(this);
}

void HeroPrefabDragDrop::OnItemDrop(engine::Vec2 dropPosition) {
    // The owner decides what a drop means; the item only reports itself and the position it was
    // given.
    if (m_DropCallback) m_DropCallback(this, dropPosition);
}
