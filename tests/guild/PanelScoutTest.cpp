// The scouting tab and the boss attack popup against scripted replies: the scout status by its number
// of vectors, the boss line-up rule (dead, unknown and extra groups), the countdown and the search
// that asks 444 after 1.8 s, a claim, the level-limit text, the attack and the sweep with their
// payloads, the battle's return to the friends popup, and the stamina tick of the popup.
#include <gtest/gtest.h>

#include "GuildFundFixture.h"
#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/Animator.h"
#include "engine/Slider.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/FrameTestScene.h"
#include "frame/TestWords.h"
#include "frame/base/PopupId.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "guild/friends/PanelScout.h"
#include "guild/friends/PopupAtkBossScout.h"
#include "heroes/CanvasHero.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/proto/BattleMessages.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"
#include "state/models/LineupData.h"
#include "state/models/MonsterModel.h"
#include "state/models/UserFriendModel.h"

namespace {

using guildtest::Longs;
using guildtest::Vectors;

// Both known ids are registered as monsters in SetUp. 7199 is left out on purpose, so looking it
// up finds nothing and the tests can show what an unresolved group does to the line-up.
constexpr int kMonsterA = 7101, kMonsterB = 7102, kUnknownMonster = 7199;
// These are the hero keys that the two monsters link to. A group names only its monster, and its
// hero is reached through this link.
constexpr int kHeroA = 31, kHeroB = 32;
constexpr int kGoldKey = 1;

// One monster group: id, level, current HP, maximum HP.
Longs Group(int64_t id, int64_t level, int64_t hp, int64_t maxHp) { return {id, level, hp, maxHp}; }

// A scout status with a boss: [stamina, limit, power, groups...] and the reward preview.
engine::Bytes BossStatus(int stamina, int limit, int power, const std::vector<Longs>& groups,
                         Longs reward = {kGoldKey, 500}) {
    // The groups are laid flat behind three leading numbers, four numbers each, so group k starts
    // at index 3 + 4k. BossStatus(3, 40, 900, {Group(7101, 1, 50, 100)}) gives {3, 40, 900, 7101,
    // 1, 50, 100}.
    Longs first{stamina, limit, power};
    for (const Longs& g : groups) first.insert(first.end(), g.begin(), g.end());
    // The second vector matters even to tests that ignore rewards: a status of two vectors means a
    // boss, while a status of one vector is read as a countdown.
    return Vectors({first, reward});
}

// Each test opens a panel or popup, feeds it replies with Deliver, runs frames and then reads
// widgets, sent requests and the shared GameContext. Frames must run between a reply or click and
// its check wherever the effect needs an update to show.
class PanelScoutTest : public GuildFundFixture {
protected:
    void SetUp() override {
        GuildFundFixture::SetUp();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupSmashBoss::RegisterTemplate();
        PopupEnemyInfo::RegisterTemplate();
        PanelScout::RegisterTemplate();
        PopupAtkBossScout::RegisterTemplate();
        frametest::RegisterScene("BattleScene");
        DbManager& db = DbManager::GetInstance();
        // A monster and its hero are added as a pair, because a slot needs both: the monster id
        // from the reply leads to m_HeroLink, and that must match an m_HeroKey.
        for (auto [id, link] : {std::pair{kMonsterA, kHeroA}, std::pair{kMonsterB, kHeroB}}) {
            auto monster = std::make_shared<MonsterModel>();
            monster->m_MonsterId = id;
            monster->m_HeroLink = link;
            db.m_ListMonsterModel.push_back(monster);
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroKey = link;
            hero->genWeapon = 1;
            db.m_ListHeroModel.push_back(hero);
        }
        auto gold = std::make_shared<ItemConsumable>();
        gold->m_ItemKey = ItemConsumable::ITEM_KEY_GOLD;
        db.m_ListItemConsumable.push_back(gold);
        UseWords({{"MSG_TITLE_SCOUT", "Scout"},
                  {"LBL_TITLE_ATTACK", "Attack"},
                  {"LBL_RECEIVE", "Claim"},
                  {"MISC_2_MSG_BOSS_KILLED", "The boss is defeated"},
                  {"MISC_2_MSG_LIMIT_LEVEL_ATK_BOSS", "Level limit:"}});
        GameContext& context = GameContext::GetIntance();
        // GameContext is shared by the whole process, so a fresh friend model per test keeps
        // stamina and the badge from leaking out of the previous one.
        context.m_UserFriend = std::make_shared<UserFriendModel>();
        // The limit of 10 and the period of 1800 seconds come back in the stamina tick test, as
        // the text "1 / 10" and as the restarted countdown.
        context.m_UserFriend->maxnumberStamina = 10;
        context.m_UserFriend->timeRefreshStamina = 1800;
        // The badge starts set, so that a claim clearing it can be told apart from a claim that
        // leaves it alone.
        context.m_UserFriend->haveScout = true;
        context.m_UserFriend->timeCountdownStamina = TimeStruct(1800);
    }
    void TearDown() override {
        // SetUp appends to the lists of this singleton, so it has to be cleared or the monsters,
        // heroes and items would pile up from test to test.
        DbManager::ClearInstance();
        GuildFundFixture::TearDown();
    }
    // Returns null when the prefab does not load, so callers assert on the result. One frame runs
    // before FillData and one after it. Opening sends a single FRIEND_SCOUT_STATUS request, and
    // the reply is left to the caller.
    PanelScout* Open() {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(PanelScout::kTemplatePath, canvas);
        PanelScout* panel = go ? go->Get<PanelScout>() : nullptr;
        RunFrames(1);
        if (panel) panel->FillData();
        RunFrames(1);
        return panel;
    }
    // The status is delivered after the panel is open and has asked for it, as in a real exchange.
    // The result may still be null and must be asserted before use.
    PanelScout* OpenWith(engine::Bytes status) {
        PanelScout* panel = Open();
        Deliver(DataSender::FRIEND_SCOUT_STATUS, std::move(status));
        RunFrames(1);
        return panel;
    }
    // A popup already marked for destruction counts as closed, so a check for null does not depend
    // on how many frames its removal takes.
    static PopupAtkBossScout* AttackPopup() {
        engine::SceneObject* go = engine::SceneObject::Find("PopupAtkBossScout(Clone)");
        return go && !go->IsDestroying() ? go->Get<PopupAtkBossScout>() : nullptr;
    }
    static PopupFormationDynamic* LineupPopup() {
        engine::SceneObject* go = engine::SceneObject::Find("PopupFormationDynamic(Clone)");
        return go && !go->IsDestroying() ? go->Get<PopupFormationDynamic>() : nullptr;
    }
    // The tests pass seven numbers here, with 0 for a place without a hero. The order is kept: the
    // payload checks compare the sent list with this one number by number.
    static std::shared_ptr<HeroesFormation> Lineup(Longs ids) {
        auto formation = std::make_shared<HeroesFormation>();
        formation->ImportFromListServerHeroId(ids);
        return formation;
    }
};

TEST_F(PanelScoutTest, TheScoutStatusShowsOneOfItsStatesByItsNumberOfVectors) {
    struct Case {
        const char* name;
        std::vector<Longs> vectors;
        bool search, countdown, grey, action, reward, boss;
        std::string countdownText, actionText, percent;
    };
    // 3723 seconds is 1 h, 2 min and 3 s, hence "01:02:03". A wait of 0 and a negative wait of -5
    // both count as ready. The boss case has groups at 40 of 100 and 80 of 100 HP, which together
    // give 60%.
    const Case cases[] = {
        {"no vector", {}, false, false, false, false, false, false, "", "", ""},
        {"one vector, waiting", {{3723}}, true, true, true, false, false, false, "01:02:03", "Scout", ""},
        {"one vector, ready", {{0}}, true, false, false, true, false, false, "", "Scout", ""},
        {"one vector, past", {{-5}}, true, false, false, true, false, false, "", "Scout", ""},
        {"two vectors",
         {{4, 999, 800, kMonsterA, 50, 40, 100, kMonsterB, 51, 80, 100}, {kGoldKey, 500}},
         false, false, false, true, true, true, "", "Attack", "60%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests add up over the cases of this loop, so the check compares with the count before
        // opening instead of a fixed number.
        const int asked = CountSent(DataSender::FRIEND_SCOUT_STATUS);
        PanelScout* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(CountSent(DataSender::FRIEND_SCOUT_STATUS), asked + 1);
        Deliver(DataSender::FRIEND_SCOUT_STATUS, Vectors(c.vectors));
        RunFrames(1);
        EXPECT_EQ(panel->m_SearchIcon->sceneObject()->activeInHierarchy(), c.search);
        EXPECT_EQ(Shown(panel->m_GroupCountdown), c.countdown);
        EXPECT_EQ(Shown(panel->m_GreyButtonAct), c.grey);
        EXPECT_EQ(Shown(panel->m_ButtonAct), c.action);
        EXPECT_EQ(Shown(panel->m_GroupReward), c.reward);
        EXPECT_EQ(Shown(panel->m_HeroPicture), c.boss);
        EXPECT_EQ(Shown(panel->m_SliderHp), c.boss);
        // The stored line-up is what the action button works from, so it has to be null in the
        // states without a boss.
        EXPECT_EQ(panel->_bossLineup != nullptr, c.boss);
        // A label is compared only in the states that show it; elsewhere the table holds an empty
        // string that is not checked.
        if (c.countdown) {
            EXPECT_EQ(Text(panel->m_TextCountdown), c.countdownText);
        }
        if (c.action) {
            EXPECT_EQ(Text(panel->m_TextAct), c.actionText);
        }
        if (c.boss) {
            EXPECT_EQ(Text(panel->m_TextPercentHp), c.percent);
            // The slider runs from 0 to 1 while the text shows whole percents, so 60% is 0.6 here.
            EXPECT_FLOAT_EQ(panel->m_SliderHp->value(), 0.6f);
            // The first number of a boss status is the stamina, and reading it also updates the
            // shared friend model, not just the panel.
            EXPECT_EQ(GameContext::GetIntance().m_UserFriend->numberStamina, 4);
            EXPECT_EQ(panel->m_RewardContainer->childCount(), 1);
        }
        // The old panel is removed and given two frames to go, so that the next case's reply and
        // lookups meet only its own panel.
        engine::Destroy(panel->sceneObject());
        RunFrames(2);
    }
}

TEST_F(PanelScoutTest, ANewStatusClearsTheRewardCellsOfTheLastOne) {
    // Each pair of key and amount in the reward vector makes one cell, so these four numbers give
    // two cells.
    PanelScout* panel = OpenWith(BossStatus(3, 999, 100, {Group(kMonsterA, 1, 50, 100)},
                                            {kGoldKey, 500, kGoldKey, 600}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_RewardContainer->childCount(), 2);
    // A single vector turns the panel back to the countdown. Everything the boss state filled in
    // must go: cells left behind would be shown again, or added to, by the next boss.
    Deliver(DataSender::FRIEND_SCOUT_STATUS, Vectors({{30}}));
    RunFrames(2);
    EXPECT_EQ(panel->m_RewardContainer->childCount(), 0);
    EXPECT_EQ(panel->_bossLineup, nullptr);
    EXPECT_FALSE(Shown(panel->m_HeroPicture));
}

TEST_F(PanelScoutTest, TheBossLineupRuleFillsSlotsByGroupPlace) {
    struct Case {
        const char* name;
        std::vector<Longs> groups;
        std::vector<int> slotPercents;  // -1: an empty slot
        int percent;
    };
    // A group's place in the reply decides its slot, and a group that cannot fill its slot leaves
    // a gap. The total is taken over filled slots only: 9 of 1000 HP truncates to 0% and is left
    // out, so that boss stands at 70%, not at the average of 0 and 70. With seven groups the first
    // six give (10 + 20 + 30 + 40 + 50 + 60) / 6 = 35, and the seventh, at 100%, does not raise
    // it.
    const Case cases[] = {
        {"an unknown monster keeps its slot empty and does not shift the next",
         {Group(kUnknownMonster, 1, 90, 100), Group(kMonsterB, 1, 40, 100)},
         {-1, 40, -1, -1, -1, -1},
         40},
        {"below 1 % leaves the slot empty",
         {Group(kMonsterA, 1, 9, 1000), Group(kMonsterB, 1, 70, 100)},
         {-1, 70, -1, -1, -1, -1},
         70},
        {"a maximum HP of 0 or less counts as dead",
         {Group(kMonsterA, 1, 5, 0), Group(kMonsterB, 1, -5, -10), Group(kMonsterA, 1, 30, 100)},
         {-1, -1, 30, -1, -1, -1},
         30},
        {"more than six groups: the seventh fills nothing",
         {Group(kMonsterA, 1, 10, 100), Group(kMonsterA, 1, 20, 100), Group(kMonsterA, 1, 30, 100),
          Group(kMonsterA, 1, 40, 100), Group(kMonsterA, 1, 50, 100), Group(kMonsterA, 1, 60, 100),
          Group(kMonsterB, 1, 100, 100)},
         {10, 20, 30, 40, 50, 60},
         35},
        {"percents truncate", {Group(kMonsterA, 1, 2, 3)}, {66, -1, -1, -1, -1, -1}, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Bytes bytes = BossStatus(1, 999, 700, c.groups);
        // The reader is static and needs no panel, so the rule is tested on the bytes alone.
        auto read = PanelScout::ReadScoutStatus(&bytes);
        ASSERT_NE(read, nullptr);
        ASSERT_NE(read->boss, nullptr);
        EXPECT_EQ(read->boss->m_Power, 700);
        // The list has six entries however many groups came in. An empty slot is therefore an
        // entry whose IsNullHeroModel is true, not a missing entry or a null pointer.
        ASSERT_EQ(read->boss->m_ListHeroModel.size(), c.slotPercents.size());
        for (size_t k = 0; k < c.slotPercents.size(); ++k) {
            const auto& slot = read->boss->m_ListHeroModel[k];
            SCOPED_TRACE(k);
            if (c.slotPercents[k] < 0) {
                EXPECT_TRUE(slot->IsNullHeroModel());
            } else {
                ASSERT_FALSE(slot->IsNullHeroModel());
                // Percents are whole numbers cut off, not rounded: 2 of 3 HP is 66, not 67.
                EXPECT_EQ(slot->GetHpPercent(), c.slotPercents[k]);
            }
        }
        EXPECT_EQ(read->boss->GetPercentHp(), c.percent);
    }
}

TEST_F(PanelScoutTest, ABossBelowOnePercentIsDeadAndTheActionClaimsIt) {
    // 9 * 100 / 1000 truncates to 0 and the second group has no HP left, so neither fills a slot.
    // With no slot filled the boss reads 0%, and the button turns from attacking to claiming.
    PanelScout* panel = OpenWith(BossStatus(2, 999, 100, {Group(kMonsterA, 1, 9, 1000), Group(kMonsterB, 1, 0, 50)}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->m_TextAct), "Claim");
    EXPECT_EQ(Text(panel->m_TextPercentHp), "0%");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ Scout boss HP: 0%"));
    EXPECT_NE(Find("Toast(Clone)"), nullptr);

    // A claim goes out within two frames, without the search delay that scouting has, although
    // both send the same request. Neither the attack popup nor the line-up popup may open for a
    // dead boss.
    panel->ActionClick();
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::FRIEND_GET_SCOUT), 1);
    EXPECT_EQ(LineupPopup(), nullptr);
    EXPECT_EQ(AttackPopup(), nullptr);

    // The claim's reward is applied and shown; the scout badge clears.
    GameContext::GetIntance().m_Gold = 100;
    // The reply holds the item key, the new total and the gain. The numbers agree with the gold
    // set above: 100 + 600 = 700.
    Deliver(DataSender::FRIEND_GET_SCOUT, guildtest::Vector({kGoldKey, 700, 600}));
    RunFrames(2);
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 700);
    EXPECT_FALSE(GameContext::GetIntance().m_UserFriend->haveScout);
    EXPECT_NE(Find("PopupShowBonusEffect(Clone)"), nullptr);
}

TEST_F(PanelScoutTest, AClaimWithoutABodyKeepsTheScoutBadge) {
    PanelScout* panel = OpenWith(BossStatus(2, 999, 100, {Group(kMonsterA, 1, 0, 100)}));
    ASSERT_NE(panel, nullptr);
    // A reply with no payload gives nothing, so the badge has to stay for the player to claim
    // again. The reply is handled even though no button was pressed here.
    Deliver(DataSender::FRIEND_GET_SCOUT);
    RunFrames(2);
    EXPECT_TRUE(GameContext::GetIntance().m_UserFriend->haveScout);
}

TEST_F(PanelScoutTest, TheActionDoesNothingDuringTheCountdownAndScoutsOnceItIsOver) {
    PanelScout* panel = OpenWith(Vectors({{3}}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->m_TextCountdown), "00:00:03");
    // This press falls into the countdown. The request count is read only 3.6 s later, long enough
    // for a search wrongly started here to have sent its request after 1.8 s.
    panel->ActionClick();
    // Slightly more than a second, so that one tick has surely happened and the second one has
    // not.
    RunFor(1.1f);
    EXPECT_EQ(Text(panel->m_TextCountdown), "00:00:02");
    EXPECT_TRUE(Shown(panel->m_GreyButtonAct));
    // Together with the 1.1 s above this makes 3.6 s, past the end of the 3 s countdown. The panel
    // changes its buttons by itself, with no new status from the server.
    RunFor(2.5f);
    EXPECT_EQ(CountSent(DataSender::FRIEND_GET_SCOUT), 0);
    EXPECT_FALSE(Shown(panel->m_GroupCountdown));
    EXPECT_TRUE(Shown(panel->m_ButtonAct));
    EXPECT_FALSE(Shown(panel->m_GreyButtonAct));

    panel->ActionClick();
    panel->ActionClick();  // a second press during the search starts nothing more
    RunFrames(1);
    // The touch blocker covers the screen while the search plays, so the player cannot start
    // anything else before the request goes out.
    EXPECT_NE(engine::SceneObject::Find("PopupBlockTouch(Clone)"), nullptr);
    ASSERT_TRUE(panel->m_SearchIcon->enabled());
    ASSERT_NE(panel->m_SearchIcon->currentClip(), nullptr);
    EXPECT_EQ(panel->m_SearchIcon->currentClip()->name(), "search");
    // The two waits close in on the 1.8 s delay from both sides: at about 1.7 s nothing is sent
    // and the icon still plays, at about 1.9 s the request is out and the icon has stopped.
    RunFor(1.7f);
    EXPECT_EQ(CountSent(DataSender::FRIEND_GET_SCOUT), 0);
    EXPECT_TRUE(panel->m_SearchIcon->enabled());
    RunFor(0.2f);
    EXPECT_EQ(CountSent(DataSender::FRIEND_GET_SCOUT), 1);
    EXPECT_FALSE(panel->m_SearchIcon->enabled());
    RunFor(0.3f);
    EXPECT_EQ(engine::SceneObject::Find("PopupBlockTouch(Clone)"), nullptr);
    // A further wait shows that the second press did not queue a later request, and that the panel
    // asked for its status only once, on opening.
    RunFor(3);
    EXPECT_EQ(CountSent(DataSender::FRIEND_GET_SCOUT), 1);
    EXPECT_EQ(CountSent(DataSender::FRIEND_SCOUT_STATUS), 1);
}

TEST_F(PanelScoutTest, TheLevelLimitTextIsHiddenOnlyForNineHundredNinetyNine) {
    struct Case {
        int limit;
        bool shown;
    };
    // Only 999 hides the text. 0 is shown like any other limit, so it must not be treated as "no
    // limit".
    for (const Case c : {Case{999, false}, Case{0, true}, Case{55, true}}) {
        SCOPED_TRACE(c.limit);
        const engine::Bytes bytes = BossStatus(1, c.limit, 100, {Group(kMonsterA, 1, 50, 100)});
        auto read = PanelScout::ReadScoutStatus(&bytes);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->limitLevelAtkBoss, c.limit);
        // The popup is opened directly with the decoded line-up, a stamina of 1 and the limit, so
        // the panel plays no part in this check.
        PopupAtkBossScout* popup = PopupAtkBossScout::ShowUp(read->boss, 1, c.limit);
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        EXPECT_EQ(Shown(popup->m_TextDesc), c.shown);
        // The text is filled in for 999 as well; only its visibility differs. The space between
        // the label and the number comes from the popup, as the translated word ends at the colon.
        EXPECT_EQ(Text(popup->m_TextDesc), "Level limit: " + std::to_string(c.limit));
        engine::Destroy(popup->sceneObject());
        RunFrames(2);
    }
}

