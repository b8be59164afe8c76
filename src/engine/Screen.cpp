/*
 * Keeps one process-wide record of the screen that the static methods read and write. A change of
 * size also invalidates transform placements and then notifies every root, persistent ones
 * included; a change of safe area alone only stores the new rectangle.
 */
#include "engine/Screen.h"

#include "engine/SceneObject.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 1136;
constexpr int kDefaultHeight = 640;

struct State {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    Rect safeArea;  // empty = whole screen
    bool keepAwake = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

int Screen::width() { return S().width; }

int Screen::height() { return S().height; }

Rect Screen::safeArea() {
    const State& s = S();
    // Either side at zero or below selects the whole screen, so 1136 x 0 also yields (0, 0, 1136,
    // 640) at the default size.
    if (s.safeArea.width <= 0 || s.safeArea.height <= 0)
        return Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
    return s.safeArea;
}

void Screen::Set(int width, int height, Rect safeArea) {
    State& s = S();
    bool resized = s.width != width || s.height != height;
    s.width = width;
    s.height = height;
    s.safeArea = safeArea;
    // Rectangles anchored in the screen follow it.
    if (!resized) return;
    Transform::InvalidateAllPlacements();
    for (SceneObject* root : SceneObject::AllRoots()) root->transform()->NotifyDimensionsMaybeChanged();
}

void Screen::KeepAwake(bool on) { S().keepAwake = on; }

bool Screen::keepAwake() { return S().keepAwake; }

void Screen::Reset() {
    S() = State{};
    Transform::InvalidateAllPlacements();
}

}  // namespace engine
