// The server form of a line-up: seven numbers a team, slots in place, whole 64-bit ids.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "formation/HeroesFormation.h"

namespace {

HeroesTeam Team(std::vector<int64_t> slots, int32_t pet) {
    HeroesTeam team;
    team.m_LineUpHeroID = std::move(slots);
    team.m_PetId = pet;
    return team;
}

TEST(HeroesFormationTest, ServerFormIsSixSlotsThenThePetForEachTeamInOrder) {
    constexpr int64_t kBig = (int64_t{1} << 40) + 3;
    HeroesFormation formation;
    formation.m_Team = {Team({11, 12, 0, 0, 0, 0}, 3), Team({0, kBig, 0, 0, 0, 9}, -1)};
    EXPECT_EQ(formation.ToListServerHeroId(),
              (std::vector<int64_t>{11, 12, 0, 0, 0, 0, 3, 0, kBig, 0, 0, 0, 9, -1}));
    // The formation itself is left as it was.
    EXPECT_EQ(formation.m_Team[1].m_LineUpHeroID[1], kBig);
}

TEST(HeroesFormationTest, NoTeamGivesAnEmptyListAndANewTeamSevenZeros) {
    HeroesFormation formation;
    EXPECT_TRUE(formation.ToListServerHeroId().empty());
    formation.m_Team.emplace_back();
    EXPECT_EQ(formation.ToListServerHeroId(), std::vector<int64_t>(7, 0));
}

TEST(HeroesFormationTest, ATeamReadWithAnotherSlotCountStillSendsSixSlots) {
    HeroesFormation formation;
    formation.m_Team = {Team({5, 6}, 1), Team({1, 2, 3, 4, 5, 6, 7}, 2)};
    EXPECT_EQ(formation.ToListServerHeroId(),
              (std::vector<int64_t>{5, 6, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 2}));
}

}  // namespace
