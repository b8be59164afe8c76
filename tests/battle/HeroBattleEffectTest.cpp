/*
 * Feeds battle effects, each an id with a list of numbers, through
 * HeroBattleEffect::GenBattleEffectData and compares the client data that comes out. Most of the
 * rules sit in one table whose rows each run as a separate parameterised test, while the plain
 * tests cover log lines, buff ids, effect names and the search in an effect chain. How many
 * numbers an effect brings matters as much as their values, so many rows differ in nothing but
 * that.
 */
#include <gtest/gtest.h>

#include "battle/record/BattleEvent.h"
#include "battle/record/HeroBattleEffect.h"
#include "battle/skills/EffectInfo.h"
#include "engine/testing/EngineFixture.h"

namespace {

using engine::LogType;

// Adds nothing to the engine fixture; the tests use the log it captures.
class HeroBattleEffectTest : public engine::testing::EngineFixture {};

// One row: id and numbers go in, the other fields are expected out. When hasResult is false the
// fields after it are not compared.
struct Case {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters,
    // digits or underscores.
    const char* name;
    int id;
    // For HP and rage the new value comes first and the change second; {900, -100} means 100 lost
    // and 900 left.
    std::vector<int64_t> numbers;
    bool hasResult;
    // Differs from id when a buff lowers something: the id moves 10000 away from zero, 7 to 10007
    // and -7 to -10007.
    int clientId;
    int64_t hpNew, hpChange, rageNew, rageChange;
    HpLostType lost;
    EffectPositionType position;
    bool body;
    // A missing list and an empty one are different results, hence -1 beside 0.
    int visuals;  // -1: no visuals list at all
};

// For HP the sign of the change picks the place: a loss shows at HIT_POINT, a gain at HERO_POINT
// with one visual. A third number names the kind of loss only when there are exactly three; with
// four it is ignored. A single number is not enough, so {5} gives the defaults 100 and -100. Rage
// takes exactly two numbers, else the same defaults, and keeps the low 32 bits: 2^32 + 7 becomes
// 7. For buffs a first number of 0 or less means down. Revive without numbers still yields a
// result, with 0 HP.
const Case kCases[] = {
    {"CritLoss",
     3,
     {900, -100, 2},
     true,
     3,
     900,
     -100,
     0,
     0,
     HpLostType::CRIT,
     EffectPositionType::HIT_POINT,
     false,
     0},
    {"FactionLoss",
     3,
     {900, -100, 1},
     true,
     3,
     900,
     -100,
     0,
     0,
     HpLostType::FACTION_RESTRAIN,
     EffectPositionType::HIT_POINT,
     false,
     0},
    {"EndRoundLoss",
     3,
     {900, -100, 3},
     true,
     3,
     900,
     -100,
     0,
     0,
     HpLostType::END_ROUND,
     EffectPositionType::HIT_POINT,
     false,
     0},
    {"UnknownKindIsNormal",
     3,
     {900, -100, 9},
     true,
     3,
     900,
     -100,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HIT_POINT,
     false,
     0},
    {"TwoNumbersNormal",
     3,
     {900, -100},
     true,
     3,
     900,
     -100,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HIT_POINT,
     false,
     0},
    {"FourNumbersIgnoreKind",
     3,
     {900, -100, 2, 1},
     true,
     3,
     900,
     -100,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HIT_POINT,
     false,
     0},
    {"Heal",
     3,
     {1000, 100},
     true,
     3,
     1000,
     100,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     false,
     1},
    {"SingleNumberDefaults",
     3,
     {5},
     true,
     3,
     100,
     -100,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HIT_POINT,
     false,
     0},
    {"Rage", 5, {40, 0}, true, 5, 0, 0, 40, 0, HpLostType::NORMAL, EffectPositionType::HERO_POINT, false, 0},
    {"RageThreeNumbers",
     5,
     {40, 0, 1},
     true,
     5,
     0,
     0,
     100,
     -100,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     false,
     0},
    {"RageCutTo32Bits",
     5,
     {(1ll << 32) + 7, -1},
     true,
     5,
     0,
     0,
     7,
     -1,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     false,
     0},
    {"Revive",
     61,
     {2500},
     true,
     61,
     2500,
     0,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     false,
     2},
    {"ReviveNoNumbers",
     61,
     {},
     true,
     61,
     0,
     0,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     false,
     2},
    {"BuffUp", 7, {3}, true, 7, 0, 0, 0, 0, HpLostType::NORMAL, EffectPositionType::HERO_POINT, true, -1},
    {"BuffDownZero",
     7,
     {0},
     true,
     10007,
     0,
     0,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     true,
     -1},
    {"BuffDownNegative",
     7,
     {-5},
     true,
     10007,
     0,
     0,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     true,
     -1},
    {"BuffRemovedUp",
     -7,
     {3},
     true,
     -7,
     0,
     0,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     true,
     -1},
    {"BuffRemovedDown",
     -7,
     {0},
     true,
     -10007,
     0,
     0,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     true,
     -1},
    {"BuffFifteen",
     15,
     {1},
     true,
     15,
     0,
     0,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     true,
     -1},
    {"Stun", 50, {1}, true, 50, 0, 0, 0, 0, HpLostType::NORMAL, EffectPositionType::HERO_POINT, true, 1},
    {"StunRemoved",
     -50,
     {},
     true,
     -50,
     0,
     0,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     true,
     1},
    {"Disabled", 73, {}, true, 73, 0, 0, 0, 0, HpLostType::NORMAL, EffectPositionType::HERO_POINT, true, 4},
    {"Block", 100, {}, true, 100, 0, 0, 0, 0, HpLostType::NORMAL, EffectPositionType::HERO_POINT, false, 0},
    {"Unlisted", 0, {}, false, 0, 0, 0, 0, 0, HpLostType::NORMAL, EffectPositionType::HERO_POINT, false, 0},
    {"UnlistedHigh",
     999,
     {1},
     false,
     0,
     0,
     0,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     false,
     0},
    {"SmallestId",
     INT32_MIN,
     {},
     false,
     0,
     0,
     0,
     0,
     0,
     HpLostType::NORMAL,
     EffectPositionType::HERO_POINT,
     false,
     0},
};

// A class of its own, so that the plain tests on HeroBattleEffectTest need no parameter.
class GenBattleEffectDataTest : public HeroBattleEffectTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GenBattleEffectDataTest, Converts) {
    const Case& c = GetParam();
    auto data = HeroBattleEffect::GenBattleEffectData(HeroBattleEffect(2, 4, c.id, c.numbers), false);
    // Has to be an ASSERT: on a mismatch the lines below would read an empty optional.
    ASSERT_EQ(data.has_value(), c.hasResult);
    if (!data) {
        EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR - Unkown effect battle :"));
        return;
    }
    EXPECT_EQ(data->m_EffectId, c.clientId);
    EXPECT_EQ(data->m_PointHpNew, c.hpNew);
    EXPECT_EQ(data->m_PointHpChanged, c.hpChange);
    EXPECT_EQ(data->m_PointRageNew, c.rageNew);
    EXPECT_EQ(data->m_PointRageChanged, c.rageChange);
    EXPECT_EQ(data->m_HpLostType, c.lost);
    EXPECT_EQ(data->m_EffectPosType, c.position);
    EXPECT_EQ(data->m_IsBodyEffect, c.body);
    // Presence is checked before size, as the size can be read only from a list that is there.
    if (c.visuals < 0) {
        EXPECT_FALSE(data->m_LstEffectInfo.has_value());
    } else {
        ASSERT_TRUE(data->m_LstEffectInfo.has_value());
        EXPECT_EQ(static_cast<int>(data->m_LstEffectInfo->size()), c.visuals);
    }
}

