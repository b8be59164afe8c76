// The daily-quest row: which buttons a status shows, the claim (308), the go-to table and its campaign
// gate, and the tutorial row that only serves its own tutorial step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/SceneManager.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "home/CellDailyQuest.h"
#include "home/DailyQuestInfo.h"
#include "home/HubEntries.h"
#include "requests/DataSender.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"

namespace {

// Fills a daily-quest row and checks its buttons, the claim it sends and where its go-to button
// leads. Fill builds the quest data and hands it to the row, and SceneAfterClick presses a button
// and reports the active scene, so a refused go-to appears as an unchanged name. Some tests click
// by path, which needs the button to be on screen, and others call the click methods directly to
// get past that. The campaign level in StaticData and the current step in TutorialManager are
// shared state that decides whether a go-to works, so they are set before the click.
class CellDailyQuestTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        CellDailyQuest::RegisterTemplate();
        // The go-to tests load these scenes by name, so they must be known before a button is
        // pressed.
        for (const char* scene : {"ArenaScene", "CampaignScene", "LuckySpinScene", "SummonScrollScene",
                                  "TarvenScene", "ForgeScene"})
            frametest::RegisterScene(scene);
        StaticData::m_CurrentQuestId = 100;
        row = Show(CellDailyQuest::kTemplatePath);
        RunFrames(1);
    }
    // Progress is fixed at 1 of 4, which is the "1/4" and the 0.25 the look test expects, and the
    // preview holds one reward.
    void Fill(int quest, MissionStatus status, bool tutorial = false) {
        auto info = std::make_shared<DailyQuestInfo>();
        info->m_QuestId = quest;
        info->m_ChallengeDesc = "Quest " + std::to_string(quest);
        info->m_ProgressValue = 1;
        info->m_GoalValue = 4;
        info->m_Status = status;
        info->m_OnTutorialCampaign = tutorial;
        info->m_BonusModel = BonusModel::ParseBonusPreview({1, 500});
        row->Get<CellDailyQuest>()->SetData(info);
    }
    std::string SceneAfterClick(const std::string& button) {
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot be used
        // in a function that returns a string.
        EXPECT_TRUE(Click(row->path() + "/" + button));
        RunFrames(2);
        // A new scene brings its own canvas.
        if (engine::SceneObject* c = Find("Canvas")) canvas = c;
        return engine::SceneManager::GetActiveScene().name();
    }

    engine::SceneObject* row = nullptr;
};

// claim, check and goTo say which of the three parts is expected to be visible; at most one is in
// each case.
struct LookCase {
    const char* name;
    int quest;
    MissionStatus status;
    bool claim;
    bool check;
    bool goTo;
};

class DailyQuestLookTest : public CellDailyQuestTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(DailyQuestLookTest, ButtonsFollowTheStatus) {
    const LookCase& c = GetParam();
    // The words are set before the row is filled, so that the claim button can take its label from
    // them.
    UseWords({{"LBL_RECEIVE", "Receive"}});
    Fill(c.quest, c.status);
    EXPECT_EQ(ActiveAt(row, "ButtonClaim"), c.claim);
    EXPECT_EQ(ActiveAt(row, "Check"), c.check);
    EXPECT_EQ(ActiveAt(row, "ButtonGoTo"), c.goTo);
    // The label matters only in the case that shows the button.
    if (c.claim) {
        EXPECT_EQ(TextAt(row, "ButtonClaim/Text"), "Receive");
    }
    EXPECT_EQ(TextAt(row, "TextDesc"), "Quest " + std::to_string(c.quest));
    EXPECT_EQ(TextAt(row, "Slider/TextProgress"), "1/4");
    EXPECT_FLOAT_EQ(SliderAt(row, "Slider"), 0.25f);
    EXPECT_EQ(RewardsShown(row), 1);
}

// The last case has the same status as the first but another quest id: the row for "all done" has
// nowhere to lead, so its id alone takes the go-to button away.
INSTANTIATE_TEST_SUITE_P(
    Statuses, DailyQuestLookTest,
    ::testing::Values(LookCase{"InProgress", 2, MissionStatus::NOT_COMPLETED, false, false, true},
                      LookCase{"RewardWaiting", 2, MissionStatus::NOT_CLAIM_REWARD, true, false, false},
                      LookCase{"Taken", 2, MissionStatus::COMPLETED, false, true, false},
                      LookCase{"AllDoneRowHasNoGoTo", CellDailyQuest::DAILY_QUEST_COMPLETED_ALL,
                               MissionStatus::NOT_COMPLETED, false, false, false}),
    [](const auto& info) { return info.param.name; });

struct GoToCase {
    int quest;
    const char* scene;
};

class DailyQuestGoToTest : public CellDailyQuestTest, public ::testing::WithParamInterface<GoToCase> {};

