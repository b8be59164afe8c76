// Drawing a busy screen at 1280 x 720 with the software renderer, as a share of the 16.7 ms frame
// budget (the "budget" counter). The screen is busier than the home hub (StartupBench and
// IdleWindowBench run the real one): a top bar of resource counters, a grid of 24 hero cards with
// pictures and texts, a side menu, a masked chat list of rich texts and a popup over a dimmed screen.
// The frame benchmarks compare a whole frame with and without the renderer attached, on an unchanged
// screen and on one whose counter text changes every frame (only its rectangle is drawn again).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/testing/UiBox.h"
#include "render/SceneRenderer.h"

namespace {

using engine::Color;
using engine::SceneObject;

using engine::testing::Box;

engine::Image* Img(const std::string& name, SceneObject* parent, engine::Rect r, Color c,
                   std::shared_ptr<engine::Sprite> sprite = nullptr) {
    auto* i = Box(name, parent, r)->Add<engine::Image>();
    i->SetColor(c);
    i->SetSprite(std::move(sprite));
    return i;
}

void Txt(SceneObject* parent, engine::Rect r, const std::string& text, int size,
         engine::TextAnchor a = engine::TextAnchor::MiddleCenter) {
    auto* t = Box("Text", parent, r)->Add<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(a);
}

std::shared_ptr<engine::Sprite> Portrait() {
    auto tex = std::make_shared<engine::Texture2D>(128, 128);
    std::vector<engine::Color32> px(128 * 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            px[static_cast<size_t>(y * 128 + x)] = {
                static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 2), 160,
                static_cast<uint8_t>((x - 64) * (x - 64) + (y - 64) * (y - 64) < 3600 ? 255 : 0)};
    tex->SetPixels32(px);
    tex->Apply();
    return engine::Sprite::Create(tex, {0, 0, 128, 128}, {0.5f, 0.5f});
}

void BuildBusyScreen() {
    engine::EngineConfig config;
    config.screenWidth = 1280;
    config.screenHeight = 720;
    engine::Engine::Init(config);
    SceneObject* canvas = SceneObject::CreateUi("Canvas");
    auto* c = canvas->Add<engine::Canvas>();
    c->SetReferenceResolution({1280, 720});
    Img("Background", canvas, {0, 0, 1280, 720}, {0.2f, 0.3f, 0.4f, 1});
    auto portrait = Portrait();
    auto* bar = Img("TopBar", canvas, {0, 650, 1280, 70}, {0.8f, 0.7f, 0.4f, 1})->sceneObject();
    for (int i = 0; i < 6; ++i) {
        auto* slot =
            Img("Res" + std::to_string(i), bar, {20.f + 210.f * float(i), 12, 190, 46}, {0.3f, 0.3f, 0.3f, 1})
                ->sceneObject();
        Img("Icon", slot, {4, 4, 38, 38}, {1, 1, 1, 1}, portrait);
        Txt(slot, {46, 0, 140, 46}, std::to_string(12500 * (i + 1)), 22, engine::TextAnchor::MiddleLeft);
    }
    for (int i = 0; i < 24; ++i) {
        const float x = 200.f + 130.f * float(i % 8), y = 400.f - 120.f * float(i / 8);
        auto* card =
            Img("Card" + std::to_string(i), canvas, {x, y, 120, 110}, {0.9f, 0.9f, 0.9f, 1})->sceneObject();
        Img("Portrait", card, {20, 30, 80, 80}, {1, 1, 1, 1}, portrait);
        Txt(card, {0, 14, 120, 18}, "Hero " + std::to_string(i + 1), 16);
        Txt(card, {0, 0, 120, 16}, "<color=#ffd040>Lv " + std::to_string(i * 3 + 1) + "</color>", 14);
    }
    for (int i = 0; i < 8; ++i) {
        auto* b = Img("Menu" + std::to_string(i), canvas, {10, 560.f - 70.f * float(i), 170, 60},
                      {0.4f, 0.6f, 0.4f, 1})
                      ->sceneObject();
        Txt(b, {0, 0, 170, 60}, "Menu item " + std::to_string(i + 1), 20);
    }
    auto* chat = Img("Chat", canvas, {1250 - 200, 20, 220, 600}, {0.1f, 0.1f, 0.1f, 0.8f})->sceneObject();
    chat->Add<engine::Mask>();
    for (int i = 0; i < 15; ++i)
        Txt(chat, {8, 560.f - 44.f * float(i), 204, 40},
            "<color=#80c0ff>Player" + std::to_string(i) + ":</color> see you in the arena tonight", 14,
            engine::TextAnchor::UpperLeft);
    auto* dim = Img("PopupDimScreen", canvas, {0, 0, 1280, 720}, {0, 0, 0, 0.5f})->sceneObject();
    auto* popup = Img("Content", dim, {340, 160, 600, 400}, {1, 1, 1, 1})->sceneObject();
    popup->Add<engine::CanvasGroup>()->SetAlpha(0.95f);
    Txt(popup, {0, 330, 600, 60}, "Daily reward", 32);
    Txt(popup, {40, 120, 520, 200},
        "Log in every day to collect <color=yellow>gold</color>, <color=#ff8080>hero shards</color> and "
        "more.",
        24);
    for (int i = 0; i < 2; ++i) {
        auto* b = Img("Button" + std::to_string(i), popup, {80.f + 240.f * float(i), 30, 200, 70},
                      {0.5f, 0.7f, 1, 1})
                      ->sceneObject();
        Txt(b, {0, 0, 200, 70}, i ? "Later" : "Collect", 26);
    }
    engine::Engine::RunFrame(1.f / 60);
}

void DrawBusyScreen(benchmark::State& state) {
    BuildBusyScreen();
    render::SceneRenderer::Attach();
    engine::Engine::RunFrame(1.f / 60);  // metrics, layouts and glyph caches warm
    render::Picture picture(engine::Screen::width(), engine::Screen::height());
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        render::SceneRenderer::DrawInto(picture);
        benchmark::DoNotOptimize(picture.pixels().data());
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    state.counters["budget"] = ms / (1000.0 / 60.0);
    render::SceneRenderer::Detach();
    engine::Engine::Shutdown();
}
BENCHMARK(DrawBusyScreen)->Unit(benchmark::kMillisecond);

// renderer: 0 none; 1 attached, the screen unchanged (nothing is drawn again after the first frame);
// 2 attached, one counter text changing every frame (each frame drawn).
void FrameOfBusyScreen(benchmark::State& state) {
    BuildBusyScreen();
    const bool drawing = state.range(0) != 0;
    engine::Text* counter = state.range(0) == 2 ? SceneObject::FindFirst<engine::Text>() : nullptr;
    if (drawing) render::SceneRenderer::Attach();
    int n = 0;
    for (auto _ : state) {
        if (counter) counter->SetText(std::to_string(++n));
        engine::Engine::RunFrame(1.f / 60);
    }
    if (drawing) render::SceneRenderer::Detach();
    engine::Engine::Shutdown();
}
BENCHMARK(FrameOfBusyScreen)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"renderer"})->Unit(benchmark::kMillisecond);

}  // namespace
