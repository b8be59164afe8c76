/*
 * Reads a boss set out of a flat number list, sums the HP it has left and turns it into a six-slot
 * line-up. FromNumbers fills the parallel lists together, and the other two methods read them. A
 * boss takes its slot only when both table look-ups succeed.
 */
#include "state/models/BossObject.h"

#include <numeric>

#include "content/DbManager.h"
#include "state/models/HeroModel.h"
#include "state/models/LineupData.h"
#include "state/models/MonsterModel.h"

namespace {
constexpr size_t kSlots = 6;
}

BossObject BossObject::FromNumbers(const std::vector<int64_t>& numbers, size_t powerIndex) {
    BossObject boss;
    if (powerIndex >= numbers.size()) return boss;
    boss.power = static_cast<int>(numbers[powerIndex]);
    constexpr size_t kNumbersPerBoss = 4;
    // With powerIndex 1, the list 9, 500, 7, 20, 300, 1000, 8 gives power 500 and one boss:
    // monster 7, level 20, HP 300 of 1000. The trailing 8 is dropped.
    for (size_t i = powerIndex + 1; i + kNumbersPerBoss <= numbers.size(); i += kNumbersPerBoss) {
        boss.bossIds.push_back(static_cast<int>(numbers[i]));
        boss.levelBoss.push_back(static_cast<int>(numbers[i + 1]));
        boss.currHp.push_back(numbers[i + 2]);
        boss.hp.push_back(numbers[i + 3]);
    }
    return boss;
}

int64_t BossObject::CaculatingBossHp() const {
    // The int64_t start value sets the type of the running sum; a plain 0 would add up in int.
    return std::accumulate(currHp.begin(), currHp.end(), int64_t{0});
}

std::shared_ptr<LineupData> BossObject::ToLineupData() const {
    if (bossIds.empty()) return nullptr;
    std::vector<std::shared_ptr<HeroModel>> slots;
    for (size_t i = 0; i < kSlots; ++i) slots.push_back(HeroModel::GenNullHeroModel());

    const DbManager& db = DbManager::GetInstance();
    for (size_t i = 0; i < bossIds.size() && i < kSlots; ++i) {
        if (i >= levelBoss.size() || i >= currHp.size() || i >= hp.size()) break;
        auto monster = db.GetMonsterModelCopy(bossIds[i]);
        // Skipping leaves the placeholder, so boss i stays in slot i.
        if (!monster) continue;
        // A full HP of 0 or less counts as dead (0 %), never as a division.
        if (hp[i] <= 0) continue;
        // Truncated toward zero: 1 of 1000 shows as 0 and leaves the slot empty.
        const double ratio = static_cast<double>(currHp[i]) * 100.0 / static_cast<double>(hp[i]);
        if (!(ratio >= 1.0)) continue;
        // Converting a double beyond the int range is undefined, hence the cap.
        const int percent = ratio >= 2147483647.0 ? 2147483647 : static_cast<int>(ratio);
        auto hero = db.GetHeroModelCopy(monster->m_HeroLink);
        if (!hero) continue;
        hero->m_Level = levelBoss[i];
        hero->SetHpPercent(percent);
        slots[i] = hero;
    }
    return std::make_shared<LineupData>(power, std::move(slots));
}
