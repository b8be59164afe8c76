#pragma once
// A 2D body: moves its object and the colliders on it and below it in the engine's fixed steps.
// Dynamic bodies fall by Physics2D::gravity() times gravityScale and are pushed by contacts;
// kinematic bodies move by their velocity only; static bodies stay. Colliders without a body are
// static. After each step the body's position and rotation about z are written to its object; an
// object moved by code carries its body along. Velocities are world units and degrees per second.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Types.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    Rigidbody2D(const Rigidbody2D& other);

    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type) { m_bodyType = type; }
    bool isKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale) { m_gravityScale = scale; }
    Vec2 velocity() const { return m_velocity; }
    void SetVelocity(Vec2 v);
    float angularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);

    std::unique_ptr<Component> Clone(CloneMap&) const override {
        return std::make_unique<Rigidbody2D>(*this);
    }

    // Engine internal (the physics world's bookkeeping).
    // Bodies on active objects not marked for destruction, in creation order.
    static std::vector<Rigidbody2D*> Live();
    static bool AnyExist();
    uint64_t serial() const { return m_serial; }
    bool TakeVelocityChanged();
    void StoreStepResult(Vec2 velocity, float angularVelocity) {
        m_velocity = velocity;
        m_angularVelocity = angularVelocity;
    }

private:
    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_gravityScale = 1;
    Vec2 m_velocity;
    float m_angularVelocity = 0;
    bool m_velocityChanged = false;
    uint64_t m_serial = 0;
};

}  // namespace engine
