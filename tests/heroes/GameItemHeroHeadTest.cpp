// The item cell's hero view: a hero shows in the hero head without its HP bar, in the grey-scale of
// the form asked for; other objects hide it; a cell without the view still accepts heroes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroWidgetFixture.h"
#include "state/GameItem.h"
#include "state/HeroModel.h"
#include "state/ItemConsumable.h"
#include "state/ItemConsumableUI.h"

namespace {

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
        hero->m_HeroId = 0x200000005LL;
        hero->m_Level = 21;
    }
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
    EXPECT_FALSE(head->m_SliderHp->sceneObject()->activeSelf());
    EXPECT_EQ(head->m_ImageHead->material(), ResourceHelper::LoadMaterialGray());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, GameItem::kInvalidObject));

    cell->SetItemInScrollview(hero, true);
    EXPECT_EQ(head->m_ImageHead->material(), ResourceHelper::LoadMaterialGrayInScrollview());
    cell->SetItem(hero, false);
    EXPECT_EQ(head->m_ImageHead->material(), nullptr);
}

TEST_F(GameItemHeroHeadTest, OtherObjectsHideTheHead) {
    cell->SetItem(hero, false);
    ASSERT_TRUE(HeadShown());
    cell->SetItem(std::make_shared<ItemConsumable>(), false);
    EXPECT_FALSE(HeadShown());
    cell->SetItem(hero, false);
    cell->SetItem(nullptr, false);
    EXPECT_FALSE(HeadShown());
}

TEST_F(GameItemHeroHeadTest, CellWithoutTheViewAcceptsHeroes) {
    cell->m_HeroHead = nullptr;
    cell->SetItem(hero, false);
    cell->SetItemInScrollview(hero, false);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, GameItem::kInvalidObject));
}

}  // namespace
