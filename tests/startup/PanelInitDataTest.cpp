// The initial load on a driven clock: the sample tables read and parsed on the worker, the three request
// steps 0.4 s apart, the 0.2 s checks, the leave 0.1 s after the check that finds every answer (steps and
// leave a frame apart at a quick start), the time-out on the 76th tick naming the missing ids, the retry,
// and a parse that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "content/DbManager.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"
#include "engine/Time.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupMessage.h"
#include "home/Home2Scene.h"
#include "startup/PanelInitData.h"
#include "startup/StartupPace.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

constexpr const char* kError = "Loading failed";

// One batch the network controller sent: its action ids and the driven time it went out.
struct Batch {
    std::vector<int> ids;
    float at = 0;
};

const std::vector<int> kAwaited = {200, 253, 250, 251, 900, 113, 360};

class PanelInitDataTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        engine::TextFiles::AddFolder((std::string(KESTROW_DATA_DIR) + "/resources"));
        PanelInitData::RegisterTemplate();
        Home2Scene::RegisterScene();
        UseWords({{"MSG_LOADING_DATA_ERROR", kError}, {"ACTION_TRY", "Retry"}});
        StaticData::m_ModeLogin = ModeLogin::NORMAL;
    }
    void TearDown() override {
        StaticData::m_ModeLogin = ModeLogin::NORMAL;
        ServerFeedbackFixture::TearDown();
    }

    // Frames with real pauses for the worker's parse until done holds; the limit only bounds a hang.
    void FramesWhileParsing(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    // Frames (with real pauses for the worker) until the first request batch is out, then driven
    // frames only: every batch is recorded with the time it went out.
    void StartAndReachFirstStep() {
        panel = PanelInitData::FindOrCreate();
        ASSERT_NE(panel, nullptr);
        const size_t before = batches.size();
        panel->StartLoadData();
        FramesWhileParsing([&] { return batches.size() != before; });
        ASSERT_GT(batches.size(), before) << "the tables never finished";
    }
    void Frame() {
        RunFrames(1);
        for (; m_seen < http->Requests().size(); ++m_seen) {
            Batch b;
            b.at = engine::Time::time();
            auto body = NetworkController::ParsePb<pbdson::RequestData>(&http->Requests()[m_seen].body);
            if (body)
                for (const auto& a : body->actions()) b.ids.push_back(a.actionId());
            batches.push_back(b);
        }
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Runs until the third batch is out; the wait timer starts 0.4 s after it.
    float ReachThirdStep() {
        for (int i = 0; i < 200 && batches.size() < 3; ++i) Frame();
        EXPECT_GE(batches.size(), 3u);
        return batches.size() >= 3 ? batches[2].at : 0;
    }
    void DeliverAnswers(const std::vector<int>& ids) {
        for (int id : ids) net->QueueReceivedAction(nettest::Action(id, engine::Bytes{}));
        Frame();
    }
    // One attempt that gets no answers, to its error on the 76th tick of the wait.
    void ReachTheTimeOut() {
        StartAndReachFirstStep();
        const float third = ReachThirdStep();
        Run(third + 0.4f + 76 * 13 * kFrame + 2 * kFrame - engine::Time::time());
    }
    // After a retry: the tables again, every request again in its three steps, then home.
    void LoadAgainAndGoHome(size_t before) {
        FramesWhileParsing([&] { return batches.size() != before; });
        ReachThirdStep();
        for (int i = 0; i < 200 && batches.size() < before + 3; ++i) Frame();
        ASSERT_EQ(batches.size(), before + 3);
        EXPECT_EQ(batches[before].ids, (std::vector<int>{200}));
        EXPECT_EQ(batches[before + 2].ids.front(), 253);
        DeliverAnswers(kAwaited);
        Run(1.f);
        EXPECT_EQ(SceneName(), "Home2Scene");
    }
    PopupMessage* Message() const { return engine::SceneObject::FindFirst<PopupMessage>(); }
    std::string SceneName() const { return engine::SceneManager::GetActiveScene().name(); }

    PanelInitData* panel = nullptr;
    std::vector<Batch> batches;
    size_t m_seen = 0;
};

TEST_F(PanelInitDataTest, RequestsGoOutInThreeSteps0_4sApartAndTheFriendListOnlyWhenNotLoaded) {
    for (bool friendsLoaded : {false, true}) {
        SCOPED_TRACE(friendsLoaded);
        GameContext::GetIntance().isGetAllFriend = friendsLoaded;
        StartAndReachFirstStep();
        ReachThirdStep();
        ASSERT_EQ(batches.size(), 3u);
        EXPECT_EQ(batches[0].ids, (std::vector<int>{200}));
        EXPECT_EQ(batches[1].ids, (std::vector<int>{250, 251, 900}));
        const std::vector<int> third =
            friendsLoaded ? std::vector<int>{253, 360, 113, 96} : std::vector<int>{253, 360, 448, 113, 96};
        EXPECT_EQ(batches[2].ids, third);
        // Each step waits 0.4 s; the first frame past it runs the next (frames of 1/64 s).
        EXPECT_NEAR(batches[1].at - batches[0].at, 0.4f, 1.5f * kFrame);
        EXPECT_NEAR(batches[2].at - batches[1].at, 0.4f, 1.5f * kFrame);
        auto helpText = SentPayloads(96);
        ASSERT_FALSE(helpText.empty());
        EXPECT_EQ(helpText.back().aString(), (std::vector<std::string>{"client_config"}));
        engine::Destroy(panel->sceneObject());
        Frame();
        batches.clear();
    }
}

// A wait on progress: the steps start in the frame the worker is done, not at a later check.
TEST_F(PanelInitDataTest, TheFirstStepGoesOutWithinTwoFramesOfTheTablesBeingIn) {
    panel = PanelInitData::FindOrCreate();
    ASSERT_NE(panel, nullptr);
    panel->StartLoadData();
    FramesWhileParsing([] { return DbManager::GetInstance().HasInitDb(); });
    ASSERT_TRUE(DbManager::GetInstance().HasInitDb()) << "the tables never finished";
    int frames = 0;
    for (; batches.empty() && frames < 30; ++frames) Frame();
    ASSERT_FALSE(batches.empty());
    EXPECT_EQ(batches[0].ids, std::vector<int>{200});
    // Seen in the frame's routines (this frame or the next), sent by the next frame's network pass.
    EXPECT_LE(frames, 2);
}

TEST_F(PanelInitDataTest, AllAnswersBeforeTheFirstTickLeaveOnItsCheckPlusATenth) {
    const struct {
        ModeLogin mode;
        const char* scene;
    } cases[] = {{ModeLogin::NORMAL, "Home2Scene"}, {ModeLogin::TOOL_BATTLE_V2, "ToolBattleV2"}};
    engine::SceneManager::Register("ToolBattleV2", [](engine::SceneBuilder&) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        batches.clear();
        StaticData::m_ModeLogin = c.mode;
        StartAndReachFirstStep();
        const float third = ReachThirdStep();
        // The answers come while the steps are still going out; flags set early stay set.
        DeliverAnswers(kAwaited);
        const float timerStart = third + 0.4f;
        // The first tick is the first frame past 0.2 s, at 13/64 s; the leave follows 0.1 s later.
        Run(timerStart + 13 * kFrame + 0.1f - engine::Time::time() - 2 * kFrame);
        EXPECT_NE(SceneName(), c.scene);
        // The bar ran from the tables' 0.6 up by a third of 0.4 per step.
        ASSERT_TRUE(panel->m_SliderProgress);
        EXPECT_NEAR(panel->m_SliderProgress->value(), 1.f, 1e-4);
        Run(4 * kFrame);
        EXPECT_EQ(SceneName(), c.scene);
    }
}

// The test harness's quick start: the same three batches on three frames in a row, the checks at their
// own pace, and the leave on the frame after the check that finds every answer.
TEST_F(PanelInitDataTest, AtAQuickStartTheStepsAndTheLeaveAreAFrameApartAndTheChecksKeepTheirPace) {
    StartupPace::SetQuick(true);
    GameContext::GetIntance().isGetAllFriend = false;
    StartAndReachFirstStep();
    const float third = ReachThirdStep();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].ids, (std::vector<int>{200}));
    EXPECT_EQ(batches[1].ids, (std::vector<int>{250, 251, 900}));
    EXPECT_EQ(batches[2].ids, (std::vector<int>{253, 360, 448, 113, 96}));
    EXPECT_NEAR(batches[1].at - batches[0].at, kFrame, 0.5f * kFrame);
    EXPECT_NEAR(batches[2].at - batches[1].at, kFrame, 0.5f * kFrame);
    DeliverAnswers(kAwaited);
    // The wait starts the frame after the third step; its first tick is the first frame past 0.2 s.
    const float tick = third + kFrame + 13 * kFrame;
    Run(tick - engine::Time::time() - 2 * kFrame);
    EXPECT_NE(SceneName(), "Home2Scene") << "no leave before the first check";
    Run(4 * kFrame);
    EXPECT_EQ(SceneName(), "Home2Scene");
}

