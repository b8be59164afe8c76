#include "campaign/AutoCampaign.h"

#include "battle/units/BattleHero.h"

BattleHero* AutoCampaign::GetHeroScript(int teamId, int heroIndex) const {
    const auto& list = teamId == 1 ? m_LstHero1 : m_LstHero2;
    if (list.empty()) return nullptr;
    if (heroIndex < 0 || heroIndex >= static_cast<int>(list.size())) heroIndex = 0;
    return list[static_cast<size_t>(heroIndex)].get();
}
