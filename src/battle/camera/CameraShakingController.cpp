/*
 * Plays one shake record as a chain of straight runs. Execute derives the interval, the count and
 * the strength range and starts the first run; the finished callback of each run calls
 * StartAShake, which aims the same runner at the next offset or, once the count is used up, at the
 * rest position. The clock of the base class ends the chain.
 */
#include "battle/camera/CameraShakingController.h"

#include <cmath>

#include "battle/camera/ValueRunner.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/utils/Utils.h"

namespace {
constexpr float kShortestInterval = 0.1f;
constexpr float kLowerPerLevel = 0.02f;
constexpr float kUpperPerLevel = 0.06f;
}  // namespace

CameraShakingController::CameraShakingController(CameraRig cameraController, engine::Vec3 initShakingPosition,
                                                 const ShakeCameraInfo& info)
    : VFXEffectController(info.m_TimeDelayFromLast, info.m_TimeDelayFromLast + info.m_ShakeDuration),
      _shakingInfo(info),
      _cameraController(std::move(cameraController)),
      _initShakingPosition(initShakingPosition) {}

CameraShakingController::~CameraShakingController() = default;

void CameraShakingController::Execute() {
    _countShake = 0;
    _totalShake = _shakingInfo.m_ShakeCount;
    _transformShake = _cameraController.m_GoShaking;
    float duration = _shakingInfo.m_ShakeDuration;
    // A count of 0 takes the shortest interval and avoids the division. For 0.5 s and 10 shakes
    // the interval would be 0.05, so it is raised to 0.1 and the count becomes 5.
    _intervalEachShake = _totalShake != 0 ? duration / static_cast<float>(_totalShake) : kShortestInterval;
    if (_intervalEachShake < kShortestInterval) {
        _intervalEachShake = kShortestInterval;
        // The small allowance keeps 0.3 / 0.1 at 3 movements in float arithmetic.
        _totalShake = static_cast<int>(std::ceil(duration / kShortestInterval - 1e-4f));
    }
    // At least two movements, so that the object swings to both sides of its rest position.
    if (_totalShake <= 1) _totalShake = 2;
    // Level 5 draws offsets between 0.1 and 0.3.
    _lowerShakeValue = kLowerPerLevel * static_cast<float>(_shakingInfo.m_ShakeLevel);
    _upperShakeValue = kUpperPerLevel * static_cast<float>(_shakingInfo.m_ShakeLevel);
    _tlast = static_cast<float>(engine::Time::realtimeSinceStartup());
    StartAShake();
}

void CameraShakingController::StartAShake() {
    if (_countShake < _totalShake) {
        float v = Utils::RandomFloat(_lowerShakeValue, _upperShakeValue);
        // The sign of the last offset flips this one. The last value starts at 0, so a positive
        // level gives plus, minus, plus and so on.
        if (_lastValueShakeX > 0) v = -v;
        _lastValueShakeX = v;
        _lastValueShakeY = v;
        _valueShake = v;
        _newShakePos = {_initShakingPosition.x + v, _initShakingPosition.y + v, _initShakingPosition.z};
    } else {
        _newShakePos = _initShakingPosition;
    }
    engine::Vec3 from =
        _transformShake ? _transformShake->transform()->localPosition() : _initShakingPosition;
    if (!_v3Runner) {
        _v3Runner = std::make_unique<Vector3Runner>(from, _newShakePos, _intervalEachShake);
        // Capturing this is sound because the controller owns the runner and outlives it.
        _v3Runner->m_RunnerValueUpdateCb = [this](engine::Vec3 p) {
            if (_transformShake) _transformShake->transform()->SetLocalPosition(p);
        };
        _v3Runner->m_RunnerFinishedCb = [this](engine::Vec3 p) {
            if (_transformShake) _transformShake->transform()->SetLocalPosition(p);
            StartAShake();
        };
    } else {
        // This runs inside the runner's own Ticks, through its finished callback, so the runner is
        // reset; replacing it would destroy it while it is executing.
        _v3Runner->ResetRunner(from, _newShakePos, _intervalEachShake);
    }
    ++_countShake;
}

void CameraShakingController::UpdateEffectExecution(float deltaTime) {
    if (_v3Runner) _v3Runner->Ticks(deltaTime);
}

void CameraShakingController::Ticks(float deltaTime) {
    bool wasFinished = _isFinished;
    VFXEffectController::Ticks(deltaTime);
    // The last movement back to rest outlasts the shake's duration; do not leave it halfway.
    if (!wasFinished && _isFinished) PutAtRest();
}

void CameraShakingController::Cancel() {
    PutAtRest();
    _isFinished = true;
}

void CameraShakingController::PutAtRest() {
    // Before Execute nothing has been moved, so a shake cancelled during its delay leaves the
    // object alone.
    if (_isExecuted && _transformShake) _transformShake->transform()->SetLocalPosition(_initShakingPosition);
}
