/*
 * Keeps the opponent given to a slot, fills the slot from it and opens its popup on a click;
 * without an opponent both do nothing.
 */
#include "modes/trial/BraveTrialStage.h"

#include "modes/trial/BraveTrialStageInfo.h"
#include "modes/trial/PopupBravePlayer.h"
#include "modes/trial/StageSlot.h"

void BraveTrialStage::SetData(std::shared_ptr<BraveTrialStageInfo> stage) {
    m_StageInfo = std::move(stage);
    if (m_StageInfo) StageSlot::Fill(*this, *m_StageInfo);
}

void BraveTrialStage::OnClick() {
    if (m_StageInfo) PopupBravePlayer::ShowUp(m_StageInfo, m_StageInfo->m_Enable);
}
