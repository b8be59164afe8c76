#include "campaign/AutoCampaign.h"

#include "battle/units/BattleHero.h"
#include "state/models/CampaignLevelInfo.h"

BattleHero* AutoCampaign::GetHeroScript(int teamId, int heroIndex) const {
    const auto& list = teamId == 1 ? m_LstHero1 : m_LstHero2;
    if (list.empty()) return nullptr;
    if (heroIndex < 0 || heroIndex >= static_cast<int>(list.size())) heroIndex = 0;
    return list[static_cast<size_t>(heroIndex)].get();
}

void AutoCampaign::SetListAutoHero(const std::vector<int64_t>& lstAutoHeroKey) { DelayInitPlayerHeroes(lstAutoHeroKey); }
void AutoCampaign::StartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo) {
    DelayStartFightingBoss(std::move(levelInfo));
}
void AutoCampaign::DelayInitPlayerHeroes(const std::vector<int64_t>&) {}
void AutoCampaign::DelayStartFightingBoss(std::shared_ptr<CampaignLevelInfo>) {}
