#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Files.h"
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

std::string IdFile() { return Application::persistentDataPath() + "/device_id"; }

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(DeviceTest, TheIdFileIsTheUsersAloneAndHoldsTheIdWhole) {
    Device::Reset();
    const std::string id = Device::uniqueId();
    EXPECT_EQ(ReadText(IdFile()), id + "\n");
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(IdFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DeviceTest, AFullDiskAtTheFirstStartKeepsTheIdForTheRunAndWritesItBeforeTheEnd) {
    Device::Reset();
    Files::FailWritesForTesting(ENOSPC);
    const std::string first = Device::uniqueId();
    EXPECT_TRUE(log.Contains(LogType::Warning, "disk full"));
    EXPECT_FALSE(std::filesystem::exists(IdFile()));  // no empty file that a later start would take
    EXPECT_EQ(Device::uniqueId(), first);

    // Room again before the run ends: the id of this run is the one the next start finds.
    Files::FailWritesForTesting(0);
    Device::Reset();
    EXPECT_EQ(Device::uniqueId(), first);
    EXPECT_EQ(ReadText(IdFile()), first + "\n");
}

TEST_F(DeviceTest, AnIdFileThatHoldsNoIdIsMovedAsideWithAWarning) {
    const std::string cases[] = {"", "\n", "short", std::string("0123456789abcdef\0\xff", 18),
                                 "not an id at all!!"};
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        std::filesystem::remove_all(Application::persistentDataPath());
        std::filesystem::create_directories(Application::persistentDataPath());
        std::ofstream(IdFile(), std::ios::binary) << content;
        log.Clear();
        Device::Reset();
        const std::string id = Device::uniqueId();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(log.Count(LogType::Warning), 1u);
        EXPECT_TRUE(log.Contains(LogType::Warning, "moved aside to " + IdFile() + ".damaged-1"));
        EXPECT_EQ(ReadText(IdFile() + ".damaged-1"), content);
        EXPECT_EQ(ReadText(IdFile()), id + "\n");
    }
}

}  // namespace
