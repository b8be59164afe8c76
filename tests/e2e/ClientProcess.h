#pragma once
// Starting the client program from a test: the binary beside the test programs, its data under a
// folder of the test and no desktop session to ask, one of its output streams on a pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace e2e {

// <build>/tests/.. -> <build>/app/kestrow.
inline std::filesystem::path ClientBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app/kestrow";
}

enum class Captured { Stdout, Stderr, Both };

struct ClientProcess {
    pid_t pid = 0;
    int fd = -1;  // the read end of the captured stream
};

// How the client goes through the start-up road. Quick adds --quick-start: the waits there only for the
// player's eyes (the splash, the pause after each bundle, the login boxes' looks) last a frame, the order
// and the requests stay. Real keeps the player's road, for the tests of the road itself. A run that draws
// (--screenshots, --layout-check, --window) keeps it too: its pictures and checks wait for each screen
// to settle.
enum class Road { Quick, Real };

inline bool Draws(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(), [](const std::string& a) {
        return a == "--screenshots" || a == "--layout-check" || a == "--window";
    });
}

// Spawns the client with args; the stream not captured goes to /dev/null (Both: the two share the pipe).
// A wrapper (a program and its arguments, found on PATH) runs the client as its last arguments.
inline ClientProcess SpawnClient(std::vector<std::string> args, const std::filesystem::path& home,
                                 Captured captured, std::vector<std::string> wrapper = {},
                                 Road road = Road::Quick) {
    // First, so it never stands where a flag's value is missing.
    if (road == Road::Quick && !Draws(args)) args.insert(args.begin(), "--quick-start");
    std::vector<std::string> env = {"XDG_DATA_HOME=" + home.string(), "HOME=" + home.string(),
                                    "XDG_RUNTIME_DIR=" + home.string()};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("XDG_") && !entry.starts_with("HOME=") && !entry.starts_with("DBUS_"))
            env.push_back(entry);
    }
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    const int kept = captured == Captured::Stdout ? STDOUT_FILENO : STDERR_FILENO;
    const int dropped = captured == Captured::Stdout ? STDERR_FILENO : STDOUT_FILENO;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kept);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    if (captured == Captured::Both)
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], dropped);
    else
        posix_spawn_file_actions_addopen(&actions, dropped, "/dev/null", O_WRONLY, 0);
    const std::string binary = ClientBinary().string();
    args.insert(args.begin(), binary);
    args.insert(args.begin(), wrapper.begin(), wrapper.end());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    ClientProcess process;
    EXPECT_EQ(posix_spawnp(&process.pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()), 0)
        << args[0];
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    process.fd = pipeFds[0];
    return process;
}

// What a run printed (stdout and stderr together), how it ended and the most memory it held.
struct ClientRun {
    std::string output;
    bool sawUntil = false;
    bool exited = false;  // by itself, before it was stopped
    int exitCode = -1;
    long peakKilobytes = 0;  // sampled while it ran
};

// The most memory the process has held so far (VmHWM), in kilobytes; 0 once it is gone. Read from the
// process itself: a child's rusage would count the spawning test's own memory too.
inline long PeakKilobytesOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
    return 0;
}

// A limit on a run that waits for the client's output or its end, against a hang only: a sanitizer
// build on a busy machine is many times slower than this one, and a run returns as soon as what it waits
// for is there.
constexpr double kHangSeconds = 480;

// Runs the client until its output holds every line of `until` (none: until it exits), it exits, or
// `seconds` pass; then stops it.
inline ClientRun RunClientUntilAll(std::vector<std::string> args, const std::filesystem::path& home,
                                   const std::vector<std::string>& until, double seconds,
                                   std::vector<std::string> wrapper = {}, Road road = Road::Quick) {
    const ClientProcess process =
        SpawnClient(std::move(args), home, Captured::Both, std::move(wrapper), road);
    ClientRun run;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buffer[4096];
    pollfd p{process.fd, POLLIN, 0};
    bool open = true;
    while (open && !run.sawUntil && std::chrono::steady_clock::now() < limit) {
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::read(process.fd, buffer, sizeof buffer);
        if (n <= 0)
            open = false;
        else
            run.output.append(buffer, static_cast<size_t>(n));
        run.sawUntil = !until.empty() && std::all_of(until.begin(), until.end(), [&](const std::string& u) {
            return run.output.find(u) != std::string::npos;
        });
        run.peakKilobytes = std::max(run.peakKilobytes, PeakKilobytesOf(process.pid));
    }
    run.peakKilobytes = std::max(run.peakKilobytes, PeakKilobytesOf(process.pid));
    int status = 0;
    // Its output closed: it is ending by itself.
    run.exited = !open && ::waitpid(process.pid, &status, 0) == process.pid;
    if (!run.exited) {
        ::kill(process.pid, SIGTERM);
        ::waitpid(process.pid, &status, 0);
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    ::close(process.fd);
    return run;
}

// Runs the client until its output holds `until` (empty: until it exits), it exits, or `seconds` pass.
inline ClientRun RunClient(std::vector<std::string> args, const std::filesystem::path& home,
                           const std::string& until, double seconds, std::vector<std::string> wrapper = {},
                           Road road = Road::Quick) {
    return RunClientUntilAll(std::move(args), home, until.empty() ? std::vector<std::string>{}
                                                                  : std::vector<std::string>{until},
                             seconds, std::move(wrapper), road);
}

// The length of the longest line of text.
inline size_t LongestLine(const std::string& text) {
    size_t longest = 0, start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

}  // namespace e2e
