// Queries against 1,000 2D colliders (half boxes, half circles, some turned) and software drawing of
// a 1024 x 1024 textured quad. Counters: time per query and pixels per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/Collider2D.h"
#include "engine/Draw.h"
#include "engine/Engine.h"
#include "engine/Matrix.h"
#include "engine/Physics2D.h"
#include "engine/RenderTexture.h"
#include "engine/SceneObject.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"

namespace {

using namespace engine;

// Measures two engine paths, each between its own Engine::Init and Engine::Shutdown so that no
// scene carries over. The query benchmarks pass a lambda to RunQueries, which builds the colliders
// untimed and then times one query per iteration from a shifting start. The quad benchmark fills a
// texture and sets the target and projection before its loop, so only drawing is timed.
constexpr int kColliders = 1000;

// A 40 x 25 grid, 2 units apart, on four layers.
void MakeColliders() {
    for (int i = 0; i < kColliders; ++i) {
        SceneObject* o = SceneObject::Create("Collider");
        // Index 42 lands at (4, 2) on layer 2 as an upright box. Since 40 is a multiple of 4, each
        // column holds one kind: turned boxes on layer 0, upright ones on layer 2, circles on
        // layers 1 and 3.
        o->transform()->SetPosition({static_cast<float>(i % 40) * 2, static_cast<float>(i / 40) * 2, 0});
        o->SetLayer(i % 4);
        if (i % 2) {
            o->Add<CircleCollider2D>()->SetRadius(0.6f);
        } else {
            o->Add<BoxCollider2D>()->SetSize({1, 1});
            if (i % 4 == 0) o->transform()->SetLocalEulerAngles({0, 0, 30});
        }
    }
}

template <typename Query>
void RunQueries(benchmark::State& state, Query query) {
    Engine::Init();
    MakeColliders();
    int64_t hits = 0, n = 0;
    for (auto _ : state) {
        // Rows sit at even heights from 0 to 48, so even values start level with a row and odd
        // ones between rows.
        const float y = static_cast<float>(n % 50);
        hits += query(y) ? 1 : 0;
        ++n;
    }
    benchmark::DoNotOptimize(hits);
    // Rate plus invert turns n over elapsed time into seconds per query: 1000 queries in 0.002 s
    // give 0.000002.
    state.counters["time_per_query"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Shutdown();
}

void BM_Raycast(benchmark::State& state) {
    RunQueries(state, [](float y) { return static_cast<bool>(Physics2D::Raycast({-5, y}, {1, 0.01f})); });
}

void BM_RaycastAll(benchmark::State& state) {
    RunQueries(state, [](float y) { return !Physics2D::RaycastAll({-5, y}, {1, 0.01f}).empty(); });
}

void BM_CircleCast(benchmark::State& state) {
    RunQueries(state, [](float y) {
        return static_cast<bool>(Physics2D::CircleCast({-5, y + 0.5f}, 0.3f, {1, 0}, 100));
    });
}

void BM_BoxCast(benchmark::State& state) {
    RunQueries(state, [](float y) {
        return static_cast<bool>(Physics2D::BoxCast({y, -5}, {0.5f, 0.5f}, 45, {0.01f, 1}, 60, 0b0101));
    });
}

void BM_OverlapPoint(benchmark::State& state) {
    RunQueries(state, [](float y) { return Physics2D::OverlapPoint({y, y * 0.5f}) != nullptr; });
}

void BM_TexturedQuad1024(benchmark::State& state) {
    Engine::Init();
    const bool translucent = state.range(0) != 0;
    const bool turned = state.range(1) != 0;
    Texture2D texture(1024, 1024);
    std::vector<Color32> pixels(1024 * 1024);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i >> 16),
                     static_cast<uint8_t>(translucent ? 128 : 255)};
    texture.SetPixels32(std::move(pixels));
    auto target = RenderTexture::GetTemporary(1024, 1024);
    Draw::SetTarget(target);
    Draw::PixelProjection(1024, 1024, true);
    // Read from the right: centre to the origin, shrink, turn, move back. The 819-pixel square
    // turned by 30 degrees spans about 1119 pixels, so its corners pass the target's edges.
    const Mat4 model = turned ? mat4::Translate({512, 512, 0}) * mat4::RotateZ(30) *
                                    mat4::Scale({0.8f, 0.8f, 1}) * mat4::Translate({-512, -512, 0})
                              : Mat4::identity();
    // The count is cumulative, so the start value is subtracted later to leave this run's pixels.
    const long long before = Draw::pixelsDrawn();
    for (auto _ : state) {
        Draw::TexturedQuad(texture, {0, 0, 1024, 1024}, model);
        benchmark::ClobberMemory();
    }
    state.counters["pixels_per_second"] =
        benchmark::Counter(static_cast<double>(Draw::pixelsDrawn() - before), benchmark::Counter::kIsRate);
    // Detach the target before releasing it, so that Draw doesn't keep a texture handed back to
    // the pool.
    Draw::SetTarget(nullptr);
    RenderTexture::ReleaseTemporary(target);
    Engine::Shutdown();
}

BENCHMARK(BM_Raycast);
BENCHMARK(BM_RaycastAll);
BENCHMARK(BM_CircleCast);
BENCHMARK(BM_BoxCast);
BENCHMARK(BM_OverlapPoint);
BENCHMARK(BM_TexturedQuad1024)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"translucent", "turned"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
