#pragma once
// The campaign screen's idle battle, as far as the action generator reads it: its two teams of units.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class BattleHero;
class CampaignLevelInfo;

class AutoCampaign : public engine::Behaviour {
public:
    std::vector<engine::Ref<BattleHero>> m_LstHero1;
    std::vector<engine::Ref<BattleHero>> m_LstHero2;

    // Team 1's unit for team id 1, the other team's for any other id; an index outside the list gives
    // the unit at index 0 (null for an empty list).
    BattleHero* GetHeroScript(int teamId, int heroIndex) const;

    // The campaign screen's two set-up steps: the player's heroes with these ids, then the stage's boss.
    void SetListAutoHero(const std::vector<int64_t>& lstAutoHeroKey);
    void StartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo);
    void DelayInitPlayerHeroes(const std::vector<int64_t>& lstAutoHeroKey);
    void DelayStartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo);
};
