#include "tools/DevChannel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "requests/DataSender.h"
#include "engine/SettingsStore.h"
#include "engine/testing/ScriptedHttp.h"
#include "frame/base/INetEventHandler.h"
#include "frame/popups/Toast.h"
#include "state/context/GameContext.h"

namespace {

using engine::testing::ScriptedHttp;

struct AddressCase {
    const char* url;
    bool allowed;
};

TEST(DevChannelAddress, HttpsAnywhereAndPlainHttpOnlyToThisMachine) {
    const AddressCase cases[] = {
        {"https://battlelog.test", true},
        {"https://battlelog.test:7443/dev", true},
        {"http://127.0.0.1:7003", true},
        {"http://localhost:7003/dev", true},
        {"http://[::1]:7003", true},
        {"http://10.0.0.5:7003", false},
        {"http://battlelog.test:7003", false},
        {"http://127.0.0.1.evil.test", false},
        {"http://127.0.0.1@evil.test", false},
        {"https://user:secret@battlelog.test", false},
        {"https://battlelog.test/?token=1", false},
        {"ftp://127.0.0.1", false},
        {"battlelog.test", false},
        {"", false},
    };
    for (const AddressCase& c : cases) EXPECT_EQ(DevChannel::IsAllowedAddress(c.url), c.allowed) << c.url;
}

class Catcher : public INetEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes* data) override {
        ids.push_back(eventId);
        if (data) payloads.push_back(*data);
    }
    std::vector<int> ids;
    std::vector<engine::Bytes> payloads;
};

class DevChannelTest : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        http = std::make_unique<ScriptedHttp>();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = "player-session-secret";
        network()->m_UrlGameServer = "http://game.test";
        network()->AddNetworkEventHandler(&catcher);
    }
    void TearDown() override {
        if (NetworkController* n = NetworkController::GetInstance()) n->RemoveNetworkEventHandler(&catcher);
        ToolsFixture::TearDown();
        http.reset();
    }
    static NetworkController* network() { return GameContext::GetIntance().dataSender->m_NetworkController.get(); }
    static void SetAll() {
        auto& store = engine::SettingsStore::Current();
        store.SetString(DevChannel::KEY_TEST_GAME_SERVER, "https://testgame.test/dev/");
        store.SetString(DevChannel::KEY_LIVE_STREAM_SERVER, "https://live.test");
        store.SetString(DevChannel::KEY_BATTLE_LOG_SERVER, "http://127.0.0.1:7003");
        store.SetString(DevChannel::KEY_DEV_TOKEN, "dev-token-1");
    }
    static std::vector<int> Ids(const ScriptedHttp::Request& request) {
        std::vector<int> ids;
        auto batch = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(request.body);
        if (batch)
            for (const auto& a : batch->actions()) ids.push_back(a.actionId());
        return ids;
    }
    static std::string SessionOf(const ScriptedHttp::Request& request) {
        auto batch = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(request.body);
        return batch ? batch->session() : "(not a batch)";
    }
    static std::string Reply(int actionId, const pbdson::Message* payload) {
        pbdson::ResponseData response;
        response.aAction().push_back(NetworkController::GenAction(actionId, payload));
        auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(response);
        return std::string(bytes->begin(), bytes->end());
    }

    std::unique_ptr<ScriptedHttp> http;
    Catcher catcher;
};

TEST_F(DevChannelTest, EmptySettingsSendNothingAndSayWhich) {
    const struct {
        DevChannel::Server server;
        const char* key;
    } servers[] = {{DevChannel::Server::TestGame, "dev_test_game_server"},
                   {DevChannel::Server::LiveStream, "dev_live_stream_server"},
                   {DevChannel::Server::BattleLog, "dev_battle_log_server"}};
    for (const auto& s : servers) {
        EXPECT_FALSE(DevChannel::Send(s.server, 11000, nullptr)) << s.key;
        EXPECT_TRUE(log.Contains(s.key)) << s.key;
    }
    RunFrames(3);
    EXPECT_EQ(http->Count(), 0u);
}

TEST_F(DevChannelTest, RefusedAddressSendsNothing) {
    engine::SettingsStore::Current().SetString(DevChannel::KEY_BATTLE_LOG_SERVER, "http://192.168.1.20:7003");
    EXPECT_FALSE(DevChannel::Send(DevChannel::Server::BattleLog, 11000, nullptr));
    RunFrames(3);
    EXPECT_EQ(http->Count(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "refused"));
}

