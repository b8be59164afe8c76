// Hero fusion over a large player: 5,000 heroes of a 300-hero catalogue whose five-star heroes each have
// a four-star form of their faction. Each step with the frame logic it costs: the red dots of the normal
// target list (every visible cell's recipe check, as a refresh of the visible cells), one auto-fill of
// the stage, and one slot's picker candidates. Goal: each within one 16.7 ms frame of logic.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchHeroCardArt.h"
#include "content/DbManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "items/fusion/FuseHeroSS.h"
#include "items/fusion/FusingHeroScene.h"
#include "items/fusion/FusingStage.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "startup/HandTutorial.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"
#include "state/models/HeroStarLink.h"

namespace {

constexpr int kHeroes = 5000;
constexpr int kCatalogue = 300;
constexpr float kFrame = 1.f / 60;
constexpr HeroFaction kFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                     HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

// Catalogue entry i: keys 10.. in threes of one faction, three, four and five stars.
int KeyOf(int i) { return 10 + i; }
int StarOf(int i) { return 3 + i % 3; }
HeroFaction FactionOf(int i) { return kFactions[(i / 3) % 6]; }

std::shared_ptr<HeroModel> Record(int i) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = KeyOf(i);
    hero->m_HeroName = "Hero " + std::to_string(i);
    hero->m_Faction = FactionOf(i);
    hero->m_Star = StarOf(i);
    hero->m_Release = 1;
    return hero;
}

void FillPlayer() {
    auto& db = DbManager::GetInstance();
    for (int i = 0; i < kCatalogue; ++i) {
        db.m_ListHeroModel.push_back(Record(i));
        if (StarOf(i) == 5)
            db.m_ListHeroStarLink.push_back(std::make_shared<HeroStarLink>(KeyOf(i - 1), KeyOf(i), 0, 0));
    }
    auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
    for (int n = 0; n < kHeroes; ++n) {
        // Mostly three- and four-star heroes, spread over the catalogue, one in nine locked.
        const int i = (n * 7) % kCatalogue;
        auto hero = Record(i - i % 3 + (n % 5 == 0 ? 2 : n % 2));
        hero->m_HeroId = 1'000'000 + n;
        hero->m_Level = 1 + (n * 37) % 180;
        hero->m_LockedInList = n % 9 == 0;
        heroes.push_back(hero);
    }
}

struct Screen {
    Screen() {
        benchcards::InitWithHeroCardArt();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        PopupBlockTouch::RegisterTemplate();
        HandTutorial::RegisterTemplates();
        FusingHeroScene::RegisterScene();
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) {});
        FillPlayer();
        // The status is in hand: the scene lists at once.
        StaticData::m_FuseHeroSS = std::make_shared<FuseHeroSS>();
        engine::SceneManager::LoadScene(FusingHeroScene::kSceneName);
        for (int i = 0; i < 40; ++i) engine::Engine::RunFrame(kFrame);
        auto scenes = engine::SceneObject::FindAll<FusingHeroScene>();
        scene = scenes.empty() ? nullptr : scenes[0];
        if (!scene || scene->m_LstHeroModelFilter.empty()) return;
        // The first target selected: its recipe on the stage.
        scene->LoadHeroModel(scene->m_LstHeroModelFilter.front());
        engine::Engine::RunFrame(kFrame);
    }
    ~Screen() { engine::Engine::Shutdown(); }

    FusingHeroScene* scene = nullptr;
};

void BM_FusionTargetRedDots(benchmark::State& state) {
    Screen s;
    if (!s.scene) return state.SkipWithError("no fusion scene");
    for (auto _ : state) s.scene->m_PoolGrid->reloadDataToVisibleCell();
    state.counters["targets"] = static_cast<double>(s.scene->m_LstHeroModelFilter.size());
    state.counters["visible_cells"] = static_cast<double>(s.scene->m_PoolGrid->getListGoCellActive().size());
}

void BM_FusionAutoFill(benchmark::State& state) {
    Screen s;
    if (!s.scene || !s.scene->m_FusingStage->m_FusingSet)
        return state.SkipWithError("no target on the stage");
    for (auto _ : state) s.scene->m_FusingStage->AutoFillHeroToAllSlot();
    state.counters["heroes"] = kHeroes;
}

void BM_FusionSlotCandidates(benchmark::State& state) {
    Screen s;
    if (!s.scene || s.scene->m_FusingStage->m_LstHeroMaterialSlot.empty())
        return state.SkipWithError("no slot on the stage");
    HeroMaterialSlot& slot = *s.scene->m_FusingStage->m_LstHeroMaterialSlot[1];
    size_t offered = 0;
    for (auto _ : state) {
        auto candidates = slot.GetCandidates();
        offered = candidates.size();
        benchmark::DoNotOptimize(candidates);
    }
    state.counters["candidates"] = static_cast<double>(offered);
}

}  // namespace

BENCHMARK(BM_FusionTargetRedDots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FusionAutoFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FusionSlotCandidates)->Unit(benchmark::kMillisecond);
