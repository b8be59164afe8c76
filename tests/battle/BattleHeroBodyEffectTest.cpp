/*
 * Tests what body effects and buffs do to one battle unit. Both enter through AddBodyEffect and
 * leave through RemoveBodyEffect, and the id decides the path: a body effect is stored in
 * m_HtbBodyEffect with visuals from the pool and can stop or tint the skeleton, while a buff just
 * raises a count that the health bar list is made from. SetUp registers the templates, then makes
 * the pool, then a hero on that pool, so each test starts from a unit with no effects. Results are
 * read from the unit's own fields, the skeleton's fill values and the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BattleUnitSupport.h"
#include "battle/record/BattleEffectData.h"
#include "battle/record/HeroBattleEffect.h"
#include "battle/units/ClientBuffEffectData.h"
#include "engine/SortingGroup.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

namespace {

using namespace battleobjects;
using namespace battleunits;
using engine::SceneObject;

constexpr int kStun = HeroBattleEffect::EFFECT_STUN;
constexpr int kBurn = HeroBattleEffect::EFFECT_DOT_BURN;
constexpr int kPetrify = HeroBattleEffect::EFFECT_PETRIFY;
constexpr int kFreeze = HeroBattleEffect::EFFECT_FREEZE;
constexpr int kAttackBuff = 1;  // a stat buff: counted, not drawn

class BattleHeroBodyEffectTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAll();
        pool = MakePool();
        hero = MakeHero(pool);
    }

    // Without an argument the list is there but empty, which is not the same as the list reset to
    // nothing in the test of an effect without visuals.
    static BattleEffectData Data(std::vector<std::shared_ptr<EffectInfo>> infos = {}) {
        BattleEffectData data;
        data.m_LstEffectInfo = std::move(infos);
        return data;
    }

    // The visual sits one layer above its unit unless a test asks for another offset.
    static std::shared_ptr<EffectInfo> Spine(engine::Vec2 offset = {0, 0}, int offsetOrder = 1) {
        auto info = std::make_shared<EffectInfo>(SpineEffect(kIce));
        info->m_AnimationName = "loop";
        info->m_OffsetPosition = offset;
        info->m_OffsetLayerOrder = offsetOrder;
        return info;
    }

    engine::Color Tint() const {
        return hero->m_SkeletonAnimation->GetColor("_FillColor").value_or(engine::Color{});
    }
    // -1 stands for a phase that was never set, so a test that expects 0 also proves that the unit
    // wrote it.
    float Phase() const { return hero->m_SkeletonAnimation->GetFloat("_FillPhase").value_or(-1); }

    KvPool* pool = nullptr;
    BattleHero* hero = nullptr;
};

TEST_F(BattleHeroBodyEffectTest, AFreezingEffectStopsTheSkeletonAndRefusesOtherAnimations) {
    hero->AddBodyEffect(kFreeze, Data());
    EXPECT_TRUE(hero->IsBodyFreezeByEffect());
    EXPECT_FLOAT_EQ(hero->m_AnimationTimeScale, 0);
    EXPECT_FLOAT_EQ(hero->SpineState()->timeScale(), 0);
    hero->PlayAnimation("Run", true);
    // The refused call leaves the current track as it was, so the unit is still in its idle clip,
    // held at time scale 0.
    EXPECT_EQ(Track0(*hero), "Idling");
    // Only the death animation passes.
    hero->PlayAnimation("Dead", true);
    EXPECT_EQ(Track0(*hero), "Dead");
}

TEST_F(BattleHeroBodyEffectTest, AddingABodyEffectTwiceKeepsOneSetOfVisuals) {
    hero->AddBodyEffect(kFreeze, Data({Spine()}));
    hero->AddBodyEffect(kFreeze, Data({Spine()}));
    // The message carries the number of kFreeze, so the text depends on that constant's value.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "----- Hero got body effect 62 already"));
    EXPECT_EQ(hero->m_HtbBodyEffect.at(kFreeze).size(), 1u);
    // The pool's list is checked as well as the unit's, since a second visual taken from the pool
    // and then forgotten would show only there.
    EXPECT_EQ(pool->m_LstPoolGoBodyEffect.size(), 1u);
}

TEST_F(BattleHeroBodyEffectTest, AnEffectWithoutVisualsIsStoredAndStillBlocksAndFreezes) {
    BattleEffectData none;
    // No list at all, as opposed to an empty one; adding must cope with it and still store the id,
    // or the duplicate check below would not find it.
    none.m_LstEffectInfo.reset();
    hero->AddBodyEffect(kStun, none);
    EXPECT_TRUE(hero->m_HtbBodyEffect.count(kStun));
    EXPECT_TRUE(hero->IsBodyFreezeByEffect());
    hero->AddBodyEffect(kStun, none);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "----- Hero got body effect 50 already"));
}

TEST_F(BattleHeroBodyEffectTest, TintPrecedence) {
    const engine::Color white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1}, blue{0, 0.8352941f, 1, 1};
    // The effects are added so that each new one takes over the tint: freeze gives blue at phase
    // 0.3, petrify grey, burn white at phase 0.
    hero->AddBodyEffect(kFreeze, Data());
    EXPECT_EQ(Tint(), blue);
    EXPECT_FLOAT_EQ(Phase(), 0.3f);
    hero->AddBodyEffect(kPetrify, Data());
    EXPECT_EQ(Tint(), grey);
    hero->AddBodyEffect(kBurn, Data());
    EXPECT_EQ(Tint(), white);
    EXPECT_FLOAT_EQ(Phase(), 0);
    hero->RemoveBodyEffect(kBurn);
    // Petrify goes, freeze stays: still stopped, grey turns blue.
    hero->RemoveBodyEffect(kPetrify);
    // The tint has to be worked out from the effects that remain; simply resetting it to white
    // would lose the freeze that is still active.
    EXPECT_EQ(Tint(), blue);
    EXPECT_FLOAT_EQ(hero->SpineState()->timeScale(), 0);
    hero->RemoveBodyEffect(kFreeze);
    EXPECT_EQ(Tint(), white);
    EXPECT_FALSE(hero->IsBodyFreezeByEffect());
    EXPECT_GT(hero->SpineState()->timeScale(), 0);
    EXPECT_EQ(BattleHero::GetEffectBodyColor(kFreeze), blue);
    EXPECT_EQ(BattleHero::GetEffectBodyColor(kPetrify), grey);
    EXPECT_EQ(BattleHero::GetEffectBodyColor(kStun), white);
}

TEST_F(BattleHeroBodyEffectTest, BuffsCountAndAZeroCountIgnoresFurtherRemovals) {
    hero->AddBodyEffect(kAttackBuff, Data());
    hero->AddBodyEffect(kAttackBuff, Data());
    EXPECT_EQ(hero->GetBuffCount(kAttackBuff), 2);
    EXPECT_TRUE(hero->m_NeedUpdateBuffStatus);
    EXPECT_TRUE(hero->m_HtbBodyEffect.empty());
    // Three removals against two adds: the count goes 2, 1, 0 and stays at 0. If it fell to -1,
    // the single add below would bring it to 0 and no icon would show.
    for (int i = 0; i < 3; ++i) hero->RemoveBodyEffect(kAttackBuff);
    EXPECT_EQ(hero->GetBuffCount(kAttackBuff), 0);
    EXPECT_TRUE(hero->GetListBuffEffectIdForHealthBar().empty());
    // One add shows the icon again.
    hero->AddBodyEffect(kAttackBuff, Data());
    auto list = hero->GetListBuffEffectIdForHealthBar();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].m_Number, 1);

    // This id was never added, so there is no count to lower and the call ends in a log line.
    hero->RemoveBodyEffect(2);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Info, "--- Remove buff effect but Effect is not Add before: 2"));
}

TEST_F(BattleHeroBodyEffectTest, BuffListKeepsTheOrderBuffsCameInWithBothDirections) {
    // The largest id goes in first, so a list sorted by id would fail. The second add of 4 raises
    // that entry's number to 2 and does not make a fourth entry.
    hero->AddBodyEffect(10004, Data());
    hero->AddBodyEffect(kAttackBuff, Data());
    hero->AddBodyEffect(4, Data());
    hero->AddBodyEffect(4, Data());
    auto list = hero->GetListBuffEffectIdForHealthBar();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].m_ClientEffectId, 10004);
    EXPECT_EQ(list[1].m_ClientEffectId, kAttackBuff);
    EXPECT_EQ(list[2].m_ClientEffectId, 4);
    EXPECT_EQ(list[2].m_Number, 2);
}

TEST_F(BattleHeroBodyEffectTest, ClearBodyEffectKeepsBuffsAndReturnsVisuals) {
    hero->AddBodyEffect(kAttackBuff, Data());
    hero->AddBodyEffect(kFreeze, Data({Spine()}));
    // Taken before the clear, which empties the map that leads to it.
    SceneObject* visual = hero->m_HtbBodyEffect.at(kFreeze)[0].get();
    hero->ClearBodyEffect();
    EXPECT_TRUE(hero->m_HtbBodyEffect.empty());
    // The visual is switched off and not destroyed, so the pool can hand it out again. Its link to
    // the hero must be gone, or it would still be tied to this unit.
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_FALSE(visual->Get<SkillBodyEffect>()->m_BattleHero);
    EXPECT_EQ(hero->GetBuffCount(kAttackBuff), 1);
}

TEST_F(BattleHeroBodyEffectTest, NothingIsAddedToADeadUnit) {
    // No HP is what makes the unit dead here; both the stored effect and the counted buff have to
    // be refused.
    hero->m_HeroBattleInfo->m_Hp = 0;
    hero->AddBodyEffect(kFreeze, Data());
    hero->AddBodyEffect(kAttackBuff, Data());
    EXPECT_TRUE(hero->m_HtbBodyEffect.empty());
    EXPECT_EQ(hero->GetBuffCount(kAttackBuff), 0);
}

TEST_F(BattleHeroBodyEffectTest, ABodyEffectFollowsItsUnitMirroredByFacing) {
    hero->transform()->SetPosition({2, 0, 0});
    hero->SetFacingDirection(GameDirection::RIGHT);
    hero->AddBodyEffect(kFreeze, Data({Spine({0.3f, 1})}));
    auto* fx = hero->m_HtbBodyEffect.at(kFreeze)[0]->Get<SkillBodyEffect>();
    // Facing RIGHT the x offset is subtracted, 2 - 0.3 = 1.7, and y is not mirrored. No frame has
    // run, so the effect is placed when it is added.
    EXPECT_NEAR(fx->GetPosition().x, 1.7f, 1e-5f);
    EXPECT_NEAR(fx->GetPosition().y, 1, 1e-5f);
    EXPECT_EQ(fx->GetFacingDirection(), GameDirection::RIGHT);
    hero->SetFacingDirection(GameDirection::LEFT);
    hero->transform()->SetPosition({3, 0, 0});
    RunFrames(1);
    // Facing LEFT the offset is added: 3 + 0.3 = 3.3. The frame before this is needed for the
    // effect to catch up with its unit.
    EXPECT_NEAR(fx->GetPosition().x, 3.3f, 1e-5f);
}

TEST_F(BattleHeroBodyEffectTest, ABodyEffectsOrderFollowsItsUnit) {
    hero->SetLayerOrder(10);
    hero->AddBodyEffect(kFreeze, Data({Spine({0, 0}, 1)}));
    auto* fx = hero->m_HtbBodyEffect.at(kFreeze)[0]->Get<SkillBodyEffect>();
    // Unit order plus offset: 10 + 1 = 11 at once, and 14 + 1 = 15 after the unit's order changes
    // and frames have run.
    EXPECT_EQ(fx->GetLayerOrder(), 11);
    RunFrames(1);
    hero->SetLayerOrder(14);
    RunFrames(2);
    EXPECT_EQ(fx->GetLayerOrder(), 15);
}

TEST_F(BattleHeroBodyEffectTest, TemplateBodyEffectsGetASortingGroupAndScale) {
    hero->SetLayerOrder(100);
    hero->m_HeroScale = 2;
    auto info = std::make_shared<EffectInfo>(PrefabEffect(kStill));
    info->m_OffsetLayerOrder = 3;
    info->m_Scale = 0.5f;
    hero->AddBodyEffect(kStun, Data({info}));
    SceneObject* go = hero->m_HtbBodyEffect.at(kStun)[0].get();
    auto* group = go->Get<engine::SortingGroup>();
    ASSERT_NE(group, nullptr);
    // 100 from the unit plus the offset of 3.
    EXPECT_EQ(group->sortingOrder(), 103);
    auto* fx = go->Get<SkillBodyEffect>();
    // The unit's scale times the effect's: 2 * 0.5 = 1, applied to the effect's scale object.
    EXPECT_FLOAT_EQ(fx->m_GoScale->transform()->localScale().x, 1);
}

}  // namespace
