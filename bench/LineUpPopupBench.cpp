// The line-up popup over 5,000 owned heroes, 2,000 of them NFT heroes: opening it (filling and judging
// every hero), its first frame (start and first refresh), the frame of the picker's first listing, and one
// tap on a hero with the refresh it runs. Each is one frame of logic and must stay within 16.7 ms; the
// fastest repetition of each is printed against that goal.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "BenchRatios.h"
#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "formation/FormationTemplates.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/settings/FeedbackTemplates.h"
#include "heroes/CanvasHeroPrefab.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kHeroes = 5000;
constexpr int kNftHeroes = 2000;
constexpr float kFrame = 1.f / 60;

using Clock = std::chrono::steady_clock;

void SetUpWorld() {
    engine::Engine::Init();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    FeedbackTemplates::RegisterAll();
    CanvasHeroPrefab::RegisterTemplate();
    HeroPrefabDragDrop::RegisterTemplate();
    ItemCellTemplates::RegisterAll();
    FormationTemplates::RegisterAll();
    auto stat = std::make_shared<HeroModel>();
    stat->m_HeroKey = 1;
    stat->genWeapon = 1;
    DbManager::GetInstance().m_ListHeroModel.push_back(stat);
    PlayerInventory::ResetInstance();
    engine::Random::Seed(44);
    constexpr HeroFaction kFactions[] = {HeroFaction::DARK,     HeroFaction::LIGHT,  HeroFaction::SHADOW,
                                         HeroFaction::FORTRESS, HeroFaction::FOREST, HeroFaction::ABYSS};
    for (int i = 0; i < kHeroes; ++i) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = 100000 + i;
        hero->m_HeroKey = 1;
        hero->m_SpineKey = i % 300;
        hero->genWeapon = 1;
        hero->m_IsHeroNFT = i < kNftHeroes;
        hero->m_Faction = kFactions[i % 6];
        hero->m_Class = HeroClass::MAGE;
        hero->m_Level = engine::Random::Range(1, 200);
        hero->m_Stamina = engine::Random::Range(0, 10);
        PlayerInventory::GetInstance().AddHeroModel(hero);
    }
}

std::shared_ptr<HeroesFormation> SavedLineUp() {
    auto lineUp = std::make_shared<HeroesFormation>();
    lineUp->m_Team.resize(1);
    for (int i = 0; i < 3; ++i) lineUp->m_Team[0].m_LineUpHeroID[i] = 100000 + 7 * i;
    return lineUp;
}

PopupFormationDynamic* Listed();
void Close(PopupFormationDynamic* popup);

// Runs one phase per iteration and times only `timed`; `before` and `after` go untimed. With
// warmPictures the hero thumbnails the picker shows are composed (and cached) beforehand, so the phase
// measures the popup's own work rather than the first composition of those pictures.
template <class Before, class Timed, class After>
void RunPhase(benchmark::State& state, Before before, Timed timed, After after, bool warmPictures = true) {
    SetUpWorld();
    if (warmPictures) Close(Listed());
    for (auto _ : state) {
        PopupFormationDynamic* popup = before();
        const auto start = Clock::now();
        timed(popup);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        after(popup);
    }
    engine::Engine::Shutdown();
}

PopupFormationDynamic* Open() {
    return PopupFormationDynamic::ShowUp(SavedLineUp(), nullptr, nullptr, nullptr);
}

void Close(PopupFormationDynamic* popup) {
    if (popup) engine::DestroyImmediate(popup->sceneObject());
    engine::Engine::RunFrame(kFrame);
}

// The popup with its first frame run and its hero box just shown: the next frame lists the picker.
PopupFormationDynamic* BoxShown() {
    PopupFormationDynamic* popup = Open();
    engine::Engine::RunFrame(kFrame);
    popup->OnClickShowHeroList();
    return popup;
}

// The popup with its picker listed.
PopupFormationDynamic* Listed() {
    PopupFormationDynamic* popup = BoxShown();
    engine::Engine::RunFrame(kFrame);
    return popup;
}

void BM_LineUpOpenFillAndJudge(benchmark::State& state) {
    PopupFormationDynamic* opened = nullptr;
    RunPhase(
        state, [] { return nullptr; }, [&](PopupFormationDynamic*) { opened = Open(); },
        [&](PopupFormationDynamic*) { Close(opened); });
}

void BM_LineUpFirstFrame(benchmark::State& state) {
    RunPhase(
        state, [] { return Open(); }, [](PopupFormationDynamic*) { engine::Engine::RunFrame(kFrame); },
        Close);
}

void BM_LineUpFirstListing(benchmark::State& state) {
    RunPhase(
        state, BoxShown, [](PopupFormationDynamic*) { engine::Engine::RunFrame(kFrame); }, Close);
}

// The same frame with none of the shown heroes' pictures composed yet (their first showing this run).
void BM_LineUpFirstListingColdPictures(benchmark::State& state) {
    RunPhase(
        state, BoxShown, [](PopupFormationDynamic*) { engine::Engine::RunFrame(kFrame); }, Close, false);
}

void BM_LineUpTapWithRefresh(benchmark::State& state) {
    RunPhase(
        state, [] { return Listed(); },
        [](PopupFormationDynamic* popup) {
            popup->OnHeroHeadClick(PlayerInventory::GetInstance().m_LstHeroModel[4000]);
        },
        Close);
}

BENCHMARK(BM_LineUpOpenFillAndJudge)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineUpFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineUpFirstListing)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineUpFirstListingColdPictures)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineUpTapWithRefresh)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchratios::RunAndCompare(argc, argv, [](const benchratios::Recorder& r) {
        std::printf("Line-up popup over %d heroes (%d NFT), one frame of logic each:\n", kHeroes, kNftHeroes);
        r.PrintAgainstFrame("open: filling and judging", "BM_LineUpOpenFillAndJudge");
        r.PrintAgainstFrame("first frame: start and first refresh", "BM_LineUpFirstFrame");
        r.PrintAgainstFrame("first listing of the picker", "BM_LineUpFirstListing");
        r.PrintAgainstFrame("one tap with its refresh", "BM_LineUpTapWithRefresh");
        std::printf("For comparison, not a goal of the popup (the hero pictures' first composition):\n");
        r.PrintAgainstFrame("first listing, no picture composed yet", "BM_LineUpFirstListingColdPictures");
    });
}
