// The all-stars league in process over real HTTP against the stand-in server (no screen of the client
// opens these scenes; they are loaded by name): the league asks its status, the player without a
// defence saves one (552), attacks a rival (553, 554), the battle scene plays it and the league shown
// again offers the next rivals of the same search, and a bought turn (560) sets gems and turns; the
// bracket scene (564) places a bet on a coming match (562), every box of it turns, and the bet history
// (563) lists it pending beside the settled ones.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "InProcessClient.h"
#include "StandInServer.h"
#include "arena/AllStarBattleInfo.h"
#include "arena/AllStarHeroArena.h"
#include "arena/AllStarsLeagueScene.h"
#include "arena/AllStarsMatchViews.h"
#include "arena/AllStarsResultScene.h"
#include "arena/ArenaPlayer.h"
#include "arena/CellTopArena.h"
#include "arena/PanelPlayerAllStarsLeagueInfo.h"
#include "arena/PopupAllStarBet.h"
#include "arena/PopupAllStarBetHistory.h"
#include "arena/PopupArenaBattleRecord.h"
#include "arena/PopupPlayerInfoNew.h"
#include "battle/record/ListBattleData.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/FrameTestScene.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

using Json = nlohmann::json;

// Three teams of the sample player's heroes, each with no pet.
std::shared_ptr<HeroesFormation> ThreeTeams() {
    const std::vector<int64_t> ids = {1011, 1010, 1009, 1008, 1007, 1006, 0,    1012, 1013, 1014, 1005,
                                      1004, 1001, 0,    1002, 1003, 1101, 1102, 1103, 1104, 0};
    auto team = std::make_shared<HeroesFormation>();
    team->ImportFromListServerHeroId(ids);
    return team;
}

class AllStarsLeagueE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        CellTopArena::RegisterTemplate();
        PopupArenaBattleRecord::RegisterTemplate();
        PopupPlayerInfoNew::RegisterTemplate();
        PopupBuyItem::RegisterTemplate();
        AllStarsLeagueScene::RegisterScene();
        AllStarsResultScene::RegisterScene();
        for (const char* name : {"ArenaScene", "BattleScene"}) frametest::RegisterScene(name);
        StaticData::m_RuleManager.reset();
        StaticData::m_ArenaRivalAllStars.reset();
        StaticData::m_LastCampaignLevelId = 200;
        httplib::Client account("127.0.0.1", server.port());
        auto login = account.Get("/loginInstant?udid=allstars-e2e&checksum=c");
        ASSERT_TRUE(login);
        const Json reply = Json::parse(login->body);
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = reply.value("sessionId", "");
        context.m_ScreenName = "player";
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
    }
    void TearDown() override {
        StaticData::m_ArenaRivalAllStars.reset();
        StaticData::m_ListBattleData.reset();
        UiFixture::TearDown();
    }
    std::vector<int> Asked() const { return e2e::AskedActions(server.port()); }
    bool WasAsked(int id) const {
        const auto ids = Asked();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    static int64_t RivalOfRow(size_t row) {
        auto* scene = AllStarsLeagueScene::Instance;
        if (!scene || row >= scene->m_LstHeroAllStarsArena.size()) return 0;
        AllStarHeroArena* view = scene->m_LstHeroAllStarsArena[row].get();
        return view && view->sceneObject()->activeSelf() && view->m_ArenaPlayer
                   ? view->m_ArenaPlayer->m_UserId
                   : 0;
    }

    e2e::StandInServer server;
};

