#pragma once
// What the camera effects move: the camera (its orthographic size), the object that carries the
// camera's position and the object that is shaken. The battle camera component hands these over.
#include "engine/Camera.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

struct CameraRig {
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::SceneObject> m_GoTranslate;
    engine::Ref<engine::SceneObject> m_GoShaking;
};
