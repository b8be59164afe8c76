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

namespace kestrow {
namespace {

int Replay(const std::string& path) {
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
    // Then the record played through the battle scene, headless at 1/60 s a frame.
    const BattleReplayRun::Result played = BattleReplayRun::Play(decoded);
    for (const std::string& line : played.lines) std::printf("%s\n", line.c_str());
    engine::Engine::Shutdown();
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
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--replay") continue;
        if (i + 1 >= argc) {
            std::fprintf(stderr, "usage: kestrow --replay FILE\n");
            return 2;
        }
        return Replay(argv[i + 1]);
    }
    return std::nullopt;
}

}  // namespace kestrow
