#pragma once
// The ordered nodes of a travel path: the children of the path's root, in walking order.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
}

class PathEditor : public engine::Behaviour {
public:
    engine::Color rayColor = engine::Color::white();
    std::vector<engine::Ref<engine::SceneObject>> path_objs;

    // path_objs = the root's children, in their order.
    void createPath();
    // Puts the path's nodes under a fresh copy of the root stretched over the parent, and drops the old
    // root (an authoring step). Returns the new root's path.
    PathEditor* cloneObject();
};
