#pragma once
// VIP experience shown as a reward item.
#include <memory>
#include <string>

#include "state/items/ItemModel.h"

class ItemVipExp : public ItemModel {
public:
    int m_ExpValue = 100;  // until the reward sets it

    std::shared_ptr<ItemModel> Clone() const override { return std::make_shared<ItemVipExp>(*this); }
    std::string GetFullDesc() const override { return m_ItemDesc; }
};
