// The arena reward tables and the leaderboard against the stand-in server. The kept state answers
// 335, 358, 1027 and 1049 with the reward table's bands; in process over real HTTP, logged in through
// its account service with the account service configured, the reward popup of the crystal crown shows
// the daily bands, and "RankScene" loaded by name lists the leaderboard kinds (7897) and the players
// (7898) with the player's own standing; another session gets no leaderboard.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "KeptStateAsk.h"
#include "StandInServer.h"
#include "arena/CellArenaRewardNew.h"
#include "arena/PopupArenaRewardNew.h"
#include "arena/rank/RankSceneController.h"
#include "arena/rank/RankSceneLists.h"
#include "arena/rank/RankSceneRows.h"
#include "arena/rank/RankSceneView.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "events/GameItemWrapper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

using Json = nlohmann::json;
using Longs = std::vector<int64_t>;

// Adds nothing to the kept-state fixture; it only gives these tests a suite name of their own.
class ArenaRewardBandsTest : public e2e::KeptStateTest {};

TEST_F(ArenaRewardBandsTest, EachArenaAnswersItsBandsFromTheRewardTable) {
    struct Case {
        int action;
        // A band is its first rank, its last rank, then the reward numbers. The table keeps only
        // last ranks, so each first rank is the previous last plus one: 1, 3, 10, 50 becomes 1 to
        // 1, 2 to 3, 4 to 10 and 11 to 50.
        std::vector<Longs> bands;
    };
    // db_arena_reward.json: daily 1, 3, 10, 50; season 1, 10; trial 1.
    const Case cases[] = {
        {335,
         {{1, 1, 2, 100, 3, 1, 3, 50, 3, 1, 19, 20},
          {2, 3, 2, 80, 3, 1, 3, 40, 3, 1, 19, 16},
          {4, 10, 2, 60, 3, 1, 3, 30, 3, 1, 19, 12},
          {11, 50, 2, 40, 3, 1, 3, 20, 3, 1, 19, 8}}},
        {358, {{1, 1, 2, 300, 3, 1, 19, 100}}},
        {1027, {{1, 1, 2, 1000, 3, 1, 3, 500, 3, 1, 19, 200}, {2, 10, 2, 500, 3, 1, 3, 250, 3, 1, 19, 100}}},
        {1049, {{1, 1, 2, 300, 3, 1, 19, 100}}},
    };
    for (const Case& c : cases) {
        const auto reply = Step(c.action);
        EXPECT_EQ(reply.actionId, c.action);
        std::vector<Longs> bands;
        const pbdson::ListCommonVector list = e2e::List(reply);
        for (const auto& v : list.aVector()) bands.push_back(v.aLong());
        // Comparing the nested lists whole checks the number of bands, their order and every value
        // in one step.
        EXPECT_EQ(bands, c.bands) << c.action;
    }
}

class ArenaRewardsRankE2ETest : public engine::testing::UiFixture {
protected:
    // Logs in over HTTP before the context is filled, because the leaderboard is answered only for
    // the session that the server itself handed out.
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        GameItemWrapper::RegisterTemplate();
        PopupArenaRewardNew::RegisterTemplate();
        RankSceneController::RegisterScene();
        httplib::Client account("127.0.0.1", server.port());
        auto login = account.Get("/loginInstant?udid=rank-e2e&checksum=c");
        ASSERT_TRUE(login);
        session = Json::parse(login->body).value("sessionId", "");
        ASSERT_FALSE(session.empty());
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_IdServer = "1";
        context.m_ScreenName = "player";
        context.m_Session = session;
        // The account service address is stored before the reset, so that the reset can pick it
        // up. The game server address is set after it, so nothing the reset writes can replace it.
        engine::SettingsStore::Current().SetString(DataSender::KEY_ACCOUNT_SERVICE, server.url());
        context.dataSender->ResetUrlToMainNet();
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
    }
    e2e::StandInServer server;
    // Kept past SetUp because the last test sends it as its own gsession header.
    std::string session;
};

