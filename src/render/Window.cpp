#include "render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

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

struct State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureW = 0, textureH = 0;
    uint64_t uploaded = 0;  // the renderer's drawCount the texture holds
    bool exposed = false;   // the window system asked for the picture again
    uint64_t listener = 0;
    float scale = 1;
    bool textInput = false;
};

State& S() {
    static State s;
    return s;
}

// Window coordinates (logical: SDL maps them to the screen size) to screen pixels, lower-left origin.
engine::Vec2 ToScreen(int x, int y) {
    return {static_cast<float>(x) + 0.5f,
            static_cast<float>(engine::Screen::height()) - (static_cast<float>(y) + 0.5f)};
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

void Present(const Picture& picture) {
    State& s = S();
    if (!s.renderer || picture.width() <= 0) return;
    const bool fresh = !s.texture || s.textureW != picture.width() || s.textureH != picture.height();
    if (fresh) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      picture.width(), picture.height());
        s.textureW = picture.width();
        s.textureH = picture.height();
        SDL_RenderSetLogicalSize(s.renderer, picture.width(), picture.height());
    }
    if (!s.texture) return;
    // An unchanged scene is not drawn again; its picture is shown again only when the window system
    // lost it (exposed, resized, restored): copying a screen each frame costs a good part of a core.
    const bool changed = fresh || s.uploaded != SceneRenderer::drawCount();
    if (!changed && !s.exposed) return;
    if (changed) {
        SDL_UpdateTexture(s.texture, nullptr, picture.pixels().data(), picture.width() * 4);
        s.uploaded = SceneRenderer::drawCount();
    }
    s.exposed = false;
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    SDL_RenderPresent(s.renderer);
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
    s.renderer = SDL_CreateRenderer(s.window, -1, 0);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer || !SceneRenderer::Attach()) {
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
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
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
