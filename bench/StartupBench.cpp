// The start-up road as a player meets it: the client program (kestrow --auto-login, at the player's
// pace) against the stand-in server program, from "scene: SplashScene" to "scene: Home2Scene" as the
// client prints them: the splash, the guest login, the asset list and the bundle downloads, the
// preselected server, the game login and the initial load of the sample player. Each road starts both
// programs afresh; BM_StartupRoad with an empty cache, BM_StartupRoadWarm with the bundles a first,
// unmeasured road downloaded. Runs the programs built beside this program (KESTROW_BENCH_APPS names
// another folder of them); each run prints its roads, one line each, for side-by-side figures.
//
// Counters (seconds unless named otherwise; the medians of the roads, min and max beside them):
//   total         splash to the home hub
//   fixed_waits   the waits the road is made of, from the client's own figures: the splash's 2 s, the
//                 auto-login's look of 1 s at the login box and at the server box, after each
//                 downloaded bundle 1 s and 0.1 s at the download's end, the load's three 0.4 s steps,
//                 its first 0.2 s check and the 0.1 s before leaving (5.6 s with a warm cache)
//   bundles       bundles downloaded (the client's "download aseset done" lines; none when warm)
//   over_fixed_pct        (total - fixed_waits) / fixed_waits x 100, the median road; the goal is under
//                         5, with a warm cache and with an empty one
//   within_goal           1 when the median road's over_fixed_pct is under 5, else 0
//   splash, login, servers, load   the legs: to "LoginScene", to the game login's request (100) less
//                 the servers leg, from the asset list's reply to that request, from it to the hub
//
// BM_HubIdle/N: the home hub drawn in a window on an Xvfb of its own, against a stand-in whose sample
// player has N times the heroes (39 x N), left alone for 20 s after 3 s to settle: the client's CPU time
// over the wall time in % of one core (cpu_pct), per frame of its 60-a-second loop (frame_ms), the
// frames the window put on the display meanwhile (frames_drawn, counted by the display's damage
// reports), the client's resident memory at the hub (rss_mb) and its peak (peak_mb), the time from the
// game login's request to the hub (reach_s) and the slowest exchange of the road, from the client's
// request line to its reply line (reply_max_s; the goal is under a second at 1,000x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "startup/PanelInitData.h"
#include "startup/SplashScene.h"
// Last: Xlib's macros.
#include "BenchProcesses.h"

namespace {

namespace fs = std::filesystem;
using bench::Child;
using bench::Clock;

// The auto-login's look at each box before it presses (app/kestrow/AutoLogin.cpp).
constexpr double kLook = 1.0;
// The download routine's own waits (src/content/AssetBundleManager.cpp).
constexpr double kWaitAfterBundle = 1.0;
constexpr double kWaitAfterDownload = 0.1;
constexpr double kFixedWaits = SplashScene::DELAY_LOAD_LOGIN_SECONDS + 2 * kLook +
                               3 * PanelInitData::kStepDelay + PanelInitData::kCheckInterval +
                               PanelInitData::kLeaveDelay + kWaitAfterDownload;
constexpr double kGoalPct = 5;
constexpr double kReachSeconds = 180;  // to the hub on a slow machine, and at 1,000 times the player
constexpr double kSettleSeconds = 3;
constexpr double kIdleSeconds = 20;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The stand-in server, a home folder for the client, the client's arguments.
struct Setup {
    fs::path home;
    fs::path serverData = KESTROW_DATA_DIR;
    Child server;
    std::string url;
    int m_port = 0;

    explicit Setup(const std::string& tag) {
        home = fs::temp_directory_path() / ("kestrow-startup-" + tag + "-" + std::to_string(getpid()));
    }
    ~Setup() {
        server.Stop();
        fs::remove_all(home);
        if (serverData != KESTROW_DATA_DIR) fs::remove_all(serverData);
    }

    // A copy of the content whose sample player holds scale times the heroes, each copy under an id of
    // its own, out of the line-up and without gems (a gem is worn once).
    bool ScalePlayer(int scale, std::string& why) {
        if (scale <= 1) return true;
        const fs::path copy = home.string() + "-data";
        std::error_code error;
        fs::remove_all(copy, error);
        fs::copy(KESTROW_DATA_DIR, copy, fs::copy_options::recursive, error);
        if (error) {
            why = "the content cannot be copied: " + error.message();
            return false;
        }
        const fs::path file = copy / "devserver/player/player.json";
        std::ifstream in(file);
        nlohmann::json player = nlohmann::json::parse(in, nullptr, false);
        if (player.is_discarded() || !player.contains("heroes")) {
            why = "the sample player cannot be read";
            return false;
        }
        int64_t top = 0;
        for (const auto& hero : player["heroes"]) top = std::max<int64_t>(top, hero.value("id", int64_t{0}));
        const nlohmann::json originals = player["heroes"];
        for (int k = 1; k < scale; ++k)
            for (nlohmann::json hero : originals) {
                hero["id"] = hero.value("id", int64_t{0}) + (top + 1) * k;
                hero.erase("position");
                hero.erase("gems");
                player["heroes"].push_back(std::move(hero));
            }
        std::ofstream(file) << player.dump();
        serverData = copy;
        return true;
    }

