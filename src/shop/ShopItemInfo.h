#pragma once
// One slot of a currency shop: the goods, the price (its first consumable) and how many more times it
// may be bought.
#include <memory>
#include <utility>

#include "state/models/ModelObject.h"

class ItemConsumable;

class ShopItemInfo {
public:
    ShopItemInfo() = default;
    ShopItemInfo(int shopId, int shopItemId, ModelObject objModel, std::shared_ptr<ItemConsumable> cost,
                 int maxCanBuy)
        : m_ObjModel(std::move(objModel)),
          m_ItemConsumeCost(std::move(cost)),
          m_ShopItemId(shopItemId),
          m_MaxCanBuy(maxCanBuy),
          m_ShopId(shopId) {}

    ModelObject m_ObjModel;
    // Null when the price list holds no consumable: the slot shows "????" and cannot be bought.
    std::shared_ptr<ItemConsumable> m_ItemConsumeCost;
    int m_ShopItemId = -1;
    int m_MaxCanBuy = 0;
    int m_ShopId = -1;
};
