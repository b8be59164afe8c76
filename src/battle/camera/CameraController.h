#pragma once
// The battle camera's one owner of camera moves: a following queue and a shaking queue, each running
// its first effect every frame until it reports finished. A new request replaces its queue, so the
// camera moves of a cast cut off those of the cast before.
#include <memory>
#include <vector>

#include "battle/camera/CameraRig.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class CameraFollowingController;
class CameraShakingController;
class FollowingCameraInfo;
class ShakeCameraInfo;

class CameraController : public engine::Behaviour {
public:
    // The size the camera has 1 s after the scene starts, once the arena has fitted it to the field.
    static constexpr float kOriginDelaySeconds = 1.0f;

    CameraController();
    ~CameraController() override;

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::SceneObject> m_GoShaking;
    engine::Ref<engine::SceneObject> m_GoTranslate;
    float _orthograpicValueOrigin = 4;
    std::vector<std::unique_ptr<CameraFollowingController>> _listCamFollowingController;
    engine::Vec3 _initShakingPosition{0, 0, 0};
    std::vector<std::unique_ptr<CameraShakingController>> _listCamShakingController;

    // Reads the rest position and schedules the origin size. Start, not Awake: the scene builder sets
    // the three references after adding the component.
    void Start() override;
    void Update() override;

    bool IsValid() const;
    void DoCameraFollowing(engine::SceneObject* attacker, engine::SceneObject* target,
                           const std::vector<std::shared_ptr<FollowingCameraInfo>>& settings);
    void DoCameraShaking(const std::vector<std::shared_ptr<ShakeCameraInfo>>& settings);

private:
    CameraRig Rig() const;
};
