/*
 * Answers a click with a reward popup listing the linked stage's one extra bonus; without a stage
 * nothing opens.
 */
#include "modes/trial/StageExtraReward.h"

#include "frame/texts/I2LanguagesHelper.h"
#include "modes/trial/BraveTrialStageInfoNew.h"
#include "modes/trial/PopupShowListReward.h"

void StageExtraReward::OnClick() {
    if (!stage) return;
    PopupShowListReward::ShowUp(I2LanguagesHelper::GetTranslation("LBL_REWARD_2"), {stage->m_BonusExtra},
                                false);
}
