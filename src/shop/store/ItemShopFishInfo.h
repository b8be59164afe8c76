#pragma once
// One pack of the pack shop: its store product, display model, server item id, buys left and price.
#include <string>
#include <utility>

#include "state/models/ModelObject.h"

class ItemShopFishInfo {
public:
    ItemShopFishInfo() = default;
    ItemShopFishInfo(std::string productId, ModelObject model)
        : m_ProductId(std::move(productId)), m_ItemModel(std::move(model)) {}
    ItemShopFishInfo(std::string productId, ModelObject model, std::string priceText)
        : m_ProductId(std::move(productId)),
          m_ItemModel(std::move(model)),
          m_PriceText(std::move(priceText)) {}

    void SetLocalizedPrice(std::string price) { m_PriceText = std::move(price); }

    std::string m_ProductId;
    ModelObject m_ItemModel;
    int m_ItemId = -1;
    int m_Limit = 2;
    std::string m_PriceText = "$0.99";
};
