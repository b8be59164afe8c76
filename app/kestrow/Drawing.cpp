/*
 * Turns the drawing flags into a running renderer with a picture recorder and a layout check, and
 * takes them down again. Both recorders learn what to record through one callback, which merges
 * newly opened popups, the login scene's boxes and names asked for by hand into one list per
 * frame. All of it lives in a single state object that StartDrawing fills and StopDrawing resets.
 * The path checks stand apart from that state, so they can run before any renderer exists.
 */
#include "kestrow/Drawing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "frame/base/BasePopup.h"
#include "frame/base/OpenedPopups.h"
#include "render/LayoutCheck.h"
#include "render/SceneRenderer.h"
#include "render/Screenshots.h"
#include "render/Window.h"
#include "startup/LoginScene.h"

namespace kestrow {

namespace {

// Lives as long as the program, but StopDrawing assigns a fresh one, so nothing seen in one
// drawing run carries into the next.
struct State {
    std::unique_ptr<render::ScreenshotRecorder> recorder;
    std::unique_ptr<render::LayoutCheckRecorder> layoutCheck;
    OpenedPopups popups;
    bool loginShown = false, serversShown = false;
    // What opened, taken once a frame: the picture and the check each ask for it in the same frame.
    int openedFrame = -1;
    std::vector<std::string> opened;
    std::vector<std::string> asked;  // checks a walk asked for
};

State& S() {
    static State s;
    return s;
}

bool Shows(const engine::Ref<engine::SceneObject>& box) { return box && box->activeInHierarchy(); }

// Reports name once each time the box comes up.
void Report(bool shown, bool& wasShown, const char* name, std::vector<std::string>& names) {
    // Only the change from hidden to shown counts: hidden, shown, shown, hidden, shown over five
    // calls gives the name twice.
    if (shown && !wasShown) names.push_back(name);
    wasShown = shown;
}

// The popups that opened, and the login scene's login and server boxes each time they come up: the
// sign-in and the server choice are boxes of the scene, not popups.
std::vector<std::string> TakeOpened() {
    // Taking empties the sources, so a second call in the same frame would miss what the first
    // returned; callers go through OpenedThisFrame. With no login scene both flags fall back to
    // false, and its boxes are reported afresh when it returns.
    State& s = S();
    std::vector<std::string> names = s.popups.TakeNew();
    LoginScene* login = LoginScene::Instance.get();
    Report(login && Shows(login->m_BoxLogin), s.loginShown, "BoxLogin", names);
    Report(login && Shows(login->m_BoxServers), s.serversShown, "BoxServers", names);
    names.insert(names.end(), s.asked.begin(), s.asked.end());
    s.asked.clear();
    return names;
}

// The same names to every asker within one frame.
std::vector<std::string> OpenedThisFrame() {
    State& s = S();
    // The first asker in a frame drains the sources and the second gets the kept copy. A name
    // asked for after that waits for the next frame's take.
    if (s.openedFrame != engine::Time::frameCount()) {
        s.openedFrame = engine::Time::frameCount();
        s.opened = TakeOpened();
    }
    return s.opened;
}

// The popups open now, for the check's screens and ways out.
render::LayoutScope OpenPopups() {
    render::LayoutScope scope;
    for (BasePopup* popup : engine::SceneObject::FindAll<BasePopup>())
        if (popup->sceneObject()->activeInHierarchy()) scope.popups.push_back(popup->sceneObject());
    return scope;
}

}  // namespace

// False covers both a foreign flag and a bad value. A flag that comes last leaves i alone, while
// an empty value has already moved i on to it.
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
    if (a == "--layout-check" && i + 1 < argc) {
        options.layoutCheck = argv[++i];
        return !options.layoutCheck.empty();
    }
    return false;
}

const char* DrawingUsage() { return " [--screenshots DIR] [--window] [--layout-check FILE]"; }

namespace {

std::string Kind(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "is a device";
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return "is a pipe or socket";
    return S_ISREG(st.st_mode) ? "is a file" : "is not a regular file";
}

// A file opened for appending at every check: a pipe or a device there would hold or swallow it.
std::string CheckOutputFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return path + " " + Kind(st);
        if (::access(path.c_str(), W_OK) != 0) return "cannot write " + path + ": " + std::strerror(errno);
        return {};
    }
    // ENOTDIR goes on to the folder test, which words it better: for "notes.txt/out", where
    // notes.txt is a file, the answer is that notes.txt is no folder.
    if (errno != ENOENT && errno != ENOTDIR) return "cannot write " + path + ": " + std::strerror(errno);
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "out.txt" has no parent part and lands in the working folder.
    if (folder.empty()) folder = ".";
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return "cannot write " + path + ": " + folder + " is no folder";
    // Making a new entry in a folder needs search permission as well as write permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write " + path + ": " + std::strerror(errno);
    return {};
}

std::string CheckOutputFolder(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return path + " " + Kind(st);
    std::error_code ec;
    // An existing folder is no error here. The check has a side effect: a missing folder is made,
    // parents included.
    std::filesystem::create_directories(path, ec);
    if (ec) return "cannot make " + path + ": " + ec.message();
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        return "cannot write in " + path + ": " + std::strerror(errno);
    return {};
}

}  // namespace

std::string CheckDrawingPaths(const DrawingOptions& options) {
    if (!options.layoutCheck.empty())
        if (std::string why = CheckOutputFile(options.layoutCheck); !why.empty())
            return "--layout-check refused (" + why + ")";
    if (!options.screenshots.empty())
        if (std::string why = CheckOutputFolder(options.screenshots); !why.empty())
            return "--screenshots refused (" + why + ")";
    return {};
}

bool StartDrawing(const DrawingOptions& options) {
    if (options.screenshots.empty() && !options.window && options.layoutCheck.empty()) return true;
    // Opening the window takes the place of attaching the renderer directly; either must succeed
    // before a recorder is made.
    if (options.window ? !render::Window::Open("Kestrow") : !render::SceneRenderer::Attach()) {
        engine::Debug::LogError("drawing: cannot start the renderer");
        return false;
    }
    if (!options.screenshots.empty())
        S().recorder = std::make_unique<render::ScreenshotRecorder>(options.screenshots, OpenedThisFrame);
    if (!options.layoutCheck.empty())
        S().layoutCheck =
            std::make_unique<render::LayoutCheckRecorder>(options.layoutCheck, OpenedThisFrame, OpenPopups);
    return true;
}

void AskForCheck(std::string name) {
    // Without a recorder nobody drains the list, so the name is dropped instead of piling up.
    if (S().recorder || S().layoutCheck) S().asked.push_back(std::move(name));
}

void AskForStepCheck(std::string step) {
    // Goes straight to the layout check, past the shared list, which would also cause a picture.
    if (S().layoutCheck) S().layoutCheck->AskAfterStep(std::move(step));
}

bool LayoutCheckPending() { return S().layoutCheck && S().layoutCheck->Pending(); }

bool StopDrawing() {
    // Read before the reset below, which destroys the recorders that hold the answer. A recorder
    // that was never made counts as no failure.
    const bool written =
        !(S().recorder && S().recorder->failed()) && !(S().layoutCheck && S().layoutCheck->failed());
    // The recorders go first, while the window and the renderer still exist.
    S() = State{};
    render::Window::Close();
    render::SceneRenderer::Detach();
    return written;
}

}  // namespace kestrow
