// How each kind's hit reaches its targets, and when it hands the chain of effect lists on.
#include <algorithm>
#include <cmath>

#include "battle/record/BattleEvent.h"
#include "battle/screens/KvPool.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/SkillAoe.h"
#include "battle/skills/SkillHorizontal.h"
#include "battle/skills/SkillLaser.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillObject.h"
#include "battle/skills/SkillPassive.h"
#include "battle/skills/SkillRange.h"
#include "battle/skills/SkillVertical.h"
#include "battle/units/BattleHero.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

constexpr float kLevelShot = 0.15f;  // a target this close in height is shot level with the fire point
// One value times the beam's stay, its impact effects, the hurt animation and the chain, which
// keeps them in step.
constexpr float kBeamTime = 0.5f;
constexpr float kRadToDeg = 57.29577951308232f;

// A missing attacker counts as facing right, so the direct hits can go ahead without one.
GameDirection FacingOf(const BattleHero* hero) {
    return hero ? hero->GetFacingDirection() : GameDirection::RIGHT;
}

// Where a shot or beam leaves from and lands, and whether it flies level.
struct Line {
    // The attacker's fire point, or the target's own position when there is no attacker.
    engine::Vec2 from;
    engine::Vec2 to;
    // Tells ImpactPoint to move body effects to the height of the fire point, as LineTo does with
    // the landing point.
    bool level;
};

// Compares where the two heroes stand, not the fire point with the hit point. With the attacker at
// y 1.0 and the target at 1.1, the difference of 0.1 is within kLevelShot, so the shot lands at
// the fire point's height. At 1.5 it goes to the body's hit point. Without an attacker both
// heights are the target's, and the line counts as level.
Line LineTo(const BattleHero* attacker, const BattleHero& target) {
    engine::Vec2 hit = target.GetPointGotHit(EffectImpactPosition::BODY);
    engine::Vec2 from = attacker ? attacker->GetPointFire() : target.GetPosition();
    float attackerY = attacker ? attacker->GetPosition().y : target.GetPosition().y;
    bool level = std::fabs(attackerY - target.GetPosition().y) <= kLevelShot;
    return {from, {hit.x, level ? from.y : hit.y}, level};
}

// The target's hit point for the effect, at the fire point's height for a level shot at the body.
engine::Vec2 ImpactPoint(const BattleHero& target, const EffectInfo& info, const Line& line) {
    engine::Vec2 p = target.GetPointGotHit(info.m_ImpactPosition);
    // Matches the end of the line from LineTo, so the effect appears where the shot lands. Other
    // impact positions keep their own height.
    if (line.level && info.m_ImpactPosition == EffectImpactPosition::BODY) p.y = line.from.y;
    return p;
}

// A missing pool, a missing record, a pool that gives nothing and an object without a SkillObject
// component all end as null, so callers need one test. Once that test passes, the record is known
// to be non-null too.
SkillObject* TakeSkillObject(KvPool* pool, const std::shared_ptr<SkillObjectInfo>& info) {
    if (!pool || !info) return nullptr;
    engine::SceneObject* go = pool->GetSkillObject(*info);
    return go ? go->Get<SkillObject>() : nullptr;
}

}  // namespace

// ---- Melee, area, vertical, horizontal: the hit lands on the targets at once.

void SkillMelee::PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                              const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                              float delayBattleEffect) {
    // Passes false for playAniHurt because the chain of battle effects follows. The variant
    // without battle effects passes true, and the area, vertical and horizontal kinds follow the
    // same pattern.
    PerformDirectHit(FacingOf(heroAction), listHeroBeImpacted, false);
    StartBattleEffect(delayBattleEffect, listAllHeroes, chainListEffect);
}

void SkillMelee::PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) {
    PerformDirectHit(FacingOf(heroAction), listHeroBeImpacted, true);
}

// The result is 0 whatever the list holds and tells nothing about the hit; the callers here ignore
// it.
int SkillAoe::PerformAoeDirectHit(GameDirection direction, const HeroList& listHeroBeImpacted,
                                  bool playAniHurt) {
    PerformDirectHit(direction, listHeroBeImpacted, playAniHurt);
    return 0;
}

