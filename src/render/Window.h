#pragma once
// An SDL window showing the renderer's frames: the design resolution (the engine's screen size)
// scaled to fit the display (and the window, its aspect kept). Only the rectangles the renderer drew
// again are copied to the window's surface and pushed to the display; the whole picture when the window
// system asks for it again; events are handled every frame. Mouse presses, moves and releases become
// the engine's pointer (screen pixels, lower-left origin); typed text, Backspace, Return and Escape go to the
// open on-screen keyboard session; closing the window quits the application.
#include <cstdint>
#include <string>

namespace render {

class Window {
public:
    // Opens the window and attaches the renderer (SceneRenderer::Attach). False plus an error line
    // when there is no display or the renderer cannot attach.
    static bool Open(const std::string& title);
    static void Close();
    static bool IsOpen();
    // Handles the pending window events now (also done after each drawn frame).
    static void PumpEvents();
    // Window pixels per screen pixel.
    static float scale();
};

}  // namespace render
