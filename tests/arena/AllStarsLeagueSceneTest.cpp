// The all-stars group stage on its widgets against scripted replies: 550 as one table of statuses
// (panel mode, buttons, toasts, the hub on a first status outside 1 and 2), the defences that open
// editor C and the one that locks 18 heroes, the rival rows with the player first, the attack from the
// defence line-up, 554 by the length of its info, 560, and the tables.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/AllStarHeroArena.h"
#include "arena/AllStarsLeagueScene.h"
#include "arena/AllStarsResultScene.h"
#include "arena/ArenaPlayer.h"
#include "arena/ArenaRivalManager.h"
#include "arena/CellTopArena.h"
#include "arena/PanelPlayerAllStarsLeagueInfo.h"
#include "arena/PanelTopAllStarsPlayer.h"
#include "arena/PopupArenaBattleRecord.h"
#include "arena/PopupArenaRival.h"
#include "arena/PopupPlayerInfoNew.h"
#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/RuleManeger.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/proto/BattleMessages.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;

// Loads the league scene, feeds it serialized replies through Deliver, and reads the outcome from
// widgets, sent requests and shared statics. The builders below use fixed, distinct numbers, so a
// value seen on a label can be traced back to its place in the reply. A visit starts with Enter,
// and its first status is treated differently from later ones, so many tests deliver status 1
// before the reply they are about. Inventory, rivals and battle data live in singletons that
// outlast a scene, which is why the fixture resets them and some cases rebuild them.
Longs Defence(size_t count) {
    Longs ids;
    for (size_t i = 1; i <= count; ++i) ids.push_back(static_cast<int64_t>(i));
    return ids;
}

// 550: [status, countdown, power, rank, points, turns, max turns, price, purchases] and the defence.
engine::Bytes Status(int64_t status, Longs defence = Defence(21)) {
    // The position in the list decides the meaning, so tests look for these numbers again: rank 4,
    // points 1500, 3 turns, price 20 and 2 purchases. The default defence of 21 lies in the
    // accepted range and keeps the editor closed.
    return nettest::LongLists({{status, 600, 123456789, 4, 1500, 3, 5, 20, 2}, std::move(defence)});
}

pbdson::PbUser User(int id, int64_t points) {
    pbdson::PbUser user;
    user.set_id(id);
    user.set_name("Rival " + std::to_string(id));
    user.set_level(30 + id % 10);
    user.set_power(1000 + id);
    // The two info numbers differ on purpose: the rank table and the rival rows read the first,
    // the point table reads the second, 9.
    user.set_info(nettest::Longs({points, 9}));
    // This number comes back as the avatar frame id in the tables.
    user.set_userInfo(nettest::Longs({2}));
    return user;
}

engine::Bytes Users(int count) {
    pbdson::PbListUser list;
    // Ids rise from 700 while points fall from 2000, so the row for id 702 has 1998 points. A
    // count of 0 gives a valid reply with no users.
    for (int i = 0; i < count; ++i) list.aUser().push_back(User(700 + i, 2000 - i));
    list.set_myRank(30);
    return NetworkController::Selialize(list);
}

// An empty optional leaves the info field unset, which is a different reply from one whose info
// has the wrong length.
engine::Bytes Battle(std::optional<Longs> info) {
    pbdson::PbListBattleResult record;
    record.set_battleMode(15);
    record.set_teamWin(1);
    record.aBattle().emplace_back();
    if (info) record.set_info(nettest::Longs(*info));
    return NetworkController::Selialize(record);
}

