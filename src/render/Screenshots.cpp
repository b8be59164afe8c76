#include "render/Screenshots.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "render/SceneRenderer.h"

namespace render {

namespace {

// Object and scene names become file names: anything but letters, digits, '-' and '_' turns to '_'.
std::string FileSafe(const std::string& name) {
    std::string out;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        out.push_back(ok ? c : '_');
    }
    return out.empty() ? "screen" : out.substr(0, 80);
}

}  // namespace

bool SavePng(const Picture& picture, const std::string& path) {
    if (picture.width() <= 0 || picture.height() <= 0) {
        engine::Debug::LogError("Screenshot: nothing drawn yet for " + path);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.pixels().data()),
                                                              picture.width(), picture.height(), 32,
                                                              picture.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        engine::Debug::LogError(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) engine::Debug::LogError("Screenshot: cannot write " + path + ": " + IMG_GetError());
    return ok;
}

ScreenshotRecorder::ScreenshotRecorder(std::string dir, Watcher watcher, float settleSeconds)
    : m_dir(std::move(dir)), m_watcher(std::move(watcher)), m_settle(settleSeconds) {
    std::error_code ec;
    std::filesystem::create_directories(m_dir, ec);
    if (ec) engine::Debug::LogError("Screenshot: cannot make " + m_dir + ": " + ec.message());
    m_listener = SceneRenderer::AddFrameListener([this](const Picture& p) { OnFrame(p); });
    m_sceneHandler = engine::SceneManager::sceneLoaded().AddListener([this](engine::Scene scene) {
        // Loaded at the end of a frame: drawn from the next one on.
        m_pending.push_back(
            {engine::Time::frameCount() + 1, scene.name(), engine::Time::unscaledTimeAsDouble() + m_settle});
    });
}

ScreenshotRecorder::~ScreenshotRecorder() {
    SceneRenderer::RemoveFrameListener(m_listener);
    engine::SceneManager::sceneLoaded().RemoveListener(m_sceneHandler);
}

void ScreenshotRecorder::OnFrame(const Picture& picture) {
    const double now = engine::Time::unscaledTimeAsDouble();
    if (m_watcher)
        for (std::string& name : m_watcher())
            m_pending.push_back({engine::Time::frameCount(), std::move(name), now + m_settle});
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->due > now + 1e-9) {
            ++it;
            continue;
        }
        char frame[16];
        std::snprintf(frame, sizeof frame, "%06d", it->frame);
        // Two openings of one name in one frame each keep their picture.
        const std::string stem = m_dir + "/" + frame + "-" + FileSafe(it->name);
        std::string path = stem + ".png";
        for (int n = 2; std::find(m_written.begin(), m_written.end(), path) != m_written.end(); ++n)
            path = stem + "-" + std::to_string(n) + ".png";
        if (SavePng(picture, path)) {
            engine::Debug::Log("screenshot: " + path);
            m_written.push_back(path);
        }
        it = m_pending.erase(it);
    }
}

}  // namespace render
