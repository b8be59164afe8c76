// The campaign screen through its widgets and the real network controller on a driven clock: the
// status reply as a table, the idle-stage correction (once per scene), the idle counter on real time
// and the status timer on scene time, the token tiers, the marker, the battle and the quick reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CampaignTestSupport.h"
#include "battle/record/ListBattleData.h"
#include "campaign/IslandCampaign.h"
#include "campaign/PopupCampaignQuickRewardTitle.h"
#include "campaign/PopupCampaignReward.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/ModePlay.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/ScreenBoxes.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "net/proto/BattleMessages.h"
#include "requests/DataSender.h"
#include "startup/HomeQuest.h"
#include "startup/PopupLevelUp.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"

namespace {

using campaigntest::Status;
using campaigntest::Vectors;

// Gives the plain tests, both tables and the battle tests one common base over the shared campaign
// fixture.
class CampaignSceneTest : public campaigntest::CampaignFixture {};

// One status reply and what the screen must show for it. In a row with read false the expected
// texts and numbers are fillers that the test does not look at.
struct StatusCase {
    const char* name;
    Vectors reply;
    // False for a reply the scene must drop whole: fewer than seven numbers in the first vector,
    // or fewer than three vectors.
    bool read;
    const char* chest;
    const char* spirit;
    const char* exp;
    bool battleShown;
    bool quickLocked;
    // Idle seconds and their cap, both 0 when the reply stops before them.
    int secAfk;
    int cap;
};

class CampaignStatusTable : public CampaignSceneTest, public ::testing::WithParamInterface<StatusCase> {};

// Runs once for each row: enters the scene, delivers the reply and compares the widgets and the
// scene's fields with the row.
TEST_P(CampaignStatusTable, TheStatusReplyShowsTheChestTheAmountsAndTheButtons) {
    const StatusCase& c = GetParam();
    CampaignScene* scene = Enter();
    ASSERT_TRUE(scene);
    Reply(DataSender::CAMPAIGN_STATUS, c.reply);
    // A dropped reply leaves the scene as it was on entry, so the stage is still 0 and the battle
    // button hidden. The return keeps the fillers out of the checks below.
    if (!c.read) {
        EXPECT_EQ(scene->currentLevelId, 0) << "a short reply is not processed";
        EXPECT_FALSE(Shows("Canvas/ButtonBattle"));
        return;
    }
    EXPECT_EQ(Looping(scene->m_SpineLootChest), c.chest);
    EXPECT_EQ(TextOf("Canvas/Chest/TextAwardSpirit"), c.spirit);
    EXPECT_EQ(TextOf("Canvas/Chest/TextAwardExp"), c.exp);
    EXPECT_EQ(Shows("Canvas/ButtonBattle"), c.battleShown);
    EXPECT_EQ(Shows("Canvas/QuickReward/ButtonQuickReward/ImgLockQuickReward"), c.quickLocked);
    // The lock picture and the title's own flag must agree, since they are separate states set
    // from one stage number.
    EXPECT_EQ(scene->m_PopupCampaignQuickRewardTitle->m_IsUnLock, !c.quickLocked);
    EXPECT_EQ(scene->m_SecAfk, c.secAfk);
    EXPECT_EQ(scene->m_MaxSecAfkAllow, c.cap);
    // These three are the same for each reply that is read: its third vector carries 100 and 2500
    // first, then the number behind the faction.
    EXPECT_EQ(StaticData::m_StaminaClaimed, 100);
    EXPECT_EQ(scene->maxValue, 2500);
    EXPECT_EQ(scene->bonusFaction, HeroFaction::DARK);
}

// The rows stand on both sides of each limit: 300 s is still "Half" and 301 s "Full2", stage 37 is
// locked and 38 open, 999000 reads "999K" and 3000000 "3M". With no spirit the chest is "Empty"
// even after 900 s. The row names become part of the test names, so they must be unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Replies, CampaignStatusTable,
    ::testing::Values(
        StatusCase{"seconds_and_cap_missing",
                   {{0, 5, 1, 5, 0, 10, 20}, {}, {100, 2500, 5}},
                   true,
                   "Half",
                   "10",
                   "20",
                   true,
                   true,
                   0,
                   0},
        StatusCase{"half_at_300", Status(5, 5, 10, 20, 300, 600), true, "Half", "10", "20", true, true, 300,
                   600},
        StatusCase{"full_at_301", Status(5, 5, 10, 20, 301, 600), true, "Full2", "10", "20", true, true, 301,
                   600},
        StatusCase{"no_spirit_keeps_the_chest", Status(5, 5, 0, 0, 900, 900), true, "Empty", "0", "0", true,
                   true, 900, 900},
        StatusCase{"millions_when_either_reaches_one", Status(5, 5, 3000000, 1000000, 10, 10), true, "Half",
                   "3M", "1M", true, true, 10, 10},
        StatusCase{"thousands_below", Status(5, 5, 999000, 12000, 10, 10), true, "Half", "999K", "12K", true,
                   true, 10, 10},
        StatusCase{"idle_below_current_hides_the_battle", Status(6, 5, 1, 1), true, "Half", "1", "1", false,
                   true, 0, 0},
        StatusCase{"stage_37_keeps_the_quick_reward_locked", Status(37, 37, 1, 1), true, "Half", "1", "1",
                   true, true, 0, 0},
        StatusCase{"stage_38_opens_it", Status(38, 38, 1, 1), true, "Half", "1", "1", true, false, 0, 0},
        StatusCase{"too_few_numbers", {{0, 5, 1, 5, 0, 10}, {}, {}}, false, "", "", "", false, true, 0, 0},
        StatusCase{"two_vectors", {{0, 5, 1, 5, 0, 10, 20, 1, 1}, {}}, false, "", "", "", false, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With the chest filled, on the 1136 x 640 screen: the scene's buttons lie whole and apart, and both
// amounts under the chest show their figures on the screen, the spirit's left of the experience's.
TEST_F(CampaignSceneTest, TheButtonsAndTheChestAmountsLieOnTheScreen) {
    ASSERT_TRUE(Enter());
    // Stage 38 opens the quick reward, and an idle stage equal to the current one shows the battle
    // button, so the layout is measured with both in use.
    Reply(DataSender::CAMPAIGN_STATUS, Status(38, 38, 3000000, 1000000, 300, 600));
    RunFrames(1);
    std::vector<std::pair<std::string, const engine::SceneObject*>> controls;
    for (const char* path :
         {"Canvas/ButtonBack", "Canvas/ButtonHelp", "Canvas/ButtonTop", "Canvas/ButtonCollectPelk",
          "Canvas/ButtonBattle", "Canvas/Chest/ButtonCollect", "Canvas/QuickReward/ButtonQuickReward",
          "Canvas/QuickReward/PopupCampaignQuickRewardTitle/ButtonReward"})
        controls.emplace_back(path, Find(path));
    // Compared with an empty list rather than by its size, so that a failure prints the faults
    // found.
    EXPECT_EQ(screenboxes::Faults(controls), std::vector<std::string>{});
    const auto* spirit = Find("Canvas/Chest/TextAwardSpirit")->Get<engine::Text>();
    const auto* exp = Find("Canvas/Chest/TextAwardExp")->Get<engine::Text>();
    // Makes sure the figures measured next come from the reply and not from the template's
    // starting text.
    ASSERT_EQ(spirit->text(), "3M");
    const screenboxes::Box spiritInk = screenboxes::InkOf(*spirit);
    const screenboxes::Box expInk = screenboxes::InkOf(*exp);
    EXPECT_TRUE(screenboxes::OnScreen(spiritInk)) << spiritInk;
    EXPECT_TRUE(screenboxes::OnScreen(expInk)) << expInk;
    // The drawn figures are compared, not the text rectangles: the spirit's right edge must end
    // before the experience's left edge begins.
    EXPECT_LT(spiritInk.right, expInk.left);
}

TEST_F(CampaignSceneTest, AFullChestSuggestsCollectingForACampaignQuest) {
    auto quest = std::make_shared<HomeQuest>();
    quest->m_QuestId = 30;
    quest->m_TemplateId = HomeQuestTemplate::QUEST_CAMPAIGN;
    quest->m_Status = HomeQuest::STATUS_PROGESS;
    CampaignScene* scene = Enter();
    ASSERT_TRUE(scene);
    // The quest is put straight on the scene, without a server reply, so the two status replies
    // below differ in nothing but the idle seconds.
    scene->quest = quest;
    Reply(DataSender::CAMPAIGN_STATUS, Status(5, 5, 10, 20, 300, 600));
    EXPECT_FALSE(scene->handSuggest) << "no hint at 300 s";
    // One second more passes the same limit that turns the chest to "Full2", and now the hand
    // appears on the collect button.
    Reply(DataSender::CAMPAIGN_STATUS, Status(5, 5, 10, 20, 301, 600));
    ASSERT_TRUE(scene->handSuggest);
    EXPECT_EQ(scene->handSuggest->parent(), scene->m_GoButtonCollect.get());
    EXPECT_FALSE(scene->canCollectAuto) << "the hint consumed it";
}

TEST_F(CampaignSceneTest, AnIdleStageBelowOneIsCorrectedOncePerScene) {
    CampaignScene* scene = Enter();
    ASSERT_TRUE(scene);
    // The current stage is 5 but the idle stage 0, which is below the first stage.
    Reply(DataSender::CAMPAIGN_STATUS, Status(5, 0));
    RunFrames(2);
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    // The correction sets the idle stage to 1 and then asks for the status again, in that order,
    // so that the new status can show the corrected stage.
    EXPECT_EQ(sent[0], (std::pair<int, std::vector<int64_t>>{DataSender::CAMPAIGN_AUTO_LEVEL, {1}}));
    EXPECT_EQ(sent[1].first, DataSender::CAMPAIGN_STATUS);
    // A server that keeps reporting 0 gets nothing more from this scene.
    Reply(DataSender::CAMPAIGN_STATUS, Status(5, 0));
    // A negative stage falls under the same rule as 0, and the one correction for this scene is
    // already spent.
    Reply(DataSender::CAMPAIGN_STATUS, Status(5, -3));
    RunFrames(2);
    EXPECT_TRUE(TakeSent().empty());
    // The reported value is still stored as it came, even though no correction follows.
    EXPECT_EQ(StaticData::m_AutoCampaignLevelId, -3);
}

TEST_F(CampaignSceneTest, TheNewFeatureCheckRunsForTheStageJustCleared) {
    // The stage known before the reply. The check is for this one, the stage just cleared, and not
    // for the new current stage 29.
    StaticData::m_LastCampaignLevelId = 28;
    SettingManager::SetLastCampaignLevelIdCheckUnlockFeature(0);
    Enter();
    Reply(DataSender::CAMPAIGN_STATUS, Status(29, 29));
    EXPECT_EQ(SettingManager::GetLastCampaignLevelIdCheckUnlockFeature(), 28);
    EXPECT_EQ(StaticData::m_LastCampaignLevelId, 29);
    // Put back to 0 so that a second check would be seen: it would write a stage number here
    // again.
    SettingManager::SetLastCampaignLevelIdCheckUnlockFeature(0);
    Reply(DataSender::CAMPAIGN_STATUS, Status(29, 29));
    EXPECT_EQ(SettingManager::GetLastCampaignLevelIdCheckUnlockFeature(), 0)
        << "the same stage checks nothing";
}

TEST_F(CampaignSceneTest, TheIdleCounterCountsRealSecondsUpToTheCap) {
    CampaignScene* scene = Enter();
    ASSERT_TRUE(scene);
    // At scale 1 real and scene seconds would be the same, so the scale is confirmed before the
    // counter is timed.
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    Reply(DataSender::CAMPAIGN_STATUS, Status(5, 5, 1, 1, 10, 12));
    std::vector<std::string> shown;
    for (int second = 0; second < 3; ++second) {
        // A little over a second, so that each step holds a whole tick in spite of frame rounding.
        // From 10 with a cap of 12 the texts go to 11, then 12, and stay there.
        RunFor(1.02f);
        shown.push_back(TextOf("Canvas/Chest/TextTimeAfk"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:11", "00:00:12", "00:00:12"}));
    EXPECT_EQ(scene->m_CountTimeAfk, 12);
}

TEST_F(CampaignSceneTest, TheStatusIsAskedEverySixtySecondsOfSceneTimeThatIsFortyRealSeconds) {
    Enter();
    Reply(DataSender::CAMPAIGN_STATUS, Status(5, 5));
    // Drops the requests made so far, so that the checks below see the timer's alone.
    TakeSent();
    // At scale 1.5, 39.5 real seconds are 59.25 of scene time, just short of 60. The further
    // second makes 60.75, which allows one request and no second one.
    RunFor(39.5f);
    EXPECT_TRUE(SentIds().empty());
    RunFor(1.0f);
    EXPECT_EQ(SentIds(), std::vector<int>{DataSender::CAMPAIGN_STATUS});
}

// A current stage with the four texts' changing parts: the range earned now, the caption that
// names the next tier's level, and the next tier's range.
struct TierCase {
    const char* name;
    int current;
    const char* now;
    const char* nextCaption;
    const char* next;
};

class CampaignTierTable : public CampaignSceneTest, public ::testing::WithParamInterface<TierCase> {};

// The tier is the last one whose required stage has been reached. Stage 20 has passed 10 but not
// 50, so it earns 10 - 20, and the caption takes "6-1" from the second entry.
TEST_P(CampaignTierTable, TheTokenTierTextsFollowTheCurrentStage) {
    const TierCase& c = GetParam();
    // The two tiers are loaded before the scene is entered, so they are in place when the status
    // reply fills the texts.
    ASSERT_TRUE(DbManager::GetInstance().LoadDbEarnPelkCampaign(
        R"([{"id_map": 1, "level_campaign_require": 10, "text_level_next": "2-1", "min_earn": 10, "max_earn": 20},
            {"id_map": 2, "level_campaign_require": 50, "text_level_next": "6-1", "min_earn": 30, "max_earn": 60}])"));
    Enter();
    Reply(DataSender::CAMPAIGN_STATUS, Status(c.current, c.current));
    EXPECT_EQ(TextOf("Canvas/EarnPelk/TxtCapEarnNow"), "Earn now:");
    EXPECT_EQ(TextOf("Canvas/EarnPelk/TxtValueEarnNow"), c.now);
    EXPECT_EQ(TextOf("Canvas/EarnPelk/TxtCapEarnNext"), c.nextCaption);
    EXPECT_EQ(TextOf("Canvas/EarnPelk/TxtValueEarnNext"), c.next);
}

// Stage 50 sits exactly on the second tier's requirement and already counts as reached. With no
// tier after it, the caption has no level and the range gives way to "Coming Soon", the same as
// for 60.
INSTANTIATE_TEST_SUITE_P(
    Tiers, CampaignTierTable,
    ::testing::Values(TierCase{"within_the_first", 20, "10 - 20", "Next level 6-1:", "30 - 60"},
                      TierCase{"past_the_last", 60, "30 - 60", "Next level :", "Coming Soon"},
                      TierCase{"at_the_last", 50, "30 - 60", "Next level :", "Coming Soon"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CampaignSceneTest, TheMarkerShowsTheCurrentStageAndItsTapListsThePositiveRewards) {
    // The rewards of stage 7 are set by hand so that the list built from them is known: zero
    // amounts, zero item ids, 120 spirit and 500 gold.
    auto row = DbManager::GetInstance().GetCampaignLevelInfo(7);
    row->m_RewardBeatingLevel = std::make_shared<CampaignBeatingLevelReward>();
    row->m_RewardBeatingLevel->m_Exp = 0;
    row->m_RewardBeatingLevel->m_Spirit = 120;
    row->m_RewardBeatingLevel->m_ItemId = 0;
    row->m_RewardBeatingLevel->m_ItemShardId = 0;
    row->m_RewardBeatingLevel->m_Gold = 500;
    CampaignScene* scene = Enter();
    ASSERT_TRUE(scene);
    Reply(DataSender::CAMPAIGN_STATUS, Status(7, 7));
    ASSERT_EQ(scene->m_LstGoStageCampaign.size(), 1u);
    auto* marker = scene->m_LstGoStageCampaign[0]->Get<IslandCampaign>();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->sceneObject()->activeInHierarchy());
    EXPECT_EQ(marker->m_IslandLevelInfo->m_LevelId, 7);
    EXPECT_EQ(marker->m_TextNumber->text(), "1-7");
    // The idle stage in the reply equals the marker's stage, 7, so the marker is flagged as the
    // one being fought.
    EXPECT_TRUE(marker->m_IslandLevelInfo->m_OnAuto);
    EXPECT_TRUE(marker->m_GoAttack) << "the idle stage shows the attack";
    EXPECT_FALSE(marker->m_GoIslandLock->activeSelf());

    // The list is built directly from the row, apart from the popup, so its content can be
    // checked. The zero rewards make no entry and neither does the gold, which leaves the 120
    // spirit as the single item.
    const auto items = IslandCampaign::RewardItems(*row);
    ASSERT_EQ(items.size(), 1u);
    auto spirit = items[0].As<ItemConsumable>();
    ASSERT_TRUE(spirit);
    EXPECT_EQ(spirit->m_ItemKey, 1);
    EXPECT_EQ(spirit->m_Number, 120);
    marker->sceneObject()->Get<engine::Button>()->onClick.Invoke();
    RunFrames(1);
    EXPECT_TRUE(engine::SceneObject::FindFirst<PopupShowGameItems>());

    // A stage outside the table leaves the marker hidden.
    Reply(DataSender::CAMPAIGN_STATUS, Status(41, 41));
    // The same marker object is kept and switched off, so a pointer taken earlier can still be
    // read here.
    EXPECT_FALSE(marker->sceneObject()->activeSelf());
}

TEST_F(CampaignSceneTest, CollectingAnEmptyChestIsRefusedLocally) {
    CampaignScene* scene = Enter();
    ASSERT_TRUE(scene);
    // Both amounts are 0, which is what makes the chest empty for the collect button.
    Reply(DataSender::CAMPAIGN_STATUS, Status(5, 5, 0, 0, 0, 100));
    ASSERT_TRUE(Press("Canvas/Chest/ButtonCollect"));
    EXPECT_EQ(Toast::LastText(), "Empty chest");
    RunFrames(2);
    // The toast must stand in for the request: nothing goes to the server.
    EXPECT_TRUE(SentIds().empty());
    Reply(DataSender::CAMPAIGN_STATUS, Status(5, 5, 10, 10, 40, 100));
    ASSERT_TRUE(Press("Canvas/Chest/ButtonCollect"));
    RunFrames(2);
    EXPECT_EQ(SentIds(), std::vector<int>{DataSender::CAMPAIGN_COLLECT_AUTO_AWARDS});
    // The reply opens the stage-reward popup a second later and empties the chest.
    Deliver(DataSender::CAMPAIGN_COLLECT_AUTO_AWARDS, shoptest::NumbersBytes({3, 1, 1, 500, 40}));
    // The idle seconds drop to 0 as soon as the reply is handled, before the popup's delay has
    // run.
    EXPECT_EQ(scene->m_SecAfk, 0);
    RunFor(1.1f);
    EXPECT_TRUE(engine::SceneObject::FindFirst<PopupCampaignReward>());
    EXPECT_EQ(TextOf("Canvas/Chest/TextAwardSpirit"), "0");
}

TEST_F(CampaignSceneTest, TheQuickRewardTitleShowsThePriceAndThePurchasesLeft) {
    CampaignScene* scene = Enter();
    ASSERT_TRUE(scene);
    // One purchase made of three allowed, then the price list. The purchases made pick the price:
    // number 1, counted from 0, is 80, and 3 - 1 = 2 are left.
    Reply(DataSender::CAMPAIGN_QUICK_BONUS_STATUS, {{1, 3}, {50, 80, 120}});
    PopupCampaignQuickRewardTitle* title = scene->m_PopupCampaignQuickRewardTitle.get();
    EXPECT_EQ(title->m_Price, 80);
    EXPECT_EQ(title->m_PriceText->text(), "80");
    EXPECT_EQ(title->m_RemainingPurchases->text(), "<color=FF6E04> 2 </color>");
    EXPECT_TRUE(title->m_DiamondIcont->activeSelf());
    // With no purchase made, the price is the first entry, 0.
    Reply(DataSender::CAMPAIGN_QUICK_BONUS_STATUS, {{0, 3}, {0}});
    EXPECT_FALSE(title->m_DiamondIcont->activeSelf()) << "no gem icon before the first purchase";
    // Locked below stage 38: the open button toasts the stage and sends nothing.
    ASSERT_TRUE(Press("Canvas/QuickReward/ButtonQuickReward"));
    // Stage 38 is written as chapter and stage with ten stages to a chapter: 3 * 10 + 8.
    EXPECT_EQ(Toast::LastText(), "Clear 4 - 8");
    RunFrames(2);
    EXPECT_TRUE(SentIds().empty());
    Reply(DataSender::CAMPAIGN_STATUS, Status(38, 38));
    // Clears the record after the unlocking reply, so that the press below accounts for the one
    // request expected.
    TakeSent();
    ASSERT_TRUE(Press("Canvas/QuickReward/ButtonQuickReward"));
    RunFrames(2);
    EXPECT_EQ(SentIds(), std::vector<int>{DataSender::CAMPAIGN_QUICK_BONUS_STATUS});
}

// Adds what a battle needs beyond the campaign screen: the line-up templates, a scene to go to and
// a player of sufficient level.
class CampaignBattleTest : public CampaignSceneTest {
protected:
    void SetUp() override {
        CampaignSceneTest::SetUp();
        FormationTemplates::RegisterAll();
        // An empty scene is enough, since the tests look at the active scene's name and not at its
        // content.
        engine::SceneManager::Register("BattleScene", [](engine::SceneBuilder&) {});
        // Equal to the level that the status in Fight requires, and an equal level is enough to
        // fight.
        GameContext::GetIntance().m_PlayerLevel = 20;
    }
    // Takes the scene from its status reply to the open line-up popup by one of the three battle
    // buttons. The popup may be null if none opened, so callers must check it before use.
    PopupFormationDynamic* Fight(CampaignScene* scene, int battleType) {
        Reply(DataSender::CAMPAIGN_STATUS, Status(7, 7, 0, 0, 0, 0, 20));
        // The live battle goes through the button on the canvas; the two test battles call the
        // scene's handlers directly.
        if (battleType == CampaignScene::BATTLE_TYPE_LIVE)
            Press("Canvas/ButtonBattle");
        else if (battleType == CampaignScene::BATTLE_TYPE_TEST)
            scene->ButtonTestClicked();
        else
            scene->ButtonTestDoneClicked();
        RunFrames(2);
        // The three ways in must ask for the same thing, with the stage 7 as the second number.
        // Taking the record here also leaves it empty for the battle request that the caller
        // checks.
        EXPECT_EQ(TakeSent(),
                  (std::vector<std::pair<int, std::vector<int64_t>>>{{DataSender::MODE_PLAY, {2, 7}}}));
        // The popup opens in answer to this reply, so searching for it before the reply and its
        // frames would find nothing.
        Reply(DataSender::MODE_PLAY, {{1, 0, 0, 6}, {1}, {1}, {}, {0}, {}});
        RunFrames(2);
        return engine::SceneObject::FindFirst<PopupFormationDynamic>();
    }
};

TEST_F(CampaignBattleTest, TheLineUpShowsTheEnemiesByPositionAndTheFightSavesBothLineUps) {
    CampaignScene* scene = Enter();
    ASSERT_TRUE(scene);
    PopupFormationDynamic* popup = Fight(scene, CampaignScene::BATTLE_TYPE_LIVE);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_Rule->limitPower, 100);
    const auto& monsters = *popup->m_enemy->m_LstMonster;
    ASSERT_EQ(monsters.size(), 6u);
    for (size_t i = 0; i < monsters.size(); ++i) {
        SCOPED_TRACE(i);
        // The list has one place for each position and null where no enemy stands: 9001 is at
        // index 4, 9002 at index 1 and the other four are empty.
        const int expected = i == 4 ? 9001 : i == 1 ? 9002 : -1;
        EXPECT_EQ(monsters[i] ? monsters[i]->m_MonsterId : -1, expected);
    }
    EXPECT_EQ(popup->m_enemy->m_TotalPower, 900);
    HeroesFormation lineUp;
    lineUp.ImportFromListServerHeroId({11, 12, 0, 0, 0, 0, 0});
    // Calls the popup's confirm callback with a ready line-up in place of dragging heroes and
    // pressing its button.
    popup->m_ButtonActionClickCb(std::make_shared<HeroesFormation>(lineUp));
    RunFrames(2);
    // One fight saves the line-up twice, for the campaign and for the home screen, and both must
    // give back the ids that were sent.
    EXPECT_EQ(SettingManager::GetFormationCampaign().ToListServerHeroId(), lineUp.ToListServerHeroId());
    EXPECT_EQ(SettingManager::GetFormationHome().ToListServerHeroId(), lineUp.ToListServerHeroId());
    EXPECT_EQ(TakeSent(), (std::vector<std::pair<int, std::vector<int64_t>>>{
                              {DataSender::CAMPAIGN_BATTLE, {11, 12, 0, 0, 0, 0, 0}}}));

    // A result with nothing but the winner set is enough for the client to store the battle and
    // change the scene.
    pbdson::PbListBattleResult record;
    record.set_teamWin(1);
    Deliver(DataSender::CAMPAIGN_BATTLE, NetworkController::Selialize(record));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BattleScene");
    // Stored before the campaign scene is gone, so the battle knows which scene to return to.
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "CampaignScene");
    ASSERT_TRUE(StaticData::m_ListBattleData);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_CAMPAIGN);
    EXPECT_FALSE(CampaignScene::Instance) << "the scene's static goes with it";
}

// The request is the live one's seven ids with the battle type added as an eighth number, which
// tells the two test battles apart.
TEST_F(CampaignBattleTest, ATestBattleSendsTheLineUpWithItsType) {
    for (int type : {CampaignScene::BATTLE_TYPE_TEST, CampaignScene::BATTLE_TYPE_TEST_DONE}) {
        SCOPED_TRACE(type);
        CampaignScene* scene = Enter();
        ASSERT_TRUE(scene);
        PopupFormationDynamic* popup = Fight(scene, type);
        ASSERT_TRUE(popup);
        HeroesFormation lineUp;
        lineUp.ImportFromListServerHeroId({11, 0, 0, 0, 0, 0, 0});
        popup->m_ButtonActionClickCb(std::make_shared<HeroesFormation>(lineUp));
        RunFrames(2);
        EXPECT_EQ(TakeSent(), (std::vector<std::pair<int, std::vector<int64_t>>>{
                                  {DataSender::CAMPAIGN_BATTLE_TEST, {11, 0, 0, 0, 0, 0, 0, type}}}));
        // Without this the next round's search could find the old popup instead of its own.
        engine::Destroy(popup->sceneObject());
    }
}

TEST_F(CampaignBattleTest, BelowTheRequiredLevelTheBattleToastsAndPointsAtTheChest) {
    // Overrides the level 20 from SetUp, one short of the level 10 that the reply below requires.
    GameContext::GetIntance().m_PlayerLevel = 9;
    CampaignScene* scene = Enter();
    ASSERT_TRUE(scene);
    Reply(DataSender::CAMPAIGN_STATUS, Status(7, 7, 0, 0, 0, 0, 10));
    ASSERT_TRUE(Press("Canvas/ButtonBattle"));
    EXPECT_EQ(Toast::LastText(), "Reach level 10");
    ASSERT_TRUE(scene->handSuggest);
    // The hand is the same one a full chest gives, here shown with an empty chest because the
    // player's level is too low.
    EXPECT_EQ(scene->handSuggest->parent(), scene->m_GoButtonCollect.get());
    RunFrames(2);
    EXPECT_TRUE(SentIds().empty());
}

}  // namespace

namespace {

// Each round enters the scene afresh, delivers the push without a payload and looks before and
// after the delay.
TEST_F(CampaignSceneTest, ALevelUpPushChecksHalfASecondLaterThenAsksTheQuest) {
    struct Case {
        const char* name;
        bool bonus;
        bool popup;
    };
    for (const Case& c :
         {Case{"no pending level-up", false, false}, Case{"a pending level-up", true, true}}) {
        SCOPED_TRACE(c.name);
        Enter();
        // Set after entering and before the push, so the delayed check is what finds it.
        StaticData::m_BonusLevelUp = c.bonus ? std::make_shared<BonusModel>() : nullptr;
        Deliver(DataSender::PLAYER_LEVEL_UP);
        // At scale 1.5 this is 0.3 s of scene time, before the half second is up. The next 0.2 s
        // bring it to 0.6 s, past it.
        RunFor(0.2f);
        EXPECT_FALSE(engine::SceneObject::FindFirst<PopupLevelUp>());
        RunFor(0.2f);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupLevelUp>() != nullptr, c.popup);
        // Empty in both rounds: a pending bonus is used up by the check, so a later push cannot
        // show it again.
        EXPECT_FALSE(StaticData::m_BonusLevelUp);
        RunFrames(2);
        EXPECT_EQ(SentIds(), c.popup ? std::vector<int>{} : std::vector<int>{DataSender::SV_QUEST_STATUS})
            << "with the popup the quest is asked when it closes";
    }
}

TEST_F(CampaignSceneTest, ALevelAboveTheCachedOneOpensTheLevelUpOnce) {
    GameContext::GetIntance().m_PlayerLevel = 12;
    // One below the player's level: the difference alone, without a push from the server, must
    // open the popup on entry.
    StaticData::m_PlayerLevelCache = 11;
    Enter();
    EXPECT_EQ(engine::SceneObject::FindAll<PopupLevelUp>().size(), 1u);
    // Raising the cached level to the player's is what stops the popup from opening again in the
    // frames that follow.
    EXPECT_EQ(StaticData::m_PlayerLevelCache, 12);
    RunFrames(5);
    EXPECT_EQ(engine::SceneObject::FindAll<PopupLevelUp>().size(), 1u);
}

TEST_F(CampaignSceneTest, AQuestStatusKeepsTheQuestAndAMissingOneGivesNoHint) {
    CampaignScene* scene = Enter();
    ASSERT_TRUE(scene);
    // Two zeros stand for no quest at all; the next reply names one whose id 4242 cannot be looked
    // up. Both must leave the scene without a quest, and so without a hand.
    Deliver(DataSender::SV_QUEST_STATUS, shoptest::NumbersBytes({0, 0}));
    EXPECT_FALSE(scene->quest);
    Deliver(DataSender::SV_QUEST_STATUS, shoptest::NumbersBytes({1, 4242}));
    EXPECT_FALSE(scene->quest) << "not in the static data";
    EXPECT_FALSE(scene->handSuggest);
}

}  // namespace
