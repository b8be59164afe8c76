#pragma once
// Application state. Focus and pause changes are queued and reach OnApplicationFocus/OnApplicationPause
// of enabled behaviours (creation order) in the next frame's begin phase. Quit runs OnApplicationQuit,
// then shuts the engine down (at the end of the frame when called inside one).
#include <string>

namespace engine {

class Application {
public:
    static bool focused();
    static bool paused();
    static bool runInBackground();
    static void SetRunInBackground(bool on);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isEditor() { return false; }
    static const std::string& persistentDataPath();
    static void Quit();

    // The window or device reports changes (tests: LoseFocus / GainFocus / Pause / Resume).
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);

    // Engine internals.
    static void SetPersistentDataPath(std::string path);
    static void DeliverPendingEvents();  // phase 1
    static void RunPendingQuit();        // end of frame
    static void Reset();
};

}  // namespace engine
