// The tavern's quest popup: a slot and a badge per requirement, badges ticked by any hero in the slots,
// the two start refusals, the two-press auto-fill from the lowest heroes, heroes on quests never offered
// (and, without a board, none held back), remove, a filled slot's taps, and a started quest's heroes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/FrameTestScene.h"
#include "frame/popups/Toast.h"
#include "frame/timers/TextCountdown.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "shop/ShopTestSupport.h"
#include "shop/tavern/PopupTarvenQuest.h"
#include "shop/tavern/SlotHeroQuest.h"
#include "shop/tavern/TarvenQuestInfo.h"
#include "shop/tavern/TarvenQuestRequirementUI.h"
#include "shop/tavern/TarvenScene.h"
#include "startup/HandTutorial.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;

// Six heroes of falling strength sit in the inventory for each test, so an expected list of ids
// shows both which heroes were chosen and in what order.
class PopupTarvenQuestTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The inventory is a singleton. Without this reset, heroes left by another test would be
        // offered by the picker and could be taken by the auto-fill.
        PlayerInventory::ResetInstance();
        HandTutorial::RegisterTemplates();
        HeroPickerTemplates::RegisterAll();
        TarvenScene::RegisterScene();
        frametest::RegisterScene("WorldScene");
        UseWords({{"MSG_POPUP_TARVEN_QUEST_SAILOR_INCORRECT", "Requirements not met"},
                  {"MSG_POPUP_TARVEN_QUEST_ENTER_ENOUGHT_CREW", "Fill every slot"}});
        // Sorted highest first: 6 (6 stars), 5 (5 stars abyss), 4, 3 (level 20), 2 (level 5), 1.
        Hero(6, 6, 30, HeroFaction::FOREST);
        Hero(5, 5, 30, HeroFaction::ABYSS);
        Hero(4, 4, 30, HeroFaction::DARK);
        Hero(3, 3, 20, HeroFaction::ABYSS);
        Hero(2, 3, 5, HeroFaction::LIGHT);
        Hero(1, 1, 1, HeroFaction::SHADOW);
    }
    void TearDown() override {
        PlayerInventory::ResetInstance();
        ShopFixture::TearDown();
    }
    static void Hero(int64_t id, int star, int level, HeroFaction faction) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        // Key and id are equal, so no two heroes of this fixture share a key and a mix-up between
        // heroes shows in the ids.
        hero->m_HeroKey = static_cast<int>(id);
        hero->m_Star = star;
        hero->m_Level = level;
        hero->m_Faction = faction;
        PlayerInventory::GetInstance().AddHeroModel(hero);
    }
    static TarvenQuestInfo::Ptr Quest(std::vector<QuestRequirement> requirements, int state = 0,
                                      int id = 70) {
        // The 600 is the total time in seconds, which a waiting quest shows as "00:10:00". The
        // default id 70 is the first number of the start request.
        return std::make_shared<TarvenQuestInfo>(id, 3, state, std::move(requirements), 600, 100);
    }
    static std::vector<int64_t> SlotHeroes(const PopupTarvenQuest& popup) {
        std::vector<int64_t> ids;
        // An empty or absent slot reads as 0, which works because the fixture's hero ids start at
        // 1. The position in the result is the slot's position.
        for (const auto& slot : popup.m_LstGoSlotQuest)
            ids.push_back(slot && slot->m_HasFilled ? slot->m_HeroModel->m_HeroId : 0);
        return ids;
    }
    static std::vector<bool> Ticks(const PopupTarvenQuest& popup) {
        std::vector<bool> ticks;
        for (const auto& badge : popup.m_LstGoRequirement) ticks.push_back(badge && badge->IsSatisfied());
        return ticks;
    }
    // Taps the slot and picks the hero in the picker; the picker's offered ids.
    std::vector<int64_t> PickInto(PopupTarvenQuest& popup, size_t slot, int64_t heroId) {
        // The slot must be empty: a filled one opens no picker, and the result is then an empty
        // list.
        popup.m_LstGoSlotQuest[slot]->OnSlotClick();
        auto* picker = engine::SceneObject::FindFirst<PopupSelectHero>();
        std::vector<int64_t> offered;
        if (!picker) return offered;
        for (const auto& hero : picker->m_LstAllHeroModel) offered.push_back(hero->m_HeroId);
        // The choice goes straight through the picker's callback instead of a tap on a hero cell.
        // If heroId is not on offer nothing is picked, yet the offered ids are still returned.
        for (const auto& hero : picker->m_LstAllHeroModel)
            if (hero->m_HeroId == heroId && picker->m_HeroesSelectedCb) picker->m_HeroesSelectedCb({hero});
        // The picker is destroyed by hand and a frame run, so the next call's FindFirst cannot
        // come upon this one and report its old list.
        engine::Destroy(picker->sceneObject());
        RunFrames(1);
        return offered;
    }
};

