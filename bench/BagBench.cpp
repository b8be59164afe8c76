// The bag's logic over a large inventory: 5,000 items of each kind and 5,000 gems. LoadData (every
// grid rebuilt and sorted), a gem-filter change, select-all and the refresh after a reward, each
// measured alone; the counters give the cells each grid keeps (only the visible ones).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchInventory.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "items/ItemListScene.h"
#include "items/ItemTemplates.h"
#include "startup/HandTutorial.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

constexpr int kItems = 5000;
constexpr float kFrame = 1.f / 60;

// The engine, the templates and the full inventory are in place before the scene loads, so its
// first load already works on the large lists. Returns null when no scene object is found, which
// the caller must check.
ItemListScene* OpenBag() {
    engine::Engine::Init();
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    RevealTemplates::RegisterAll();
    HandTutorial::RegisterTemplates();
    ItemTemplates::RegisterAll();
    benchinventory::FillItems(kItems);
    engine::SceneManager::LoadScene(ItemListScene::kSceneName);
    // Three frames, 0.05 s of game time, pass before the lookup and outside the timed loop.
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    auto scenes = engine::SceneObject::FindAll<ItemListScene>();
    return scenes.empty() ? nullptr : scenes[0];
}

// Runs once after the loop, so the counters show what the last step left. For the gem filter this
// depends on the iteration count: after 10 iterations the last i was 9, so the filter argument was
// 3.
void CountCells(benchmark::State& state, ItemListScene& bag) {
    state.counters["gem_cells_kept"] = static_cast<double>(bag.m_PoolGem->getListGoCellActive().size());
    state.counters["equipment_cells_kept"] =
        static_cast<double>(bag.m_PoolEquipment->getListGoCellActive().size());
    state.counters["gems_listed"] = static_cast<double>(bag.lstGemFilterNew.size());
}

template <class Step>
void RunBag(benchmark::State& state, Step step) {
    ItemListScene* bag = OpenBag();
    // SkipWithError does not leave the function, so the return keeps the null bag from being used,
    // and the engine is shut down here because the call at the end is not reached.
    if (!bag) {
        state.SkipWithError("no bag scene");
        engine::Engine::Shutdown();
        return;
    }
    bag->OnTabActive(ItemListScene::TAB_ITEM, ItemListScene::TAB_BUTTON_GEM);
    int i = 0;
    for (auto _ : state) step(*bag, i++);
    CountCells(state, *bag);
    engine::Engine::Shutdown();
}

void BM_BagLoadData(benchmark::State& state) {
    RunBag(state, [](ItemListScene& bag, int) { bag.LoadData(); });
}

void BM_BagGemFilterChange(benchmark::State& state) {
    // The argument alternates, -9999 for i = 0, 3 for i = 1, -9999 for i = 2, so no step repeats
    // the value of the one before.
    RunBag(state, [](ItemListScene& bag, int i) {
        bag.OnTabActive(ItemListScene::TAB_GEM_QUALITY_SORT, i % 2 ? 3 : -9999);
    });
}

void BM_BagSelectAll(benchmark::State& state) {
    RunBag(state, [](ItemListScene& bag, int) { bag.ButtonSelectAllGem(); });
}

void BM_BagRefreshAfterReward(benchmark::State& state) {
    RunBag(state, [](ItemListScene& bag, int) { bag.ReloadScrollShard(); });
}

}  // namespace

// The library may call a benchmark function several times to settle on an iteration count; each
// call opens and shuts down its own engine.
BENCHMARK(BM_BagLoadData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagGemFilterChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagSelectAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagRefreshAfterReward)->Unit(benchmark::kMillisecond);