// Fixture for one scene at a time, with an inventory whose hero ids 1 to 21 match the numbers
// Defence produces, so that a defence reply finds its heroes to lock.
class AllStarsLeagueSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        UseWords({{"MSG_ARENA_SCENE_GROUP_STAGE_END", "Group stage over"},
                  {"MSG_ARENA_SCENE_NOT_YET_START", "Not started"},
                  {"LBL_RANK_NO_CO_LON", "Rank"},
                  {"LBL_POINT", "Point"},
                  {"MSG_LOCK_LINE_UP_1_16", "Locked for the top 16"}});
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        // The popups and cells are built from registered templates, so registration comes before
        // any test loads the scene.
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        CellTopArena::RegisterTemplate();
        PopupArenaBattleRecord::RegisterTemplate();
        PopupPlayerInfoNew::RegisterTemplate();
        PopupBuyItem::RegisterTemplate();
        PopupArenaRival::RegisterTemplate();
        AllStarsLeagueScene::RegisterScene();
        // The scenes a test may be sent to are registered by name, so that the active scene's name
        // shows where the player was led.
        for (const char* name : {"ArenaScene", "BattleScene", "AllStarsResultScene"})
            frametest::RegisterScene(name);
        // A fresh manager with a rule for this mode only, so nothing carries over from another
        // test.
        StaticData::m_RuleManager = std::make_shared<RuleManeger>();
        StaticData::m_RuleManager->AddRule(ModePlay::MODE_ALLSTARSLEAGUE,
                                           std::make_shared<HeroesFormationRule>());
        // Kept rivals would spare the scene its search, and the first test counts on that search
        // going out.
        StaticData::m_ArenaRivalAllStars.reset();
        StaticData::m_LastCampaignLevelId = 200;
        GameContext::GetIntance().m_ScreenName = "Me";
        // The heroes are added in id order, and Locked reports in the same order.
        for (int64_t id = 1; id <= 21; ++id) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroId = id;
            PlayerInventory::GetInstance().m_LstHeroModel.push_back(hero);
        }
    }
    // These statics outlive the fixture; left filled, they would reach the next test.
    void TearDown() override {
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        StaticData::m_ListBattleData.reset();
        StaticData::m_ArenaRivalAllStars.reset();
        ServerFeedbackFixture::TearDown();
    }
    // Can be called repeatedly in one test. A new load replaces the scene, so pointers from an
    // earlier Enter must not be used afterwards. The result is null when no such scene object
    // exists.
    AllStarsLeagueScene* Enter() {
        engine::SceneManager::LoadScene(AllStarsLeagueScene::kSceneName);
        RunFrames(3);
        return engine::SceneObject::FindFirst<AllStarsLeagueScene>();
    }
    // Gives a scene change three frames to take place before the name is read.
    std::string SceneAfterFrames() {
        RunFrames(3);
        return engine::SceneManager::GetActiveScene().name();
    }
    static int FormationPopups() {
        return static_cast<int>(engine::SceneObject::FindAll<PopupFormationDynamic>().size());
    }
    // The callers run a frame after this before they go on, so that the destroyed popups are gone
    // when the next count is taken.
    static void CloseFormationPopups() {
        for (auto* popup : engine::SceneObject::FindAll<PopupFormationDynamic>())
            engine::Destroy(popup->sceneObject());
    }
    // Reads the lock flags on the inventory's heroes, not the reply, so it shows what the scene
    // did with a defence.
    static std::vector<int64_t> Locked() {
        std::vector<int64_t> ids;
        for (const auto& hero : PlayerInventory::GetInstance().m_LstHeroModel)
            if (hero->m_LockedAllStarsLeague) ids.push_back(hero->m_HeroId);
        return ids;
    }
};

TEST_F(AllStarsLeagueSceneTest, TheStartAsksStatusTablesAndHubAndLaterTheRivals) {
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_STATUS), 1);
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_RANK), 2);
    EXPECT_EQ(CountSent(DataSender::ARENA_STATUS), 1);
    EXPECT_EQ(CountSent(DataSender::MODE_PLAY), 0);
    // The search is not part of the immediate requests: it goes out after a short delay, so game
    // time has to pass before it can be counted.
    RunFor(0.2f);
    // No rivals kept: the search goes out.
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT), 1);
}