// A developer login in a build without the tools' scene goes to the hub and says why.
TEST_F(PanelInitDataTest, TheDeveloperLoginWithoutTheToolsOpensTheHubWithALogLine) {
    StaticData::m_ModeLogin = ModeLogin::TOOL_BATTLE_V2;
    StartAndReachFirstStep();
    ReachThirdStep();
    DeliverAnswers(kAwaited);
    Run(2.f);
    EXPECT_EQ(SceneName(), "Home2Scene");
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "---- Developer login without the tools: ToolBattleV2"));
}

TEST_F(PanelInitDataTest, TimeOutOnTheSeventySixthTickNamesTheMissingIdsInOrder) {
    const struct {
        std::vector<int> missing;
        const char* text;
    } cases[] = {
        {{200}, "Loading failed [200]"},
        {{113, 360}, "Loading failed [113,360]"},
        {kAwaited, "Loading failed [200,253,250,251,900,113,360]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        batches.clear();
        StartAndReachFirstStep();
        const float third = ReachThirdStep();
        std::vector<int> answered;
        for (int id : kAwaited)
            if (std::find(c.missing.begin(), c.missing.end(), id) == c.missing.end()) answered.push_back(id);
        DeliverAnswers(answered);
        // 75 ticks of 13 frames sum to just under 15 in single precision; the 76th passes it.
        const float timerStart = third + 0.4f;
        Run(timerStart + 75 * 13 * kFrame - engine::Time::time() + 6 * kFrame);
        EXPECT_EQ(Message(), nullptr);
        Run(13 * kFrame);
        ASSERT_NE(Message(), nullptr);
        EXPECT_EQ(Message()->m_TextMessage->text(), c.text);
        EXPECT_NE(SceneName(), "Home2Scene");
        // Closing the box by its button restarts the load; this case ends here.
        engine::Destroy(Message()->sceneObject());
        engine::Destroy(panel->sceneObject());
        Frame();
    }
}

TEST_F(PanelInitDataTest, AnswersArrivingWhileTheTablesLoadDoNotCountForTheAttempt) {
    // Late answers to an earlier attempt, before this one has asked anything.
    panel = PanelInitData::FindOrCreate();
    panel->StartLoadData();
    DeliverAnswers(kAwaited);
    EXPECT_EQ(panel->GetListUnloadService(), kAwaited);
    const size_t before = batches.size();
    FramesWhileParsing([&] { return batches.size() != before; });
    const float third = ReachThirdStep();
    Run(third + 0.4f + 76 * 13 * kFrame + 2 * kFrame - engine::Time::time());
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->m_TextMessage->text(), "Loading failed [200,253,250,251,900,113,360]");
}

