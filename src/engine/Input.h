#pragma once
// The primary pointer, polled. The platform layer (or a test) feeds raw presses, moves and releases
// at any time; the frame begin takes a snapshot, so a frame sees what happened since the previous one.
#include "engine/PointerEvents.h"
#include "engine/Types.h"

namespace engine {

class Input {
public:
    // Went down / up since the previous frame (both in one frame for a quick tap).
    static bool PrimaryDown();
    static bool PrimaryUp();
    // Down now.
    static bool PrimaryHeld();
    // Screen px, lower-left origin.
    static Vec2 PointerPosition();
    // Where the press seen this frame (or the one held) began.
    static Vec2 PressPosition();
    static PointerButton button();
    // Time::unscaledTime() of the frame that saw the last press.
    static float PointerDownTime();
    // False until the first feed: no pointer, nothing hovered.
    static bool pointerPresent();

    // Raw input.
    static void FeedPress(Vec2 position, PointerButton button = PointerButton::Left);
    static void FeedMove(Vec2 position);
    static void FeedRelease();

    // Frame phase 1 (hooked in by the event system).
    static void Snapshot();
    static void Reset();
};

}  // namespace engine
