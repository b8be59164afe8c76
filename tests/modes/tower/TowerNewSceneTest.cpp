// The tower screen on its widgets against scripted replies: the first status by the remembered tower,
// turns and the countdown (only below capacity; at zero the status again), floor cells from the table
// (floor 18 of 20, a floor past the table), the tab switch (its 0.1 s lock, tower 2's data reused,
// tower 1 always asked), the fight without turns, the 279 reply (monsters at the floor's level, both
// teams on tower 2), the confirmed line-up (its keys, 217/581/762), the battle replies and replays
// (mode 3/4), the history, the second tab's lock at 280/281 and the daily box of tower 2.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "formation/FormationTemplates.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/TabManager.h"
#include "heroes/CanvasHeroPrefab.h"
#include "modes/tower/BoxTowerDailyReward.h"
#include "modes/tower/CellTowerHistory.h"
#include "modes/tower/PopupTowerHistory.h"
#include "modes/tower/TowerNewScene.h"
#include "modes/tower/TowerPlayerData.h"
#include "modes/tower/TowerStage.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "startup/HandTutorial.h"
#include "startup/PanelTutorialKeyHole.h"
#include "startup/TutorialAction.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"
#include "state/models/TowerLevelInfo.h"

namespace {

using Longs = std::vector<int64_t>;

// Each inner list becomes one vector of the reply. The first holds the floor, the turns left, the
// capacity and the seconds to the next turn; tower 2 adds a fifth number, where 1 means that the
// daily box is not collected yet. Vectors from the third on are history entries.
engine::Bytes Status(std::vector<Longs> vectors) {
    pbdson::ListCommonVector list;
    for (auto& v : vectors) list.aVector().push_back(nettest::Longs(std::move(v)));
    return NetworkController::Selialize(list);
}

engine::Bytes Vector(Longs v) { return NetworkController::Selialize(nettest::Longs(std::move(v))); }

// The empty vectors are pushed as well, so that those after them keep their index in the reply.
engine::Bytes Rule() {
    pbdson::ListCommonVector list;
    for (const Longs& v : std::vector<Longs>{{1, 0, 0, 6}, {1}, {1}, {}, {0}, {}})
        list.aVector().push_back(nettest::Longs(v));
    return NetworkController::Selialize(list);
}

// The smallest record used for a battle reply: the mode under test, a winner and one battle with
// default values, so that the battle list isn't empty.
engine::Bytes Battle(int mode) {
    pbdson::PbListBattleResult record;
    record.set_battleMode(mode);
    record.set_teamWin(1);
    record.aBattle().emplace_back();
    return NetworkController::Selialize(record);
}

// The numbers derive from the floor's id, so a check can tell which floor was read. Floor 2 has
// level 40 + 2 = 42, power 1000 * 2 = 2000 and limit 10 * 2 = 20, the values that the line-up test
// expects.
std::shared_ptr<TowerLevelInfo> Floor(int type, int id, std::vector<int> team1, std::vector<int> team2 = {}) {
    auto row = std::make_shared<TowerLevelInfo>();
    row->m_TypeTower = type;
    row->m_LevelId = id;
    row->m_HeroLevel = 40 + id;
    row->m_PowerLevel = 1000 * id;
    row->m_limitPower = 10 * id;
    row->m_LstMonsterId = std::move(team1);
    row->m_LstMonsterId2 = std::move(team2);
    return row;
}

// Tests enter the scene with Enter, feed it replies with Deliver and read what it sent through
// Sent and Count. No server answers by itself, so a request stays open until a test delivers its
// reply.
class TowerNewSceneTest : public ServerFeedbackFixture {
protected:
    // The scene opens popups, toasts and formations by their templates, so these are registered
    // before it is entered. The tables and the inventory are reset first, since both are shared
    // instances.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        HandTutorial::RegisterTemplates();
        PopupBuyItem::RegisterTemplate();
        TowerNewScene::RegisterScene();
        // Bare scenes under the names the tower screen can leave for, so that loading a battle has
        // somewhere to go.
        for (const char* name : {"WorldScene", "BattleScene"}) frametest::RegisterScene(name);
        UseWords({{"LBL_FLOOR", "Floor"},
                  {"LBL_NO_DATA", "No data"},
                  {"MSG_YOU_HAVE_RUN_OUT_OF_TURNS", "No turns"},
                  {"MISC_2_MSG_MAX_LEVEL_NEXT_LEVEL", "All floors cleared"}});
        // Static values outlive a test, so both are set each time: tower 1 is opened first, and
        // campaign level 100 keeps the second tower locked.
        StaticData::m_LastTypeTowerOpen = 1;
        StaticData::m_LastCampaignLevelId = 100;
        DbManager& db = DbManager::GetInstance();
        // The monsters' own level is 1, so a level of 42 in the line-up can only have come from
        // the floor.
        for (int id : {9001, 9002, 9003, 9004}) {
            auto monster = std::make_shared<MonsterModel>();
            monster->m_MonsterId = id;
            monster->m_HeroLink = 1;
            monster->m_Level = 1;
            db.m_ListMonsterModel.push_back(monster);
        }
        // Monster 9099 has no row above, so each floor of tower 1 lists three monsters of which
        // two can be found.
        for (int id = 1; id <= 20; ++id) db.m_ListTowerLevelInfo.push_back(Floor(1, id, {9001, 9002, 9099}));
        // Tower 2 has one monster in its first team and two in its second; a line-up showing three
        // proves that both teams were read.
        for (int id = 1; id <= 3; ++id)
            db.m_ListTower2LevelInfo.push_back(Floor(2, id, {9001}, {9003, 9004}));
    }
    // Clears the shared tables and inventory before the base fixture goes, so that nothing reaches
    // the next test.
    void TearDown() override {
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        ServerFeedbackFixture::TearDown();
    }

