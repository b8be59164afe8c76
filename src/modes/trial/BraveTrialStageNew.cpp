/*
 * Keeps the opponent given to a slot, fills the slot from it and passes it to the popup on a
 * click; a null opponent is ignored.
 */
#include "modes/trial/BraveTrialStageNew.h"

#include "modes/trial/BraveTrialStageInfoNew.h"
#include "modes/trial/PopupBravePlayerNew.h"
#include "modes/trial/StageSlot.h"

void BraveTrialStageNew::SetData(std::shared_ptr<BraveTrialStageInfoNew> stage) {
    m_StageInfo = std::move(stage);
    if (m_StageInfo) StageSlot::Fill(*this, *m_StageInfo);
}

void BraveTrialStageNew::OnClick() {
    if (m_StageInfo) PopupBravePlayerNew::ShowUp(m_StageInfo, m_StageInfo->m_Enable);
}
