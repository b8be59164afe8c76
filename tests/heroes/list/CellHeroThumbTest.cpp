// The hero list's cell filled from a hero: texts, stars, frames and class of the hero's faction and
// class, the NFT icon (never while the store reviews the build), the dictionary's two marks, the tick,
// and a reused cell keeping nothing of its last hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Outline.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "heroes/HeroStars.h"
#include "heroes/HeroWidgetFixture.h"
#include "heroes/list/CellHeroThumb.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using herowidgets::SpriteOf;

// Builds a hero without adding it to the inventory, so a test decides for itself what the player
// owns. The id is ten times the key, so mixing up the two gives a different number. The class is
// fixed, which is why the first test expects "class_mage" in each case.
std::shared_ptr<HeroModel> Hero(int key, HeroFaction faction, int level, int star, bool nft) {
    auto h = std::make_shared<HeroModel>();
    h->m_HeroId = key * 10;
    h->m_HeroKey = key;
    h->m_HeroName = "Hero " + std::to_string(key);
    h->m_Faction = faction;
    h->m_Class = HeroClass::MAGE;
    h->m_Level = level;
    h->m_Star = star;
    h->m_Stamina = 4;
    h->m_IsHeroNFT = nft;
    return h;
}

class CellHeroThumbTest : public FeedbackFixture {
protected:
    // The template has to be registered before LoadTemplate asks for it, and the atlases are put
    // in place before any hero fills the cell, as the tests read sprites by name.
    void SetUp() override {
        FeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        herowidgets::PutFrameAtlases();
        CellHeroThumb::RegisterTemplate();
        cell = engine::Instantiate(engine::Resources::LoadTemplate(CellHeroThumb::kTemplatePath), canvas)
                   ->Get<CellHeroThumb>();
    }
    // The store review flag is static and outlives the fixture. Left on, it would hide the NFT
    // icon in later tests of the same process.
    void TearDown() override {
        StaticData::IsSummitingStore = false;
        PlayerInventory::ResetInstance();
        FeedbackFixture::TearDown();
    }
    // A reference that is not set counts as off, the same as a hidden image.
    static bool On(const engine::Ref<engine::Image>& image) {
        return image && image->sceneObject()->activeSelf();
    }

    CellHeroThumb* cell = nullptr;
};

// The order of the cases matters because one cell is refilled throughout. The second case must
// remove the NFT icon the first one showed, and the third must go from "fame_1" to "fame_2" and
// from five lit stars to three.
TEST_F(CellHeroThumbTest, FillsEveryWidgetAndAReusedCellKeepsNothingOfItsLastHero) {
    struct Case {
        const char* name;
        std::shared_ptr<HeroModel> hero;
        bool storeReview;
        bool nftShown;
        std::string fame;
        int litRow1;
    };
    const Case cases[] = {
        {"an NFT hero", Hero(11, HeroFaction::DARK, 140, 5, true), false, true, "fame_1", 5},
        {"the same under store review", Hero(11, HeroFaction::DARK, 140, 5, true), true, false, "fame_1", 5},
        {"a plain hero after an NFT one", Hero(12, HeroFaction::LIGHT, 7, 3, false), false, false, "fame_2",
         3},
    };
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is set before the fill, since SetHeroModel is the step that decides whether the
        // icon shows.
        StaticData::IsSummitingStore = c.storeReview;
        cell->SetHeroModel(c.hero, 1);
        // Compares pointers: the cell keeps the very hero it was given, not a copy.
        EXPECT_EQ(cell->m_HeroModel, c.hero);
        EXPECT_EQ(cell->m_TextName->text(), c.hero->m_HeroName);
        EXPECT_EQ(cell->m_TextLevel->text(), std::to_string(c.hero->m_Level));
        EXPECT_EQ(cell->m_TextName->sceneObject()->Get<engine::Outline>()->effectColor(),
                  ResourceHelper::LoadHeroNameBorderSprite(c.hero->m_Faction));
        EXPECT_EQ(On(cell->m_ImageNFT), c.nftShown);
        if (c.nftShown) {
            EXPECT_EQ(SpriteOf(cell->m_ImageNFT.get()), "icon_nft");
        }
        EXPECT_EQ(SpriteOf(cell->m_ImageFame.get()), c.fame);
        EXPECT_EQ(SpriteOf(cell->m_ImageClass.get()), "class_mage");
        EXPECT_NE(cell->m_ImageThumb->sprite(), nullptr);
        EXPECT_EQ(herowidgets::LitStars(cell->m_HeroStar->m_LstStar1), c.litRow1);
        // These cases fill the cell in mode 1, so both dictionary marks stay off although the
        // inventory is empty.
        EXPECT_FALSE(On(cell->m_FameCheck));
        EXPECT_FALSE(On(cell->m_FactionCheck));
    }
}

// In dictionary mode the marks flag a hero the player does not own, and owning means the same key
// at the same star. With key 11 at star 5 owned, 11 at 5 is unmarked, 11 at 6 and 12 at 5 are
// marked. The last case repeats the unowned 12 in mode 1, where the marks must go off again.
TEST_F(CellHeroThumbTest, DictionaryMarksFollowTheOwnedKeyAndStarOnly) {
    PlayerInventory::GetInstance().m_LstHeroModel = {Hero(11, HeroFaction::DARK, 1, 5, false)};
    struct Case {
        std::shared_ptr<HeroModel> hero;
        int mode;
        bool marked;
    };
    const Case cases[] = {
        {Hero(11, HeroFaction::DARK, 1, 5, false), CellHeroThumb::MODE_HERO_DICTIONARY, false},
        {Hero(11, HeroFaction::DARK, 1, 6, false), CellHeroThumb::MODE_HERO_DICTIONARY, true},
        {Hero(12, HeroFaction::DARK, 1, 5, false), CellHeroThumb::MODE_HERO_DICTIONARY, true},
        {Hero(12, HeroFaction::DARK, 1, 5, false), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero->m_HeroKey) + " at " + std::to_string(c.hero->m_Star));
        cell->SetHeroModel(c.hero, c.mode);
        EXPECT_EQ(On(cell->m_FameCheck), c.marked);
        EXPECT_EQ(On(cell->m_FactionCheck), c.marked);
    }
}

// The hero is handed over on both routes, a click on the thumbnail in the scene and a direct
// OnClick, so the callback must have run twice.
TEST_F(CellHeroThumbTest, BothButtonsHandTheHeroOverAndTheTickFollowsSetCheck) {
    auto hero = Hero(11, HeroFaction::DARK, 1, 5, false);
    cell->SetHeroModel(hero, 1);
    std::vector<std::shared_ptr<HeroModel>> clicked;
    cell->SetClickCallback([&clicked](std::shared_ptr<HeroModel> h) { clicked.push_back(std::move(h)); });
    RunFrames(1);
    ASSERT_TRUE(Click("Canvas/CellHeroThumb(Clone)/ImageThumb"));
    cell->OnClick();
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[0], hero);
    EXPECT_EQ(clicked[1], hero);
    // Two clicks have gone through by now and the tick is still off: clicking reports the hero but
    // does not select it, which is left to SetCheck.
    EXPECT_FALSE(cell->m_GoTick->activeSelf());
    cell->SetCheck(true);
    EXPECT_TRUE(cell->m_GoTick->activeSelf());
    cell->SetCheck(false);
    EXPECT_FALSE(cell->m_GoTick->activeSelf());
}

}  // namespace
