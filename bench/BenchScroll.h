#pragma once
// One frame per iteration, the list scrolled a small step down each frame and back to the top at the end.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/ScrollView.h"

namespace benchscroll {

inline void ScrollEachFrame(benchmark::State& state, engine::ScrollView* scroll, float frame = 1.0f / 60) {
    float y = 1;
    for (auto _ : state) {
        y -= 0.002f;
        if (y < 0) y = 1;
        scroll->SetVerticalNormalizedPosition(y);
        engine::Engine::RunFrame(frame);
    }
}

}  // namespace benchscroll
