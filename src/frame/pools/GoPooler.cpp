/*
 * Moves objects between a waiting list and use, matching them by the key in their
 * GoPoolingBehavior. PoolGo appends at the back and GetGo searches from the front, which gives the
 * oldest match first.
 */
#include "frame/pools/GoPooler.h"

#include <algorithm>

#include "frame/pools/GoPoolingBehavior.h"

namespace {

engine::SceneObject* ObjectOf(const engine::Ref<engine::Transform>& tf) {
    return tf ? tf->sceneObject() : nullptr;
}

// The key is read from the object at each call, so a key changed while the object waits counts
// from then on.
const std::string* KeyOf(const engine::SceneObject& go) {
    const auto* pooling = go.Get<GoPoolingBehavior>();
    return pooling ? &pooling->GetPoolingKey() : nullptr;
}

}  // namespace

void GoPooler::PoolGo(engine::SceneObject* go) {
    if (!go) return;
    const std::string* key = KeyOf(*go);
    if (!key || key->empty()) return;
    go->SetActive(false);
    // Without a pool parent the object keeps its present one but is pooled all the same.
    if (engine::SceneObject* pool = ObjectOf(m_TfPool)) go->SetParent(pool);
    m_ListPoolingGo.emplace_back(go);
}

engine::SceneObject* GoPooler::GetGo(const std::string& key) {
    // Objects destroyed by someone else while pooled are dropped on the way.
    std::erase_if(m_ListPoolingGo, [](const engine::Ref<engine::SceneObject>& go) { return !go; });
    auto it = std::find_if(m_ListPoolingGo.begin(), m_ListPoolingGo.end(),
                           [&](const engine::Ref<engine::SceneObject>& go) {
                               const std::string* goKey = KeyOf(*go);
                               return goKey && *goKey == key;
                           });
    if (it == m_ListPoolingGo.end()) return nullptr;
    engine::SceneObject* go = it->get();
    m_ListPoolingGo.erase(it);
    go->SetActive(true);
    if (engine::SceneObject* living = ObjectOf(m_TfLiving)) go->SetParent(living);
    return go;
}
