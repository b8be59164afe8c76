// The labelled and draggable figures through their templates: filled from a hero model, sorted,
// clicked and dragged the way a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HeroWidgetFixture.h"
#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/units/BattleHeroAvatar.h"
#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/Material.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Slider.h"
#include "engine/SortingGroup.h"
#include "engine/Template.h"
#include "engine/testing/UiTesting.h"
#include "heroes/CanvasHero.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroDetail.h"
#include "heroes/PartCat.h"
#include "startup/ClientSortingLayers.h"

namespace {

using namespace herowidgets;

// One gene number ties the data together: the weapon part, the hand-skill description and the test
// hero all use it, and the figure's body and name are found through it.
constexpr int kWeaponGene = 50;

// Makes the widgets from their registered templates under a real canvas, so paths, sorting and
// pointer input are tested on the same tree that a screen would get. SetUp supplies the least
// content a gene-dressed figure needs, and each test instantiates its own widget.
class CanvasHeroPrefabTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        dbfixture::UseKeyTexts();
        ClientSortingLayers::Define();
        PutFrameAtlases();
        auto& db = DbManager::GetInstance();
        PartCat weapon(kWeaponGene, "weapon");
        // The class of the weapon part decides the body: a mage is drawn with Body_1_1, so the
        // skeleton below must be registered under that name.
        weapon.mClass = "mage";
        db.lstGenAll.push_back(weapon);
        // A skeleton with one bone and an idle animation is enough for the figure to be built and
        // shown.
        engine::Resources::Register<engine::SkeletonData>(
            "_PackCat/Cat/1/Body_1_1_SkeletonData",
            engine::SkeletonJson::Read(
                R"({"bones":[{"name":"root"}],"animations":[{"name":"Idling","duration":1}]})", "Body_1_1"));
        engine::Resources::Register<engine::Material>("_PackCat/MatGraphic",
                                                      std::make_shared<engine::Material>("MatGraphic"));
        // The description shares the weapon gene with the hero, and its name "Mage" is what the
        // figure shows, while the label shows the hero's own name.
        auto hand = std::make_shared<HeroBattleInfo>(900, "Mage");
        hand->genWeapon = kWeaponGene;
        db.dbBattleHandSkill = std::make_shared<DbBattleHeroes>();
        db.dbBattleHandSkill->addHero(hand);
        // Both templates must be registered before Make can load them by path.
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
    }

    // The id does not fit into 32 bits, and health of 60 out of 120 gives a bar at exactly one
    // half.
    static std::shared_ptr<HeroModel> Hero() {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 4101;
        hero->m_HeroId = 9'000'000'000'123LL;
        hero->m_HeroName = "Arden";
        hero->m_Level = 5;
        hero->m_Star = 2;
        hero->genWeapon = kWeaponGene;
        hero->mp_Hp = 60;
        hero->mp_HpMax = 120;
        return hero;
    }

    // Instantiates the template at the path under the canvas, where it gets the "(Clone)" name
    // used in the tests' paths. The result is null when nothing was made or the component is not
    // on the root, so callers assert first.
    template <class T>
    T* Make(const char* path) {
        engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(path), canvas);
        return go ? go->Get<T>() : nullptr;
    }

    engine::SceneObject* canvas = nullptr;
};

