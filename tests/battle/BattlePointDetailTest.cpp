/*
 * Builds point lists by hand and checks which attacker MVPHeroInfo picks and what the two team
 * damage totals add up to. A unit's score in the pick is its damage, hurt and heal together, while
 * the totals are checked on damage alone, with the pet's share included. Amounts past 32 bits run
 * through both.
 */
#include <gtest/gtest.h>

#include "battle/record/BattlePointDetail.h"
#include "formation/PetModel.h"
#include "state/models/HeroModel.h"

namespace {

std::shared_ptr<HeroBattlePointDetail> Unit(int64_t dmg, int64_t hurt, int64_t heal) {
    return std::make_shared<HeroBattlePointDetail>(std::make_shared<HeroModel>(), dmg, hurt, heal);
}

// "TieKeepsTheEarlier" compares 300 with 200 + 100, and the first to reach the score wins. A score
// of 0 never wins, so "AllZero" gives null just as an empty list does.
TEST(BattlePointDetailTest, MostValuableHero) {
    struct Case {
        const char* name;
        std::vector<std::array<int64_t, 3>> units;
        int expected;  // index, -1 none
    } cases[] = {
        {"Empty", {}, -1},
        {"AllZero", {{0, 0, 0}, {0, 0, 0}}, -1},
        {"TieKeepsTheEarlier", {{100, 0, 0}, {300, 0, 0}, {200, 100, 0}}, 1},
        {"HurtCounts", {{400, 0, 0}, {0, 500, 0}}, 1},
        {"HealCounts", {{10, 10, 10}, {0, 0, 31}}, 1},
        {"Beyond32Bits", {{3'000'000'000, 0, 0}, {2'000'000'000, 1'500'000'000, 0}}, 1},
    };
    for (const auto& c : cases) {
        BattlePointDetail points;
        for (const auto& u : c.units) points.m_LstBattlePointAttacker.push_back(Unit(u[0], u[1], u[2]));
        auto mvp = points.MVPHeroInfo();
        if (c.expected < 0) {
            EXPECT_EQ(mvp, nullptr) << c.name;
        } else {
            // Compares pointers, so the answer must be the list's own entry and not an equal copy.
            EXPECT_EQ(mvp, points.m_LstBattlePointAttacker[static_cast<size_t>(c.expected)]) << c.name;
        }
    }
}

TEST(BattlePointDetailTest, DefendersAndPetsNeverCompete) {
    BattlePointDetail points;
    points.m_LstBattlePointDefender.push_back(Unit(9000, 0, 0));
    points.m_PetBattlePointAttacker =
        std::make_shared<PetBattlePointDetail>(std::make_shared<PetModel>(), 9000, 0, 0);
    EXPECT_EQ(points.MVPHeroInfo(), nullptr);
}

TEST(BattlePointDetailTest, TotalsAddThePetAndStayExactBeyond32Bits) {
    BattlePointDetail points;
    EXPECT_EQ(points.GetTotalDamageAttacker(), 0);
    // The sum is 4,294,967,294, just under 2^32; the pet's 6 below takes it to 4,294,967,300,
    // which 32 bits cannot hold.
    points.m_LstBattlePointAttacker = {Unit(2'147'483'647, 0, 0), Unit(2'147'483'647, 0, 0)};
    points.m_LstBattlePointDefender = {Unit(5, 0, 0), Unit(7, 0, 0)};
    EXPECT_EQ(points.GetTotalDamageAttacker(), 4'294'967'294);
    EXPECT_EQ(points.GetTotalDamageDefender(), 12);
    points.m_PetBattlePointAttacker =
        std::make_shared<PetBattlePointDetail>(std::make_shared<PetModel>(), 6, 0, 0);
    points.m_PetBattlePointDefender =
        std::make_shared<PetBattlePointDetail>(std::make_shared<PetModel>(), 8, 0, 0);
    EXPECT_EQ(points.GetTotalDamageAttacker(), 4'294'967'300);
    EXPECT_EQ(points.GetTotalDamageDefender(), 20);
}

}  // namespace
