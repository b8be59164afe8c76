#include "arena/CellTeamOpp.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "heroes/HeroHeadUI.h"
#include "state/models/HeroModel.h"

void CellTeamOpp::SetUp(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel) {
    if (m_TextCaption) m_TextCaption->SetText(m_Label + " " + std::to_string(m_TeamIndex + 1));
    for (size_t i = 0; i < m_ListHeadUI.size(); ++i) {
        HeroHeadUI* head = m_ListHeadUI[i].get();
        if (!head) continue;
        const bool present = i < lstHeroModel.size() && lstHeroModel[i];
        head->sceneObject()->SetActive(present);
        if (present) head->SetHeroModel(lstHeroModel[i].get(), false);
    }
    sceneObject()->SetActive(true);
}
