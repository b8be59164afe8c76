#pragma once
// A projectile or beam piece of the range and laser kinds: a skeleton or a still picture that flies to
// its target at 12.1 world units per second (times its speed factor) and then returns to the pool.
#include <memory>
#include <vector>

#include "battle/skills/SkillObjectInfo.h"
#include "battle/units/BattleObject.h"
#include "engine/Routine.h"

namespace engine {
class AnimationState;
class SpriteRenderer;
class WorldSkeleton;
}  // namespace engine

class ActionRepeatTimer;
class BattleHero;

class SkillObject : public BattleObject {
public:
    static constexpr float VELOCITY_OBJECT_CAST = 12.1f;

    SkillObject();
    ~SkillObject() override;

    std::vector<engine::Ref<BattleHero>> m_ListHeroCheckOrder;
    std::unique_ptr<ActionRepeatTimer> m_ActionCheckLayerOrder;

    engine::Ref<engine::SpriteRenderer> m_SpriteRender;
    engine::Ref<engine::WorldSkeleton> m_SkeletonAnimation;
    SkillObjectInfo m_SkillObjInfo;

    void LoadSkillData(const SkillObjectInfo& info);
    void SetLayerOrder(int order);
    int GetLayerOrder() const;
    void PlayAnimationLoop(const std::string& aniName);
    // The flight time (+ delay); the object returns to the pool when it lands.
    float MoveTo(engine::Vec2 target, bool rotate);
    float MoveToAfterDelay(float delay, engine::Vec2 target, bool rotate);
    void MoveTo2(engine::Vec2 target, bool rotate, float duration);
    void MoveToAfterDelay2(float delay, engine::Vec2 target, bool rotate, float duration);
    // Flight time to target at this object's speed; a missing speed factor (0 or less) counts as 1.
    float FlightTime(engine::Vec2 target) const;
    // The mesh switched off and on again, then back to the pool after the time.
    void Delay(float seconds);
    void PoolAfter(float seconds);
    // For the given time, keeps the object drawn just in front of the units standing behind it.
    void SetListHeroToCheckLayerOrder(const std::vector<BattleHero*>& heroes, float duration);
    void Update() override;
    void OnGoIntoPool() override;
    engine::AnimationState* SpineState() const;

private:
    void Fly(float delay, engine::Vec2 target, bool rotate, float duration);
    engine::Routine HideMeshFor(float delay);
    engine::Routine PoolAfterRoutine(float seconds);
};

// Restarts its skeleton's current animation once each time its object is switched on.
class SpineReload : public engine::Behaviour {
public:
    engine::Ref<engine::WorldSkeleton> anim;

    void OnEnable() override;
};
