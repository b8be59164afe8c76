// The raid zone on its widgets, built by IslandScene::BuildLayout into a test scene, against scripted
// replies on a driven clock: 417 (header, six guards, preview, short vectors), one refresh at expiry
// and none for a reply already expired, the boss (418, HP percent, grey covers), the sweep gates of an
// island and of the whole zone, the boss-in-ruins refusal, the daffodil hint, 420 for the boss asking
// 418 again, the battle replies and the friends of the assist list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/record/ListBattleData.h"
#include "campaign/CelestialModel.h"
#include "campaign/CelestialScene.h"
#include "campaign/IslandScene.h"
#include "campaign/raid/IslandController.h"
#include "campaign/raid/IslandRaid.h"
#include "campaign/raid/ItemFriendInvitation.h"
#include "campaign/raid/PopupBossIsland.h"
#include "campaign/raid/PopupInvitationList.h"
#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemShowToast.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/FriendModel.h"
#include "state/models/MonsterModel.h"
#include "state/models/UserFriendModel.h"

namespace {

using Longs = std::vector<int64_t>;
constexpr const char* kZoneScene = "RaidZoneTestScene";
constexpr const char* kZoneLayout = "Prefabs/Test/RaidZone";

// Each inner vector becomes one entry of the reply in the order given. The tests put the header
// first and the islands after it. The vectors are taken by value so their numbers can be moved
// into the message.
engine::Bytes List(std::vector<Longs> vectors) {
    pbdson::ListCommonVector list;
    for (auto& v : vectors) list.aVector().push_back(nettest::Longs(std::move(v)));
    return NetworkController::Selialize(list);
}

// Wraps a reply that is one flat list, as the boss status and the sweep result are here. List
// nests several of them.
engine::Bytes Vector(Longs v) { return NetworkController::Selialize(nettest::Longs(std::move(v))); }

// An island: id, power, flag, seconds, six guards of monster 9001 at the HP given, a gold preview.
Longs Island(int64_t id, int64_t seconds, int64_t hp = 50, int64_t flag = 1) {
    // The four leading numbers sit at indices 0 to 3, so the first guard starts at index 4.
    Longs v = {id, 12000, flag, seconds};
    // Four numbers a guard: the monster id, 30, the HP left and the maximum of 100. Six guards
    // fill indices 4 to 27, and guard g starts at 4 + 4 * g.
    for (int g = 0; g < 6; ++g)
        for (int64_t n : {int64_t{9001}, int64_t{30}, hp, int64_t{100}}) v.push_back(n);
    // The preview takes indices 28 and 29, which makes a full island vector 30 numbers long. The
    // size cases below rest on that layout.
    for (int64_t n : {int64_t{1}, int64_t{500}}) v.push_back(n);
    return v;
}

// Ten numbers, the fewest the zone accepts. Index 0 is the id 77 that a sweep reply is matched
// against, 2 the attackable flag, 3 the seconds, 6 and 7 the HP and its maximum, 8 and 9 the two
// sides of the assist label, as in "2/3".
Longs Boss(int64_t hp, int64_t maxHp, int64_t flag = 1, int64_t assists = 2) {
    return {77, 90000, flag, 120, 9002, 50, hp, maxHp, assists, 3};
}

// The smallest record these tests need: a mode, a win and one empty battle. The attack test checks
// which play mode the client makes of it.
engine::Bytes Battle() {
    pbdson::PbListBattleResult record;
    record.set_battleMode(18);
    record.set_teamWin(1);
    record.aBattle().emplace_back();
    return NetworkController::Selialize(record);
}

// Puts the zone in a scene of its own and rebuilds the shared state for each test. A test enters
// the zone, delivers replies by hand, calls the click handlers directly, then reads widgets,
// models and the log of sent actions. Popups and loaded scenes need frames to run before they can
// be looked up.
class IslandSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        // The database, the inventory and the game context are process-wide, so leftovers from an
        // earlier test would leak in here. They are emptied before the rows below are added.
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        GameContext& context = GameContext::GetIntance();
        context.m_CelestialIsland = std::make_shared<CelestialModel>();
        context.m_UserFriend = std::make_shared<UserFriendModel>();
        context.m_LevelVIP = 0;
        // Both flags are static and tests expect them to turn true. Starting from false keeps a
        // value set by an earlier test from passing those checks.
        StaticData::m_CelestialIslandBossIsDied = false;
        StaticData::m_CelesOldPos = false;
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupEnemyInfo::RegisterTemplate();
        PopupSmashBoss::RegisterTemplate();
        PopupMessage::RegisterTemplate();
        IslandScene::RegisterTemplates();
        frametest::RegisterScene("BattleScene");
        engine::Templates::Register(kZoneLayout, [](engine::TreeBuilder& b) {
            // The root is built inactive and is switched on by the scene builder below, after it
            // has been instantiated and named.
            b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<CelestialScene>();
            b.Child("IslandScene", [](engine::TreeBuilder& zone) {
                zone.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                IslandScene::BuildLayout(zone);
            });
        });
        engine::SceneManager::Register(kZoneScene, [](engine::SceneBuilder& scene) {
            engine::SceneObject* root = scene.Instantiate(kZoneLayout);
            // Without the layout the scene stays empty, Enter finds no zone, and the null checks
            // in the tests report it.
            if (!root) return;
            root->SetName("Canvas");
            root->SetActive(true);
        });
        // Fixed words let the tests compare whole texts, such as "Assist (2/3)" and the refusal
        // toast.
        UseWords({{"LBL_ASSIST", "Assist"},
                  {"LBL_TITLE_ATTACK", "Attack"},
                  {"MSG_CELESTIAL_BUTTON_QUICK_BATTLE_BOSS_DIED", "Boss in ruins"}});
        DbManager& db = DbManager::GetInstance();
        // 9001 is the monster of the island guards and 9002 that of the boss. An id used in Island
        // or Boss needs its row here.
        for (int id : {9001, 9002}) {
            auto monster = std::make_shared<MonsterModel>();
            monster->m_MonsterId = id;
            monster->m_HeroLink = 1;
            db.m_ListMonsterModel.push_back(monster);
        }
        // The item row behind the daffodil hint, which the attack test counts as one more item
        // toast.
        auto daffodil = std::make_shared<ItemConsumable>();
        daffodil->m_ItemKey = IslandRaid::kDaffodilKey;
        db.m_ListItemConsumable.push_back(daffodil);
    }
    // Clears this fixture's own state first and the base fixture last, the reverse of SetUp.
    void TearDown() override {
        GameContext::GetIntance().m_CelestialIsland.reset();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        ServerFeedbackFixture::TearDown();
    }

    // Loads the scene afresh on every call, so table-driven tests get new widgets and no popups
    // from the case before. The models in GameContext are made in SetUp and outlive the reload.
    // Returns null when the scene holds no zone.
    IslandScene* Enter() {
        engine::SceneManager::LoadScene(kZoneScene);
        RunFrames(3);
        return engine::SceneObject::FindFirst<IslandScene>();
    }
    int Count(int id) const {
        int n = 0;
        // The comparison adds 0 or 1. The count runs over all recorded actions, so a test that
        // enters the zone several times has to subtract an earlier count.
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
    CelestialModel& Model() const { return *GameContext::GetIntance().m_CelestialIsland; }
    // Builds an equal line-up on each call, so a test can pass one to the callback and take the
    // expected hero ids from another.
    static std::shared_ptr<HeroesFormation> LineUp() {
        auto lineUp = std::make_shared<HeroesFormation>();
        // The team list must have an entry before slot 0 of team 0 is written.
        lineUp->m_Team.resize(1);
        lineUp->m_Team[0].m_LineUpHeroID[0] = 1011;
        return lineUp;
    }
};

