// The real client program walked with --walk against the stand-in server from the hub into the forge (a
// sword chosen on the weapon tab and forged, 252, then its reward), back to the hub, into the altar (a
// hero wearing gear previewed, 237, then given up, 209, its gear back with the reward), back to the hub,
// into breeding (two parents, breed: 285 then 284; a love potion, 287; the claim, 286 then 200 and the
// reward) and back to the hub.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kHeld = "text BoxForge/TextNumberItemInput";

constexpr const char* kForgeWalk[] = {
    "PanelBottomRight/ButtonForge",  // gateway 11
    "TabItems/TabWeapon",
    "GroupEquipment/ScrollView/Viewport/Content/item_0",  // the sword, forged from swords
    kHeld,
    "BoxForge/ButtonForge",  // 252, then the reward
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
    kHeld,
    "ButtonBack",
};

constexpr const char* kAltarWalk[] = {
    "PanelBottom/GroupButton/ButtonAltar",
    // The forest heroes of one star: only the one wearing shoes.
    "TabFaction/TabForest",
    "TabStar/TabStar1",
    "HeroBox/ScrollView/Viewport/Content/item_0",
    "PanelAltar/ButtonPreview",  // 237
    "PopupShowGameItems(Clone)/Content/ButtonClose",
    "PanelAltar/ButtonAltar",  // 209, the reward after a second
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
    "ButtonBack",
};

constexpr const char* kBreedWalk[] = {
    "ButtonBreed",  // 284: no breeding
    "BoxNoBreeding/ButtonLeft",
    // The oldest of the fewest breedings first: two siblings.
    "PopupSelectHeroBreed(Clone)/Content/GroupItems/Grid/Viewport/Content/item_0",
    "BoxNoBreeding/ButtonRight",
    "PopupSelectHeroBreed(Clone)/Content/GroupItems/Grid/Viewport/Content/item_1",
    "BoxNoBreeding/ButtonBreed",  // 285, then 284: growing for a day
    "BoxBreeding/ButtonPotion",
    "PopupUseItemConsume(Clone)/Content/ButtonUse",  // 287 with one potion: grown
    "BoxBreeding/ButtonClaim",                       // 286, then 200 and the reward
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
    "ButtonBack",
};

// The stand-in server's data with the sample player past campaign stage 250, where the hub's breed
// button opens: its own folder beside the shared content.
std::filesystem::path BreedingData() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kestrow-breeding-data-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* shared : {"resources", "src", "texts"})
        fs::create_directory_symlink(fs::path(KESTROW_DATA_DIR) / shared, dir / shared);
    fs::copy(fs::path(KESTROW_DATA_DIR) / "devserver", dir / "devserver", fs::copy_options::recursive);
    const fs::path hub = dir / "devserver/player/hub.json";
    std::ifstream in(hub);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = R"("300": {"vectors": [{"longs": [0, 160]}]})";
    if (auto at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), R"("300": {"vectors": [{"longs": [0, 251]}]})");
    std::ofstream(hub, std::ios::trunc) << text;
    // The kept campaign answers the status (300) before the hub's file: its current stage too.
    const fs::path player = dir / "devserver/player/player.json";
    std::ifstream playerIn(player);
    std::string playerText((std::istreambuf_iterator<char>(playerIn)), std::istreambuf_iterator<char>());
    const std::string stage = R"("current": 159, "auto": 159)";
    if (auto at = playerText.find(stage); at != std::string::npos)
        playerText.replace(at, stage.size(), R"("current": 251, "auto": 251)");
    std::ofstream(player, std::ios::trunc) << playerText;
    return dir;
}

class ForgeAltarBreedWalkE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = std::filesystem::temp_directory_path() /
                 ("kestrow-forgealtarbreedwalk-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_home);
        std::filesystem::create_directories(m_home);
    }
    void TearDown() override {
        m_server.reset();
        std::filesystem::remove_all(m_home);
        std::filesystem::remove_all(m_data);
        engine::RunShutdownHooks();
    }
    e2e::WalkRun Walk(const std::vector<std::string>& paths) {
        bool timedOut = false;
        e2e::WalkRun run = e2e::RunWalk(*m_server, m_home, e2e::WriteWalkFile(m_home, paths), &timedOut, 180);
        if (timedOut) ADD_FAILURE() << "the walk did not end";
        return run;
    }
    std::filesystem::path m_data = BreedingData();
    std::unique_ptr<e2e::StandInServer> m_server =
        std::make_unique<e2e::StandInServer>([](httplib::Server&) {}, m_data);
    std::filesystem::path m_home;
};

TEST_F(ForgeAltarBreedWalkE2ETest, FromTheHubThroughTheForgeTheAltarAndABreedingAndBack) {
    std::vector<std::string> paths(std::begin(kForgeWalk), std::end(kForgeWalk));
    paths.insert(paths.end(), std::begin(kAltarWalk), std::end(kAltarWalk));
    paths.insert(paths.end(), std::begin(kBreedWalk), std::end(kBreedWalk));
    const e2e::WalkRun run = Walk(paths);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "ForgeScene", "Home2Scene",
                                        "AltarScene", "Home2Scene", "BreedScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    // Six swords, one worn: five unworn make one; after it three are left.
    EXPECT_EQ(e2e::LinesStarting(run.out, std::string("walk: ") + kHeld + " = "),
              (std::vector<std::string>{"5/3", "3/3"}));
    EXPECT_NE(run.out.find("----- Altar gave back worn items: 1"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup :
         {"PopupShowGameItems", "PopupShowBonusEffect", "PopupSelectHeroBreed", "PopupUseItemConsume"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // The initial load's 200 first.
    const std::vector<int> asked =
        e2e::Only(e2e::RecordedRequests(*m_server), {200, 252, 237, 209, 284, 285, 286, 287});
    EXPECT_EQ(asked, (std::vector<int>{200, 252, 237, 209, 284, 285, 284, 287, 286, 200, 284})) << run.out;
}

}  // namespace
