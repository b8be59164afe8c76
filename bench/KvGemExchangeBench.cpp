// The event host's gem exchange panel with 200 offers against a bag of 10,000 item stacks: the first
// load on a fresh panel (the detail read, the banner and 200 cells built, one frame) and an in-place
// refresh of the same offers (read, every cell refilled, one frame). The prices and rewards are 100
// consumables of the item table whose stacks lie at the end of the bag, so each owned count is read past
// nearly all of it. Goal: each within a 16.7 ms frame of logic; the counter frame_time gives the figure
// of one pass ("m" = ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchInventory.h"
#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/exchange/KvGemExchangeEvent.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemConsumable.h"

namespace {

constexpr int kOffers = 200;
constexpr int kStacks = 10000;
constexpr int kTableItems = 100;
constexpr int kFirstTableKey = kStacks - kTableItems;
constexpr float kFrame = 1.0f / 60;

std::string Detail(int round) {
    std::string body = R"({"status":0,"image":"banner","imgTxt":"","itemId":"[3,1,9999,1]","list":[)";
    for (int i = 0; i < kOffers; ++i) {
        const int key = kFirstTableKey + (i * 53 + round) % kTableItems;
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + R"(,"remain":)" +
                std::to_string(i % 5 - 1) + R"(,"buttonLabel":"Buy","fromItem":"[3,1,)" +
                std::to_string(key) + "," + std::to_string(1 + i % 9) + R"(]","toItem":"[1,)" +
                std::to_string(1000 + i) + R"(,3,1,)" + std::to_string(kFirstTableKey + kStacks - 1 - key) +
                R"(,2]","urlNext":"swap/{eventId}/{buttonPos}?times={times}"})";
    }
    return body + "]}";
}

engine::SceneObject* canvas = nullptr;

KvGemExchangeEvent* NewPanel() {
    auto tpl = engine::Resources::LoadTemplate(KvGemExchangeEvent::kTemplatePath);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
    engine::Engine::RunFrame(kFrame);
    return go ? go->Get<KvGemExchangeEvent>() : nullptr;
}

KvGemExchangeEvent* Setup() {
    engine::Engine::Init();
    engine::Debug::SetStderr(false);
    canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    ItemCellTemplates::RegisterAll();
    KvEventTemplates::RegisterExchangePanels();
    benchinventory::FillItems(kStacks);
    for (int key = kFirstTableKey; key < kStacks; ++key) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = key;
        DbManager::GetInstance().m_ListItemConsumable.push_back(item);
    }
    return NewPanel();
}

void FrameCounter(benchmark::State& state, const KvGemExchangeEvent* panel) {
    state.counters["cells"] = panel ? static_cast<double>(panel->_listGoCellItem.size()) : 0;
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_KvGemExchangeFirstLoad(benchmark::State& state) {
    KvGemExchangeEvent* panel = Setup();
    const std::string body = Detail(0);
    for (auto _ : state) {
        // A fresh panel each time, made and the last one removed outside the timing.
        state.PauseTiming();
        if (panel) engine::Destroy(panel->sceneObject());
        engine::Engine::RunFrame(kFrame);
        panel = NewPanel();
        state.ResumeTiming();
        auto data = KvGemExchangeEvent::ParseEventDetail(body);
        if (panel && data) panel->SetDataEvent(*data);
        engine::Engine::RunFrame(kFrame);
    }
    FrameCounter(state, panel);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_KvGemExchangeFirstLoad)->Unit(benchmark::kMillisecond);

void BM_KvGemExchangeRefresh(benchmark::State& state) {
    KvGemExchangeEvent* panel = Setup();
    if (auto first = KvGemExchangeEvent::ParseEventDetail(Detail(0)); panel && first)
        panel->SetDataEvent(*first);
    engine::Engine::RunFrame(kFrame);
    const std::string bodies[] = {Detail(1), Detail(2)};
    int round = 0;
    for (auto _ : state) {
        auto data = KvGemExchangeEvent::ParseEventDetail(bodies[round++ % 2]);
        if (panel && data) panel->UpdateDataEvent(*data);
        engine::Engine::RunFrame(kFrame);
    }
    FrameCounter(state, panel);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_KvGemExchangeRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
