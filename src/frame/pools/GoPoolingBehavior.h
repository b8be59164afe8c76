#pragma once
// Marks an object as poolable under a key (GoPooler pools only objects with a non-empty key).
#include <string>
#include <utility>

#include "engine/Behaviour.h"

class GoPoolingBehavior : public engine::Behaviour {
public:
    const std::string& GetPoolingKey() const { return _poolingKey; }
    void SetPoolingKey(std::string key) { _poolingKey = std::move(key); }

    std::string _poolingKey;
};
