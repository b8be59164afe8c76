/*
 * Resets the rectangle of the parent, not its own; without a parent, or with one that is not a
 * rectangle, it does nothing.
 */
#include "frame/popups/BgPopup.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

void BgPopup::Start() {
    engine::SceneObject* parent = sceneObject()->parent();
    if (!parent || !parent->transform()->IsRect()) return;
    engine::Transform* rt = parent->transform();
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    rt->SetLocalPosition({0, 0, 0});
    rt->SetLocalScale({1, 1, 1});
}