TEST_F(AllStarsLeagueSceneTest, TheStatusDecidesModeButtonsAndToastsAsOneTable) {
    struct Case {
        int status;
        // True means the group-stage panel with its attack count; false means the knock-out and
        // bet-history buttons in its place.
        bool roundTable;
        std::string toast;          // of the ranking button; "" the not-available rival popup
        const char* knockOutScene;  // where the knock-out button leads; null: nowhere
    };
    // Status 1 alone keeps the group-stage panel. Status 2 reloads this scene from the knock-out
    // button, while 3, 0 and 4 lead to the bracket. Status 3 has a toast of its own, distinct from
    // that of 0 and 4 by the exclamation mark.
    const Case cases[] = {
        {1, true, "", nullptr},
        {2, false, "Group stage over", AllStarsLeagueScene::kSceneName},
        {3, false, "Not started", "AllStarsResultScene"},
        {0, false, "Not started!", "AllStarsResultScene"},
        {4, false, "Not started!", "AllStarsResultScene"},
    };
    for (const Case& c : cases) {
        AllStarsLeagueScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        // With a valid defence, a first status of 3, 0 or 4 would send the player to the hub.
        // Status 1 uses up that check, so the second reply acts on the panel alone.
        Deliver(DataSender::ALL_STARS_LEAGUE_STATUS, Status(1));  // the first status of the visit
        Deliver(DataSender::ALL_STARS_LEAGUE_STATUS, Status(c.status));
        EXPECT_EQ(scene->m_StatusAllStars, c.status);
        EXPECT_EQ(scene->IsOnPrepareLineUpForTop16(), c.status == 2);
        PanelPlayerAllStarsLeagueInfo* panel = scene->m_PanelInfo.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_GoGroupNumAttack->activeSelf(), c.roundTable) << c.status;
        EXPECT_EQ(panel->m_GoButtonKnockOut->activeSelf(), !c.roundTable) << c.status;
        EXPECT_EQ(panel->m_GoButtonBetHistory->activeSelf(), !c.roundTable) << c.status;
        // The static mirrors the panel mode, so code outside this scene reads the same decision.
        EXPECT_EQ(StaticData::m_IsAllStarsMatch2, !c.roundTable) << c.status;
        EXPECT_EQ(panel->m_TextRanking->text(), "4");
        EXPECT_EQ(panel->m_TextNumAttack->text(), "3");
        // Price and purchases are the last two numbers of the status list, and they are taken over
        // whatever the status is.
        EXPECT_EQ(scene->m_CostBuyTurn, 20);
        EXPECT_EQ(scene->m_NumPurchaseLeft, 2);
        if (c.status == 2) {
            EXPECT_EQ(scene->m_CountdownPlayOff, 600);
        }
        // In status 1 this opens the rival popup; in the other statuses it only shows a toast.
        panel->ButtonBattleClick();
        if (c.toast.empty()) {
            auto* rivals = engine::SceneObject::FindFirst<PopupArenaRival>();
            ASSERT_NE(rivals, nullptr) << c.status;
            EXPECT_EQ(rivals->m_ArenaType, ArenaType::ALL_STARS_LEAGUE);
            EXPECT_EQ(rivals->m_TicketPerBattle, 0);
        } else {
            EXPECT_EQ(Toast::LastText(), c.toast) << c.status;
        }
        // Sent requests add up over the cases, so the click is judged by the difference from this
        // count.
        const int statuses = CountSent(DataSender::ALL_STARS_LEAGUE_STATUS);
        panel->ButtonShowBoardKnockOutClick();
        EXPECT_EQ(SceneAfterFrames(), c.knockOutScene ? c.knockOutScene : AllStarsLeagueScene::kSceneName)
            << c.status;
        // A reload (or staying) shows in whether the new visit asked its status.
        const bool reloaded =
            c.knockOutScene && std::string(c.knockOutScene) == AllStarsLeagueScene::kSceneName;
        // For status 2 the scene's name is the same before and after, so the one extra status
        // request proves the reload. For status 3 another scene loads and the difference is 0.
        EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_STATUS) - statuses, reloaded ? 1 : 0) << c.status;
    }
}

// Two checks apply to the first status, and the missing defence comes first: {3, no defence} opens
// the editor and stays, although status 3 with a defence leads to the hub.
TEST_F(AllStarsLeagueSceneTest, AFirstStatusOutsideTheGroupStageSendsThePlayerToTheHub) {
    struct Case {
        int status;
        Longs defence;
        const char* scene;
    };
    // A defence of 7 is inside the accepted range, so the second case leaves because of its status
    // and not its defence.
    const Case cases[] = {
        {3, Defence(21), "ArenaScene"},
        {0, Defence(7), "ArenaScene"},
        {1, Defence(21), AllStarsLeagueScene::kSceneName},
        {2, Defence(21), AllStarsLeagueScene::kSceneName},
        // Without a defence the editor opens instead.
        {3, {}, AllStarsLeagueScene::kSceneName},
    };
    for (const Case& c : cases) {
        // The rule concerns the first status of a visit, so the scene is entered anew for each
        // case.
        ASSERT_NE(Enter(), nullptr);
        Deliver(DataSender::ALL_STARS_LEAGUE_STATUS, Status(c.status, c.defence));
        EXPECT_EQ(SceneAfterFrames(), c.scene) << c.status << " " << c.defence.size();
        // The case without a defence leaves an editor open; it is closed here so that no popup
        // outlives its case.
        CloseFormationPopups();
        RunFrames(1);
    }
}

TEST_F(AllStarsLeagueSceneTest, DefencesOutsideOneToTwentyOneOpenEditorCWithoutAModeChange) {
    struct Case {
        Longs defence;
        bool editor;
        Longs locked;
    };
    Longs eighteen;
    // In a line-up list each seventh number is a pet and not a hero, so 7, 14 and 21 drop out and
    // 18 of the 21 ids remain to be locked.
    for (int64_t id = 1; id <= 21; ++id)
        if (id % 7 != 0) eighteen.push_back(id);
    // The cases sit on either side of the accepted range: 0 and 22 open the editor and lock
    // nothing, 21 and 6 are accepted. With 6 numbers there is no seventh place, so all six are
    // heroes.
    const Case cases[] = {
        {{}, true, {}},
        {Defence(22), true, {}},
        {Defence(21), false, eighteen},
        {Defence(6), false, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        // Lock flags sit on the hero models, so fresh models keep one case's locks out of the
        // next.
        PlayerInventory::ResetInstance();
        for (int64_t id = 1; id <= 21; ++id) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroId = id;
            PlayerInventory::GetInstance().m_LstHeroModel.push_back(hero);
        }
        AllStarsLeagueScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        // This status brings a full defence, which passes the first-status check and puts the
        // panel in group-stage mode, the state the next reply must keep or change.
        Deliver(DataSender::ALL_STARS_LEAGUE_STATUS, Status(1));
        CloseFormationPopups();
        RunFrames(1);
        // Removes the locks set by the reply above, so what Locked returns later comes from the
        // reply under test.
        PlayerInventory::GetInstance().UpdateLockStatusAllStarsLeague({});
        // Status 2 would switch to the knock-out mode; without a defence it does not.
        Deliver(DataSender::ALL_STARS_LEAGUE_STATUS, Status(2, c.defence));
        EXPECT_EQ(FormationPopups(), c.editor ? 1 : 0) << c.defence.size();
        // The attack count stays visible exactly when the editor opened, which shows that a
        // refused defence ends the handling before the mode is switched.
        EXPECT_EQ(scene->m_PanelInfo->m_GoGroupNumAttack->activeSelf(), c.editor) << c.defence.size();
        EXPECT_EQ(Locked(), c.locked) << c.defence.size();
        if (c.editor) {
            auto* popup = engine::SceneObject::FindFirst<PopupFormationDynamic>();
            ASSERT_NE(popup, nullptr);
            // Editor C starts empty.
            if (popup->m_heroformation) {
                // An unfilled place is exported as 0, so an empty line-up is a list of zeros
                // rather than an empty list.
                for (int64_t id : popup->m_heroformation->ToListServerHeroId()) EXPECT_EQ(id, 0);
            }
            // Two cases reach this point and the requests add up, hence the comparison with a
            // count taken just before.
            const int defences = CountSent(DataSender::ALL_STARS_LEAGUE_SET_DEFENSE);
            auto team = std::make_shared<HeroesFormation>();
            team->ImportFromListServerHeroId(Defence(21));
            // Runs the action the scene gave to the popup with a full line-up, without filling the
            // editor by hand.
            popup->m_ButtonActionClickCb(team);
            RunFrames(1);
            EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_SET_DEFENSE), defences + 1);
            // The request is the flat list of 21 numbers in order, with the pets in their places.
            EXPECT_EQ(SentPayloads(DataSender::ALL_STARS_LEAGUE_SET_DEFENSE).back().aLong(), Defence(21));
        }
        CloseFormationPopups();
        RunFrames(1);
    }
}

