#pragma once
// One opponent of the trial's ladder, as the status reply gives it.
#include <memory>
#include <string>
#include <vector>

#include "state/bonus/BonusModel.h"

class HeroModel;

class BraveTrialStageInfoNew {
public:
    int m_StageId = 0;  // 1-based
    int m_Avatar = 0;
    int m_TypeAvatar = 0;
    std::string m_PlayerName;
    int m_PlayerLevel = 0;
    std::string m_GuildName;
    // Each hero's mp_Hp is its health percent, mp_HpMax 100.
    std::vector<std::shared_ptr<HeroModel>> m_LstHeroModel;
    BonusModel m_BonusModel;
    BonusModel m_BonusExtra;
    bool m_Enable = false;  // the current stage
    int m_Power = 0;
    int m_PetId = 0;
};
