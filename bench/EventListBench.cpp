// The event centre over a list of 2,000 events, 800 of them in 200 groups (a head and three members):
// the list reply (read, filtered, grouped, bound to the tab list, one frame), the grouping alone, and
// scrolling the tab list (one frame per step). Goal: each within a 16.7 ms frame of logic; the counter
// frame_time gives the figure of one pass ("m" = ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchScroll.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/GameEventInfo.h"
#include "events/PopupGameEvents.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/utils/UtilsScene.h"

namespace {

constexpr int kEvents = 2000;
constexpr int kGroups = 200;
constexpr float kFrame = 1.0f / 60;
constexpr const char* kCell = "Bench/EventTab";

// Builds the JSON reply as text. Below 800, each run of four events shares a group: i = 4 is the
// head "G1", and i = 5 to 7 are "G1/m1" to "G1/m3". From i = 800 on the group is empty. Event i =
// 5 gets id 6, template 6, icon_5 and an empty notice.
engine::Bytes ListReply() {
    std::string body = R"({"status":0,"desc":"","eventList":[)";
    for (int i = 0; i < kEvents; ++i) {
        std::string group;
        if (i < kGroups * 4)
            group = "G" + std::to_string(i / 4) + (i % 4 == 0 ? "" : "/m" + std::to_string(i % 4));
        // The comma goes before each entry but the first, as JSON allows none after the last. The
        // std::string wrapper is needed because two character pointers cannot be added.
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(1 + i) + R"(,"template":)" +
                std::to_string(i % 3 == 0 ? 2 : 6) + R"(,"name":"Event )" + std::to_string(i) +
                R"(","timeRemain":86400,"image":"Event/icon_)" + std::to_string(i % 50) +
                R"(","urlNext":"events/detail/{eventId}?userId={userId}","group":")" + group +
                R"(","notice":")" + (i % 7 == 0 ? "new" : "") + R"("})";
    }
    body += "]}";
    return engine::Bytes(body.begin(), body.end());
}

// Registers the cell, its binder and the popup's templates before loading the popup by path, then
// runs two frames so that callers get a popup past its first frames.
PopupGameEvents* Setup() {
    engine::Engine::Init();
    engine::Debug::SetStderr(false);
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    // The binder below fetches this Text without a check, so the template must keep it on the
    // cell's root.
    engine::Templates::Register(kCell, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {240, 96});
        b.Add<engine::Text>();
    });
    // Marks the selected tab with " *" and ignores the click callback, so binding a cell costs
    // little more than setting its text.
    PopupGameEvents::RegisterTabCell(
        kCell, [](engine::SceneObject* cell, std::shared_ptr<GameEventInfo> entry, bool on,
                  std::function<void(int)>) {
            cell->Get<engine::Text>()->SetText(entry->m_EventName + (on ? " *" : ""));
        });
    PopupGameEvents::RegisterTemplates();
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(PopupGameEvents::kTemplatePath, canvas);
    for (int i = 0; i < 2; ++i) engine::Engine::RunFrame(kFrame);
    return go->Get<PopupGameEvents>();
}

// Iterations per second, inverted, is seconds per pass: 100 passes in 0.5 s give 0.005, printed as
// 5m. Call it after the timed loop, when the iteration count is complete.
void FrameCounter(benchmark::State& state) {
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The reply is built once, untimed; each pass handles the same bytes again and runs a frame, so
// work the popup leaves to the frame is counted too.
void BM_ListReply(benchmark::State& state) {
    PopupGameEvents* host = Setup();
    const engine::Bytes reply = ListReply();
    for (auto _ : state) {
        host->ProcessKEvent(8000, &reply);
        engine::Engine::RunFrame(kFrame);
        benchmark::DoNotOptimize(host->m_LstEventInfo.size());
    }
    // Read before Shutdown, while the popup still exists.
    state.counters["tabs"] = static_cast<double>(host->m_LstEventInfo.size());
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ListReply)->Unit(benchmark::kMillisecond);

// A host showing the list, settled for a few frames.
PopupGameEvents* Loaded() {
    PopupGameEvents* host = Setup();
    const engine::Bytes reply = ListReply();
    host->ProcessKEvent(8000, &reply);
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    return host;
}

// Groups the list that Loaded left in the popup and runs no frame, so parsing, binding and layout
// stay out of the figure.
void BM_Grouping(benchmark::State& state) {
    PopupGameEvents* host = Loaded();
    for (auto _ : state) benchmark::DoNotOptimize(host->groupEvents().size());
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_Grouping)->Unit(benchmark::kMillisecond);

// The timed loop is inside ScrollEachFrame, which takes the state. The scroll pointer is borrowed
// from the popup and must not be used after Shutdown.
void BM_ScrollTabs(benchmark::State& state) {
    PopupGameEvents* host = Loaded();
    engine::ScrollView* scroll = host->m_GoScrollTabContent->m_ScrollRect.get();
    benchscroll::ScrollEachFrame(state, scroll, kFrame);
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ScrollTabs)->Unit(benchmark::kMillisecond);

}  // namespace