TEST_F(AllStarsLeagueSceneTest, RivalRowsPutThePlayerFirstAndShowTheChunksInTurn) {
    // Set before the scene loads, and different from the rival ids, which start at 700.
    GameContext::GetIntance().m_UserId = 42;
    AllStarsLeagueScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::ALL_STARS_LEAGUE_STATUS, Status(1));
    // One row for the player and five for rivals, which makes five the size of a chunk.
    ASSERT_EQ(scene->m_LstHeroAllStarsArena.size(), 6u);
    struct Step {
        int rivals;       // a search reply of that many; 0: a refresh
        int shownRivals;  // rows after the player's
        int firstRival;   // the user id of the first rival row
    };
    // Traced: 3 rivals fill one chunk, so the next refresh finds nothing more and searches. Then
    // 12 rivals are shown as 700 to 704, 705 to 709 and finally 710 and 711, with the remaining
    // rows hidden.
    const Step steps[] = {{3, 3, 700}, {0, 0, 0}, {12, 5, 700}, {0, 5, 705}, {0, 2, 710}};
    RunFor(0.2f);  // the start's own look for rivals has gone out
    for (const Step& s : steps) {
        // Taken inside the loop, so a refresh that must search is compared with the count just
        // before it.
        const int searches = CountSent(DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT);
        if (s.rivals)
            Deliver(DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT, Users(s.rivals));
        else
            scene->ButtonRefestClick();
        RunFrames(1);
        if (!s.rivals && s.shownRivals == 0) {
            // Every chunk shown: a new search goes out and the rows stay.
            EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT), searches + 1);
            continue;
        }
        AllStarHeroArena* own = scene->m_LstHeroAllStarsArena[0].get();
        EXPECT_TRUE(own->sceneObject()->activeSelf());
        EXPECT_EQ(own->m_UserName->text(), "Me");
        // The field named for rank shows the points from the status, 1500, and not the place, 4.
        EXPECT_EQ(own->m_Rank->text(), "1500");
        EXPECT_TRUE(own->go_IsMe->activeSelf());
        // The player's own row offers no challenge button; the rival rows below do.
        EXPECT_FALSE(own->go_Challange->activeSelf());
        for (int i = 1; i < 6; ++i) {
            AllStarHeroArena* row = scene->m_LstHeroAllStarsArena[static_cast<size_t>(i)].get();
            const bool shown = i <= s.shownRivals;
            EXPECT_EQ(row->sceneObject()->activeSelf(), shown) << s.rivals << " row " << i;
            if (!shown) continue;
            // Row 0 is the player, so rival row i holds firstRival + i - 1: in the second chunk,
            // row 1 is 705 and row 5 is 709.
            EXPECT_EQ(row->m_ArenaPlayer->m_UserId, s.firstRival + i - 1);
            EXPECT_TRUE(row->go_Challange->activeSelf());
        }
        // Only a search reply starts again at its first rival, the one with 2000 points and level
        // 30; after a refresh row 1 holds somebody else.
        if (s.rivals) {
            AllStarHeroArena* row = scene->m_LstHeroAllStarsArena[1].get();
            EXPECT_EQ(row->m_Rank->text(), "2000");
            EXPECT_EQ(row->m_Level->text(), "Lvl.30 - ");
            // The place comes from the position in the reply, counted from 1, since the user
            // record sends none.
            EXPECT_EQ(row->m_ArenaPlayer->m_Rank, 1);
            EXPECT_EQ(row->m_ArenaPlayer->m_ArenaPointCaption, "Rank");
        }
    }
    // A search without rivals leaves the rows as they were.
    Deliver(DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT, Users(0));
    // Row 2 still shows the second rival of the last chunk, 711, so the empty reply neither hid
    // nor cleared it.
    EXPECT_TRUE(scene->m_LstHeroAllStarsArena[2]->sceneObject()->activeSelf());
}

