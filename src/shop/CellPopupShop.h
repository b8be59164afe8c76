#pragma once
// The row form of the currency shop's slots: four to a row, the rest in a shorter last row, and empty
// rows after them up to three. A row cell makes copies of its slot cell as it needs them. The popup
// itself shows the paged form.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "shop/ShopItemInfo.h"

namespace engine {
class SceneObject;
}
class ShopItem;

class CellPopupShopData {
public:
    static constexpr int kPerRow = 4;
    static constexpr int kMinRows = 3;
    // The rows of the slots, logged at warning level with their count.
    static std::vector<CellPopupShopData> MakeRows(const std::vector<ShopItemInfo>& slots);

    std::vector<ShopItemInfo> listShopItemData;
};

class CellPopupShop : public engine::Behaviour {
public:
    void SetData(const CellPopupShopData& row);

    engine::Ref<ShopItem> _shopItem;
    engine::Ref<engine::SceneObject> _parentItem;
    std::vector<engine::Ref<ShopItem>> _listGoShopItem;
};
