#pragma once
// Zooms the battle camera and makes it follow a subject (closing 60 % of the way each step), or,
// without a subject, runs it to the record's offset from the origin.
#include <memory>

#include "battle/camera/CameraRig.h"
#include "battle/camera/VFXEffectController.h"
#include "battle/skills/FollowingCameraInfo.h"
#include "engine/Types.h"

class ValueRunner;
class Vector3Runner;

class CameraFollowingController : public VFXEffectController {
public:
    // attackerFacesRight mirrors the offset's x; a missing attacker counts as facing right.
    CameraFollowingController(CameraRig cameraController, float orthographicOrigin, bool attackerFacesRight,
                              engine::Ref<engine::SceneObject> followSubject,
                              const FollowingCameraInfo& info);
    ~CameraFollowingController() override;

    void Execute() override;
    void UpdateEffectExecution(float deltaTime) override;

    float orthographicValueRunTo() const { return _orthoGraphicValueRunTo; }
    engine::Vec3 offsetSubject() const { return _offsetSubject; }

    FollowingCameraInfo m_FollowingInfo;
    engine::Ref<engine::SceneObject> m_FollowSubject;

private:
    float RunDuration() const;

    CameraRig _cameraController;
    std::unique_ptr<ValueRunner> _runnerZoom;
    std::unique_ptr<Vector3Runner> _runnerResume;
    float _orthoGraphicCurrent = 0;
    float _orthoGraphicValueRunTo = 0;
    engine::Vec3 _offsetSubject;
    engine::Ref<engine::SceneObject> _transformSubject;
    engine::Ref<engine::SceneObject> _transformCamera;
    engine::Vec3 _posCam;
    engine::Vec3 _posCamNext;
};
