#pragma once
// The trial's chests: each a list of offers, an offer a bundle of goods priced in one consumable.
// The offer lists are shared by the scene, the chest popup and the chest shop.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "state/models/ModelObject.h"

class ItemConsumable;

class DataCellShopChest {
public:
    std::vector<ModelObject> lstReward;
    std::shared_ptr<ItemConsumable> itemCost;
    int64_t indexCell = 0;  // 0-based position in its chest, kept equal to it as offers go
};

using ChestOffers = std::vector<std::shared_ptr<DataCellShopChest>>;

class DataChest {
public:
    int64_t levelChest = 0;
    std::shared_ptr<ChestOffers> lstDataOfOneChest = std::make_shared<ChestOffers>();
};

// Event 23 (a chest's offers changed: [offers, level]) applied to the chest of that level (1-based);
// false when the payload is not that or names no chest of the list.
bool ApplyOpenedChest(const std::any& payload, std::vector<DataChest>& chests);