    // Three frames let the scene load and send its first status request. The result is null if the
    // scene isn't there, which is why callers check it.
    TowerNewScene* Enter() {
        engine::SceneManager::LoadScene(TowerNewScene::kSceneName);
        RunFrames(3);
        return engine::SceneObject::FindFirst<TowerNewScene>();
    }
    // The ids of all actions sent so far in the test, in order. The list keeps growing over
    // several calls of Enter, so a test that enters more than once has to look at the tail.
    std::vector<int> Sent() const {
        std::vector<int> ids;
        for (const auto& s : SentActions()) ids.push_back(s.id);
        return ids;
    }
    int Count(int id) const {
        int n = 0;
        for (int sent : Sent()) n += sent == id;
        return n;
    }
    // The floors the shown cells hold, bottom first; -1 for a hidden cell.
    static std::vector<int> Cells(const TowerNewScene& scene) {
        // A floor is listed only if the cell exists, is active and holds a floor; a hidden cell
        // gives -1 even if it still holds its last one.
        std::vector<int> floors;
        for (const auto& stage : scene.m_ListTowerStages)
            floors.push_back(stage && stage->sceneObject()->activeSelf() && stage->_levelInfo
                                 ? stage->_levelInfo->m_LevelId
                                 : -1);
        return floors;
    }
};

TEST_F(TowerNewSceneTest, TheRememberedTowerIsAskedFirst) {
    struct Case {
        int remembered;
        int status;
    };
    for (const Case& c : {Case{1, DataSender::TOWER_STATUS}, Case{2, DataSender::TOWER_2_STATUS}}) {
        // Marks where the second entry's requests begin, as those of the first are still in the
        // list.
        const size_t before = Sent().size();
        // Set before entering, because the scene picks its first request from this value as it
        // opens.
        StaticData::m_LastTypeTowerOpen = c.remembered;
        ASSERT_NE(Enter(), nullptr);
        const std::vector<int> sent = Sent();
        // The whole tail is compared, so one request too many, such as asking both towers, fails
        // as well as a wrong one.
        EXPECT_EQ(std::vector<int>(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()),
                  std::vector<int>{c.status})
            << c.remembered;
    }
}

