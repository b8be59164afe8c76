// The batch record popups: rows of ten battles per enemy team, the battles of a row with their wins,
// replays as 93 or 97 with the whole 64-bit battle id, and the replies that replay in the battle scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ToolsFixture.h"
#include "battle/record/ListBattleData.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "engine/testing/ScriptedHttp.h"
#include "frame/base/PopupId.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroWidgetFixture.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "tools/DataCacheToServe.h"
#include "tools/PopupToolBattleTestRecordV2.h"
#include "tools/PopupToolBattleViewRecord.h"

namespace {

using BattleList = PopupToolBattleTestRecordV2::BattleList;

// Ids run on from firstId, and the first wins battles are won while the rest are lost. Battles(25,
// 7) therefore has all its wins in the first ten.
BattleList Battles(int n, int wins = 0, int64_t firstId = 1) {
    BattleList list;
    for (int i = 0; i < n; ++i) {
        auto battle = std::make_shared<ListBattleData>();
        battle->battleID = firstId + i;
        battle->m_ResultType = i < wins ? BattleResultType::WIN : BattleResultType::LOSE;
        list.push_back(battle);
    }
    return list;
}

// Ids start at 70 and not 0, so a team id cannot be mistaken for a row index.
PopupToolBattleTestRecordV2::TeamList Teams(int n) {
    PopupToolBattleTestRecordV2::TeamList teams;
    for (int i = 0; i < n; ++i) {
        auto team = std::make_shared<TeamCachedInfor>();
        team->m_TeamId = 70 + i;
        team->m_TeamName = "Enemy " + std::to_string(i);
        teams.push_back(team);
    }
    return teams;
}

// Puts a scripted HTTP layer under the game's network code, so tests can tap buttons in the popups
// and read back the actions that would have gone to the server.
class PopupToolBattleTestRecordV2Test : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        // The cells' result pictures come from this atlas, and the test tells a win from a loss by
        // the sprite's name.
        herowidgets::PutAtlas("Arena", {"attack_win", "attack_lose"});
        http = std::make_unique<engine::testing::ScriptedHttp>();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.dataSender->m_NetworkController->m_UrlGameServer = "http://game.test";
    }
    // The base goes first, so the scripted HTTP is still there while the scene is taken down.
    void TearDown() override {
        ToolsFixture::TearDown();
        http.reset();
    }

    // Indexes without a row object are left out, so a place in the result equals the list index
    // only when all the rows exist. Tests check the size before they rely on it.
    template <class Cell>
    std::vector<Cell*> Cells(GridPoolGroup* pool) const {
        std::vector<Cell*> out;
        for (int i = 0; i < static_cast<int>(pool->adapter.size()); ++i)
            if (engine::SceneObject* go = pool->getGameObject(i)) out.push_back(go->Get<Cell>());
        return out;
    }
    // The actions of the game-server batches sent since the last look.
    std::vector<pbdson::PbAction> Sent() {
        // An action goes out with the next batch, so a frame has to pass before the requests are
        // read.
        RunFrames(1);
        std::vector<pbdson::PbAction> actions;
        // seen moves past each request, also past one whose body is not a batch, so no request is
        // read twice.
        for (; seen < http->Count(); ++seen) {
            auto batch =
                pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(http->At(seen).body);
            if (batch)
                for (const auto& a : batch->actions()) actions.push_back(a);
        }
        return actions;
    }

    std::unique_ptr<engine::testing::ScriptedHttp> http;
    // The index of the first request not yet read, kept between calls of Sent().
    size_t seen = 0;
};

