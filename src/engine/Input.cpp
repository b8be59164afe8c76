/*
 * Holds two copies of the pointer state: a raw one that the Feed calls change at any time, and a
 * frame one that most getters read. Snapshot copies raw to frame, so answers stay steady within a
 * frame. Presses and releases are latched until then, so a tap that starts and ends between two
 * snapshots still shows as both down and up, with held false.
 */
#include "engine/Input.h"

#include "engine/EventSystem.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct RawState {
    bool present = false;
    bool held = false;
    bool pressLatched = false;    // a press since the last snapshot
    bool releaseLatched = false;  // a release since the last snapshot
    Vec2 position;
    Vec2 pressPosition;
    PointerButton button = PointerButton::Left;
};

struct FrameState {
    bool down = false;
    bool up = false;
    bool held = false;
    Vec2 position;
    Vec2 pressPosition;
    PointerButton button = PointerButton::Left;
    float downTime = 0;
};

struct State {
    RawState raw;
    FrameState frame;
};

State& S() {
    static State s;
    // The hook is registered once, on the first use of the state.
    static const bool hooked = (RegisterShutdownHook([] { Input::Reset(); }), true);
    (void)hooked;
    return s;
}

}  // namespace

bool Input::PrimaryDown() { return S().frame.down; }
bool Input::PrimaryUp() { return S().frame.up; }
bool Input::PrimaryHeld() { return S().frame.held; }
Vec2 Input::PointerPosition() { return S().frame.position; }
Vec2 Input::PressPosition() { return S().frame.pressPosition; }
PointerButton Input::button() { return S().frame.button; }
float Input::PointerDownTime() { return S().frame.downTime; }
// Reads the raw state, so it turns true at the first feed without waiting for a snapshot.
bool Input::pointerPresent() { return S().raw.present; }

void Input::FeedPress(Vec2 position, PointerButton button) {
    EventSystem::EnsureHooked();
    RawState& r = S().raw;
    r.present = true;
    r.position = position;
    // A second press while one is held only moves the pointer; the press position and button stay
    // those of the first.
    if (r.held) return;
    r.held = true;
    r.pressLatched = true;
    r.pressPosition = position;
    r.button = button;
}

void Input::FeedMove(Vec2 position) {
    EventSystem::EnsureHooked();
    RawState& r = S().raw;
    r.present = true;
    r.position = position;
}

void Input::FeedRelease() {
    RawState& r = S().raw;
    // A release without a press is ignored, so it cannot report a false up.
    if (!r.held) return;
    r.held = false;
    r.releaseLatched = true;
}

void Input::Snapshot() {
    State& s = S();
    FrameState& f = s.frame;
    f.down = s.raw.pressLatched;
    f.up = s.raw.releaseLatched;
    f.held = s.raw.held;
    f.position = s.raw.position;
    f.pressPosition = s.raw.pressPosition;
    f.button = s.raw.button;
    if (f.down) f.downTime = Time::unscaledTime();
    // Clearing the latches limits each press or release to one frame; a second Snapshot in the
    // same frame would wipe down and up.
    s.raw.pressLatched = false;
    s.raw.releaseLatched = false;
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
