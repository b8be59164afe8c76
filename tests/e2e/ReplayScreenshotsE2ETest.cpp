// `kestrow --replay FILE --screenshots DIR` on a record of two battles: a picture when each battle
// starts, at each of the first ten event starts and of the result, besides the scene's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ClientProcess.h"
#include "engine/Png.h"

namespace fs = std::filesystem;

namespace {

TEST(ReplayScreenshotsE2ETest, EachBattleStartTheFirstTenEventsAndTheResultGetAPicture) {
    const fs::path home = fs::temp_directory_path() / ("kestrow-replayshots-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    const fs::path shots = home / "shots";
    const e2e::ClientProcess process =
        e2e::SpawnClient({"--replay", (std::string(KESTROW_DATA_DIR) + "/devserver/battles/304.pb"), "--data",
                          KESTROW_DATA_DIR, "--screenshots", shots.string()},
                         home, e2e::Captured::Stdout);
    char buffer[4096];
    while (::read(process.fd, buffer, sizeof buffer) > 0) {
    }
    ::close(process.fd);
    int status = -1;
    ::waitpid(process.pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // "000123-Name.png" -> "Name", in frame order.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(shots)) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const std::string& file : files) {
        names.push_back(file.substr(7, file.size() - 7 - 4));
        const auto size = engine::Png::ReadFileSize((shots / file).string());
        ASSERT_TRUE(size.has_value()) << file;
        EXPECT_EQ(size->width, 1136) << file;
    }
    std::vector<std::string> expected = {"BattleScene", "Battle1"};
    for (int i = 1; i <= 10; ++i)
        expected.push_back("Battle1-Event" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    expected.push_back("Battle2");
    expected.push_back("PopupBattleEnd");
    EXPECT_EQ(names, expected);
    fs::remove_all(home);
}

}  // namespace
