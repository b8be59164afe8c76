#pragma once
// An effect that stays on a unit while a body effect lasts, in skeletal or template form; it follows
// the unit's position (x offset mirrored by its facing) and drawing order every frame.
#include <memory>
#include <string>

#include "battle/units/BattleObject.h"

namespace engine {
class AnimationState;
class WorldSkeleton;
}  // namespace engine

class ActionRepeatTimer;
class BattleHero;

class SkillBodyEffect : public BattleObject {
public:
    SkillBodyEffect();
    ~SkillBodyEffect() override;

    engine::Ref<engine::WorldSkeleton> m_SkeletonAnimation;
    engine::Ref<BattleHero> m_BattleHero;
    engine::Vec2 m_OffsetEffect{0, 0};
    int m_OffsetOrder = 0;
    std::unique_ptr<ActionRepeatTimer> m_ActionUpdateOrder;

    void Start() override;
    void Update() override;
    // Faces the effect as the unit and places it at once.
    void SetHeroAttachedOn(BattleHero* hero, engine::Vec2 offset, int offsetOrder);
    void ForceffectAttachToHero();

    // False (logged) when the skeleton gives no animation state.
    bool LoadSpine(const std::string& pathSpine, const std::string& keyToPool);
    // The template under the scale node, owned by this effect through its body callback; false when
    // it does not load.
    bool LoadPrefabEffect(const std::string& pathPrefab, const std::string& keyToPool);
    // The start animation once, then the loop animation looping.
    void PlayAnimationLoop(const std::string& aniStart, const std::string& aniLoop);
    void PlayAnimationLoop(const std::string& aniName);
    void SetLayerOrder(int order);
    int GetLayerOrder() const;
    // Back to the pool, then the unit is forgotten.
    void PoolThis() override;
    engine::AnimationState* SpineState() const;
};
