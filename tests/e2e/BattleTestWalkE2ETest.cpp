// The real client program walked with --walk into the first battle test scene, with two saved test teams
// and the developer test game server at the stand-in's "/dev": a battle goes to "/dev" alone (88), its
// record is replayed and the scene comes back with both teams; back at the hub, the next game action
// reaches the game server, and "/dev" never saw the player's session. A program without the developer
// tools has no scene line, so such a walk fails at once.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ClientWalk.h"
#include "engine/SettingsStore.h"
#include "tools/BattleHeroTest.h"

namespace {

class BattleTestWalkE2ETest : public e2e::WalkFixture {
protected:
    BattleTestWalkE2ETest() : WalkFixture("battletestwalk") {}

    // The settings file the client opens, written before it starts.
    void SaveSettings() {
        ASSERT_TRUE(engine::SettingsStore::OpenFile((m_home / "kestrow/settings.db").string()));
        auto& store = engine::SettingsStore::Current();
        const struct {
            const char* key;
            int heroKey, pos;
        } kHeroes[] = {{"team_1_0", 1, 0}, {"team_1_3", 2, 3}, {"team_2_1", 1, 1}};
        for (const auto& h : kHeroes) {
            BattleHeroTest hero;
            hero.m_HeroKey = h.heroKey;
            hero.pos = h.pos;
            store.SetString(h.key, hero.ToJson());
        }
        store.SetString("dev_test_game_server", m_server.url() + "/dev");
        store.SetString("dev_tool_token", "walk-token");
        engine::SettingsStore::OpenInMemory();
    }

    // A recorded request's header, its name in any case; "(none)" without it.
    static std::string Header(const nlohmann::json& request, const std::string& lowerName) {
        const nlohmann::json headers = request.value("headers", nlohmann::json::object());
        for (const auto& [name, value] : headers.items()) {
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (lower == lowerName && value.is_string()) return value.get<std::string>();
        }
        return "(none)";
    }

    nlohmann::json DevRequests() const {
        httplib::Client client("127.0.0.1", m_server.port());
        auto result = client.Get("/_dev/requests");
        if (!result) return nlohmann::json::array();
        auto j = nlohmann::json::parse(result->body, nullptr, false);
        return j.is_array() ? j : nlohmann::json::array();
    }
};

#ifdef KESTROW_E2E_PROGRAM_HAS_TOOLS

TEST_F(BattleTestWalkE2ETest, ABattleGoesToTheTestServerAloneAndTheHubStillReachesTheGameServer) {
    SaveSettings();
    const e2e::WalkRun run = Walk(WalkFile({
        "scene BattleTest",
        "ButtonBattle",  // 88 to "/dev"
        "ButtonSpeed",
        "ButtonSpeed",
        "text GoContinue/TextContinue",
        "PopupBattleEnd(Clone)",  // back to the test scene
        "text ButtonBattle",
        "scene Home2Scene",
        "Canvas/ButtonToolBattle",  // 820 to the game server
        "text ButtonAttack",
    }));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto scenes = e2e::LinesStarting(run.out, "scene: ");
    ASSERT_GE(scenes.size(), 5u) << run.out;
    EXPECT_EQ(
        std::vector<std::string>(scenes.end() - 5, scenes.end()),
        (std::vector<std::string>{"BattleTest", "BattleScene", "BattleTest", "Home2Scene", "ToolBattleV2"}));
    // Both saved teams at the start and again after the replay.
    EXPECT_EQ(e2e::LinesStarting(run.out, "[Info] BattleTest: team 1 back with 2, team 2 with 1").size(), 2u)
        << run.out;

    const nlohmann::json dev = DevRequests();
    std::vector<int> devActions;
    for (const auto& request : dev) {
        for (const auto& id : request.value("actions", nlohmann::json::array()))
            devActions.push_back(id.get<int>());
        EXPECT_EQ(request.value("session", std::string("?")), "") << request.dump();
        EXPECT_EQ(Header(request, "gsession"), "(none)") << request.dump();
        EXPECT_EQ(Header(request, "x-dev-token"), "walk-token") << request.dump();
    }
    EXPECT_EQ(devActions, std::vector<int>{88});
    const std::vector<int> game = Requests();
    EXPECT_EQ(std::count(game.begin(), game.end(), 88), 0);
    EXPECT_EQ(std::count(game.begin(), game.end(), 820), 1);
}

#else

TEST_F(BattleTestWalkE2ETest, WithoutTheToolsTheSceneLineIsNoStep) {
    SaveSettings();
    const e2e::WalkRun run = Walk(WalkFile({"scene BattleTest"}));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("walk: not found: scene BattleTest"), std::string::npos) << run.out;
    EXPECT_TRUE(DevRequests().empty());
}

#endif

}  // namespace