TEST_P(DailyQuestGoToTest, LeadsToTheQuestsFeature) {
    Fill(GetParam().quest, MissionStatus::NOT_COMPLETED);
    EXPECT_EQ(SceneAfterClick("ButtonGoTo"), GetParam().scene);
    // An ordinary go-to writes the quest id to the log at error level. The tutorial test further
    // down uses the absence of this line to tell the two ways apart.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Quest ID :" + std::to_string(GetParam().quest)));
}

// Several quests may share a scene: 2 and 119 both lead to the campaign, 111 and 112 both to the
// scrolls.
INSTANTIATE_TEST_SUITE_P(Quests, DailyQuestGoToTest,
                         ::testing::Values(GoToCase{1, "ArenaScene"}, GoToCase{2, "CampaignScene"},
                                           GoToCase{3, "LuckySpinScene"}, GoToCase{111, "SummonScrollScene"},
                                           GoToCase{112, "SummonScrollScene"}, GoToCase{113, "TarvenScene"},
                                           GoToCase{115, "ForgeScene"}, GoToCase{119, "CampaignScene"}),
                         [](const auto& info) { return "Quest" + std::to_string(info.param.quest); });

TEST_F(CellDailyQuestTest, TheTavernNeedsTheCampaignClearedPastLevel100) {
    Fill(CellDailyQuest::DAILY_QUEST_TARVEN, MissionStatus::NOT_COMPLETED);
    // Level 100 itself is still refused and 101 is let through, so the two values sit on either
    // side of the limit.
    StaticData::m_LastCampaignLevelId = 100;
    // Counted beforehand, so that a toast from earlier on is not taken for the refusal.
    const int toasts = Toast::ShownCount();
    const std::string before = engine::SceneManager::GetActiveScene().name();
    EXPECT_EQ(SceneAfterClick("ButtonGoTo"), before);
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(Toast::LastText(), Utils::GetTextRequireClearCampagin(100));

    StaticData::m_LastCampaignLevelId = 101;
    // The same row can be pressed again because the refusal left the scene as it was.
    EXPECT_EQ(SceneAfterClick("ButtonGoTo"), "TarvenScene");
}

// popup only selects which checks run: "PopupEventRaid" looks for that popup, and any other text
// means the friends popup.
struct PopupCase {
    int quest;
    const char* popup;
};

class DailyQuestPopupTest : public CellDailyQuestTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(DailyQuestPopupTest, OpensInPlaceOfTheMasteringPopup) {
    // A plain BasePopup is enough here, since only its name and its disappearance matter to the
    // test.
    FrameTemplates::RegisterPopup<BasePopup>("Prefabs/Test/PopupMasteringHero");
    engine::SceneObject* mastering =
        Utils::LoadPrefabAndInstantiate("Prefabs/Test/PopupMasteringHero", canvas);
    // The instance gets the name that CellDailyQuest declares for this popup in place of the one
    // it was created with.
    mastering->SetName(CellDailyQuest::kMasteringPopupName);
    // Goes false when the popup is destroyed, which the last line of the test expects after the
    // go-to.
    engine::Ref<engine::SceneObject> masteringRef(mastering);
    RunFor(0.5f);  // shown
    Fill(GetParam().quest, MissionStatus::NOT_COMPLETED);
    // Called directly, so the test does not depend on whether the mastering popup covers the row.
    row->Get<CellDailyQuest>()->ButtonGoToClick();
    RunFor(1.f);
    // The friend quest opens the friends popup on its friend list; the event raid quest its popup.
    if (std::string(GetParam().popup) == "PopupEventRaid") {
        EXPECT_NE(Find("PopupEventRaid(Clone)"), nullptr);
    } else {
        auto* friends = engine::SceneObject::FindFirst<PopupFriendController>();
        ASSERT_NE(friends, nullptr);
        // Finding the popup is not enough, as it has tabs; the quest has to land on the friend
        // list.
        EXPECT_EQ(friends->currTab, PopupFriendController::TAB_FRIEND_LIST);
    }
    EXPECT_FALSE(masteringRef);
}

INSTANTIATE_TEST_SUITE_P(Quests, DailyQuestPopupTest,
                         ::testing::Values(PopupCase{CellDailyQuest::DAILY_QUEST_FRIEND_HEART, "PopupFriend"},
                                           PopupCase{CellDailyQuest::DAILY_QUEST_EVENT_RAID,
                                                     "PopupEventRaid"}),
                         [](const auto& info) { return "Quest" + std::to_string(info.param.quest); });

TEST_F(CellDailyQuestTest, QuickRewardStartsItsTutorialAndUnknownQuestsDoNothing) {
    // The tutorial data has to be loaded before the go-to can start a tutorial from it.
    TutorialManager::GetInstance().LoadTutorialData();
    Fill(CellDailyQuest::DAILY_QUEST_QUICK_REWARD, MissionStatus::NOT_COMPLETED);
    EXPECT_EQ(SceneAfterClick("ButtonGoTo"), "CampaignScene");
    EXPECT_EQ(TutorialManager::GetInstance().currentTutorialKey, TutorialManager::TUT_SUGGEST_QUICK_REWARD);

    // The scene change replaced the canvas, so a new row is shown on the one SceneAfterClick
    // stored.
    row = Show(CellDailyQuest::kTemplatePath);
    Fill(999, MissionStatus::NOT_COMPLETED);
    // Quest 999 has no destination, so the scene stays the one the previous go-to opened.
    EXPECT_EQ(SceneAfterClick("ButtonGoTo"), "CampaignScene");
}