// The generator names each test after its row, so a failure reports CritLoss and not an index.
INSTANTIATE_TEST_SUITE_P(Table, GenBattleEffectDataTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The log gathers over the whole test, so each call uses an effect whose expected line no earlier
// call could have written.
TEST_F(HeroBattleEffectTest, LogLines) {
    HeroBattleEffect::GenBattleEffectData(HeroBattleEffect(1, 2, 61, {300}), false);
    EXPECT_TRUE(log.Contains(LogType::Info, "-------- Aa Hero (1,2) got REVINE with hp:300"));
    // A buff needs its first number to tell up from down; without one the missing data is logged
    // as an error.
    HeroBattleEffect::GenBattleEffectData(HeroBattleEffect(1, 2, 8, {}), false);
    EXPECT_TRUE(log.Contains(LogType::Error, "---------- ERROR: null data for effect:8"));
    // Passes true for the flag that the other calls leave false. The line prints the change before
    // the new value, so {40, 0} reads 0/40.
    HeroBattleEffect::GenBattleEffectData(HeroBattleEffect(1, 2, 5, {40, 0}), true);
    EXPECT_TRUE(log.Contains(LogType::Info, " - Effect alter RAGE - rageChanged/rageNew:0/40"));
    HeroBattleEffect::GenBattleEffectData(HeroBattleEffect(1, 2, 0, {}), false);
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR - Unkown effect battle :0"));
}

TEST_F(HeroBattleEffectTest, BuffIdsAndNames) {
    // The sign is ignored and both the up and the down id count. 50 is no buff here although the
    // table marks it as a body effect, so the two questions have separate answers.
    struct BuffCase {
        int clientId;
        bool buff;
    } buffs[] = {{-10007, true}, {7, true}, {10014, true}, {50, false}, {3, false}, {10005, false}};
    for (const auto& c : buffs)
        EXPECT_EQ(HeroBattleEffect::IsHeroBuffEffect(c.clientId), c.buff) << c.clientId;
    // The pair is the up id and the down id, 10000 apart.
    EXPECT_EQ(HeroBattleEffect::GetClientCoupleBuffEffectId(9), (std::array<int, 2>{9, 10009}));
    EXPECT_EQ(HeroBattleEffect::getStrEffect(1), "ATTACK");
    EXPECT_EQ(HeroBattleEffect::getStrEffect(14), "HOLY DMG");
    // An id without a name comes back as its number in text, and so does a negative one.
    EXPECT_EQ(HeroBattleEffect::getStrEffect(15), "15");
    EXPECT_EQ(HeroBattleEffect::getStrEffect(-3), "-3");
    BattleEffectData data;
    data.m_EffectId = -10007;
    EXPECT_EQ(data.ToString(), " - EffectId: -10007");
}

TEST_F(HeroBattleEffectTest, ChainContainsByAbsoluteId) {
    BattleChainListEffect chain;
    // Stored as -51 yet found as 51 below, so a removed effect matches its positive id.
    chain.AddListEffect({HeroBattleEffect(1, 0, 3, {}), HeroBattleEffect(1, 1, -51, {})});
    // With an empty list in the chain, the search for 5 has to pass over it and still end in
    // false.
    chain.AddListEffect({});
    EXPECT_EQ(chain.CountNumOfListEffect(), 2);
    EXPECT_EQ(chain.GetNumChainEffect(), 2);
    EXPECT_TRUE(chain.IsContainEffect(51));
    EXPECT_TRUE(chain.IsContainEffect(3));
    EXPECT_FALSE(chain.IsContainEffect(5));
}

}  // namespace
