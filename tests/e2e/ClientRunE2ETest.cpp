// The client program itself, as scripts/run starts it, against the stand-in server on loopback: with
// --auto-login it goes from the splash to the home hub by itself, printing each scene it enters.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "GameServer.h"
#include "InProcessServer.h"
#include "Routes.h"
#include "engine/Shutdown.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

class StandInServer : public e2e::InProcessServer {
public:
    StandInServer() {
        devserver::Config config;
        config.dataDir = KESTROW_DATA_DIR;
        devserver::AddGameServerRoutes(m_server, config);
        devserver::AddDevServerRoutes(m_server, config);
        Start();
    }
};

fs::path ClientBinary() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app/kestrow"; }

// Runs the client until its output holds `until` or 40 s pass; returns what it printed.
std::string RunClientUntil(std::vector<std::string> args, const std::string& until, const fs::path& home) {
    std::vector<std::string> env = {"XDG_DATA_HOME=" + home.string(), "HOME=" + home.string(),
                                    "XDG_RUNTIME_DIR=" + home.string()};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("XDG_") && !entry.starts_with("HOME=") && !entry.starts_with("DBUS_"))
            env.push_back(entry);
    }
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string binary = ClientBinary().string();
    args.insert(args.begin(), binary);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()), 0) << binary;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    char buffer[512];
    pollfd p{out[0], POLLIN, 0};
    while (text.find(until) == std::string::npos && std::chrono::steady_clock::now() < limit) {
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(out[0]);
    return text;
}

TEST(ClientRunE2ETest, AutoLoginGoesFromTheSplashToTheHomeHubPrintingEachScene) {
    StandInServer server;
    const fs::path home = fs::temp_directory_path() / ("kestrow-run-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    const std::string out = RunClientUntil(
        {"--server", server.url(), "--data", KESTROW_DATA_DIR, "--auto-login"}, "scene: Home2Scene", home);
    EXPECT_NE(out.find("scene: SplashScene\nscene: LoginScene\nscene: Home2Scene\n"), std::string::npos) << out;
    fs::remove_all(home);
    engine::RunShutdownHooks();
}

}  // namespace
