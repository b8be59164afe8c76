// The gem exchange panel over an exchange list of 500 rows: the fill (the detail read into the list and
// one frame) and scrolling the list (one frame per step). Goal: each within a 16.7 ms frame of logic;
// the counter frame_time gives the figure of one pass ("m" = ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchScroll.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "events/GameEventData.h"
#include "events/HttpEventLoader.h"
#include "events/panels/EventPanelTemplates.h"
#include "events/panels/PanelExchangeEvents.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

constexpr int kRows = 500;
constexpr float kFrame = 1.0f / 60;

// Builds the detail as JSON text. Row i = 7 has id 8, remain 7 % 5 - 1 = 1, fromItem [2,17] and
// toItem [1,1007,2,5]. Over the rows remain cycles from -1 to 3, so negative, zero and positive
// values all occur. The braces in urlNext stay in the text as they are; nothing is filled in here.
std::string Detail() {
    std::string body = R"({"status":0,"title":"Corner","itemId":"[2,1]","list":[)";
    for (int i = 0; i < kRows; ++i)
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) +
                R"(,"quantity":1,"remain":)" + std::to_string(i % 5 - 1) + R"(,"fromItem":"[2,)" +
                std::to_string(10 + i % 40) + R"(]","toItem":"[1,)" + std::to_string(1000 + i) +
                R"(,2,5]","urlNext":"swap/{eventId}/{buttonPos}"})";
    return body + "]}";
}

// Registers the item cells and the event panels before asking for the panel's template, then runs
// one frame before the panel is given data. Returns null if the template does not load.
PanelExchangeGemEvent* Setup() {
    engine::Engine::Init();
    engine::Debug::SetStderr(false);
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    ItemCellTemplates::RegisterAll();
    EventPanelTemplates::RegisterAll();
    auto tpl = engine::Resources::LoadTemplate(PanelExchangeGemEvent::kTemplatePath);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    engine::Engine::RunFrame(kFrame);
    return go ? go->Get<PanelExchangeGemEvent>() : nullptr;
}

// Turns passes per second into seconds per pass: 250 passes in 0.5 s come out as 0.002, printed as
// 2m.
void FrameCounter(benchmark::State& state) {
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Parsing is inside the loop on purpose: each pass reads the text into a new detail object, hands
// it to the panel and runs a frame. Building the text is not timed.
void BM_ExchangeListFill(benchmark::State& state) {
    PanelExchangeGemEvent* panel = Setup();
    const std::string body = Detail();
    for (auto _ : state) {
        auto detail =
            std::dynamic_pointer_cast<GameExchangeGemEvent>(HttpEventLoader::ParseEventData(104, body));
        panel->LoadEventData("http://ev.test/detail/1", detail, false);
        engine::Engine::RunFrame(kFrame);
        benchmark::DoNotOptimize(panel->m_GameEvent->m_ListReward.size());
    }
    // Shows how many rows the panel really holds; a figure other than 500 means the fill times are
    // for a different list.
    state.counters["rows"] = static_cast<double>(panel->m_GameEvent->m_ListReward.size());
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ExchangeListFill)->Unit(benchmark::kMillisecond);

// Here the parse and the fill come before the timed loop, and three frames let the list settle, so
// the figure covers scrolling alone. ScrollEachFrame runs the loop itself.
void BM_ExchangeListScroll(benchmark::State& state) {
    PanelExchangeGemEvent* panel = Setup();
    auto detail =
        std::dynamic_pointer_cast<GameExchangeGemEvent>(HttpEventLoader::ParseEventData(104, Detail()));
    panel->LoadEventData("http://ev.test/detail/1", detail, false);
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    benchscroll::ScrollEachFrame(state, panel->m_PoolGroup->m_ScrollRect.get(), kFrame);
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ExchangeListScroll)->Unit(benchmark::kMillisecond);

}  // namespace
