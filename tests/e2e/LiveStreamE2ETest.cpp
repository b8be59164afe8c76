// The live-stream viewer in process over real HTTP: the developer setting points at the stand-in's
// "/dev"; the scene loaded by name asks both profiles, shows both sides (a hidden slot for the entry
// without a body part), switches team, and fights into the replay. "/dev" never sees the player's
// session, and a game action right after still goes to the game server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "InProcessClient.h"
#include "StandInServer.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "heroes/HeroHome2.h"
#include "state/context/StaticData.h"
#include "tools/DevChannel.h"
#include "tools/LiveSteamTeam.h"
#include "tools/LiveStreamScene.h"
#include "tools/ToolsFixture.h"

namespace {

class LiveStreamE2ETest : public ToolsFixture {
protected:
    // The heroes, the session and both settings must be in place before the test loads the scene.
    // A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override {
        ToolsFixture::SetUp();
        for (int key = 1; key <= 8; ++key) dbfixture::AddHero(key, 3, HeroFaction::DARK);
        // The later checks search the log and the request headers for this text, so they prove
        // something only when the login really gave a session.
        session = e2e::LogInForEvents(server.port(), server.url(), "livestream-e2e");
        ASSERT_FALSE(session.empty());
        auto& store = engine::SettingsStore::Current();
        store.SetString(DevChannel::KEY_LIVE_STREAM_SERVER, server.url() + "/dev");
        store.SetString(DevChannel::KEY_DEV_TOKEN, "dev-token-live");
    }
    // Searching the log here, after the test body, covers the lines of every step.
    void TearDown() override {
        e2e::ExpectNoLineHolds(log, session);
        ToolsFixture::TearDown();
    }
    nlohmann::json DevRequests() const {
        httplib::Client client("127.0.0.1", server.port());
        auto res = client.Get("/_dev/requests");
        return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
    }
    // Reads each figure's own active flag in slot order, whatever the state of its parents.
    static std::vector<bool> Shown(const LiveSteamTeam& team) {
        std::vector<bool> out;
        for (const auto& figure : team.lstHero) out.push_back(figure->sceneObject()->activeSelf());
        return out;
    }

    e2e::StandInServer server;
    std::string session;
};

TEST_F(LiveStreamE2ETest, BothPlayersShowAndTheirFightReplaysOverTheDevServer) {
    engine::SceneManager::LoadScene(LiveStreamScene::kSceneName);
    LiveStreamScene* scene = nullptr;
    // The lambda also assigns scene, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(Pump([&] { return (scene = engine::SceneObject::FindFirst<LiveStreamScene>()) != nullptr; }));
    ASSERT_TRUE(scene->OnSetTeam(1, "7001", "7002"));
    // Each side has its own profile request, so the wait is for both.
    ASSERT_TRUE(Pump([&] { return scene->team1->pUser && scene->team2->pUser; }));
    EXPECT_EQ(scene->team1->pUser->id(), 7001);
    EXPECT_EQ(scene->team2->pUser->id(), 7002);
    // The third entry is hidden in place: the figures after it keep their slots and do not move
    // up.
    EXPECT_EQ(Shown(*scene->team1), (std::vector<bool>{true, true, false, true, true, true}));
    EXPECT_TRUE(scene->mode->activeSelf());
    scene->ChangeTeam(1);
    EXPECT_EQ(scene->team1->lstHero[0]->m_HeroModel->m_HeroKey, 7);

    scene->Fight();
    ASSERT_TRUE(Pump([&] { return StaticData::m_ListBattleData != nullptr; }));
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, LiveStreamScene::kSceneName);

    // The server's list of asked actions grows over the whole test, so the wait compares its
    // length with the count taken before sending.
    const size_t before = e2e::AskedActions(server.port()).size();
    GameContext::GetIntance().dataSender->m_NetworkController->SendProtoPackage(114, nullptr);
    ASSERT_TRUE(Pump([&] { return e2e::AskedActions(server.port()).size() > before; }));
    EXPECT_EQ(e2e::AskedActions(server.port()).back(), 114);
    for (int id : e2e::AskedActions(server.port())) EXPECT_TRUE(id != 89 && id != 90) << id;

    const nlohmann::json requests = DevRequests();
    ASSERT_TRUE(requests.is_array());
    std::vector<int> asked;
    for (const auto& r : requests) {
        for (const auto& id : r["actions"]) asked.push_back(id.get<int>());
        // The default "?" makes a missing session field fail too: it must be present and empty.
        EXPECT_EQ(r.value("session", "?"), "");
        EXPECT_EQ(r["headers"].value("X-Dev-Token", ""), "dev-token-live");
        // The name check catches the usual session header, the value check the same session sent
        // under another name.
        for (const auto& [name, value] : r["headers"].items()) {
            EXPECT_NE(name, "gsession");
            EXPECT_EQ(value.get<std::string>().find(session), std::string::npos) << name;
        }
    }
    // One 89 for each of the two players, then 90 for the fight, in the order asked.
    EXPECT_EQ(asked, (std::vector<int>{89, 89, 90}));
}

}  // namespace
