// The battle-log review in process over real HTTP: the developer setting points at the stand-in's "/dev",
// the scene loaded by name lists the groups, an attack makes a log, its review lists the rows and one
// row's battles, with ids past 2^32. Every request to "/dev" carries the developer token and no session;
// a game action right after still goes to the game server, with the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "InProcessClient.h"
#include "StandInServer.h"
#include "campaign/island/PopupInfoBuilding.h"
#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "tools/DevChannel.h"
#include "tools/ToolsFixture.h"
#include "tools/battlelog/BattleLogPanels.h"
#include "tools/battlelog/ItemBattleLog.h"

namespace {

class BattleLogE2ETest : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        PopupInfoBuilding::RegisterTemplate();
        session = e2e::LogInForEvents(server.port(), server.url(), "battlelog-e2e");
        // An empty session would be found in every string, so the searches for it later on would
        // mean nothing; the test stops here instead.
        ASSERT_FALSE(session.empty());
        auto& store = engine::SettingsStore::Current();
        store.SetString(DevChannel::KEY_BATTLE_LOG_SERVER, server.url() + "/dev");
        store.SetString(DevChannel::KEY_DEV_TOKEN, "dev-token-e2e");
    }
    void TearDown() override {
        e2e::ExpectNoLineHolds(log, session);
        ToolsFixture::TearDown();
    }
    // A failed request gives a null value and a body that is not JSON gives a discarded one.
    // Neither is an array, so the caller's is_array() check catches both.
    nlohmann::json DevRequests() const {
        httplib::Client client("127.0.0.1", server.port());
        auto res = client.Get("/_dev/requests");
        return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
    }

    e2e::StandInServer server;
    std::string session;
};

TEST_F(BattleLogE2ETest, AttackAndReviewOverTheDevServer) {
    engine::SceneManager::LoadScene(PanelInfoBattleLog::kSceneName);
    PanelInfoBattleLog* hub = nullptr;
    // The hub is looked up anew on each pass, as it may not exist yet when LoadScene returns, and
    // finding it is not enough: the group list must be filled too.
    ASSERT_TRUE(Pump([&] {
        hub = engine::SceneObject::FindFirst<PanelInfoBattleLog>();
        return hub && hub->m_DropdownGroup && hub->m_DropdownGroup->options().size() == 2;
    }));
    EXPECT_EQ(hub->groupIdSelected, 3);

    hub->m_InUserId->SetText("1001");
    hub->m_InNumberAtk->SetText("3");
    hub->ButtonAttackBattleClick();
    ASSERT_TRUE(Pump([&] { return hub->battleLogId != 0; }));
    ASSERT_TRUE(engine::SceneObject::FindFirst<PopupInfoBuilding>());

    hub->OnTabActive(0, PanelInfoBattleLog::TAB_REVIEW);
    hub->ButtonReviewBattleClick();
    PanelHistory* history = hub->m_PanelHistory.get();
    ASSERT_TRUE(Pump([&] { return history->m_Rows.size() == 3; }));
    EXPECT_EQ(history->m_TextHeader->text(), "Battle group Id : " + std::to_string(hub->battleLogId));

    history->RowInfoClick(history->m_Rows[0]);
    PanelHistoryDetail* detail = hub->m_PanelHistoryDetail.get();
    ASSERT_TRUE(Pump([&] { return detail->m_Battles.size() == 3; }));
    // An id cut to 32 bits could not exceed 4294967296, so this fails if the id is narrowed on its
    // way from the reply to the row.
    EXPECT_GT(detail->m_Battles[0].m_BattleId, int64_t{1} << 32);

    detail->BattleInfoClick(detail->m_Battles[2]);
    PanelResult* result = hub->m_PanelResult.get();
    ASSERT_TRUE(Pump([&] { return !result->m_Items.empty(); }));
    EXPECT_EQ(result->m_BattleId, detail->m_Battles[2].m_BattleId);

    // A game action after the tool's requests goes to the game server.
    const size_t before = e2e::AskedActions(server.port()).size();
    GameContext::GetIntance().dataSender->m_NetworkController->SendProtoPackage(114, nullptr);
    // The count was taken before sending, so the wait ends on a new request and back() cannot be
    // an earlier one.
    ASSERT_TRUE(Pump([&] { return e2e::AskedActions(server.port()).size() > before; }));
    EXPECT_EQ(e2e::AskedActions(server.port()).back(), 114);
    for (int id : e2e::AskedActions(server.port())) EXPECT_TRUE(id < 11000 || id > 11008) << id;

    const nlohmann::json requests = DevRequests();
    ASSERT_TRUE(requests.is_array());
    std::vector<int> asked;
    for (const auto& r : requests) {
        for (const auto& id : r["actions"]) asked.push_back(id.get<int>());
        // The default "?" makes a record without the field fail, so that a missing session is not
        // taken for an empty one.
        EXPECT_EQ(r.value("session", "?"), "");
        EXPECT_EQ(r["headers"].value("X-Dev-Token", ""), "dev-token-e2e");
        for (const auto& [name, value] : r["headers"].items()) {
            EXPECT_NE(name, "gsession");
            EXPECT_EQ(value.get<std::string>().find(session), std::string::npos) << name;
        }
    }
    // The whole list is compared, so a repeated or extra request fails as well as a wrong order.
    EXPECT_EQ(asked, (std::vector<int>{11000, 11001, 11005, 11003, 11004}));
}

}  // namespace