TEST_F(AllStarsLeagueSceneTest, AnAttackWithoutASavedLineUpStartsFromTheDefenceAndSendsTheBattle) {
    AllStarsLeagueScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::ALL_STARS_LEAGUE_STATUS, Status(1));
    Deliver(DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT, Users(2));
    RunFrames(1);
    // Precondition of the fallback: the defence is used only because no attack line-up is saved
    // yet.
    ASSERT_TRUE(SettingManager::GetFormationAllStars().IsFormationEmpty());
    ASSERT_TRUE(scene->m_LstHeroAllStarsArena[1]->cb_FightClick);
    scene->m_LstHeroAllStarsArena[1]->Click_Fight();
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupFormationDynamic>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->m_heroformation, nullptr);
    // The popup drops the heroes without energy from an attack; the defence's pet shows where it started.
    ASSERT_FALSE(popup->m_heroformation->m_Team.empty());
    // The defence is 1 to 21, so its first team has heroes 1 to 6 and the pet 7 in the seventh
    // place.
    EXPECT_EQ(popup->m_heroformation->m_Team[0].m_PetId, 7);
    ASSERT_NE(popup->m_enemy, nullptr);
    // The rival's line-up is marked as secret, so the attacker does not get to see it.
    EXPECT_TRUE(popup->m_enemy->m_secret);
    auto team = std::make_shared<HeroesFormation>();
    team->ImportFromListServerHeroId(Defence(21));
    popup->m_ButtonActionClickCb(team);
    RunFrames(1);
    const auto battles = SentPayloads(DataSender::ALL_STARS_LEAGUE_BATTLE);
    ASSERT_EQ(battles.size(), 1u);
    // The battle request starts with the rival's id and his points, here 700 and 2000, and the
    // attacking line-up follows as a flat list.
    Longs expected{700, 2000};
    const Longs ids = team->ToListServerHeroId();
    expected.insert(expected.end(), ids.begin(), ids.end());
    EXPECT_EQ(battles[0].aLong(), expected);
    // Starting the battle also saves the line-up, so a later attack begins from it and no longer
    // from the defence.
    EXPECT_EQ(SettingManager::GetFormationAllStars().ToListServerHeroId(), ids);
}

TEST_F(AllStarsLeagueSceneTest, TheBattleReplyCarriesPointsOnlyForFourInfoNumbers) {
    struct Case {
        std::optional<Longs> info;
        bool points;
    };
    // Lengths 3 and 5 surround the accepted length of 4, and the last case has no info at all. In
    // the accepted one the first number is the player's new points, 1510, and the last the rival's
    // change, -10.
    const Case cases[] = {{Longs{1, 2, 3}, false},
                          {Longs{1510, 10, 990, -10}, true},
                          {Longs{1, 2, 3, 4, 5}, false},
                          {std::nullopt, false}};
    for (const Case& c : cases) {
        // The reply moves the game to the battle scene, so the league has to be entered again for
        // the next case.
        ASSERT_NE(Enter(), nullptr);
        // Emptied so that the assertion below sees this reply's record and not the one left by the
        // previous case.
        StaticData::m_ListBattleData.reset();
        Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE, Battle(c.info));
        ASSERT_TRUE(StaticData::m_ListBattleData);
        EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_ALLSTARSLEAGUE);
        EXPECT_EQ(StaticData::m_SceneBackAfterBattle, AllStarsLeagueScene::kSceneName);
        const auto& points = StaticData::m_ListBattleData->m_ArenaPointResult;
        // A null pointer stands for no point result; the battle itself is still taken over and
        // shown.
        EXPECT_EQ(points != nullptr, c.points) << (c.info ? c.info->size() : 0);
        if (points) {
            EXPECT_EQ(points->m_MyArenaPoint, 1510);
            EXPECT_EQ(points->m_RivalArenaPointAdd, -10);
        }
        EXPECT_EQ(SceneAfterFrames(), "BattleScene");
    }
}

