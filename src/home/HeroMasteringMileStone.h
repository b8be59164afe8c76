/*
 * Holds one step of a hero's mastering track: the points where it begins and ends, its reward, and
 * one of four STT_ states.
 */
#pragma once
// One milestone of hero mastering, shown by CellHeroMasteringMileStone.
#include <memory>

class BonusModel;

class HeroMasteringMileStone {
public:
    static constexpr int STT_ON_PROGRESS = 0;
    static constexpr int STT_REWARD_AVAIL = 1;
    static constexpr int STT_COLLECTED = 2;
    // A separate state from STT_ON_PROGRESS, which is what a new milestone starts with; the
    // constructor takes no status.
    static constexpr int STT_NOT_REACHED = 3;

    HeroMasteringMileStone() = default;
    HeroMasteringMileStone(int index, int lastMileStonePoint, int mileStonePoint,
                           std::shared_ptr<BonusModel> bonusReward)
        : m_LastMileStonePoint(lastMileStonePoint),
          m_MileStonePoint(mileStonePoint),
          m_BonusReward(std::move(bonusReward)),
          m_MileStoneIndex(index) {}

    int m_Status = STT_ON_PROGRESS;
    // The previous milestone's points.
    int m_LastMileStonePoint = 0;
    // With m_LastMileStonePoint 0 the defaults span 0 to 1000 points.
    int m_MileStonePoint = 1000;
    std::shared_ptr<BonusModel> m_BonusReward;
    int m_MileStoneIndex = 0;
};
