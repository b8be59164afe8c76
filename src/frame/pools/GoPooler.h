#pragma once
// Keeps objects for reuse: pooled ones wait, inactive, under m_TfPool (oldest first); taken ones go
// under m_TfLiving. It never destroys what it holds.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

class GoPooler : public engine::Behaviour {
public:
    // Pools an object that carries a GoPoolingBehavior with a non-empty key; anything else is left alone.
    void PoolGo(engine::SceneObject* go);
    // The oldest pooled object whose key equals key exactly, activated and moved under m_TfLiving;
    // null when none (the pool unchanged).
    engine::SceneObject* GetGo(const std::string& key);

    engine::Ref<engine::Transform> m_TfPool;
    engine::Ref<engine::Transform> m_TfLiving;
    std::vector<engine::Ref<engine::SceneObject>> m_ListPoolingGo;
};
