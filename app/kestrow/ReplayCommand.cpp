#include "kestrow/ReplayCommand.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/record/BattleReplayText.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleReplayRun.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "kestrow/Startup.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"
#include "render/Window.h"

namespace kestrow {
namespace {

// Seconds the result screen stays in the window before the program ends.
constexpr double kWindowResultHold = 3;

int Replay(const std::string& path, bool window) {
    std::string why;
    auto record = ReadBattleRecord(path, why);
    if (!record) {
        std::fprintf(stderr, "kestrow: %s\n", why.c_str());
        return 1;
    }
    // The decode narrates every turn; only its errors are wanted here.
    engine::Debug::SetMinLevel(engine::LogType::Error);
    engine::EngineConfig config;
    config.appName = "kestrow";
    engine::Engine::Init(config);
    StartClient({});
    engine::Debug::SetMinLevel(engine::LogType::Error);
    auto decoded = ListBattleData::Parse(*record, false);
    for (const std::string& line : BattleReplayLines(*decoded)) std::printf("%s\n", line.c_str());
    // Then the record played through the battle scene: headless at 1/60 s a frame as fast as the
    // machine allows, or in the window on the real clock at the record's own speed.
    BattleReplayRun::Result played;
    if (window) {
        if (!render::Window::Open("Kestrow")) {
            std::fprintf(stderr, "kestrow: cannot open the window\n");
            engine::Engine::Shutdown();
            return 1;
        }
        BattleReplayRun::Pacing pacing = BattleReplayRun::RealClock();
        pacing.holdResult = kWindowResultHold;
        played = BattleReplayRun::PlayPaced(decoded, pacing);
    } else {
        played = BattleReplayRun::Play(decoded);
    }
    for (const std::string& line : played.lines) std::printf("%s\n", line.c_str());
    if (played.quit) std::printf("window closed before the end\n");
    // Closing the window quits the application, which has shut the engine down already.
    if (engine::Engine::IsRunning()) engine::Engine::Shutdown();
    if (window) render::Window::Close();
    return played.finished ? 0 : 1;
}

}  // namespace

std::optional<pbdson::PbListBattleResult> ReadBattleRecord(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--window") window = true;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--replay") continue;
        if (i + 1 >= argc) {
            std::fprintf(stderr, "usage: kestrow --replay FILE [--window]\n");
            return 2;
        }
        return Replay(argv[i + 1], window);
    }
    return std::nullopt;
}

}  // namespace kestrow
