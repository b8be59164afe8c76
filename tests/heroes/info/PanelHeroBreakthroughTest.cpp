// The breakthrough panel: the next-star recipe as slots (the hero counting as one copy of its own key),
// a 6-star hero left alone, the first slot's auto-fill, the slots keeping each other's heroes out, and
// the fusion request only with every visible slot full.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroMaxLevel.h"
#include "heroes/info/PanelHeroBreakthrough.h"
#include "heroes/pickers/PickerFixture.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "requests/DataSender.h"
#include "state/DbFixture.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using pickerfixture::Owned;

// Feeds heroes to an opened breakthrough panel and checks what its material slots show, hold and
// offer. SetUp seeds one chain of hero keys, 101 at 4 stars, 201 at 5 and 301 at 6, with the level
// rows the texts need. SetHeroModel then looks up the recipe, refreshes the slots and fills the
// first one, and a press on the button turns the slots' contents into a fusion request. The hero
// table and the inventory are process-wide singletons, so they are emptied before the seeding and
// again in TearDown.
class PanelHeroBreakthroughTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        Toast::RegisterTemplate();
        PanelHeroBreakthrough::RegisterTemplate();
        UseWords({{"MSG_MAX_LEVEL_2", "Max level"},
                  {"MSG_UPGRADE_ALL_SKILL", "All skills up"},
                  {"MSG_POPUP_HERO_INFO_ALL_GUILD_SKILL_TO_LEVEL_2", "Guild skills up"},
                  {"MSG_NOT_ENOUGHT_RESOURCE_TO_AWAKE", "Not enough heroes"}});
        dbfixture::AddHero(101, 4, HeroFaction::DARK);
        dbfixture::AddHero(201, 5, HeroFaction::DARK);
        dbfixture::AddHero(301, 6, HeroFaction::DARK);
        dbfixture::AddStarLink(101, 201, 301, 401);
        // The third number of a row is the star it is matched by, and the panel looks up the star
        // after the hero's own: a 4-star hero finds the row with 5 and shows 140, a 5-star hero
        // the row with 6 and shows 160.
        auto& rows = DbManager::GetInstance().m_ListHeroMaxLevelData;
        rows.push_back(std::make_shared<HeroMaxLevel>(1, 140, 5, 6, "", 0));
        rows.push_back(std::make_shared<HeroMaxLevel>(2, 160, 6, 6, "", 0));
        panel = PanelHeroBreakthrough::Open();
        RunFrames(2);
    }
    void TearDown() override {
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        ServerFeedbackFixture::TearDown();
    }
    std::vector<bool> Visible() const {
        std::vector<bool> shown;
        for (const auto& slot : panel->m_LstHeroMaterialSlot)
            shown.push_back(slot->sceneObject()->activeSelf());
        return shown;
    }
    std::vector<std::string> Counters() const {
        std::vector<std::string> texts;
        for (const auto& slot : panel->m_LstHeroMaterialSlot)
            if (slot->sceneObject()->activeSelf()) texts.push_back(slot->m_TextNumber->text());
        return texts;
    }
    const std::string kPanel = "Canvas/PanelHeroBreakthrough(Clone)";
    PanelHeroBreakthrough* panel = nullptr;
};

TEST_F(PanelHeroBreakthroughTest, TheNextStarsRecipeCountsTheHeroItselfInItsOwnKey) {
    struct Case {
        const char* name;
        int key;
        int star;
        std::vector<bool> visible;
        std::vector<std::string> counters;
        std::string levelText;
        std::string skillText;
    };
    const Case cases[] = {
        {"4 to 5 stars",
         101,
         4,
         {true, true, true},
         {"0/1", "0/6", "0/4"},
         "Max level <color=#34DB10>140</color>",
         "All skills up"},
        {"5 to 6 stars",
         201,
         5,
         {true, true, false},
         {"0/1", "0/4"},
         "Max level <color=#34DB10>160</color>",
         "Guild skills up"},
    };
    // Both cases use the same panel, in this order: the first shows all three slots, so the second
    // also proves that a recipe with two entries switches the third one off again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->SetHeroModel(Owned(1, c.key, c.star, 10));
        EXPECT_EQ(Visible(), c.visible);
        // No second hero is owned, so nothing is filled in and the counts start at 0; the first
        // need reads 1 since the hero itself covers a copy.
        EXPECT_EQ(Counters(), c.counters);
        EXPECT_EQ(TextOf(kPanel + "/TextLevelMax"), c.levelText);
        EXPECT_EQ(TextOf(kPanel + "/TextSkill"), c.skillText);
        EXPECT_EQ(panel->m_LstHeroMaterialSlot[0]->m_HeroKeyRequire, c.key);
        // Without this the hero of the first case would stay in the inventory under the id 1 that
        // the next case uses again.
        PlayerInventory::ResetInstance();
    }
}

