/*
 * Prints one experience amount and keeps the item, null included, for the click callback to
 * receive on a tap.
 */
#include "state/cells/ItemVipExpUI.h"

#include <string>

#include "engine/Text.h"
#include "state/items/ItemVipExp.h"

void ItemVipExpUI::SetVipExp(std::shared_ptr<ItemVipExp> vipExp) {
    m_ItemVipExp = std::move(vipExp);
    if (m_TextNumber) m_TextNumber->SetText(m_ItemVipExp ? std::to_string(m_ItemVipExp->m_ExpValue) : "");
}

void ItemVipExpUI::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(m_ItemVipExp);
}
