#pragma once
// Keeps a camera on a followed object: each frame the camera jumps to the object's world x and y
// (keeping its own z), clamped so that, once edges are set, the view stays inside them. When the
// edges are closer than the view, the right and the top limit win.
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Types.h"

class CameraFollower : public engine::Behaviour {
public:
    void SetMaster(engine::Transform* tfMaster);
    // World edges of the area to show; the half view size comes from the main camera's view of the
    // screen corners. Without a main camera nothing is set.
    void SetEdgeLimit(float xLeft, float xRight, float yTop, float yBot);

    // After the followed object moved this frame.
    void LateUpdate() override;

    engine::Ref<engine::Camera> m_Camera;
    // The transform that moves; the camera's own when unset.
    engine::Ref<engine::Transform> m_TransformCamera;
    engine::Ref<engine::Transform> m_TransformMaster;
    float _limitLeft = 0;
    float _limitRight = 0;
    float _limitTop = 0;
    float _limitBottom = 0;
    bool _setLimited = false;
    engine::Vec3 _posCamera;
    float _xCam = 0;
    float _yCam = 0;
};
