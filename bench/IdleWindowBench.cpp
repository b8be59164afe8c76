// The client program in a real window under a virtual X display, against the stand-in server: the home
// hub left alone for 20 s (goal: under 5% of a core with its animations running: its six figures idle),
// the login screen left alone once its opening toast and logo have played (nothing animates: under 2),
// and the battle scene playing the sample record at its own speed (goal: under 30%), each as
// the client process's CPU time (all its threads) over the wall time, in % of one core. Runs the client
// and the stand-in server built beside this program, on an Xvfb of its own; without Xvfb it says so and
// skips.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BuildPaths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kIdleSeconds = 20;
constexpr double kSettleSeconds = 3;        // the hub's first requests and pictures
constexpr double kLoginSettleSeconds = 12;  // the login screen's opening toast and logo
constexpr double kReachSeconds = 180;       // splash, login, downloads and loading on a slow machine

// <build>/bench/.. -> <build>/app/NAME.
fs::path AppBinary(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / name;
}

std::string FindXvfb() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (fs::exists(std::string(dir) + "/Xvfb")) return std::string(dir) + "/Xvfb";
    return "";
}

// A child process, ended with its owner.
struct Child {
    pid_t pid = -1;
    int out = -1;  // stdout and stderr, when captured
    std::string printed;

    Child() = default;
    Child(Child&& o) noexcept { *this = std::move(o); }
    Child& operator=(Child&& o) noexcept {
        if (this != &o) {
            Stop();
            pid = std::exchange(o.pid, -1);
            out = std::exchange(o.out, -1);
            printed = std::move(o.printed);
        }
        return *this;
    }

    // Reads what is there within ms milliseconds.
    void Drain(int ms) {
        if (out < 0) return;
        pollfd p{out, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return;
        char buffer[4096];
        const ssize_t n = ::read(out, buffer, sizeof buffer);
        if (n > 0) printed.append(buffer, static_cast<size_t>(n));
    }
    // Waits until the output holds text after from; its end, or npos when the time ran out or it ended.
    size_t WaitFor(const std::string& text, size_t from, double seconds) {
        const auto limit = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < limit) {
            if (size_t at = printed.find(text, from); at != std::string::npos) return at + text.size();
            if (Exited()) return std::string::npos;
            Drain(50);
        }
        return std::string::npos;
    }
    bool Exited() const { return pid <= 0 || ::waitpid(pid, nullptr, WNOHANG) != 0; }
    // User and system CPU seconds of the process so far (/proc/PID/stat fields 14 and 15).
    std::optional<double> CpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) return std::nullopt;
        std::istringstream fields(stat.substr(close + 2));
        std::string skip;
        for (int i = 3; i < 14; ++i) fields >> skip;
        double user = 0, system = 0;
        if (!(fields >> user >> system)) return std::nullopt;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    void Stop() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        if (out >= 0) ::close(out);
        pid = -1;
        out = -1;
    }
    ~Child() { Stop(); }
};

