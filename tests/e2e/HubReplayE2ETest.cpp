// The client program with --auto-login and --then-replay FILE against the stand-in server: from the splash
// to the home hub, into "BattleScene" with the record and back to the hub after the result screen; a file
// that cannot be played gives one error line and the client stays at the hub. SIGTERM then ends the run
// with status 0; the run as scripts/run starts it logs no fault and no missing content. With
// KESTROW_DOCS_SCREENS=DIR the road's pictures for the README are written there (DocsPictures.h).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "ClientProcess.h"
#include "DocsPictures.h"
#include "StandInServer.h"
#include "engine/Shutdown.h"

namespace fs = std::filesystem;

namespace {

const std::string kSampleRecord = std::string(KESTROW_DATA_DIR) + "/devserver/battles/sample-2v2.pb";
constexpr const char* kErrorStart = "kestrow: --then-replay: ";

// One running client, its stdout and stderr read together.
struct ClientRun {
    e2e::ClientProcess process;
    std::string out;
    bool open = true;
    bool stopped = false;  // SIGTERM sent
    int status = -1;       // exit status; -1 when it did not exit normally
    std::chrono::steady_clock::time_point stopAt{};
};

std::vector<std::string> SceneLines(const std::string& out) {
    std::vector<std::string> scenes;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("scene: ")) scenes.push_back(line.substr(7));
    return scenes;
}

int CountLinesStarting(const std::string& out, const std::string& start) {
    int n = 0;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.find(start) != std::string::npos) ++n;
    return n;
}

class HubReplayE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = fs::temp_directory_path() / ("kestrow-hubreplay-" + std::to_string(::getpid()));
        fs::remove_all(m_home);
        fs::create_directories(m_home);
    }
    void TearDown() override {
        fs::remove_all(m_home);
        engine::RunShutdownHooks();
    }

    std::vector<std::string> Args(const std::string& record) const {
        return {"--server",     m_server.url(),  "--data", KESTROW_DATA_DIR,
                "--auto-login", "--then-replay", record};
    }
    ClientRun Start(std::vector<std::string> args, const std::string& name) {
        const fs::path home = m_home / name;
        fs::create_directories(home);
        ClientRun run;
        run.process = e2e::SpawnClient(std::move(args), home, e2e::Captured::Both);
        return run;
    }

    // Reads all runs at once; a run gets SIGTERM `linger` seconds after `done` holds for its output (or
    // once the hang limit has passed), then is waited for.
    static void Drive(std::vector<ClientRun>& runs, const std::function<bool(const std::string&)>& done,
                      double linger) {
        using clock = std::chrono::steady_clock;
        const auto limit = clock::now() + std::chrono::duration<double>(e2e::kHangSeconds);
        for (;;) {
            bool anyOpen = false;
            for (ClientRun& r : runs) {
                if (!r.open) continue;
                anyOpen = true;
                pollfd p{r.process.fd, POLLIN, 0};
                if (::poll(&p, 1, 5) > 0) {
                    char buffer[4096];
                    const ssize_t n = ::read(r.process.fd, buffer, sizeof buffer);
                    if (n <= 0)
                        r.open = false;
                    else
                        r.out.append(buffer, static_cast<size_t>(n));
                }
                if (!r.stopped && r.stopAt == clock::time_point{} && (done(r.out) || clock::now() > limit))
                    r.stopAt = clock::now() + std::chrono::milliseconds(static_cast<int>(linger * 1000));
                if (!r.stopped && r.stopAt != clock::time_point{} && clock::now() >= r.stopAt) {
                    r.stopped = true;
                    ::kill(r.process.pid, SIGTERM);
                }
                if (r.stopped && clock::now() > r.stopAt + std::chrono::seconds(10)) {
                    ::kill(r.process.pid, SIGKILL);
                    ADD_FAILURE() << "did not end on SIGTERM";
                    r.open = false;
                }
            }
            if (!anyOpen) break;
        }
        for (ClientRun& r : runs) {
            ::close(r.process.fd);
            int status = 0;
            ::waitpid(r.process.pid, &status, 0);
            if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
        }
    }

    e2e::StandInServer m_server;
    fs::path m_home;
};

// The README's pictures of the road: the first picture of each of these screens, at half size.
void CopyDocsScreens(const fs::path& shots, const fs::path& folder) {
    const std::pair<const char*, const char*> wanted[] = {{"BoxLogin", "login"},
                                                          {"BoxServers", "servers"},
                                                          {"BattleScene", "battle"},
                                                          {"PopupBattleEnd", "battle-result"}};
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(shots)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& [screen, name] : wanted) {
        auto it = std::find_if(files.begin(), files.end(), [&, screen = screen](const fs::path& f) {
            const std::string stem = f.stem().string();
            return stem.size() > 7 && stem.substr(7) == screen;  // "000123-Name"
        });
        ASSERT_NE(it, files.end()) << "no picture of " << screen;
        EXPECT_TRUE(docs::CopyHalfSize(*it, folder, name)) << *it;
    }
}

TEST_F(HubReplayE2ETest, FromTheSplashToTheHubIntoTheBattleAndBackToTheHub) {
    std::vector<std::string> args = Args(kSampleRecord);
    const fs::path folder = docs::Folder();
    const fs::path shots = m_home / "shots";
    if (!folder.empty()) {
        args.push_back("--screenshots");
        args.push_back(shots.string());
    }
    std::vector<ClientRun> runs;
    runs.push_back(Start(args, "sample"));
    Drive(
        runs,
        [](const std::string& out) {
            const auto scenes = SceneLines(out);
            return scenes.size() >= 5 || out.find(kErrorStart) != std::string::npos;
        },
        0.2);
    const ClientRun& run = runs.front();
    const std::vector<std::string> expected = {"SplashScene", "LoginScene", "Home2Scene", "BattleScene",
                                               "Home2Scene"};
    EXPECT_EQ(SceneLines(run.out), expected)
        << run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
    EXPECT_EQ(CountLinesStarting(run.out, kErrorStart), 0);
    EXPECT_EQ(run.status, 0) << "SIGTERM ends the run as a quit does";
    if (!folder.empty()) CopyDocsScreens(shots, folder);
}

