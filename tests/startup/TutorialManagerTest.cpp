// The tutorial step lists and the manager's current list: the built lists by id, copies on start, the
// suggestion lists and the answers other screens rely on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/LogCapture.h"
#include "startup/TutorialManager.h"

namespace {

using Ids = std::vector<int>;

// The tests share one reference to the singleton and load the data themselves, so a test that
// skips LoadTutorialData shows what works without any stored list.
class TutorialManagerTest : public engine::testing::EngineFixture {
protected:
    TutorialManager& manager = TutorialManager::GetInstance();

    // Follows the pointers without a null check, so the lists given here must hold a real step in
    // each place.
    static Ids ActionIds(const TutorialManager::StepList& steps) {
        Ids ids;
        for (const auto& step : steps) ids.push_back(step->m_ActionID);
        return ids;
    }
    // No list and an empty list both come out as {} here; a test that must tell them apart asks
    // IsTutorialCompleted or getCurrentTutorial instead.
    Ids CurrentIds() const {
        return manager.m_CurrentTutorial ? ActionIds(*manager.m_CurrentTutorial) : Ids{};
    }
    // What a scene does when a step is done.
    void Done() const { manager.m_CurrentTutorial->erase(manager.m_CurrentTutorial->begin()); }
};

TEST_F(TutorialManagerTest, BuildsTheThirtyThreeListsWithoutTutorialThirty) {
    manager.LoadTutorialData();
    Ids ids;
    for (const auto& [id, steps] : manager.m_DicTutData) ids.push_back(id);
    // The ids are compared in the order the map yields them, so it has to iterate in ascending
    // order. 1-16 (16 ids), 20-29 (10), 31-34 (4) and 30000-30002 (3) make the 33 checked after
    // the reload.
    EXPECT_EQ(ids, (Ids{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,    15,    16,   20,
                        21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 30000, 30001, 30002}));
    EXPECT_FALSE(manager.m_DicTutData.contains(TutorialManager::TUT_CAMPAIGN_QUICK_REWARD));
    // A second load rebuilds rather than adds.
    manager.LoadTutorialData();
    EXPECT_EQ(manager.m_DicTutData.size(), 33u);
}

// Speech 1, next 3, load 4, run-if 5, hero level 110, hero shard 120, item shard 404.
TEST_F(TutorialManagerTest, ListsHoldTheirStepsInOrder) {
    manager.LoadTutorialData();
    // The ids are compared one by one, so order and repeats count as much as the ids: tutorial 3
    // holds 106 three times running, and each is a step of its own to be done before 107 comes up.
    const struct {
        int id;
        Ids steps;
    } cases[] = {
        {1, {3}},
        {2, {1, 103, 3}},
        {3, {1, 104, 1, 105, 1, 106, 106, 106, 107, 5, 8, 1, 108, 7, 5, 1, 2}},
        {5, {1, 104, 1, 114, 1, 120, 5, 7, 5, 2}},
        {9, {1, 6, 117, 118, 1, 404, 405, 406, 403, 2, 108, 407, 110, 111, 112, 113, 2, 104, 105}},
        {29, {4, 413, 414, 1, 145}},
        {33, {6, 156, 1, 157, 120, 158}},
        {30002, {4, 411, 412, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActionIds(manager.m_DicTutData.at(c.id)), c.steps) << "tutorial " << c.id;
}

// Stored steps are base pointers, so each cast also tests the step's kind: a wrong kind casts to
// null. The indexes are zero-based places in the lists, so a step inserted ahead of one shifts it
// and the index here has to follow.
TEST_F(TutorialManagerTest, StepKindsCarryTheirValues) {
    manager.LoadTutorialData();
    const auto& set = manager.m_DicTutData.at(2);
    // Two different 3s meet here: the last step of tutorial 2 has action id 3, and the value it
    // carries, also 3, is the tutorial that follows.
    EXPECT_EQ(std::dynamic_pointer_cast<TutorialNext>(set[2])->m_NextTutorial, 3);
    EXPECT_EQ(std::dynamic_pointer_cast<TutorialActionNPCSay>(set[0])->m_HelperId, 3);

    const auto& campaign = manager.m_DicTutData.at(3);
    // Tutorial 3 waits for a scene twice: index 9 stands before the battle steps 8, 1, 108 and 7,
    // index 14 before the closing speech and step 2 back in the campaign.
    EXPECT_EQ(std::dynamic_pointer_cast<TutorialRunTutIfScene>(campaign[9])->m_Scene, "BattleScene");
    EXPECT_EQ(std::dynamic_pointer_cast<TutorialRunTutIfScene>(campaign[14])->m_Scene, "CampaignScene");

    // Two keys make two texts; without translations each is empty but still there.
    auto twoTexts = std::dynamic_pointer_cast<TutorialActionNPCSay>(manager.m_DicTutData.at(5)[2]);
    ASSERT_TRUE(twoTexts);
    EXPECT_EQ(twoTexts->m_LstText, (std::vector<std::string>{"", ""}));

    // Index 4 is the second speech of tutorial 9, 5 its item shard step 404 and 12 its hero level
    // step 110. This speech is plain text, so it reads in full without translations, unlike the
    // keyed texts above.
    const auto& claim = manager.m_DicTutData.at(9);
    EXPECT_EQ(std::dynamic_pointer_cast<TutorialActionNPCSay>(claim[4])->m_LstText,
              (std::vector<std::string>{
                  "Click to your zubo shard and summon it. You will be receive a new zubo."}));
    EXPECT_EQ(std::dynamic_pointer_cast<TutorialCombieShardHeroNew>(claim[5])->m_ItemKey, 30004);
    EXPECT_EQ(std::dynamic_pointer_cast<TutorialUpLevelHeroes>(claim[12])->m_Level, 5);
    EXPECT_EQ(std::dynamic_pointer_cast<TutorialCombieShardHero>(manager.m_DicTutData.at(33)[4])->m_HeroId,
              152);

    const auto& breed = manager.m_DicTutData.at(30002);
    EXPECT_EQ(std::dynamic_pointer_cast<TutorialLoadScene>(breed[0])->m_Scene, "Home2Scene");
    auto say = std::dynamic_pointer_cast<TutorialActionNPCSay>(breed[3]);
    EXPECT_EQ(say->m_HelperId, 3);
    EXPECT_EQ(say->m_LstText,
              (std::vector<std::string>{"Now you can increase your power by breeding new kestrows"}));
}

// Done erases from the front of the running list. If a start shared the stored list, two calls
// would cut tutorial 2 to one step for good; as a copy, 1, 103, 3 shrinks to 3 while the stored
// list keeps its three steps.
TEST_F(TutorialManagerTest, AStartedListIsACopyAndCanBeStartedAgainFromItsFirstStep) {
    manager.LoadTutorialData();
    manager.SetCurrentTutorial(2);
    EXPECT_EQ(manager.currentTutorialKey, 2);
    Done();
    Done();
    EXPECT_EQ(CurrentIds(), (Ids{3}));
    EXPECT_EQ(manager.m_DicTutData.at(2).size(), 3u);

    // Replacing a running tutorial leaves both stored lists whole.
    manager.SetCurrentTutorial(6);
    EXPECT_EQ(CurrentIds(), (Ids{1, 6}));
    manager.SetCurrentTutorial(2);
    EXPECT_EQ(CurrentIds(), (Ids{1, 103, 3}));
}

// An unknown id changes neither the list nor currentTutorialKey: tutorial 6 starts as 1, 6, loses
// its first step and stays at 6 after the failed start.
TEST_F(TutorialManagerTest, AnIdWithoutAListLeavesTheRunningOneAlone) {
    manager.LoadTutorialData();
    manager.SetCurrentTutorial(6);
    Done();
    manager.SetCurrentTutorial(TutorialManager::TUT_CAMPAIGN_QUICK_REWARD);
    EXPECT_EQ(CurrentIds(), (Ids{6}));
    EXPECT_EQ(manager.currentTutorialKey, 6);
    // Nothing running stays nothing.
    manager.Reset();
    manager.SetCurrentTutorial(30);
    EXPECT_TRUE(manager.IsTutorialCompleted());
}

TEST_F(TutorialManagerTest, SuggestionsArePlainStepsAndTouchNoStoredList) {
    manager.LoadTutorialData();
    manager.SetCurrentTutorialSuggest(119);
    EXPECT_EQ(CurrentIds(), (Ids{119}));
    manager.SetCurrentTutorialSuggest(Ids{146, 157});
    EXPECT_EQ(CurrentIds(), (Ids{146, 157}));
    std::shared_ptr<TutorialAction> current = manager.GetCurrentTutorialAction();
    ASSERT_NE(current, nullptr);
    // typeid needs the object itself: on a reference it gives the real class, so a step of a
    // derived kind would fail here, while on the shared pointer it would give just the pointer's
    // type.
    const TutorialAction& action = *current;
    EXPECT_EQ(typeid(action), typeid(TutorialAction));
    EXPECT_EQ(manager.m_DicTutData.size(), 33u);
}

// Completed means that there is no list, not that no steps are left. A null current step fits both
// cases, so code that gets null has to ask IsTutorialCompleted before it treats the tutorial as
// over.
TEST_F(TutorialManagerTest, OnlyNoListAtAllCountsAsCompleted) {
    EXPECT_TRUE(manager.IsTutorialCompleted());
    EXPECT_EQ(manager.GetCurrentTutorialAction(), nullptr);
    manager.SetCurrentTutorialSuggest(Ids{});
    EXPECT_FALSE(manager.IsTutorialCompleted());
    EXPECT_EQ(manager.GetCurrentTutorialAction(), nullptr);
    ASSERT_TRUE(manager.getCurrentTutorial());
    EXPECT_TRUE(manager.getCurrentTutorial()->empty());
    manager.Reset();
    EXPECT_TRUE(manager.IsTutorialCompleted());
    EXPECT_EQ(manager.getCurrentTutorial(), nullptr);
}

// The running id is kept in currentTutorialKey. GetCurrentTutorialId reads 0 and the data look-up
// null even with tutorial 3 running and a row of that id in m_LstTutData.
TEST_F(TutorialManagerTest, TheIdLookUpsNeverFindATutorial) {
    manager.LoadTutorialData();
    manager.SetCurrentTutorial(3);
    TutorialData data;
    data.m_TutorialId = 3;
    manager.m_LstTutData.push_back(data);
    EXPECT_EQ(manager.GetCurrentTutorialId(), 0);
    EXPECT_EQ(manager.GetCurrentTutorialData(), nullptr);
    manager.SetCurrentTutorialCompleted();
    EXPECT_TRUE(log.Contains("------ Completed tutorial :0. Move next"));
    // Completing logs id 0 and takes no step off: all 17 steps of tutorial 3 are still waiting.
    EXPECT_EQ(CurrentIds().size(), 17u);
}

}  // namespace
