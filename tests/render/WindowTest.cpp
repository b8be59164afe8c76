// The real window under a virtual X display: a mouse click sent through SDL's event queue at a
// button presses it, typed text reaches the open keyboard session, and closing the window quits.
// Starts its own Xvfb on a free display; skipped (with the reason) when Xvfb is not installed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Keyboard.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/testing/UiTesting.h"
#include "render/SceneRenderer.h"
#include "render/Window.h"

namespace {

namespace fs = std::filesystem;

// Looks in three fixed folders, not along PATH. An empty result means not found.
std::string FindXvfb() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (fs::exists(std::string(dir) + "/Xvfb")) return std::string(dir) + "/Xvfb";
    return "";
}

// An Xvfb of our own on a display it chooses, ended with the test program.
class VirtualDisplay {
public:
    // Blocks until the server has written its display number or has closed the pipe by ending. On
    // failure reason holds the text that the fixture shows when it skips.
    bool Start() {
        const std::string xvfb = FindXvfb();
        if (xvfb.empty()) {
            reason = "Xvfb is not installed (scripts/install-deps installs xvfb)";
            return false;
        }
        // Xvfb picks a free display itself and writes its number to the pipe, so test programs
        // running side by side never share (and then kill) one server.
        int fds[2];
        if (pipe(fds) != 0) {
            reason = "no pipe for Xvfb";
            return false;
        }
        // A failed fork gives -1 and falls through the parent's path: the read meets the end of
        // the pipe at once, Stop has nothing to kill, and the caller gets the "no display" reason.
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // The write end stays open across execl, so its number can be passed as text for the
            // server to write to.
            const std::string fd = std::to_string(fds[1]);
            execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            // Reached when execl failed. _exit skips the exit handlers and buffers copied from the
            // test program, and ending closes the pipe, which wakes the waiting parent.
            _exit(127);
        }
        // The parent must give up its copy of the write end, or the read below would wait forever
        // after a server that died without writing.
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) {
            // A server that writes "5" and a line end gives DISPLAY ":5", which the X client code
            // of SDL reads when it connects.
            setenv("DISPLAY", (":" + number).c_str(), 1);
            return true;
        }
        Stop();
        reason = "no display for Xvfb could be started";
        return false;
    }
    // Can be called again, as TearDown and then the destructor do, because pid goes back to -1.
    // The test for a positive pid matters: kill with -1 would signal every process the user may
    // signal. Waiting afterwards leaves no zombie behind.
    void Stop() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    ~VirtualDisplay() { Stop(); }

    pid_t pid = -1;
    std::string reason;
};

class WindowTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The skip leaves SetUp here, but gtest still runs TearDown, so closing the window must
        // also work when none was opened.
        if (!display.Start()) GTEST_SKIP() << display.reason;
        // Both variables have to be set before the window opens, since SDL looks at them when it
        // starts video and creates a renderer.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // A virtual display has no GPU: the software renderer, not a GL driver loaded and dropped again.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        ASSERT_TRUE(render::Window::Open("Kestrow test"));
    }
    void TearDown() override {
        // The window closes while its server still runs. Xlib by default ends the whole program
        // when the connection to the server is lost.
        render::Window::Close();
        display.Stop();
        UiFixture::TearDown();
    }

    // A mouse event at screen pixel p (lower-left origin) in window coordinates (top-left origin).
    static void Push(Uint32 type, engine::Vec2 p) {
        SDL_Event e{};
        e.type = type;
        const float s = render::Window::scale();
        // Flips y and applies the window scale. With a screen height of 640 and scale 1, the point
        // (400, 240) becomes x 400, y 400.
        const int x = static_cast<int>(p.x * s), y = static_cast<int>((engine::Screen::height() - p.y) * s);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
        }
        SDL_PushEvent(&e);
    }

    VirtualDisplay display;
};

