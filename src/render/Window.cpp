#include "render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/AudioMixer.h"
#include "engine/Clipboard.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Keyboard.h"
#include "engine/Screen.h"
#include "engine/TextUtf8.h"
#include "render/SceneRenderer.h"

namespace render {

namespace {

// Where the picture goes in the window: scaled to fit, its aspect kept, centred.
struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
};

struct State {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the window's, as last drawn into
    int surfaceW = 0, surfaceH = 0;
    Viewport view;
    std::vector<uint32_t> row;  // one scaled row
    std::vector<SDL_Rect> rects;
    uint64_t uploaded = 0;  // the renderer's drawCount the window shows
    bool exposed = false;   // the window system asked for the picture again
    uint64_t listener = 0;
    float scale = 1;
    bool textInput = false;
};

State& S() {
    static State s;
    return s;
}

// Window coordinates (top-left origin) to screen pixels, lower-left origin, through the viewport.
engine::Vec2 ToScreen(int x, int y) {
    const Viewport& v = S().view;
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    const float kx = v.w > 0 ? w / static_cast<float>(v.w) : 1,
                ky = v.h > 0 ? h / static_cast<float>(v.h) : 1;
    return {(static_cast<float>(x - v.x) + 0.5f) * kx, h - (static_cast<float>(y - v.y) + 0.5f) * ky};
}

void Type(const SDL_Event& e) {
    auto session = engine::Keyboard::Current();
    if (!session || !session->active()) return;
    if (e.type == SDL_TEXTINPUT) {
        session->SetText(session->text() + e.text.text);
        return;
    }
    switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: {
            std::u32string cps = engine::utf8::Decode(session->text());
            if (!cps.empty()) cps.pop_back();
            session->SetText(engine::utf8::Encode(cps));
            break;
        }
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            session->Close(engine::KeyboardSession::Status::Done);
            break;
        case SDLK_ESCAPE:
            session->Close(engine::KeyboardSession::Status::Canceled);
            break;
        default:
            break;
    }
}

Viewport Fit(int windowW, int windowH, int w, int h) {
    const float k = std::min(static_cast<float>(windowW) / static_cast<float>(w),
                             static_cast<float>(windowH) / static_cast<float>(h));
    Viewport v;
    v.w = std::clamp(static_cast<int>(std::lround(static_cast<float>(w) * k)), 1, windowW);
    v.h = std::clamp(static_cast<int>(std::lround(static_cast<float>(h) * k)), 1, windowH);
    v.x = (windowW - v.w) / 2;
    v.y = (windowH - v.h) / 2;
    return v;
}

// The picture's rows [top, bottom) and columns [x0, x1) (rows top first) into the window surface
// through the viewport; the window pixels written are added to rects. Scaled, each window pixel takes
// its nearest picture pixel, so a part copied alone matches the same part of a whole copy.
void Copy(const Picture& p, int x0, int top, int x1, int bottom) {
    State& s = S();
    const Viewport& v = s.view;
    const int64_t pw = p.width(), ph = p.height();
    const int dx0 = v.x + static_cast<int>(x0 * int64_t(v.w) / pw);
    const int dx1 = v.x + static_cast<int>((x1 * int64_t(v.w) + pw - 1) / pw);
    const int dy0 = v.y + static_cast<int>(top * int64_t(v.h) / ph);
    const int dy1 = v.y + static_cast<int>((bottom * int64_t(v.h) + ph - 1) / ph);
    if (dx1 <= dx0 || dy1 <= dy0) return;
    SDL_Surface* surface = s.surface;
    auto* out = static_cast<uint8_t*>(surface->pixels);
    const int bpp = surface->format->BytesPerPixel;
    const uint32_t format = surface->format->format;
    const uint32_t* pixels = p.pixels().data();
    if (v.w == p.width() && v.h == p.height()) {
        SDL_ConvertPixels(x1 - x0, bottom - top, SDL_PIXELFORMAT_ARGB8888, pixels + top * pw + x0,
                          static_cast<int>(pw * 4), format, out + dy0 * surface->pitch + dx0 * bpp,
                          surface->pitch);
    } else {
        s.row.resize(static_cast<size_t>(dx1 - dx0));
        for (int dy = dy0; dy < dy1; ++dy) {
            const int64_t sy =
                std::min<int64_t>(ph - 1, (2 * int64_t(dy - v.y) + 1) * ph / (2 * int64_t(v.h)));
            const uint32_t* src = pixels + sy * pw;
            for (int dx = dx0; dx < dx1; ++dx)
                s.row[static_cast<size_t>(dx - dx0)] =
                    src[std::min<int64_t>(pw - 1, (2 * int64_t(dx - v.x) + 1) * pw / (2 * int64_t(v.w)))];
            SDL_ConvertPixels(dx1 - dx0, 1, SDL_PIXELFORMAT_ARGB8888, s.row.data(), (dx1 - dx0) * 4, format,
                              out + dy * surface->pitch + dx0 * bpp, surface->pitch);
        }
    }
    s.rects.push_back({dx0, dy0, dx1 - dx0, dy1 - dy0});
}

