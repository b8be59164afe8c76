#pragma once
// One opponent of the older trial's ladder: no extra reward.
#include <memory>
#include <string>
#include <vector>

#include "state/bonus/BonusModel.h"

class HeroModel;

class BraveTrialStageInfo {
public:
    int m_StageId = 0;  // 1-based
    int m_Avatar = 0;
    int m_TypeAvatar = 0;
    std::string m_PlayerName;
    int m_PlayerLevel = 0;
    std::string m_GuildName;
    std::vector<std::shared_ptr<HeroModel>> m_LstHeroModel;
    BonusModel m_BonusModel;
    bool m_Enable = false;
    int m_Power = 0;
    int m_PetId = 0;
};
