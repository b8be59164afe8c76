#pragma once
// A one-shot skeletal effect (cast, impact, the visual of an effect id): played once it returns itself
// to the pool; a looping one stays until its user returns it.
#include <memory>
#include <string>

#include "battle/units/BattleObject.h"
#include "engine/Routine.h"

namespace engine {
class AnimationState;
class WorldSkeleton;
}  // namespace engine

class SkillSpineEffect : public BattleObject {
public:
    engine::Ref<engine::WorldSkeleton> m_SkeletonAnimation;
    std::string m_AniNamePlayOne;

    void Start() override;
    // False (logged) when the skeleton gives no animation state.
    bool LoadSpine(const std::string& pathSpine, const std::string& keyToPool);
    void PlayAnimationOne(const std::string& aniName);
    void PlayAnimationLoop(const std::string& aniName);
    engine::Routine DelayPlayAnimationOne(std::string aniName, float delay);
    engine::Routine DelayPlayAnimationLoop(std::string aniName, float delay);
    // Kept by the pooled object until set again.
    void SetAnimationTimeScale(float speed);
    void SetSortingLayer(const std::string& layer);
    void SetLayerOrder(int order);
    int GetLayerOrder() const;
    engine::AnimationState* SpineState() const;

private:
    void Subscribe();
    std::weak_ptr<engine::AnimationState> m_Subscribed;
};
