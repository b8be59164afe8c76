#pragma once
// What the altar and breeding tests share: the player's hero of an id, and the first live object of a
// kind (the scene just loaded).
#include <cstdint>
#include <memory>

#include "engine/SceneObject.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace itemtest {

inline std::shared_ptr<HeroModel> OwnedHero(int64_t id) {
    for (auto& h : PlayerInventory::GetInstance().m_LstHeroModel)
        if (h->m_HeroId == id) return h;
    return nullptr;
}

template <class T>
T* FirstOf() {
    auto found = engine::SceneObject::FindAll<T>();
    return found.empty() ? nullptr : found[0];
}

}  // namespace itemtest
