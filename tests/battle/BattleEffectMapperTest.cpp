/*
 * Checks the two tables of BattleEffectMapper: the one from effect id to its visual descriptions
 * and the list of ids that count as buffs. The mapper is one shared instance that hands out
 * pointers to its own objects, so a change made through a looked-up item shows in later look-ups.
 * Two tests make such changes, and the last one ends by resetting the instance and checking that
 * the built-in table is back.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/JSONClass.h"
#include "battle/skills/BattleEffectMapper.h"
#include "battle/skills/EffectInfo.h"
#include "engine/testing/EngineFixture.h"

namespace {

class BattleEffectMapperTest : public engine::testing::EngineFixture {
protected:
    // Asks for the instance on every call instead of keeping a reference, which would not be valid
    // to use after ResetInstance if that destroys the object.
    static BattleEffectMapper& Mapper() { return BattleEffectMapper::GetInstance(); }
};

TEST_F(BattleEffectMapperTest, BuiltInSizes) {
    EXPECT_EQ(Mapper().CountBattleEffect(), 33);
    EXPECT_EQ(Mapper().CountBattleBuff(), 13);
}

TEST_F(BattleEffectMapperTest, LookUps) {
    // A known id may have no descriptions: 5 and 100 return an item with an empty list, while 84
    // and 0 return null. Callers need to handle both.
    struct Case {
        int id;
        bool found;
        size_t descriptions;
        bool body;
    } cases[] = {{71, true, 1, true},  {73, true, 4, true},   {5, true, 0, false},   {3, true, 1, false},
                 {61, true, 2, false}, {100, true, 0, false}, {84, false, 0, false}, {0, false, 0, false}};
    for (const auto& c : cases) {
        auto item = Mapper().GetBattleEffectMapItem(c.id);
        ASSERT_EQ(item != nullptr, c.found) << c.id;
        if (!item) continue;
        EXPECT_EQ(item->m_ListEffectInfo.size(), c.descriptions) << c.id;
        EXPECT_EQ(item->m_IsBodyEffect, c.body) << c.id;
        EXPECT_EQ(item->m_PositionEffect, EffectPositionType::HERO_POINT) << c.id;
    }
}

TEST_F(BattleEffectMapperTest, MarkFiveAndDisabledDescriptions) {
    const EffectInfo& mark = *Mapper().GetBattleEffectMapItem(71)->m_ListEffectInfo.at(0);
    EXPECT_EQ(mark.m_EffectName, "Eff_Mark5");
    EXPECT_EQ(mark.m_PathSpineSkeleton, "_Pack/Effects/Mark5/Mark_5");
    EXPECT_EQ(mark.m_PathType, PathType::SPINE);
    EXPECT_EQ(mark.m_AnimationName, "animation");
    EXPECT_EQ(mark.m_OffsetLayerOrder, 45);
    EXPECT_FLOAT_EQ(mark.m_OffsetPosition.x, 0);
    EXPECT_FLOAT_EQ(mark.m_OffsetPosition.y, -1.6f);
    EXPECT_FLOAT_EQ(mark.m_Scale, 1.8f);
    auto disabled = Mapper().GetBattleEffectMapItem(73)->m_ListEffectInfo;
    // The position in the list matters: the first two descriptions are ordered at 50, the last two
    // at -50.
    int orders[] = {50, 50, -50, -50};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(disabled[i]->m_OffsetLayerOrder, orders[i]);
    const EffectInfo& revive = *Mapper().GetBattleEffectMapItem(61)->m_ListEffectInfo.at(1);
    EXPECT_EQ(revive.m_PathType, PathType::PREFABS);
    // For a prefab the pool key is the prefab's path.
    EXPECT_EQ(revive.GetKeyToStoreInPool(), "_Pack/Effects/Revive/Revive_down");
    EXPECT_EQ(revive.m_ParticleScalingMode, ParticleScalingMode::HIERARCHY);
    EXPECT_EQ(revive.m_SortingLayer, "Character");
    const EffectInfo& freeze = *Mapper().GetBattleEffectMapItem(62)->m_ListEffectInfo.at(0);
    EXPECT_EQ(freeze.m_AnimationNameStart, "Freeze_Start");
    EXPECT_EQ(freeze.m_AnimationName, "Freeze_loop");
}

TEST_F(BattleEffectMapperTest, DotAndDirectDotShareTheirDescriptionObject) {
    for (auto [dot, direct] : {std::pair{54, 69}, {53, 68}, {52, 67}}) {
        auto a = Mapper().GetBattleEffectMapItem(dot)->m_ListEffectInfo;
        auto b = Mapper().GetBattleEffectMapItem(direct)->m_ListEffectInfo;
        ASSERT_EQ(b.size(), 1u);
        // Compares pointers, not values: both ids must hold the very same object.
        EXPECT_EQ(a.at(0), b.at(0)) << dot;
    }
    Mapper().GetBattleEffectMapItem(54)->m_ListEffectInfo[0]->m_Scale = 3;
    EXPECT_FLOAT_EQ(Mapper().GetBattleEffectMapItem(69)->m_ListEffectInfo[0]->m_Scale, 3);
    // The immunity rows have equal values but separate objects.
    EXPECT_NE(Mapper().GetBattleEffectMapItem(70)->m_ListEffectInfo[0],
              Mapper().GetBattleEffectMapItem(79)->m_ListEffectInfo[0]);
}

TEST_F(BattleEffectMapperTest, BuffIds) {
    // Ids 3 and 5 have rows in the effect table but are no buffs, so having a row says nothing
    // about being one.
    struct Case {
        int id;
        bool buff;
    } cases[] = {{1, true}, {3, false}, {5, false}, {14, true}, {15, true}, {16, false}, {50, false}};
    for (const auto& c : cases) EXPECT_EQ(Mapper().IsBuffEffect(c.id), c.buff) << c.id;
}

TEST_F(BattleEffectMapperTest, SettersHoldTheGivenListsAndItemsRoundTrip) {
    auto item = std::make_shared<BattleEffectMapItem>(*Mapper().GetBattleEffectMapItem(61));
    auto back = std::make_shared<BattleEffectMapItem>(*JSONClass::Parse(item->ToJSONObject().ToString()));
    // Comparing the JSON text covers every field that is written out, without naming each.
    EXPECT_EQ(back->ToJSONObject().ToString(), item->ToJSONObject().ToString());
    EXPECT_EQ(back->m_ListEffectInfo.at(0)->m_PathType, PathType::PREFABS);
    Mapper().SetListEffectMapper({back});
    Mapper().SetListBattleBuff({99});
    EXPECT_EQ(Mapper().CountBattleEffect(), 1);
    // Pointer equality: the setter keeps the given object rather than a copy.
    EXPECT_EQ(Mapper().GetBattleEffectMapItem(61), back);
    EXPECT_TRUE(Mapper().IsBuffEffect(99));
    // Id 1 was a built-in buff, so the setter replaces the list and does not add to it.
    EXPECT_FALSE(Mapper().IsBuffEffect(1));
    BattleEffectMapper::ResetInstance();
    EXPECT_EQ(BattleEffectMapper::GetInstance().CountBattleEffect(), 33);
}

}  // namespace
