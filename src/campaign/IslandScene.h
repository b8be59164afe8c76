#pragma once
// The raid zone of the home island: the enemy islands and the void boss, a second handler in the
// island scene next to CelestialScene.
#include "frame/base/MonoEventHandler.h"

namespace engine {
class TreeBuilder;
}

class IslandScene : public MonoEventHandler {
public:
    // Fills the island scene's child object "IslandScene" (the island layout makes that child and
    // calls this): the zone's component, its islands, the boss and their widgets.
    static void BuildLayout(engine::TreeBuilder& b);
};
