// The casino ranking with 10,000 rows: reading the 322 reply, binding the rows to the recycling list
// (one frame) and scrolling it (one frame per step). Goal: each within a 16.7 ms frame of logic; the
// counter frame_time gives the figure of one pass ("m" = ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "shop/PopupTopCasino.h"
#include "shop/TopCasino.h"

namespace {

// Builds one large reply and measures its way to the screen in three stages: parsing it into
// TopCasino rows, binding those rows to the popup, and scrolling the bound list. Each benchmark
// starts the engine, prepares what its stage needs outside the loop, and shuts the engine down at
// the end.
constexpr int kRows = 10000;
constexpr float kFrame = 1.0f / 60;

engine::Bytes Reply() {
    pbdson::PbListUser list;
    for (int i = 0; i < kRows; ++i) {
        pbdson::PbUser user;
        user.set_name("Player" + std::to_string(i));
        user.set_level(1 + i % 200);
        user.avatar() = {1, 1 + i % 40};
        pbdson::CommonVector info;
        // The first number falls by one per row, from 100000 to 90001, and the second rises by 60,
        // so no two rows carry the same pair.
        info.aLong() = {100000 - i, 1790000000 + i * 60};
        user.set_info(info);
        list.aUser().push_back(std::move(user));
    }
    return NetworkController::Selialize(list);
}

// A popup on a canvas, started.
PopupTopCasino* OpenPopup() {
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    PopupTopCasino::RegisterTemplate();
    PopupTopCasino* popup = PopupTopCasino::ShowUp();
    // These frames run before the first ShowRows, so the popup's start-up is not counted in a
    // pass.
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    return popup;
}

void FrameCounter(benchmark::State& state) {
    // kIsRate divides the passes by the measured time and kInvert turns that over into seconds per
    // pass: 250 passes in 2 s give 0.008, printed as 8m.
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ReadReply(benchmark::State& state) {
    engine::Engine::Init();
    const engine::Bytes reply = Reply();
    for (auto _ : state) {
        auto list = NetworkController::ParsePb<pbdson::PbListUser>(&reply);
        std::vector<TopCasino> rows = TopCasino::FromList(*list);
        benchmark::DoNotOptimize(rows.data());
    }
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ReadReply)->Unit(benchmark::kMillisecond);

void BM_BindRows(benchmark::State& state) {
    engine::Engine::Init();
    PopupTopCasino* popup = OpenPopup();
    const engine::Bytes reply = Reply();
    // Parsed and converted once, so a pass is only the binding of all 10,000 rows and the frame
    // after it.
    const std::vector<TopCasino> rows =
        TopCasino::FromList(*NetworkController::ParsePb<pbdson::PbListUser>(&reply));
    for (auto _ : state) {
        popup->ShowRows(rows);
        engine::Engine::RunFrame(kFrame);
    }
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_BindRows)->Unit(benchmark::kMillisecond);

void BM_ScrollRows(benchmark::State& state) {
    engine::Engine::Init();
    PopupTopCasino* popup = OpenPopup();
    const engine::Bytes reply = Reply();
    popup->ShowRows(TopCasino::FromList(*NetworkController::ParsePb<pbdson::PbListUser>(&reply)));
    engine::Engine::RunFrame(kFrame);
    engine::ScrollView* scroll = popup->m_PoolGroup->m_ScrollRect.get();
    float y = 1;
    for (auto _ : state) {
        // A step of a few rows per frame, down and back up.
        y -= 0.0007f;
        // The position runs from 1 at the top to 0 at the bottom. A step of 0.0007 over 10,000
        // rows is about 7 rows, so the end comes after some 1,430 frames; then the list jumps to
        // the top in one step, and that frame is timed as well.
        if (y < 0) y = 1;
        scroll->SetVerticalNormalizedPosition(y);
        engine::Engine::RunFrame(kFrame);
    }
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ScrollRows)->Unit(benchmark::kMillisecond);

}  // namespace