TEST_F(TowerNewSceneTest, TheCountdownRunsOnlyBelowCapacityAndAtZeroAsksTheStatusAgain) {
    TowerNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Floor 3 with 8 of 8 turns: at capacity no turn is growing back, so the countdown text stays
    // empty.
    Deliver(DataSender::TOWER_STATUS, Status({{3, 8, 8, 0}}));
    EXPECT_EQ(scene->m_TextTurnLeft->text(), "8/8");
    EXPECT_EQ(scene->m_TextCountDown->m_TextTime->text(), "");
    EXPECT_TRUE(scene->m_GroupAttackStage->activeSelf());

    // Three turns are missing, so the two seconds are counted down, starting from the full value.
    Deliver(DataSender::TOWER_STATUS, Status({{3, 5, 8, 2}}));
    EXPECT_EQ(scene->m_TextTurnLeft->text(), "5/8");
    EXPECT_EQ(scene->m_TextCountDown->m_TextTime->text(), "00:00:02");
    EXPECT_EQ(scene->m_TextLevel->text(), "Floor 3");
    // Up to here there is only the request made on entering; the delivered replies cause none
    // themselves.
    EXPECT_EQ(Count(DataSender::TOWER_STATUS), 1);
    // 2.5 s carries the two-second countdown past zero. No reply follows, and the count of 2 shows
    // that it asks once and not again in every frame after it.
    RunFor(2.5f);
    EXPECT_EQ(Count(DataSender::TOWER_STATUS), 2);
}

TEST_F(TowerNewSceneTest, FloorCellsShowTheFloorsLeftAndAFloorPastTheTableShowsTheMessage) {
    TowerNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->m_ListTowerStages.size(), 5u);
    Deliver(DataSender::TOWER_STATUS, Status({{18, 1, 8, 100}}));
    // The cells start at the current floor and go upwards. From 18 the table has 18, 19 and 20
    // left, so the last two of the five cells are hidden.
    EXPECT_EQ(Cells(*scene), (std::vector<int>{18, 19, 20, -1, -1}));
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);

    // The table ends at 20, so floor 21 means that the tower is finished: every cell is hidden and
    // the message is shown instead.
    Deliver(DataSender::TOWER_STATUS, Status({{21, 1, 8, 100}}));
    EXPECT_EQ(Cells(*scene), (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_NE(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
}

// Tower 1 is asked on entering and on each of the two accepted returns, which makes three. Tower 2
// is asked on the first press only, as the second finds its data already there.
TEST_F(TowerNewSceneTest, TabsReuseTowerTwoAlwaysAskTowerOneAndRefuseAPressWithinATenthOfASecond) {
    TowerNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::TOWER_STATUS, Status({{2, 8, 8, 0}}));
    scene->OnTabButtonClicked(TowerNewScene::TAB_BUTTON_HARD);
    // Within 0.1 s the press back is refused and the bar shows the current tab again.
    scene->OnTabButtonClicked(TowerNewScene::TAB_BUTTON_EASY);
    EXPECT_EQ(scene->_currentTabBtnId, TowerNewScene::TAB_BUTTON_HARD);
    // The tab bar may mark a pressed tab by itself, so a refused press has to set it back to the
    // tab whose tower is shown.
    EXPECT_EQ(scene->m_TabManager->m_CurrentTabIdActive, TowerNewScene::TAB_BUTTON_HARD);
    // This reply is what the later press on the hard tab reuses; without it there would be no data
    // to show.
    Deliver(DataSender::TOWER_2_STATUS, Status({{1, 8, 8, 0, 1}}));
    EXPECT_EQ(StaticData::m_LastTypeTowerOpen, 2);
    // Each pause of 0.2 s outlasts the 0.1 s lock, so the next press is accepted.
    RunFor(0.2f);
    scene->OnTabButtonClicked(TowerNewScene::TAB_BUTTON_EASY);
    RunFor(0.2f);
    scene->OnTabButtonClicked(TowerNewScene::TAB_BUTTON_HARD);
    RunFor(0.2f);
    scene->OnTabButtonClicked(TowerNewScene::TAB_BUTTON_EASY);
    RunFrames(1);
    EXPECT_EQ(Count(DataSender::TOWER_2_STATUS), 1);
    EXPECT_EQ(Count(DataSender::TOWER_STATUS), 3);
    EXPECT_EQ(StaticData::m_LastTypeTowerOpen, 1);
}

TEST_F(TowerNewSceneTest, WithoutTurnsTheFightIsRefusedOnTheClientButATestFightIsNot) {
    TowerNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Floor 1 with no turns out of eight.
    Deliver(DataSender::TOWER_STATUS, Status({{1, 0, 8, 60}}));
    // The toast counter may already have a value, so the test compares it with the count before
    // the click.
    const int toasts = Toast::ShownCount();
    scene->ButtonFightClick();
    RunFrames(1);
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(Toast::LastText(), "No turns");
    EXPECT_EQ(Count(DataSender::MODE_PLAY), 0);
    // The same state with no turns left, but a test fight skips that check and asks for the rule
    // with the pair 3 and 1.
    scene->ButtonFightClickTest(TowerNewScene::BATTLE_TYPE_TEST);
    RunFrames(1);
    ASSERT_EQ(SentPayloads(DataSender::MODE_PLAY).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::MODE_PLAY)[0].aLong(), (Longs{3, 1}));
}

