/*
 * Cuts the currency shop's slots into rows and draws one row with slot cells that are kept for
 * reuse. MakeRows builds the row data and SetData shows one such row, adding cells to
 * _listGoShopItem when the row has more slots than cells.
 */
#include "shop/CellPopupShop.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "shop/ShopItem.h"

std::vector<CellPopupShopData> CellPopupShopData::MakeRows(const std::vector<ShopItemInfo>& slots) {
    std::vector<CellPopupShopData> rows;
    // Six slots give i = 0 and 4, so rows of 4 and 2, and the padding adds one empty row to reach
    // three.
    for (size_t i = 0; i < slots.size(); i += kPerRow) {
        CellPopupShopData row;
        row.listShopItemData.assign(
            slots.begin() + static_cast<std::ptrdiff_t>(i),
            slots.begin() + static_cast<std::ptrdiff_t>(std::min(slots.size(), i + kPerRow)));
        rows.push_back(std::move(row));
    }
    while (rows.size() < kMinRows) rows.emplace_back();
    engine::Debug::LogWarning("Count iteam shop " + std::to_string(rows.size()));
    return rows;
}

void CellPopupShop::SetData(const CellPopupShopData& row) {
    const auto& slots = row.listShopItemData;
    while (_shopItem && _parentItem && _listGoShopItem.size() < slots.size()) {
        engine::SceneObject* copy = engine::Instantiate(*_shopItem->sceneObject(), _parentItem.get());
        _listGoShopItem.emplace_back(copy->Get<ShopItem>());
    }
    // Walks the cells, not the slots, so cells left over from a longer row are switched off.
    for (size_t i = 0; i < _listGoShopItem.size(); ++i) {
        ShopItem* cell = _listGoShopItem[i].get();
        if (!cell) continue;
        const bool used = i < slots.size();
        cell->sceneObject()->SetActive(used);
        if (used) cell->SetData(slots[i]);
    }
}
