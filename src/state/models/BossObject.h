#pragma once
// A friend's boss set. bossIds, levelBoss, currHp and hp run in parallel, one entry per boss.
#include <cstdint>
#include <memory>
#include <vector>

class LineupData;

class BossObject {
public:
    std::vector<int> bossIds;  // monster ids
    std::vector<int> levelBoss;
    std::vector<int64_t> currHp;
    std::vector<int64_t> hp;     // full HP
    std::vector<int64_t> bonus;  // a reward list; not filled from the friend record
    int power = 0;

    int64_t CaculatingBossHp() const;
    // Six slots, a boss in each of the first six whose monster and hero the static tables know and
    // that has HP left; null when there are no bosses.
    std::shared_ptr<LineupData> ToLineupData() const;
};
