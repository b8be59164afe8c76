// The start-up road's pace: the player's by default, a frame for every wait at a quick start, and the
// player's again after an engine shutdown, so no later run inherits a test's quick start.
#include <gtest/gtest.h>

#include "engine/Shutdown.h"
#include "startup/StartupPace.h"

namespace {

TEST(StartupPaceTest, AQuickStartLastsUntilTheEngineShutsDown) {
    EXPECT_FALSE(StartupPace::IsQuick());
    EXPECT_EQ(StartupPace::Seconds(2.f), 2.f);
    StartupPace::SetQuick(true);
    EXPECT_EQ(StartupPace::Seconds(2.f), 0.f);
    engine::RunShutdownHooks();
    EXPECT_FALSE(StartupPace::IsQuick());
    EXPECT_EQ(StartupPace::Seconds(2.f), 2.f);
}

}  // namespace
