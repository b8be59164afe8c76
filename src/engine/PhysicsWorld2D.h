#pragma once
// Engine internal: the contact solver behind Rigidbody2D (libbox2d). Each fixed step mirrors the live
// bodies and colliders into the solver's world (rebuilding only what changed), steps it and writes
// the bodies' poses and velocities back. Queries stay Physics2D's own.
namespace engine::detail {

class PhysicsWorld2D {
public:
    // One fixed step of dt seconds; does nothing while no body exists.
    static void Step(float dt);
    static void Reset();
};

}  // namespace engine::detail