TEST_F(PopupTarvenQuestTest, OneHeroMayTickBothBadgesYetTheQuestNeedsAHeroPerSlot) {
    PopupTarvenQuest* popup =
        PopupTarvenQuest::ShowUp(0, Quest({QuestRequirement(4), QuestRequirement(HeroFaction::ABYSS)}));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_LstGoSlotQuest.size(), 2u);
    ASSERT_EQ(popup->m_LstGoRequirement.size(), 2u);
    EXPECT_TRUE(popup->m_GoGroupAction->activeSelf());
    EXPECT_EQ(popup->m_TextCountdown->m_TextTime->text(), "00:10:00");
    RunFrames(1);
    EXPECT_EQ(Ticks(*popup), (std::vector<bool>{false, false}));
    // Nothing ticked: the first refusal.
    popup->ButtonStartQuestClick();
    EXPECT_EQ(Toast::LastText(), "Requirements not met");
    // Hero 5 has 5 stars and is abyss, so it meets the four-star minimum and the faction at once.
    // Badges look at all the slots together, not at the slot beside them.
    PickInto(*popup, 0, 5);
    EXPECT_EQ(SlotHeroes(*popup), (std::vector<int64_t>{5, 0}));
    EXPECT_EQ(Ticks(*popup), (std::vector<bool>{true, true}));
    // The queue is emptied first, so the check for no requests after the refusal covers this press
    // alone.
    TakeSent();
    popup->ButtonStartQuestClick();
    RunFrames(2);
    EXPECT_EQ(Toast::LastText(), "Fill every slot");
    EXPECT_TRUE(TakeSent().empty());
    // Auto-fill, everything ticked, fills the empty slot with the lowest hero; then the quest starts.
    popup->ButtonAutoFillClick();
    EXPECT_EQ(SlotHeroes(*popup), (std::vector<int64_t>{5, 1}));
    popup->ButtonStartQuestClick();
    RunFrames(2);
    // The request holds the quest id followed by the hero ids in slot order: 70, then 5 and 1.
    EXPECT_EQ(TakeSent(), (std::vector<std::pair<int, Longs>>{{DataSender::TARVEN_START_QUEST, {70, 5, 1}}}));
    RunFor(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupTarvenQuest>(), nullptr);
}

TEST_F(PopupTarvenQuestTest, TheFirstPressFillsWhatTheBadgesNeedFromTheLowestAndTheSecondTheRest) {
    struct Case {
        const char* name;
        std::vector<QuestRequirement> requirements;
        std::vector<int64_t> firstPress, secondPress;
    };
    // Heroes are tried from the lowest up. For four stars, abyss and any, that gives 4, then 3,
    // then 1. With five stars and fortress, hero 5 takes the first slot, but no hero is fortress,
    // so that badge stays unticked and even the second press leaves the slot empty: the free
    // filling happens just when all badges are ticked.
    const Case cases[] = {
        {"star, abyss, any",
         {QuestRequirement(4), QuestRequirement(HeroFaction::ABYSS), QuestRequirement()},
         {4, 3, 1},
         {4, 3, 1}},
        {"star, no such faction",
         {QuestRequirement(5), QuestRequirement(HeroFaction::FORTRESS)},
         {5, 0},
         {5, 0}},
        // Hero 2 (light) is picked for the first badge and ticks the third too: the second press fills
        // the slot left.
        {"a pick ticks another badge",
         {QuestRequirement(3), QuestRequirement(3), QuestRequirement(HeroFaction::LIGHT)},
         {2, 3, 0},
         {2, 3, 1}},
    };
    for (const Case& c : cases) {
        PopupTarvenQuest* popup = PopupTarvenQuest::ShowUp(0, Quest(c.requirements));
        ASSERT_NE(popup, nullptr) << c.name;
        popup->ButtonAutoFillClick();
        EXPECT_EQ(SlotHeroes(*popup), c.firstPress) << c.name;
        popup->ButtonAutoFillClick();
        EXPECT_EQ(SlotHeroes(*popup), c.secondPress) << c.name;
        // The popup is closed before the next case opens its own, so the picks of one case do not
        // carry over.
        popup->ButtonCloseClick();
        RunFrames(2);
    }
}

TEST_F(PopupTarvenQuestTest, AHeroTickingTwoBadgesLeavesASlotForTheSecondPress) {
    PopupTarvenQuest* popup = PopupTarvenQuest::ShowUp(
        0, Quest({QuestRequirement(HeroFaction::LIGHT), QuestRequirement(3), QuestRequirement(1)}));
    ASSERT_NE(popup, nullptr);
    // Hero 2 (3 stars, light) ticks all three; the first press then has every badge ticked already.
    PickInto(*popup, 0, 2);
    EXPECT_EQ(Ticks(*popup), (std::vector<bool>{true, true, true}));
    popup->ButtonAutoFillClick();
    // With all badges ticked, one press fills both empty slots from the lowest up. It takes hero
    // 1, passes over hero 2, which already sits in the first slot, and takes hero 3.
    EXPECT_EQ(SlotHeroes(*popup), (std::vector<int64_t>{2, 1, 3}));
}

