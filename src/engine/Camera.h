#pragma once
// An orthographic camera looking down -z at its object's world position (rotation ignored): it sees
// orthographicSize world units above and below its centre and aspect times that to either side.
// Screen points are pixels from the lower-left corner with z the distance in front of the camera;
// viewport points run 0..1 over the screen. The main camera is the first enabled camera marked
// isMain on an active object, in tree order.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other) = default;

    // Half the viewed height in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Width / height of the view; the screen's unless set (a value <= 0 returns to the screen's).
    float aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    bool isMain() const { return m_isMain; }
    void SetIsMain(bool isMain) { m_isMain = isMain; }

    // Null when none.
    static Camera* Main();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    std::unique_ptr<Component> Clone(CloneMap&) const override { return std::make_unique<Camera>(*this); }

private:
    float m_orthographicSize = 5;
    float m_aspect = 0;
    bool m_isMain = false;
};

}  // namespace engine
