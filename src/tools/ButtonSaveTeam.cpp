/*
 * Switches two optional marks oppositely, by whether the hero id list is empty.
 */
#include "tools/ButtonSaveTeam.h"

#include "engine/SceneObject.h"

void ButtonSaveTeam::SetInforButton(const std::vector<int>& listHeroIdTeam) {
    const bool empty = listHeroIdTeam.empty();
    if (m_GoNull) m_GoNull->SetActive(empty);
    if (m_GoTick) m_GoTick->SetActive(!empty);
}
