/*
 * Fills one gem offer's cell and answers its button. SetCellData keeps a copy of the offer and
 * works out once whether the price can be paid; ButtonActionClick reads only that copy and that
 * flag, so it relies on the last fill and counts nothing itself.
 */
#include "eventtemplates/exchange/KvCellGemExchange.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "frame/popups/Toast.h"
#include "frame/texts/UIText.h"
#include "frame/utils/Utils.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

using namespace KvExchangeSupport;

void KvCellGemExchange::SetCellData(const KvGemExchangeElement& element) {
    _gemExchangeElm = element;
    if (m_TfRewards) {
        EventUtils::FillListItemModelToListGameItem2(element.m_BonusReward.ToListModelObject(false),
                                                     m_TfRewards.get(), kRewardScale, false);
        EventUtils::DisableScrollViewIfContentNotFull(m_ScrollRect.get());
    }
    // A negative count leaves the text empty, while 0 still prints as a count: 3 gives the label
    // followed by a colon and 3, and -1 gives an empty string.
    SetText(m_TextRemain.get(), element.m_NumberRemain >= 0
                                    ? Tr("LBL_LIMIT_BUY") + ": " + std::to_string(element.m_NumberRemain)
                                    : std::string());
    SetText(m_TextAction.get(), element.m_ActionName);
    if (auto price = std::dynamic_pointer_cast<ItemConsumable>(element.m_ItemCost)) {
        const int64_t owned = m_OwnedCount
                                  ? m_OwnedCount(price->m_ItemKey)
                                  : PlayerInventory::GetInstance().CountItemConsumable(price->m_ItemKey);
        // Owning exactly the price is enough: 100 owned against a price of 100 passes, 99 does
        // not. The test uses the full number, so the shortening by FormatK touches the caption
        // only.
        _isEnoughMatterial = owned >= price->m_Number;
        const std::string amount = Utils::FormatK(price->m_Number, false);
        SetText(m_TextCost.get(), _isEnoughMatterial ? amount : UIText::StringColor(amount, kColorShort));
        if (m_IconItemCost)
            m_IconItemCost->SetSprite(ResourceHelper::LoadItemConsumableSprite(price->m_ItemKey));
    } else {
        // Nothing the client can count: the server decides.
        _isEnoughMatterial = true;
    }
}

void KvCellGemExchange::ButtonActionClick() {
    if (_gemExchangeElm.m_NumberRemain == 0) {
        Toast::ShowToast(Tr("LBL_OUT_OF_STOCK"));
        return;
    }
    if (!_isEnoughMatterial) {
        Toast::ShowToast(Tr("MSG_NOT_ENOUGHT_DIAMOND"));
        return;
    }
    if (m_ItemActionClickCb) m_ItemActionClickCb(_gemExchangeElm);
}