TEST_F(IslandSceneTest, TheZoneAsksIslandsAndBossAndReadsTheIslandVectors) {
    IslandScene* zone = Enter();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(Count(DataSender::CELESTIAL_ISLAND_STATUS), 1);
    EXPECT_EQ(Count(DataSender::CELESTIAL_BOSS_STATUS), 1);
    // The number of widgets is fixed by the layout. It does not depend on how many islands the
    // server sends.
    ASSERT_EQ(zone->listIslands.size(), static_cast<size_t>(IslandScene::kIslandWidgets));
    // Woken locked: no camp, no ruin, no countdown.
    EXPECT_FALSE(zone->listIslands[0]->m_GoCamp->activeSelf());
    EXPECT_FALSE(zone->listIslands[0]->m_Ruin->activeSelf());

    // The header gives 4 daffodils and 65 seconds. The second island has no HP and flag 0, so it
    // must show its ruin, while the first shows its camp.
    Deliver(DataSender::CELESTIAL_ISLAND_STATUS, List({{4, 65}, Island(11, 3723), Island(12, 60, 0, 0)}));
    EXPECT_EQ(Model().m_NumberDaffodil, 4);
    EXPECT_EQ(Model().m_TimeCountdown.time, 65);
    ASSERT_EQ(Model().m_ListIslandModel.size(), 2u);
    const IslandModel& first = Model().m_ListIslandModel[0];
    EXPECT_EQ(first.m_IslandId, 11);
    EXPECT_EQ(first.m_IslandPower, 12000);
    ASSERT_EQ(first.listCreep.size(), 6u);
    // The last guard is read from indices 24 to 27, so a wrong offset or stride would show up
    // here.
    EXPECT_EQ(first.listCreep[5].m_CreepId, 9001);
    EXPECT_EQ(first.listCreep[5].m_MaxHp, 100);
    EXPECT_EQ(first.bonus, (Longs{1, 500}));
    // The zone's own timer holds 60, the smallest of 65, 3723 and 60.
    EXPECT_EQ(zone->timeCountdown.time, 60);
    EXPECT_TRUE(zone->listIslands[0]->m_GoCamp->activeSelf());
    // 3723 seconds are 1 * 3600 + 2 * 60 + 3.
    EXPECT_EQ(zone->listIslands[0]->m_TimeCountdown->text(), "01:02:03");
    EXPECT_TRUE(zone->listIslands[1]->m_Ruin->activeSelf());
    // The last island is in ruins: the flag tells it.
    EXPECT_TRUE(StaticData::m_CelestialIslandBossIsDied);
}