TEST_F(TowerNewSceneTest, TheRuleReplyOpensTheLineUpWithTheFloorsMonstersAndTheConfirmSendsTheFight) {
    struct Case {
        int tower;
        int battleType;
        size_t monsters;  // tower 1: 9099 is unknown and skipped; tower 2: both teams
        const char* key;
        int fight;
        Longs tail;  // after the line-up
    };
    // A live fight sends the line-up alone. A test fight appends one number, 1 for the finished
    // kind and 0 for the other, so live and test payloads differ in length as well as in action.
    const Case cases[] = {
        {1,
         TowerNewScene::BATTLE_TYPE_LIVE,
         2,
         SettingManager::KEY_FORMATION_TOWER_1,
         DataSender::TOWER_BATTLE,
         {}},
        {2,
         TowerNewScene::BATTLE_TYPE_LIVE,
         3,
         SettingManager::KEY_LINEUP_TOWER_2,
         DataSender::TOWER_2_ATTACK,
         {}},
        {1,
         TowerNewScene::BATTLE_TYPE_TEST_DONE,
         2,
         SettingManager::KEY_FORMATION_TOWER_1,
         DataSender::TOWER_BATTLE_TEST,
         {1}},
        {2,
         TowerNewScene::BATTLE_TYPE_TEST,
         3,
         SettingManager::KEY_LINEUP_TOWER_2,
         DataSender::TOWER_2_ATTACK_TEST,
         {0}},
    };
    for (const Case& c : cases) {
        StaticData::m_LastTypeTowerOpen = c.tower;
        TowerNewScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        Deliver(c.tower == 2 ? DataSender::TOWER_2_STATUS : DataSender::TOWER_STATUS,
                Status({{2, 3, 8, 60}}));
        scene->ButtonFightClickTest(c.battleType);
        // The click only asks for the rule; the line-up popup opens when this reply is handled,
        // together with the floor chosen by the status above.
        Deliver(DataSender::MODE_PLAY, Rule());
        auto* popup = engine::SceneObject::FindFirst<PopupFormationDynamic>();
        ASSERT_NE(popup, nullptr) << c.tower;
        ASSERT_TRUE(popup->m_enemy && popup->m_FormationRule);
        // Tower 1 lists three monsters and drops the unknown one, leaving two; tower 2 joins its
        // teams to 1 + 2 = 3.
        ASSERT_EQ(popup->m_enemy->m_LstMonster->size(), c.monsters) << c.tower;
        for (const auto& monster : *popup->m_enemy->m_LstMonster) EXPECT_EQ(monster->m_Level, 42);
        EXPECT_EQ(popup->m_enemy->m_TotalPower, 2000);
        EXPECT_EQ(popup->m_FormationRule->limitPower, 20);

        auto lineUp = std::make_shared<HeroesFormation>();
        // One team with one hero in its first slot is enough, as the id 1011 can then be followed
        // into the settings and the payload.
        lineUp->m_Team.resize(1);
        lineUp->m_Team[0].m_LineUpHeroID[0] = 1011;
        ASSERT_TRUE(popup->m_ButtonActionClickCb);
        // Stands for the press on the popup's action button: the scene has put its own handler
        // here and does the saving and sending in it.
        popup->m_ButtonActionClickCb(lineUp);
        RunFrames(1);
        EXPECT_EQ(SettingManager::GetFormation(c.key).m_Team[0].m_LineUpHeroID[0], 1011) << c.tower;
        // Tower 1 also writes the line-up as the home formation; for tower 2 only its own key is
        // checked.
        if (c.tower == 1) {
            EXPECT_EQ(SettingManager::GetFormationHome().m_Team[0].m_LineUpHeroID[0], 1011);
        }
        const auto sent = SentPayloads(c.fight);
        ASSERT_EQ(sent.size(), 1u) << c.fight;
        // The expected payload is built from the line-up's own server form, with the case's extra
        // number after it.
        Longs expected = lineUp->ToListServerHeroId();
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(sent[0].aLong(), expected) << c.fight;
        // Destroy takes effect only with the next frame. Without that frame, FindFirst could
        // return this old popup in the next case.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(TowerNewSceneTest, BattleRepliesLoadTheBattleSceneAsReplaysAndHistoryReplaysTakeTheTowersMode) {
    struct Case {
        int reply;
        int sentMode;
        ModePlay mode;
    };
    // Fight records already carry the tower's mode, 3 or 4. History records carry 2, so there the
    // reply's action has to decide the mode. The expected modes alternate, so a value left over
    // from the case before can't pass.
    const Case cases[] = {
        {DataSender::TOWER_BATTLE, 3, ModePlay::MODE_TOWER_OBLIVION},
        {DataSender::TOWER_2_ATTACK_TEST, 4, ModePlay::MODE_TOWER2},
        {DataSender::TOWER_PLAY_HISTORY_LOG, 2, ModePlay::MODE_TOWER_OBLIVION},
        {DataSender::TOWER_2_PLAY_HISTORY_LOG, 2, ModePlay::MODE_TOWER2},
    };
    for (const Case& c : cases) {
        // Entered anew for each case, since the reply before it has switched to the battle scene.
        ASSERT_NE(Enter(), nullptr);
        Deliver(c.reply, Battle(c.sentMode));
        RunFrames(1);
        // The record is handed over through static data, which lasts while the tower scene is
        // replaced by the battle scene.
        ASSERT_NE(StaticData::m_ListBattleData, nullptr) << c.reply;
        EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, c.mode) << c.reply;
        EXPECT_TRUE(StaticData::m_ListBattleData->m_IsReplay);
        EXPECT_EQ(StaticData::m_SceneBackAfterBattle, TowerNewScene::kSceneName);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BattleScene");
    }
}

