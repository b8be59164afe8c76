/*
 * Plays one follow record. The constructor works out the target size and offset, Execute chooses
 * the mode when the delay is over, and each step then advances the runners or chases the subject.
 * The zoom runs alongside in either mode and is left out when the camera already has the target
 * size.
 */
#include "battle/camera/CameraFollowingController.h"

#include "battle/camera/ValueRunner.h"
#include "engine/Transform.h"

namespace {
// Taken per step whatever its deltaTime: a gap of 10 shrinks to 4, then 1.6, then 0.64.
constexpr float kFollowShare = 0.6f;
}

CameraFollowingController::CameraFollowingController(CameraRig cameraController, float orthographicOrigin,
                                                     bool attackerFacesRight,
                                                     engine::Ref<engine::SceneObject> followSubject,
                                                     const FollowingCameraInfo& info)
    : VFXEffectController(info.m_TimeDelayFromLast, info.m_TimeDelayFromLast + info.m_Duration),
      m_FollowingInfo(info),
      m_FollowSubject(followSubject),
      _cameraController(std::move(cameraController)) {
    // A zoom of zero or less counts as 1, which keeps the division defined. A larger zoom gives a
    // smaller size: origin 4 with zoom 2 runs to 2.
    float zoom = info.m_ZoomScale <= 0 ? 1 : info.m_ZoomScale;
    _orthoGraphicValueRunTo = orthographicOrigin / zoom;
    float x = info.m_SubjectOffset.x;
    _offsetSubject = {attackerFacesRight ? -x : x, info.m_SubjectOffset.y, 0};
}

CameraFollowingController::~CameraFollowingController() = default;

float CameraFollowingController::RunDuration() const {
    return m_FollowingInfo.m_Duration <= 0 ? 1 : m_FollowingInfo.m_Duration;
}

void CameraFollowingController::Execute() {
    engine::Camera* camera = _cameraController.m_Camera.get();
    if (camera) {
        _orthoGraphicCurrent = camera->orthographicSize();
        if (_orthoGraphicCurrent != _orthoGraphicValueRunTo) {
            _runnerZoom =
                std::make_unique<ValueRunner>(_orthoGraphicCurrent, _orthoGraphicValueRunTo, RunDuration());
            // The rig is captured by value and its camera tested on each call, as the camera may
            // go away during the zoom.
            auto setSize = [rig = _cameraController](float size) {
                if (rig.m_Camera) rig.m_Camera->SetOrthographicSize(size);
            };
            _runnerZoom->m_RunnerValueUpdateCb = setSize;
            _runnerZoom->m_RunnerFinishedCb = setSize;
        }
    }
    _transformCamera = _cameraController.m_GoTranslate;
    if (!_transformCamera) return;
    if (m_FollowSubject) {
        _transformSubject = m_FollowSubject;
        // The chase starts where the object stands, so the first step does not jump; later steps
        // continue from _posCam without reading the object back.
        _posCam = _transformCamera->transform()->localPosition();
        return;
    }
    _runnerResume = std::make_unique<Vector3Runner>(_transformCamera->transform()->localPosition(),
                                                    _offsetSubject, RunDuration());
    auto setPosition = [target = _transformCamera](engine::Vec3 p) {
        if (target) target->transform()->SetLocalPosition(p);
    };
    _runnerResume->m_RunnerValueUpdateCb = setPosition;
    _runnerResume->m_RunnerFinishedCb = setPosition;
}

void CameraFollowingController::UpdateEffectExecution(float deltaTime) {
    if (_runnerZoom) _runnerZoom->Ticks(deltaTime);
    if (_runnerResume) _runnerResume->Ticks(deltaTime);
    // Without a subject _transformSubject was never set, so the step ends here. The same test
    // stops the chase when the subject disappears.
    if (!_transformSubject || !_transformCamera) return;
    engine::Vec3 target = _transformSubject->transform()->position() + _offsetSubject;
    _posCamNext = target;
    _posCam.x += (target.x - _posCam.x) * kFollowShare;
    _posCam.y += (target.y - _posCam.y) * kFollowShare;
    _posCam.z += (target.z - _posCam.z) * kFollowShare;
    _transformCamera->transform()->SetLocalPosition(_posCam);
}