TEST_F(IslandSceneTest, ShortVectorsKeepTheirWholeGuardsAndAReplyWithoutVectorsChangesNothing) {
    struct Case {
        size_t size;
        size_t guards;
    };
    // All cases are prefixes of this 30-number vector, so a case size must not exceed 30.
    const Longs full = Island(11, 60);
    // Guards are the whole groups of four after the first four numbers, up to six. Size 10 leaves
    // 6 numbers, so one guard and two dropped; size 27 leaves 23, so five guards; 28 is the first
    // size with all six. Under four numbers there is no island at all.
    for (const Case& c : {Case{3, 0}, Case{4, 0}, Case{10, 1}, Case{27, 5}, Case{28, 6}, Case{30, 6}}) {
        auto island = IslandRaid::ReadIsland(Longs(full.begin(), full.begin() + static_cast<long>(c.size)));
        if (c.size < 4) {
            EXPECT_FALSE(island) << c.size;
            continue;
        }
        ASSERT_TRUE(island) << c.size;
        EXPECT_EQ(island->listCreep.size(), c.guards) << c.size;
        // The preview starts at index 28. The numbers left over from a cut guard must not be taken
        // for it, and the condition also keeps the unsigned subtraction from wrapping.
        EXPECT_EQ(island->bonus.size(), c.size > 28 ? c.size - 28 : 0) << c.size;
    }
    IslandScene* zone = Enter();
    Deliver(DataSender::CELESTIAL_ISLAND_STATUS, List({{4, 65}, Island(11, 60)}));
    // An empty list has no header to read. The island, the daffodils and the camp from the reply
    // before must all survive it.
    Deliver(DataSender::CELESTIAL_ISLAND_STATUS, List({}));
    EXPECT_EQ(Model().m_ListIslandModel.size(), 1u);
    EXPECT_EQ(Model().m_NumberDaffodil, 4);
    EXPECT_TRUE(zone->listIslands[0]->m_GoCamp->activeSelf());
    // 418 under ten numbers is ignored.
    Deliver(DataSender::CELESTIAL_BOSS_STATUS, Vector({77, 90000, 1, 120, 9002, 50, 1, 100, 2}));
    // That vector has nine numbers, one short, so the zone must still know no boss.
    EXPECT_EQ(zone->islandBoss, nullptr);
}

