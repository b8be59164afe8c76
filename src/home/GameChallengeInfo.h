/*
 * Holds the data of one challenge: its text, its reward, the progress towards a goal, and a status
 * that starts as NOT_COMPLETED.
 */
#pragma once
// One challenge row of the challenges box.
#include <memory>
#include <string>

#include "home/MissionStatus.h"

class BonusModel;

class GameChallengeInfo {
public:
    GameChallengeInfo() = default;
    // Takes no status, so whoever builds the row sets m_Status afterwards when the challenge is
    // further on.
    GameChallengeInfo(int challengeId, std::string challengeDesc, int progressValue, int goalValue,
                      std::shared_ptr<BonusModel> bonusModel)
        : m_ChallengeId(challengeId),
          m_ChallengeDesc(std::move(challengeDesc)),
          m_BonusModel(std::move(bonusModel)),
          m_ProgressValue(progressValue),
          m_GoalValue(goalValue) {}

    int m_ChallengeId = 0;
    std::string m_ChallengeDesc;
    std::shared_ptr<BonusModel> m_BonusModel;
    // These defaults, 1 of 100, only remain in a default-constructed row.
    int m_ProgressValue = 1;
    int m_GoalValue = 100;
    MissionStatus m_Status = MissionStatus::NOT_COMPLETED;
};
