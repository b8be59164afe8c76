#pragma once
// One daily-quest row, built by the daily-quest popup.
#include <memory>
#include <string>

#include "home/MissionStatus.h"

class BonusModel;

class DailyQuestInfo {
public:
    int m_QuestId = 0;
    std::string m_ChallengeDesc;
    std::shared_ptr<BonusModel> m_BonusModel;
    int m_ProgressValue = 0;
    int m_GoalValue = 0;
    // The row belongs to the campaign tutorial: its buttons only serve that tutorial's step.
    bool m_OnTutorialCampaign = false;
    MissionStatus m_Status = MissionStatus::NOT_COMPLETED;
};