TEST_F(PanelInitDataTest, ASecondStartWhileLoadingStartsOverOnce) {
    panel = PanelInitData::FindOrCreate();
    // Twice in the read phase, once more in the parse phase.
    panel->StartLoadData();
    Frame();
    panel->StartLoadData();
    for (int i = 0; i < 3000 && !DbManager::GetInstance().HasInitDbLoadFile(); ++i) Frame();
    Frame();
    panel->StartLoadData();
    FramesWhileParsing([&] { return !batches.empty(); });
    ReachThirdStep();
    Run(1.f);
    ASSERT_EQ(batches.size(), 3u) << "one set of requests";
    EXPECT_TRUE(DbManager::GetInstance().HasInitDb());
    DeliverAnswers(kAwaited);
    Run(0.5f);
    EXPECT_EQ(SceneName(), "Home2Scene");
}

TEST_F(PanelInitDataTest, RetryReadsTheTablesAgainAndSendsEveryRequestAgain) {
    ReachTheTimeOut();
    ASSERT_NE(Message(), nullptr);
    const size_t before = batches.size();
    Message()->ButtonAction1Click();
    EXPECT_FALSE(DbManager::GetInstance().HasInitDb()) << "the tables are dropped and read again";
    LoadAgainAndGoHome(before);
}

TEST_F(PanelInitDataTest, ClosingTheErrorWithItsCloseButtonRetriesAsTryAgainDoes) {
    ReachTheTimeOut();
    ASSERT_NE(Message(), nullptr);
    const size_t before = batches.size();
    ASSERT_TRUE(Click(Message()->sceneObject()->path() + "/Content/ButtonClose"));
    EXPECT_FALSE(DbManager::GetInstance().HasInitDb()) << "the load starts again at once";
    LoadAgainAndGoHome(before);
}

TEST_F(PanelInitDataTest, ATableThatFailsToParseOffersTheRetryAndSendsNothing) {
    // A registered table wins over the content folder.
    engine::Resources::Register<engine::TextAsset>("_Pack/Db_En/db_buff",
                                                   engine::TextAsset::FromText("db_buff", "[{not json"));
    panel = PanelInitData::FindOrCreate();
    panel->StartLoadData();
    FramesWhileParsing([&] { return Message() != nullptr; });
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->m_TextMessage->text(), kError);
    EXPECT_TRUE(batches.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Static data load failed"));
}

}  // namespace
