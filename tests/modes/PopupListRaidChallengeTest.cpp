// The event raid on its widgets against scripted replies: the village covers by campaign level, a tab's
// 279 once per raid type and 316 every time, the status rows (open above the requirement, equality
// locked), the sweep target and the scroll, the battle and its return, a won sweep lowering the turns
// and the last turns removing the red dot, the turn purchase, and a row without its list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/record/ListBattleData.h"
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/PopupBattleEnd.h"
#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupSmash.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/TabManager.h"
#include "heroes/CanvasHeroPrefab.h"
#include "modes/CellRaidChallenge.h"
#include "modes/PopupListRaidChallenge.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "startup/PopupEventRaid.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"

namespace {

using Longs = std::vector<int64_t>;

// Packs rows of numbers into the serialised form that Deliver hands to the client, keeping their
// order; the readers go by position, so a row out of place changes its meaning.
engine::Bytes List(std::vector<Longs> vectors) {
    pbdson::ListCommonVector list;
    for (auto& v : vectors) list.aVector().push_back(nettest::Longs(std::move(v)));
    return NetworkController::Selialize(list);
}

// The same reply answers the rule request of the Rain tab and that of the Sand tab.
engine::Bytes Rule() { return List({{1, 0, 0, 6}, {1}, {1}, {}, {0}, {}}); }

// Turns left and at most; challenges requiring 10, 20 and 30.
engine::Bytes Status(int64_t left, int64_t max = 5) {
    // The first row is the header: purchases still allowed, turns left, the most turns, and a
    // number these tests don't check. Each further row is a challenge that starts with its power
    // and the campaign level it requires. The numbers after -1 are the monster ids, however many
    // come before it, so the third row has power 3000, requirement 30 and the one monster 9002.
    return List({{2, left, max, 40},
                 {1000, 10, 1, 500, -1, 9001, 9002},
                 {2000, 20, 1, 600, -1, 9001},
                 {3000, 30, 1, 700, 2, 10, -1, 9002}});
}

// A record holding one battle, with the same winner on both levels. 1 means that the player won;
// the sweep test passes 2 for a loss.
engine::Bytes Battle(int teamWin) {
    pbdson::PbListBattleResult record;
    record.set_battleMode(20);
    record.set_teamWin(teamWin);
    pbdson::PbBattleResult battle;
    battle.set_teamWin(teamWin);
    record.aBattle().push_back(battle);
    return NetworkController::Selialize(record);
}

class PopupListRaidChallengeTest : public ServerFeedbackFixture {
protected:
    // Singletons and static fields outlive a test, so they are put back here by hand. The
    // templates must be registered before a popup asks for them, and the scenes before LoadScene
    // names one.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        NotificationManager::Instance().Reset();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupSmash::RegisterTemplate();
        PopupBuyItem::RegisterTemplate();
        BattleScreenTemplates::RegisterAll();
        PopupEventRaid::RegisterTemplate();
        for (const char* name : {"VillageScene", "BattleScene"}) frametest::RegisterScene(name);
        UseWords({{"MSG_YOU_HAVE_RUN_OUT_OF_TURNS", "No turns"},
                  {"MSG_NOT_TURN_BUY_NEED_UPGRADE_VIP", "Upgrade VIP"},
                  {"LBL_TITLE_CAMPAIGN_LEVEL", "Campaign"}});
        // Static members that remember the last choice; without the reset, a test could open on
        // the tab an earlier one had left.
        PopupEventRaid::LastTab = 1;
        CellRaidChallenge::NumberSmashLastSelected = 0;
        // High enough to open all the villages and challenges used here; tests about locking set
        // their own level.
        StaticData::m_LastCampaignLevelId = 250;
        engine::SceneManager::LoadScene("VillageScene");
        RunFrames(1);
    }
    // The client's own singletons are cleared before the base fixture takes down what lies beneath
    // them.
    void TearDown() override {
        NotificationManager::Instance().Reset();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        ServerFeedbackFixture::TearDown();
    }

