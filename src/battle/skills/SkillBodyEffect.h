#pragma once
// An effect that stays on a unit while a body effect lasts, in skeletal or template form. Attaching
// it to a unit and following the unit come with the battle units.
#include <string>

#include "battle/units/BattleObject.h"

namespace engine {
class AnimationState;
class WorldSkeleton;
}  // namespace engine

class SkillBodyEffect : public BattleObject {
public:
    engine::Ref<engine::WorldSkeleton> m_SkeletonAnimation;
    engine::Vec2 m_OffsetEffect{0, 0};
    int m_OffsetOrder = 0;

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
    void PoolThis() override;
    engine::AnimationState* SpineState() const;
};
