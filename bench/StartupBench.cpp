// Wall time of the start-up road, from the splash to "Home2Scene", with the real client code over real
// HTTP against the stand-in server on loopback, at 16 ms frames: guest login, asset list and bundle
// downloads, the preselected server, the game login and the initial load of the sample player.
// BM_StartupRoad starts each run with an empty cache; BM_StartupRoadWarm keeps the bundles a first,
// unmeasured run downloaded.
//
// Counters (seconds unless named otherwise):
//   total         splash to the home hub
//   fixed_waits   the waits the road is made of: the splash's 2 s, the bundle download's 1 s after each
//                 downloaded bundle and 0.1 s at its end, the load's three 0.4 s steps, its first 0.2 s
//                 check and the 0.1 s before leaving (3.5 s + the download's share)
//   bundles       bundles downloaded in one road (none with a warm cache)
//   read_frames   the frames the table files' read phase spans (as many files a frame as fit its
//                 budget of a few milliseconds)
//   splash, login, load   the three legs: to "LoginScene", to the server box, to "Home2Scene"
//   work          the client's own work: the time spent inside the frames (Engine::RunFrame), not
//                 the sleeps between them
//   over_fixed_pct        (total - fixed_waits) / fixed_waits x 100: wall time past the fixed waits,
//                         frame pacing, the client's work and the server's answers included; the goal
//                         is under 10, with a warm cache and with an empty one
//   within_goal           1 when over_fixed_pct is under 10, else 0
//   work_pct              work / fixed_waits x 100: the client's own share (a part of over_fixed_pct)
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "BuildPaths.h"
#include "GameServer.h"
#include "LoopbackServer.h"
#include "Routes.h"
#include "content/BundleIntegrity.h"
#include "content/DbManager.h"
#include "content/PanelLoadingAsset.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/TextAsset.h"
#include "frame/settings/FeedbackTemplates.h"
#include "home/Home2Scene.h"
#include "net/NetworkController.h"
#include "render/SceneRenderer.h"
#include "render/Window.h"
#include "requests/DataSender.h"
#include "startup/BoxServers.h"
#include "startup/LoginScene.h"
#include "startup/PanelInitData.h"
#include "startup/PopupSelectServer.h"
#include "startup/SplashScene.h"
#include "state/context/GameContext.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::milliseconds(16);
constexpr double kFrameSeconds = 0.016;
constexpr double kFixedWaits = SplashScene::DELAY_LOAD_LOGIN_SECONDS + 3 * PanelInitData::kStepDelay +
                               PanelInitData::kCheckInterval + PanelInitData::kLeaveDelay;
// The download routine's own waits (the content subsystem's).
constexpr double kWaitAfterBundle = 1.0;
constexpr double kWaitAfterDownload = 0.1;

void AddServerRoutes(httplib::Server& server) {
    devserver::Config config;
    config.dataDir = KESTROW_DATA_DIR;
    config.bundleKeyFile = std::string(KESTROW_TEST_DATA) + "/bundles/dev-signing-key.pem";
    devserver::AddGameServerRoutes(server, config);
    devserver::AddDevServerRoutes(server, config);
}

bool Shows(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }

struct Run {
    double splash = 0, login = 0, load = 0, work = 0;
    int readFrames = 0;
    int bundles = 0;
    bool ok = false;
};

std::filesystem::path CacheFolder() {
    return std::filesystem::temp_directory_path() / ("kestrow-bench-" + std::to_string(::getpid()));
}

// warm: the cache of the previous run stays (a first start otherwise: nothing cached yet). atHub runs
// once the hub is reached, before the engine shuts down.
Run OneRoad(const bench::LoopbackServer& server, bool warm, const std::function<void()>& atHub = {}) {
    const std::filesystem::path folder = CacheFolder();
    if (!warm) std::filesystem::remove_all(folder);
    engine::EngineConfig config;
    config.appName = "kestrow-bench";
    config.persistentDataPath = folder.string();
    engine::Engine::Init(config);
    engine::SettingsStore::OpenInMemory();
    engine::TextFiles::AddFolder((std::string(KESTROW_DATA_DIR) + "/resources"));
    std::ifstream key(std::string(KESTROW_TEST_DATA) + "/bundles/dev-public-key.hex");
    std::string hex;
    key >> hex;
    engine::SettingsStore::Current().SetString(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY, hex);
    FeedbackTemplates::RegisterAll();
    PopupSelectServer::RegisterTemplate();
    PanelLoadingAsset::RegisterTemplate();
    PanelInitData::RegisterTemplate();
    SplashScene::RegisterScene();
    LoginScene::RegisterScene();
    Home2Scene::RegisterScene();
    DataSender& sender = *GameContext::GetIntance().dataSender;
    sender.URL_SERVER_LOGIN = server.url() + "/";
    sender.URL_REQUEST_LIST_ASSET = server.url() + "/pack5";
    sender.URL_REQUEST_CHECK_DUMMY = server.url() + "/sub";

    Run run;
    const auto listener =
        engine::Debug::AddListener([&run](const std::string& text, const std::string&, engine::LogType) {
            if (text.find("download aseset done") != std::string::npos) ++run.bundles;
        });
    const auto start = Clock::now();
    auto next = start;
    // Frames of 16 ms until done; false after 30 s.
    auto frames = [&](const std::function<bool()>& done) {
        while (!done()) {
            if (Clock::now() - start > std::chrono::seconds(30)) return false;
            const auto frameStart = Clock::now();
            engine::Engine::RunFrame(kFrameSeconds);
            run.work += std::chrono::duration<double>(Clock::now() - frameStart).count();
            PanelInitData* panel = engine::SceneObject::FindFirst<PanelInitData>();
            if (panel && !DbManager::GetInstance().HasInitDbLoadFile()) ++run.readFrames;
            next += kFrame;
            std::this_thread::sleep_until(next);
        }
        return true;
    };
    auto since = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    engine::SceneManager::LoadScene(SplashScene::SCENE_NAME);
    bool ok = frames([] { return Scene() == LoginScene::SCENE_NAME && LoginScene::Instance; });
    run.splash = since();
    bool asked = false;
    ok = ok && frames([&] {
             LoginScene* scene = LoginScene::Instance.get();
             if (!scene) return false;
             if (!asked && Shows(scene->m_BoxLogin)) {
                 asked = true;
                 GameContext::GetIntance().dataSender->LoginNow();
             }
             return Shows(scene->m_BoxServers);
         });
    run.login = since() - run.splash;
    if (ok) LoginScene::Instance->m_BoxServers->Get<BoxServers>()->ButtonEnterClick();
    ok = ok && frames([] { return Scene() == "Home2Scene"; });
    run.load = since() - run.splash - run.login;
    run.ok = ok;
    if (ok && atHub) atHub();
    engine::Debug::RemoveListener(listener);
    BoxServers::Reset();
    engine::Engine::Shutdown();
    if (!warm) std::filesystem::remove_all(folder);
    return run;
}

