// A 40-battle generated record played headless through the battle scene at 1/60 s a frame: the frame
// logic time as a share of the 16.7 ms frame budget (goal: under a quarter) and the replay speed as a
// multiple of real time.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/BattleRecordGenerator.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleReplayRun.h"
#include "battle/replay/BattleScene.h"
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "content/PanelPrepareScene.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "startup/ClientSortingLayers.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

constexpr float kStep = 1.f / 60;
// In milliseconds, about 16.67, while kStep is in seconds.
constexpr double kBudgetMs = 1000.0 / 60;

void Setup() {
    engine::Engine::Init();
    engine::Debug::SetMinLevel(engine::LogType::Assert);
    battlegen::InstallTables();
    ClientSortingLayers::Define();
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    RevealTemplates::RegisterAll();
    BattleScreenTemplates::RegisterAll();
    PanelPrepareScene::RegisterTemplate();
    BattleScene::RegisterScene();
    BattleHero::RegisterTemplate();
    BattlePet::RegisterTemplate();
}

void BM_ReplayRecordHeadless(benchmark::State& state) {
    Setup();
    // The fixed seed gives every run the same generator options, and the record is made once,
    // outside the timed loop.
    const auto record =
        battlegen::Generate({.seed = 7, .battles = static_cast<int>(state.range(0)), .turns = 30});
    long frames = 0;
    double seconds = 0;
    bool finished = true;
    for (auto _ : state) {
        // Each iteration parses anew, so a replay never gets a decoded record that an earlier one
        // has played. The parse ends before Play starts, so it counts in the benchmark's own time
        // but not in logicSeconds.
        BattleReplayRun::Result played = BattleReplayRun::Play(ListBattleData::Parse(record, false), kStep);
        frames += played.frames;
        seconds += played.logicSeconds;
        // One unfinished replay keeps this false for the rest of the run.
        finished = finished && played.finished;
    }
    // Both sums cover all iterations, so their ratio needs no division by the iteration count.
    // With 6000 frames in 3 s, frameMs is 0.5, budget_share 0.03 and replay_speed_x 6000 / 60 / 3,
    // about 33. Zero frames give 0 instead of a division by zero.
    const double frameMs = frames > 0 ? seconds * 1000 / static_cast<double>(frames) : 0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["frame_logic_ms"] = frameMs;
    state.counters["budget_share"] = frameMs / kBudgetMs;
    state.counters["replay_speed_x"] = seconds > 0 ? static_cast<double>(frames) * kStep / seconds : 0;
    state.counters["finished"] = finished ? 1 : 0;
    engine::Engine::Shutdown();
}
// One iteration is a whole replay of the record, so the count is fixed at one.
BENCHMARK(BM_ReplayRecordHeadless)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