void SkillAoe::PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                            const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                            float delayBattleEffect) {
    PerformAoeDirectHit(FacingOf(heroAction), listHeroBeImpacted, false);
    // Started even when the list of targets is empty, so the battle's chain goes on after a hit on
    // nobody.
    StartBattleEffect(delayBattleEffect, listAllHeroes, chainListEffect);
}

void SkillAoe::PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) {
    PerformAoeDirectHit(FacingOf(heroAction), listHeroBeImpacted, true);
}

int SkillVertical::PerformVerticleDirectHit(GameDirection direction, const HeroList& listHeroBeImpacted,
                                            bool playAniHurt) {
    PerformDirectHit(direction, listHeroBeImpacted, playAniHurt);
    return 0;
}

void SkillVertical::PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                                 const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                                 float delayBattleEffect) {
    PerformVerticleDirectHit(FacingOf(heroAction), listHeroBeImpacted, false);
    StartBattleEffect(delayBattleEffect, listAllHeroes, chainListEffect);
}

void SkillVertical::PerformSkillWithOutBattleEffect(BattleHero* heroAction,
                                                    const HeroList& listHeroBeImpacted) {
    PerformVerticleDirectHit(FacingOf(heroAction), listHeroBeImpacted, true);
}

int SkillHorizontal::PerformHorizontalDirectHit(GameDirection direction, const HeroList& listHeroBeImpacted,
                                                bool playAniHurt) {
    PerformDirectHit(direction, listHeroBeImpacted, playAniHurt);
    return 0;
}

void SkillHorizontal::PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                                   const HeroList& listAllHeroes,
                                   const BattleChainListEffect& chainListEffect, float delayBattleEffect) {
    PerformHorizontalDirectHit(FacingOf(heroAction), listHeroBeImpacted, false);
    StartBattleEffect(delayBattleEffect, listAllHeroes, chainListEffect);
}

void SkillHorizontal::PerformSkillWithOutBattleEffect(BattleHero* heroAction,
                                                      const HeroList& listHeroBeImpacted) {
    PerformHorizontalDirectHit(FacingOf(heroAction), listHeroBeImpacted, true);
}

// ---- Passive: no hit, only the chain.

void SkillPassive::PerformSkill(BattleHero*, const HeroList&, const HeroList& listAllHeroes,
                                const BattleChainListEffect& chainListEffect, float delayBattleEffect) {
    StartBattleEffect(delayBattleEffect, listAllHeroes, chainListEffect);
}

// A passive skill has nothing to show apart from the chain, so this variant does nothing.
void SkillPassive::PerformSkillWithOutBattleEffect(BattleHero*, const HeroList&) {}

// ---- Range: one flying object per target; the chain waits for the last one that flew.

namespace {

// Shoots one object at the target; the flight time, or none when the pool gives no object.
std::optional<float> Shoot(const SkillRange& skill, BattleHero* heroAction, BattleHero& target,
                           float impactScale,
                           const std::function<void(float, GameDirection, int, engine::Vec2,
                                                    const std::shared_ptr<EffectInfo>&, float)>& showEffect) {
    engine::Debug::Log("------- Add skill range effect");
    SkillObject* shot = TakeSkillObject(skill.m_PoolBattleObject.get(), skill.m_SkillObjInfo);
    if (!shot) {
        engine::Debug::LogError("----- NULL Skill Object");
        return std::nullopt;
    }
    // One layer above the target, so the object is drawn over the hero it hits.
    shot->SetLayerOrder(target.GetLayerOrder() + 1);
    shot->PlayAnimationLoop(skill.m_SkillObjInfo->m_AnimationName);
    Line line = LineTo(heroAction, target);
    // Must come before MoveTo, which measures distance, time and angle from the object's current
    // position.
    shot->SetPosition(line.from);
    // The object goes back to the pool by itself after this time, so nothing here has to release
    // it.
    float flight = shot->MoveTo(line.to, true);
    int layer = shot->GetLayerOrder();
    for (const auto& info : skill.m_LstImpactEffectInfo) {
        if (!info) continue;
        // An effect tied to the origin is placed at (0, 0); others go to the target's hit point.
        engine::Vec2 origin = info->m_OriginPosType == OriginPositionType::ORIGIN_COORDINATE
                                  ? engine::Vec2{0, 0}
                                  : ImpactPoint(target, *info, line);
        // The effect's own delay counts from the landing: a flight of 0.8 s and a delay of 0.2 s
        // start it after 1.0 s.
        showEffect(flight + info->m_TimeDelay, shot->GetFacingDirection(), layer, origin, info, impactScale);
        // Gives each effect its own layer in list order. With the shot on layer 6, the effects get
        // 6, 7 and so on, and a null entry uses up no layer.
        ++layer;
    }
    return flight;
}

}  // namespace

