#pragma once
// A UI rectangle placed by its lower-left corner, for the scenes tests and benchmarks build by hand.
#include <string>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Types.h"

namespace engine::testing {

// A rectangle at (x, y, w, h) from the parent rectangle's lower-left corner.
inline SceneObject* Box(const std::string& name, SceneObject* parent, Rect r) {
    SceneObject* o = SceneObject::CreateUi(name, parent);
    Transform* t = o->transform();
    t->SetAnchorMin({0, 0});
    t->SetAnchorMax({0, 0});
    t->SetPivot({0, 0});
    t->SetSizeDelta({r.width, r.height});
    t->SetAnchoredPosition({r.x, r.y});
    return o;
}

}  // namespace engine::testing
