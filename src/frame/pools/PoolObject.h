#pragma once
// One cell object of a recycling list: the item index it shows (-1 when free), the name of the
// template it was made from, whether it is free, and the scene object.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

class PoolObject {
public:
    PoolObject() = default;
    PoolObject(int index, std::string prefabName, bool isAvailable, engine::SceneObject* gameObj)
        : index(index), prefabName(std::move(prefabName)), isAvailable(isAvailable), gameObj(gameObj) {}

    // Frees the object: no index, free, its scene object inactive.
    void recycleObject();

    int index = -1;
    std::string prefabName;
    bool isAvailable = false;
    engine::Ref<engine::SceneObject> gameObj;
};
