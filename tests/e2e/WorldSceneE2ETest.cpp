// The world map, the Zirurer hub and the challenges box against the stand-in game server over real
// HTTP: every request they send is answered from the sample player's fixtures and the answers reach
// the screens.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "GameServerOnly.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "guild/PopupCreateGuild.h"
#include "home/BoxGameChallenge.h"
#include "home/GameChallengeInfo.h"
#include "home/HomeMenuTemplates.h"
#include "home/HubEntries.h"
#include "home/WorldScene.h"
#include "home/ZirurerScene.h"
#include "modes/VuzivadidaScene.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

// Runs the screens inside the test process rather than as a separate client, so the tests can read
// game state and scene objects directly.
class WorldSceneE2ETest : public engine::testing::UiFixture {
protected:
    // The order matters: templates are registered and the network controller is pointed at the
    // local server before a test loads a scene, because the screens build popups from those
    // templates and send their requests once they are up. The user id 1001 is the one AskServer
    // puts in its path, so both ask as the same player.
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        GameItem::RegisterTemplate();
        HandTutorial::RegisterTemplates();
        PopupCreateGuild::RegisterTemplate();
        HomeMenuTemplates::RegisterAll();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 1001;
        NetworkController* net = context.dataSender->m_NetworkController.get();
        // A fatal failure here also keeps the test body from running, so no test goes on without a
        // controller.
        ASSERT_NE(net, nullptr);
        net->m_UrlGameServer = server.url();
        StaticData::m_LastCampaignLevelId = 300;
    }
    static bool Dot(int id) { return NotificationManager::Instance().ContainsNotifyId(id); }
    // What the stand-in server answers to the action, asked for directly.
    std::unique_ptr<pbdson::ListCommonVector> AskServer(int actionId) {
        // Takes the same envelope path as the client: one action, serialised, sent with PUT to
        // /i/ACTION/1001, and the first action of the response parsed as a list. A null result
        // means that no answer came or that it could not be read.
        pbdson::RequestData request;
        // Built by hand: GCC 12 at -O1 (the sanitizer build) warns falsely on the helper's empty payload.
        pbdson::PbAction asked;
        asked.set_actionId(actionId);
        request.actions().push_back(asked);
        const engine::Bytes body = NetworkController::Selialize(request);
        httplib::Client client("127.0.0.1", server.port());
        auto result = client.Put(("/i/" + std::to_string(actionId) + "/1001").c_str(),
                                 std::string(body.begin(), body.end()), "application/octet-stream");
        if (!result) return nullptr;
        const engine::Bytes bytes(result->body.begin(), result->body.end());
        auto response = NetworkController::ParsePb<pbdson::ResponseData>(&bytes);
        // The checks run left to right, so the first action is looked at only once the list is
        // known to hold one, and its data is dereferenced only when present.
        if (!response || response->aAction().empty() || !response->aAction()[0].data()) return nullptr;
        return NetworkController::ParsePb<pbdson::ListCommonVector>(*response->aAction()[0].data());
    }

    // Constructed with the fixture, before SetUp runs, so its address is already known there.
    e2e::GameServerOnly server;
};

TEST_F(WorldSceneE2ETest, TheMapItsGuildButtonAndTheZirurerHubGetTheirAnswers) {
    engine::SceneManager::LoadScene(WorldScene::kSceneName);
    ASSERT_TRUE(Pump([] {
        return GameContext::GetIntance().m_GuildSkillState == 2 &&
               Dot(NotificationManager::ID_NOTIFY_EVENTRAID_1);
    }));
    // Checked after the wait: before the answers arrive, a missing dot would prove nothing.
    EXPECT_FALSE(Dot(NotificationManager::ID_NOTIFY_EVENTRAID_2));
    RunFor(0.3f);

    // The guild lies past the first screen.
    ASSERT_TRUE(Drag("Canvas/ScrollMap", {-500, 0}));
    ASSERT_TRUE(Click("Canvas/ScrollMap/Viewport/Content/BtnGuild"));
    // No guild: the create-or-join popup opens.
    ASSERT_TRUE(Pump([this] { return Find("PopupCreateGuild(Clone)") != nullptr; }));
    EXPECT_EQ(GameContext::GetIntance().m_GuildId, 0);
    // It lists the stand-in server's guilds; closed again, as it covers the map.
    auto* create = Find("PopupCreateGuild(Clone)")->Get<PopupCreateGuild>();
    ASSERT_NE(create, nullptr);
    // Guilds appear here only once the popup's own request has been answered, so this waits for
    // that round trip before the popup is destroyed.
    ASSERT_TRUE(Pump([create] { return !create->m_Guilds.empty(); }));
    engine::Destroy(create->sceneObject());
    RunFrames(1);

    ASSERT_TRUE(Click("Canvas/ScrollMap/Viewport/Content/BtnBraveTrial"));
    ASSERT_TRUE(
        Pump([] { return engine::SceneManager::GetActiveScene().name() == ZirurerScene::kSceneName; }));
    // The answer fills this count in seconds while the hub is showing, so waiting for it keeps the
    // texts below from being read too early. 7200 s shows as 02:00:00.
    ASSERT_TRUE(Pump([] { return VuzivadidaScene::TimeCountDownClose == 7200; }));
    EXPECT_EQ(TextOf("Canvas/Content/CardBraveTrial/OpenClose/Time"), "01:00:00");
    EXPECT_EQ(TextOf("Canvas/Content/CardVuzivadida/OpenClose/Time"), "02:00:00");
}

TEST_F(WorldSceneE2ETest, TheChallengesBoxListsTheSamplePlayersChallenges) {
    // The expected rows come from the server's own answer instead of fixed strings, so the sample
    // player's challenges can change without an edit here.
    auto expected = AskServer(DataSender::CHALLENGES_STATUS);
    ASSERT_NE(expected, nullptr);
    ASSERT_FALSE(expected->aVector().empty()) << "the sample player has challenges";
    // ReadChallenges fills this in; the last check compares it with the notification dot.
    bool waiting = false;
    auto rows = BoxGameChallenge::ReadChallenges(*expected, &waiting);

    engine::SceneManager::LoadScene(WorldScene::kSceneName);
    RunFrames(2);
    // The box is placed straight under the scene's canvas, so the scene has to be loaded first.
    engine::SceneObject* box =
        Utils::LoadPrefabAndInstantiate(BoxGameChallenge::kTemplatePath, Find("Canvas"));
    ASSERT_NE(box, nullptr);
    const std::string list = "ListChallenge/Viewport/Content/";
    // A first row means that the box has received its answer and filled the list.
    ASSERT_TRUE(Pump([&] { return box->FindChild(list + "item_0") != nullptr; }));
    // Row i of the parsed answer must be item_i on screen, so order is checked as well as content.
    // Progress reads as value/goal: a value of 3 and a goal of 10 give "3/10".
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::SceneObject* row = box->FindChild(list + "item_" + std::to_string(i));
        if (!row) break;  // past the visible window
        EXPECT_EQ(row->FindChild("TextDesc")->Get<engine::Text>()->text(), rows[i]->m_ChallengeDesc) << i;
        EXPECT_EQ(row->FindChild("TextProgress")->Get<engine::Text>()->text(),
                  std::to_string(rows[i]->m_ProgressValue) + "/" + std::to_string(rows[i]->m_GoalValue))
            << i;
    }
    EXPECT_EQ(Dot(NotificationManager::ID_NOTIFY_CHALLENGES), waiting);
}

}  // namespace
