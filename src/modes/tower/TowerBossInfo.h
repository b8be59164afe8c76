#pragma once
// The tower boss as its popup shows it: attempts, stars reached, the rewards of one to three stars and
// the boss line-up.
#include <cstdint>
#include <memory>

class BonusModel;
class LineupData;

class TowerBossInfo {
public:
    int m_CountAttempt = 0;
    int m_TotalAttempt = 2;
    int64_t m_TimeLeft = 0;
    int m_StarAchieved = 0;
    std::shared_ptr<BonusModel> m_BonusStar1;
    std::shared_ptr<BonusModel> m_BonusStar2;
    std::shared_ptr<BonusModel> m_BonusStar3;
    std::shared_ptr<LineupData> m_BossLineup;
};
