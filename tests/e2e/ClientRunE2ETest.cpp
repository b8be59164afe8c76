// The client program itself, as scripts/run starts it, against the stand-in server on loopback: with
// --auto-login it goes from the splash to the home hub by itself, printing each scene it enters; the
// test harness's quick start takes the same road with the same requests.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ClientProcess.h"
#include "ClientWalk.h"
#include "StandInServer.h"
#include "engine/Shutdown.h"
#include "kestrow/Startup.h"

namespace fs = std::filesystem;

namespace {

// Runs the client until its output holds `until` (or the hang limit passes); returns what it printed.
std::string RunClientUntil(std::vector<std::string> args, const std::string& until, const fs::path& home,
                           e2e::Captured captured = e2e::Captured::Stdout,
                           e2e::Road road = e2e::Road::Quick) {
    const e2e::ClientProcess process = e2e::SpawnClient(std::move(args), home, captured, {}, road);
    const pid_t pid = process.pid;
    std::string text;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(e2e::kHangSeconds);
    char buffer[512];
    pollfd p{process.fd, POLLIN, 0};
    while (text.find(until) == std::string::npos && std::chrono::steady_clock::now() < limit) {
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::read(process.fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(process.fd);
    return text;
}

// A fresh home folder for the client's data, taken away with the test's shutdown hooks after it.
class ClientHome {
public:
    explicit ClientHome(const std::string& name)
        : m_path(fs::temp_directory_path() / ("kestrow-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ClientHome() {
        fs::remove_all(m_path);
        engine::RunShutdownHooks();
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// What a run did on the road up to the hub, in order: the scenes it entered, the requests it sent (a
// web service by its id, a game batch by its ids) and the bundles it downloaded (by name).
std::vector<std::string> RoadOf(const std::string& out) {
    std::vector<std::string> road;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("scene: ")) road.push_back(line);
        if (const size_t at = line.find("Request action = "); at != std::string::npos)
            road.push_back("request " + line.substr(at + 17, line.find(" - ", at) - at - 17));
        if (const size_t at = line.find("Download asset url: "); at != std::string::npos)
            road.push_back("download " + line.substr(line.rfind('/') + 1));
        if (line == "scene: Home2Scene") break;
    }
    return road;
}

// The player's road (no --quick-start) and the test harness's quick one: the same scenes, requests and
// downloads in the same order, to the hub.
TEST(ClientRunE2ETest, AutoLoginGoesFromTheSplashToTheHomeHubAndTheQuickStartTakesTheSameRoad) {
    std::vector<std::string> roads[2];
    for (const e2e::Road road : {e2e::Road::Real, e2e::Road::Quick}) {
        SCOPED_TRACE(road == e2e::Road::Real ? "the player's road" : "the quick start");
        e2e::StandInServer server;
        const ClientHome home("run");
        const std::string out =
            RunClientUntil({"--server", server.url(), "--data", KESTROW_DATA_DIR, "--auto-login"},
                           "scene: Home2Scene", home.path(), e2e::Captured::Both, road);
        EXPECT_EQ(e2e::LinesStarting(out, "scene: "),
                  (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene"}))
            << out;
        EXPECT_EQ(out.find(kestrow::kQuickStartLine) != std::string::npos, road == e2e::Road::Quick);
        roads[road == e2e::Road::Quick] = RoadOf(out);
    }
    const std::vector<std::string>& road = roads[0];
    // The store review, the guest login, the asset list, the bundles, the game login, the load's steps.
    for (const char* step : {"request 8015", "request 7792", "request 7894", "download db_en.bundle",
                             "request 100", "request 200", "request 250, 251, 900"})
        EXPECT_NE(std::find(road.begin(), road.end(), step), road.end()) << step;
    EXPECT_EQ(roads[1], road);
}

// The publisher road: the login box's publisher login, answered by the desktop SDK's script, then the
// publisher-token login with the account service, the server box and the home hub.
TEST(ClientRunE2ETest, PublisherLoginWithTheSampleScriptGoesToTheHomeHub) {
    e2e::StandInServer server;
    const ClientHome home("pub");
    const std::string out = RunClientUntil(
        {"--server", server.url(), "--data", KESTROW_DATA_DIR, "--auto-login", "--publisher-login",
         "--sdk-script", (std::string(KESTROW_DATA_DIR) + "/devserver/player/sdk-answers.json")},
        "scene: Home2Scene", home.path(), e2e::Captured::Both);
    EXPECT_NE(out.find("scene: Home2Scene"), std::string::npos) << out;
    EXPECT_NE(out.find("--- Handle native message:Login"), std::string::npos) << "the SDK answered";
    EXPECT_NE(out.find("loginWimo"), std::string::npos) << "the publisher-token login was sent";
    EXPECT_EQ(out.find("dev-token-1"), std::string::npos) << "the token stays out of the log";
}

// Two runs against the same stand-in server (scripts/run keeps its port, so its bundle addresses): the
// first downloads the sample bundles into the client's cache, the second loads them all from there.
TEST(ClientRunE2ETest, ASecondRunDownloadsNoBundle) {
    e2e::StandInServer server;
    const ClientHome home("twice");
    // The stand-in's script bundle is signed with the development key: trusted, it stays in the cache.
    const std::vector<std::string> args = {"--server",
                                           server.url(),
                                           "--data",
                                           KESTROW_DATA_DIR,
                                           "--auto-login",
                                           "--dev-bundle-key",
                                           (std::string(KESTROW_TEST_DATA) + "/bundles/dev-public-key.hex")};
    auto count = [](const std::string& text, const std::string& line) {
        int n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    };
    const std::string first = RunClientUntil(args, "scene: Home2Scene", home.path(), e2e::Captured::Both);
    ASSERT_NE(first.find("scene: Home2Scene"), std::string::npos) << first;
    EXPECT_EQ(count(first, "------ Download asset url: "), 9);
    const std::string second = RunClientUntil(args, "scene: Home2Scene", home.path(), e2e::Captured::Both);
    ASSERT_NE(second.find("scene: Home2Scene"), std::string::npos) << second;
    EXPECT_EQ(count(second, "------ Download asset url: "), 0);
    EXPECT_EQ(count(second, "------ Load caching asset: "), 8)
        << "the login background's is loaded by the scene";
    EXPECT_EQ(count(second, "integrity check failed"), 0);
}

}  // namespace
