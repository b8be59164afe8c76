/*
 * Runs melee, area, ranged and laser skills on a small battle field and checks what they take from
 * the pool, where it is drawn, and when the HP change arrives. A typical test builds a skill,
 * hands it the field's pool, adds units and performs the skill with a chain of HP results and a
 * delay, then steps frames until the HP moves. The helpers count objects still active under the
 * pool's container, so leftovers of one round would spoil the next. Times are game seconds,
 * compared within about two frames of 1/64 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BattleFieldSupport.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/SkillAoe.h"
#include "battle/skills/SkillLaser.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillObject.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillRange.h"
#include "battle/skills/SkillSpineEffect.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

using engine::LogType;
using engine::Vec2;

namespace {

using battlefield::Chain;
using battlefield::Hp;

class SkillKindsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        field.Build();
    }

    // Game seconds from now until the unit's HP leaves its value; -1 when it stays.
    float TimeUntilHpChanges(BattleHero* hero, float limit = 5) {
        // The start is taken here, so call this right after performing the skill. The limit is
        // turned into frames, not game time: the default of 5 gives 320 frames, which cover about
        // ten game seconds at time scale 2.
        const float start = engine::Time::time();
        const float hp = hero->m_HeroBattleInfo->m_Hp;
        // HP is compared for any difference, so a chain that writes the value the unit already has
        // looks like no change and gives -1.
        bool changed =
            RunUntil([&] { return hero->m_HeroBattleInfo->m_Hp != hp; }, static_cast<int>(limit * 64));
        return changed ? engine::Time::time() - start : -1;
    }

    // Objects given back to the pool are inactive and are left out here, so an empty list means
    // that no effect is in use.
    std::vector<SkillSpineEffect*> SpineEffects() const {
        return field.pool->m_TransformContainer->FindAllInChildren<SkillSpineEffect>(false);
    }
    std::vector<SkillObject*> SkillObjects() const {
        return field.pool->m_TransformContainer->FindAllInChildren<SkillObject>(false);
    }

    // Scale 1 and initial rotation 0, so that the scale and angle of a beam in the laser tests
    // come from the geometry alone.
    static std::shared_ptr<SkillObjectInfo> Shot(float speedFactor = 1) {
        auto info = std::make_shared<SkillObjectInfo>(battleobjects::kFire, "loop", 1, 0);
        info->m_SpeedFactor = speedFactor;
        return info;
    }
    static std::shared_ptr<EffectInfo> Spine(int offsetLayer, Vec2 offset = {0, 0}) {
        auto info = std::make_shared<EffectInfo>(battleobjects::SpineEffect(battleobjects::kFire));
        // Played once, this animation lasts about half a second, which is why a wait of 0.6 s is
        // enough for the effect to be gone.
        info->m_AnimationName = "hit";
        info->m_OffsetLayerOrder = offsetLayer;
        info->m_OffsetPosition = offset;
        return info;
    }

    battlefield::Field field;
};

TEST_F(SkillKindsTest, CastEffectsArePlacedByFacingAndDrawnTwiceTheirOffsetAboveTheCaster) {
    struct Case {
        GameDirection facing;
        Vec2 at;
    } cases[] = {{GameDirection::RIGHT, {-4, 0.5f}}, {GameDirection::LEFT, {-2, 0.5f}}};
    for (const Case& c : cases) {
        auto skill = std::make_shared<SkillMelee>("Attack", 0);
        // The pool has to be handed over by hand. A skill without it cannot fetch its objects, as
        // the test of the skipped shot shows.
        skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
        // The x offset is mirrored by the facing: from -3, an offset of 1 gives -4 facing right
        // and -2 facing left, while y is 0.5 both times. The layer is 10 + 2 * 2 = 14.
        skill->AddCastEffect(Spine(2, {1, 0.5f}));
        BattleHero* caster = field.AddHero(1, 0, {-3, 0});
        caster->SetFacingDirection(c.facing);
        caster->SetLayerOrder(10);
        skill->PerformCastEffect(*caster);
        RunFrames(1);
        auto effects = SpineEffects();
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->GetLayerOrder(), 14);
        EXPECT_EQ(effects[0]->GetFacingDirection(), c.facing);
        EXPECT_NEAR(effects[0]->GetPosition().x, c.at.x, 1e-5f);
        EXPECT_NEAR(effects[0]->GetPosition().y, c.at.y, 1e-5f);
        RunFor(0.6f);  // the once-played effect goes back to the pool
        // Has to hold before the next facing is tried, or the count of one above would include the
        // old effect.
        ASSERT_TRUE(SpineEffects().empty());
    }
}

TEST_F(SkillKindsTest, ASkeletonEffectWithoutASkeletonPathShowsNothing) {
    auto skill = std::make_shared<SkillMelee>("Attack", 0);
    skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
    auto effect = Spine(1);
    // Only the skeleton path is emptied. The prefab path set next shows that it does not serve as
    // a fallback, since the prefab list stays empty too.
    effect->m_PathSpineSkeleton.clear();
    effect->m_PathPrefab = battleobjects::kBoom;
    skill->AddCastEffect(effect);
    skill->PerformCastEffect(*field.AddHero(1, 0, {-3, 0}));
    RunFrames(2);
    EXPECT_TRUE(SpineEffects().empty());
    EXPECT_TRUE(field.pool->m_LstPoolGoPrefabEffect.empty());
}

TEST_F(SkillKindsTest, DirectHitsDrawEachImpactEffectOneLayerAboveTheLastOnEachTarget) {
    auto skill = std::make_shared<SkillAoe>("Aoe", 0, false, false);
    skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
    skill->AddImpactEffect(Spine(0));
    skill->AddImpactEffect(Spine(0));
    BattleHero* attacker = field.AddHero(1, 0, {-3, 0});
    BattleHero* a = field.AddHero(2, 0, {3, 0});
    a->SetLayerOrder(10);
    BattleHero* b = field.AddHero(2, 1, {3, 1});
    b->SetLayerOrder(200);
    // The chain has a result for unit 0 of team 2 only, yet both units get their impact effects:
    // impacts follow the target list, HP follows the chain.
    skill->PerformSkill(attacker, {a, b}, field.All(), Chain({{Hp(2, 0, 1, -999)}}), 0);
    RunFrames(2);
    std::vector<int> orders;
    for (auto* effect : SpineEffects()) orders.push_back(effect->GetLayerOrder());
    std::sort(orders.begin(), orders.end());
    // Counting starts again on each target: 10 + 1 and 10 + 2 for a, 200 + 1 and 200 + 2 for b.
    // The list is sorted since the order of the effects in the container does not matter.
    EXPECT_EQ(orders, (std::vector<int>{11, 12, 201, 202}));
    EXPECT_FLOAT_EQ(a->m_HeroBattleInfo->m_Hp, 1);
}

TEST_F(SkillKindsTest, RangeAppliesTheChainAfterTheLastTargetsFlightAtEachBattleSpeed) {
    for (float scale : {1.f, 2.f, 3.f}) {
        engine::Time::SetTimeScale(scale);
        // Each round adds units with the same teams and indexes, so those of the round before are
        // dropped first.
        field.arena->m_LstAllHeroScript.clear();
        auto skill = std::make_shared<SkillRange>("Shoot", 0, Shot());
        skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
        BattleHero* attacker = field.AddHero(1, 0, {-3, 0});
        // 12.1 units away (1 s of flight), then 6.05 (0.5 s): the last target's flight counts.
        BattleHero* far = field.AddHero(2, 0, {9.1f, 0});
        BattleHero* near = field.AddHero(2, 1, {3.05f, 0});
        // The order of the list decides, not the longest flight: 0.25 + 0.5 for the near unit
        // gives 0.75, while the far shot needs 1.25. The far unit thus loses its HP before its own
        // shot arrives.
        skill->PerformSkill(attacker, {far, near}, field.All(), Chain({{Hp(2, 0, 1, -999)}}), 0.25f);
        EXPECT_EQ(SkillObjects().size(), 2u);
        // One frame covers scale / 64 game seconds, so the tolerance of two frames has to grow
        // with the speed.
        EXPECT_NEAR(TimeUntilHpChanges(far), 0.75f, 2 * scale / 64) << scale;
        // Ends at about 2.25 s, well after the far shot lands at 1.25.
        RunFor(1.5f);
        EXPECT_TRUE(SkillObjects().empty()) << "the shots land and go back to the pool";
    }
}

TEST_F(SkillKindsTest, AShotWithoutASpeedFactorFliesAtTheNormalSpeedAndLands) {
    // A factor of 0 counts as 1, so the 12.1 units still take one second.
    auto skill = std::make_shared<SkillRange>("Shoot", 0, Shot(0));
    skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
    BattleHero* attacker = field.AddHero(1, 0, {-3, 0});
    BattleHero* target = field.AddHero(2, 0, {9.1f, 0});
    skill->PerformSkill(attacker, {target}, field.All(), Chain({{Hp(2, 0, 5, -995)}}), 0);
    EXPECT_NEAR(TimeUntilHpChanges(target), 1.0f, 2.0f / 64);
}

TEST_F(SkillKindsTest, AShotThePoolCannotGiveIsSkippedAndTheChainStillLands) {
    auto skill = std::make_shared<SkillRange>("Shoot", 0, Shot());
    BattleHero* attacker = field.AddHero(1, 0, {-3, 0});
    BattleHero* target = field.AddHero(2, 0, {9.1f, 0});
    // No pool was set on the skill, so there is no shot and no flight to wait for. The chain comes
    // after the 0.25 s delay alone, not after 1.25 s.
    skill->PerformSkill(attacker, {target}, field.All(), Chain({{Hp(2, 0, 5, -995)}}), 0.25f);
    EXPECT_TRUE(log.Contains(LogType::Error, "----- NULL Skill Object"));
    EXPECT_NEAR(TimeUntilHpChanges(target), 0.25f, 2.0f / 64);
}

TEST_F(SkillKindsTest, ALevelShotFliesAtTheFirePointsHeight) {
    auto skill = std::make_shared<SkillRange>("Shoot", 0, Shot());
    skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
    skill->AddImpactEffect(Spine(0));
    BattleHero* attacker = field.AddHero(1, 0, {-3, 0});
    // A rise of 0.15 still counts as level. The shot keeps to height 0, and the impact effect
    // appears there rather than at the target's height.
    BattleHero* target = field.AddHero(2, 0, {3, 0.15f});
    skill->PerformSkill(attacker, {target}, field.All(), Chain({}), 0);
    RunFor(1.0f);
    auto effects = SpineEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(effects[0]->GetPosition().y, 0, 1e-5f);
}

TEST_F(SkillKindsTest, LaserGeometry) {
    struct Case {
        Vec2 to;
        float sign, rotation;
    } cases[] = {
        {{-2, 1}, -1, -26.5650512f}, {{2, 0}, 1, 0}, {{2, -2}, 1, -45}, {{-1, -1}, -1, 45}, {{0, 0}, -1, 0},
    };
    engine::SceneObject* go = engine::SceneObject::Create("Beam");
    for (const Case& c : cases) {
        // The call returns the slope angle and also writes the side into the x scale: (-2, 1)
        // gives atan(-0.5), about -26.57, with scale -1. The transform is reused, so the sign has
        // to be set for each case. Equal points give angle 0 and sign -1.
        EXPECT_NEAR(SkillLaser::getRotation(go->transform(), {0, 0}, c.to), c.rotation, 1e-3f);
        EXPECT_EQ(go->transform()->localScale().x, c.sign);
    }
}

TEST_F(SkillKindsTest, ALaserBeamIsStretchedBetweenTheUnitsForHalfASecond) {
    auto skill = std::make_shared<SkillLaser>("Beam", 0, Shot(), nullptr);
    skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
    BattleHero* attacker = field.AddHero(1, 0, {0, 0});
    BattleHero* target = field.AddHero(2, 0, {-2, 1});
    skill->PerformSkill(attacker, {target}, field.All(), Chain({{Hp(2, 0, 5, -995)}}), 0.25f);
    auto beams = SkillObjects();
    ASSERT_EQ(beams.size(), 1u);  // no hit description: the beam alone
    // The beam sits at the midpoint of (0, 0) and (-2, 1). Its x scale is the distance, sqrt(4 +
    // 1), negative because the target is to the left.
    engine::Transform* t = beams[0]->transform();
    EXPECT_NEAR(t->localEulerAngles().z, -26.5650512f, 1e-3f);
    EXPECT_NEAR(t->localScale().x, -std::sqrt(5.0f), 1e-4f);
    EXPECT_NEAR(beams[0]->GetPosition().x, -1, 1e-5f);
    EXPECT_NEAR(beams[0]->GetPosition().y, 0.5f, 1e-5f);
    // The 0.25 s delay plus the beam's half second.
    EXPECT_NEAR(TimeUntilHpChanges(target), 0.75f, 2.0f / 64);
    RunFor(0.2f);
    EXPECT_TRUE(SkillObjects().empty());
}

TEST_F(SkillKindsTest, ALaserWithoutTargetsAppliesItsChainAfterItsDelayAlone) {
    auto skill = std::make_shared<SkillLaser>("Beam", 0, Shot(), nullptr);
    skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
    BattleHero* hero = field.AddHero(2, 0, {3, 0});
    // With no target there is no beam to wait for, so the half second is not added.
    skill->PerformSkill(field.AddHero(1, 0, {0, 0}), {}, field.All(), Chain({{Hp(2, 0, 5, -995)}}), 0.25f);
    EXPECT_NEAR(TimeUntilHpChanges(hero), 0.25f, 2.0f / 64);
}

TEST_F(SkillKindsTest, PetSkillsOfOtherKindsApplyTheirChainWithoutHits) {
    auto skill = std::make_shared<SkillMelee>("Attack", 0);
    skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
    skill->AddImpactEffect(Spine(0));
    BattleHero* target = field.AddHero(2, 0, {3, 0});
    // The first argument may be null for this kind of skill. The impact effect is not shown
    // although one was added and a target is given; only the chain runs, after the delay.
    skill->PerformPetSkill(nullptr, {target}, field.All(), Chain({{Hp(2, 0, 300, -700)}}), 0.5f);
    RunFrames(1);
    EXPECT_TRUE(SpineEffects().empty());
    EXPECT_NEAR(TimeUntilHpChanges(target), 0.5f, 2.0f / 64);
}

}  // namespace