TEST_F(TowerNewSceneTest, BuyingTurnsWritesTheGemsAndTheTurnsAndAShortReplyChangesNothing) {
    TowerNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    GameContext::GetIntance().m_Gem = 500;
    Deliver(DataSender::TOWER_STATUS, Status({{1, 2, 8, 100}}));
    // One number where three are expected: the reply must be dropped as a whole, so neither the 12
    // nor a missing turn count is written.
    Deliver(DataSender::TOWER_BUY_TURN, Vector({12}));
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 500);
    EXPECT_EQ(scene->m_TextTurnLeft->text(), "2/8");
    // The first number is the new balance and not the price: gems go from 500 to 480, and the
    // turns from 2 to 4 of 8.
    Deliver(DataSender::TOWER_BUY_TURN, Vector({480, 4, 50}));
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 480);
    EXPECT_EQ(scene->m_TextTurnLeft->text(), "4/8");
}

TEST_F(TowerNewSceneTest, AnEmptyHistoryToastsAndAFullOneOpensThePopup) {
    TowerNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The status has its first two vectors but no third, so there is no history entry to show.
    Deliver(DataSender::TOWER_STATUS, Status({{1, 2, 8, 100}, {}}));
    scene->ShowLogPassedTowerStage();
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "No data");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupTowerHistory>(), nullptr);

    pbdson::ListCommonVector list;
    list.aVector().push_back(nettest::Longs({1, 2, 8, 100}));
    // The empty second vector has to stay, because history entries are read from the third place
    // on.
    list.aVector().emplace_back();
    pbdson::CommonVector entry = nettest::Longs({77, 0, 3, 40, 2});
    entry.aString() = {"Rowan"};
    list.aVector().push_back(entry);
    Deliver(DataSender::TOWER_STATUS, NetworkController::Selialize(list));
    scene->ShowLogPassedTowerStage();
    RunFrames(2);
    auto* popup = engine::SceneObject::FindFirst<PopupTowerHistory>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> rows;
    // Inactive rows may exist beside the filled ones, so only those visible in the hierarchy are
    // counted.
    for (CellTowerHistory* cell : engine::SceneObject::FindAll<CellTowerHistory>())
        if (cell->sceneObject()->activeInHierarchy()) rows.push_back(cell->m_TextPlayerName->text());
    EXPECT_EQ(rows, std::vector<std::string>{"Rowan"});
}

