#pragma once
// A fresh engine per test: Shutdown before and after, a driven clock at a fixed instant, a temporary
// persistent data folder, headless screen and device facts, and a log capture. Other modules add
// their helpers in their own files (free functions or a derived fixture).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Types.h"
#include "engine/testing/LogCapture.h"

namespace engine {
class SceneObject;
}

namespace engine::testing {

class EngineFixture : public ::testing::Test {
public:
    // 2024-01-01T00:00:00Z: the driven wall clock's start.
    static constexpr int64_t kStartUtcMs = 1704067200000;
    static constexpr float kFrame = 1.f / 64;

protected:
    void SetUp() override;
    void TearDown() override;

    void RunFrames(int n, float dt = kFrame);
    // Frames of dt until at least seconds have passed.
    void RunFor(float seconds, float dt = kFrame);
    // Runs frames until pred holds (checked before each frame); false when maxFrames ran out.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 1000, float dt = kFrame);
    // Frames with a short real pause after each, while loopback I/O happens, until done holds; false after
    // seconds of real time (the limit only guards a hang).
    bool Pump(const std::function<bool()>& done, int seconds = 20, int pauseMicroseconds = 1000);
    void SetUtcNowMs(int64_t ms);
    // Real time passes without a frame (realtime waits, the wall clock).
    void AdvanceRealtime(double seconds);

    // The object at path from a root ("Canvas/PopupMessage/ButtonOk"), active or not; when no root
    // path matches, the first object whose path ends with it. Null when none.
    SceneObject* Find(std::string_view path) const;
    // Found and active in the hierarchy.
    bool IsActive(std::string_view path) const;

    void LoseFocus();
    void GainFocus();
    void Pause();
    void Resume();
    void SetScreen(int width, int height, Rect safeArea = {});
    void SetDevice(std::string model, std::string uniqueId, std::string os);

    const std::string& dataPath() const { return m_dataPath; }

    engine::testing::LogCapture log;

private:
    std::string m_dataPath;
};

}  // namespace engine::testing
