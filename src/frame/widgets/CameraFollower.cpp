/*
 * SetEdgeLimit turns world edges into limits for the camera's position, and LateUpdate clamps the
 * master's position to them before moving the camera. The limits are computed once per call, so a
 * change of view size needs another SetEdgeLimit. Until a call succeeds, the camera follows
 * without limits.
 */
#include "frame/widgets/CameraFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Screen.h"

void CameraFollower::SetMaster(engine::Transform* tfMaster) {
    m_TransformMaster = engine::Ref<engine::Transform>(tfMaster);
}

void CameraFollower::SetEdgeLimit(float xLeft, float xRight, float yTop, float yBot) {
    engine::Camera* main = engine::Camera::Main();
    if (!main) {
        engine::Debug::LogWarning("CameraFollower: no main camera, edges not set");
        return;
    }
    const engine::Vec3 lowerLeft = main->ScreenToWorldPoint({0, 0, 0});
    const engine::Vec3 upperRight = main->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0});
    const float halfWidth = std::fabs(upperRight.x - lowerLeft.x) / 2;
    const float halfHeight = std::fabs(upperRight.y - lowerLeft.y) / 2;
    // The camera sits in the middle of its view, so each limit lies half a view inside its edge:
    // edges -10 and 10 with a view 8 wide give -6 and 6.
    _limitLeft = xLeft + halfWidth;
    _limitRight = xRight - halfWidth;
    _limitTop = yTop - halfHeight;
    _limitBottom = yBot + halfHeight;
    _setLimited = true;
}

void CameraFollower::LateUpdate() {
    if (!m_TransformMaster) return;
    engine::Transform* moved = m_TransformCamera ? m_TransformCamera.get() : nullptr;
    if (!moved && m_Camera) moved = m_Camera->transform();
    if (!moved) return;

    const engine::Vec3 target = m_TransformMaster->position();
    _xCam = target.x;
    _yCam = target.y;
    // Edges 0 and 6 with a view 8 wide give limits 4 and 2, so x ends at 2 wherever the master is.
    if (_setLimited) {
        // Raised first, then lowered: with edges narrower than the view the right and top limits hold.
        _xCam = std::min(std::max(_xCam, _limitLeft), _limitRight);
        _yCam = std::min(std::max(_yCam, _limitBottom), _limitTop);
    }
    _posCamera = moved->position();
    _posCamera.x = _xCam;
    _posCamera.y = _yCam;
    moved->SetPosition(_posCamera);
}
