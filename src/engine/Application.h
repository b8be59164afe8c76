#pragma once
// Application state. Focus and pause changes are queued and reach OnApplicationFocus/OnApplicationPause
// of enabled behaviours (creation order) in the next frame's begin phase. Quit runs OnApplicationQuit,
// then shuts the engine down (at the end of the frame when called inside one).
#include <string>
#include <vector>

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

    // Opens a link with the system: http and https, and the schemes allowed by AllowUrlScheme; any
    // other link is refused with a warning. Headless, an opened link is only recorded (OpenedUrls).
    static bool OpenURL(const std::string& url);
    // Lets OpenURL open links of that scheme too (compared without regard to case, e.g. "mailto").
    static void AllowUrlScheme(const std::string& scheme);
    // The links opened since the start (or the last engine shutdown), in order.
    static const std::vector<std::string>& OpenedUrls();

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
