#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Screen.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class DeviceTest : public engine::testing::EngineFixture {};

TEST_F(DeviceTest, HeadlessScreenDefaultsAndSafeArea) {
    EXPECT_EQ(Screen::width(), 1136);
    EXPECT_EQ(Screen::height(), 640);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1136, 640));
    SetScreen(2436, 1125, Rect(132, 63, 2172, 1062));
    EXPECT_EQ(Screen::safeArea(), Rect(132, 63, 2172, 1062));
}

TEST_F(DeviceTest, TheUniqueIdIsMadeOnceAndKeptInTheDataFolder) {
    Device::Reset();  // forget the fixture's fixed facts
    std::string first = Device::uniqueId();
    EXPECT_EQ(first.size(), 32u);
    Device::Reset();
    EXPECT_EQ(Device::uniqueId(), first);
    EXPECT_FALSE(Device::os().empty());
    EXPECT_FALSE(Device::model().empty());
}

}  // namespace
