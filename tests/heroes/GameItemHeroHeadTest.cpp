// The item cell's hero view: a hero shows in the hero head without its HP bar, in the grey-scale of
// the form asked for; other objects hide it; a cell without the view still accepts heroes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroWidgetFixture.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace {

// Puts heroes and other objects into an item cell and checks what its hero head shows. The fixture
// wires a cell by hand: the cell holds a clickable wrapper, the wrapper holds the head, and the
// head holds its image, level text and HP slider. SetItem and SetItemInScrollview pass a hero down
// that chain and differ in the grey material they put on, while any other object or null hides the
// wrapper. The last test takes the built-in cell template instead, which has to come wired in the
// same way.
class GameItemHeroHeadTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        herowidgets::PutFrameAtlases();
        root = engine::SceneObject::CreateUi("GameItem");
        cell = root->Add<GameItem>();
        auto* headObject = engine::SceneObject::CreateUi("HeroHead", root);
        head = headObject->Add<HeroHeadUI>();
        head->m_ImageHead = herowidgets::NewImage("ImageHead", headObject);
        head->m_TextLevel = herowidgets::NewText("Level", headObject);
        head->m_SliderHp = engine::SceneObject::CreateUi("SliderHp", headObject)->Add<engine::Slider>();
        clickable = headObject->Add<HeroHeadClickable>();
        clickable->m_HeroHeadUI = head;
        cell->m_HeroHead = clickable;
        hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 12;
        // The id needs more than 32 bits, so it would be cut short if it passed through a plain
        // int.
        hero->m_HeroId = 0x200000005LL;
        hero->m_Level = 21;
    }
    // The cell switches the wrapper's object, which is also the head's own object here, so this
    // one flag covers the whole view.
    bool HeadShown() const { return clickable->sceneObject()->activeSelf(); }

    engine::SceneObject* root = nullptr;
    GameItem* cell = nullptr;
    HeroHeadUI* head = nullptr;
    HeroHeadClickable* clickable = nullptr;
    std::shared_ptr<HeroModel> hero;
};

TEST_F(GameItemHeroHeadTest, HeroShowsInTheHeadWithoutHpBar) {
    cell->SetItem(hero, true);
    EXPECT_TRUE(HeadShown());
    EXPECT_EQ(clickable->m_HeroModel, hero);
    EXPECT_EQ(head->m_TextLevel->text(), "21");
    // The slider starts out active, so finding it off shows that the cell asked for a head without
    // HP.
    EXPECT_FALSE(head->m_SliderHp->sceneObject()->activeSelf());
    EXPECT_EQ(head->m_ImageHead->material(), ResourceHelper::LoadMaterialGray());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, GameItem::kInvalidObject));

    // The two calls use different grey materials, so the same hero has to change material when it
    // is shown again in a scroll view.
    cell->SetItemInScrollview(hero, true);
    EXPECT_EQ(head->m_ImageHead->material(), ResourceHelper::LoadMaterialGrayInScrollview());
    // Null is the image's plain look; without this reset a reused cell would stay grey.
    cell->SetItem(hero, false);
    EXPECT_EQ(head->m_ImageHead->material(), nullptr);
}

TEST_F(GameItemHeroHeadTest, OtherObjectsHideTheHead) {
    cell->SetItem(hero, false);
    ASSERT_TRUE(HeadShown());
    cell->SetItem(std::make_shared<ItemConsumable>(), false);
    EXPECT_FALSE(HeadShown());
    // Shown again so that the null item has something to hide; otherwise the check would pass on
    // the state left by the consumable.
    cell->SetItem(hero, false);
    cell->SetItem(nullptr, false);
    EXPECT_FALSE(HeadShown());
}

TEST_F(GameItemHeroHeadTest, CellWithoutTheViewAcceptsHeroes) {
    cell->m_HeroHead = nullptr;
    // With no view there is nothing to look at, so the test rests on the calls returning and on
    // the hero not being logged as an invalid object.
    cell->SetItem(hero, false);
    cell->SetItemInScrollview(hero, false);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, GameItem::kInvalidObject));
}

// The built-in cell carries the head, wired, hidden until a hero comes, and reports its taps.
TEST_F(GameItemHeroHeadTest, BuiltInCellShowsTheHeroHead) {
    // Must come before the load, which looks the cell up under the template path.
    ItemCellTemplates::RegisterAll();
    auto* canvasObject = engine::SceneObject::CreateUi("Canvas");
    GameItem* builtIn =
        Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, canvasObject)->Get<GameItem>();
    ASSERT_NE(builtIn, nullptr);
    ASSERT_TRUE(builtIn->m_HeroHead);
    HeroHeadClickable* view = builtIn->m_HeroHead.get();
    ASSERT_TRUE(view->m_HeroHeadUI);
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    // Star 7 decides two things below: the quality 5 border, and the second star group with 7 - 5
    // = 2 stars lit.
    hero->m_Star = 7;
    hero->m_Faction = HeroFaction::DARK;
    builtIn->SetItem(hero, false);
    EXPECT_TRUE(view->sceneObject()->activeSelf());
    HeroHeadUI* builtHead = view->m_HeroHeadUI.get();
    EXPECT_EQ(builtHead->m_TextLevel->text(), "21");
    EXPECT_EQ(herowidgets::SpriteOf(builtHead->m_ImageFaction.get()), "faction_dark");
    EXPECT_EQ(herowidgets::SpriteOf(builtHead->m_ImgBorder.get()), "border_equipment_5");
    ASSERT_TRUE(builtHead->m_HeroStar);
    ASSERT_EQ(builtHead->m_HeroStar->m_LstStar6.size(), 5u);
    EXPECT_TRUE(builtHead->m_HeroStar->m_GroupStar6->activeSelf());
    EXPECT_FALSE(builtHead->m_HeroStar->m_GroupStar1->activeSelf());
    EXPECT_EQ(herowidgets::LitStars(builtHead->m_HeroStar->m_LstStar6), 2);
    HeroHeadClickable* tapped = nullptr;
    view->SetClickCallback([&](HeroHeadClickable* w) { tapped = w; });
    // Called directly in place of a real tap; the callback receives the wrapper itself, so a
    // listener can tell which cell was hit.
    view->OnHeroClick();
    EXPECT_EQ(tapped, view);
    builtIn->SetItem(std::make_shared<ItemConsumable>(), false);
    EXPECT_FALSE(view->sceneObject()->activeSelf());
}

}  // namespace