    bool Start(std::string& why, bool keepHome = false) {
        for (const char* app : {"kestrow", "devserver"})
            if (!fs::exists(bench::AppBinary(app))) {
                why = std::string("the ") + app + " program is not built";
                return false;
            }
        if (!keepHome) fs::remove_all(home);
        fs::create_directories(home);
        const fs::path portFile = home / "port";
        fs::remove(portFile);
        // The same port on every start: the client's bundle cache goes by the bundles' addresses.
        server = bench::Spawn({bench::AppBinary("devserver").string(), m_port ? "--port" : "--port-from",
                               std::to_string(m_port ? m_port : 18900 + getpid() % 1000), "--data",
                               serverData.string(), "--port-file", portFile.string(), "--bundle-key",
                               std::string(KESTROW_TEST_DATA) + "/bundles/dev-signing-key.pem"},
                              {}, true);
        for (int i = 0; i < 400 && !fs::exists(portFile); ++i) {
            server.Drain(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        std::ifstream in(portFile);
        int port = 0;
        if (!(in >> port)) {
            why = "the stand-in server did not start";
            return false;
        }
        m_port = port;
        url = "http://127.0.0.1:" + std::to_string(port);
        return true;
    }

    Child Client(const std::vector<std::string>& extra, const std::vector<std::string>& env = {}) const {
        const std::string data = KESTROW_DATA_DIR, tests = KESTROW_TEST_DATA;
        std::vector<std::string> args = {bench::AppBinary("kestrow").string(),
                                         "--server",
                                         url,
                                         "--data",
                                         data,
                                         "--auto-login",
                                         "--sdk-script",
                                         data + "/devserver/player/sdk-answers.json",
                                         "--dev-bundle-key",
                                         tests + "/bundles/dev-public-key.hex"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<std::string> environment = {"HOME=" + home.string(), "XDG_DATA_HOME=" + home.string(),
                                                "XDG_RUNTIME_DIR=" + home.string(),
                                                "XDG_CONFIG_HOME=" + home.string()};
        environment.insert(environment.end(), env.begin(), env.end());
        return bench::Spawn(args, environment, true);
    }
};

struct Road {
    double total = 0, splash = 0, login = 0, servers = 0, load = 0;
    int bundles = 0;
    bool ok = false;
    double fixed() const { return kFixedWaits + bundles * kWaitAfterBundle; }
    double overPct() const { return (total - fixed()) / fixed() * 100; }
};

// One road from a fresh start of both programs; home kept when warm.
Road OneRoad(Setup& setup, bool warm, std::string& why) {
    Road road;
    if (!setup.Start(why, warm)) return road;
    Child client = setup.Client({});
    const auto splash = client.WaitFor("scene: SplashScene", 0, kReachSeconds);
    const auto login = splash ? client.WaitFor("scene: LoginScene", *splash, kReachSeconds) : std::nullopt;
    const auto list = login ? client.WaitFor("▼ Response action= 7894", *login, kReachSeconds) : std::nullopt;
    const auto enter = list ? client.WaitFor("▲ Request action = 100", *list, kReachSeconds) : std::nullopt;
    const auto hub = enter ? client.WaitFor("scene: Home2Scene", *enter, kReachSeconds) : std::nullopt;
    if (!hub) {
        why = "the client did not reach the home hub";
        return road;
    }
    const auto at = [&](size_t i) { return client.lines[i].at; };
    road.total = Seconds(at(*hub) - at(*splash));
    road.splash = Seconds(at(*login) - at(*splash));
    road.servers = Seconds(at(*enter) - at(*list));
    road.login = Seconds(at(*enter) - at(*login)) - road.servers;
    road.load = Seconds(at(*hub) - at(*enter));
    road.bundles = static_cast<int>(client.Count("download aseset done", *splash, *hub + 1));
    road.ok = true;
    client.Stop();
    setup.server.Stop();
    return road;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Roads(benchmark::State& state, bool warm) {
    Setup setup(warm ? "warm" : "cold");
    std::string why;
    if (warm && !OneRoad(setup, false, why).ok) {
        state.SkipWithError(("the warming road: " + why).c_str());
        return;
    }
    std::vector<Road> roads;
    for (auto _ : state) {
        Road r = OneRoad(setup, warm, why);
        if (!r.ok) {
            state.SkipWithError(why.c_str());
            return;
        }
        std::printf(
            "StartupBench %s road: total %.3f s, fixed waits %.3f s, over %.2f%% (splash %.3f, login "
            "%.3f, servers %.3f, load %.3f, %d bundles)\n",
            warm ? "warm" : "cold", r.total, r.fixed(), r.overPct(), r.splash, r.login, r.servers, r.load,
            r.bundles);
        roads.push_back(r);
    }
    auto all = [&](auto field) {
        std::vector<double> v;
        for (const Road& r : roads) v.push_back(field(r));
        return v;
    };
    const std::vector<double> over = all([](const Road& r) { return r.overPct(); });
    state.counters["total"] = Median(all([](const Road& r) { return r.total; }));
    state.counters["fixed_waits"] = Median(all([](const Road& r) { return r.fixed(); }));
    state.counters["bundles"] = Median(all([](const Road& r) { return double(r.bundles); }));
    state.counters["splash"] = Median(all([](const Road& r) { return r.splash; }));
    state.counters["login"] = Median(all([](const Road& r) { return r.login; }));
    state.counters["servers"] = Median(all([](const Road& r) { return r.servers; }));
    state.counters["load"] = Median(all([](const Road& r) { return r.load; }));
    state.counters["over_fixed_pct"] = Median(over);
    state.counters["over_min_pct"] = *std::min_element(over.begin(), over.end());
    state.counters["over_max_pct"] = *std::max_element(over.begin(), over.end());
    state.counters["within_goal"] = Median(over) < kGoalPct ? 1 : 0;
}

void BM_StartupRoad(benchmark::State& state) { Roads(state, false); }
void BM_StartupRoadWarm(benchmark::State& state) { Roads(state, true); }

// The slowest exchange up to line end as the client logged it: from each "▲ Request action = A, ..."
// to the first later "▼ Response action= A", in seconds.
double SlowestReply(const Child& client, size_t end) {
    const std::string ask = "▲ Request action = ", answer = "▼ Response action= ";
    double slowest = 0;
    for (size_t i = 0; i < end && i < client.lines.size(); ++i) {
        const std::string& text = client.lines[i].text;
        const size_t at = text.find(ask);
        if (at == std::string::npos) continue;
        const std::string id =
            text.substr(at + ask.size(), text.find_first_of(", ", at + ask.size()) - at - ask.size());
        for (size_t j = i + 1; j < client.lines.size(); ++j) {
            const std::string& reply = client.lines[j].text;
            if (const size_t r = reply.find(answer);
                r != std::string::npos && reply.substr(r + answer.size()) == id) {
                slowest = std::max(slowest, Seconds(client.lines[j].at - client.lines[i].at));
                break;
            }
        }
    }
    return slowest;
}

void BM_HubIdle(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    double cpuPct = -1, frameMs = -1, drawn = -1, rss = -1, peak = -1, reach = -1, slowest = 0;
    for (auto _ : state) {
        Setup setup("hub" + std::to_string(scale));
        std::string why;
        bench::VirtualDisplay x;
        if (!x.Start(why) || !setup.ScalePlayer(scale, why) || !setup.Start(why)) {
            state.SkipWithError(("skipped: " + why).c_str());
            return;
        }
        bench::FrameCounter frames;
        if (!frames.Open(x.display, why)) std::printf("StartupBench: frames not counted: %s\n", why.c_str());
        Child client = setup.Client({"--window"}, {"DISPLAY=" + x.display, "SDL_VIDEODRIVER=x11"});
        const auto enter = client.WaitFor("▲ Request action = 100", 0, kReachSeconds);
        const auto hub = enter ? client.WaitFor("scene: Home2Scene", *enter, kReachSeconds) : std::nullopt;
        if (!hub) {
            state.SkipWithError("the client did not reach the home hub");
            return;
        }
        reach = Seconds(client.lines[*hub].at - client.lines[*enter].at);
        // Drains the client, the stand-in and the display for seconds.
        auto run = [&](double seconds) {
            const auto until = Clock::now() + std::chrono::duration<double>(seconds);
            while (Clock::now() < until && !client.Exited()) {
                client.Drain(2);
                setup.server.Drain(0);
                frames.Drain();
            }
        };
        run(kSettleSeconds);
        const auto cpu0 = client.CpuSeconds();
        const uint64_t frames0 = frames.frames();
        const auto start = Clock::now();
        run(kIdleSeconds);
        const auto cpu1 = client.CpuSeconds();
        const double wall = Seconds(Clock::now() - start);
        if (cpu0 && cpu1) {
            cpuPct = (*cpu1 - *cpu0) / wall * 100;
            frameMs = (*cpu1 - *cpu0) / (wall * 60) * 1000;
        }
        drawn = frames.open() ? static_cast<double>(frames.frames() - frames0) : -1;
        rss = client.MemoryMb("VmRSS");
        peak = client.MemoryMb("VmHWM");
        slowest = SlowestReply(client, *hub);
        std::printf(
            "StartupBench hub at %dx: cpu %.2f%%, frame %.3f ms, %.0f frames drawn in %.1f s, rss %.1f MB, "
            "peak %.1f MB, login to hub %.3f s, slowest stand-in reply %.3f s\n",
            scale, cpuPct, frameMs, drawn, wall, rss, peak, reach, slowest);
    }
    state.counters["cpu_pct"] = cpuPct;
    state.counters["frame_ms"] = frameMs;
    state.counters["frames_drawn"] = drawn;
    state.counters["rss_mb"] = rss;
    state.counters["peak_mb"] = peak;
    state.counters["reach_s"] = reach;
    state.counters["reply_max_s"] = slowest;
}

BENCHMARK(BM_StartupRoad)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_StartupRoadWarm)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_HubIdle)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