TEST_F(DevChannelTest, EachServerGetsItsOwnRequestWithoutThePlayersSession) {
    SetAll();
    pbdson::CommonVector asked;
    asked.aLong() = {7};
    ASSERT_TRUE(DevChannel::Send(DevChannel::Server::TestGame, 88, &asked));
    ASSERT_TRUE(DevChannel::Send(DevChannel::Server::LiveStream, 89, nullptr));
    ASSERT_TRUE(DevChannel::Send(DevChannel::Server::BattleLog, 11000, nullptr));
    RunFrames(2);
    ASSERT_EQ(http->Count(), 3u);
    const struct {
        const char* url;
        int id;
    } expected[] = {{"https://testgame.test/dev/i/88/42", 88},
                    {"https://live.test/i/89/42", 89},
                    {"http://127.0.0.1:7003/i/11000/42", 11000}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& request = http->At(i);
        EXPECT_EQ(request.method, "PUT");
        EXPECT_EQ(request.url, expected[i].url);
        EXPECT_EQ(Ids(request), std::vector<int>{expected[i].id});
        EXPECT_EQ(request.header("X-Dev-Token"), "dev-token-1");
        EXPECT_FALSE(request.hasHeader("gsession")) << request.url;
        EXPECT_EQ(SessionOf(request), "");
        EXPECT_EQ(request.bodyText().find("player-session-secret"), std::string::npos);
    }
    // The game server's address is left alone: the next game action goes there, with the session.
    EXPECT_EQ(network()->m_UrlGameServer, "http://game.test");
    network()->SendProtoPackage(114, nullptr);
    RunFrames(2);
    ASSERT_EQ(http->Count(), 4u);
    EXPECT_EQ(http->At(3).url, "http://game.test/i/114/42");
    EXPECT_EQ(http->At(3).header("gsession"), "player-session-secret");
    EXPECT_EQ(SessionOf(http->At(3)), "player-session-secret");
}

TEST_F(DevChannelTest, OneFramesActionsTravelInOneBatchInOrder) {
    SetAll();
    DevChannel::Send(DevChannel::Server::BattleLog, 11000, nullptr);
    DevChannel::Send(DevChannel::Server::BattleLog, 11005, nullptr);
    RunFrames(2);
    ASSERT_EQ(http->Count(), 1u);
    EXPECT_EQ(http->At(0).url, "http://127.0.0.1:7003/i/11000_11005/42");
    EXPECT_EQ(Ids(http->At(0)), (std::vector<int>{11000, 11005}));
}

TEST_F(DevChannelTest, RepliesReachTheRegisteredHandlers) {
    SetAll();
    DevChannel::Send(DevChannel::Server::BattleLog, 11000, nullptr);
    RunFrames(2);
    ASSERT_EQ(http->Count(), 1u);
    pbdson::CommonVector groups;
    groups.aLong() = {3, 7};
    http->Reply(0, 200, Reply(11000, &groups));
    RunFrames(3);
    ASSERT_EQ(catcher.ids, std::vector<int>{11000});
    auto parsed = NetworkController::ParsePb<pbdson::CommonVector>(&catcher.payloads.at(0));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->aLong(), (std::vector<int64_t>{3, 7}));
}

TEST_F(DevChannelTest, FailuresToastAndReachNoHandler) {
    const struct {
        const char* name;
        bool transport;
        const char* body;
    } cases[] = {{"no connection", true, ""}, {"not a reply", false, "\xff\xff garbage"}};
    SetAll();
    for (const auto& c : cases) {
        const int before = Toast::ShownCount();
        DevChannel::Send(DevChannel::Server::BattleLog, 11000, nullptr);
        RunFrames(2);
        ASSERT_FALSE(http->Pending().empty()) << c.name;
        if (c.transport)
            http->Fail(http->Pending().front());
        else
            http->Reply(http->Pending().front(), 200, c.body);
        RunFrames(3);
        EXPECT_EQ(Toast::ShownCount(), before + 1) << c.name;
    }
    EXPECT_TRUE(catcher.ids.empty());
}

}  // namespace
