/*
 * Checks process-wide static state at three moments: at start-up, after Reset and after the
 * shutdown hooks have run. Two tables hold the address and expected values of the plain integer
 * and Boolean fields, and the tests loop over them; fields of other types are checked by hand.
 * Reset restores a chosen part of the state, while shutdown restores all the values checked here.
 * Because statics outlive a single test, the start-up checks depend on earlier tests' changes
 * having been undone.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/Shutdown.h"
#include "engine/testing/EngineFixture.h"
#include "frame/settings/CacheManager.h"
#include "state/context/StaticData.h"

namespace {

class StaticDataTest : public engine::testing::EngineFixture {};

// Differs from every start and reset value in the table below, so a field still holding it was
// certainly not written.
constexpr int kSentinel = 777;

// Start-up value of each int field, and what Reset puts back (kUntouched: Reset leaves it).
constexpr int kUntouched = -99999;
// The value after Reset has its own column because it need not be the start-up value:
// m_NewFeatureOpen starts at 0 but is reset to -1.
struct IntField {
    const char* name;
    int* field;
    int initial;
    int afterReset;
};
// The rows store addresses, not values, so building the table does not depend on whether the
// StaticData fields have been initialized yet.
const std::vector<IntField> kIntFields = {
    {"m_PrizeArenaTicket", &StaticData::m_PrizeArenaTicket, 10, kUntouched},
    {"m_CampaignLevel", &StaticData::m_CampaignLevel, -1, kUntouched},
    {"m_SelectedCampaignMapIndex", &StaticData::m_SelectedCampaignMapIndex, -1, -1},
    {"m_LastCampaignLevelId", &StaticData::m_LastCampaignLevelId, 1, 1},
    {"m_AutoCampaignLevelId", &StaticData::m_AutoCampaignLevelId, 1, 1},
    {"m_LastTypeTowerOpen", &StaticData::m_LastTypeTowerOpen, 1, 1},
    {"m_NewFeatureOpen", &StaticData::m_NewFeatureOpen, 0, -1},
    {"m_LayerOrderCurrent", &StaticData::m_LayerOrderCurrent, 1, 1},
    {"m_PlayerLevelCache", &StaticData::m_PlayerLevelCache, -1, kUntouched},
    {"m_StaminaClaimed", &StaticData::m_StaminaClaimed, -1, kUntouched},
    {"m_TotalGuildCoinOfYourGuild", &StaticData::m_TotalGuildCoinOfYourGuild, -1, kUntouched},
    {"LinkAccountMethod", &StaticData::LinkAccountMethod, 2, kUntouched},
    {"m_CurrentTabLogBattleAllTest", &StaticData::m_CurrentTabLogBattleAllTest, -1, kUntouched},
};

// A bool has no spare value to act as a sentinel. The Reset test flips each flag instead, and a
// flag that Reset leaves alone is expected to stay flipped.
struct BoolField {
    const char* name;
    bool* field;
    bool initial;
    bool reset;  // Reset puts the start-up value back
};
const std::vector<BoolField> kBoolFields = {
    {"m_CelesOldPos", &StaticData::m_CelesOldPos, false, false},
    {"m_HasJustPassCampaignGate", &StaticData::m_HasJustPassCampaignGate, false, true},
    {"m_HasOpenEventPopup", &StaticData::m_HasOpenEventPopup, false, true},
    {"m_HasSentGuildRecruit", &StaticData::m_HasSentGuildRecruit, false, true},
    {"m_GetSpecialEventFirstTime", &StaticData::m_GetSpecialEventFirstTime, true, true},
    {"m_HasLoadCheckInStatus", &StaticData::m_HasLoadCheckInStatus, false, true},
    {"m_IsFkGame", &StaticData::m_IsFkGame, false, false},
    {"m_CelestialIslandBossIsDied", &StaticData::m_CelestialIslandBossIsDied, false, false},
    {"m_IsAllStarsMatch2", &StaticData::m_IsAllStarsMatch2, false, false},
    {"IsSummitingStore", &StaticData::IsSummitingStore, false, true},
    {"m_IsMainNetBattleTest", &StaticData::m_IsMainNetBattleTest, false, false},
    {"isEnemyMap", &StaticData::isEnemyMap, false, false},
};

TEST_F(StaticDataTest, StartUpValues) {
    for (const IntField& f : kIntFields) EXPECT_EQ(*f.field, f.initial) << f.name;
    for (const BoolField& f : kBoolFields) EXPECT_EQ(*f.field, f.initial) << f.name;
    EXPECT_EQ(StaticData::m_HeroIdToReplace, -1);
    EXPECT_EQ(StaticData::m_CurrentQuestId, 0);
    EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupNone);
    EXPECT_EQ(StaticData::m_ModeSave, ModePlay::NONE);
    EXPECT_EQ(StaticData::m_ModeButton, ModeButtonFormation::NONE);
    EXPECT_EQ(StaticData::m_ModeLogin, ModeLogin::NORMAL);
    EXPECT_NE(StaticData::m_RuleManager, nullptr);
    EXPECT_NE(StaticData::m_DataCachedToServe, nullptr);
    EXPECT_FALSE(StaticData::URL_GAME_PREFIX.empty());
}

// Everything is first moved away from its start-up value, so that both a forgotten field and one
// reset by mistake show up. Progress such as the quest id, the play mode, the scene to return to
// and the feature locks must survive.
TEST_F(StaticDataTest, ResetPutsBackTheLoginFieldsOnly) {
    for (const IntField& f : kIntFields) *f.field = kSentinel;
    for (const BoolField& f : kBoolFields) *f.field = !f.initial;
    StaticData::m_HeroIdToReplace = 5;
    StaticData::m_CurrentQuestId = 42;
    StaticData::m_MessageHomeQuestCompleted = "done";
    StaticData::m_PopupIdOpenWhenLoadSceneFix = PopupId::PopupFriend;
    StaticData::m_ModeSave = ModePlay::MODE_RAID;
    StaticData::SetSceneBackAfterBattle("CampaignScene");
    // Null entries are enough here, as only the list sizes are checked. They also require Reset to
    // empty the lists without following the pointers.
    StaticData::m_ShopNotification.push_back(nullptr);
    StaticData::m_IAPs.push_back(nullptr);
    StaticData::m_LstBattleDetail.push_back(nullptr);
    StaticData::lstBattleDataToolGroup3.push_back(nullptr);
    StaticData::m_ListEventNeedNotice.push_back(3);
    StaticData::m_FeatureManager.AddFeatureLock(FeatureLock::SHOME_MAIL, true);
    // Kept for comparison: Reset must leave the same rule manager in place, whereas the shutdown
    // test expects a different one.
    auto rules = StaticData::m_RuleManager;

    StaticData::Reset();

    // For m_CampaignLevel, marked untouched, this expects 777; for m_SelectedCampaignMapIndex it
    // expects -1.
    for (const IntField& f : kIntFields)
        EXPECT_EQ(*f.field, f.afterReset == kUntouched ? kSentinel : f.afterReset) << f.name;
    for (const BoolField& f : kBoolFields) EXPECT_EQ(*f.field, f.reset ? f.initial : !f.initial) << f.name;
    EXPECT_EQ(StaticData::m_HeroIdToReplace, -1);
    EXPECT_EQ(StaticData::m_CurrentQuestId, 42);
    EXPECT_EQ(StaticData::m_MessageHomeQuestCompleted, "");
    EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupNone);
    EXPECT_EQ(StaticData::m_ModeSave, ModePlay::MODE_RAID);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "CampaignScene");
    EXPECT_TRUE(StaticData::m_ShopNotification.empty());
    EXPECT_TRUE(StaticData::m_IAPs.empty());
    // The battle lists keep their entry, unlike the shop notices and purchases just above.
    EXPECT_EQ(StaticData::m_LstBattleDetail.size(), 1u);
    EXPECT_EQ(StaticData::lstBattleDataToolGroup3.size(), 1u);
    EXPECT_EQ(StaticData::m_ListEventNeedNotice, std::vector<int>{3});
    EXPECT_TRUE(StaticData::m_FeatureManager.FeatureIsLock(FeatureLock::SHOME_MAIL));
    EXPECT_EQ(StaticData::m_RuleManager, rules);
}

// The value cache belongs to a separate singleton, so calling Reset also discards entries that
// other code has stored there.
TEST_F(StaticDataTest, ResetEmptiesTheValueCache) {
    CacheManager::Instance().AddCacheItem(3, std::string("list"), 600);
    StaticData::Reset();
    EXPECT_FALSE(CacheManager::Instance().GetCacheData(3).has_value());
}

// Shutdown goes further than Reset. Fields that Reset leaves alone return to their start values
// too, such as the quest id to 0, and m_NewFeatureOpen goes back to 0 rather than to -1.
TEST_F(StaticDataTest, ShutdownRestoresEveryStartUpValue) {
    for (const IntField& f : kIntFields) *f.field = kSentinel;
    StaticData::m_CurrentQuestId = 42;
    StaticData::m_SceneBackAfterBattle = "x";
    auto rules = StaticData::m_RuleManager;
    engine::RunShutdownHooks();
    for (const IntField& f : kIntFields) EXPECT_EQ(*f.field, f.initial) << f.name;
    EXPECT_EQ(StaticData::m_CurrentQuestId, 0);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "");
    EXPECT_NE(StaticData::m_RuleManager, rules);
}

// The layer order accumulates from its start value: 1 + 100 + 100 gives 201. The scene to return
// to is cleared by its own call, since Reset leaves it in place.
TEST_F(StaticDataTest, LayerOrderAndSceneBack) {
    StaticData::AddLayerOrder(100);
    StaticData::AddLayerOrder(100);
    EXPECT_EQ(StaticData::m_LayerOrderCurrent, 201);
    StaticData::SetSceneBackAfterBattle("HomeScene");
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "HomeScene");
    StaticData::ResetSceneBack();
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "");
}

}  // namespace