TEST_F(PanelScoutTest, AttackingTheBossSendsTheLineupAndItsBattleReturnsToTheFriendsPopup) {
    PanelScout* panel = OpenWith(BossStatus(3, 40, 900, {Group(kMonsterA, 1, 50, 100), Group(kUnknownMonster, 1, 5, 10),
                                                        Group(kMonsterB, 1, 30, 100)}));
    ASSERT_NE(panel, nullptr);
    panel->ActionClick();
    RunFrames(2);
    PopupAtkBossScout* popup = AttackPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->m_ButtonAttack));
    EXPECT_TRUE(Shown(popup->m_ButtonSmash));
    // Groups at 50% and 30% give 40%. The unknown monster's 5 of 10 HP is not counted, just as it
    // fills no slot.
    EXPECT_EQ(Text(popup->m_TextPercentHp), "40%");
    // The two known monsters' heroes, not the unknown one's empty slot.
    engine::SceneObject* row = Find("PopupAtkBossScout(Clone)/Content/EnemyRow/Viewport/Content");
    ASSERT_NE(row, nullptr);
    int heads = 0;
    // Only active children are counted, as the row may hold inactive ones that show no hero.
    for (int i = 0; i < row->childCount(); ++i) heads += row->GetChild(i)->activeSelf();
    EXPECT_EQ(heads, 2);

    popup->BattleClick();
    RunFrames(2);
    PopupFormationDynamic* lineup = LineupPopup();
    ASSERT_NE(lineup, nullptr);
    ASSERT_NE(lineup->m_enemy, nullptr);
    // The third number of the status travels from the panel through the attack popup into the
    // enemy data of the line-up popup.
    EXPECT_EQ(lineup->m_enemy->m_TotalPower, 900);
    // Calling the callback stands for the player confirming a line-up, which spares the test from
    // dragging heroes into place.
    lineup->m_ButtonActionClickCb(Lineup({1011, 1010, 0, 0, 0, 0, 0}));
    RunFor(1);
    const auto sent = SentPayloads(DataSender::FRIEND_FIGHT_BOSS);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (Longs{1011, 1010, 0, 0, 0, 0, 0}));
    // The confirmed line-up is also stored as the friend formation, separately from being sent.
    EXPECT_EQ(SettingManager::GetFormationFriend().ToListServerHeroId(), (Longs{1011, 1010, 0, 0, 0, 0, 0}));
    EXPECT_EQ(AttackPopup(), nullptr);

    pbdson::PbListBattleResult record;
    record.set_battleMode(23);
    record.set_teamWin(1);
    record.aBattle().emplace_back();
    Deliver(DataSender::FRIEND_FIGHT_BOSS, NetworkController::Selialize(record));
    // Only one frame runs here, so the record and the way back are checked before the battle scene
    // takes over.
    RunFrames(1);
    ASSERT_NE(StaticData::m_ListBattleData, nullptr);
    // This battle has no return scene by name. The way back is carried by the popup id alone, so
    // the two fields must be read together.
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "");
    EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupFriend);
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BattleScene");
}

