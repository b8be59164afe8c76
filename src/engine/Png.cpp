#include "engine/Png.h"

#include <png.h>

#include <cstring>
#include <fstream>

#include "engine/Debug.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes to hand to libpng");

// Pictures larger than this are refused rather than allocated (decoders see outside input).
constexpr uint32_t kMaxSide = 16384;

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr size_t kHeaderBytes = 24;

uint32_t ReadBigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

std::optional<PngSize> ParseHeader(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes || std::memcmp(data, kSignature, 8) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    uint32_t w = ReadBigEndian(data + 16), h = ReadBigEndian(data + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

Bytes Png::Encode(const Texture2D& texture) {
    const auto& pixels = texture.GetPixels32();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    // Negative stride: the buffer holds the bottom row first, as the texture does.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), stride, nullptr)) {
        Debug::LogError(std::string("Png::Encode: ") + image.message);
        return {};
    }
    Bytes out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), stride, nullptr)) {
        Debug::LogError(std::string("Png::Encode: ") + image.message);
        return {};
    }
    out.resize(size);
    return out;
}

bool Png::Decode(const Bytes& png, Texture2D& into) {
    auto header = ParseHeader(png.data(), png.size());
    if (!header) {
        Debug::LogError("Png::Decode: not a PNG or too large (" + std::to_string(png.size()) + " bytes)");
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        Debug::LogError(std::string("Png::Decode: ") + image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels(size_t{image.width} * image.height);
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        Debug::LogError(std::string("Png::Decode: ") + image.message);
        png_image_free(&image);
        return false;
    }
    into.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
    into.SetPixels32(std::move(pixels));
    return true;
}

std::shared_ptr<Texture2D> Png::Decode(const Bytes& png) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!Decode(png, *texture)) return nullptr;
    return texture;
}

std::optional<PngSize> Png::ReadSize(const Bytes& data) { return ParseHeader(data.data(), data.size()); }

std::optional<PngSize> Png::ReadFileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    uint8_t header[kHeaderBytes];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    return ParseHeader(header, sizeof header);
}

}  // namespace engine