void Roads(benchmark::State& state, bool warm) {
    bench::LoopbackServer server(AddServerRoutes);
    if (warm && !OneRoad(server, true).ok) {
        state.SkipWithError("the warming road did not reach Home2Scene");
        return;
    }
    Run sum;
    int runs = 0;
    for (auto _ : state) {
        Run r = OneRoad(server, warm);
        if (!r.ok) {
            state.SkipWithError("the road did not reach Home2Scene");
            return;
        }
        sum.splash += r.splash;
        sum.login += r.login;
        sum.load += r.load;
        sum.work += r.work;
        sum.readFrames += r.readFrames;
        sum.bundles += r.bundles;
        ++runs;
    }
    const double total = (sum.splash + sum.login + sum.load) / runs;
    const double readFrames = static_cast<double>(sum.readFrames) / runs;
    const double bundles = static_cast<double>(sum.bundles) / runs;
    const double fixed = kFixedWaits + bundles * kWaitAfterBundle + kWaitAfterDownload;
    state.counters["total"] = total;
    state.counters["fixed_waits"] = fixed;
    state.counters["bundles"] = bundles;
    state.counters["read_frames"] = readFrames;
    state.counters["splash"] = sum.splash / runs;
    state.counters["login"] = sum.login / runs;
    state.counters["load"] = sum.load / runs;
    state.counters["work"] = sum.work / runs;
    const double over = (total - fixed) / fixed * 100;
    state.counters["over_fixed_pct"] = over;
    state.counters["within_goal"] = over < 10 ? 1 : 0;
    state.counters["work_pct"] = sum.work / runs / fixed * 100;
    if (warm) std::filesystem::remove_all(CacheFolder());
}

void BM_StartupRoad(benchmark::State& state) { Roads(state, false); }
void BM_StartupRoadWarm(benchmark::State& state) { Roads(state, true); }

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The home hub left alone for 20 s at 60 frames a second, drawn into the window when there is a display
// (else by the renderer alone): the process's CPU time over the wall time, in % of one core (the goal
// is under 2), and the frames drawn meanwhile. The stand-in server's idle threads count too.
void BM_HubIdle(benchmark::State& state) {
    bench::LoopbackServer server(AddServerRoutes);
    double cpuPct = 0, drawn = 0;
    bool window = false;
    for (auto _ : state) {
        const Run r = OneRoad(server, false, [&] {
            window = std::getenv("DISPLAY") && render::Window::Open("Kestrow");
            if (!window) render::SceneRenderer::Attach();
            const auto frameTime = std::chrono::microseconds(1000000 / 60);
            for (int i = 0; i < 60; ++i) engine::Engine::RunFrame(1.f / 60);  // the hub settles
            const uint64_t draws = render::SceneRenderer::drawCount();
            const double cpu = CpuSeconds();
            const auto start = Clock::now();
            for (auto next = start; Clock::now() - start < std::chrono::seconds(20);) {
                engine::Engine::RunFrame(1.f / 60);
                next += frameTime;
                std::this_thread::sleep_until(next);
            }
            const double wall = std::chrono::duration<double>(Clock::now() - start).count();
            cpuPct = (CpuSeconds() - cpu) / wall * 100;
            drawn = static_cast<double>(render::SceneRenderer::drawCount() - draws);
            render::Window::Close();
            render::SceneRenderer::Detach();
        });
        if (!r.ok) {
            state.SkipWithError("the road did not reach Home2Scene");
            return;
        }
    }
    state.counters["cpu_pct"] = cpuPct;
    state.counters["frames_drawn"] = drawn;
    state.counters["window"] = window ? 1 : 0;
}

BENCHMARK(BM_StartupRoad)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_StartupRoadWarm)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_HubIdle)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
