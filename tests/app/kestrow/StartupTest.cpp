// What the client program puts in place before its first frame: every stored template the client's
// sources load is registered by the start-up or shipped in the data folder, none only by a test fixture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"
#include "kestrow/Startup.h"
#include "tools/DevTools.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = KESTROW_DATA_DIR;

// "Prefabs/..." paths written out in src/ (only src/tools with tools, else all but src/tools); a path
// ending in "/" is a folder that code completes.
std::set<std::string> TemplatePathsOfSources(bool tools) {
    static const std::regex kPath(R"re("(Prefabs/[^"]*)")re");
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(kData / ".." / "src")) {
        // The engine's own comments show example paths.
        if (entry.path().string().find("/src/engine/") != std::string::npos) continue;
        if ((entry.path().string().find("/src/tools/") != std::string::npos) != tools) continue;
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), kPath), end; it != end; ++it)
            if (const std::string p = (*it)[1].str(); !p.ends_with("/")) paths.insert(p);
    }
    return paths;
}

bool ShippedInData(const std::string& path) {
    const fs::path file = kData / "resources" / path;
    if (!fs::exists(file.parent_path())) return false;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().stem() == file.filename()) return true;
    return false;
}

class StartupTest : public engine::testing::EngineFixture {};

TEST_F(StartupTest, EveryTemplateTheSourcesLoadIsRegisteredOrShipped) {
    const std::set<std::string> paths = TemplatePathsOfSources(false);
    ASSERT_TRUE(paths.count("Prefabs/Home/PopupRename"));
    kestrow::StartClient({});
    for (const std::string& path : paths) {
        EXPECT_TRUE(engine::Templates::Find(path) || ShippedInData(path))
            << path << " is neither registered at start-up nor in data/";
    }
}

// The developer tools' templates come with their registration only, which the program runs only when
// built with the developer tools.
TEST_F(StartupTest, TheToolsTemplatesComeWithTheToolsRegistrationOnly) {
    const std::set<std::string> paths = TemplatePathsOfSources(true);
    ASSERT_TRUE(paths.count("Prefabs/BattleTest/PopupToolBattleTestRecordV2"));
    kestrow::StartClient({});
    for (const std::string& path : paths)
        if (path.starts_with("Prefabs/ToolBattle/") || path.starts_with("Prefabs/BattleTest/")) {
            EXPECT_FALSE(engine::Templates::Find(path)) << path;
        }
    DevTools::Register();
    for (const std::string& path : paths)
        EXPECT_TRUE(engine::Templates::Find(path) || ShippedInData(path))
            << path << " is not registered by the tools";
}

// The shard fusion scene has no gateway: the start-up registers it under its name for a script to load.
TEST_F(StartupTest, TheShardFusionSceneIsRegisteredUnderItsName) {
    kestrow::StartClient({});
    EXPECT_TRUE(engine::SceneManager::IsRegistered("FusingHeroSceneNew"));
}

// No screen loads the leaderboard: the start-up registers it under its name.
TEST_F(StartupTest, TheLeaderboardSceneIsRegisteredUnderItsName) {
    kestrow::StartClient({});
    EXPECT_TRUE(engine::SceneManager::IsRegistered("RankScene"));
}

}  // namespace
