#pragma once
// A team's pet on the field: it appears at its side's pet point only to cast its one skill, then
// vanishes; it has no HP and cannot be hit. Its rage fills a bar of its own.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/gates/GameDirection.h"

namespace engine {
class AnimationState;
class SceneObject;
class Transform;
class WorldSkeleton;
}  // namespace engine
class BaseSkill;
class KvPool;
class PetBattleInfo;
class PetRageBar;

class BattlePet : public engine::Behaviour {
public:
    static constexpr const char* PATH_TEMPLATE = "Prefabs/Battle/Heroes/BattlePet";
    static constexpr float DEFAULT_SKILL_DURATION = 1.1f;

    // The pet's object tree: the mesh node with the skeleton.
    static void RegisterTemplate();

    engine::Ref<engine::SceneObject> m_GoMesh;
    engine::Ref<PetRageBar> m_PetRageBar;
    // Also the renderer that draws the pet.
    engine::Ref<engine::WorldSkeleton> m_SkeletonAnimation;
    engine::Transform* m_Transform = nullptr;  // the pet's own
    float m_PetScale = 1;
    std::string m_StrAniAttack = "Hit";
    std::shared_ptr<BaseSkill> m_Skill;
    std::shared_ptr<PetBattleInfo> m_PetBattleInfo;
    engine::Ref<KvPool> m_PoolObject;

    void Awake() override;

    // petTier is not read.
    void SetPetInfo(std::shared_ptr<PetBattleInfo> petInfo, int petTier);
    void SetPetScale(float scale);
    void SetPosition(engine::Vec2 point);
    engine::Vec2 GetPosition() const;
    void SetFacingDirection(GameDirection direction);
    GameDirection GetFacingDirection() const;
    bool IsFacingRight() const { return GetFacingDirection() == GameDirection::LEFT; }
    GameDirection GetBattleSide() const;
    void SetLayerOrder(int order);
    int GetLayerOrder() const;
    // A maximum rage of 0 stores the rage and leaves the bar alone.
    void SetRage(float rageNew);
    void SetRageFull();

    engine::AnimationState* SpineState() const;
    void PlayAnimation(const std::string& aniName, bool loop);
    void PlayAnimationOnce(const std::string& aniName);
    void PlayAniAttack();
    void DelayPlayAnimation(const std::string& aniName, float delay);
    void DelaySetToPosition(engine::Vec2 point, float delay);
    // The end of "Hit" sends the pet away.
    void ProcessAnimationFinished(const std::string& animationName);
    void ShowPet();
    void HidePet();
    void Reset();
    void DestroyPet();

private:
    bool IsCurrent(const std::string& aniName) const;
    engine::Routine DelayPlayAnimationRoutine(std::string aniName, float delay);
    engine::Routine DelaySetToPositionRoutine(engine::Vec2 point, float delay);

    // The state the completion handler is on: a second description does not add another.
    std::weak_ptr<engine::AnimationState> m_HandledState;
};