    PopupEventRaid* Open() {
        PopupEventRaid* popup = PopupEventRaid::ShowUp();
        RunFrames(2);
        return popup;
    }
    int Count(int id) const {
        int n = 0;
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
    PopupListRaidChallenge* ListOf(PopupEventRaid* popup) const {
        return popup->m_PopupListRaidChallenge.get();
    }
    // The shown rows: battle group shown (true) or the locked text.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (CellRaidChallenge* cell : engine::SceneObject::FindAll<CellRaidChallenge>()) {
            // Cells that exist in the scene but aren't shown don't count as rows.
            if (!cell->sceneObject()->activeInHierarchy()) continue;
            rows.push_back(cell->m_GoGroupBattle->activeSelf() ? "open" : cell->m_TextLocked->text());
        }
        return rows;
    }
};

// The levels bracket each requirement. Sand is covered at 25 and free at 28. Mistiness requires 30
// and is still covered at 30 itself, so equality doesn't open it. Rain is covered at 30 and free
// at 221.
TEST_F(PopupListRaidChallengeTest, CoversShowWhileTheCampaignIsAtOrBelowTheVillagesRequirement) {
    struct Case {
        int cleared;
        bool rain, sand, mistiness;
    };
    for (const Case& c : {Case{28, true, false, true}, Case{25, true, true, true},
                          Case{30, true, false, true}, Case{221, false, false, false}}) {
        StaticData::m_LastCampaignLevelId = c.cleared;
        PopupEventRaid* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_BtnBlockRain->activeSelf(), c.rain) << c.cleared;
        EXPECT_EQ(popup->m_BtnBlockSand->activeSelf(), c.sand) << c.cleared;
        EXPECT_EQ(popup->m_BtnBlockMistiness->activeSelf(), c.mistiness) << c.cleared;
        // The popup goes before the next level is tried, so that each pass builds its covers
        // afresh.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
    StaticData::m_LastCampaignLevelId = 28;
    PopupEventRaid* popup = Open();
    // With 28 cleared, Mistiness is still covered, and a click on the cover names the level it
    // requires, 30.
    popup->CoverClick(PopupEventRaid::TAB_MISTINESS_VILLAGE);
    EXPECT_EQ(Toast::LastText(), Utils::GetTextRequireClearCampagin(30));
}

// Opening the popup counts as the first visit to Rain. The visits are Rain, Sand, Rain, Sand,
// which gives four status requests but only two rule requests, one for each raid type.
TEST_F(PopupListRaidChallengeTest, ATabSends279OncePerRaidTypeAnd316EveryTime) {
    PopupEventRaid* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(SentPayloads(DataSender::MODE_PLAY).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::MODE_PLAY)[0].aLong(), (Longs{1, 0}));
    ASSERT_EQ(SentPayloads(DataSender::EVENT_RAID_STATUS).size(), 1u);
    Deliver(DataSender::MODE_PLAY, Rule());
    EXPECT_TRUE(ListOf(popup)->HasRule(0));

    popup->m_TabManager->OnTabClick(PopupEventRaid::TAB_SAND_VILLAGE);
    RunFrames(1);
    // Tabs count from 1 and raid types from 0: Sand is tab 2 here but type 1 in the requests
    // below.
    EXPECT_EQ(PopupEventRaid::LastTab, 2);
    EXPECT_TRUE(popup->m_TabSandOn->activeSelf());
    EXPECT_FALSE(popup->m_TabRainOn->activeSelf());
    // Both rules have arrived before the tabs are visited again, so the client has no reason left
    // to ask for them.
    Deliver(DataSender::MODE_PLAY, Rule());
    popup->m_TabManager->OnTabClick(PopupEventRaid::TAB_RAIN_VILLAGE);
    RunFrames(1);
    popup->m_TabManager->OnTabClick(PopupEventRaid::TAB_SAND_VILLAGE);
    RunFrames(1);
    const auto rules = SentPayloads(DataSender::MODE_PLAY);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1].aLong(), (Longs{1, 1}));
    const auto statuses = SentPayloads(DataSender::EVENT_RAID_STATUS);
    ASSERT_EQ(statuses.size(), 4u);
    EXPECT_EQ(statuses[3].aLong(), (Longs{1}));

    // Closing forgets the Sand tab, so the next opening starts at Rain again.
    popup->ClosePopup();
    EXPECT_EQ(PopupEventRaid::LastTab, 1);
}