TEST_F(AllStarsLeagueE2ETest, TheLeagueSetsADefenceAttacksARivalComesBackToTheNextChunkAndBuysATurn) {
    engine::SceneManager::LoadScene(AllStarsLeagueScene::kSceneName);
    // No defence kept: editor C opens on the status reply.
    ASSERT_TRUE(Pump([] { return engine::SceneObject::FindFirst<PopupFormationDynamic>() != nullptr; }));
    auto* editor = engine::SceneObject::FindFirst<PopupFormationDynamic>();
    ASSERT_TRUE(editor->m_ButtonActionClickCb);
    editor->m_ButtonActionClickCb(ThreeTeams());
    engine::Destroy(editor->sceneObject());
    ASSERT_TRUE(Pump([this] { return WasAsked(DataSender::ALL_STARS_LEAGUE_SET_DEFENSE); }));
    // The saved defence asks the status again, which now carries it, and the rivals come.
    ASSERT_TRUE(Pump([] { return RivalOfRow(1) != 0; }));
    AllStarsLeagueScene* scene = AllStarsLeagueScene::Instance;
    ASSERT_NE(scene, nullptr);
    // Every answer of the start and the save is in: the status asked again carries the saved defence.
    ASSERT_TRUE(Pump([scene] {
        return scene->m_DefensiveFormation &&
               scene->m_DefensiveFormation->ToListServerHeroId() == ThreeTeams()->ToListServerHeroId();
    }));
    EXPECT_EQ(scene->m_LstHeroAllStarsArena[0]->m_UserName->text(), "player");
    const int64_t first = RivalOfRow(1);
    ASSERT_EQ((first - 95000) % 5, 0) << first;
    EXPECT_EQ(RivalOfRow(5), first + 4);
    EXPECT_EQ(scene->m_PanelInfo->m_TextNumAttack->text(), "5");

    // The attack on the first rival.
    scene->m_LstHeroAllStarsArena[1]->Click_Fight();
    ASSERT_TRUE(Pump([] { return engine::SceneObject::FindFirst<PopupFormationDynamic>() != nullptr; }));
    auto* attack = engine::SceneObject::FindFirst<PopupFormationDynamic>();
    attack->m_ButtonActionClickCb(ThreeTeams());
    ASSERT_TRUE(Pump([] { return engine::SceneManager::GetActiveScene().name() == "BattleScene"; }));
    ASSERT_TRUE(StaticData::m_ListBattleData);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_ALLSTARSLEAGUE);
    EXPECT_EQ(StaticData::m_ListBattleData->m_LstBattleData.size(), 3u);
    ASSERT_TRUE(StaticData::m_ListBattleData->m_ArenaPointResult);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, AllStarsLeagueScene::kSceneName);

    // Back from the battle: the same search offers its next chunk.
    engine::SceneManager::LoadScene(StaticData::m_SceneBackAfterBattle);
    // Twenty rivals make four chunks; after the last a new search starts from the first.
    const int64_t next = first + 5 < 95020 ? first + 5 : 95000;
    ASSERT_TRUE(Pump([next] { return RivalOfRow(1) == next; })) << RivalOfRow(1);
    EXPECT_EQ(RivalOfRow(5), next + 4);
    scene = AllStarsLeagueScene::Instance;
    ASSERT_TRUE(Pump([scene] { return scene->m_PanelInfo->m_TextNumAttack->text() == "4"; }));

    // A bought turn.
    const int64_t gemsBefore = 860;
    GameContext::GetIntance().m_Gem = gemsBefore;
    scene->m_PanelInfo->ButtonBuyTurnClick();
    RunFrames(1);
    auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->m_UnitPrice, 20);
    EXPECT_EQ(buy->m_Limit, 3);
    buy->m_BuyClickCb(1);
    ASSERT_TRUE(Pump([scene] { return scene->m_PanelInfo->m_TextNumAttack->text() == "5"; }));
    EXPECT_EQ(GameContext::GetIntance().m_Gem, gemsBefore - 20);
}

TEST_F(AllStarsLeagueE2ETest, TheBracketPlacesABetThatTheHistoryShows) {
    engine::SceneManager::LoadScene(AllStarsResultScene::kSceneName);
    ASSERT_TRUE(Pump([] {
        return AllStarsResultScene::instance && AllStarsResultScene::instance->lstBattleInfo.size() == 12;
    }));
    AllStarsResultScene* scene = AllStarsResultScene::instance;
    // Twelve published, ten played: the quarter-final board, matches 10 and 11 to come.
    EXPECT_FLOAT_EQ(scene->m_SliderStage->value(), 0.77f);
    EXPECT_TRUE(scene->lstBattleInfo[9]->IsPlayed());
    EXPECT_FALSE(scene->lstBattleInfo[10]->IsPlayed());
    // Match 0 carries a JSON avatar for player 1.
    EXPECT_EQ(scene->lstBattleInfo[0]->m_AvatarType1, 1);
    EXPECT_EQ(scene->lstBattleInfo[0]->m_Avatar1, 4);
    BoxArenaPlayIn* ten = nullptr;
    for (auto* box : engine::SceneObject::FindAll<BoxArenaPlayIn>())
        if (box->m_Match && box->m_Match->m_Index == 10 && box->sceneObject()->activeInHierarchy()) ten = box;
    ASSERT_NE(ten, nullptr);
    EXPECT_TRUE(ten->m_ButtonBet->activeSelf());
    ten->ButtonBetClick();
    RunFrames(2);
    auto* popup = engine::SceneObject::FindFirst<PopupAllStarBet>();
    ASSERT_NE(popup, nullptr);
    popup->OnTabActive(0, PopupAllStarBet::kTabOdd);
    popup->ButtonAcceptClick();
    ASSERT_TRUE(Pump([scene] { return scene->lstBattleInfo[10]->m_BetStatus == 1; }));
    EXPECT_TRUE(WasAsked(DataSender::ALL_STARS_LEAGUE_BET));
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 860 - 50);

    PopupAllStarBetHistory* history = PopupAllStarBetHistory::ShowUp();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(Pump([history] { return history->m_Panel && history->m_Panel->m_Rows.size() == 3; }));
    const auto& rows = history->m_Panel->m_Rows;
    // The sample's settled bets on matches 3 and 6, then the new one, pending.
    EXPECT_NE(rows[0]->betResult, BetResult::BET_NOT_YET);
    EXPECT_GE(rows[0]->numberResult, 1);
    EXPECT_EQ(rows[2]->betStatus, BetStatus::BET_STATUS_ODD);
    EXPECT_EQ(rows[2]->betResult, BetResult::BET_NOT_YET);
    EXPECT_EQ(rows[2]->numberResult, 0);
    EXPECT_EQ(rows[2]->namePlayer1, scene->lstBattleInfo[10]->m_PlayerName1);
}

}  // namespace
