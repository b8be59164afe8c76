#pragma once
// One row of a faction's level list: its level, rewards, enemy power and state.
#include <cstdint>
#include <memory>

class BonusModel;

class SealedLandLevelInfo {
public:
    static constexpr int STATE_SMASH = 1;      // cleared, can be swept
    static constexpr int STATE_CHALLENGE = 2;  // the current level
    static constexpr int STATE_LOCKED = 3;

    int m_Level = 1;
    std::shared_ptr<const BonusModel> m_BonusChallenge;
    std::shared_ptr<const BonusModel> m_BonusSmash;
    // Enemy power in thousands.
    int64_t m_Power = 0;
    int m_LevelState = STATE_LOCKED;
};
