#include "kestrow/ReplayCommand.h"

#include <cstdio>
#include <string>
#include <vector>

#include "battle/record/BattleData.h"
#include "battle/record/BattleReplayText.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleReplayRun.h"
#include "content/DbManager.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "kestrow/Drawing.h"
#include "kestrow/ReplayMoments.h"
#include "kestrow/Startup.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"
#include "render/SceneRenderer.h"
#include "render/Screenshots.h"
#include "render/Window.h"

namespace kestrow_build {
const char* DefaultDataDir();  // data/ of the source tree (default_data_dir.cpp in the build folder)
}  // namespace kestrow_build

namespace kestrow {
namespace {

class TableLoadHost : public engine::Behaviour {};

// Reads and parses the static tables of the content folder, as the login scene's data load does, so
// the record's units resolve against them. False when a table does not read.
bool LoadTables() {
    auto* host = engine::SceneObject::Create("ReplayTables")->Add<TableLoadHost>();
    DbManager::ClearInstance();
    DbManager& db = DbManager::GetInstance();
    db.LoadAllDbFile(*host, 0.1f, 0.2f, {});
    for (int frame = 0; frame < 2000 && !db.HasInitDbLoadFile(); ++frame) engine::Engine::RunFrame(1.f / 60);
    if (!db.HasInitDbLoadFile() || !db.LoadAllDb2(nullptr, 0.3f, 0.3f, {})) {
        std::fprintf(stderr, "kestrow: the content tables do not load (%s)\n", db.FailedStepName().c_str());
        return false;
    }
    return true;
}

// Headless with the renderer drawing: a picture of each moment once it has played this long.
constexpr float kPictureSettle = 0.8f;

// written: false when a picture could not be written (each logged).
BattleReplayRun::Result PlayWithPictures(std::shared_ptr<ListBattleData> record, const std::string& dir,
                                         bool& written) {
    if (!render::SceneRenderer::Attach()) {
        std::fprintf(stderr, "kestrow: cannot start the renderer\n");
        return {};
    }
    BattleReplayRun::Result played;
    {
        ReplayMoments moments;
        render::ScreenshotRecorder recorder(
            dir, [&moments] { return moments.TakeNew(); }, kPictureSettle);
        played = BattleReplayRun::Play(std::move(record));
        // The result's picture once it has settled.
        auto resultTaken = [&] {
            const auto& written = recorder.written();
            return !written.empty() && written.back().ends_with("-PopupBattleEnd.png");
        };
        for (int frame = 0; frame < 120 && played.finished && !resultTaken(); ++frame)
            engine::Engine::RunFrame(1.f / 60);
        for (const std::string& file : recorder.written()) played.lines.push_back("screenshot: " + file);
        written = !recorder.failed();
    }
    render::SceneRenderer::Detach();
    return played;
}

size_t ResolvedUnits(const ListBattleData& decoded) {
    size_t units = 0;
    for (const auto& battle : decoded.m_LstBattleData)
        if (battle) units += battle->m_LstHeroInfo_T1.size() + battle->m_LstHeroInfo_T2.size();
    return units;
}

// The content folder of the source tree, which the program is built beside.
std::string DefaultDataFolder() { return kestrow_build::DefaultDataDir(); }

// Seconds the result screen stays in the window before the program ends.
constexpr double kWindowResultHold = 3;

int Replay(const std::string& path, const std::string& data, bool window, const std::string& screenshots) {
    std::string why;
    auto record = ReadBattleRecord(path, why);
    if (!record) {
        std::fprintf(stderr, "kestrow: %s\n", why.c_str());
        return 1;
    }
    DrawingOptions pictures;
    pictures.screenshots = screenshots;
    if (const std::string refused = CheckDrawingPaths(pictures); !refused.empty()) {
        std::fprintf(stderr, "kestrow: %s\n", refused.c_str());
        return 2;
    }
    // The decode narrates every turn; only its errors are wanted here.
    engine::Debug::SetMinLevel(engine::LogType::Error);
    engine::EngineConfig config;
    config.appName = "kestrow";
    engine::Engine::Init(config);
    StartClient({"", data, ""});
    engine::Debug::SetMinLevel(engine::LogType::Error);
    if (!data.empty() && !LoadTables()) {
        engine::Engine::Shutdown();
        return 1;
    }
    auto decoded = ListBattleData::Parse(*record, false);
    if (!decoded) {
        std::fprintf(stderr,
                     "kestrow: %s: its battles would take more memory than a record of its size may\n",
                     path.c_str());
        engine::Engine::Shutdown();
        return 1;
    }
    // Nothing to play: every unit of the record is left out against these tables.
    if (decoded && !decoded->m_LstBattleData.empty() && ResolvedUnits(*decoded) == 0) {
        std::fprintf(stderr, "kestrow: no unit of %s resolves against the content tables of %s\n",
                     path.c_str(), data.c_str());
        engine::Engine::Shutdown();
        return 1;
    }
    for (const std::string& line : BattleReplayLines(*decoded)) std::printf("%s\n", line.c_str());
    // Then the record played through the battle scene: headless at 1/60 s a frame as fast as the
    // machine allows, or in the window on the real clock at the record's own speed.
    BattleReplayRun::Result played;
    bool written = true;
    if (window) {
        if (!render::Window::Open("Kestrow")) {
            std::fprintf(stderr, "kestrow: cannot open the window\n");
            engine::Engine::Shutdown();
            return 1;
        }
        BattleReplayRun::Pacing pacing = BattleReplayRun::RealClock();
        pacing.holdResult = kWindowResultHold;
        played = BattleReplayRun::PlayPaced(decoded, pacing);
    } else if (!screenshots.empty()) {
        played = PlayWithPictures(decoded, screenshots, written);
    } else {
        played = BattleReplayRun::Play(decoded);
    }
    for (const std::string& line : played.lines) std::printf("%s\n", line.c_str());
    if (played.quit) std::printf("window closed before the end\n");
    // Closing the window quits the application, which has shut the engine down already.
    if (engine::Engine::IsRunning()) engine::Engine::Shutdown();
    if (window) render::Window::Close();
    return played.finished && written ? 0 : 1;
}

}  // namespace

std::optional<pbdson::PbListBattleResult> ReadBattleRecord(const std::string& path, std::string& why) {
    auto read = engine::Files::ReadRegular(path, kMaxRecordBytes, why);
    if (!read) return std::nullopt;
    const std::vector<uint8_t>& bytes = *read;
    std::string error;
    auto record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(bytes, &error);
    // A record from the server is never empty and carries no fields we do not know.
    if (!record || bytes.empty() || record->GetUnknownFields()) {
        why = path + " is not a battle record" + (error.empty() ? "" : ": ") + error;
        return std::nullopt;
    }
    return record;
}

std::optional<int> RunReplayIfAsked(int argc, char** argv) {
    bool window = false;
    std::string screenshots;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--window") window = true;
        if (std::string(argv[i]) == "--screenshots" && i + 1 < argc) screenshots = argv[i + 1];
    }
    // The content folder may be given before or after --replay.
    std::string data;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--data") data = argv[i + 1];
    if (data.empty()) data = DefaultDataFolder();
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--replay") continue;
        if (i + 1 >= argc) {
            std::fprintf(stderr,
                         "usage: kestrow --replay FILE [--data DIR] [--window | --screenshots DIR]\n");
            return 2;
        }
        return Replay(argv[i + 1], data, window, screenshots);
    }
    return std::nullopt;
}

}  // namespace kestrow