TEST_F(CellDailyQuestTest, ClaimSendsTheQuestId) {
    Fill(115, MissionStatus::NOT_CLAIM_REWARD);
    ASSERT_TRUE(Click(row->path() + "/ButtonClaim"));
    RunFrames(1);
    auto claims = SentPayloads(DataSender::DAILY_QUEST_COLLECT);
    ASSERT_EQ(claims.size(), 1u);
    // The payload is the quest id and nothing else.
    EXPECT_EQ(claims[0].aLong(), (std::vector<int64_t>{115}));
}

TEST_F(CellDailyQuestTest, TheTutorialRowServesOnlyItsOwnStep) {
    TutorialManager& tutorial = TutorialManager::GetInstance();
    tutorial.LoadTutorialData();
    // Outside the tutorial both buttons are ignored.
    Fill(CellDailyQuest::DAILY_QUEST_CAMPAIGN, MissionStatus::NOT_CLAIM_REWARD, true);
    // With a reward waiting the go-to button is not shown, so both methods are called directly to
    // prove that the row itself refuses, whatever is visible.
    row->Get<CellDailyQuest>()->ButtonClaimClick();
    row->Get<CellDailyQuest>()->ButtonGoToClick();
    RunFrames(2);
    EXPECT_TRUE(SentPayloads(DataSender::DAILY_QUEST_COLLECT).empty());
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "CampaignScene");

    // Another tutorial's step, or another quest: still nothing.
    tutorial.SetCurrentTutorial(TutorialManager::TUT_FEATURE_TARVEN);
    row->Get<CellDailyQuest>()->ButtonGoToClick();
    RunFrames(2);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "CampaignScene");

    // The step is now the right one but the quest is the arena's, so the scene must still not
    // change.
    tutorial.SetCurrentTutorial(CellDailyQuest::TUTORIAL_DAILY_QUEST_CAMPAIGN);
    Fill(CellDailyQuest::DAILY_QUEST_ARENA, MissionStatus::NOT_COMPLETED, true);
    row->Get<CellDailyQuest>()->ButtonGoToClick();
    RunFrames(2);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "ArenaScene");

    // Quest and step both match for the first time, and only now does the campaign open.
    Fill(CellDailyQuest::DAILY_QUEST_CAMPAIGN, MissionStatus::NOT_COMPLETED, true);
    row->Get<CellDailyQuest>()->ButtonGoToClick();
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "CampaignScene");
    // Covers the whole test: neither the refusals nor the tutorial's own go-to writes the line
    // that an ordinary go-to logs.
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Quest ID :"));
}

}  // namespace

namespace {

// Here the row is a child inside a larger template and not the root of its own, so its parts must
// still be found and its claim must still work.
TEST_F(CellDailyQuestTest, ARowBuiltInsideAnotherTemplateWorksTheSame) {
    engine::Templates::Register("Prefabs/Test/QuestSummary", [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
        // The inner builder parameter is also called row; it has nothing to do with the fixture's
        // row object.
        b.Child("Summary", [](engine::TreeBuilder& row) {
            row.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 120});
            // The prefix repeats the name of the child, because the row's parts lie one level
            // below the root of this template.
            CellDailyQuest::Build(row, "Summary/");
        });
    });
    engine::SceneObject* popup = Show("Prefabs/Test/QuestSummary");
    RunFrames(1);
    engine::SceneObject* summary = popup->FindChild("Summary");
    // The quest is passed as an object here, while Fill passes a shared pointer; SetData takes
    // both. The status is not among the constructor's arguments and is set separately on the next
    // line.
    DailyQuestInfo quest(115, "Forge twice", 2, 2, BonusModel::ParseBonusPreview({1, 500, 2, 5}));
    quest.m_Status = MissionStatus::NOT_CLAIM_REWARD;
    summary->Get<CellDailyQuest>()->SetData(quest);
    EXPECT_EQ(TextAt(summary, "TextDesc"), "Forge twice");
    EXPECT_EQ(TextAt(summary, "Slider/TextProgress"), "2/2");
    EXPECT_EQ(RewardsShown(summary), 2);
    // The path starts from the nested child, so the click goes to this row and not to the one
    // SetUp has shown.
    ASSERT_TRUE(Click(summary->path() + "/ButtonClaim"));
    RunFrames(1);
    ASSERT_EQ(SentPayloads(DataSender::DAILY_QUEST_COLLECT).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::DAILY_QUEST_COLLECT)[0].aLong(), (std::vector<int64_t>{115}));
}

}  // namespace