TEST_F(IslandSceneTest, TheZoneAsksAgainOnceWhenItsTimerRunsOutAndNeverForAnExpiredReply) {
    IslandScene* zone = Enter();
    ASSERT_NE(zone, nullptr);
    Deliver(DataSender::CELESTIAL_ISLAND_STATUS, List({{4, 65}, Island(11, 2)}));
    RunFor(1.f);
    EXPECT_EQ(zone->listIslands[0]->m_TimeCountdown->text(), "00:00:01");
    // The timer reaches zero one second into this run and four more follow. No answer is delivered
    // to the refresh, so a client that asked on every frame at zero would be caught here.
    RunFor(5.f);
    EXPECT_EQ(zone->listIslands[0]->m_TimeCountdown->text(), "00:00:00");
    // One request on entering and one at expiry. The boss is asked again together with the
    // islands.
    EXPECT_EQ(Count(DataSender::CELESTIAL_ISLAND_STATUS), 2);
    EXPECT_EQ(Count(DataSender::CELESTIAL_BOSS_STATUS), 2);
    // A reply whose timers are already out starts no refresh.
    for (int64_t seconds : {int64_t{0}, int64_t{-5}}) {
        // If a reply of 0 or -5 seconds started a refresh, a server that keeps sending expired
        // timers would be asked without end.
        Deliver(DataSender::CELESTIAL_ISLAND_STATUS, List({{4, 65}, Island(11, seconds)}));
        RunFor(5.f);
    }
    EXPECT_EQ(Count(DataSender::CELESTIAL_ISLAND_STATUS), 2);
}

