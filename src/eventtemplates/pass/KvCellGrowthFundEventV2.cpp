/*
 * Shows one growth-fund tier and reports taps on its button. SetCellData keeps a copy of the tier,
 * and ButtonActionClick hands that copy to m_ActionClickCb, so the owner gets the product id
 * without tracking row indexes.
 */
#include "eventtemplates/pass/KvCellGrowthFundEventV2.h"

#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "state/bonus/BonusModel.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void KvCellGrowthFundEventV2::SetCellData(const KvGrowthFundRewardInfo& tier) {
    _rewardInfo = tier;
    SetText(m_TextTitle, tier.m_Title);
    auto model = BonusModel::ParseBonusPreview(tier.m_ListDataReward);
    EventUtils::FillListItemModelToListGameItem2(
        model ? model->ToListModelObject(false) : std::vector<ModelObject>{}, m_TfRewards.get(), kRewardScale,
        tier.IsDone());
    EventUtils::DisableScrollViewIfContentNotFull(m_ScrollRectReward.get());
    SetText(m_TextProgress, tier.m_FeatDesc);
    if (m_SliderProgress) m_SliderProgress->SetValue(tier.Progress());
    // A product id is present only while the fund is on sale, so it alone chooses between button
    // and status caption.
    const bool onSale = !tier.m_IapProduct.empty();
    if (m_GoButtonAction) m_GoButtonAction->SetActive(onSale);
    if (onSale) {
        SetText(m_TextStatus, "");
        SetText(m_TextAction, tier.m_ActionTitle);
    } else {
        SetText(m_TextStatus, tier.m_ActionTitle);
    }
}

void KvCellGrowthFundEventV2::ButtonActionClick() {
    if (m_ActionClickCb) {
        // The call goes through a copy, so the running function survives if the handler replaces
        // m_ActionClickCb.
        auto callback = m_ActionClickCb;
        callback(_rewardInfo);
    }
}
