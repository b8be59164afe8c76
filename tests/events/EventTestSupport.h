#pragma once
// What the event tests share: a small consumable table, so reward lists decode into item models.
#include <initializer_list>
#include <memory>

#include "content/DbManager.h"
#include "state/items/ItemConsumable.h"

namespace eventtest {

inline void AddConsumables(std::initializer_list<int> keys) {
    for (int key : keys) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = key;
        DbManager::GetInstance().m_ListItemConsumable.push_back(item);
    }
}

}  // namespace eventtest
