// The client program: runs the engine's frame loop headless until quit or --frames N frames.
#include <charconv>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/BundleIntegrity.h"
#include "engine/Application.h"
#include "engine/CredentialStore.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Url.h"
#include "frame/texts/LanguageSources.h"
#include "kestrow/AutoLogin.h"
#include "kestrow/Drawing.h"
#include "kestrow/HubReplay.h"
#include "kestrow/ReplayCommand.h"
#include "kestrow/Startup.h"
#include "kestrow/Walk.h"
#include "platform/PublisherSdk.h"
#include "startup/SplashScene.h"

namespace {

struct Options {
    long frames = -1;  // -1: until quit
    std::string logLevel;
    std::string server;
    bool serverGiven = false;
    std::string data;
    std::string sdkScript;
    std::string devBundleKey;  // file with the hex public key the stand-in signs script bundles with
    bool autoLogin = false;
    bool publisherLogin = false;  // the auto-login goes through the publisher SDK
    bool quickStart = false;      // for tests: the start-up road's waits for the player's eyes last a frame
    std::string thenReplay;       // battle record played once the home hub has started
    std::string walk;             // object paths tapped in order once the home hub has started
    std::string language;         // client texts in this language ("English", "Vietnamese")
    kestrow::DrawingOptions drawing;
};

void Usage(std::FILE* out = stderr) {
    std::fprintf(
        out,
        "usage: kestrow [--frames N] [--log-level debug|info|warning|error] [--server URL] [--data DIR]"
        " [--auto-login [--publisher-login]] [--sdk-script FILE] [--dev-bundle-key FILE]"
        " [--then-replay FILE] [--walk FILE] [--language English|Vietnamese] [--quick-start]%s\n"
        "       kestrow --replay FILE [--data DIR] [--window | --screenshots DIR]\n"
        "       kestrow --help\n"
        "--quick-start (for tests): the start-up road's waits that are there only for the player's eyes\n"
        "  (the splash, the pause after each bundle, the auto-login's looks) last a frame; the order and\n"
        "  the requests of the road stay.\n",
        kestrow::DrawingUsage());
}

bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") return true;
    return false;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--frames" && value(v)) {
            // The whole value and in range: "" is not 0, nor is a huge number the largest long.
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            if (v.empty() || ec != std::errc() || end != v.data() + v.size() || o.frames < 0) return false;
        } else if (a == "--log-level" && value(o.logLevel)) {
        } else if (a == "--server" && value(o.server)) {
            o.serverGiven = true;
        } else if (a == "--data" && value(o.data)) {
        } else if (a == "--sdk-script" && value(o.sdkScript)) {
        } else if (a == "--dev-bundle-key" && value(o.devBundleKey)) {
        } else if (a == "--then-replay" && value(o.thenReplay)) {
            if (o.thenReplay.empty()) return false;
        } else if (a == "--walk" && value(o.walk)) {
            if (o.walk.empty()) return false;
        } else if (a == "--language" && value(o.language)) {
            if (o.language != "English" && o.language != "Vietnamese") return false;
        } else if (a == "--auto-login") {
            o.autoLogin = true;
        } else if (a == "--publisher-login") {
            o.publisherLogin = true;
        } else if (a == "--quick-start") {
            o.quickStart = true;
        } else if (kestrow::ParseDrawingFlag(argc, argv, i, o.drawing)) {
        } else {
            return false;
        }
    }
    return true;
}

bool ApplyLogLevel(const std::string& level) {
    if (level.empty() || level == "info")
        engine::Debug::SetMinLevel(engine::LogType::Info);
    else if (level == "debug")
        engine::Debug::SetMinLevel(engine::LogType::Debug);
    else if (level == "warning")
        engine::Debug::SetMinLevel(engine::LogType::Warning);
    else if (level == "error")
        engine::Debug::SetMinLevel(engine::LogType::Error);
    else
        return false;
    return true;
}

// Development builds trust script bundles signed with this key (the stand-in server's) as well.
bool UseDevBundleKey(const std::string& path) {
    // A regular file of a few bytes: a device or a huge file is never read.
    std::string why;
    const auto bytes = engine::Files::ReadRegular(path, 4096, why);
    std::string hex;
    if (bytes) std::istringstream(std::string(bytes->begin(), bytes->end())) >> hex;
    if (!bytes) {
        std::fprintf(stderr, "kestrow: --dev-bundle-key refused (%s)\n", why.c_str());
        return false;
    }
    if (hex.size() != 64 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        std::fprintf(stderr, "kestrow: --dev-bundle-key %s holds no 64-digit hex key\n", path.c_str());
        return false;
    }
    if (!BundleIntegrity::IsDevelopmentBuild())
        std::fprintf(stderr, "kestrow: --dev-bundle-key is ignored outside development builds\n");
    engine::SettingsStore::Current().SetString(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY, hex);
    return true;
}

// --language: the client texts stay in the language asked. The login screen selects English each time it
// opens, so the choice is put back at the start of every frame where it is not the current one.
void KeepLanguage(const std::string& language) {
    if (language.empty()) return;
    engine::Engine::AddPhaseHook(engine::FramePhase::Begin, [language] {
        if (LanguageSources::CurrentLanguage() != language && LanguageSources::HasLanguage(language))
            LanguageSources::SetCurrentLanguage(language);
    });
}