TEST_F(IslandSceneTest, TheBossShowsItsHpRaisedToOnePercentAndGreyCoversWhenNotAttackable) {
    struct Case {
        // The percent follows the HP: 1 of 1000000 rounds to nothing but is raised to 1%, while 0
        // stays 0%. Whether the boss or its ruin shows depends on the HP too, not on the flag, as
        // the case with 500 HP and flag 0 proves. That flag greys all three buttons; having no
        // assists greys the assist button alone.
        Longs boss;
        std::string percent;
        bool alive;
        bool grey;
        bool assistGrey;
    };
    const Case cases[] = {
        {Boss(1, 1000000), "1%", true, false, false},
        {Boss(0, 1000), "0%", false, false, false},
        {Boss(500, 1000), "50%", true, false, false},
        {Boss(625, 1000), "62%", true, false, false},  // halves to even
        {Boss(500, 1000, 0), "50%", true, true, true},
        {Boss(500, 1000, 1, 0), "50%", true, false, true},
    };
    for (const Case& c : cases) {
        IslandScene* zone = Enter();
        ASSERT_NE(zone, nullptr);
        Deliver(DataSender::CELESTIAL_BOSS_STATUS, Vector(c.boss));
        EXPECT_EQ(zone->m_CampaignBoss->activeSelf(), c.alive);
        EXPECT_EQ(zone->m_RuinBoss->activeSelf(), !c.alive);
        zone->IslandBossClick();
        // The popup is looked at one frame after the tap.
        RunFrames(1);
        PopupBossIsland* popup = zone->popupBossInfo.get();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->textPercentHp->text(), c.percent) << c.boss[6];
        EXPECT_EQ(popup->m_AtkGray->activeSelf(), c.grey);
        EXPECT_EQ(popup->m_SmashGray->activeSelf(), c.grey);
        EXPECT_EQ(popup->m_AssistGray->activeSelf(), c.assistGrey);
        // Index 8 of the boss vector is the assist count, and the 3 comes from index 9.
        EXPECT_EQ(popup->m_LabelAssist->text(), "Assist (" + std::to_string(c.boss[8]) + "/3)");
        EXPECT_EQ(popup->m_TimeCountdown->text(), "00:02:00");
        // Tapped again, the open popup is filled again.
        zone->IslandBossClick();
        RunFrames(1);
        EXPECT_EQ(engine::SceneObject::FindAll<PopupBossIsland>().size(), 1u);
    }
}

TEST_F(IslandSceneTest, AnIslandOpensTheEnemyPopupAndItsBattleSends419WithTheDaffodilHint) {
    IslandScene* zone = Enter();
    // Zero daffodils in the header bring up the hint later on. The island has flag 1 but guards
    // without HP.
    Deliver(DataSender::CELESTIAL_ISLAND_STATUS, List({{0, 65}, Island(11, 60, 0)}));
    zone->listIslands[0]->IslandClick();
    RunFrames(1);
    auto* enemy = engine::SceneObject::FindFirst<PopupEnemyInfo>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(zone->listIslands[0]->listBoss.size(), 6u);
    // Guards without HP: 0 percent and the buttons grey.
    EXPECT_EQ(enemy->textPercentHp->text(), "0%");
    EXPECT_TRUE(enemy->m_BattleGray->activeSelf());
    // The handler is called directly, so the grey cover does not stop the test from going on to
    // the line-up.
    enemy->BattleClick();
    RunFrames(1);
    auto* lineUp = engine::SceneObject::FindFirst<PopupFormationDynamic>();
    ASSERT_NE(lineUp, nullptr);
    ASSERT_TRUE(lineUp->m_enemy);
    EXPECT_EQ(lineUp->m_enemy->m_TotalPower, 12000);
    // Toasts already on screen are counted first, so the check below sees just the one added by
    // the attack.
    const int toasts = static_cast<int>(engine::SceneObject::FindAll<ItemShowToast>().size());
    lineUp->m_ButtonActionClickCb(LineUp());
    RunFrames(1);
    const auto sent = SentPayloads(DataSender::CELESTIAL_ATTACK);
    ASSERT_EQ(sent.size(), 1u);
    // The payload is the island id followed by the hero ids of the line-up, in that order.
    Longs expected = {11};
    for (int64_t id : LineUp()->ToListServerHeroId()) expected.push_back(id);
    EXPECT_EQ(sent[0].aLong(), expected);
    // Attacking also stores the line-up in the settings as the celestial formation.
    EXPECT_EQ(SettingManager::GetFormationCelestial().m_Team[0].m_LineUpHeroID[0], 1011);
    EXPECT_EQ(static_cast<int>(engine::SceneObject::FindAll<ItemShowToast>().size()), toasts + 1);

    Deliver(DataSender::CELESTIAL_ATTACK, Battle());
    RunFrames(2);
    ASSERT_NE(StaticData::m_ListBattleData, nullptr);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_CLOUD_VILLAGE);
    // The way back leads to the celestial scene by its own name, although this test runs in a
    // scene registered under another.
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "CelestialScene");
    EXPECT_TRUE(StaticData::m_CelesOldPos);
}

