// The altar grid and the breeding picker over 5,000 heroes of the six factions and stars 1 to 12 (some
// NFT, some bred, a family of parents and children among them). Each step with the frame it runs in: the
// altar's faction tab and star tab, quick select into the six slots, and a refresh of the picker's cells
// (each cell's family and newborn checks against both chosen parents). Goal: each within one 16.7 ms
// frame of logic. The heroes' pictures are drawn once before the steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchHeroCardArt.h"
#include "content/DbManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/PopupUnlockHeroConfirm.h"
#include "items/BreedCost.h"
#include "items/ItemTemplates.h"
#include "items/altar/AltarScene.h"
#include "items/altar/SlotAltar.h"
#include "items/breeding/BreedScene.h"
#include "items/breeding/PopupSelectHeroBreed.h"
#include "startup/HandTutorial.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kHeroes = 5000;
constexpr float kFrame = 1.f / 60;
constexpr HeroFaction kFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                     HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

std::shared_ptr<HeroModel> Hero(int i) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = 1'000'000 + i;
    hero->m_HeroKey = 1 + i % 6;
    hero->m_HeroName = "Hero " + std::to_string(i);
    hero->m_Faction = kFactions[i % 6];
    hero->m_Level = 1 + (i * 37) % 140;
    hero->m_Star = 1 + (i * 7) % 12;
    hero->m_Quality = 1 + i % 6;
    hero->m_IsHeroNFT = i % 13 == 0;
    hero->m_LockedInList = i % 17 == 0;
    hero->m_BreedNum = i % 7;
    hero->m_TimeAdult = std::chrono::hours((i * 53) % 800);
    // Every tenth hero a child of the two heroes before it.
    if (i % 10 == 9) {
        hero->m_ParentID_1 = 1'000'000 + i - 1;
        hero->m_ParentID_2 = 1'000'000 + i - 2;
    }
    return hero;
}

void RunFrame(double* ms = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::RunFrame(kFrame);
    if (ms) *ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Player {
    Player() {
        benchcards::InitWithHeroCardArt();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        ItemTemplates::RegisterAll();
        HandTutorial::RegisterTemplates();
        PopupUnlockHeroConfirm::RegisterTemplate();
        CanvasHeroPrefab::RegisterTemplate();
        AltarScene::RegisterScene();
        BreedScene::RegisterScene();
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) {});
        for (int i = 0; i < kHeroes; ++i) PlayerInventory::GetInstance().m_LstHeroModel.push_back(Hero(i));
        for (int n = 0; n < 7; ++n)
            DbManager::GetInstance().m_ListBreedCost.push_back(
                std::make_shared<BreedCost>(n + 1, n, 1000 * (n + 1), 5, "1001", "1000"));
    }
    ~Player() { engine::Engine::Shutdown(); }
};

AltarScene* OpenAltar() {
    engine::SceneManager::LoadScene(AltarScene::kSceneName);
    for (int i = 0; i < 40; ++i) RunFrame();
    auto scenes = engine::SceneObject::FindAll<AltarScene>();
    return scenes.empty() ? nullptr : scenes[0];
}

void BM_AltarFactionOrStarTab(benchmark::State& state) {
    Player p;
    AltarScene* scene = OpenAltar();
    if (!scene) return state.SkipWithError("no altar scene");
    int i = 0;
    for (auto _ : state) {
        // The six faction buttons, off again, then the five star buttons.
        const int step = i++ % 12;
        if (step < 7)
            scene->OnTabActive(AltarScene::TAB_FACTION, step == 6 ? -9999 : step + 1);
        else
            scene->OnTabActive(AltarScene::TAB_STAR, AltarScene::kStarButtonFirst + step - 7);
        RunFrame();
    }
    state.counters["heroes_shown"] = static_cast<double>(scene->m_LstPlayerHeroesFilter.size());
}

void BM_AltarQuickSelect(benchmark::State& state) {
    Player p;
    AltarScene* scene = OpenAltar();
    if (!scene) return state.SkipWithError("no altar scene");
    for (auto _ : state) {
        scene->ButtonSmartClick();
        RunFrame();
        state.PauseTiming();
        for (auto& slot : scene->m_LstSlotAltar)
            if (slot->m_HeroModel) scene->OnHeroRemoveFromAltar(slot->m_HeroModel->m_HeroId);
        for (auto& slot : scene->m_LstSlotAltar) slot->SetHeroModel(nullptr);
        state.ResumeTiming();
    }
    state.counters["heroes_shown"] = static_cast<double>(scene->m_LstPlayerHeroesFilter.size());
}

void BM_BreedPickerRefresh(benchmark::State& state) {
    Player p;
    engine::SceneManager::LoadScene(BreedScene::kSceneName);
    for (int i = 0; i < 3; ++i) RunFrame();
    PopupSelectHeroBreed* picker = PopupSelectHeroBreed::ShowUp();
    for (int i = 0; i < 40; ++i) RunFrame();
    if (!picker || !picker->m_PoolGrid) return state.SkipWithError("no breeding picker");
    auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
    StaticData::m_HeroSelectedToBreed_Left = heroes[8];
    StaticData::m_HeroSelectedToBreed_Right = heroes[18];
    int i = 0;
    for (auto _ : state) {
        // Every tab's list, then each refresh of the visible cells with the rules' checks.
        picker->OnTabActive(0, i++ % 7 == 6 ? -1 : i % 7);
        picker->m_PoolGrid->reloadDataToVisibleCell();
        RunFrame();
    }
    state.counters["heroes_listed"] = static_cast<double>(picker->m_LstShown.size());
}

}  // namespace

BENCHMARK(BM_AltarFactionOrStarTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AltarQuickSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreedPickerRefresh)->Unit(benchmark::kMillisecond);
