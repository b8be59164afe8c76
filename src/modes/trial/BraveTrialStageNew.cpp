#include "modes/trial/BraveTrialStageNew.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "modes/trial/BraveTrialStageInfoNew.h"
#include "modes/trial/PopupBravePlayerNew.h"
#include "state/models/HeroModel.h"

void BraveTrialStageNew::SetData(std::shared_ptr<BraveTrialStageInfoNew> stage) {
    m_StageInfo = std::move(stage);
    if (!m_StageInfo) return;
    if (m_GoDeath) m_GoDeath->SetActive(!m_StageInfo->m_Enable);
    if (m_ImageHead && !m_StageInfo->m_LstHeroModel.empty() && m_StageInfo->m_LstHeroModel[0])
        m_ImageHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(m_StageInfo->m_LstHeroModel[0]->m_HeroKey));
    if (m_TextStage) m_TextStage->SetText(std::to_string(m_StageInfo->m_StageId));
}

void BraveTrialStageNew::OnClick() {
    if (m_StageInfo) PopupBravePlayerNew::ShowUp(m_StageInfo, m_StageInfo->m_Enable);
}