// Puts what changed on screen: the rectangles the renderer drew again, pushed to the display alone;
// the whole picture when the window is new, resized or was lost (exposed, restored). An unchanged
// scene puts nothing.
void Present(const Picture& picture) {
    State& s = S();
    if (!s.window || picture.width() <= 0) return;
    const uint64_t draws = SceneRenderer::drawCount();
    if (draws == s.uploaded && !s.exposed && s.surface) return;
    SDL_Surface* surface = SDL_GetWindowSurface(s.window);  // the same one until the window is resized
    if (!surface || surface->w <= 0 || surface->h <= 0) return;
    const bool whole = s.exposed || surface != s.surface || surface->w != s.surfaceW ||
                       surface->h != s.surfaceH || draws != s.uploaded + 1;
    s.surface = surface;
    s.surfaceW = surface->w;
    s.surfaceH = surface->h;
    s.view = Fit(surface->w, surface->h, picture.width(), picture.height());
    s.rects.clear();
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (whole) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));  // the bars beside the picture
        Copy(picture, 0, 0, picture.width(), picture.height());
    } else {
        for (const Clip& c : SceneRenderer::lastDamage()) {
            const Clip r = c.Intersect(picture.full());
            if (!r.empty()) Copy(picture, r.x0, picture.height() - r.y1, r.x1, picture.height() - r.y0);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole)
        SDL_UpdateWindowSurface(s.window);
    else if (!s.rects.empty())
        SDL_UpdateWindowSurfaceRects(s.window, s.rects.data(), static_cast<int>(s.rects.size()));
    s.uploaded = draws;
    s.exposed = false;
}

}  // namespace

bool Window::Open(const std::string& title) {
    State& s = S();
    if (s.window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Debug::LogError(std::string("Window: no display: ") + SDL_GetError());
        return false;
    }
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // The design resolution scaled to fit the usable area of the display.
    SDL_Rect usable{0, 0, w, h};
    s.scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        s.scale = std::min({1.f, static_cast<float>(usable.w) / static_cast<float>(w),
                            static_cast<float>(usable.h) / static_cast<float>(h)});
    const int ww = std::max(1, static_cast<int>(static_cast<float>(w) * s.scale));
    const int wh = std::max(1, static_cast<int>(static_cast<float>(h) * s.scale));
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!s.window) {
        engine::Debug::LogError(std::string("Window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // The picture goes to the window's own surface (shared memory with the X server, not a GL texture,
    // which without a GPU costs a software GL's threads each frame): only its changed rectangles are
    // pushed to the display.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(s.window) || !SceneRenderer::Attach()) {
        engine::Debug::LogError(std::string("Window: cannot draw: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_StopTextInput();
    // Sound and the system clipboard come with the window.
    engine::AudioMixer::Open();
    engine::Clipboard::UseSystem(true);
    s.listener = SceneRenderer::AddFrameListener([](const Picture& p) {
        Present(p);
        PumpEvents();
    });
    return true;
}

void Window::Close() {
    State& s = S();
    if (s.listener) SceneRenderer::RemoveFrameListener(s.listener);
    if (s.window) {
        engine::Clipboard::UseSystem(false);
        engine::AudioMixer::Close();
        SDL_DestroyWindow(s.window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    s = State{};
}

bool Window::IsOpen() { return S().window != nullptr; }

float Window::scale() { return S().scale; }

void Window::PumpEvents() {
    State& s = S();
    if (!s.window) return;
    // Text input follows the on-screen keyboard.
    auto session = engine::Keyboard::Current();
    const bool typing = session && session->active();
    if (typing != s.textInput) {
        if (typing)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
        s.textInput = typing;
    }
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    s.exposed = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                engine::Input::FeedPress(ToScreen(e.button.x, e.button.y), e.button.button == SDL_BUTTON_RIGHT
                                                                               ? engine::PointerButton::Right
                                                                               : engine::PointerButton::Left);
                break;
            case SDL_MOUSEMOTION:
                engine::Input::FeedMove(ToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                engine::Input::FeedRelease();
                break;
            case SDL_TEXTINPUT:
            case SDL_KEYDOWN:
                Type(e);
                break;
            default:
                break;
        }
    }
    if (quit) engine::Application::Quit();
}

}  // namespace render
