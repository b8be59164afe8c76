/*
 * Routes the game's 2D queries through one replaceable object. Callers ask Current() and get the
 * installed object, or a static default that forwards each query to the engine's Physics2D. Use()
 * swaps the installed one.
 */
#include "lua/savedog/SaveDogPhysics.h"

#include "engine/Shutdown.h"

namespace {

// Holds the installed object in a function-local static, which exists from the first call on,
// whatever the order of static setup elsewhere.
std::shared_ptr<SaveDogPhysics>& Installed() {
    static std::shared_ptr<SaveDogPhysics> installed;
    // The comma expression registers the hook once, on the first call, and yields true for the
    // flag. The hook empties the pointer at engine shutdown rather than leaving that to static
    // destruction.
    static const bool hooked = (engine::RegisterShutdownHook([] { Installed().reset(); }), true);
    (void)hooked;
    return installed;
}

}  // namespace

engine::Hit2D SaveDogPhysics::CircleCast(engine::Vec2 origin, float radius, engine::Vec2 direction,
                                         float distance, uint32_t mask) {
    return engine::Physics2D::CircleCast(origin, radius, direction, distance, mask);
}

engine::Hit2D SaveDogPhysics::BoxCast(engine::Vec2 origin, engine::Vec2 size, float angle,
                                      engine::Vec2 direction, float distance, uint32_t mask) {
    return engine::Physics2D::BoxCast(origin, size, angle, direction, distance, mask);
}

engine::Hit2D SaveDogPhysics::Raycast(engine::Vec2 origin, engine::Vec2 direction, float distance,
                                      uint32_t mask) {
    return engine::Physics2D::Raycast(origin, direction, distance, mask);
}

engine::Hit2D SaveDogPhysics::Linecast(engine::Vec2 start, engine::Vec2 end, uint32_t mask) {
    return engine::Physics2D::Linecast(start, end, mask);
}

// Fetch the reference anew for each query: a later Use() can release the object it points to.
SaveDogPhysics& SaveDogPhysics::Current() {
    static SaveDogPhysics engineWorld;
    return Installed() ? *Installed() : engineWorld;
}

void SaveDogPhysics::Use(std::shared_ptr<SaveDogPhysics> physics) { Installed() = std::move(physics); }