TEST_F(PopupTarvenQuestTest, HeroesOnQuestsAndInOtherSlotsAreNeverOffered) {
    // The popup learns which heroes are busy from the board, so the scene has to be loaded and its
    // status delivered before the popup opens.
    engine::SceneManager::LoadScene(TarvenScene::kSceneName);
    RunFrames(3);
    ASSERT_TRUE(TarvenScene::Instance);
    // The board has heroes 1 and 4 on a running quest.
    Deliver(
        DataSender::TARVEN_STATUS,
        shoptest::ListBytes({{0, 0, 0, 5}, {80, 3, 1, 0, 600, 100, 10, 2, 30}, {2, 1, 1, 4, 4, 4, 0, 4, 0}}));
    // In the status just delivered, the second vector of the pair starts with two slots, then
    // gives a key and id for each: 1 and 1, 4 and 4. The remaining pairs are the kinds of the
    // requirements.
    PopupTarvenQuest* popup = PopupTarvenQuest::ShowUp(0, Quest({QuestRequirement(), QuestRequirement()}));
    ASSERT_NE(popup, nullptr);
    // The offer runs from the highest hero down and leaves out the busy 1 and 4. The second offer
    // also lacks 6, which by then is in the first slot.
    EXPECT_EQ(PickInto(*popup, 0, 6), (std::vector<int64_t>{6, 5, 3, 2}));
    EXPECT_EQ(PickInto(*popup, 1, 2), (std::vector<int64_t>{5, 3, 2}));
    // One call empties all the slots, and the badges lose their ticks with them.
    popup->ButtonRemoveHeroClick();
    EXPECT_EQ(SlotHeroes(*popup), (std::vector<int64_t>{0, 0}));
    EXPECT_EQ(Ticks(*popup), (std::vector<bool>{false, false}));
    popup->ButtonAutoFillClick();
    // The lowest free heroes are 2 and 3, since 1 is still on the running quest.
    EXPECT_EQ(SlotHeroes(*popup), (std::vector<int64_t>{2, 3}));
}

TEST_F(PopupTarvenQuestTest, WithoutABoardNoHeroIsHeldBack) {
    // The test means something just while no board is alive. A board left from an earlier test
    // could hold heroes back.
    ASSERT_FALSE(TarvenScene::Instance);
    PopupTarvenQuest* popup = PopupTarvenQuest::ShowUp(0, Quest({QuestRequirement()}));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PickInto(*popup, 0, 1), (std::vector<int64_t>{6, 5, 4, 3, 2, 1}));
}

TEST_F(PopupTarvenQuestTest, AFilledSlotIgnoresTaps) {
    PopupTarvenQuest* popup = PopupTarvenQuest::ShowUp(0, Quest({QuestRequirement()}));
    ASSERT_NE(popup, nullptr);
    popup->ButtonAutoFillClick();
    ASSERT_EQ(SlotHeroes(*popup), std::vector<int64_t>{1});
    popup->m_LstGoSlotQuest[0]->OnSlotClick();
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupSelectHero>(), nullptr);
}

TEST_F(PopupTarvenQuestTest, AStartedQuestShowsItsHeroesAndTheTimeLeft) {
    // The quest is given its heroes by id, as a status reply would. Hero 4 is owned, while 99 is
    // in nobody's inventory.
    auto quest = Quest({QuestRequirement(), QuestRequirement()}, TarvenQuestInfo::STATE_ON_PROCESS);
    quest->m_LstRequirement[0].m_HeroId = 4;
    quest->m_LstRequirement[1].m_HeroId = 99;
    const int levelBefore = PlayerInventory::GetInstance().GetHeroModelById(4)->m_Level;
    PopupTarvenQuest* popup = PopupTarvenQuest::ShowUp(95, quest);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->m_GoGroupAction->activeSelf());
    // For a running quest the first argument of ShowUp is the time left in seconds: 95 gives one
    // minute and 35 seconds.
    EXPECT_EQ(popup->m_TextCountdown->m_TextTime->text(), "00:01:35");
    // An id that is not owned leaves its slot empty and logs a warning. The popup still opens, and
    // the other slot is filled.
    EXPECT_EQ(SlotHeroes(*popup), (std::vector<int64_t>{4, 0}));
    // The slot holds a hero object of its own, not the inventory's. Showing the quest must not
    // alter the owned hero, so its level is compared with the one read before.
    EXPECT_NE(popup->m_LstGoSlotQuest[0]->m_HeroModel, PlayerInventory::GetInstance().GetHeroModelById(4));
    EXPECT_EQ(PlayerInventory::GetInstance().GetHeroModelById(4)->m_Level, levelBefore);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "------- Invalid hero key for quest: 99"));
}

}  // namespace
