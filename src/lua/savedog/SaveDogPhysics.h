#pragma once
// The 2D queries the draw-a-line game asks, behind one interface so that tests can record them; the
// default answers with the engine's Physics2D. A zero direction is a test of the shape where it stands.
#include <cstdint>
#include <memory>

#include "engine/Physics2D.h"
#include "engine/Types.h"

class SaveDogPhysics {
public:
    virtual ~SaveDogPhysics() = default;
    virtual engine::Hit2D CircleCast(engine::Vec2 origin, float radius, engine::Vec2 direction,
                                     float distance, uint32_t mask);
    virtual engine::Hit2D BoxCast(engine::Vec2 origin, engine::Vec2 size, float angle, engine::Vec2 direction,
                                  float distance, uint32_t mask);
    virtual engine::Hit2D Raycast(engine::Vec2 origin, engine::Vec2 direction, float distance, uint32_t mask);
    virtual engine::Hit2D Linecast(engine::Vec2 start, engine::Vec2 end, uint32_t mask);

    // The world the game asks; Use(nullptr) goes back to the engine's.
    static SaveDogPhysics& Current();
    static void Use(std::shared_ptr<SaveDogPhysics> physics);
};