TEST_F(IslandSceneTest, SweepGatesAskVipOrTowerLevel) {
    struct Case {
        bool all;
        int vip;
        int tower;
        bool allowed;
    };
    // An island's sweep opens at VIP 7 or tower level 5, the whole zone's at VIP 10 or tower level
    // 10, and either one is enough. The refused rows sit one below both limits: 6 and 4, then 9
    // and 9.
    const Case cases[] = {
        {false, 7, 1, true}, {false, 0, 5, true}, {false, 6, 4, false},
        {true, 9, 10, true}, {true, 10, 0, true}, {true, 9, 9, false},
    };
    for (const Case& c : cases) {
        // The reload removes the popup of the case before. Otherwise the refused row 6/4 would
        // find the one opened by row 0/5.
        IslandScene* zone = Enter();
        ASSERT_NE(zone, nullptr);
        Deliver(DataSender::CELESTIAL_ISLAND_STATUS, List({{3, 65}, Island(11, 60)}));
        GameContext::GetIntance().m_LevelVIP = c.vip;
        Model().m_TowerLevel = c.tower;
        const int toasts = Toast::ShownCount();
        if (c.all) {
            auto* island = engine::SceneObject::FindFirst<CelestialScene>();
            // The scene keeps a VIP level of its own, so it is set here besides the one in the
            // context.
            island->m_PlayerVipLevel = c.vip;
            island->SmashClick();
            RunFrames(1);
            EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>() != nullptr, c.allowed)
                << c.vip << "/" << c.tower;
        } else {
            zone->listIslands[0]->IslandClick();
            RunFrames(1);
            zone->listIslands[0]->SweepClick();
            RunFrames(1);
            EXPECT_EQ(engine::SceneObject::FindFirst<PopupSmashBoss>() != nullptr, c.allowed)
                << c.vip << "/" << c.tower;
        }
        // A refusal must explain itself with exactly one toast, and an allowed sweep shows none.
        EXPECT_EQ(Toast::ShownCount(), toasts + (c.allowed ? 0 : 1)) << c.vip << "/" << c.tower;
    }
}

TEST_F(IslandSceneTest, SweepAllIsRefusedWhileTheLastIslandIsInRuinsAndSends421OnConfirm) {
    IslandScene* zone = Enter();
    ASSERT_NE(zone, nullptr);
    auto* island = engine::SceneObject::FindFirst<CelestialScene>();
    island->m_PlayerVipLevel = 10;
    // The guards still have 50 HP here. It is flag 0 of the last island that makes the sweep
    // refuse.
    Deliver(DataSender::CELESTIAL_ISLAND_STATUS, List({{3, 65}, Island(11, 60, 50, 0)}));
    island->SmashClick();
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    EXPECT_EQ(Toast::LastText(), "Boss in ruins");

    // A newer reply with flag 1 must clear the ruin state again, or the second click would be
    // refused as well.
    Deliver(DataSender::CELESTIAL_ISLAND_STATUS, List({{3, 65}, Island(11, 60)}));
    island->SmashClick();
    RunFrames(1);
    auto* ask = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(ask, nullptr);
    ask->ButtonAction1Click();
    RunFrames(1);
    auto* lineUp = engine::SceneObject::FindFirst<PopupFormationDynamic>();
    ASSERT_NE(lineUp, nullptr);
    // A sweep of the whole zone has no single opponent, so the line-up opens without an enemy.
    EXPECT_EQ(lineUp->m_enemy, nullptr);
    lineUp->m_ButtonActionClickCb(LineUp());
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::CELESTIAL_SMASH).size(), 1u);
    // The payload holds the hero ids alone, with no island id in front as in an attack.
    EXPECT_EQ(SentPayloads(DataSender::CELESTIAL_SMASH)[0].aLong(), LineUp()->ToListServerHeroId());
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupFormationDynamic>(), nullptr);
}

