/*
 * Turns rendered frames into PNG files, either on request or some time after a scene or a named
 * item opens. The recorder's two listeners feed one queue: scene loads add entries directly, and
 * each drawn frame first adds the watcher's names and then saves the entries whose time has come.
 * Saving wraps the picture's pixels without copying, encodes them into a byte vector and only then
 * touches the disk, so an encoding failure leaves an existing file alone.
 */
#include "render/Screenshots.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "render/SceneRenderer.h"

namespace render {

namespace {

// Object and scene names become file names: anything but letters, digits, '-' and '_' turns to '_'.
std::string FileSafe(const std::string& name) {
    // Works byte by byte, so a two-byte UTF-8 letter gives two underscores: "é1" becomes "__1".
    // The cut at 80 therefore never splits a character.
    std::string out;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        out.push_back(ok ? c : '_');
    }
    return out.empty() ? "screen" : out.substr(0, 80);
}

// The encoder writes into memory, so that the file's own write and close can be checked: SDL's file
// stream reports neither.
size_t SDLCALL GrowWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* from = static_cast<const uint8_t*>(data);
    // size * count is the byte total, but SDL expects the number of items written back, not bytes.
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}
size_t SDLCALL NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
Sint64 SDLCALL GrowSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// Only the position is asked for (the end: everything is appended).
Sint64 SDLCALL GrowSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    return offset == 0 && whence != RW_SEEK_SET ? GrowSize(rw) : -1;
}
int SDLCALL KeepOpen(SDL_RWops*) { return 0; }

bool Encode(SDL_Surface* surface, std::vector<uint8_t>& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->size = GrowSize;
    rw->seek = GrowSeek;
    rw->read = NoRead;
    rw->write = GrowWrite;
    rw->close = KeepOpen;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    // The 0 tells SDL_image not to close the stream, so it is freed below on success and failure
    // alike; the bytes stay in the caller's vector.
    const bool ok = IMG_SavePNG_RW(surface, rw, 0) == 0 && !png.empty();
    SDL_FreeRW(rw);
    return ok;
}

// The whole file or none: a failed write or close removes what was written.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    // O_NONBLOCK makes opening a FIFO that has no reader fail at once instead of hanging the
    // frame.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = engine::Files::WriteErrorText(errno);
        return false;
    }
    bool ok = engine::Files::WriteAll(fd, bytes.data(), bytes.size(), error);
    // The close comes first in the condition so that it runs even after a failed write; testing ok
    // keeps the write's error text from being replaced.
    if (::close(fd) != 0 && ok) {
        error = engine::Files::WriteErrorText(errno);
        ok = false;
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

}  // namespace

bool SavePng(const Picture& picture, const std::string& path) {
    if (picture.width() <= 0 || picture.height() <= 0) {
        engine::Debug::LogError("Screenshot: nothing drawn yet for " + path);
        return false;
    }
    // The surface borrows the picture's memory, with rows of width * 4 bytes, so the picture must
    // outlive it. SDL_FreeSurface leaves borrowed pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.pixels().data()),
                                                              picture.width(), picture.height(), 32,
                                                              picture.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        engine::Debug::LogError(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    std::vector<uint8_t> png;
    const bool encoded = Encode(surface, png);
    SDL_FreeSurface(surface);
    if (!encoded) {
        engine::Debug::LogError("Screenshot: cannot encode " + path + ": " + IMG_GetError());
        return false;
    }
    std::string error;
    if (!WriteFile(path, png, error)) {
        engine::Debug::LogError("Screenshot: cannot write " + path + ": " + error);
        return false;
    }
    return true;
}

ScreenshotRecorder::ScreenshotRecorder(std::string dir, Watcher watcher, float settleSeconds)
    : m_dir(std::move(dir)), m_watcher(std::move(watcher)), m_settle(settleSeconds) {
    std::error_code ec;
    std::filesystem::create_directories(m_dir, ec);
    if (ec) engine::Debug::LogError("Screenshot: cannot make " + m_dir + ": " + ec.message());
    // Both listeners capture this, which is why the recorder cannot be copied and its destructor
    // must remove them.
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
        // With 0.5 s to settle, a name seen at 10.0 is due at 10.5: the frame at 10.4 skips it,
        // the first one at 10.5 or later saves it. The tiny margin absorbs rounding.
        if (it->due > now + 1e-9) {
            ++it;
            continue;
        }
        char frame[16];
        std::snprintf(frame, sizeof frame, "%06d", it->frame);
        // Two openings of one name in one frame each keep their picture.
        const std::string stem = m_dir + "/" + frame + "-" + FileSafe(it->name);
        std::string path = stem + ".png";
        // The second picture with the same stem gets "-2", the third "-3". Only this recorder's
        // own paths are compared, so a file from an earlier run is overwritten.
        for (int n = 2; std::find(m_written.begin(), m_written.end(), path) != m_written.end(); ++n)
            path = stem + "-" + std::to_string(n) + ".png";
        if (SavePng(picture, path)) {
            engine::Debug::Log("screenshot: " + path);
            m_written.push_back(path);
        } else {
            // The entry is erased below all the same: a failed picture is not tried again on the
            // next frame.
            m_failed = true;
        }
        it = m_pending.erase(it);
    }
}

}  // namespace render