void SkillRange::PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                              const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                              float delayBattleEffect) {
    engine::Debug::Log("---- Pefrom skill range");
    // Stays 0 when no object flies, and the chain then waits for delayBattleEffect alone.
    float flight = 0;
    // Shoot is a free function that sees the skill as const, so it starts effects through this
    // callback.
    auto show = [this](float delay, GameDirection direction, int layer, engine::Vec2 origin,
                       const std::shared_ptr<EffectInfo>& info,
                       float scale) { StartSkillEffect(delay, direction, layer, origin, info, scale); };
    for (BattleHero* target : listHeroBeImpacted) {
        if (!target) continue;
        // Tests whether there is a time, not whether it is above 0, so a flight of 0 s counts too.
        // Each shot that flew replaces the time, while a failed one leaves it: 0.6 followed by a
        // failure stays 0.6.
        if (auto f = Shoot(*this, heroAction, *target, ANI_TIME_SCALE_EFFECT_IMPACT, show)) flight = *f;
    }
    // The chain starts after the flight: 0.6 s of flight and a delay of 0.3 s make 0.9 s.
    StartBattleEffect(flight + delayBattleEffect, listAllHeroes, chainListEffect);
}

void SkillRange::PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) {
    auto show = [this](float delay, GameDirection direction, int layer, engine::Vec2 origin,
                       const std::shared_ptr<EffectInfo>& info,
                       float scale) { StartSkillEffect(delay, direction, layer, origin, info, scale); };
    for (BattleHero* target : listHeroBeImpacted) {
        if (!target) continue;
        // Each target waits for its own shot. If none could be taken from the pool, that target
        // gets no hurt animation here. The impact scale is 1 and not the constant used in
        // PerformSkill.
        if (auto f = Shoot(*this, heroAction, *target, 1, show)) target->DelayPlayAniHurt(*f);
    }
}

// ---- Laser: a beam stretched from the fire point to each target for 0.5 s.

float SkillLaser::getRotation(engine::Transform* trans, engine::Vec2 pointFrom, engine::Vec2 pointTo) {
    float dx = pointTo.x - pointFrom.x;
    float dy = pointTo.y - pointFrom.y;
    // A run straight up or down has dx 0 and counts as leftward.
    float sign = dx <= 0 ? -1.f : 1.f;
    // Resets the whole scale, not just its sign, so a stretch has to be applied after this call. A
    // null trans skips the mirroring and still gives the angle.
    if (trans) trans->SetLocalScale({sign, 1, 1});
    double lengths = static_cast<double>(dx * dx + dy * dy) * static_cast<double>(sign * sign);
    float angle = 0;
    // For points that coincide or nearly so, the angle stays 0, which avoids a division by zero.
    if (lengths >= 1e-15) {
        double cosine = static_cast<double>(dx * sign) / std::sqrt(lengths);
        // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp. As
        // dx * sign is not negative, the result lies between 0 and 90 degrees.
        angle = static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0))) * kRadToDeg;
    }
    // The mirroring already turns the beam to the left, so the angle only tilts it. A run of (-3,
    // 4) has the cosine 3 / 5, about 53.13 degrees, and becomes -53.13, because a mirrored beam
    // rises when turned the negative way.
    if ((dx <= 0 && dy > 0) || (dx > 0 && dy < 0)) angle = -angle;
    return angle;
}

