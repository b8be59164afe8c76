#pragma once
// Shakes an object about its rest position: N movements of one interval each to offsets that
// alternate in sign, equal on x and y, then back to rest. The shaken object is put back at rest
// when the controller finishes or is dropped from its queue, even mid-movement.
#include <memory>

#include "battle/camera/CameraRig.h"
#include "battle/camera/VFXEffectController.h"
#include "battle/skills/ShakeCameraInfo.h"
#include "engine/Types.h"

class Vector3Runner;

class CameraShakingController : public VFXEffectController {
public:
    CameraShakingController(CameraRig cameraController, engine::Vec3 initShakingPosition,
                            const ShakeCameraInfo& info);
    ~CameraShakingController() override;

    void Execute() override;
    void UpdateEffectExecution(float deltaTime) override;
    void Ticks(float deltaTime) override;
    // The queue was replaced by a new cast: leave the shaken object at rest.
    void Cancel();

    float intervalEachShake() const { return _intervalEachShake; }
    int totalShake() const { return _totalShake; }
    float lowerShakeValue() const { return _lowerShakeValue; }
    float upperShakeValue() const { return _upperShakeValue; }

private:
    void StartAShake();
    void PutAtRest();

    ShakeCameraInfo _shakingInfo;
    CameraRig _cameraController;
    engine::Vec3 _initShakingPosition;
    float _lowerShakeValue = 0;
    float _upperShakeValue = 0;
    float _intervalEachShake = 1;
    float _lastValueShakeX = 0;
    float _lastValueShakeY = 0;
    int _countShake = 0;
    int _totalShake = 2;
    std::unique_ptr<Vector3Runner> _v3Runner;
    engine::Ref<engine::SceneObject> _transformShake;
    float _tlast = 0;
    engine::Vec3 _newShakePos;
    float _valueShake = 0;
};
