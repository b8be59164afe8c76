#include "kestrow/Drawing.h"

#include <memory>

#include "engine/Debug.h"
#include "frame/OpenedPopups.h"
#include "render/SceneRenderer.h"
#include "render/Screenshots.h"
#include "render/Window.h"

namespace kestrow {

namespace {

struct State {
    std::unique_ptr<render::ScreenshotRecorder> recorder;
    OpenedPopups popups;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool ParseDrawingFlag(int argc, char** argv, int& i, DrawingOptions& options) {
    std::string a = argv[i];
    if (a == "--window") {
        options.window = true;
        return true;
    }
    if (a == "--screenshots" && i + 1 < argc) {
        options.screenshots = argv[++i];
        return !options.screenshots.empty();
    }
    return false;
}

const char* DrawingUsage() { return " [--screenshots DIR] [--window]"; }

bool StartDrawing(const DrawingOptions& options) {
    if (options.screenshots.empty() && !options.window) return true;
    if (options.window ? !render::Window::Open("Kestrow") : !render::SceneRenderer::Attach()) {
        engine::Debug::LogError("drawing: cannot start the renderer");
        return false;
    }
    if (!options.screenshots.empty())
        S().recorder = std::make_unique<render::ScreenshotRecorder>(options.screenshots,
                                                                    [] { return S().popups.TakeNew(); });
    return true;
}

void StopDrawing() {
    S() = State{};
    render::Window::Close();
    render::SceneRenderer::Detach();
}

}  // namespace kestrow