// The number of rows is the smaller of the full tens of battles and the teams: 25 battles and 3
// teams give 2, 30 and 2 give 2, and 9 battles give none.
TEST_F(PopupToolBattleTestRecordV2Test, RowsTakeFullTensOfBattlesOnlyForTheTeamsGiven) {
    struct Case {
        int battles;
        int teams;
        size_t rows;
    };
    const Case cases[] = {{25, 3, 2}, {9, 3, 0}, {30, 2, 2}, {20, 0, 0}, {10, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.battles << " battles, " << c.teams << " teams");
        EXPECT_EQ(PopupToolBattleTestRecordV2::Rows(Battles(c.battles), Teams(c.teams)).size(), c.rows);
    }
    const BattleList battles = Battles(25);
    const auto rows = PopupToolBattleTestRecordV2::Rows(battles, Teams(3));
    // Row i belongs to team i and takes battles 10 * i to 10 * i + 9, so row 1 is team 71 with
    // battles 10 to 19. The last five of the 25 are in no row.
    EXPECT_EQ(rows[1]->m_EnemyID, 71);
    ASSERT_EQ(rows[1]->lstBattleData.size(), 10u);
    // Compares pointers: the rows share the battle objects they were given.
    EXPECT_EQ(rows[1]->lstBattleData.front(), battles[10]);
    EXPECT_EQ(rows[1]->lstBattleData.back(), battles[19]);
}

TEST_F(PopupToolBattleTestRecordV2Test, ThePopupListsItsRowsAndTheirViewOpensTheBattles) {
    auto* popup = PopupToolBattleTestRecordV2::ShowUp(Battles(25, 7), Teams(3));
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    const auto cells = Cells<CellToolBattleRecord>(popup->m_PoolGroup.get());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->m_Text->text(), "70 - Enemy 0");
    // Opens a second popup with only the ten battles of this row, so the result counts 7 wins of
    // 10 and not of 25.
    cells[0]->ButtonViewReplayClick();
    RunFrames(1);
    auto* view = engine::SceneObject::FindFirst<PopupToolBattleViewRecord>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_TextResult->text(), "7/10");
    const auto battles = Cells<CellToolBattleViewRecord>(view->m_PoolGroup.get());
    // A fatal check, because the loop below reads ten cells by index.
    ASSERT_EQ(battles.size(), 10u);
    int winImages = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(battles[i]->m_TextName->text(), std::to_string(i));
        EXPECT_EQ(battles[i]->m_TextResult->text(), i < 7 ? "Win" : "Lose");
        EXPECT_EQ(battles[i]->m_TextResult->color(),
                  i < 7 ? (engine::Color{0, 0, 1, 1}) : (engine::Color{1, 0, 0, 1}));
        winImages += herowidgets::SpriteOf(battles[i]->m_Image.get()) == "attack_win" ? 1 : 0;
    }
    EXPECT_EQ(winImages, 7);

    // Nine battles fill no row, yet the popup still opens, with an empty list.
    auto* empty = PopupToolBattleTestRecordV2::ShowUp(Battles(9), Teams(3));
    RunFrames(1);
    EXPECT_TRUE(empty->m_PoolGroup->adapter.empty());
}