Child Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, bool capture) {
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& x : extraEnv) replaced |= entry.starts_with(x.substr(0, x.find('=') + 1));
        if (!replaced && !entry.starts_with("DBUS_")) env.push_back(entry);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    if (capture && ::pipe(fds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<std::string> a = args;
    std::vector<char*> argv, envp;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (fds[1] >= 0) ::close(fds[1]);
    child.out = fds[0];
    return child;
}

// An Xvfb on a display it picks itself (-displayfd), so runs side by side never share one.
struct VirtualDisplay {
    Child server;
    std::string display;

    bool Start(std::string& why) {
        const std::string xvfb = FindXvfb();
        if (xvfb.empty()) {
            why = "Xvfb is not installed (scripts/install-deps installs xvfb)";
            return false;
        }
        int fds[2];
        if (::pipe(fds) != 0) {
            why = "no pipe for Xvfb";
            return false;
        }
        server.pid = fork();
        if (server.pid == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) {
            why = "Xvfb did not start";
            return false;
        }
        display = ":" + number;
        return true;
    }
};

// The stand-in server on a free port, the client's home folder and the client's arguments.
struct Setup {
    VirtualDisplay x;
    Child server;
    fs::path home;
    std::string url;

    bool Start(std::string& why) {
        for (const char* app : {"kestrow", "devserver"})
            if (!fs::exists(AppBinary(app))) {
                why = std::string("the ") + app + " program is not built";
                return false;
            }
        if (!x.Start(why)) return false;
        home = fs::temp_directory_path() / ("kestrow-idle-" + std::to_string(getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
        const fs::path portFile = home / "port";
        const std::string data = KESTROW_DATA_DIR, tests = KESTROW_TEST_DATA;
        server = Spawn({AppBinary("devserver").string(), "--data", data, "--port-file", portFile.string(),
                        "--port-from", "18765", "--bundle-key", tests + "/bundles/dev-signing-key.pem"},
                       {}, false);
        for (int i = 0; i < 200 && !fs::exists(portFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(portFile);
        int port = 0;
        if (!(in >> port)) {
            why = "the stand-in server did not start";
            return false;
        }
        url = "http://127.0.0.1:" + std::to_string(port);
        return true;
    }
    Child Client(std::vector<std::string> extra, bool autoLogin = true) const {
        const std::string data = KESTROW_DATA_DIR, tests = KESTROW_TEST_DATA;
        std::vector<std::string> args = {AppBinary("kestrow").string(),
                                         "--server",
                                         url,
                                         "--data",
                                         data,
                                         "--window",
                                         "--sdk-script",
                                         data + "/devserver/player/sdk-answers.json",
                                         "--dev-bundle-key",
                                         tests + "/bundles/dev-public-key.hex"};
        if (autoLogin) args.push_back("--auto-login");
        args.insert(args.end(), extra.begin(), extra.end());
        return Spawn(args,
                     {"DISPLAY=" + x.display, "SDL_VIDEODRIVER=x11", "HOME=" + home.string(),
                      "XDG_DATA_HOME=" + home.string(), "XDG_RUNTIME_DIR=" + home.string(),
                      "XDG_CONFIG_HOME=" + home.string()},
                     true);
    }
    ~Setup() {
        server.Stop();
        x.server.Stop();
        if (!home.empty()) fs::remove_all(home);
    }
};

// The client's CPU share while it runs on for seconds, output drained meanwhile.
double CpuShare(Child& client, double seconds) {
    const auto cpu0 = client.CpuSeconds();
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::duration<double>(seconds) && !client.Exited())
        client.Drain(100);
    const auto cpu1 = client.CpuSeconds();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    return cpu0 && cpu1 ? (*cpu1 - *cpu0) / wall * 100 : -1;
}

void Skip(benchmark::State& state, const std::string& why) {
    std::printf("IdleWindowBench: skipped: %s\n", why.c_str());
    state.SkipWithError(("skipped: " + why).c_str());
}

void BM_HubIdleInWindow(benchmark::State& state) {
    double pct = 0;
    for (auto _ : state) {
        Setup setup;
        std::string why;
        if (!setup.Start(why)) return Skip(state, why);
        Child client = setup.Client({});
        if (client.WaitFor("scene: Home2Scene", 0, kReachSeconds) == std::string::npos)
            return Skip(state, "the client did not reach the home hub");
        CpuShare(client, kSettleSeconds);
        pct = CpuShare(client, kIdleSeconds);
    }
    state.counters["cpu_pct"] = pct;
}

// The login box waits for a tap: after its opening, nothing on it moves.
void BM_LoginIdleInWindow(benchmark::State& state) {
    double pct = 0;
    for (auto _ : state) {
        Setup setup;
        std::string why;
        if (!setup.Start(why)) return Skip(state, why);
        Child client = setup.Client({}, false);
        if (client.WaitFor("scene: LoginScene", 0, kReachSeconds) == std::string::npos)
            return Skip(state, "the client did not reach the login screen");
        CpuShare(client, kLoginSettleSeconds);
        pct = CpuShare(client, kIdleSeconds);
    }
    state.counters["cpu_pct"] = pct;
}

// From the battle scene's start to the hub again: the record at its own speed and its result.
void BM_BattleInWindow(benchmark::State& state) {
    double pct = 0, seconds = 0;
    for (auto _ : state) {
        Setup setup;
        std::string why;
        if (!setup.Start(why)) return Skip(state, why);
        Child client = setup.Client(
            {"--then-replay", std::string(KESTROW_DATA_DIR) + "/devserver/battles/sample-2v2.pb"});
        const size_t battle = client.WaitFor("scene: BattleScene", 0, kReachSeconds);
        if (battle == std::string::npos) return Skip(state, "the client did not reach the battle scene");
        const auto cpu0 = client.CpuSeconds();
        const auto start = Clock::now();
        if (client.WaitFor("scene: Home2Scene", battle, 600) == std::string::npos)
            return Skip(state, "the battle did not return to the hub");
        const auto cpu1 = client.CpuSeconds();
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        pct = cpu0 && cpu1 ? (*cpu1 - *cpu0) / seconds * 100 : -1;
    }
    state.counters["cpu_pct"] = pct;
    state.counters["battle_s"] = seconds;
}

BENCHMARK(BM_HubIdleInWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_LoginIdleInWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_BattleInWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