TEST_F(ArenaRewardsRankE2ETest, TheRewardPopupShowsTheDailyBands) {
    PopupArenaRewardNew* popup = PopupArenaRewardNew::ShowUp(ArenaType::CRYSTAL_CROWN);
    ASSERT_NE(popup, nullptr);
    // The wait tests this Ref before reading through it, so a popup destroyed while frames run
    // gives a failed wait instead of a read through a dead pointer.
    engine::Ref<PopupArenaRewardNew> ref(popup);
    // Four is the number of daily bands that action 335 answers.
    ASSERT_TRUE(Pump([&] { return ref && ref->m_PoolGroup->adapter.size() == 4; }));
    std::vector<std::string> texts;
    for (engine::SceneObject* go : popup->m_PoolGroup->getListGoCellActive())
        texts.push_back(go->Get<CellArenaRewardNew>()->m_TextRank->text());
    // The first three cells show just the last rank of their band, "3" for 2 to 3 and "10" for 4
    // to 10, while the fourth shows its whole range.
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "3", "10", "11 - 50"}));
}

TEST_F(ArenaRewardsRankE2ETest, RankSceneListsBothReplies) {
    engine::SceneManager::LoadScene(RankSceneController::kSceneName);
    RunFrames(2);
    RankSceneController* scene = engine::SceneObject::FindFirst<RankSceneController>();
    ASSERT_NE(scene, nullptr);
    engine::Ref<RankSceneController> ref(scene);
    // The kinds and the players come in separate replies, so the wait holds out for both lists
    // before any cell is read.
    ASSERT_TRUE(Pump([&] {
        return ref && ref->m_TabRank->m_PoolGroup->adapter.size() == 2 &&
               ref->m_FigureRank->m_PoolGroup->adapter.size() == 5;
    }));
    std::vector<std::string> kinds, players;
    for (engine::SceneObject* go : scene->m_TabRank->m_PoolGroup->getListGoCellActive())
        kinds.push_back(go->Get<RankSceneRankItem>()->m_TextTitle->text());
    for (engine::SceneObject* go : scene->m_FigureRank->m_PoolGroup->getListGoCellActive()) {
        auto* row = go->Get<RankSceneFigureRankItem>();
        // Index and name are joined so that one comparison checks the order and that each name
        // sits beside its own rank.
        players.push_back(row->m_TextIndex->text() + " " + row->m_TextName->text());
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"Power", "Arena"}));
    // The last name carries markup, and the label's text must still return it with the tags
    // unchanged.
    EXPECT_EQ(players, (std::vector<std::string>{"1 Halden", "2 Ysolde", "3 Corvin", "4 player", "5 <b>Marrow</b>"}));
    // The player's own standing is shown apart from the list and has to agree with the row "4
    // player" above.
    EXPECT_EQ(scene->m_View->m_TextIndex->text(), "4");
    EXPECT_EQ(scene->m_View->m_TextSumDesc->text(), "64,200");
    EXPECT_EQ(scene->m_View->m_TextLikeDesc->text(), "3 likes left today");
}

// Asks the server directly, without the client's screens, so that the session header is the only
// thing that decides the answer.
TEST_F(ArenaRewardsRankE2ETest, AnotherSessionGetsNoLeaderboard) {
    httplib::Client client("127.0.0.1", server.port());
    httplib::Headers stranger = {{"gsession", "not-the-player"}};
    auto res = client.Get("/events/type/8/serverId/1/userId/42", stranger);
    // This only says that a reply arrived, whatever its status; the refusal itself is the 403
    // below.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 403);
    // The body of a refusal must parse to an empty list, so the scene would have no kinds to show.
    EXPECT_TRUE(RankSceneController::ParseRankItem(res->body).empty());
    httplib::Headers own = {{"gsession", session}};
    auto mine = client.Get("/events/leaderBoard/1/userId/42/eventId/4657", own);
    ASSERT_TRUE(mine);
    // This event has two entries, unlike the five players the scene lists.
    EXPECT_EQ(RankSceneController::ParsePlayerRankInfo(mine->body).size(), 2u);
    auto unknown = client.Get("/events/leaderBoard/1/userId/42/eventId/1", own);
    ASSERT_TRUE(unknown);
    // An event id the server does not know still gets a reply, and that reply parses to no
    // players.
    EXPECT_TRUE(RankSceneController::ParsePlayerRankInfo(unknown->body).empty());
}

}  // namespace
