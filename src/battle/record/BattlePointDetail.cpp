/*
 * Sums damage per side, pet included, and scores team 1's units for the best one, with null
 * entries skipped throughout.
 */
#include "battle/record/BattlePointDetail.h"

namespace {

// Record totals can be anything; wrap rather than overflow.
int64_t Add(int64_t a, int64_t b) {
    // Signed overflow is undefined in C++, while unsigned sums wrap modulo 2^64: INT64_MAX plus 1
    // comes out as INT64_MIN.
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

int64_t Total(const std::vector<std::shared_ptr<HeroBattlePointDetail>>& units,
              const std::shared_ptr<PetBattlePointDetail>& pet) {
    int64_t sum = 0;
    for (const auto& unit : units) {
        if (unit) sum = Add(sum, unit->m_PointDamage);
    }
    if (pet) sum = Add(sum, pet->m_PointDamage);
    return sum;
}

}  // namespace

int64_t BattlePointDetail::GetTotalDamageAttacker() const {
    return Total(m_LstBattlePointAttacker, m_PetBattlePointAttacker);
}

int64_t BattlePointDetail::GetTotalDamageDefender() const {
    return Total(m_LstBattlePointDefender, m_PetBattlePointDefender);
}

std::shared_ptr<HeroBattlePointDetail> BattlePointDetail::MVPHeroInfo() const {
    std::shared_ptr<HeroBattlePointDetail> best;
    int64_t bestScore = 0;
    for (const auto& unit : m_LstBattlePointAttacker) {
        if (!unit) continue;
        int64_t score = Add(Add(unit->m_PointDamage, unit->m_PointHurt), unit->m_PointHeal);
        // Starting from 0 with a strict test, a score of 0 or below cannot win; of 300, 500 and
        // 500 the second unit is kept.
        if (score > bestScore) {
            bestScore = score;
            best = unit;
        }
    }
    return best;
}
