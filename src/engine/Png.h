#pragma once
// PNG encoding and decoding of textures (libpng), and the picture size read from the header alone.
#include <memory>
#include <optional>
#include <string>

#include "engine/Types.h"

namespace engine {

class Texture2D;

struct PngSize {
    int width = 0, height = 0;
    bool operator==(const PngSize&) const = default;
};

class Png {
public:
    // 8-bit RGBA PNG of the texture (top row first, as PNG stores it).
    static Bytes Encode(const Texture2D& texture);
    // A new RGBA32 texture; null plus an error line when the data is no readable PNG.
    static std::shared_ptr<Texture2D> Decode(const Bytes& png);
    // Decodes into an existing texture, which takes the picture's size; false (texture unchanged) on failure,
    // with the reason in error when given, else in an error line.
    static bool Decode(const Bytes& png, Texture2D& into, std::string* error = nullptr);
    // Width and height from the IHDR chunk, without touching the pixel data; nullopt when no PNG or more
    // pixels than a picture may have (4096 x 4096); the decoder's own memory is capped as well.
    static std::optional<PngSize> ReadSize(const Bytes& data);
    // The same from the first bytes of a file; nullopt when it is missing or no PNG.
    static std::optional<PngSize> ReadFileSize(const std::string& path);
};

}  // namespace engine