TEST_F(TowerNewSceneTest, AHistoryNameIsShownAsPlainTextOnOneLine) {
    TowerNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    pbdson::ListCommonVector list;
    list.aVector().push_back(nettest::Longs({1, 2, 8, 100}));
    list.aVector().emplace_back();
    pbdson::CommonVector entry = nettest::Longs({77, 0, 3, 40, 2});
    // The name mixes a colour tag, a line break and a control character. The tag must appear as
    // typed, while the other two are removed, so "Ro" and "wan" join into "Rowan".
    entry.aString() = {"<color=red>Ro\nwan</color>\x01"};
    list.aVector().push_back(entry);
    Deliver(DataSender::TOWER_STATUS, NetworkController::Selialize(list));
    scene->ShowLogPassedTowerStage();
    RunFrames(2);
    std::vector<std::string> rows;
    // Reads the displayed text and not the stored one: if the tag were taken as markup, it would
    // be missing here.
    for (CellTowerHistory* cell : engine::SceneObject::FindAll<CellTowerHistory>())
        if (cell->sceneObject()->activeInHierarchy()) rows.push_back(cell->m_TextPlayerName->displayedText());
    EXPECT_EQ(rows, std::vector<std::string>{"<color=red>Rowan</color>"});
}

TEST_F(TowerNewSceneTest, TheSecondTabsLockOpensAboveCampaignLevel280) {
    struct Case {
        int campaign;
        bool lockShown;
        bool toast;
    };
    // The two levels lie on either side of the limit: 280 is still locked, 281 is open.
    for (const Case& c : {Case{280, true, true}, Case{281, false, false}}) {
        // Set before entering, as the lock is checked right after the scene opens and no status
        // has been delivered.
        StaticData::m_LastCampaignLevelId = c.campaign;
        TowerNewScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->m_LockTower2->activeSelf(), c.lockShown) << c.campaign;
        const int toasts = Toast::ShownCount();
        scene->OnClickButtonLockTower2();
        RunFrames(1);
        EXPECT_EQ(Toast::ShownCount() - toasts, c.toast ? 1 : 0) << c.campaign;
        // Pressing the lock only explains itself with a toast; it never changes whether the lock
        // is shown.
        EXPECT_EQ(scene->m_LockTower2->activeSelf(), c.lockShown) << c.campaign;
    }
}

