#pragma once
// One daily quest as reply 307 gives it, and the states a quest can be in.
#include <memory>
#include <string>

class BonusModel;

enum class MissionStatus {
    COMPLETED = 1,  // reward taken
    NOT_COMPLETED = 2,
    NOT_CLAIM_REWARD = 3,  // done, reward waiting
};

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
    bool m_OnTutorialCampaign = false;
    MissionStatus m_Status = MissionStatus::NOT_COMPLETED;
};