TEST_F(IslandSceneTest, ASweepOfTheBossAsksTheBossAgainAndAnIslandsDoesNot) {
    struct Case {
        bool bossKnown;
        Longs reply;
        int bossAsks;
    };
    // The reply's first number is the id that was swept. Entering asks for the boss once, so 2
    // means one more request after the sweep. Id 77 matches the known boss and 11 does not; with
    // no boss known there is nothing to match, and an empty reply has no id to read.
    const Case cases[] = {
        {true, {77, 1, 100}, 2},
        {true, {11, 1, 100}, 1},
        {false, {77, 1, 100}, 1},
        {true, {}, 1},
    };
    for (const Case& c : cases) {
        // Taken before Enter, so the request made on entering is part of the difference.
        const int before = Count(DataSender::CELESTIAL_BOSS_STATUS);
        IslandScene* zone = Enter();
        ASSERT_NE(zone, nullptr);
        if (c.bossKnown) Deliver(DataSender::CELESTIAL_BOSS_STATUS, Vector(Boss(10, 100)));
        Deliver(DataSender::CELESTIAL_AUTO_ATTACK, Vector(c.reply));
        RunFrames(1);
        EXPECT_EQ(Count(DataSender::CELESTIAL_BOSS_STATUS) - before, c.bossAsks) << c.reply.size();
    }
}

TEST_F(IslandSceneTest, TheAssistListShowsFriendsWithATeamAndAnAssistSends423) {
    UserFriendModel& friends = *GameContext::GetIntance().m_UserFriend;
    struct Friend {
        int id;
        bool team;
        int64_t lastLogin;
    };
    // 501 and 503 have a hero and must be listed, while 502 has none and must be left out. The
    // last login differs so that the two shown cells get different texts.
    for (const Friend& f : {Friend{501, true, 0}, Friend{502, false, 0}, Friend{503, true, 7200}}) {
        pbdson::PbUser user;
        user.set_id(f.id);
        user.set_name("F" + std::to_string(f.id));
        user.set_level(30);
        auto model = std::make_shared<FriendModel>(user);
        if (f.team) model->listHero.push_back(std::make_shared<HeroModel>());
        model->timeLastLogin = f.lastLogin;
        friends.AddFriend(model);
    }
    IslandScene* zone = Enter();
    Deliver(DataSender::CELESTIAL_BOSS_STATUS, Vector(Boss(10, 100)));
    zone->IslandBossClick();
    RunFrames(1);
    zone->popupBossInfo->AssistClick();
    RunFrames(2);
    auto* list = engine::SceneObject::FindFirst<PopupInvitationList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->listInvite.size(), 2u);
    std::vector<std::string> shown;
    ItemFriendInvitation* first = nullptr;
    for (ItemFriendInvitation* cell : engine::SceneObject::FindAll<ItemFriendInvitation>()) {
        // Cells that are hidden or have no friend bound are not part of what the player sees.
        if (!cell->sceneObject()->activeInHierarchy() || !cell->friendData) continue;
        shown.push_back(cell->m_NameUser->text() + ":" + cell->m_TimeOnline->text());
        if (!first) first = cell;
    }
    // Stops the test before shown is indexed and first is used, since both would be invalid with
    // no cells.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "F501:Online");
    // Checks just that 503 does not pass for online, leaving the wording of the elapsed time open.
    EXPECT_NE(shown[1], "F503:Online");
    first->AtkClick();
    RunFrames(1);
    ASSERT_EQ(SentPayloads(DataSender::CELESTIAL_USE_ASSIST).size(), 1u);
    // The first cell belongs to 501, and the request carries that friend's id and nothing else.
    EXPECT_EQ(SentPayloads(DataSender::CELESTIAL_USE_ASSIST)[0].aLong(), (Longs{501}));
}

}  // namespace