TEST_F(TowerNewSceneTest, TowerTwoShowsItsDailyBoxFromItsStatusAndTowerOneHidesIt) {
    TowerNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    BoxTowerDailyReward* box = scene->m_BoxDailyReward.get();
    ASSERT_NE(box, nullptr);
    Deliver(DataSender::TOWER_STATUS, Status({{1, 8, 8, 0}}));
    EXPECT_FALSE(box->m_GoContents->activeSelf());
    // The fifth number, 1, leaves the box uncollected, as the check on m_CollectedDailyReward
    // confirms.
    Deliver(DataSender::TOWER_2_STATUS, Status({{2, 8, 8, 0, 1}}));
    EXPECT_TRUE(box->m_GoContents->activeSelf());
    EXPECT_FALSE(scene->m_CurrentTowerData->m_CollectedDailyReward);
    // The box's success marks the data at once, without a new status from the server, and the box
    // stays visible in its collected state.
    scene->CollectedDailyRewardSuccess();
    EXPECT_TRUE(scene->m_CurrentTowerData->m_CollectedDailyReward);
    EXPECT_TRUE(box->m_GoContents->activeSelf());
    // The box is one object for both towers, so tower 1's status has to hide it again after tower
    // 2 has shown it.
    Deliver(DataSender::TOWER_STATUS, Status({{1, 8, 8, 0}}));
    EXPECT_FALSE(box->m_GoContents->activeSelf());
}

TEST_F(TowerNewSceneTest, TheBuyPopupSendsTheTurnsOfTheCurrentTower) {
    struct Case {
        int tower;
        int status;
        int buy;
    };
    for (const Case& c : {Case{1, DataSender::TOWER_STATUS, DataSender::TOWER_BUY_TURN},
                          Case{2, DataSender::TOWER_2_STATUS, DataSender::TOWER_2_BUY_TURN}}) {
        // The remembered tower decides which data becomes current, and with it the action that the
        // purchase uses.
        StaticData::m_LastTypeTowerOpen = c.tower;
        TowerNewScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        Deliver(c.status, Status({{1, 2, 8, 100}}));
        scene->ButtonBuyTurnClick();
        RunFrames(1);
        auto* popup = engine::SceneObject::FindFirst<PopupBuyItem>();
        ASSERT_TRUE(popup && popup->m_BuyClickCb) << c.tower;
        // The callback is called as the popup would after choosing three turns; the request
        // carries just that amount and no tower number, as the action already names the tower.
        popup->m_BuyClickCb(3);
        RunFrames(1);
        const auto sent = SentPayloads(c.buy);
        ASSERT_EQ(sent.size(), 1u) << c.tower;
        EXPECT_EQ(sent[0].aLong(), (Longs{3}));
        // Removed together with a frame, so the next case finds its own popup and not this one.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(TowerNewSceneTest, TheSecondTowerTutorialPointsAtItsTab) {
    TowerNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->m_BtnMapTower2, nullptr);
    // The scene is handed the tutorial step directly, in place of the tutorial's own flow.
    scene->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_OPEN_TOWER_2));
    RunFrames(1);
    engine::SceneObject* tab = scene->m_BtnMapTower2->sceneObject();
    bool hand = false;
    // The hand is attached as a direct child of the tab, so looking through the tab's own children
    // is enough to find it.
    for (int i = 0; i < tab->childCount(); ++i) hand = hand || tab->GetChild(i)->Get<PanelTutorialKeyHole>();
    EXPECT_TRUE(hand);
}

}  // namespace
