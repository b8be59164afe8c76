/*
 * Copies one stone into the box's cell and texts; a null stone leaves the box showing what it
 * showed before.
 */
#include "heroes/info/BoxStoneInfo.h"

#include "engine/Text.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/HeroStoneUI.h"

void BoxStoneInfo::SetData(const std::shared_ptr<HeroStoneModel>& stone) {
    if (!stone) return;
    if (m_StoneUI) m_StoneUI->SetStone(stone);
    if (m_TextName) m_TextName->SetText(stone->m_StoneName);
    if (m_TextDesc) m_TextDesc->SetText(HeroStoneModel::parseDesc(stone->m_DescEffect));
}