TEST_F(PopupToolBattleTestRecordV2Test, AReplaySendsTheWholeBattleIdOfTheKindTheToggleShowsAtTheTap) {
    // 2147483653 is just above the largest 32-bit signed number, 2147483647, so an id cut to 32
    // bits anywhere on the way would come out different. The shift needs the 64-bit 1 for the same
    // reason.
    constexpr int64_t kBigBattle = (int64_t{1} << 31) + 5;
    auto* popup = PopupToolBattleTestRecordV2::ShowUp(Battles(10, 1, kBigBattle), Teams(1));
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    Cells<CellToolBattleRecord>(popup->m_PoolGroup.get())[0]->ButtonViewReplayClick();
    RunFrames(1);
    auto* view = engine::SceneObject::FindFirst<PopupToolBattleViewRecord>();
    ASSERT_NE(view, nullptr);
    // The same cell is used for all the steps. It was filled once, when the popup opened, so a
    // toggle state stored at that time would fail from the second step on.
    CellToolBattleViewRecord* cell = Cells<CellToolBattleViewRecord>(view->m_PoolGroup.get())[0];
    // Switches of the toggle after the popup opened, before each replay tap, and the action that
    // replay sends.
    struct Step {
        int toggleSwitches;
        int action;
    };
    // The toggle starts on the new kind. One switch changes to the old, none keeps it, one more
    // goes back to the new, and two in a row end where they began.
    const Step steps[] = {{0, DataSender::BATTLE_TEST_REPLAY_NEW},
                          {1, DataSender::BATTLE_TEST_REPLAY},
                          {0, DataSender::BATTLE_TEST_REPLAY},
                          {1, DataSender::BATTLE_TEST_REPLAY_NEW},
                          {2, DataSender::BATTLE_TEST_REPLAY_NEW}};
    // Reads away what was sent while the popups opened, so that each step below finds exactly the
    // one action of its own tap.
    Sent();
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        for (int t = 0; t < steps[i].toggleSwitches; ++t) view->mOldInput->SetIsOn(!view->mOldInput->isOn());
        cell->ButtonReplayClick();
        const auto actions = Sent();
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].actionId(), steps[i].action);
        // An action without data is read as empty bytes and then fails one of the checks below
        // instead of reading a missing value.
        auto payload = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(
            actions[0].data().value_or(engine::Bytes{}));
        ASSERT_TRUE(payload);
        EXPECT_EQ(payload->aLong(), std::vector<int64_t>{kBigBattle});
    }
    EXPECT_TRUE(log.Contains("----- Replay :" + std::to_string(kBigBattle)));
}

TEST_F(PopupToolBattleTestRecordV2Test, ReplayRepliesReplayInTheBattleSceneAndComeBackToTheTool) {
    // An empty scene is enough: the replay only needs a scene of this name to load.
    engine::SceneManager::Register("BattleScene", [](engine::SceneBuilder&) {});
    pbdson::PbListBattleResult record;
    // 8589934592 does not fit in 32 bits, so the id must also survive whole on the way back from
    // the server.
    record.set_battleId(int64_t{1} << 33);
    const auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(record);
    ASSERT_TRUE(bytes);
    // All four replies carry the same kind of record and must be handled alike.
    for (int reply : {DataSender::BATTLE_RELIC_TEST, DataSender::BATTLE_REPLAY_WITH_MONGO,
                      DataSender::BATTLE_TEST_REPLAY_NEW, DataSender::BATTLE_TEST_REPLAY}) {
        SCOPED_TRACE(reply);
        // Both are reset in each pass, so a value left by the reply before cannot make this one
        // succeed.
        StaticData::m_PopupIdOpenWhenLoadSceneFix = PopupId::PopupNone;
        StaticData::m_ListBattleData = nullptr;
        auto* view = PopupToolBattleViewRecord::ShowUp(Battles(1));
        view->ProcessKEvent(reply, &*bytes);
        EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupHistoryBattleTest);
        EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "ToolBattleV2");
        ASSERT_TRUE(StaticData::m_ListBattleData);
        EXPECT_EQ(StaticData::m_ListBattleData->battleID, int64_t{1} << 33);
        // Takes the popup away before the next pass makes its own.
        engine::Destroy(view->sceneObject());
    }
    // Another reply is not a replay; one that does not decode says so.
    StaticData::m_ListBattleData = nullptr;
    auto* view = PopupToolBattleViewRecord::ShowUp(Battles(1));
    // The bytes are a valid record, so only the reply's id keeps them from being replayed.
    view->ProcessKEvent(DataSender::BATTLE_TEST_V2, &*bytes);
    EXPECT_FALSE(StaticData::m_ListBattleData);
    const engine::Bytes garbage = {0xFF, 0xFF, 0xFF};
    // Neither bytes that do not decode nor a missing body may set the battle data, so a broken
    // reply starts no replay and the user gets a toast.
    view->ProcessKEvent(DataSender::BATTLE_TEST_REPLAY_NEW, &garbage);
    view->ProcessKEvent(DataSender::BATTLE_TEST_REPLAY, nullptr);
    EXPECT_FALSE(StaticData::m_ListBattleData);
    EXPECT_EQ(Toast::LastText(), "The replay could not be read");
}

}  // namespace
