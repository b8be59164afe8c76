// The guild boss popup against scripted replies: the start tab's panels for each status and role, the
// fee and fight counts, seven enemy slots, the damage progress with a zero total, the ranking reversed,
// the rank rewards, and a fight that replays in mode 6 and comes back to the guild home with the popup.
#include <gtest/gtest.h>

#include "GuildFundFixture.h"
#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/ListBattleData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Slider.h"
#include "engine/Transform.h"
#include "formation/FormationTemplates.h"
#include "formation/ModePlay.h"
#include "frame/FrameTestScene.h"
#include "frame/base/PopupId.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "guild/CellBossTopDamage.h"
#include "guild/GuildBossPanels.h"
#include "guild/PopupRankingRewards.h"
#include "heroes/CanvasHero.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/proto/BattleMessages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"
#include "state/models/MonsterModel.h"

namespace {

using guildtest::Longs;
using guildtest::User;
using guildtest::Users;
using guildtest::Vector;
using guildtest::Vectors;

constexpr int kBoss = 9001;         // a monster with a battle look
// This monster is registered and links to hero 32, but no battle data is added for that hero. The
// monster is therefore found and only its look is missing.
constexpr int kBossWithoutLook = 9002;

engine::Bytes Status(int status, int countdown, Longs progress, Longs fights, Longs boss) {
    // The progress numbers go behind status and countdown in the first vector; the fights and the
    // boss ids each get their own. Status(2, 600, {1, 10, 100, 100}, {2, 3, 20}, {9001}) gives {2,
    // 600, 1, 10, 100, 100}, {2, 3, 20} and {9001}.
    Longs first{status, countdown};
    first.insert(first.end(), progress.begin(), progress.end());
    return Vectors({first, fights, boss});
}

// The popup is driven by replies alone: a test opens it, delivers a status, ranking or battle,
// runs frames and reads the nested panels. The guild role, the tokens and the data for the next
// scene sit in shared state, so a test sets what it needs before acting.
class PopupBossGuildTest : public GuildFundFixture {
protected:
    void SetUp() override {
        GuildFundFixture::SetUp();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupBossGuild::RegisterTemplate();
        // The fight test really changes scenes, to the battle and then to the guild home, so both
        // names must be known to the scene manager.
        for (const char* name : {"BattleScene", "GuildScene"}) frametest::RegisterScene(name);
        DbManager& db = DbManager::GetInstance();
        for (auto [id, link] : {std::pair{kBoss, 31}, std::pair{kBossWithoutLook, 32}}) {
            auto monster = std::make_shared<MonsterModel>();
            monster->m_MonsterId = id;
            monster->m_HeroLink = link;
            db.m_ListMonsterModel.push_back(monster);
        }
        // Only hero 31 gets battle data. That is the one difference between the two bosses, and
        // the test for a missing look depends on it.
        DbBattleHeroes::GetInstance().addHero(std::make_shared<HeroBattleInfo>(31));
        for (int key : {1001, 6}) {
            auto item = std::make_shared<ItemConsumable>();
            item->m_ItemKey = key;
            db.m_ListItemConsumable.push_back(item);
        }
    }
    void TearDown() override {
        // Both singletons were filled in SetUp and are emptied here, so that one test's heroes do
        // not give a look to another test's boss.
        DbManager::ClearInstance();
        DbBattleHeroes::ResetInstance();
        GuildFundFixture::TearDown();
    }
    // Returns with the popup open but without a status, as the request goes out and the reply is
    // left to the test. Until a reply arrives neither the sign-up nor the battle panel is active.
    PopupBossGuild* Open() {
        PopupBossGuild* popup = PopupBossGuild::ShowUp();
        RunFrames(3);
        return popup;
    }
    PanelBossSignUp& SignUp(PopupBossGuild& p) { return *p.m_PanelBossStart->m_panelBossSignUp; }
    PanelBossBattle& Battle(PopupBossGuild& p) { return *p.m_PanelBossStart->m_panelBossBattle; }
};

TEST_F(PopupBossGuildTest, TheStartTabShowsThePanelOfTheStatusForEachRole) {
    struct Case {
        const char* name;
        int status;
        GuildRole role;
        Longs boss;
        bool signUp, battle, button, notice, countdown, closedEffect;
        std::string noticeText;
    };
    // While the boss is closed only the leader gets the button; a co-leader sees the same notice
    // as a member. Once it is opened the leader loses the button too and everyone waits for the
    // countdown. In status 2 the battle panel replaces the sign-up panel.
    const Case cases[] = {
        {"closed, leader", 0, GuildRole::LEADER, {}, true, false, true, false, false, true, ""},
        {"closed, co-leader", 0, GuildRole::CO_LEADER, {}, true, false, false, true, false, true,
         "This boss has not been unlock"},
        {"closed, member", 0, GuildRole::MEMBER, {}, true, false, false, true, false, true,
         "This boss has not been unlock"},
        {"opened", 1, GuildRole::LEADER, {kBoss}, true, false, false, true, true, false, "Boss opened, be prepared!"},
        {"fights", 2, GuildRole::MEMBER, {kBoss}, false, true, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        // The role is set before the popup opens, since it comes from the shared context and not
        // from the reply.
        GameContext::GetIntance().m_GuildRole = c.role;
        PopupBossGuild* popup = Open();
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(CountSent(DataSender::GUILD_BOSS_STATUS) >= 1, true);
        Deliver(DataSender::GUILD_BOSS_STATUS, Status(c.status, 90, {0, 0, 0, 100}, {3, 3, 0}, c.boss));
        RunFrames(1);
        PanelBossSignUp& s = SignUp(*popup);
        EXPECT_EQ(s.sceneObject()->activeInHierarchy(), c.signUp) << c.name;
        EXPECT_EQ(Battle(*popup).sceneObject()->activeInHierarchy(), c.battle) << c.name;
        // The details of the sign-up panel are checked only when it is shown, so the expectations
        // for the fights row past the first two flags are not used.
        if (c.signUp) {
            EXPECT_EQ(Shown(s.m_goButtonSignUp), c.button) << c.name;
            EXPECT_EQ(Shown(s.m_TextNotifySignUp), c.notice) << c.name;
            if (c.notice) {
                EXPECT_EQ(Text(s.m_TextNotifySignUp), c.noticeText) << c.name;
            }
            EXPECT_EQ(Shown(s.textcountDown), c.countdown) << c.name;
            EXPECT_EQ(Shown(s.m_SpineEff), c.closedEffect) << c.name;
            // The boss figure and the closed effect exclude each other: a closed boss has no id in
            // the reply, so there is nothing to draw.
            EXPECT_EQ(Shown(s.m_Boss), !c.closedEffect) << c.name;
            // 0.8627451 is 220 / 255: the background is darkened while the boss is closed and at
            // full brightness once it is opened.
            EXPECT_FLOAT_EQ(s.m_ColorBgr->color().r, c.closedEffect ? 0.8627451f : 1.f) << c.name;
        }
        engine::Destroy(popup->sceneObject());
        RunFrames(2);
    }
}

TEST_F(PopupBossGuildTest, AStatusOutsideTheKnownOnesOrAShortReplyChangesNoPanel) {
    PopupBossGuild* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Status 7 belongs to no panel. Both panels stay inactive, as they were before the reply,
    // instead of falling back to one of them.
    Deliver(DataSender::GUILD_BOSS_STATUS, Status(7, 0, {}, {}, {}));
    RunFrames(1);
    EXPECT_FALSE(SignUp(*popup).sceneObject()->activeSelf());
    EXPECT_FALSE(Battle(*popup).sceneObject()->activeSelf());
    // The status of 2 would open the battle panel, but the third vector is missing. The reply is
    // dropped as a whole, not applied as far as it goes.
    Deliver(DataSender::GUILD_BOSS_STATUS, Vectors({{2, 90}, {3, 3, 0}}));
    RunFrames(1);
    EXPECT_FALSE(Battle(*popup).sceneObject()->activeSelf());
}

TEST_F(PopupBossGuildTest, TheFightButtonFollowsTheFeeAndTheFightsLeft) {
    struct Case {
        const char* name;
        Longs fights;
        bool button, fee, notice;
        float leftPadding;
        std::string count;
    };
    // The numbers are fights left, fights in total and fee. A fee of 0 hides the fee group, and
    // the left padding grows from 0 to 30 to match the right side. With no fight left the notice
    // takes the button's place even though a fee of 50 is given; the -1 padding in that row is not
    // compared.
    const Case cases[] = {
        {"free fight", {3, 3, 0}, true, false, false, 30.f, "Number fight: 3/3"},
        {"paid fight", {2, 3, 20}, true, true, false, 0.f, "Number fight: 2/3"},
        {"no fight left", {0, 3, 50}, false, false, true, -1.f, "Number fight: 0/3"},
    };
    PopupBossGuild* popup = Open();
    ASSERT_NE(popup, nullptr);
    // All cases run on one popup, so each status must also undo what the last one showed or hid.
    for (const Case& c : cases) {
        Deliver(DataSender::GUILD_BOSS_STATUS, Status(2, 600, {1, 10, 100, 100}, c.fights, {kBoss}));
        RunFrames(1);
        PanelBossBattle& b = Battle(*popup);
        EXPECT_EQ(Shown(b.m_buttonBattle), c.button) << c.name;
        EXPECT_EQ(Shown(b.m_Notify), c.notice) << c.name;
        EXPECT_EQ(Text(b.txtNumAttack), c.count) << c.name;
        if (c.button) {
            EXPECT_EQ(Shown(b.m_GoFeeAtk), c.fee) << c.name;
            EXPECT_FLOAT_EQ(b.m_LayoutButtonAttack->padding().left, c.leftPadding) << c.name;
            EXPECT_FLOAT_EQ(b.m_LayoutButtonAttack->padding().right, 30.f) << c.name;
        } else {
            EXPECT_EQ(Text(b.m_Notify), I2LanguagesHelper::GetTranslation("MSG_YOU_HAVE_RUN_OUT_OF_TURNS"));
        }
    }
}

TEST_F(PopupBossGuildTest, EverySecondStatusKeepsSevenEnemySlotsWithTheBossInTheMiddle) {
    PopupBossGuild* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The same status arrives twice to show that the slots are rebuilt, not added to: appending
    // would leave 14 after the second round.
    for (int i = 0; i < 2; ++i) {
        Deliver(DataSender::GUILD_BOSS_STATUS, Status(2, 600, {}, {3, 3, 0}, {kBoss}));
        RunFrames(1);
        PanelBossBattle& b = Battle(*popup);
        ASSERT_EQ(b.listMonster.size(), 7u);
        EXPECT_TRUE(Shown(b.m_HeroBoss));
    }
    // A boss without a battle look leaves its slot empty and hides the figure, with a log line.
    Deliver(DataSender::GUILD_BOSS_STATUS, Status(2, 600, {}, {3, 3, 0}, {kBossWithoutLook}));
    RunFrames(1);
    PanelBossBattle& b = Battle(*popup);
    ASSERT_EQ(b.listMonster.size(), 7u);
    EXPECT_FALSE(Shown(b.m_HeroBoss));
    // The log line names the monster id from the reply, 9002, not the hero key it links to.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Guild boss without a battle look: 9002"));
    // No boss hides the figure and keeps the slots.
    Deliver(DataSender::GUILD_BOSS_STATUS, Status(2, 600, {}, {3, 3, 0}, {}));
    RunFrames(1);
    EXPECT_FALSE(Shown(b.m_HeroBoss));
    EXPECT_EQ(b.listMonster.size(), 7u);
}

TEST_F(PopupBossGuildTest, TheDamageProgressShowsAnEmptyBarForATotalOfZeroOrLess) {
    PopupBossGuild* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The start tab is the open one, yet the status reply updates this panel as well, so its
    // progress is already right when the player switches tabs.
    PanelBossTopDamage& top = *popup->m_PanelBossTopDmg;
    struct Case {
        Longs progress;
        bool cell;
        float slider;
        std::string text;
        engine::Vec2 list;
    };
    // The numbers are a flag, the damage done, the total and the multiplier. 25000 of 100000 fills
    // a quarter of the bar. A total of 0 or -3 gives an empty bar instead of a division by zero or
    // a negative value. A flag of 0 hides the cell, and the list takes over its space.
    const Case cases[] = {
        {{1, 25000, 100000, 150}, true, 0.25f, "25K / 100K", PanelBossTopDamage::kListSizeWithTotal},
        {{1, 500, 0, 100}, true, 0.f, "500 / 0", PanelBossTopDamage::kListSizeWithTotal},
        {{1, 500, -3, 100}, true, 0.f, "500 / -3", PanelBossTopDamage::kListSizeWithTotal},
        {{0, 500, 1000, 100}, false, 0.f, "", PanelBossTopDamage::kListSizeFull},
    };
    for (const Case& c : cases) {
        Deliver(DataSender::GUILD_BOSS_STATUS, Status(1, 60, c.progress, {3, 3, 0}, {kBoss}));
        RunFrames(1);
        EXPECT_EQ(top.m_CellTotalDmg->activeSelf(), c.cell) << c.progress[2];
        EXPECT_EQ(top.m_GoScroll->transform()->sizeDelta().y, c.list.y) << c.progress[2];
        if (c.cell) {
            EXPECT_FLOAT_EQ(top.sliderValue->value(), c.slider) << c.progress[2];
            EXPECT_EQ(Text(top.textProgress).empty(), false);
            EXPECT_EQ(Text(top.numberMultiplier), std::to_string(c.progress[3]) + " %");
        }
    }
}

TEST_F(PopupBossGuildTest, TheTopDamageTabRanksTheLastUserFirst) {
    PopupBossGuild* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Switching tabs swaps the two panels and asks for the ranking, which is not requested before
    // the tab is opened.
    popup->OnTabActive(0, PopupBossGuild::TAB_BUTTON_TOP_DAMAGE);
    RunFrames(2);
    EXPECT_TRUE(popup->m_PanelBossTopDmg->sceneObject()->activeSelf());
    EXPECT_FALSE(popup->m_PanelBossStart->sceneObject()->activeSelf());
    EXPECT_EQ(CountSent(DataSender::GUILD_BOSS_TOP), 1);
    // The reply comes with the lowest damage first. The panel turns it around, so the last user
    // gets rank 1 and the first one rank 3.
    Deliver(DataSender::GUILD_BOSS_TOP, Users({{"Low", 3, 100}, {"Mid", 4, 5000}, {"<i>Top</i>", 5, 90000}}));
    RunFrames(2);
    PanelBossTopDamage& top = *popup->m_PanelBossTopDmg;
    ASSERT_EQ(top.m_Ranking.size(), 3u);
    EXPECT_EQ(top.m_Ranking[0].m_PlayerName, "<i>Top</i>");
    EXPECT_EQ(top.m_Ranking[0].m_Rank, 1);
    EXPECT_EQ(top.m_Ranking[1].m_Rank, 2);
    EXPECT_EQ(top.m_Ranking[2].m_PlayerName, "Low");
    EXPECT_EQ(top.m_Ranking[2].m_Rank, 3);
    EXPECT_TRUE(top.m_BoxData->activeSelf());
    EXPECT_FALSE(top.m_BoxNone->activeSelf());
    auto cells = top.m_PoolGroup->getListGoCellActive();
    ASSERT_GE(cells.size(), 3u);
    auto* first = cells[0]->Get<CellBossTopDamage>();
    EXPECT_EQ(Text(first->m_TextPlayername), "<i>Top</i>");
    // Player names are free text, so rich text is off for this label: the tags in the name appear
    // as typed instead of turning it italic.
    EXPECT_FALSE(first->m_TextPlayername->richText());
    EXPECT_EQ(Text(first->m_Damage), "90K");
    // The hall's guild flag wins over the player's own.
    EXPECT_EQ(top.m_ShownGuildFlag, GameContext::GetIntance().m_GuildFlagId);
    // The id is static and is read when a ranking arrives, so it is set before the next reply.
    // While it was not set, the player's own flag was shown.
    PanelBossTopDamage::GuildId = 12;
    // An empty ranking is a valid reply: the list gives way to the box for no data, and the flag
    // is still updated.
    Deliver(DataSender::GUILD_BOSS_TOP, Users({}));
    RunFrames(2);
    EXPECT_EQ(top.m_ShownGuildFlag, 12);
    EXPECT_FALSE(top.m_BoxData->activeSelf());
    EXPECT_TRUE(top.m_BoxNone->activeSelf());
}

TEST_F(PopupBossGuildTest, TheRewardsShowTagsForTheTopThreeAndTheRankTextOtherwise) {
    PopupRankingRewards* popup = PopupRankingRewards::ShowUp();
    RunFrames(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CountSent(DataSender::GUILD_BOSS_BONUS), 1);
    pbdson::BigListCommonVector big;
    pbdson::ListCommonVector rows;
    // The rank is sent as text because it can be a band. "1" gets a tag image in place of the
    // text, while "4-10" is shown as it stands.
    for (const char* rank : {"1", "4-10"}) {
        pbdson::CommonVector v = nettest::Longs({1, 100, 3, 1, 6, 20});
        v.aString() = {rank};
        rows.aVector().push_back(std::move(v));
    }
    pbdson::ListCommonVector extra;
    pbdson::CommonVector item = nettest::Longs({77});
    item.aString() = {"Help text"};
    extra.aVector().push_back(item);
    // The order of the two parts matters: the reward rows come first, then the extra part, whose
    // single entry brings both the help text and the game item.
    big.bigVector() = {rows, extra};
    Deliver(DataSender::GUILD_BOSS_BONUS, NetworkController::Selialize(big));
    RunFrames(2);
    ASSERT_EQ(popup->m_Rewards.size(), 2u);
    EXPECT_EQ(popup->m_Help, "Help text");
    ASSERT_NE(popup->m_GameItem, nullptr);
    auto cells = popup->m_PoolRank->getListGoCellActive();
    ASSERT_EQ(cells.size(), 2u);
    auto* top = cells[0]->Get<CellTopRewardBoss>();
    EXPECT_TRUE(Shown(top->m_ImageTagRank));
    EXPECT_FALSE(Shown(top->m_Rank));
    // The six numbers of a row make two reward items.
    EXPECT_EQ(top->m_ListGoGameItem.size(), 2u);
    auto* band = cells[1]->Get<CellTopRewardBoss>();
    EXPECT_FALSE(Shown(band->m_ImageTagRank));
    EXPECT_EQ(Text(band->m_Rank), "4-10");
}

TEST_F(PopupBossGuildTest, AFightIsReplayedInModeSixAndComesBackToTheGuildHomeWithThePopup) {
    // The starting 50 differs from the 45 in the battle reply, so the check below shows that the
    // reply set the new value.
    GameContext::GetIntance().m_PelkToken = 50;
    PopupBossGuild* popup = Open();
    ASSERT_NE(popup, nullptr);
    Deliver(DataSender::GUILD_BOSS_STATUS, Status(2, 600, {1, 0, 100, 100}, {3, 3, 0}, {kBoss}));
    RunFrames(1);
    // The click only opens the line-up popup. The test then delivers the battle reply directly,
    // without confirming a line-up.
    Battle(*popup).ButtonBattleClick();
    RunFrames(2);
    EXPECT_NE(engine::SceneObject::Find("PopupFormationDynamic(Clone)"), nullptr);

    pbdson::PbListBattleResult record;
    record.set_battleMode(6);
    record.set_teamWin(1);
    record.aBattle().emplace_back();
    // The last of these numbers, 45, becomes the player's token count. It arrives with the battle
    // record, so the count is already right before the replay starts.
    record.set_info(nettest::Longs({2, 20, 3, 45}));
    // A Ref turns false once its object is destroyed, so it can be tested after the scene change,
    // when a plain reference would point to a removed panel.
    engine::Ref<PanelBossBattle> panel(&Battle(*popup));
    Deliver(DataSender::GUILD_BOSS_BATTLE, NetworkController::Selialize(record));
    RunFrames(1);
    EXPECT_EQ(GameContext::GetIntance().m_PelkToken, 45);
    ASSERT_NE(StaticData::m_ListBattleData, nullptr);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_GUILD_BOSS);
    // Unlike a scout fight, this one needs both fields: the scene to load after the battle and the
    // popup to open in it. They are set before the battle scene loads, as the popup does not
    // outlive the change.
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "GuildScene");
    EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupBossGuild);
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BattleScene");
    EXPECT_FALSE(panel);
    EXPECT_EQ(engine::SceneObject::Find("PopupBossGuild(Clone)"), nullptr);

    // The battle's end loads the guild home, whose base opens the popup, which asks the status again.
    const int asked = CountSent(DataSender::GUILD_BOSS_STATUS);
    // This stands for the end of the battle, which returns to the stored scene.
    engine::SceneManager::LoadScene(StaticData::m_SceneBackAfterBattle);
    RunFrames(4);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "GuildScene");
    EXPECT_NE(engine::SceneObject::Find("PopupBossGuild(Clone)"), nullptr);
    EXPECT_EQ(CountSent(DataSender::GUILD_BOSS_STATUS), asked + 1);
    // The stored id is used up by opening the popup; left in place, it would open the popup again
    // on later visits to the scene.
    EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupNone);
}

}  // namespace
