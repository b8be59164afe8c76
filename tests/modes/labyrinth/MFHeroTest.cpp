// The floor figure's walk: its speed, its arrival and snap, and points it already stands on.
#include <gtest/gtest.h>

#include "modes/labyrinth/MFHero.h"

namespace {

TEST(MFHeroTest, TheFigureWalksAtItsSpeedAndArrivesAtItsOwnX) {
    MFHero hero;
    hero.SetPosition({0, 0});
    int reached = 0;
    hero.m_ReachDestinationCallback = [&reached] { ++reached; };
    hero.MoveTo({6.1f, 0});
    EXPECT_EQ(hero.m_State, MFHero::STATE_MOVE);
    hero.Step(0.5f);
    EXPECT_NEAR(hero.GetMFObjectPosition().x, 3.05f, 1e-5);
    hero.Step(0.75f);
    EXPECT_FLOAT_EQ(hero.GetMFObjectPosition().x, 6.1f) << "snapped";
    EXPECT_EQ(hero.m_State, MFHero::STATE_IDLE);
    EXPECT_EQ(reached, 1);
    // A point straight above ends too, and so does the point it stands on.
    hero.SetListDestination({{6.1f, 3}, {6.1f, 3}});
    for (int i = 0; i < 64 && hero.m_State == MFHero::STATE_MOVE; ++i) hero.Step(1.0f / 64);
    EXPECT_EQ(hero.m_State, MFHero::STATE_IDLE);
    EXPECT_FLOAT_EQ(hero.GetMFObjectPosition().y, 3);
    EXPECT_EQ(reached, 2);
}

}  // namespace
