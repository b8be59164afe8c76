// The client program in a real window under a virtual X display, against the stand-in server: the home
// hub left alone for 20 s (goal: under 5% of a core with its animations running: its six figures idle),
// the login screen left alone once its opening toast and logo have played (nothing animates: under 2),
// and the battle scene playing the sample record at its own speed (goal: under 30%), each as
// the client process's CPU time (all its threads) over the wall time, in % of one core. Runs the client
// and the stand-in server built beside this program, on an Xvfb of its own; without Xvfb it says so and
// skips.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchProcesses.h"
#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;
using bench::AppBinary;
using bench::Child;
using bench::Clock;
using bench::Spawn;
using bench::VirtualDisplay;

constexpr double kIdleSeconds = 20;
constexpr double kSettleSeconds = 3;        // the hub's first requests and pictures
constexpr double kLoginSettleSeconds = 12;  // the login screen's opening toast and logo
constexpr double kReachSeconds = 180;       // splash, login, downloads and loading on a slow machine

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
        if (!client.WaitFor("scene: Home2Scene", 0, kReachSeconds))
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
        if (!client.WaitFor("scene: LoginScene", 0, kReachSeconds))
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
        const std::optional<size_t> battle = client.WaitFor("scene: BattleScene", 0, kReachSeconds);
        if (!battle) return Skip(state, "the client did not reach the battle scene");
        const auto cpu0 = client.CpuSeconds();
        const auto start = Clock::now();
        if (!client.WaitFor("scene: Home2Scene", *battle + 1, 600))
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