TEST_F(WindowTest, AClickInTheWindowPressesTheButton) {
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    engine::SceneObject* button = engine::SceneObject::CreateUi("ButtonOk", canvas);
    auto* t = button->transform();
    // Anchors and pivot at the lower left make the position plain screen pixels: the button covers
    // x 300 to 500 and y 200 to 280. So (100, 100) misses it and (400, 240) is its centre.
    t->SetAnchorMin({0, 0});
    t->SetAnchorMax({0, 0});
    t->SetPivot({0, 0});
    t->SetSizeDelta({200, 80});
    t->SetAnchoredPosition({300, 200});
    button->Add<engine::Image>();
    int clicks = 0;
    button->Add<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    RunFrames(2);

    // Outside the button: nothing.
    Push(SDL_MOUSEMOTION, {100, 100});
    Push(SDL_MOUSEBUTTONDOWN, {100, 100});
    RunFrames(2);
    Push(SDL_MOUSEBUTTONUP, {100, 100});
    RunFrames(2);
    EXPECT_EQ(clicks, 0);

    Push(SDL_MOUSEMOTION, {400, 240});
    Push(SDL_MOUSEBUTTONDOWN, {400, 240});
    // Frames run between press and release, so the two do not arrive together.
    RunFrames(2);
    Push(SDL_MOUSEBUTTONUP, {400, 240});
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

// The window's pixels, as 0x00RRGGBB rows top first.
std::vector<uint32_t> WindowPixels() {
    SDL_Window* window = nullptr;
    // No window handle is at hand here, so ids 1 to 63 are tried and the first that names a window
    // is taken.
    for (Uint32 id = 1; id < 64 && !window; ++id) window = SDL_GetWindowFromID(id);
    std::vector<uint32_t> out;
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    // Without a surface the result is empty, which fails the comparison in the test instead of
    // crashing.
    if (!shown) return out;
    // The conversion fixes the layout at 32 bits per pixel, whatever format the window has, so the
    // rows can be read as uint32_t.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return out;
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be longer than its width times
        // four.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) out.push_back(row[x] & 0x00FFFFFFu);
    }
    SDL_FreeSurface(argb);
    return out;
}

TEST_F(WindowTest, TheWindowShowsEachPictureThoughOnlyItsChangedRectanglesArePushed) {
    // The pixels are compared one to one below, which works only when the window is as large as
    // the picture.
    ASSERT_EQ(render::Window::scale(), 1.f) << "the virtual display holds the screen unscaled";
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    std::vector<engine::Image*> boxes;
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* box = engine::SceneObject::CreateUi("Box", canvas);
        auto* t = box->transform();
        t->SetAnchorMin({0, 0});
        t->SetAnchorMax({0, 0});
        t->SetPivot({0, 0});
        t->SetSizeDelta({90, 60});
        // The boxes start at x 100, 300, 500 and 700 and are 90 wide, so they stand apart and can
        // change separately.
        t->SetAnchoredPosition({100.f + 200.f * static_cast<float>(i), 300});
        boxes.push_back(box->Add<engine::Image>());
        boxes.back()->SetColor({0.2f * static_cast<float>(i), 0.5f, 0.9f, 1});
    }
    // Compares the whole window with the renderer's last frame, so a change that was drawn but not
    // pushed shows up wherever it lies. Alpha is masked off on both sides.
    auto shows = [&](const char* what) {
        const render::Picture& p = render::SceneRenderer::lastFrame();
        std::vector<uint32_t> expected;
        for (uint32_t px : p.pixels()) expected.push_back(px & 0x00FFFFFFu);
        EXPECT_EQ(WindowPixels(), expected) << what;
    };
    RunFrames(2);
    shows("the first picture");
    boxes[1]->SetColor({1, 0, 0, 1});
    RunFrames(1);
    ASSERT_FALSE(render::SceneRenderer::lastDamage().empty());
    // Proves that a small part was redrawn: two neighbouring boxes would already span 290 pixels,
    // so this first rectangle cannot cover both.
    EXPECT_LT(render::SceneRenderer::lastDamage()[0].x1 - render::SceneRenderer::lastDamage()[0].x0, 200);
    shows("a colour changed");
    // The box moves from (500, 300) to (530, 320), so its old and new places overlap. The strip it
    // leaves and the place of the hidden box must both be pushed, or old pixels would stay in the
    // window.
    boxes[2]->transform()->SetAnchoredPosition({530, 320});
    boxes[3]->sceneObject()->SetActive(false);
    RunFrames(1);
    shows("a box moved and one gone");
}

TEST_F(WindowTest, TypedTextGoesToTheKeyboardAndClosingQuits) {
    auto session = engine::Keyboard::Open("ab");
    RunFrames(1);  // text input starts with the session
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The last letter takes two bytes in UTF-8. Backspace has to remove both, turning "abcé" into
    // "abc", as removing one byte would leave a broken character.
    SDL_strlcpy(e.text.text, "cé", sizeof e.text.text);
    SDL_PushEvent(&e);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    // Text and backspace wait in the queue together, so one frame must handle both and in the
    // order they were pushed.
    SDL_PushEvent(&back);
    RunFrames(1);
    EXPECT_EQ(session->text(), "abc");
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&enter);
    RunFrames(1);
    EXPECT_EQ(session->status(), engine::KeyboardSession::Status::Done);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    RunFrames(1);
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

}  // namespace
