#include "kestrow/Drawing.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Debug.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "frame/BasePopup.h"
#include "render/SceneRenderer.h"
#include "render/Screenshots.h"
#include "render/Window.h"

namespace kestrow {

namespace {

struct State {
    std::unique_ptr<render::ScreenshotRecorder> recorder;
    std::vector<engine::Ref<BasePopup>> seen;
};

State& S() {
    static State s;
    return s;
}

// Popups that appeared since the last call, by their template's name.
std::vector<std::string> NewPopups() {
    State& s = S();
    std::erase_if(s.seen, [](const engine::Ref<BasePopup>& r) { return !r; });
    std::vector<std::string> names;
    for (BasePopup* p : engine::SceneObject::FindAll<BasePopup>()) {
        bool known = std::any_of(s.seen.begin(), s.seen.end(), [p](const auto& r) { return r.get() == p; });
        if (known) continue;
        s.seen.emplace_back(p);
        std::string name = p->sceneObject()->name();
        if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
        names.push_back(name);
    }
    return names;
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
        S().recorder = std::make_unique<render::ScreenshotRecorder>(options.screenshots, NewPopups);
    return true;
}

void StopDrawing() {
    S() = State{};
    render::Window::Close();
    render::SceneRenderer::Detach();
}

}  // namespace kestrow
