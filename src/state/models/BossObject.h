#pragma once
// A friend's boss set. bossIds, levelBoss, currHp and hp run in parallel, one entry per boss.
#include <cstddef>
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

    // The boss power at powerIndex, then groups of four numbers (monster id, level, HP, full HP); an
    // incomplete last group is left out.
    static BossObject FromNumbers(const std::vector<int64_t>& numbers, size_t powerIndex);
    int64_t CaculatingBossHp() const;
    // Six slots, a boss in each of the first six whose monster and hero the static tables know and
    // that has at least 1 % of its HP left (a full HP of 0 or less counts as dead); null when there are no
    // bosses.
    std::shared_ptr<LineupData> ToLineupData() const;
};
