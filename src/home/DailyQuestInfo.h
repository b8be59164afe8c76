#pragma once
// One daily-quest row, built by the daily-quest popup.
#include <memory>
#include <string>

#include "home/MissionStatus.h"

class BonusModel;

class DailyQuestInfo {
public:
    DailyQuestInfo() = default;
    DailyQuestInfo(int questId, std::string challengeDesc, int progressValue, int goalValue,
                   std::shared_ptr<const BonusModel> bonusModel)
        : m_QuestId(questId),
          m_ChallengeDesc(std::move(challengeDesc)),
          m_BonusModel(std::move(bonusModel)),
          m_ProgressValue(progressValue),
          m_GoalValue(goalValue) {}

    int m_QuestId = 0;
    std::string m_ChallengeDesc;
    std::shared_ptr<const BonusModel> m_BonusModel;
    int m_ProgressValue = 1;
    int m_GoalValue = 100;
    // The row belongs to the campaign tutorial: its buttons only serve that tutorial's step.
    bool m_OnTutorialCampaign = false;
    MissionStatus m_Status = MissionStatus::NOT_COMPLETED;
};