TEST_F(CanvasHeroPrefabTest, TheDraggableFigureShowsTheHeroItsLabelAndReportsClicksAndDrops) {
    auto* widget = Make<HeroPrefabDragDrop>(HeroPrefabDragDrop::kTemplatePath);
    ASSERT_NE(widget, nullptr);
    RunFrames(1);
    EXPECT_TRUE(widget->mEnableDragDrop);
    auto hero = Hero();
    widget->SetHeroModel(hero, true, 12, "Canvas");
    const std::string root = "Canvas/HeroPrefabDragDrop(Clone)";
    EXPECT_EQ(TextOf(root + "/Detail/Level"), "Lv. 5");
    EXPECT_EQ(TextOf(root + "/Detail/Name"), "Arden");
    // The figure's name comes from the hand-skill description found by the weapon gene, not from
    // the hero, whose name is "Arden".
    EXPECT_EQ(TextOf(root + "/Figure/Name"), "Mage");
    EXPECT_TRUE(IsActive(root + "/Detail/Hp"));
    EXPECT_FLOAT_EQ(widget->m_herodetail->m_slider->value(), 0.5f);
    EXPECT_EQ(SortingOrderOf(root), 12);
    // The order has to reach the sorting group as well, or the skeleton and the label could be
    // drawn at different depths.
    EXPECT_EQ(widget->sceneObject()->Get<engine::SortingGroup>()->sortingOrder(), 12);
    auto* skeleton = widget->m_HeroPrefab->m_SkeletonGraphic.get();
    EXPECT_EQ(skeleton->skeletonData()->name(), "Body_1_1");
    EXPECT_TRUE(skeleton->sceneObject()->Get<BattleHeroAvatar>()->isMixGen);
    widget->SetSortLayer(30);
    EXPECT_EQ(SortingOrderOf(root), 30);

    HeroPrefabDragDrop* clicked = nullptr;
    HeroPrefabDragDrop* dropped = nullptr;
    widget->SetClickCallback([&](HeroPrefabDragDrop* w) { clicked = w; });
    widget->SetDropCallback([&](HeroPrefabDragDrop* w, engine::Vec2) { dropped = w; });
    // A press on the figure reaches the item, not a button of the figure.
    Click(root + "/Figure/ClickArea");
    // A click must report the widget itself and must not be taken for a drop.
    EXPECT_EQ(clicked, widget);
    EXPECT_EQ(dropped, nullptr);
    const engine::Vec2 before = widget->GetPosition();
    EXPECT_TRUE(Drag(root, {120, 0}));
    EXPECT_EQ(dropped, widget);
    // The pointer travels 120, but the check asks only for more than 50, which leaves room for the
    // part of the way used up before the drag begins.
    EXPECT_GT(widget->GetPosition().x, before.x + 50);
}

TEST_F(CanvasHeroPrefabTest, TheLabelledFigureKeepsTheWideIdAndItsOwnSorting) {
    auto* prefab = Make<CanvasHeroPrefab>(CanvasHeroPrefab::kTemplatePath);
    ASSERT_NE(prefab, nullptr);
    RunFrames(1);
    auto hero = Hero();
    hero->m_HeroKey = 4'102;
    prefab->SetHeroModel(hero, 7, "Canvas");
    // The key must be the hero's 4102, not the id or the key of the hand-skill description.
    EXPECT_EQ(prefab->m_heroKey, 4102);
    const std::string root = "Canvas/CanvasHeroPrefab(Clone)";
    EXPECT_EQ(TextOf(root + "/Detail/Level"), "Lv. 5");
    // This widget hides the health bar although the hero has health values; the draggable one
    // shows it for the same hero.
    EXPECT_FALSE(IsActive(root + "/Detail/Hp"));
    EXPECT_EQ(SortingOrderOf(root), 7);
    CanvasHeroPrefab* clicked = nullptr;
    prefab->SetClickCallback([&](CanvasHeroPrefab* w) { clicked = w; });
    Click(root + "/Figure/Mesh");
    EXPECT_EQ(clicked, prefab);
    prefab->SetFacingDirection(GameDirection::RIGHT);
    EXPECT_EQ(prefab->m_HeroPrefab->GetFacingDirection(), GameDirection::RIGHT);
    prefab->SetScale(0.9f);
    // The scale is applied to all three axes, z included.
    EXPECT_EQ(prefab->transform()->localScale(), (engine::Vec3{0.9f, 0.9f, 0.9f}));
}

TEST_F(CanvasHeroPrefabTest, AStandaloneFigureReportsAClickOnItsArea) {
    // CanvasHero::Build adds the figure's own parts below a root of 200 by 260, so the figure can
    // be tested without the label or the drag widget around it.
    engine::Templates::Register("Prefabs/Test/Figure", [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 260});
        CanvasHero::Build(b);
    });
    auto* figure = Make<CanvasHero>("Prefabs/Test/Figure");
    ASSERT_NE(figure, nullptr);
    RunFrames(1);
    int clicks = 0;
    figure->SetClickCallback([&] { ++clicks; });
    EXPECT_TRUE(Click("Canvas/Figure(Clone)/ClickArea"));
    EXPECT_EQ(clicks, 1);
    figure->HideHero();
    // Hiding must switch off the click area too, or an invisible figure would still take clicks.
    EXPECT_FALSE(IsActive("Canvas/Figure(Clone)/ClickArea"));
    EXPECT_FALSE(IsActive("Canvas/Figure(Clone)/SliderHp"));
}

}  // namespace
