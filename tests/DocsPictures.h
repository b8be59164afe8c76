#pragma once
// The README's pictures (docs/screens/NAME.png): screenshots copied at half size into the folder
// KESTROW_DOCS_SCREENS names, when it is set:
//   KESTROW_DOCS_SCREENS=$PWD/docs/screens ctest -R "Tour/|HubReplayE2E|DocsScreens"
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Texture2D.h"
#include "engine/Types.h"
#include "render/Picture.h"
#include "render/Screenshots.h"

namespace docs {

// The folder to write to; empty when no run asked for the pictures.
inline std::filesystem::path Folder() {
    const char* dir = std::getenv("KESTROW_DOCS_SCREENS");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path();
}

// Writes the screenshot at from as folder/NAME.png at half its size (each pixel the mean of four);
// false when it cannot be read or written.
inline bool CopyHalfSize(const std::filesystem::path& from, const std::filesystem::path& folder,
                         const std::string& name) {
    const auto texture = engine::Texture2D::FromPngFile(from.string());
    if (!texture || texture->width() < 2 || texture->height() < 2) return false;
    render::Picture half(texture->width() / 2, texture->height() / 2);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            unsigned r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const engine::Color32 c = texture->GetPixel32(2 * x + dx, 2 * y + dy);
                    r += c.r, g += c.g, b += c.b;
                }
            half.Blend(
                x, y,
                {static_cast<uint8_t>(r / 4), static_cast<uint8_t>(g / 4), static_cast<uint8_t>(b / 4), 255});
        }
    std::filesystem::create_directories(folder);
    return render::SavePng(half, (folder / (name + ".png")).string());
}

}  // namespace docs
