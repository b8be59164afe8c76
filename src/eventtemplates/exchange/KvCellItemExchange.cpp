/*
 * Fills one item offer's cell and passes its click on. SetCellData stores the offer that
 * ButtonActionClick later hands to the callback; the click looks at the remaining count alone and
 * does not compare the price with what the player owns.
 */
#include "eventtemplates/exchange/KvCellItemExchange.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "frame/popups/Toast.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemConsumable.h"

using namespace KvExchangeSupport;

void KvCellItemExchange::SetCellData(const KvItemExchangeElement& element) {
    _itemExchange = element;
    if (m_ItemReward && element.m_ItemModelReward) m_ItemReward->SetItem(element.m_ItemModelReward, false);
    // Only exactly 0 counts as sold out, here and in the click, so a negative count shows no mark
    // and still reaches the callback.
    Show(m_GoOutOfStock.get(), element.m_NumberRemain == 0);
    Show(m_GoLimited.get(), element.m_IsLimited);
    // Only a consumable price is shown; another keeps what the cell showed.
    if (auto price = std::dynamic_pointer_cast<ItemConsumable>(element.m_ItemCost)) {
        SetText(m_TextNumberCost.get(), std::to_string(price->m_Number));
        if (m_ImgIconCost)
            m_ImgIconCost->SetSprite(ResourceHelper::LoadItemConsumableSprite(price->m_ItemKey));
    }
}

void KvCellItemExchange::ButtonActionClick() {
    if (_itemExchange.m_NumberRemain == 0) {
        Toast::ShowToast(Tr("LBL_OUT_OF_STOCK"));
        return;
    }
    if (m_ItemActionClickCb) m_ItemActionClickCb(_itemExchange);
}
