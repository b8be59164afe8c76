/*
 * Changes global settings, runs the shutdown hooks and checks that the start-up values are back,
 * so that one run leaves nothing behind for the next in the same process.
 */
#include <gtest/gtest.h>

#include "engine/Shutdown.h"
#include "state/context/Constants.h"
#include "state/context/MiscData.h"

namespace {

TEST(Constants, ShutdownRestoresTheStartUpValues) {
    // Every value written here differs from its start-up value; otherwise a missing reset would go
    // unnoticed.
    Constants::DEFAULT_LANGUAGE = Language::VI;
    Constants::DEBUG_BATTLE = true;
    Constants::level = 40;
    Constants::BUILD = "x";
    MiscData::m_HeroCapacity = 99;
    MiscData::m_MsgInvalidIap = "";
    engine::RunShutdownHooks();
    EXPECT_EQ(Constants::DEFAULT_LANGUAGE, Language::EN);
    EXPECT_FALSE(Constants::DEBUG_BATTLE);
    EXPECT_EQ(Constants::level, 0);
    EXPECT_EQ(Constants::BUILD, "202120260406");
    EXPECT_EQ(Constants::VERSION, "1.3.4");
    EXPECT_EQ(MiscData::m_HeroCapacity, 10);
    EXPECT_EQ(MiscData::m_MsgInvalidIap, "Invalid products!!!");
    EXPECT_FLOAT_EQ(MiscData::m_TimeRefeshHomeChat, 10.0f);
    EXPECT_FLOAT_EQ(MiscData::m_TimerHideHomeChat, 20.0f);
}

}  // namespace
