#pragma once
// A CPU-side picture: width x height pixels, rows bottom first (y up, like the canvas).
// A texture made from a PNG file knows its size from the file header and decodes its pixels on first use.
// The pixels of such textures, while unchanged, stay under a budget (kDecodedBudgetBytes): decoding one
// past it drops the pixels of those least recently used, on an earlier frame, to be decoded again when
// used next. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

class RenderTexture;

// Both formats hold 8-bit channels; the tag only records what the caller asked for.
enum class TextureFormat { RGBA32, ARGB32 };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture2D {
public:
    // A picture file may hold at most this many screens' worth of pixels (the screen's, at least 1136 x
    // 640): one far larger than any drawing of it asks is refused before its pixels are decoded.
    static constexpr int kMostScreens = 8;
    static constexpr uint64_t kDecodedBudgetBytes = uint64_t{128} * 1024 * 1024;

    // Every pixel starts transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
    ~Texture2D();
    // A copy holds its pixels outside the budget.
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);
    // Reads only the header of the PNG at path; null plus an error line when the file is missing. A file
    // that is no PNG, claims too many pixels (see Png, and kMostScreens) or later fails to decode gives a
    // transparent 1x1 texture with one error line.
    static std::shared_ptr<Texture2D> FromPngFile(const std::string& path);

    int width() const { return m_width; }
    int height() const { return m_height; }
    TextureFormat format() const { return m_format; }
    bool mipmaps() const { return m_mipmaps; }
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    FilterMode filter() const { return m_filter; }
    void SetFilter(FilterMode f) { m_filter = f; }

    // Out-of-range coordinates are clamped to the edge.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Row by row from the bottom row up; a vector of the wrong size is refused with an error line.
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& pixels);
    const std::vector<Color32>& GetPixels32() const;
    void SetPixels32(std::vector<Color32> pixels);

    // Copies the source rectangle of a render target (pixels, lower-left origin; clipped to both
    // pictures) to (destX, destY) of this texture; Apply() makes it count. The first form reads the
    // current drawing target (Draw::target); without one it logs an error and changes nothing.
    void ReadPixels(Rect source, int destX, int destY);
    void ReadPixels(const RenderTexture& from, Rect source, int destX, int destY);

    // Hands the pixel changes to drawing; dirty() says whether any are pending.
    void Apply();
    bool dirty() const { return m_dirty; }
    // Changes with every change of the pixels, applied or not (drawing reads them either way).
    uint64_t version() const { return m_version; }
    // False for a file-backed texture whose pixels have not been needed yet (or were dropped since).
    bool decoded() const { return m_path.empty(); }
    // Bytes of file-backed pixels decoded now and under the budget.
    static uint64_t decodedBytes();
    // Tests: another budget (0: kDecodedBudgetBytes again).
    static void SetDecodedBudgetForTesting(uint64_t bytes);

private:
    friend class Png;
    friend struct DecodedTextures;
    void Decode() const;
    // The pixels change: they can no longer be decoded again from the file.
    void Changed();
    void Resize(int width, int height);

    // A failed lazy decode shrinks the texture to 1x1, from a const reader.
    mutable int m_width = 0, m_height = 0;
    TextureFormat m_format = TextureFormat::RGBA32;
    bool m_mipmaps = false;
    FilterMode m_filter = FilterMode::Bilinear;
    std::string m_name;
    bool m_dirty = false;
    uint64_t m_version = 0;
    // Lazy decoding mutates these from const readers; main thread only.
    mutable std::vector<Color32> m_pixels;
    mutable std::string m_path;    // PNG still to decode; empty once decoded
    mutable std::string m_source;  // the PNG the unchanged pixels were decoded from; empty when none
    mutable int m_usedFrame = -1;
    mutable bool m_counted = false;  // in the budget's list
    mutable const Texture2D* m_previous = nullptr;
    mutable const Texture2D* m_next = nullptr;
};

}  // namespace engine
