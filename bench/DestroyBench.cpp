// Ending many owners at once: a root with 4,000 children (and 8,000, to show the cost grows linearly),
// each with a behaviour that owns a routine, a repeating timer and a tween on its transform, destroyed
// in one DestroyImmediate, deactivated in one SetActive(false), or each child destroyed on its own
// (Destroy, then the end of the frame). Building the tree is not timed.
#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace {

using namespace engine;

struct Owner : Behaviour {};

Routine Forever() {
    for (;;) co_await NextFrame{};
}

SceneObject* BuildTree(int children) {
    SceneObject* root = SceneObject::Create("Root");
    for (int i = 0; i < children; ++i) {
        SceneObject* child = SceneObject::Create("Child", root);
        auto* owner = child->Add<Owner>();
        owner->StartCoroutine(Forever());
        owner->Every(1, [] {});
        tween::Scale(child->transform(), 2, 10);
    }
    return root;
}

void BM_DestroyRootOfOwners(benchmark::State& state) {
    Engine::Init();
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject* root = BuildTree(static_cast<int>(state.range(0)));
        Engine::RunFrame(1.f / 60);
        state.ResumeTiming();
        DestroyImmediate(root);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Shutdown();
}
BENCHMARK(BM_DestroyRootOfOwners)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_DeactivateRootOfOwners(benchmark::State& state) {
    Engine::Init();
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject* root = BuildTree(static_cast<int>(state.range(0)));
        Engine::RunFrame(1.f / 60);
        state.ResumeTiming();
        root->SetActive(false);
        state.PauseTiming();
        DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Shutdown();
}
BENCHMARK(BM_DeactivateRootOfOwners)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_DestroyEachOfOwners(benchmark::State& state) {
    Engine::Init();
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject* root = BuildTree(static_cast<int>(state.range(0)));
        Engine::RunFrame(1.f / 60);
        state.ResumeTiming();
        for (int i = 0; i < root->childCount(); ++i) Destroy(root->GetChild(i));
        Engine::RunFrame(1.f / 60);
        state.PauseTiming();
        DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Shutdown();
}
BENCHMARK(BM_DestroyEachOfOwners)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
