#pragma once
// Pointer drivers and UI probes for tests: an EngineFixture with taps, drags and readings of what a
// player would see. Paths are found as EngineFixture::Find finds them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PointerEvents.h"
#include "engine/Types.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {

class UiFixture : public EngineFixture {
protected:
    // Press and release at the centre of the object's rectangle over two frames; true when the
    // click reached the object's click receiver (the nearest at or above it).
    bool Click(std::string_view path);
    // Press and release over two frames at the screen point of the object in the world, through the
    // main camera (the centre of its collider, else its position); true when the click reached the
    // object's click receiver. False with a warning without a main camera.
    bool ClickWorld(std::string_view path);
    // Press at the centre, move by delta in `frames` equal steps (a frame each), release; true when
    // a drag began on the object's drag receiver.
    bool Drag(std::string_view path, Vec2 delta, int frames = 5);
    // Raw pointer input, seen by the next frame.
    void PressAt(Vec2 px, PointerButton button = PointerButton::Left);
    void MoveTo(Vec2 px);
    void Release();
    // Centre of the object's rectangle in screen px (the origin when missing).
    Vec2 CenterOf(std::string_view path) const;

    // The text shown: the object's Text, else its InputField's text, else the first Text below it.
    std::string TextOf(std::string_view path) const;
    // The sorting order the object is drawn with (its sorting canvas's); none without a canvas.
    std::optional<int> SortingOrderOf(std::string_view path) const;
    // Paths of every drawn graphic, bottom first (hit tests go top first).
    std::vector<std::string> DrawOrder() const;
};

}  // namespace engine::testing
