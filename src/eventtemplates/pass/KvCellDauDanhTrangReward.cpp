/*
 * Fills one pass row from a KvDauDanhTrangRewardInfo. SetCellData writes the captions and the bar
 * first, then empties the reward strip and instantiates one KvDauDanhTrangItem per parsed reward,
 * the free track ahead of the premium one. Since the strip is rebuilt on each call, the panel can
 * pass a newer record to the same cell when it refreshes.
 */
#include "eventtemplates/pass/KvCellDauDanhTrangReward.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "eventtemplates/pass/KvDauDanhTrangEvent.h"
#include "eventtemplates/pass/KvDauDanhTrangItem.h"
#include "frame/base/CanvasHelper.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/bonus/BonusModel.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// A preview that can't be parsed becomes an empty list, so the loops in SetCellData simply add
// nothing for that track.
std::vector<ModelObject> Models(const std::vector<int64_t>& numbers) {
    auto model = BonusModel::ParseBonusPreview(numbers);
    return model ? model->ToListModelObject(false) : std::vector<ModelObject>{};
}

}  // namespace

std::string KvCellDauDanhTrangReward::CampaignStage(int threshold) {
    // The last digit is the stage and the digits before it the chapter, so 134 gives "13-4".
    const int chapter = threshold / 10;
    const int stage = threshold % 10;
    return std::to_string(chapter) + "-" + std::to_string(stage == 0 ? 10 : stage);
}

void KvCellDauDanhTrangReward::SetCellData(const KvDauDanhTrangRewardInfo& reward) {
    // The mark may stand anywhere in the title. Such a title is not shown; it only selects the
    // stage caption, and the count is blanked because the cell may hold one from an earlier call.
    if (reward.m_StrTitle.find(kCampaignMark) != std::string::npos) {
        SetText(m_TextProgress, "");
        SetText(m_TextTitle, I2LanguagesHelper::GetTranslationFormat(
                                 "LBL_PASS_CAMPAIGN_STAGE", {CampaignStage(reward.m_FeatThreshold)}));
    } else {
        SetText(m_TextProgress,
                std::to_string(reward.m_FeatValue) + "/" + std::to_string(reward.m_FeatThreshold));
        SetText(m_TextTitle, reward.m_StrTitle);
    }
    // The guard avoids a division by zero; with no positive threshold the bar keeps its earlier
    // value. A value of 30 with a threshold of 120 sets 0.25.
    if (reward.m_FeatThreshold > 0 && m_SliderProgress)
        m_SliderProgress->SetValue(static_cast<float>(reward.m_FeatValue) /
                                   static_cast<float>(reward.m_FeatThreshold));

    engine::SceneObject* row = m_TfRewards.get();
    if (!row) return;
    // Without this a refresh would append the rewards after those of the previous call.
    CanvasHelper::ClearChild(row);
    auto add = [&](const ModelObject& model, bool collected, bool locked) {
        if (!m_PrefabRewardItem) return;
        engine::SceneObject* go = engine::Instantiate(m_PrefabRewardItem, row);
        if (!go) return;
        go->SetActive(true);
        auto* item = go->Get<KvDauDanhTrangItem>();
        if (!item) return;
        // KvDauDanhTrangItem ignores SetItem until its Awake has made the inner cell, so the
        // object is activated before it is filled.
        item->SetItem(model);
        item->SetLock(locked);
        item->SetCollected(collected);
    };
    for (const ModelObject& model : Models(reward.m_ListDataReward1)) add(model, reward.m_Collected1, false);
    // The lock depends on the purchase alone and the tick on the received flag, so the two are set
    // independently.
    for (const ModelObject& model : Models(reward.m_ListDataReward2))
        add(model, reward.m_Collected2, !reward.m_HasPurchaseIap);
    EventUtils::DisableScrollViewIfContentNotFull(m_ScrollRect.get());
}
