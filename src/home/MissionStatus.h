#pragma once
// Row status of the challenges and the daily quests.
enum class MissionStatus {
    COMPLETED = 1,         // reward taken
    NOT_COMPLETED = 2,     // in progress
    NOT_CLAIM_REWARD = 3,  // reward waiting
};
