// The home quest panel: reply 261 in its states, the texts, the tutorial-completion report, collecting
// (262), the go-to kinds and the kind-2 hero search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/SettingsStore.h"
#include "frame/gates/GateWay.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/utils/Utils.h"
#include "home/PanelHome2Quest.h"
#include "startup/TutorialAction.h"

namespace {

using hubtest::Hero;
using hubtest::Quest;
using hubtest::Vector;

const std::string kPanel = "Canvas/PanelQuest/Content/";

class PanelHome2QuestTest : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The id that the tutorial report is expected to store under "TutorialComplete". It is set
        // before a test enters the hub.
        GameContext::GetIntance().m_UserId = 77;
    }
    // The hub must have been entered, since the object found is used without a check.
    bool ContentShown() const { return Find("Canvas/PanelQuest/Content")->activeSelf(); }
};

TEST_F(PanelHome2QuestTest, StartingAsksTheStatusAndHidesTheBody) {
    Enter();
    EXPECT_EQ(SentCount(261), 1u);
    // Enter() has already answered the request with an empty reply, so this also shows that such a
    // reply does not bring up the body.
    EXPECT_FALSE(ContentShown());
}

TEST_F(PanelHome2QuestTest, ACompleteQuestLoopsItsEffectAndGoToCollects) {
    AddQuests({Quest(12, HomeQuestTemplate::QUEST_TOWER, {5}, "Climb {0} floors")});
    Enter();
    // The numbers are state 2 for complete, quest 12, then progress 5 of 5. The 5 in the
    // description does not come from here but from the quest's own data, which fills {0}.
    Deliver(261, Vector({2, 12, 5, 5}));
    EXPECT_TRUE(ContentShown());
    EXPECT_TRUE(Find(kPanel + "EffectCompleted")->activeSelf());
    EXPECT_EQ(TextOf(kPanel + "TextDesc"), "12. Climb 5 floors");
    EXPECT_EQ(TextOf(kPanel + "TextProgress"), "Progress: 5/5");
    // The state is also written into the quest in the table, where other code can read it.
    EXPECT_EQ(DbManager::GetInstance().GetHomeQuest(12)->m_Status, 2);
    // On a complete quest the button sends the collect request 262 instead of leading anywhere.
    ASSERT_TRUE(Click(kPanel + "ButtonGoTo"));
    RunFrames(2);
    EXPECT_EQ(SentCount(262), 1u);
}

TEST_F(PanelHome2QuestTest, EveryStatusMovesTheQuestGatesAndNoQuestLeftOpensThem) {
    AddQuests({hubtest::Quest(9, HomeQuestTemplate::QUEST_TOWER)});
    Enter();
    // Quest 9 in progress: the fusion gate (past quest 10) and the forge gate (past 14) stay shut.
    Deliver(261, hubtest::Vector({1, 9}));
    EXPECT_EQ(StaticData::m_CurrentQuestId, 9);
    EXPECT_FALSE(TeleportEx::GateWays::PassesUnlock(TeleportEx::GateWayID::FusingHeroScene));
    // A quest missing from the table still tells where the player is.
    Deliver(261, hubtest::Vector({1, 12}));
    // The current quest is taken from the reply before the table matters. Being on 12 is past 10,
    // which opens the fusion gate, but not past 14, so the forge stays shut.
    EXPECT_EQ(StaticData::m_CurrentQuestId, 12);
    EXPECT_TRUE(TeleportEx::GateWays::PassesUnlock(TeleportEx::GateWayID::FusingHeroScene));
    EXPECT_FALSE(TeleportEx::GateWays::PassesUnlock(TeleportEx::GateWayID::ForgeScene));
    // No home quest left: every quest is behind the player.
    Deliver(261, hubtest::Vector({0}));
    EXPECT_TRUE(TeleportEx::GateWays::PassesUnlock(TeleportEx::GateWayID::FusingHeroScene));
    EXPECT_TRUE(TeleportEx::GateWays::PassesUnlock(TeleportEx::GateWayID::ForgeScene));
}

TEST_F(PanelHome2QuestTest, NoQuestReportsTheTutorialCompletionOncePerUser) {
    Enter();
    Deliver(261, Vector({0}));
    // The same reply again must not report a second time. What is kept in the settings is the
    // user's id and not a mere yes, so the mark belongs to user 77.
    Deliver(261, Vector({0}));
    EXPECT_FALSE(ContentShown());
    auto calls = SdkCalls("AFTrackingEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<platform::SdkArg>{platform::SdkInt(1), platform::SdkText("12")}));
    EXPECT_EQ(engine::SettingsStore::Current().GetInt("TutorialComplete"), 77);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "--------- NO HOME QUEST"));
}

TEST_F(PanelHome2QuestTest, AnUnknownQuestLeavesThePanelAsItWas) {
    Enter();
    // With no quest 99 in the table there is nothing to show. The body stays hidden as it was
    // after entering, and the id is logged as an error.
    Deliver(261, Vector({1, 99}));
    EXPECT_FALSE(ContentShown());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "--------- Quest not found 99"));
}