// The lines of the run that say content is missing or something failed: every error line, and every
// warning of a resource, template, sprite or skeleton not found. The client writes three of these lines
// on purpose in this run: the data sender logs a batch with the notification action (114), which shows no
// loading overlay, and on a fresh install the login theme's bundle is not in the download cache yet (the
// asset manager fetches it after the login scene has looked).
std::vector<std::string> FaultLines(const std::string& out) {
    static const char* const kOnPurpose[] = {"[Error] --------- IGNORE LOADING for sv 114",
                                             "[Warning] ----- Asset theme not found in caching",
                                             "[Warning] ----- Login theme not found in caching!!!!"};
    static const char* const kMissing[] = {
        "Resources.Load: no ", "template",  "Template", "sprite", "Sprite", "skeleton", "Skeleton",
        "not found",           "Not found", "Can found"};
    std::vector<std::string> faults;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (std::find(std::begin(kOnPurpose), std::end(kOnPurpose), line) != std::end(kOnPurpose)) continue;
        const bool error = line.starts_with("[Error]");
        const bool missing = line.starts_with("[Warning]") &&
                             std::any_of(std::begin(kMissing), std::end(kMissing), [&](const char* word) {
                                 return line.find(word) != std::string::npos;
                             });
        if (error || missing) faults.push_back(line);
    }
    return faults;
}

TEST_F(HubReplayE2ETest, TheRunAsScriptsRunStartsItLogsNoFaultAndNoMissingContent) {
    std::vector<std::string> args = Args(kSampleRecord);
    for (const std::string& more :
         {std::string("--sdk-script"),
          std::string((std::string(KESTROW_DATA_DIR) + "/devserver/player/sdk-answers.json")),
          std::string("--dev-bundle-key"),
          std::string((std::string(KESTROW_TEST_DATA) + "/bundles/dev-public-key.hex")),
          std::string("--log-level"), std::string("info")})
        args.push_back(more);
    std::vector<ClientRun> runs;
    runs.push_back(Start(args, "clean"));
    // A second back at the hub after the battle, for late lines to show.
    Drive(
        runs, [](const std::string& out) { return SceneLines(out).size() >= 5; }, 1.0);
    const ClientRun& run = runs.front();
    ASSERT_EQ(SceneLines(run.out).size(), 5u)
        << run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
    // The signed script bundle is trusted and its scripts run.
    EXPECT_EQ(run.out.find("Bundle 115 refused"), std::string::npos);
    const std::vector<std::string> faults = FaultLines(run.out);
    std::string listed;
    for (const std::string& line : faults) listed += line + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " lines:\n" << listed;
}

TEST_F(HubReplayE2ETest, AFileThatCannotBePlayedGivesOneErrorLineAndTheClientStaysAtTheHub) {
    const fs::path garbage = m_home / "garbage.pb";
    std::ofstream(garbage, std::ios::binary) << "\xff\xff\xff\xff not a record";
    const fs::path empty = m_home / "empty.pb";
    std::ofstream{empty};
    const struct {
        const char* name;
        std::string path;
        const char* why;  // in the error line
    } cases[] = {
        {"missing", (m_home / "no-such.pb").string(), "cannot read"},
        {"a device", "/dev/zero", "/dev/zero is a device"},
        {"a folder", m_home.string(), " is a folder"},
        {"garbage", garbage.string(), "is not a battle record"},
        {"empty", empty.string(), "is not a battle record"},
        {"no battles", std::string(KESTROW_TEST_DATA) + "/battles/edge_no_battles.pb",
         "holds no battle to play"},
    };
    std::vector<ClientRun> runs;
    for (const auto& c : cases) runs.push_back(Start(Args(c.path), std::to_string(runs.size())));
    // Some frames at the hub after the error line, for a wrong scene load to show.
    Drive(
        runs, [](const std::string& out) { return out.find(kErrorStart) != std::string::npos; }, 1.5);
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string& out = runs[i].out;
        EXPECT_EQ(SceneLines(out), (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene"}));
        ASSERT_EQ(CountLinesStarting(out, kErrorStart), 1)
            << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
        const size_t at = out.find(kErrorStart);
        const std::string line = out.substr(at, out.find('\n', at) - at);
        EXPECT_NE(line.find(cases[i].why), std::string::npos) << line;
        EXPECT_EQ(runs[i].status, 0);
    }
}

TEST_F(HubReplayE2ETest, ThenReplayWithoutAFileNameIsAUsageError) {
    const std::vector<std::vector<std::string>> argLists = {
        {"--then-replay"}, {"--then-replay", ""}, {"--frames", "1", "--then-replay"}};
    std::vector<ClientRun> runs;
    for (const auto& args : argLists) runs.push_back(Start(args, std::to_string(runs.size())));
    Drive(
        runs, [](const std::string&) { return false; }, 0);
    for (const ClientRun& run : runs) {
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.out.find("usage: kestrow"), std::string::npos) << run.out;
        EXPECT_EQ(SceneLines(run.out).size(), 0u);
    }
}

}  // namespace
