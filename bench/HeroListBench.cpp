// The hero list over a large player: 5,000 heroes of the six factions (some NFT) beside 5,000 items of
// each bag kind, and a dictionary of 300 released heroes. Each step with the frame it runs in: the
// scene's opening (load, build, first sort and fill), a sort change from the sort menu, a faction
// tab, and scrolling the grid one row a frame. Goal: each within one 16.7 ms frame of logic. The
// heroes' pictures are drawn once before the steps: a picture's first drawing is the hero pictures'
// cost, the same in every hero list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "BenchHeroCardArt.h"
#include "BenchInventory.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupBuyConfirm.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "heroes/list/HeroListNewScene.h"
#include "heroes/list/PanelHeroMenuSort.h"
#include "startup/HandTutorial.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kHeroes = 5000;
constexpr int kItems = 5000;
constexpr int kCatalogue = 300;
constexpr float kFrame = 1.f / 60;
constexpr HeroFaction kFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                     HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

std::shared_ptr<HeroModel> Hero(int i, int64_t id) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = id;
    hero->m_HeroKey = 10 + i % kCatalogue;
    hero->m_HeroName = "Hero " + std::to_string(i);
    hero->m_Faction = kFactions[i % 6];
    hero->m_Class = static_cast<HeroClass>(1 + i % 5);
    hero->m_Level = 1 + (i * 37) % 140;
    hero->m_Star = 1 + (i * 7) % 12;
    hero->m_Quality = 1 + i % 6;
    hero->m_IsHeroNFT = i % 13 == 0;
    hero->mp_PowerFromServer = 1000 + (i * 7919) % 100000;
    hero->m_Release = 1;
    return hero;
}

void FillPlayer() {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    for (int i = 0; i < kHeroes; ++i) inventory.m_LstHeroModel.push_back(Hero(i, 1'000'000 + i));
    benchinventory::FillItems(kItems);
    auto& catalogue = DbManager::GetInstance().m_ListHeroModel;
    for (int i = 0; i < kCatalogue; ++i) catalogue.push_back(Hero(i, 0));
}

// Loads the scene and runs the frames of its opening; slowestMs (when given) takes the longest frame.
HeroListNewScene* Open(double* slowestMs = nullptr) {
    engine::SceneManager::LoadScene(HeroListNewScene::kSceneName);
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::RunFrame(kFrame);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (slowestMs) *slowestMs = std::max(*slowestMs, ms);
    }
    auto scenes = engine::SceneObject::FindAll<HeroListNewScene>();
    return scenes.empty() ? nullptr : scenes[0];
}

struct Screen {
    Screen() {
        benchcards::InitWithHeroCardArt();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        HandTutorial::RegisterTemplates();
        PopupBuyConfirm::RegisterTemplate();
        HeroListNewScene::RegisterScene();
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) {});
        FillPlayer();
        scene = Open();
        if (!scene) return;
        // Every hero's picture drawn once: each tab, scrolled top to bottom.
        for (int tab = 1; tab <= 6; ++tab) {
            scene->OnTabActive(0, tab);
            ScrollThrough();
        }
        scene->OnTabActive(0, -1);
        ScrollThrough();
    }
    ~Screen() { engine::Engine::Shutdown(); }

    engine::ScrollView* Scroll() const { return scene->m_PoolGrid->getScrollRect(); }
    // The number of grid rows of the list shown.
    int Rows() const {
        const int perRow = scene->m_PoolGrid->m_ConstraintCount;
        return (static_cast<int>(scene->m_ListHeroFilter->size()) + perRow - 1) / perRow;
    }
    void ScrollTo(int row) {
        const int rows = Rows();
        Scroll()->SetVerticalNormalizedPosition(rows < 2 ? 1.f : 1.f - static_cast<float>(row) / (rows - 1));
        engine::Engine::RunFrame(kFrame);
    }
    void ScrollThrough() {
        for (int row = 0; row < Rows(); row += 2) ScrollTo(row);
    }

    HeroListNewScene* scene = nullptr;
};

void Counters(benchmark::State& state, const Screen& s) {
    if (!s.scene) return;
    state.counters["heroes_listed"] = static_cast<double>(s.scene->m_ListHeroFilter->size());
    state.counters["cells_kept"] = static_cast<double>(s.scene->m_PoolGrid->getListGoCellActive().size());
}

void BM_HeroListOpen(benchmark::State& state) {
    Screen s;
    double slowest = 0;
    for (auto _ : state) s.scene = Open(&slowest);
    if (!s.scene) state.SkipWithError("no hero list scene");
    Counters(state, s);
    state.counters["slowest_frame_ms"] = slowest;
}

void BM_HeroListSortChange(benchmark::State& state) {
    Screen s;
    if (!s.scene) return state.SkipWithError("no hero list scene");
    constexpr int kSorts[] = {PanelHeroMenuSort::SORT_BY_STAR, PanelHeroMenuSort::SORT_BY_LEVEL,
                              PanelHeroMenuSort::SORT_BY_POWER};
    int i = 0;
    for (auto _ : state) {
        s.scene->m_PanelMenuSort->m_SortSelectedCb(kSorts[i++ % 3]);
        engine::Engine::RunFrame(kFrame);
    }
    Counters(state, s);
}

void BM_HeroListFactionTab(benchmark::State& state) {
    Screen s;
    if (!s.scene) return state.SkipWithError("no hero list scene");
    int i = 0;
    for (auto _ : state) {
        // The six tabs, then all factions again.
        const int tab = i++ % 7;
        s.scene->OnTabActive(0, tab == 6 ? -9999 : tab + 1);
        engine::Engine::RunFrame(kFrame);
    }
    Counters(state, s);
}

void BM_HeroListScrollOneRow(benchmark::State& state) {
    Screen s;
    if (!s.scene) return state.SkipWithError("no hero list scene");
    const int rows = s.Rows();
    int row = 0;
    for (auto _ : state) s.ScrollTo(row++ % rows);
    Counters(state, s);
}

}  // namespace

BENCHMARK(BM_HeroListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeroListSortChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeroListFactionTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeroListScrollOneRow)->Unit(benchmark::kMillisecond);
