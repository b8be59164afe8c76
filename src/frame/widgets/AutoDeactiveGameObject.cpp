/*
 * Deactivates each listed object once, at start, skipping empty entries; nothing here turns them
 * on again.
 */
#include "frame/widgets/AutoDeactiveGameObject.h"

#include "engine/SceneObject.h"

void AutoDeactiveGameObject::Start() {
    for (auto& go : m_LstGameObject)
        if (go) go->SetActive(false);
}

std::unique_ptr<engine::Component> AutoDeactiveGameObject::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<AutoDeactiveGameObject>(*this);
    for (auto& go : copy->m_LstGameObject) map.Remap(go);
    return copy;
}
