/*
 * Fills one pack cell from its pack record and passes a click on it to the stored callback.
 * LoadCellData stores the record first, because ReloadData and ButtonActionClick work from the
 * stored one.
 */
#include "eventtemplates/packs/KvCellPackValue.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/bonus/BonusModel.h"

void KvCellPackValue::LoadCellData(const KvPackItemInfo& packInfo) {
    _packInfo = packInfo;
    ReloadData();
    if (m_TextVipExp) m_TextVipExp->SetText(std::to_string(packInfo.m_VipExp));
    if (m_TextAction) m_TextAction->SetText(EventUtils::GetIapPriceLocalized(packInfo.m_ProductId));
    const BonusModel rewards = EventJsonReader::Reward(packInfo.m_RewardData);
    EventUtils::FillListItemModelToListGameItem2(rewards.ToListModelObject(false), m_TfRewards.get(), kRewardScale,
                                                 false);
    EventUtils::DisableScrollViewIfContentNotFull(m_ScrollRect.get());
}

// A negative quantity means no limit line: -1 hides the text, while 0 and 3 are shown as numbers.
void KvCellPackValue::ReloadData() {
    if (!_packInfo || !m_TextNumbBuy) return;
    const int quantity = _packInfo->m_quantity;
    m_TextNumbBuy->sceneObject()->SetActive(quantity >= 0);
    if (quantity >= 0)
        m_TextNumbBuy->SetText(I2LanguagesHelper::GetTranslation("LBL_LIMIT_BUY") + ": " + std::to_string(quantity));
}

// Only a quantity of exactly 0 stops the click with a toast; a negative one goes on to the
// callback.
void KvCellPackValue::ButtonActionClick() {
    if (!_packInfo) return;
    if (_packInfo->m_quantity == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    if (m_OnButtonActionClickCb) m_OnButtonActionClickCb(*_packInfo);
}
