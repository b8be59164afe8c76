/*
 * Shows a team either openly through SetUp or concealed through HideLineUp; both write the caption
 * from indexteam and the word Awake stores, so set the index and let Awake run first.
 */
#include "arena/CellTeamOpp.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/HeroHeadUI.h"
#include "state/models/HeroModel.h"

void CellTeamOpp::Awake() { srtTeamindex = I2LanguagesHelper::GetTranslation("LBL_LINEUP"); }

void CellTeamOpp::WriteLabel() {
    if (m_lableteam) m_lableteam->SetText(srtTeamindex + " " + std::to_string(indexteam + 1));
}

void CellTeamOpp::SetUp(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel) {
    WriteLabel();
    // Heads set the limit: with five heads and three heroes the last two are hidden, and surplus
    // heroes are ignored.
    for (size_t i = 0; i < m_lsthead.size(); ++i) {
        HeroHeadUI* head = m_lsthead[i].get();
        if (!head) continue;
        const bool present = i < lstHeroModel.size() && lstHeroModel[i];
        if (present) head->SetHeroModel(lstHeroModel[i].get(), false);
        head->sceneObject()->SetActive(present);
    }
    sceneObject()->SetActive(true);
}

void CellTeamOpp::HideLineUp() {
    for (const auto& ref : m_lsthead)
        if (HeroHeadUI* head = ref.get()) {
            head->SetHeroSecret();
            head->sceneObject()->SetActive(true);
        }
    WriteLabel();
    sceneObject()->SetActive(true);
}
