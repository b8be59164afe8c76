// Ending many owners at once: a root with 1,000 to 16,000 children (doubling, to show how the cost grows),
// each with a behaviour that owns a routine, a repeating timer and a tween on its transform, destroyed
// in one DestroyImmediate, deactivated in one SetActive(false), or each child destroyed on its own
// (Destroy, then the end of the frame). Building the tree is not timed. Goal: 8,000 owners within 8 ms,
// and twice the owners at most 2.2 times the time.
#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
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

// Times end(root) on a fresh tree per iteration; whatever is left of the tree goes untimed.
template <typename End>
void RunEnding(benchmark::State& state, End end) {
    Engine::Init();
    for (auto _ : state) {
        state.PauseTiming();
        Ref<SceneObject> root(BuildTree(static_cast<int>(state.range(0))));
        Engine::RunFrame(1.f / 60);
        state.ResumeTiming();
        end(root.get());
        state.PauseTiming();
        if (root) DestroyImmediate(root.get());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Shutdown();
}

void BM_DestroyRootOfOwners(benchmark::State& state) {
    RunEnding(state, [](SceneObject* root) { DestroyImmediate(root); });
}
void BM_DeactivateRootOfOwners(benchmark::State& state) {
    RunEnding(state, [](SceneObject* root) { root->SetActive(false); });
}
void BM_DestroyEachOfOwners(benchmark::State& state) {
    RunEnding(state, [](SceneObject* root) {
        for (int i = 0; i < root->childCount(); ++i) Destroy(root->GetChild(i));
        Engine::RunFrame(1.f / 60);
    });
}

// 1,000 to 16,000 owners, doubling.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int n = 1000; n <= 16000; n *= 2) b->Arg(n);
}

BENCHMARK(BM_DestroyRootOfOwners)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeactivateRootOfOwners)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyEachOfOwners)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
