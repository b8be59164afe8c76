#pragma once
// Pictures of the screen as PNG files. The recorder writes "<dir>/<frame>-<name>.png" for each
// scene load (the scene's name) and for each name the app's watcher reports as newly opened (its
// popups), once what opened has had settleSeconds of real time to finish its opening animation; the
// frame in the name is the frame it opened on.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/Picture.h"

namespace render {

// False plus an error line when the file cannot be written.
bool SavePng(const Picture& picture, const std::string& path);

class ScreenshotRecorder {
public:
    // Names of what opened since the last call (the app's popups), asked once a drawn frame.
    using Watcher = std::function<std::vector<std::string>()>;

    // Needs the renderer attached (SceneRenderer::Attach); makes dir when missing.
    ScreenshotRecorder(std::string dir, Watcher watcher, float settleSeconds = 0.5f);
    ~ScreenshotRecorder();
    ScreenshotRecorder(const ScreenshotRecorder&) = delete;
    ScreenshotRecorder& operator=(const ScreenshotRecorder&) = delete;

    // Paths written so far, in order.
    const std::vector<std::string>& written() const { return m_written; }
    // A picture was due and could not be written (logged).
    bool failed() const { return m_failed; }

private:
    struct Pending {
        int frame;
        std::string name;
        double due;
    };
    void OnFrame(const Picture& picture);

    std::string m_dir;
    Watcher m_watcher;
    float m_settle;
    std::vector<Pending> m_pending;
    std::vector<std::string> m_written;
    bool m_failed = false;
    uint64_t m_listener = 0;
    uint64_t m_sceneHandler = 0;
};

}  // namespace render