TEST_F(PanelHeroBreakthroughTest, ASixStarHeroLeavesThePanelAsItWasAndAMissingLinkHidesTheSlots) {
    // This has to be the panel's first hero: the expectations below describe the slots and the
    // text as they are before any recipe was shown.
    panel->SetHeroModel(Owned(1, 301, 6, 10));
    EXPECT_EQ(panel->m_HeroModel->m_HeroKey, 301);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(TextOf(kPanel + "/TextLevelMax"), "");
    EXPECT_EQ(panel->m_LstHeroMaterialSlot[0]->m_HeroModelRequire, nullptr);

    panel->SetHeroModel(Owned(2, 555, 4, 10));  // a 4-star key with no 5-star form
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(log.Contains("------ ERROR:Cannot find hero fusing using this hero: 555"));
}

TEST_F(PanelHeroBreakthroughTest, AutoFillTakesTheHighestUnlockedCopiesForTheFirstSlotOnly) {
    // The first slot needs one hero. Number 3 has the highest level, 30, but is locked; of the
    // unlocked copies number 5 at level 15 beats number 2 at level 5.
    auto hero = Owned(1, 101, 4, 10);
    Owned(2, 101, 4, 5);
    Owned(3, 101, 4, 30, HeroFaction::DARK, true);
    Owned(5, 101, 4, 15);
    Owned(6, 102, 4, 50);  // another 4-star of the faction: slot 2's kind, never slot 1's
    panel->SetHeroModel(hero);
    const auto& slots = panel->m_LstHeroMaterialSlot;
    EXPECT_EQ(slots[0]->m_LstMaterialHeroId, (std::vector<int64_t>{5}));
    EXPECT_TRUE(slots[1]->m_LstMaterialHeroId.empty());
    EXPECT_TRUE(slots[2]->m_LstMaterialHeroId.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------- Fill 1 heroes to slot 1"));
    // Slot 2 offers neither the hero, nor what slot 1 holds; locked heroes stay for the picker to refuse.
    std::vector<int64_t> offered;
    for (const auto& h : slots[1]->GetCandidates()) offered.push_back(h->m_HeroId);
    // The order goes down by level: 50, 30, 5.
    EXPECT_EQ(offered, (std::vector<int64_t>{6, 3, 2}));
}

TEST_F(PanelHeroBreakthroughTest, TheButtonSendsTheHeroFirstOnlyWhenEveryVisibleSlotIsFull) {
    // The id does not fit in 32 bits, so the payload check at the end fails if it is narrowed
    // anywhere on the way.
    auto hero = Owned(9000000001LL, 201, 5, 10);
    Owned(2, 201, 5, 5);
    panel->SetHeroModel(hero);
    ASSERT_EQ(panel->m_LstHeroMaterialSlot[0]->m_LstMaterialHeroId, (std::vector<int64_t>{2}));
    ASSERT_TRUE(Click(kPanel + "/ButtonBreakthrough"));
    RunFrames(2);
    EXPECT_EQ(Toast::LastText(), "Not enough heroes");
    EXPECT_TRUE(log.Contains("------ Slot 2 not matched requirement"));
    EXPECT_TRUE(SentPayloads(DataSender::HERO_FUSE).empty());

    // The recipe needs four heroes here. No owned hero has these ids, so the button's check rests
    // on how many ids the slot holds.
    panel->m_LstHeroMaterialSlot[1]->SetListHeroIdMaterial({11, 12, 13, 14});
    ASSERT_TRUE(Click(kPanel + "/ButtonBreakthrough"));
    RunFrames(2);
    const auto sent = SentPayloads(DataSender::HERO_FUSE);
    ASSERT_EQ(sent.size(), 1u);
    // After the hero come the slots' ids in slot order: 2 from the first, then the four of the
    // second.
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{9000000001LL, 2, 11, 12, 13, 14}));
}

}  // namespace