// Why the content folder of --data cannot serve, empty when it can: a folder holding the pictures and
// tables (resources/) and the texts (texts/) the client reads.
std::string DataFolderRefusal(const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return dir + " is no folder";
    for (const char* part : {"resources", "texts"})
        if (!std::filesystem::is_directory(std::filesystem::path(dir) / part, ec))
            return dir + " holds no content: no " + part + " folder";
    return {};
}

// Every --data value, the replay's included, is checked before anything runs.
bool DataFoldersServe(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) != "--data" || !*argv[i + 1]) continue;
        if (const std::string why = DataFolderRefusal(argv[i + 1]); !why.empty()) {
            std::fprintf(stderr, "kestrow: --data refused (%s)\n", why.c_str());
            return false;
        }
    }
    return true;
}

// Longer than any address a server has; the login would only fail on it later.
constexpr size_t kMaxServerChars = 2048;

// Set by SIGINT or SIGTERM: the loop ends after its frame and the engine shuts down as on a quit.
volatile std::sig_atomic_t g_stop = 0;

void OnStopSignal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
    if (AsksForHelp(argc, argv)) {
        Usage(stdout);
        return 0;
    }
    if (!DataFoldersServe(argc, argv)) return 2;
    if (auto status = kestrow::RunReplayIfAsked(argc, argv)) return *status;
    Options options;
    if (!Parse(argc, argv, options) || !ApplyLogLevel(options.logLevel)) {
        Usage();
        return 2;
    }
    // It is stored for later runs and shown in log lines: only a plain web address of a sane length.
    if (options.serverGiven && options.server.size() > kMaxServerChars) {
        std::fprintf(stderr, "kestrow: --server refused (%zu characters; at most %zu)\n",
                     options.server.size(), kMaxServerChars);
        return 2;
    }
    if (std::string why; options.serverGiven && !engine::IsServerUrl(options.server, &why)) {
        std::fprintf(stderr,
                     "kestrow: --server refused (%s); it needs an http(s) URL with a host, without user "
                     "information or query\n",
                     why.c_str());
        return 2;
    }
    // The script's path is stored for later runs: it is read before anything keeps it.
    if (!options.sdkScript.empty()) {
        std::string why;
        if (!engine::Files::ReadRegular(options.sdkScript, platform::PublisherSdk::kMaxScriptBytes, why)) {
            std::fprintf(stderr, "kestrow: --sdk-script refused (%s)\n", why.c_str());
            return 2;
        }
    }
    if (const std::string why = kestrow::CheckDrawingPaths(options.drawing); !why.empty()) {
        std::fprintf(stderr, "kestrow: %s\n", why.c_str());
        return 2;
    }

    std::vector<std::string> walk;
    if (!options.walk.empty()) {
        std::string why;
        auto paths = kestrow::ReadWalkFile(options.walk, why);
        if (!paths) {
            std::fprintf(stderr, "kestrow: --walk: %s\n", why.c_str());
            return 2;
        }
        walk = std::move(*paths);
    }

    engine::EngineConfig config;
    config.appName = "kestrow";
    engine::Engine::Init(config);
    engine::CredentialStore::UseDevice(engine::Application::persistentDataPath() + "/secure");
    engine::SettingsStore::OpenFile(engine::Application::persistentDataPath() + "/settings.db");
    if (!options.devBundleKey.empty() && !UseDevBundleKey(options.devBundleKey)) {
        engine::Engine::Shutdown();
        return 2;
    }
    kestrow::StartClient({options.server, options.data, options.sdkScript, options.quickStart});
    KeepLanguage(options.language);
    kestrow::PrintScenes();
    if (options.autoLogin) kestrow::StartAutoLogin(options.publisherLogin);
    if (!options.thenReplay.empty()) kestrow::StartHubReplay(options.thenReplay, options.autoLogin);
    if (!walk.empty()) kestrow::StartWalk(std::move(walk));
    if (!kestrow::StartDrawing(options.drawing)) {
        engine::Engine::Shutdown();
        return 1;
    }
    engine::SceneManager::LoadScene(SplashScene::SCENE_NAME);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    using clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::microseconds(1000000 / 60);
    auto last = clock::now();
    for (long n = 0; options.frames < 0 || n < options.frames; ++n) {
        if (engine::Engine::QuitRequested() || g_stop) break;
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Engine::RunFrame(dt);
        // A wait that falls due before the next frame of the pace gets a frame at its moment (a little
        // after, so the measured step surely reaches it).
        auto wake = now + frameTime;
        const double due = engine::Engine::SecondsToNextDue();
        if (due < std::chrono::duration<double>(frameTime).count())
            wake = std::min(wake, now + std::chrono::microseconds(static_cast<int64_t>(due * 1e6) + 500));
        std::this_thread::sleep_until(wake);
    }
    if (engine::Engine::IsRunning()) engine::Engine::Shutdown();
    const bool written = kestrow::StopDrawing();
    return kestrow::WalkStatus() != 0 || written ? kestrow::WalkStatus() : 1;
}
