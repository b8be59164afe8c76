#pragma once
// An orthographic camera at its object's world position looking along +z (rotation ignored): it sees
// orthographicSize world units above and below its centre and aspect times that to either side.
// Screen points are pixels from the lower-left corner with z the distance in front of the camera;
// viewport points run 0..1 over the screen. The main camera is the first enabled camera marked
// isMain on an active object, in tree order.
// Stacking: a Base camera draws first, then the Overlay cameras of its stack in stack order over it;
// only Overlay cameras can be stacked. The post material is the full-screen pass a renderer applies
// to what the camera drew (headless: only its values are kept).
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ray.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Types.h"

namespace engine {

class Material;

enum class CameraRenderType { Base, Overlay };

class Camera : public Behaviour {
public:
    Camera();
    Camera(const Camera& other);

    // Half the viewed height in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Width / height of the view; the screen's unless set (a value <= 0 returns to the screen's).
    float aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    bool isMain() const { return m_isMain; }
    void SetIsMain(bool isMain) { m_isMain = isMain; }

    CameraRenderType renderType() const { return m_renderType; }
    void SetRenderType(CameraRenderType type) { m_renderType = type; }
    // Live Overlay cameras stacked on this one, in drawing order (destroyed ones drop out).
    std::vector<Camera*> stack() const;
    // Appends an Overlay camera (again: no change); a Base camera, itself or null is refused with a warning.
    void AddToStack(Camera* overlay);
    void RemoveFromStack(Camera* overlay);
    void ClearStack() { m_stack.clear(); }

    // Null: none. Shared, so a component that sets "_TimeMono" on it is seen by whoever draws.
    const std::shared_ptr<Material>& postMaterial() const { return m_postMaterial; }
    void SetPostMaterial(std::shared_ptr<Material> m) { m_postMaterial = std::move(m); }

    // Null when none. Cheap with one candidate: only cameras are looked at, not the whole tree.
    static Camera* Main();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // From the screen point on the camera's plane straight ahead (+z): orthographic rays are parallel.
    Ray ScreenPointToRay(Vec3 screen) const;
    // Pixel size of what the camera draws into (the screen).
    int pixelWidth() const;
    int pixelHeight() const;

    std::unique_ptr<Component> Clone(CloneMap&) const override { return std::make_unique<Camera>(*this); }

private:
    float m_orthographicSize = 5;
    float m_aspect = 0;
    bool m_isMain = false;
    CameraRenderType m_renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> m_stack;
    std::shared_ptr<Material> m_postMaterial;
};

namespace tween {
// The camera's orthographic size; keyed by the camera.
Tween OrthoSize(Camera* target, float to, float duration);
}  // namespace tween

}  // namespace engine
