// The dungeon's five-hero picker over a large player: 5,000 heroes of the six factions. The step is the
// server's ask (501) handled on the dungeon screen: the picker opens with the sorted heroes and fills
// its grid, measured frame by frame until the grid shows; then a pick of five and its confirm. Goal:
// each frame within one 16.7 ms frame of logic.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "BenchHeroCardArt.h"
#include "content/DbManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "modes/dungeon/DungeonScene.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kHeroes = 5000;
constexpr float kFrame = 1.f / 60;
// Twelve frames of 1/60 s make 0.2 s, twice the delay before the fill, so the fill lands inside
// the timed window.
constexpr int kFramesToFill = 12;  // the picker fills its grid 0.1 s after it opens
constexpr HeroFaction kFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                     HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

// Makes hero i with a unique id and other fields that cycle at different lengths, so the picker's
// sort meets a mixed but repeatable list. For i = 7: key 8, faction DARK, class 3, level 1 + 259 %
// 140 = 120, star 1 + 49 % 12 = 2, quality 2.
std::shared_ptr<HeroModel> Hero(int i) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = 1'000'000 + i;
    hero->m_HeroKey = 1 + i % 8;
    hero->m_Faction = kFactions[i % 6];
    hero->m_Class = static_cast<HeroClass>(1 + i % 5);
    hero->m_Level = 1 + (i * 37) % 140;
    hero->m_Star = 1 + (i * 7) % 12;
    hero->m_Quality = 1 + i % 6;
    return hero;
}

// Runs the frames one by one and returns the longest in milliseconds, not the sum or the mean,
// because the goal is set per frame. Zero frames give 0.
double RunTimed(int frames) {
    double slowest = 0;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::RunFrame(kFrame);
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return slowest;
}

// Sets the stage in the order the load needs: engine, templates, scene registration and heroes
// first, then the scene itself. scene stays null if none came up, so check it before use.
struct Screen {
    Screen() {
        benchcards::InitWithHeroCardArt();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        HeroPickerTemplates::RegisterAll();
        DungeonScene::RegisterScene();
        for (int i = 0; i < kHeroes; ++i) PlayerInventory::GetInstance().m_LstHeroModel.push_back(Hero(i));
        engine::SceneManager::LoadScene(DungeonScene::kSceneName);
        RunTimed(3);
        auto scenes = engine::SceneObject::FindAll<DungeonScene>();
        scene = scenes.empty() ? nullptr : scenes[0];
    }
    // Being a destructor, this also shuts the engine down when the benchmark leaves early through
    // SkipWithError.
    ~Screen() { engine::Engine::Shutdown(); }
    DungeonScene* scene = nullptr;
};

void BM_DungeonHeroPicker501(benchmark::State& state) {
    Screen s;
    if (!s.scene) return state.SkipWithError("no dungeon scene");
    double slowest = 0, askMs = 0;
    size_t cells = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The ask is handled outside RunFrame, so RunTimed cannot see its cost; it is timed here
        // and reported apart as ask_ms.
        s.scene->ProcessKEvent(DataSender::DUNGEON_RESQUEST_SELECT_HERO, nullptr);
        askMs = std::max(
            askMs,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        slowest = std::max(slowest, RunTimed(kFramesToFill));
        auto* picker = engine::SceneObject::FindFirst<PopupSelectHero>();
        if (!picker) return state.SkipWithError("no picker");
        cells = picker->m_PoolHeroes ? picker->m_PoolHeroes->getListGoCellActive().size() : 0;
        // Five picked and confirmed.
        for (int i = 0; i < 5; ++i) picker->m_LstAllHeroModel[static_cast<size_t>(i)]->m_ExtraTag = 1;
        // The click itself falls outside slowest_frame_ms, which takes in just the two frames
        // after it.
        picker->ButtonOkClick();
        slowest = std::max(slowest, RunTimed(2));
        // Puts the tag back to -1 on the whole inventory, so picks made in this pass do not carry
        // over into the next.
        for (auto& hero : PlayerInventory::GetInstance().m_LstHeroModel) hero->m_ExtraTag = -1;
    }
    state.counters["heroes"] = kHeroes;
    state.counters["cells_kept"] = static_cast<double>(cells);
    state.counters["ask_ms"] = askMs;
    state.counters["slowest_frame_ms"] = slowest;
}

}  // namespace

// With the count fixed at ten, ask_ms and slowest_frame_ms are the worst of ten passes, not
// averages.
BENCHMARK(BM_DungeonHeroPicker501)->Unit(benchmark::kMillisecond)->Iterations(10);
