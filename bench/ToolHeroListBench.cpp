// The developer tools' hero list and team panel over a roster of 5,000 tool heroes, each step with the
// frame it runs in: the sorted load, a faction tab, a search of 50 ids, the reload after a click, and
// the team panel showing a team whose heroes stand at the end of the roster. Goal: each within one
// 16.7 ms frame of logic. The roster's pictures are drawn once before the steps (a picture's first
// drawing is the hero pictures' cost, the same in every hero list).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchHeroCardArt.h"
#include "content/ResourceHelper.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"
#include "formation/HeroesTeam.h"
#include "heroes/CanvasHeroPrefab.h"
#include "state/models/HeroModel.h"
#include "tools/DevTools.h"
#include "tools/ToolFormationHeroListV2.h"
#include "tools/ToolPanelFormationV2.h"

namespace {

constexpr int kRoster = 5000;
constexpr float kFrame = 1.f / 60;
constexpr HeroFaction kFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                     HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

std::shared_ptr<ToolFormationHeroListV2::HeroList> Roster() {
    auto roster = std::make_shared<ToolFormationHeroListV2::HeroList>();
    for (int i = 0; i < kRoster; ++i) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 11;
        hero->m_HeroId = 1'000'000 + i;
        hero->m_Faction = kFactions[i % 6];
        hero->m_Level = 1 + (i * 37) % 90;
        hero->m_Stamina = (i * 11) % 10;
        hero->m_IsHeroNFT = i % 13 == 0;
        hero->m_Class = HeroClass::MAGE;
        hero->genWeapon = 1;
        roster->push_back(hero);
    }
    return roster;
}

struct Screen {
    Screen() {
        benchcards::InitWithHeroCardArt();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        DevTools::Register();
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        roster = Roster();
        list = engine::Instantiate(engine::Resources::LoadTemplate(ToolFormationHeroListV2::kTemplatePath),
                                   canvas)
                   ->Get<ToolFormationHeroListV2>();
        list->m_Heroes = roster;
        panel =
            engine::Instantiate(engine::Resources::LoadTemplate(ToolPanelFormationV2::kTemplatePath), canvas)
                ->Get<ToolPanelFormationV2>();
        panel->m_LstAllHeroes = roster;
        for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
        // The hero pictures are composed once per look and kept by the heroes' picture cache: visit each
        // tab once, so the steps below measure the list and not the first drawing of a picture.
        for (int tab = 1; tab <= 6; ++tab) list->OnTabActive(0, tab);
        list->LoadListHero();
        engine::Engine::RunFrame(kFrame);
    }
    ~Screen() { engine::Engine::Shutdown(); }

    engine::SceneObject* canvas = nullptr;
    std::shared_ptr<ToolFormationHeroListV2::HeroList> roster;
    ToolFormationHeroListV2* list = nullptr;
    ToolPanelFormationV2* panel = nullptr;
};

void BM_ToolHeroListSortedLoad(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.list->LoadListHero();
        engine::Engine::RunFrame(kFrame);
    }
}

void BM_ToolHeroListFactionTab(benchmark::State& state) {
    Screen s;
    int i = 0;
    for (auto _ : state) {
        s.list->OnTabActive(0, 1 + (i++ % 6));
        engine::Engine::RunFrame(kFrame);
    }
}

void BM_ToolHeroListSearch50Ids(benchmark::State& state) {
    Screen s;
    std::string ids;
    for (int i = 0; i < 50; ++i) ids += std::to_string(1'000'000 + i * 97) + ",";
    s.list->m_InputSearch->SetTextWithoutNotify(ids);
    for (auto _ : state) {
        s.list->SearchHero();
        engine::Engine::RunFrame(kFrame);
    }
}

void BM_ToolHeroListReLoadAfterClick(benchmark::State& state) {
    Screen s;
    int i = 0;
    for (auto _ : state) {
        s.list->lstHeroSelectd = {1'000'000 + (i++ % kRoster)};
        s.list->ReLoad();
        engine::Engine::RunFrame(kFrame);
    }
}

void BM_ToolPanelFormationSetTeam(benchmark::State& state) {
    Screen s;
    auto team = std::make_shared<HeroesTeam>();
    for (int i = 0; i < HeroesTeam::kSlots; ++i) team->m_LineUpHeroID[i] = 1'000'000 + kRoster - 1 - i;
    for (auto _ : state) {
        s.panel->SetHeroFomation(team);
        engine::Engine::RunFrame(kFrame);
    }
}

BENCHMARK(BM_ToolHeroListSortedLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolHeroListFactionTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolHeroListSearch50Ids)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolHeroListReLoadAfterClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolPanelFormationSetTeam)->Unit(benchmark::kMillisecond);

}  // namespace
