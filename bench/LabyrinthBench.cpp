// A labyrinth floor of 200 rows of four slots (enemy teams of three, potions and supports) with 60
// labyrinth heroes, drawn in world space with the built-in templates. Measured: the status (its bytes
// read and turned into the floor and the heroes), the layout with its sort, and an update after a move
// (the walk, the row cleared, the next two rows updated), frame by frame. Goal: each within one
// 16.7 ms frame of logic.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "BenchHeroCardArt.h"
#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "modes/VuzivadidaScene.h"
#include "modes/labyrinth/ITouchProcessor.h"
#include "modes/labyrinth/MFFloorTemplates.h"
#include "modes/labyrinth/MFMap.h"
#include "modes/labyrinth/MFMapData.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kRows = 200;
constexpr int kSlots = 4;
constexpr int kHeroes = 60;
constexpr int kCatalogue = 8;
constexpr float kFrame = 1.f / 60;
constexpr double kGoalMs = 16.7;
// Slot types by column: a potion, a support, two enemy teams.
constexpr int kTypes[kSlots] = {3, 2, 5, 8};

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// The status with the player on row, slot 0.
engine::Bytes Status(int row) {
    pbdson::PbLabyrinth status;
    status.set_floor(3);
    status.set_maxFloor(10);
    status.set_fishingStatus(2);
    for (int i = 0; i < kHeroes; ++i) {
        pbdson::PbHero hero;
        hero.set_id(1'000'000 + i);
        hero.set_heroId(1 + i % kCatalogue);
        hero.set_level(60);
        hero.info() = {50 + i % 50, 5000 + i};
        status.aHero().push_back(std::move(hero));
    }
    for (int r = 0; r < kRows; ++r)
        for (int s = 0; s < kSlots; ++s) {
            pbdson::PbLabyrinthStage stage;
            stage.set_row(r);
            stage.set_slotIndex(kSlots - 1 - s);  // sent out of order: the parse sorts them
            const int slot = kSlots - 1 - s;
            stage.set_type(r <= row ? -1 : kTypes[slot]);
            stage.set_atkPower(1000L * (r + 1));
            stage.set_playerPosition(r == row && slot == 0);
            stage.set_validPath(r == row + 1);
            if (kTypes[slot] != 3)
                for (int h = 0; h < 3; ++h) {
                    pbdson::PbHero hero;
                    hero.set_heroId(1 + (r + h) % kCatalogue);
                    hero.set_level(50);
                    hero.info() = {100};
                    stage.aHero().push_back(std::move(hero));
                }
            status.maps().push_back(std::move(stage));
        }
    return pbdson::PbMethodSerializer::SerializeToBytes(status).value_or(engine::Bytes{});
}

struct Floor {
    Floor() {
        benchcards::InitWithHeroCardArt();
        auto& catalogue = DbManager::GetInstance().m_ListHeroModel;
        for (int i = 1; i <= kCatalogue; ++i) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroKey = i;
            catalogue.push_back(hero);
        }
        MFFloorTemplates::RegisterAll();
        engine::Instantiate(engine::Templates::Find("Prefabs/Vuzivadida/MFWorld"))
            ->SetName(MFMap::kWorldPath);
        engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        engine::SceneObject* go = engine::SceneObject::CreateUi("MFMap", canvas);
        go->Add<ITouchProcessor>();
        map = go->Add<MFMap>();
        engine::SceneObject::CreateUi("TagBossContainer", go);
        // The scene's status parse only; the floor is laid out here.
        scene = engine::SceneObject::CreateUi("Scene", canvas)->Add<VuzivadidaScene>();
        engine::Engine::RunFrame(kFrame);
        first = Status(0);
        moved = Status(1);
    }
    ~Floor() { engine::Engine::Shutdown(); }
    // The floor view emptied, its objects gone (a frame), outside the timing.
    void Clear(benchmark::State& state) {
        state.PauseTiming();
        map->ClearMap();
        engine::Engine::RunFrame(kFrame);
        state.ResumeTiming();
    }
    std::shared_ptr<MFMapData> Parse(const engine::Bytes& bytes) {
        auto status = NetworkController::ParsePb<pbdson::PbLabyrinth>(&bytes);
        if (status) scene->ParseStatusMap(*status);
        return scene->CurrentMapData();
    }
    MFMap* map = nullptr;
    VuzivadidaScene* scene = nullptr;
    engine::Bytes first, moved;
};

void Report(benchmark::State& state, double slowest) {
    state.counters["slowest_ms"] = slowest;
    state.counters["goal_ms"] = kGoalMs;
    state.counters["met"] = slowest <= kGoalMs ? 1 : 0;
}

void BM_LabyrinthStatus(benchmark::State& state) {
    Floor f;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto map = f.Parse(f.first);
        slowest = std::max(slowest, Ms(start));
        if (!map || map->m_ListRowData.size() != kRows)
            return state.SkipWithError("the floor was not parsed");
    }
    state.counters["rows"] = kRows;
    state.counters["heroes"] = static_cast<double>(f.scene->m_LstPlayerMfHero.size());
    Report(state, slowest);
}

void BM_LabyrinthLayoutAndSort(benchmark::State& state) {
    Floor f;
    auto map = f.Parse(f.first);
    double slowest = 0;
    for (auto _ : state) {
        f.Clear(state);
        const auto start = std::chrono::steady_clock::now();
        f.map->LayoutMap(map);
        f.map->SortListSlotObject();
        slowest = std::max(slowest, Ms(start));
    }
    state.counters["sorted"] = static_cast<double>(f.map->m_SortedOrders.size());
    Report(state, slowest);
}

void BM_LabyrinthUpdateAfterAMove(benchmark::State& state) {
    Floor f;
    auto before = f.Parse(f.first);
    double slowest = 0;
    for (auto _ : state) {
        f.Clear(state);
        state.PauseTiming();
        f.map->LayoutMap(before);
        auto after = f.Parse(f.moved);
        state.ResumeTiming();
        f.map->UpdateMap(after, 0);
        // The walk of one row and the update 0.5 s later, a frame at a time.
        for (int i = 0; i < 45; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine::Engine::RunFrame(kFrame);
            slowest = std::max(slowest, Ms(start));
        }
    }
    Report(state, slowest);
}

}  // namespace

BENCHMARK(BM_LabyrinthStatus)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LabyrinthLayoutAndSort)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LabyrinthUpdateAfterAMove)->Unit(benchmark::kMillisecond)->Iterations(5);
