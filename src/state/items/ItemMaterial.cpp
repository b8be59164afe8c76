/*
 * Fills a required-material cell and answers whether the need is met. SetItemRequirement stores
 * the key and the need, clones the static item for the inner view, and caches the owned amount
 * capped at the need. HasEnoughMaterial reads only that cached amount, so after the inventory
 * changes SetItemRequirement must run again.
 */
#include "state/items/ItemMaterial.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "engine/Text.h"
#include "engine/Types.h"
#include "items/PopupItemInfo.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {
constexpr engine::Color kLacking{0xEC / 255.f, 0x39 / 255.f, 0x39 / 255.f, 1};  // "#EC3939"
constexpr engine::Color kEnough{1, 1, 1, 1};                                    // "#FFFFFF"
}  // namespace

void ItemMaterial::SetItemRequirement(int itemConsumeKey, int64_t numberRequire) {
    m_ItemConsumeKey = itemConsumeKey;
    m_NumberRequire = numberRequire;
    if (auto item = DbManager::GetInstance().GetItemConsumableCopy(itemConsumeKey)) {
        const int64_t owned = PlayerInventory::GetInstance().CountItemConsumable(itemConsumeKey);
        item->m_Number = -1;  // the inner view shows no count of its own
        if (m_ItemConsumableUI) {
            m_ItemConsumableUI->SetItemConsumable(item);
            // A tap on the cell opens the consumable's detail.
            m_ItemConsumableUI->SetClickCallback([](std::shared_ptr<ItemConsumable> tapped) {
                PopupItemInfo::ShowUp(std::move(tapped), HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
            });
        }
        // The cap keeps the left number from passing the right: 7 owned of 5 needed shows "5/5", 3
        // owned shows "3/5".
        m_NumberInput = std::min(owned, numberRequire);
        if (m_TextNumber)
            m_TextNumber->SetText(std::to_string(m_NumberInput) + "/" + std::to_string(numberRequire));
    }
    if (m_TextNumber) {
        // A need below 1 counts as lacking, matching HasEnoughMaterial, which is false for it.
        m_TextNumber->SetColor(numberRequire < 1 || m_NumberInput < numberRequire ? kLacking : kEnough);
    }
}

bool ItemMaterial::HasEnoughMaterial() const {
    return m_NumberRequire > 0 && m_NumberInput >= m_NumberRequire;
}