// The sweep targets the last challenge if that one is open, and otherwise index 0, not the highest
// open row: at 25 two rows are open and the target is still 0. At 10 even the first row is locked,
// and the sweep button goes with it.
TEST_F(PopupListRaidChallengeTest, RowsOpenAboveTheirRequirementAndTheSweepTargetFollowsTheLastChallenge) {
    struct Case {
        int cleared;
        std::vector<std::string> rows;
        int target;
        bool sweepButton;
    };
    const Case cases[] = {
        {25, {"open", "open", "Campaign 4 - 1"}, 0, true},
        {35, {"open", "open", "open"}, 2, true},
        // Equality is locked everywhere: the row, the target and the sweep button.
        {30, {"open", "open", "Campaign 4 - 1"}, 0, true},
        {10, {"Campaign 2 - 1", "Campaign 3 - 1", "Campaign 4 - 1"}, 0, false},
    };
    for (const Case& c : cases) {
        StaticData::m_LastCampaignLevelId = c.cleared;
        PopupEventRaid* popup = Open();
        ASSERT_NE(popup, nullptr);
        Deliver(DataSender::EVENT_RAID_STATUS, Status(3));
        RunFrames(1);
        PopupListRaidChallenge* list = ListOf(popup);
        EXPECT_EQ(list->m_TextBattleRemain->text(), "3/5");
        EXPECT_EQ(Rows(), c.rows) << c.cleared;
        EXPECT_EQ(list->m_SmashRaidInfo.m_RaidIndex, c.target) << c.cleared;
        EXPECT_EQ(list->m_GoButtonClear->activeSelf(), c.sweepButton) << c.cleared;
        // Asserted because the next lines read index 2.
        ASSERT_EQ(list->m_ListRaid.size(), 3u);
        EXPECT_EQ(list->m_ListRaid[2].m_ListMonsterId, (Longs{9002}));
        EXPECT_EQ(list->m_ListRaid[2].m_Power, 3000);
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// Six challenges require 10 to 60. At 35 the first three are open but the last isn't, so the list
// stays at the top; at 61 the last one opens and the list moves down.
TEST_F(PopupListRaidChallengeTest, OnlyAnOpenLastChallengeScrollsTheListToTheOneBeforeIt) {
    std::vector<Longs> status = {{2, 3, 5, 40}};
    // The header has to stay in front: the loop appends the challenges behind it.
    for (int64_t req = 10; req <= 60; req += 10) status.push_back({1000, req, 1, 500, -1, 9001});
    struct Case {
        int cleared;
        bool scrolls;
    };
    for (const Case& c : {Case{35, false}, Case{61, true}}) {
        StaticData::m_LastCampaignLevelId = c.cleared;
        PopupEventRaid* popup = Open();
        Deliver(DataSender::EVENT_RAID_STATUS, List(status));
        // Waits a full second instead of a few frames, to give the scroll time before its position
        // is read.
        RunFor(1.f);
        VerticalPoolGroup* pool = ListOf(popup)->m_PoolGroup.get();
        EXPECT_EQ(pool->pointTo.y > 0.f, c.scrolls) << c.cleared;
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// Follows one battle from the click on a row, through the choice of a line-up and the request, to
// the stored record and the scene to go back to. The reply must come after the request, as it
// would from a server.
TEST_F(PopupListRaidChallengeTest, TheBattleSends317AndReturnsToTheVillageWithThePopup) {
    PopupEventRaid* popup = Open();
    Deliver(DataSender::MODE_PLAY, Rule());
    Deliver(DataSender::EVENT_RAID_STATUS, Status(3));
    RunFrames(1);
    CellRaidChallenge* first = nullptr;
    // Picked by name, because the first cell found need not be the first row.
    for (CellRaidChallenge* cell : engine::SceneObject::FindAll<CellRaidChallenge>())
        if (cell->sceneObject()->name() == "item_0") first = cell;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(Find("PopupEventRaid(Clone)/Content/ListRaidChallenge/Viewport/Content/item_0"), nullptr);
    PopupFormationDynamic* handed = nullptr;
    // The row hands the formation popup it opens to this callback, which lets the test reach the
    // popup without searching for it.
    first->m_ShowPopupFormationCb = [&handed](PopupFormationDynamic* p) { handed = p; };
    first->OnBattleClick();
    RunFrames(1);
    ASSERT_NE(handed, nullptr);
    ASSERT_TRUE(handed->m_enemy);
    // The enemy's power is the first number of the row's status reply, 1000.
    EXPECT_EQ(handed->m_enemy->m_TotalPower, 1000);
    auto lineUp = std::make_shared<HeroesFormation>();
    lineUp->m_Team.resize(1);
    lineUp->m_Team[0].m_LineUpHeroID[0] = 1011;
    // Stands for the player confirming the line-up. It has to be saved as the raid formation as
    // well as sent.
    handed->m_ButtonActionClickCb(lineUp);
    RunFrames(1);
    EXPECT_EQ(SettingManager::GetFormationRaid().m_Team[0].m_LineUpHeroID[0], 1011);
    const auto sent = SentPayloads(DataSender::EVENT_RAID_BATTLE);
    ASSERT_EQ(sent.size(), 1u);
    // Raid type and challenge index come first, both 0 for the first row of Rain; the server's
    // hero ids follow in line-up order.
    Longs expected = {0, 0};
    for (int64_t id : lineUp->ToListServerHeroId()) expected.push_back(id);
    EXPECT_EQ(sent[0].aLong(), expected);

    Deliver(DataSender::EVENT_RAID_BATTLE, Battle(1));
    RunFrames(2);
    ASSERT_NE(StaticData::m_ListBattleData, nullptr);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_RAID_RAIN_VILLAGE);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "VillageScene");
    (void)popup;
}

// A sweep passes through three steps: the picker asks for the number of turns, the formation popup
// asks for a line-up, and then the request goes out. The turns change only with the reply: 5 - 3
// shows 2/5, 3 - 3 shows 0/5 and takes the red dot away, and a lost sweep leaves 5/5.
TEST_F(PopupListRaidChallengeTest, AWonSweepSpendsItsTurnsAndTheLastOnesRemoveTheRedDot) {
    struct Case {
        int left;
        int picked;
        int teamWin;
        std::string shown;
        bool dot;
    };
    const Case cases[] = {{5, 3, 1, "2/5", true}, {3, 3, 1, "0/5", false}, {5, 3, 2, "5/5", true}};
    for (const Case& c : cases) {
        // Set again in each pass, because the second case removes it and the third expects to find
        // it.
        NotificationManager::Instance().EnableNotifyId(NotificationManager::ID_NOTIFY_EVENTRAID_1);
        PopupEventRaid* popup = Open();
        Deliver(DataSender::EVENT_RAID_STATUS, Status(c.left));
        RunFrames(1);
        PopupListRaidChallenge* list = ListOf(popup);
        list->OnSmashClick();
        RunFrames(1);
        auto* picker = engine::SceneObject::FindFirst<PopupSmash>();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->m_SmashClickCb);
        picker->m_SmashClickCb(c.picked);
        RunFrames(1);
        auto* lineUpPopup = engine::SceneObject::FindFirst<PopupFormationDynamic>();
        ASSERT_NE(lineUpPopup, nullptr);
        // Unlike a battle on a single row, a sweep gives the formation popup no enemy to show.
        EXPECT_EQ(lineUpPopup->m_enemy, nullptr);
        lineUpPopup->m_ButtonActionClickCb(std::make_shared<HeroesFormation>());
        RunFrames(2);
        // Confirming closes the formation popup before any reply has come.
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupFormationDynamic>(), nullptr);
        const auto sent = SentPayloads(DataSender::EVENT_RAID_SMASH);
        ASSERT_FALSE(sent.empty());
        // The last request is read, as earlier passes have sent theirs too. Raid type 0, challenge
        // 2 and the picked turns lead the payload; index 2 is the target because level 250 lies
        // above its requirement of 30. The line-up behind them isn't compared.
        EXPECT_EQ(Longs(sent.back().aLong().begin(), sent.back().aLong().begin() + 3),
                  (Longs{0, 2, c.picked}));
        Deliver(DataSender::EVENT_RAID_SMASH, Battle(c.teamWin));
        RunFrames(1);
        EXPECT_EQ(list->m_TextBattleRemain->text(), c.shown) << c.left;
        EXPECT_EQ(
            NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_EVENTRAID_1),
            c.dot)
            << c.left;
        EXPECT_NE(engine::SceneObject::FindFirst<PopupBattleEnd>(), nullptr);
        for (auto* end : engine::SceneObject::FindAll<PopupBattleEnd>()) engine::Destroy(end->sceneObject());
        // The picker is still there after its callback, and the next pass's FindFirst could return
        // it instead of the new one.
        engine::Destroy(picker->sceneObject());
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// The header starts with 0 purchases and 0 turns, so both clicks end in a toast: the sweep never
// reaches its picker, and buying points to VIP.
TEST_F(PopupListRaidChallengeTest, WithoutTurnsOrPurchasesTheClientRefusesAndAPurchaseSends318) {
    PopupEventRaid* popup = Open();
    Deliver(DataSender::EVENT_RAID_STATUS, List({{0, 0, 5, 40}, {1000, 10, 1, 500, -1, 9001}}));
    RunFrames(1);
    PopupListRaidChallenge* list = ListOf(popup);
    list->OnSmashClick();
    EXPECT_EQ(Toast::LastText(), "No turns");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupSmash>(), nullptr);
    list->ButtonBuyTurnClick();
    EXPECT_EQ(Toast::LastText(), "Upgrade VIP");

    // Now two purchases are allowed, with still no turns left. The click follows without a frame
    // between, so the client must take in the reply during Deliver itself.
    Deliver(DataSender::EVENT_RAID_STATUS, List({{2, 0, 5, 40}, {1000, 10, 1, 500, -1, 9001}}));
    list->ButtonBuyTurnClick();
    RunFrames(1);
    auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->m_BuyClickCb);
    // The request carries raid type 0 and the number of turns bought, 2.
    buy->m_BuyClickCb(2);
    RunFrames(1);
    ASSERT_EQ(SentPayloads(DataSender::EVENT_RAID_BUY_TURN).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::EVENT_RAID_BUY_TURN)[0].aLong(), (Longs{0, 2}));
    // The client takes its new values from the reply and doesn't work them out: 2 and 5 become the
    // text 2/5, and 920 becomes the gem balance.
    Deliver(DataSender::EVENT_RAID_BUY_TURN, NetworkController::Selialize(nettest::Longs({0, 2, 5, 920})));
    EXPECT_EQ(list->m_TextBattleRemain->text(), "2/5");
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 920);
}

// A row reaches its list through the static Instance, which must be null once the list is gone; a
// click then has to end quietly instead of opening a formation popup.
TEST_F(PopupListRaidChallengeTest, ARowWithoutItsListDoesNothing) {
    PopupEventRaid* popup = Open();
    Deliver(DataSender::EVENT_RAID_STATUS, Status(3));
    RunFrames(1);
    CellRaidChallenge* first = engine::SceneObject::FindFirst<CellRaidChallenge>();
    ASSERT_NE(first, nullptr);
    // Only the list component is destroyed, not its scene object, so the row stays in the scene
    // and can still be clicked.
    engine::Destroy(popup->m_PopupListRaidChallenge.get());
    RunFrames(1);
    EXPECT_EQ(PopupListRaidChallenge::Instance, nullptr);
    first->OnBattleClick();
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupFormationDynamic>(), nullptr);
}

}  // namespace
