// Frame logic time of a 2,000-widget screen while the pointer moves over it: a root canvas with a
// background, 20 masked panels of 10 rows x 10 buttons (each an Image, a Button and a hover receiver),
// and one frame per iteration with the pointer at a new place. The second case also moves one
// panel every frame, so the cached rectangles below it go stale each frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Mask.h"
#include "engine/PointerEvents.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

using namespace engine;

constexpr int kPanels = 20;  // 5 x 4 over the screen
constexpr int kRows = 10;
constexpr int kCells = 10;
constexpr float kFrame = 1.f / 60;

struct Hover : Behaviour, PointerEnterReceiver, PointerExitReceiver {
    void OnPointerEnter(const PointerEvent&) override { ++entered; }
    void OnPointerExit(const PointerEvent&) override {}
    static inline int entered = 0;
};

// A rectangle at r from the parent's lower-left corner.
SceneObject* Box(const std::string& name, SceneObject* parent, Rect r) {
    SceneObject* o = SceneObject::CreateUi(name, parent);
    o->transform()->SetAnchorMax({0, 0});
    o->transform()->SetAnchorMin({0, 0});
    o->transform()->SetOffsetMin(r.min());
    o->transform()->SetOffsetMax(r.max());
    return o;
}

// Returns the first panel (the one the second case moves).
SceneObject* BuildScreen() {
    SceneObject* canvas = SceneObject::CreateUi("Canvas");
    canvas->Add<Canvas>();
    canvas->Add<GraphicRaycaster>();
    Box("Background", canvas, {0, 0, 1136, 640})->Add<Image>();
    const float pw = 1136.f / 5, ph = 640.f / 4;
    SceneObject* first = nullptr;
    for (int p = 0; p < kPanels; ++p) {
        SceneObject* panel =
            Box("Panel" + std::to_string(p), canvas, {float(p % 5) * pw, float(p / 5) * ph, pw - 4, ph - 4});
        panel->Add<Image>();
        if (!first) first = panel;
        SceneObject* content = Box("Content", panel, {2, 2, pw - 8, ph - 8});
        content->Add<Image>();
        content->Add<Mask>();
        const float cw = (pw - 8) / kCells, ch = (ph - 8) / kRows;
        for (int r = 0; r < kRows; ++r) {
            SceneObject* row = Box("Row" + std::to_string(r), content, {0, float(r) * ch, pw - 8, ch});
            for (int c = 0; c < kCells; ++c) {
                SceneObject* cell = Box("Cell" + std::to_string(c), row, {float(c) * cw, 0, cw - 1, ch - 1});
                cell->Add<Image>();
                cell->Add<Button>();
                cell->Add<Hover>();
            }
        }
    }
    return first;
}

// A point that sweeps the whole screen in a few hundred frames.
Vec2 PointerAt(int64_t i) {
    float t = static_cast<float>(i);
    return {568 + 560 * std::sin(t * 0.013f), 320 + 310 * std::sin(t * 0.031f)};
}

void RunPointerFrames(benchmark::State& state, bool movePanel) {
    Engine::Init();
    SceneObject* panel = BuildScreen();
    Input::FeedMove(PointerAt(0));
    for (int i = 0; i < 3; ++i) Engine::RunFrame(kFrame);  // Starts, first layout
    Hover::entered = 0;
    int64_t i = 0;
    for (auto _ : state) {
        ++i;
        Input::FeedMove(PointerAt(i));
        if (movePanel) panel->transform()->SetAnchoredPosition({float(i % 7), 0});
        Engine::RunFrame(kFrame);
    }
    state.counters["hover_changes"] = Hover::entered;
    Engine::Shutdown();
}

void BM_PointerMovingOver2000Widgets(benchmark::State& state) { RunPointerFrames(state, false); }
void BM_PointerMovingWhileAPanelMoves(benchmark::State& state) { RunPointerFrames(state, true); }

BENCHMARK(BM_PointerMovingOver2000Widgets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerMovingWhileAPanelMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
