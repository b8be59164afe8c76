// Wall time of the start-up road, from the splash to "Home2Scene", with the real client code over real
// HTTP against the stand-in server on loopback, at 16 ms frames: guest login, asset list and bundle
// downloads, the preselected server, the game login and the initial load of the sample player.
//
// Counters (seconds unless named otherwise):
//   total         splash to the home hub
//   fixed_waits   the waits the road is made of: the splash's 2 s, the bundle download's 1 s after each
//                 downloaded bundle and 0.1 s at its end, the load's three 0.4 s steps, its first 0.2 s
//                 check and the 0.1 s before leaving (3.5 s + the download's share)
//   bundles       bundles downloaded in one road (each run starts with an empty cache)
//   paced_frames  the frames spent in steps paced at one per frame (the table files are read one per
//                 frame), counted apart: their time is frames x 16 ms whatever the machine
//   splash, login, load   the three legs: to "LoginScene", to the server box, to "Home2Scene"
//   over_fixed_pct        (total - fixed_waits) / fixed_waits x 100; the goal is under 10
//   over_paced_pct        (total - fixed_waits - paced_frames x 16 ms) / fixed_waits x 100
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "GameServer.h"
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

class Server {
public:
    Server() {
        devserver::Config config;
        config.dataDir = KESTROW_DATA_DIR;
        config.bundleKeyFile = std::string(KESTROW_TEST_DATA) + "/bundles/dev-signing-key.pem";
        devserver::AddGameServerRoutes(m_server, config);
        devserver::AddDevServerRoutes(m_server, config);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        m_server.stop();
        m_thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

bool Shows(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }

struct Run {
    double splash = 0, login = 0, load = 0;
    int pacedFrames = 0;
    int bundles = 0;
    bool ok = false;
};

Run OneRoad(const Server& server) {
    // A first start: nothing cached yet.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kestrow-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::EngineConfig config;
    config.appName = "kestrow-bench";
    config.persistentDataPath = folder.string();
    engine::Engine::Init(config);
    engine::SettingsStore::OpenInMemory();
    engine::TextFiles::AddFolder(KESTROW_DATA_DIR "/resources");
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
            engine::Engine::RunFrame(kFrameSeconds);
            PanelInitData* panel = engine::SceneObject::FindFirst<PanelInitData>();
            if (panel && !DbManager::GetInstance().HasInitDbLoadFile()) ++run.pacedFrames;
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
    engine::Debug::RemoveListener(listener);
    BoxServers::Reset();
    engine::Engine::Shutdown();
    std::filesystem::remove_all(folder);
    return run;
}

void BM_StartupRoad(benchmark::State& state) {
    Server server;
    Run sum;
    int runs = 0;
    for (auto _ : state) {
        Run r = OneRoad(server);
        if (!r.ok) {
            state.SkipWithError("the road did not reach Home2Scene");
            return;
        }
        sum.splash += r.splash;
        sum.login += r.login;
        sum.load += r.load;
        sum.pacedFrames += r.pacedFrames;
        sum.bundles += r.bundles;
        ++runs;
    }
    const double total = (sum.splash + sum.login + sum.load) / runs;
    const double paced = static_cast<double>(sum.pacedFrames) / runs;
    const double bundles = static_cast<double>(sum.bundles) / runs;
    const double fixed = kFixedWaits + bundles * kWaitAfterBundle + kWaitAfterDownload;
    state.counters["total"] = total;
    state.counters["fixed_waits"] = fixed;
    state.counters["bundles"] = bundles;
    state.counters["paced_frames"] = paced;
    state.counters["splash"] = sum.splash / runs;
    state.counters["login"] = sum.login / runs;
    state.counters["load"] = sum.load / runs;
    state.counters["over_fixed_pct"] = (total - fixed) / fixed * 100;
    state.counters["over_paced_pct"] = (total - fixed - paced * kFrameSeconds) / fixed * 100;
}

BENCHMARK(BM_StartupRoad)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace
