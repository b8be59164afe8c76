/*
 * Draws the current scene into a texture and compares such a picture with a PNG kept on disk.
 * MatchesGolden has two ways through: in update mode it writes the picture to the golden path and
 * returns, otherwise it decodes the golden, compares sizes, then counts pixels that are too far
 * off. Both kinds of mismatch leave the picture beside the golden for a look by eye.
 */
#include "render/Screenshot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/Png.h"
#include "engine/Texture2D.h"
#include "render/SceneRenderer.h"

namespace render::testing {

using engine::Bytes;
using engine::Png;
using engine::Texture2D;

namespace {

bool UpdateRequested() {
    const char* v = std::getenv("KESTROW_UPDATE_GOLDEN");
    return v && std::string_view(v) == "1";
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
    std::error_code ec;
    // With the error code a failure here does not throw. The stream then fails to open and the
    // false result reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

DrawingScope::DrawingScope() : m_ok(SceneRenderer::Attach()) {}

DrawingScope::~DrawingScope() {
    // Detach pairs with an Attach that succeeded, so a scope whose Attach failed leaves the
    // renderer alone.
    if (m_ok) SceneRenderer::Detach();
}

std::shared_ptr<Texture2D> Screenshot() { return SceneRenderer::DrawNow().ToTexture(); }

GoldenResult MatchesGolden(const Texture2D& picture, const std::string& path, int tolerance,
                           double maxBadShare) {
    if (UpdateRequested()) {
        if (!WriteFile(path, Png::Encode(picture))) return {false, "cannot write " + path};
        return {true, "wrote " + path};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, "no golden picture " + path + " (make it with KESTROW_UPDATE_GOLDEN=1)"};
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto golden = Png::Decode(bytes);
    if (!golden) return {false, "unreadable golden picture " + path};
    const std::string actual = path + ".actual.png";
    // Sizes are settled first because the loop below uses one index for both pixel arrays.
    if (golden->width() != picture.width() || golden->height() != picture.height()) {
        WriteFile(actual, Png::Encode(picture));
        return {false, "size " + std::to_string(picture.width()) + "x" + std::to_string(picture.height()) +
                           " differs from the golden " + std::to_string(golden->width()) + "x" +
                           std::to_string(golden->height()) + "; see " + actual};
    }
    const auto& a = picture.GetPixels32();
    const auto& b = golden->GetPixels32();
    size_t bad = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // Widening to int lets the difference go below zero. At tolerance 24, a red of 100 against
        // 124 passes and against 125 counts as bad. Alpha is not compared.
        auto off = [&](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) > tolerance; };
        if (off(a[i].r, b[i].r) || off(a[i].g, b[i].g) || off(a[i].b, b[i].b)) ++bad;
    }
    const double share = a.empty() ? 0 : static_cast<double>(bad) / static_cast<double>(a.size());
    // A share equal to the limit still passes. For 1136x640, or 727040 pixels, the default 0.002
    // lets 1454 bad pixels through and fails at 1455.
    if (share > maxBadShare) {
        WriteFile(actual, Png::Encode(picture));
        return {false, std::to_string(bad) + " pixels differ from " + path + "; see " + actual};
    }
    // Drops the picture an earlier failed run may have left, so it is not taken for the result of
    // this one. A missing file is no error here.
    std::filesystem::remove(actual);
    return {true, std::to_string(bad) + " pixels beyond the tolerance"};
}

}  // namespace render::testing