TEST_F(PanelScoutTest, ASweepSendsTheCountBeforeTheLineupAndAZeroCountIsRefused) {
    PanelScout* panel = OpenWith(BossStatus(3, 999, 900, {Group(kMonsterA, 1, 50, 100)}));
    ASSERT_NE(panel, nullptr);
    panel->ActionClick();
    RunFrames(2);
    PopupAtkBossScout* popup = AttackPopup();
    ASSERT_NE(popup, nullptr);

    popup->SmashClick();
    RunFrames(2);
    auto* pickerGo = engine::SceneObject::Find("PopupSmashBoss(Clone)");
    ASSERT_NE(pickerGo, nullptr);
    PopupSmashBoss* picker = pickerGo->Get<PopupSmashBoss>();
    // The stamina of 3 from the status caps how many turns the picker offers.
    EXPECT_EQ(picker->m_TotalTurn, 3);
    // With stamina left the picker starts at 1, so a single plus makes 2, the number that leads
    // the payload below.
    picker->ButtonPlusClick();
    picker->ButtonSmashClick();
    RunFrames(2);
    PopupFormationDynamic* lineup = LineupPopup();
    ASSERT_NE(lineup, nullptr);
    lineup->m_ButtonActionClickCb(Lineup({1009, 0, 0, 0, 0, 0, 7}));
    RunFor(1);
    const auto sent = SentPayloads(DataSender::FRIEND_SMASH_BOSS);
    ASSERT_EQ(sent.size(), 1u);
    // The count comes first and the seven line-up numbers follow, eight in all. A fight sends the
    // line-up without it, so the two payloads are not interchangeable.
    EXPECT_EQ(sent[0].aLong(), (Longs{2, 1009, 0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(CountSent(DataSender::FRIEND_FIGHT_BOSS), 0);
    EXPECT_EQ(AttackPopup(), nullptr);

    // The sweep's reward is applied and shown.
    GameContext::GetIntance().m_Gold = 0;
    Deliver(DataSender::FRIEND_SMASH_BOSS, guildtest::Vector({kGoldKey, 250, 250}));
    RunFrames(2);
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 250);

    // Without stamina the picker starts at 0 and refuses; no line-up popup opens.
    GameContext::GetIntance().m_UserFriend->numberStamina = 0;
    // 600 seconds keeps the stamina tick from handing out a point during the test, which would let
    // the picker start above 0.
    GameContext::GetIntance().m_UserFriend->timeCountdownStamina = TimeStruct(600);
    // The first line-up popup has to be gone, or the later check that none opened would find this
    // one.
    engine::Destroy(lineup->sceneObject());
    RunFrames(2);
    PopupAtkBossScout* again = PopupAtkBossScout::ShowUp(panel->_bossLineup, 0, 999);
    ASSERT_NE(again, nullptr);
    // The callback must be set for the sweep button to show, and it fails the test if a count of 0
    // gets through.
    again->SetSmashCallback([](const std::vector<int64_t>&) { FAIL() << "a sweep of 0"; });
    RunFrames(1);
    again->SmashClick();
    RunFrames(2);
    pickerGo = engine::SceneObject::Find("PopupSmashBoss(Clone)");
    ASSERT_NE(pickerGo, nullptr);
    pickerGo->Get<PopupSmashBoss>()->ButtonSmashClick();
    RunFrames(2);
    EXPECT_EQ(LineupPopup(), nullptr);
    // A refusal leaves the attack popup open, while a sweep that was sent closes it.
    EXPECT_NE(AttackPopup(), nullptr);
}

TEST_F(PanelScoutTest, TheAttackPopupShowsOnlyTheButtonsWhoseCallbackIsSet) {
    const engine::Bytes bytes = BossStatus(1, 999, 100, {Group(kMonsterA, 1, 50, 100)});
    auto read = PanelScout::ReadScoutStatus(&bytes);
    PopupAtkBossScout* popup = PopupAtkBossScout::ShowUp(read->boss, 1, 999);
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    EXPECT_FALSE(Shown(popup->m_ButtonAttack));
    EXPECT_FALSE(Shown(popup->m_ButtonSmash));
    // The button appears at once, without a frame in between, and the other button stays hidden
    // because its own callback is still missing.
    popup->SetAtkCallback([](const std::vector<int64_t>&) {});
    EXPECT_TRUE(Shown(popup->m_ButtonAttack));
    EXPECT_FALSE(Shown(popup->m_ButtonSmash));
}

TEST_F(PanelScoutTest, ThePopupsStaminaTickGivesOnePointOverALongPause) {
    UserFriendModel& book = *GameContext::GetIntance().m_UserFriend;
    book.numberStamina = 0;
    // The countdown lives in the shared model, not in the popup, so it is set before the popup
    // opens.
    book.timeCountdownStamina = TimeStruct(5);
    const engine::Bytes bytes = BossStatus(0, 999, 100, {Group(kMonsterA, 1, 50, 100)});
    auto read = PanelScout::ReadScoutStatus(&bytes);
    PopupAtkBossScout* popup = PopupAtkBossScout::ShowUp(read->boss, 0, 999);
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    EXPECT_EQ(Text(popup->m_TextStamina), "00:00:05");
    // 2.1 s covers two ticks, so 5 becomes 3. At a stamina of 0 the label shows the time to the
    // next point instead of the count.
    RunFor(2.1f);
    EXPECT_EQ(Text(popup->m_TextStamina), "00:00:03");
    // A pause of an hour: one frame past it gives one point, however many periods passed.
    AdvanceRealtime(3600);
    RunFrames(1);
    // 3600 seconds would hold two periods of 1800, yet the tick adds one point and starts a full
    // period again, carrying no remainder over. The label then switches from the time to the
    // count.
    EXPECT_EQ(book.numberStamina, 1);
    EXPECT_EQ(Text(popup->m_TextStamina), "1 / 10");
    EXPECT_EQ(book.timeCountdownStamina.time, 1800);
}

}  // namespace
