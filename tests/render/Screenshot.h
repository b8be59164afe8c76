#pragma once
// Pictures of the screen in tests: the scene drawn now by the software renderer (DejaVu text
// metrics are used only while the renderer is attached: attach it with a DrawingScope before
// building what a golden picture shows, so texts lay out with the font they are drawn in).
// Golden pictures are PNG files compared with a tolerance; KESTROW_UPDATE_GOLDEN=1 rewrites them:
//   KESTROW_UPDATE_GOLDEN=1 ctest -R Golden
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace render::testing {

// Attaches the renderer for its lifetime (every frame drawn, real text metrics).
class DrawingScope {
public:
    DrawingScope();
    ~DrawingScope();
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

// The current screen, drawn now (rows bottom first, opaque).
std::shared_ptr<engine::Texture2D> Screenshot();

struct GoldenResult {
    bool ok = false;
    std::string message;  // why not, or what was written
};

// Compares picture with the PNG at path: same size, and at most maxBadShare of the pixels differ by
// more than channelTolerance in a channel. With KESTROW_UPDATE_GOLDEN=1 (or no file yet while
// updating) the file is written instead. A failed comparison writes "<path>.actual.png" beside it.
GoldenResult MatchesGolden(const engine::Texture2D& picture, const std::string& path,
                           int channelTolerance = 24, double maxBadShare = 0.002);

}  // namespace render::testing
