// One frame of the draw-a-line game in play: its fixed step (bodies, contacts) with a 300-point
// stroke, the character and ten enemies chasing it, and the frame's casts (the enemies' rays, the
// character's circle, the trap's box). Goal: within a tenth of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lua/savedog/CheckCollision.h"
#include "lua/savedog/EnemyControll.h"
#include "lua/savedog/EnemyPool.h"
#include "lua/savedog/GameSaveDogControll.h"
#include "lua/savedog/Line.h"
#include "lua/savedog/LinesDrawer.h"
#include "lua/savedog/SaveDogTemplates.h"

namespace {

constexpr float kStep = 1.f / 64;
constexpr double kGoalSeconds = 0.1 * 0.0167;

void BM_SaveDogFrame(benchmark::State& state) {
    engine::Engine::Init();
    SaveDogTemplates::RegisterAll();
    engine::SceneObject* field = engine::Instantiate(engine::Templates::Find(SaveDogTemplates::kPlayField));
    engine::Engine::RunFrame(kStep);
    auto* game = field->Get<GameSaveDogControll>();
    // Hits are tested but end nothing, so that every frame is one of play.
    game->target->Get<CheckCollision>()->SetCollisionCallback({});
    LinesDrawer* drawer = game->LineDrawer.get();
    drawer->BeginDraw();
    Line* line = drawer->currentLine.get();
    for (int i = 0; i < 300; ++i) line->AddPoint({-6 + 0.04f * float(i), -1.5f + 0.3f * float((i / 25) % 2)});
    drawer->EndDraw();
    for (int i = 0; i < 10; ++i) {
        engine::SceneObject* enemy =
            engine::Instantiate(engine::Templates::Find(SaveDogTemplates::kEnemy), field);
        enemy->transform()->SetPosition({-7 + 1.5f * float(i), 3, 0});
        auto* e = enemy->Get<EnemyControll>();
        e->SetTarget(game->target.get());
        e->state = GameSaveDogState::attack;
    }
    engine::Engine::RunFrame(kStep);
    GameSaveDogControll::SetState(GameSaveDogState::onPlayIdle);
    for (auto _ : state) engine::Engine::RunFrame(kStep);
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Engine::Shutdown();
}

BENCHMARK(BM_SaveDogFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("goal: one frame of play within %.0f us (a tenth of a 16.7 ms frame)\n", kGoalSeconds * 1e6);
    return 0;
}
