/*
 * Both methods pass over null pointers and empty slots alike, so gaps in the line-up never count.
 */
#include "state/models/LineupData.h"

#include <cstdint>

std::shared_ptr<HeroModel> LineupData::GetFirstHeroModel() const {
    for (const auto& hero : m_ListHeroModel) {
        if (hero && !hero->IsNullHeroModel()) return hero;
    }
    return nullptr;
}

int LineupData::GetPercentHp() const {
    // Percents 50, 75 and 75 sum to 200 and give 66.
    int64_t sum = 0;
    int count = 0;
    for (const auto& hero : m_ListHeroModel) {
        if (!hero || hero->IsNullHeroModel()) continue;
        sum += hero->GetHpPercent();
        ++count;
    }
    return count == 0 ? 0 : static_cast<int>(sum / count);
}
