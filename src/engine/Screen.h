#pragma once
// Screen size in pixels and the safe area (lower-left origin). Headless: 1136 x 640, safe area = screen.
#include "engine/Types.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();
    // Set by the window (or tests); a zero-sized safe area means the whole screen.
    static void Set(int width, int height, Rect safeArea = {});
    // Asks the device not to dim or sleep.
    static void KeepAwake(bool on);
    static bool keepAwake();
    static void Reset();
};

}  // namespace engine