TEST_F(AllStarsLeagueSceneTest, BuyingTurnsSendsTheChosenCountAndTheReplySetsGemsAndTurns) {
    AllStarsLeagueScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::ALL_STARS_LEAGUE_STATUS, Status(1));
    // Set before the click, because the popup takes over the gem total when it opens.
    GameContext::GetIntance().m_Gem = 500;
    scene->m_PanelInfo->ButtonBuyTurnClick();
    RunFrames(1);
    auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->m_UnitPrice, 20);
    EXPECT_EQ(buy->m_Limit, 2);
    EXPECT_EQ(buy->m_TotalMoney, 500);
    // Two turns at 20 gems cost 40, which fits the reply below: 500 - 40 = 460 gems and 3 + 2 = 5
    // turns.
    buy->m_BuyClickCb(2);
    RunFrames(1);
    const auto sent = SentPayloads(DataSender::ALL_STARS_LEAGUE_BUY_TURN_ATTACK);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), Longs{2});
    Deliver(DataSender::ALL_STARS_LEAGUE_BUY_TURN_ATTACK,
            NetworkController::Selialize(nettest::Longs({5, 5, 460})));
    // Gems and turns are taken from the reply, the gems from its third number.
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 460);
    EXPECT_EQ(scene->m_PanelInfo->m_TextNumAttack->text(), "5");
}

TEST_F(AllStarsLeagueSceneTest, TheTablesTakePointsFromTheirOwnInfoNumberAndHideLineUpsInStatusTwo) {
    AllStarsLeagueScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    struct Case {
        int status;
        int reply;
        int points;
        std::string caption;
        bool lineUpShown;
    };
    // The same users answer all three cases, so only the kind of reply decides between 2000 and 9,
    // and only the status decides whether line-ups may be shown.
    const Case cases[] = {
        {1, DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_RANK, 2000, "Rank", true},
        {1, DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_POINT, 9, "Point", true},
        {2, DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_RANK, 2000, "Rank", false},
    };
    for (const Case& c : cases) {
        // The status must arrive before the table, since the permission to show a line-up is
        // written into the players as the table is read.
        Deliver(DataSender::ALL_STARS_LEAGUE_STATUS, Status(c.status));
        Deliver(c.reply, Users(3));
        const auto& players = scene->m_PanelTop->m_Players;
        ASSERT_EQ(players.size(), 3u);
        EXPECT_EQ(players[0]->m_ArenaPoint, c.points) << c.reply;
        EXPECT_EQ(players[0]->m_ArenaPointCaption, c.caption) << c.reply;
        EXPECT_EQ(players[2]->m_Rank, 3);
        EXPECT_EQ(players[0]->m_AvatarFrameId, 2);
        EXPECT_EQ(players[0]->m_AllowShowPlayerLineUp, c.lineUpShown) << c.status;
        // The message is checked only where the line-up is withheld, as it is the text shown in
        // its place.
        if (!c.lineUpShown) {
            EXPECT_EQ(players[0]->m_MessageForNotShowingPlayerLineup, "Locked for the top 16");
        }
    }
    // The tabs empty the list and ask their table.
    const int byPoint = CountSent(DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_POINT);
    // The list is emptied on the tab change itself; no reply is delivered, so rows of the old
    // table cannot stay under the new tab.
    scene->m_PanelTop->OnTabActive(0, PanelTopAllStarsPlayer::TAB_BUTTON_TOP_POINT);
    RunFrames(1);
    EXPECT_TRUE(scene->m_PanelTop->m_Players.empty());
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_POINT), byPoint + 1);
}

}  // namespace
