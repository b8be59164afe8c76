#pragma once
// A hero figure that walks from point to point at a fixed speed, running while it walks and idling when
// it stops; the reach callback runs when the last point is reached. No screen of the client drives it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class AnimationState;
class Renderer;
class SceneObject;
class Transform;
class WorldSkeleton;
}  // namespace engine
class HeroBattleInfo;

class TowerHero : public engine::Behaviour {
public:
    static constexpr int STATE_IDLE = 1;
    static constexpr int STATE_MOVE = 2;
    static constexpr float SPEED_VALUE = 6.1f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetHeroInfo(std::shared_ptr<HeroBattleInfo> hi);
    void PlayAniIdle();
    void PlayAniRun();
    void PlayAnimation(const std::string& aniName, bool loop);
    void SetLayerOrder(int layerOrder);
    void SetPosition(engine::Vec2 position);
    void SetListDestination(const std::vector<engine::Vec2>& lstPointDest);
    void MoveToNextPoint();
    void Stop();
    void FaceLeft();
    void FaceRight();

    engine::Ref<engine::WorldSkeleton> m_SkeletonAnimation;
    engine::AnimationState* m_AnimationState = nullptr;  // the skeleton's own, taken when it starts
    engine::Ref<engine::Renderer> m_Meshrender;
    engine::Ref<engine::SceneObject> m_GoMesh;
    engine::Transform* m_Transform = nullptr;  // its own
    int m_State = STATE_IDLE;
    float m_VelocityX = 0;
    float m_VelocityY = 0;
    std::vector<engine::Vec2> m_LstPointDestination;
    engine::Vec2 m_PointDestination{};
    engine::Vec2 m_PointOrigin{};
    std::string m_StrAniRun = "run";
    std::string m_StrAniIdle = "idling";
    std::function<void()> m_ReachDestinationCallback;

private:
    void TakeState();
    float m_Distance = 0;
    float m_Travelled = 0;
};
