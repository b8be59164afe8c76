/*
 * Fills the tier cells and handles their buttons. Each SetCellData first runs the base version,
 * which stores the tier and sets the title, then writes its own texts and hands the parsed rewards
 * to LoadReward. The button handlers work later from that stored tier: the progress cell passes it
 * to the panel's callback, while the purchase cell opens the store and leaves its callback there.
 */
#include "eventtemplates/reward/KvCellAccumulated.h"

#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "shop/store/PopupStoreAndBenefit.h"
#include "state/bonus/BonusModel.h"

float KvAccumulatedReward::Progress() const {
    // Must come first: it keeps a zero maximum away from the division below.
    if (m_AccumulatedMax <= 0) return 1.0f;
    if (m_AccumulatedValue <= 0) return 0.0f;
    if (m_AccumulatedValue >= m_AccumulatedMax) return 1.0f;
    // Divided as double, since int division would give 0 for any partly filled tier: 50 of 200
    // gives 0.25.
    return static_cast<float>(static_cast<double>(m_AccumulatedValue) / m_AccumulatedMax);
}

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(engine::SceneObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Numbers that don't parse give an empty model, so the reward row is still filled, with nothing
// from this tier.
BonusModel Preview(const std::vector<int64_t>& numbers) {
    auto model = BonusModel::ParseBonusPreview(numbers);
    return model ? *model : BonusModel();
}

}  // namespace

void KvCellAccumulatedBase::SetCellData(const KvAccumulatedReward& accReward) {
    // A copy, because the caller's tier belongs to a detail that is gone once the panel has been
    // built.
    _accumulatedReward = accReward;
    SetText(m_TextTitle, _accumulatedReward.m_Title);
}

void KvCellAccumulatedBase::LoadReward(const BonusModel& bm, bool showCheckOnReward) {
    EventUtils::FillListItemModelToListGameItem2(bm.ToListModelObject(false), m_TfRewards.get(), kRewardScale,
                                                 showCheckOnReward);
    // Comes after the filling, since the check depends on the row's content.
    EventUtils::DisableScrollViewIfContentNotFull(m_ScrollRectReward.get());
}

void KvCellAccumulatedProgress::SetCellData(const KvAccumulatedReward& accReward) {
    KvCellAccumulatedBase::SetCellData(accReward);
    const KvAccumulatedReward& tier = _accumulatedReward;
    SetText(m_TextProgress, tier.m_SumDesc);
    if (m_SliderProgress) m_SliderProgress->SetValue(tier.Progress());
    LoadReward(Preview(tier.m_RewardData), tier.IsReached());
    // One server text has two uses: m_StrAction is the button caption before the tier is reached
    // and the status text after. A value equal to the maximum counts as reached. Both branches set
    // the status and the button's visibility, so a cell can be filled again in either state.
    if (!tier.IsReached()) {
        SetText(m_TextStatus, "");
        const bool hasAction = !tier.m_UrlAction.empty();
        Show(m_GoButtonAction.get(), hasAction);
        if (hasAction) SetText(m_TextAction, tier.m_StrAction);
    } else {
        Show(m_GoButtonAction.get(), false);
        SetText(m_TextStatus, tier.m_StrAction);
    }
}

void KvCellAccumulatedProgress::ButtonActionClick() {
    if (m_ActionClickCb) m_ActionClickCb(_accumulatedReward);
}

void KvCellAccumulatedLimit::SetCellData(const KvAccumulatedReward& accReward) {
    KvCellAccumulatedBase::SetCellData(accReward);
    SetText(m_TextLimit, _accumulatedReward.m_SumDesc);
    SetText(m_TextLimitCap, I2LanguagesHelper::GetTranslation("LBL_LIMIT"));
    LoadReward(Preview(_accumulatedReward.m_RewardData), _accumulatedReward.IsReached());
}

void KvCellAccumulatedPurchase::SetCellData(const KvAccumulatedReward& accReward) {
    KvCellAccumulatedBase::SetCellData(accReward);
    SetText(m_TextLimit, _accumulatedReward.m_SumDesc);
    SetText(m_TextLimitCap, I2LanguagesHelper::GetTranslation("LBL_LIMIT"));
    SetText(m_TextAction, _accumulatedReward.m_StrAction);
    // No done marks here, even when the value has reached the maximum.
    LoadReward(Preview(_accumulatedReward.m_RewardData), false);
}

void KvCellAccumulatedPurchase::ButtonActionClick() {
    // Compares the text, not the pointer; with any other action the click does nothing.
    if (_accumulatedReward.m_UrlAction != kTopupScreen) return;
    PopupStoreAndBenefit* store = PopupStoreAndBenefit::ShowUp(I2LanguagesHelper::GetTranslation("LBL_ACTION_STORE"));
    if (!store) return;
    // The callback may outlive this cell (the panel rebuilds its cells): it carries its own copy.
    store->m_CloseCb = m_PopupPurchaseOpenSuccessCb;
}
