/*
 * Keeps a body's settings and velocity, and enters every body in a registry that gives it a
 * serial. The setters raise a flag that TakeVelocityChanged reads and clears, whereas
 * StoreStepResult leaves it alone, so step results don't look like changes made by code.
 */
#include "engine/Rigidbody2D.h"

#include "engine/LiveRegistry.h"
#include "engine/SceneObject.h"

namespace engine {

using Registry = detail::LiveRegistry<Rigidbody2D>;

Rigidbody2D::Rigidbody2D() : m_serial(Registry::Get().Add(this)) {}

// A copy gets its own serial and starts flagged, so the copied velocity counts as newly set.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      m_bodyType(other.m_bodyType),
      m_gravityScale(other.m_gravityScale),
      m_velocity(other.m_velocity),
      m_angularVelocity(other.m_angularVelocity),
      m_velocityChanged(true),
      m_serial(Registry::Get().Add(this)) {}

std::vector<Rigidbody2D*> Rigidbody2D::Live() {
    return Registry::Get().Live(
        [](const Rigidbody2D& b) { return b.sceneObject() && b.sceneObject()->activeInHierarchy(); });
}

// Unlike Live, this applies no filter for active objects.
bool Rigidbody2D::AnyExist() { return !Registry::Get().empty(); }

void Rigidbody2D::SetVelocity(Vec2 v) {
    m_velocity = v;
    m_velocityChanged = true;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    m_velocityChanged = true;
}

bool Rigidbody2D::TakeVelocityChanged() {
    bool changed = m_velocityChanged;
    m_velocityChanged = false;
    return changed;
}

}  // namespace engine
