// The real client program walked with --walk against the stand-in server: from the splash through the
// hub into "MonsterScene", activating a pet (361), opening its popup, levelling it (362), raising its
// first skill (364) and back to the hub; the server records the requests in that order. A path that
// never shows names itself and ends the run with status 1.
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "StandInServer.h"
#include "engine/Shutdown.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPetWalk[] = {
    "PanelBottom/GroupButton/ButtonMonster",     // the hub's pet button
    "BoxPet/Card2/ButtonActivate",               // the third pet, not owned yet
    "BoxPet/Card2/ButtonDetail",                 // owned now: its popup
    "Content/BoxInfo/PanelLevel/ButtonUpLevel",  // level 1 -> 2
    "Content/BoxInfo/Tabs/TabBuff",              // the skill tab, skill 1 selected
    "Content/BoxInfo/PanelBuff/ButtonUpSkill",   // skill 1 -> 2
    "Content/ButtonClose",
    "ButtonBack",
};

struct WalkRun {
    std::string out;
    int status = -1;
};

std::vector<std::string> LinesStarting(const std::string& out, const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(start)) lines.push_back(line.substr(start.size()));
    return lines;
}

class PetsWalkE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = fs::temp_directory_path() / ("kestrow-petswalk-" + std::to_string(::getpid()));
        fs::remove_all(m_home);
        fs::create_directories(m_home);
    }
    void TearDown() override {
        fs::remove_all(m_home);
        engine::RunShutdownHooks();
    }
    fs::path WalkFile(const std::vector<std::string>& paths) const {
        const fs::path file = m_home / "walk.txt";
        std::ofstream out(file);
        out << "# a walk\n\n";
        for (const auto& p : paths) out << p << "\n";
        return file;
    }
    // Runs the client to its end (at most 90 s), stdout and stderr together.
    WalkRun Walk(const fs::path& file) {
        WalkRun run;
        e2e::ClientProcess process = e2e::SpawnClient(
            {"--server", m_server.url(), "--data", KESTROW_DATA_DIR, "--auto-login", "--walk", file.string()},
            m_home, e2e::Captured::Both);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        for (;;) {
            pollfd p{process.fd, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                char buffer[4096];
                const ssize_t n = ::read(process.fd, buffer, sizeof buffer);
                if (n <= 0) break;
                run.out.append(buffer, static_cast<size_t>(n));
            }
            if (std::chrono::steady_clock::now() > limit) {
                ::kill(process.pid, SIGKILL);
                ADD_FAILURE() << "the walk did not end";
                break;
            }
        }
        ::close(process.fd);
        int status = 0;
        ::waitpid(process.pid, &status, 0);
        if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
        return run;
    }
    std::vector<int> Requests() const {
        httplib::Client client("127.0.0.1", m_server.port());
        auto result = client.Get("/_player/requests");
        std::vector<int> ids;
        if (!result) return ids;
        std::istringstream in(result->body);
        for (std::string id; std::getline(in, id, ',');) ids.push_back(std::stoi(id));
        return ids;
    }

    e2e::StandInServer m_server;
    fs::path m_home;
};

TEST_F(PetsWalkE2ETest, FromTheHubIntoThePetSceneActivateLevelRaiseASkillAndBack) {
    const WalkRun run = Walk(WalkFile({std::begin(kPetWalk), std::end(kPetWalk)}));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto scenes = LinesStarting(run.out, "scene: ");
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "MonsterScene",
                                                "Home2Scene"}));
    const auto popups = LinesStarting(run.out, "popup: ");
    EXPECT_NE(std::find(popups.begin(), popups.end(), "PopupPet"), popups.end()) << run.out;
    EXPECT_EQ(LinesStarting(run.out, "walk: tap ").size(), std::size(kPetWalk));
    std::vector<int> petSteps;
    for (int id : Requests())
        if (id >= 361 && id <= 366) petSteps.push_back(id);
    EXPECT_EQ(petSteps, (std::vector<int>{361, 362, 364}));
}

TEST_F(PetsWalkE2ETest, APathThatNeverShowsIsNamedAndTheRunFails) {
    const WalkRun run = Walk(WalkFile({"PanelBottom/GroupButton/ButtonMonster", "BoxPet/NoSuchCard"}));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(LinesStarting(run.out, "walk: not found: "), (std::vector<std::string>{"BoxPet/NoSuchCard"}));
}

TEST_F(PetsWalkE2ETest, AWalkFileThatNamesNothingIsRefused) {
    const WalkRun run = Walk(WalkFile({}));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("kestrow: --walk: "), std::string::npos) << run.out;
}

}  // namespace