TEST_F(PanelHome2QuestTest, TextsFromTheQuestData) {
    struct Case {
        int kind;
        std::vector<int64_t> data;
        std::string desc;
        std::vector<int64_t> reply;
        std::string wantDesc;
        std::string wantProgress;
    };
    // Campaign levels are shown as chapter and stage, ten stages to a chapter counted from 1.
    // Level 30 is therefore 3-10, the last of its chapter, and 31 is 4-1; plain division by ten
    // would put 30 in chapter 4. A reply without progress numbers reads as 0/0.
    const Case cases[] = {
        {HomeQuestTemplate::QUEST_CAMPAIGN, {30}, "Clear {0}", {1, 5}, "5. Clear 3-10", "Progress: 0/0"},
        {HomeQuestTemplate::QUEST_CAMPAIGN, {31}, "Clear {0}", {1, 5, 2, 3}, "5. Clear 4-1", "Progress: 2/3"},
        {HomeQuestTemplate::QUEST_CAMPAIGN, {25}, "Clear {0}", {1, 5}, "5. Clear 3-5", "Progress: 0/0"},
        {HomeQuestTemplate::QUEST_LEVEL,
         {4, 20},
         "{0} heroes to {1}",
         {1, 5, 1, 4},
         "5. 4 heroes to 20",
         "Progress: 1/4"},
        // More placeholders than data: both texts say so.
        {HomeQuestTemplate::QUEST_LEVEL, {4}, "{0} heroes to {1}", {1, 5, 1, 4}, "error", "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wantDesc);
        // Every case uses quest id 5, and quests are appended, so the earlier one has to go or it
        // could be found first.
        DbManager::GetInstance().m_ListHomeQuest.clear();
        AddQuests({Quest(5, c.kind, c.data, c.desc)});
        Enter();
        Deliver(261, Vector(c.reply));
        EXPECT_EQ(TextOf(kPanel + "TextDesc"), c.wantDesc);
        EXPECT_EQ(TextOf(kPanel + "TextProgress"), c.wantProgress);
        EXPECT_EQ(TextOf(kPanel + "TextTitle"), "Quest title 5");
        // All the replies carry state 1, so the completion effect must stay off, even after a case
        // that failed to fill its texts.
        EXPECT_FALSE(Find(kPanel + "EffectCompleted")->activeSelf());
    }
}

TEST_F(PanelHome2QuestTest, CollectingShowsTheRewardAndAsksAgainWhenItCloses) {
    AddQuests({Quest(12, HomeQuestTemplate::QUEST_TOWER)});
    Enter();
    Deliver(261, Vector({2, 12, 5, 5}));
    // Taken after the completed status has arrived, so that only the request caused by closing the
    // reward is counted.
    const size_t asked = SentCount(261);
    Deliver(262, Vector({1, 5000, 1500}));
    auto* reveal = engine::SceneObject::FindFirst<PopupShowBonusEffect>();
    ASSERT_NE(reveal, nullptr);
    ASSERT_TRUE(reveal->m_CloseClickCb);
    // Stands for the player closing the popup. The panel hangs its next status request on this
    // callback, which is how the following quest gets shown.
    reveal->m_CloseClickCb();
    RunFrames(2);
    EXPECT_EQ(SentCount(261), asked + 1);
}

TEST_F(PanelHome2QuestTest, GoToLeadsByTheQuestKind) {
    struct Case {
        int kind;
        std::string notAvailable;  // the scene not in this client, "" when something else happens
    };
    // The scenes named here are not registered in this test, so being led to one shows as the
    // not-available notice with its name.
    const Case cases[] = {
        {HomeQuestTemplate::QUEST_TOWER, ""},  // gated at campaign 33: the gateway's own toast
        {HomeQuestTemplate::QUEST_CAMPAIGN, "CampaignScene"},
        {HomeQuestTemplate::QUEST_LEVEL, "CampaignScene"},
        {HomeQuestTemplate::QUEST_UPGRADE_HERO_STONE, "HeroListNewScene"},
        {HomeQuestTemplate::QUEST_SUMMON_HEROES, "SummonScrollScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        DbManager::GetInstance().m_ListHomeQuest.clear();
        AddQuests({Quest(30, c.kind)});
        Enter();
        Deliver(261, Vector({1, 30}));
        // Two cases in a row expect "CampaignScene". Without clearing, the warning of the first
        // would also satisfy the second.
        log.Clear();
        ASSERT_TRUE(Click(kPanel + "ButtonGoTo"));
        if (c.notAvailable.empty())
            EXPECT_TRUE(ToastSaid(Utils::GetTextRequireClearCampagin(33)));
        else
            EXPECT_TRUE(NotAvailableShown(c.notAvailable));
    }
    // The campaign quest starts tutorial 7 on its way.
    TutorialManager::GetInstance().m_DicTutData[7] = {std::make_shared<TutorialAction>(105)};
    DbManager::GetInstance().m_ListHomeQuest.clear();
    AddQuests(
        {Quest(31, HomeQuestTemplate::QUEST_CAMPAIGN), Quest(32, HomeQuestTemplate::QUEST_BUY_EVENT_RAID)});
    Enter();
    Deliver(261, Vector({1, 31}));
    ASSERT_TRUE(Click(kPanel + "ButtonGoTo"));
    ASSERT_TRUE(TutorialManager::GetInstance().GetCurrentTutorialAction());
    EXPECT_EQ(TutorialManager::GetInstance().GetCurrentTutorialAction()->m_ActionID, 105);
    // Ends the tutorial started by the first quest, so it does not run on into the click for the
    // next one.
    TutorialManager::GetInstance().Reset();
    Deliver(261, Vector({1, 32}));
    ASSERT_TRUE(Click(kPanel + "ButtonGoTo"));
    EXPECT_NE(Find("PopupEventRaid(Clone)"), nullptr);
}

TEST_F(PanelHome2QuestTest, AHeroQuestOpensTheHeroScreenForTheHeroFoundAndItsBackAsksTheStatusAgain) {
    AddQuests({Quest(5, HomeQuestTemplate::QUEST_UPGRADE_HERO, {1, 20})});
    // The quest asks for one hero of level 20. Hero 61 is already at 25, so 62 at level 7 is the
    // one to raise, although its power is lower and it was added second.
    AddHeroes({Hero(61, 10, 10, 25), Hero(62, 5, 10, 7)});
    Enter();
    Deliver(261, Vector({1, 5}));
    ASSERT_TRUE(Click(kPanel + "ButtonGoTo"));
    RunFor(1);
    // Answers what the hero screen asked for while opening, so no loading panel is left waiting.
    Settle();
    EXPECT_FALSE(NotAvailableLogged("PanelHeroInfo"));
    ASSERT_NE(PanelHeroInfo::Instance, nullptr);
    EXPECT_EQ(PanelHeroInfo::Instance->currentHeroModel->m_HeroId, 62);
    // The screen is opened for this hero alone, with no list handed to it.
    EXPECT_FALSE(PanelHeroInfo::Instance->m_LstHeroModel);
    EXPECT_TRUE(log.Contains("------- Hero for quest: 62 (level up)"));

    const size_t asked = SentCount(261);
    ASSERT_TRUE(Click("Canvas/PanelHeroInfo(Clone)/Content/ButtonBack"));
    Settle();
    // Going back sends one new status request, so progress made on the hero screen reaches the
    // panel.
    EXPECT_EQ(SentCount(261), asked + 1);
}

// Needs no hub or fixture: the search is a static function that works on the quest and the heroes
// passed to it.
TEST(PanelHome2QuestHeroSearch, QuestSeventeenAndTheLevelWalk) {
    auto quest17 = Quest(17, HomeQuestTemplate::QUEST_UPGRADE_HERO, {1, 30});
    quest17->m_Status = HomeQuest::STATUS_PROGESS;
    // Three heroes at or past the level of 30 that quest 17 asks for: one at its maximum, one with
    // room from 35 to 40, and a puppet that also has room at 31 of 40.
    auto capped = Hero(1, 10, 10, 30);
    capped->m_MaxLevel = 30;
    auto open = Hero(2, 10, 10, 35);
    open->m_MaxLevel = 40;
    auto puppet = Hero(3, 10, HeroModel::HERO_KEY_PUPPET_DARK_9_STAR, 31);
    puppet->m_MaxLevel = 40;

    auto pick = PanelHome2Quest::FindHeroForQuest(*quest17, {capped});
    // With nobody left to raise, the hero at its maximum is still returned, but without the
    // level-up mark.
    EXPECT_EQ(pick.hero, capped);
    EXPECT_FALSE(pick.levelUp);
    pick = PanelHome2Quest::FindHeroForQuest(*quest17, {puppet, capped, open});
    // The puppet is passed over although it comes first and has room. The capped hero also gives
    // way to a later one that can still be raised.
    EXPECT_EQ(pick.hero, open);
    EXPECT_TRUE(pick.levelUp);
    // For quest 17 a hero below level 30 is no answer: one at level 12 yields no hero at all.
    EXPECT_FALSE(PanelHome2Quest::FindHeroForQuest(*quest17, {Hero(4, 1, 10, 12)}).hero);

    // Quest 5 asks level 20: six heroes meeting it end the walk before a seventh below it.
    auto quest5 = Quest(5, HomeQuestTemplate::QUEST_UPGRADE_HERO, {1, 20});
    std::vector<std::shared_ptr<HeroModel>> heroes;
    // Levels 20 to 25, so each of the six meets the quest. The hero at level 3 added next would
    // fit but comes too late, and the result is empty.
    for (int i = 0; i < 6; ++i) heroes.push_back(Hero(10 + i, 1, 10, 20 + i));
    heroes.push_back(Hero(99, 1, 10, 3));
    EXPECT_FALSE(PanelHome2Quest::FindHeroForQuest(*quest5, heroes).hero);
    // The third hero drops from 22 to 19. It is below the level and is met before the walk ends,
    // so now it is the one found.
    heroes[2]->m_Level = 19;
    EXPECT_EQ(PanelHome2Quest::FindHeroForQuest(*quest5, heroes).hero, heroes[2]);
}

}  // namespace
