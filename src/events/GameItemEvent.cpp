/*
 * Passes values on to the views wired by the template; a view that is not set is skipped, so a
 * cell may lack its mark or label.
 */
#include "events/GameItemEvent.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "state/cells/GameItem.h"

void GameItemEvent::FillData(const ModelObject& item, bool grayScale) {
    if (m_GameItem) m_GameItem->SetItem(item, grayScale);
}

void GameItemEvent::SetActiveGroupDoneEvent(bool isOn) {
    if (m_GroupDoneEvent) m_GroupDoneEvent->SetActive(isOn);
}

void GameItemEvent::SetDesc(const std::string& desc) {
    if (!m_TextDesc) return;
    m_TextDesc->sceneObject()->SetActive(true);
    m_TextDesc->SetText(desc);
}