namespace {

// Shows the beam (and its spark) on one target; false when the pool gives what it needs not.
bool Beam(SkillLaser& skill, BattleHero* heroAction, BattleHero& target, bool needHit) {
    KvPool* pool = skill.m_PoolBattleObject.get();
    SkillObject* beam = TakeSkillObject(pool, skill.m_SkillObjInfo);
    if (!beam) {
        engine::Debug::LogError("----- NULL Skill Object");
        return false;
    }
    const int layer = target.GetLayerOrder() + 1;
    beam->SetLayerOrder(layer);
    beam->PlayAnimationLoop(skill.m_SkillObjInfo->m_AnimationName);
    SkillObject* spark = nullptr;
    // With needHit a spark is required. Without it, a null spark record is accepted and the beam
    // shows alone. If a record is set but the pool gives no spark, the beam fails in both cases.
    if (needHit || skill.m_SkillObjInfoHit) {
        spark = TakeSkillObject(pool, skill.m_SkillObjInfoHit);
        if (!spark) {
            engine::Debug::LogError("----- NULL Skill Hit Object");
            beam->PoolThis();  // not left hanging on the field
            return false;
        }
        spark->SetLayerOrder(layer);
        spark->PlayAnimationLoop(skill.m_SkillObjInfoHit->m_AnimationName);
    }
    Line line = LineTo(heroAction, target);
    engine::Transform* trans = beam->transform();
    float rotation = SkillLaser::getRotation(trans, line.from, line.to);
    trans->SetLocalEulerAngles({0, 0, rotation});
    float length = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
    // Relies on getRotation having just set the x scale to 1 or -1, so the length keeps the
    // mirroring. A run of (-3, 4) gives -5.
    trans->SetLocalScale({length * trans->localScale().x, 1, 0});
    // The beam is stretched about its own position, so it is put at the middle of the run to reach
    // both ends.
    beam->SetPosition({(line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2});
    if (spark) spark->SetPosition(line.to);
    // Beam and spark stay for the same time and then return to the pool by themselves.
    beam->Delay(kBeamTime);
    if (spark) spark->Delay(kBeamTime);
    // The mirrored beam looks toward -x.
    GameDirection facing = trans->localScale().x < 0 ? GameDirection::RIGHT : GameDirection::LEFT;
    int effectLayer = layer;
    for (const auto& info : skill.m_LstImpactEffectInfo) {
        if (!info) continue;
        // Impact effects begin once the beam's time is over, plus their own delay. Their place is
        // the target's hit point, whatever their origin type.
        skill.StartSkillEffect(kBeamTime + info->m_TimeDelay, facing, effectLayer,
                               ImpactPoint(target, *info, line), info,
                               BaseSkill::ANI_TIME_SCALE_EFFECT_IMPACT);
        ++effectLayer;
    }
    return true;
}

}  // namespace

void SkillLaser::PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                              const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                              float delayBattleEffect) {
    float beamTime = 0;
    for (BattleHero* target : listHeroBeImpacted) {
        // All beams last equally long, so one success is enough to set the wait, and failed beams
        // do not change it.
        if (target && Beam(*this, heroAction, *target, false)) beamTime = kBeamTime;
    }
    // With a delay of 0.3 s the chain starts after 0.8 s if a beam was shown, and after 0.3 s if
    // none was.
    StartBattleEffect(beamTime + delayBattleEffect, listAllHeroes, chainListEffect);
}

void SkillLaser::PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) {
    for (BattleHero* target : listHeroBeImpacted) {
        // The hurt animation is tied to a beam with its spark. A target whose beam failed is
        // skipped, and the others go on.
        if (target && Beam(*this, heroAction, *target, true)) target->DelayPlayAniHurt(kBeamTime);
    }
}
