// The bag's logic over a large inventory: 5,000 items of each kind and 5,000 gems. LoadData (every
// grid rebuilt and sorted), a gem-filter change, select-all and the refresh after a reward, each
// measured alone; the counters give the cells each grid keeps (only the visible ones).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"

namespace {

constexpr int kItems = 5000;
constexpr float kFrame = 1.f / 60;

void FillInventory() {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    for (int i = 0; i < kItems; ++i) {
        auto e = std::make_shared<ItemEquipment>();
        e->m_ItemKey = i;
        e->m_Number = 1 + i % 3;
        e->m_Quality = static_cast<EquipmentQuality>(1 + i % 6);
        e->m_Star = 1 + i % 5;
        inventory.m_LstItemEquipment.push_back(e);
        auto c = std::make_shared<ItemConsumable>();
        c->m_ItemKey = i;
        c->m_Number = i % 7;
        inventory.m_LstItemConsumable.push_back(c);
        auto s = std::make_shared<ItemShard>();
        s->m_ItemKey = i;
        s->m_Number = i % 40;
        s->m_ShardType = 2 + i % 3;
        inventory.m_LstItemShard.push_back(s);
        auto a = std::make_shared<ItemArtifact>();
        a->m_ItemKey = i;
        a->m_Number = 1;
        a->m_Type = static_cast<ArtifactType>(1 + i % 7);
        inventory.m_LstItemArtifact.push_back(a);
        auto g = std::make_shared<ItemGem>();
        g->m_ItemKey = i;
        g->m_GemId = i;
        g->m_Number = 1;
        g->m_NftId = i % 10 == 0 ? i : -1;
        g->m_SetType = 1 + i % 15;
        g->m_Class = static_cast<HeroClass>(1 + i % 5);
        g->m_Quality = static_cast<EquipmentQuality>(1 + i % 5);
        inventory.m_LstItemGem.push_back(g);
    }
}

ItemListScene* OpenBag() {
    engine::Engine::Init();
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    RevealTemplates::RegisterAll();
    HandTutorial::RegisterTemplates();
    ItemTemplates::RegisterAll();
    FillInventory();
    engine::SceneManager::LoadScene(ItemListScene::kSceneName);
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    auto scenes = engine::SceneObject::FindAll<ItemListScene>();
    return scenes.empty() ? nullptr : scenes[0];
}

void CountCells(benchmark::State& state, ItemListScene& bag) {
    state.counters["gem_cells_kept"] = static_cast<double>(bag.m_PoolGem->getListGoCellActive().size());
    state.counters["equipment_cells_kept"] =
        static_cast<double>(bag.m_PoolEquipment->getListGoCellActive().size());
    state.counters["gems_listed"] = static_cast<double>(bag.lstGemFilterNew.size());
}

template <class Step>
void RunBag(benchmark::State& state, Step step) {
    ItemListScene* bag = OpenBag();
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

BENCHMARK(BM_BagLoadData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagGemFilterChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagSelectAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagRefreshAfterReward)->Unit(benchmark::kMillisecond);
