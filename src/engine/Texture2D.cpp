/*
 * Keeps pictures as Color32 arrays and puts off decoding a PNG file until its pixels are needed. A
 * file-backed texture is either undecoded (m_path set, no pixels) or decoded (pixels, m_source
 * set); Decode moves it forward, and DecodedTextures::Trim moves it back when the shared byte
 * budget is passed. Pixel accessors therefore call Decode before touching m_pixels. Writers also
 * call Changed, which takes the texture off the budget list, since its file no longer matches its
 * pixels.
 */
#include "engine/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Debug.h"
#include "engine/Draw.h"
#include "engine/Png.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Halves round up after the clamp: 0.5 gives 127.5, then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
Color32 ToColor32(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

constexpr const char* kPlaceholder = "a transparent 1x1 placeholder is used";

// The screen a picture is measured against: the real one, but never less than the headless screen.
constexpr uint64_t kLeastScreenPixels = uint64_t{1136} * 640;

// The products are taken in 64 bits so that they cannot overflow an int. A screen of 1136 x 640 or
// smaller allows 8 x 727040 = 5816320 pixels.
uint64_t MostPicturePixels() {
    const uint64_t screen = uint64_t(std::max(Screen::width(), 1)) * uint64_t(std::max(Screen::height(), 1));
    return Texture2D::kMostScreens * std::max(screen, kLeastScreenPixels);
}

}  // namespace

// The file-backed textures whose decoded pixels count against the budget: a list through the textures
// themselves, so that nothing of it is destroyed at exit before a texture a static still holds.
struct DecodedTextures {
    const Texture2D* first = nullptr;
    uint64_t bytes = 0;
    uint64_t budget = Texture2D::kDecodedBudgetBytes;

    // Measured from the pixels held now, so Remove must run before a counted texture's array is
    // replaced or freed; otherwise bytes would lose a different amount than Add put in.
    static uint64_t BytesOf(const Texture2D& t) { return t.m_pixels.size() * sizeof(Color32); }
    void Add(const Texture2D& t) {
        if (t.m_counted) return;
        t.m_counted = true;
        t.m_previous = nullptr;
        t.m_next = first;
        if (first) first->m_previous = &t;
        first = &t;
        bytes += BytesOf(t);
    }
    void Remove(const Texture2D& t) {
        if (!t.m_counted) return;
        t.m_counted = false;
        (t.m_previous ? t.m_previous->m_next : first) = t.m_next;
        if (t.m_next) t.m_next->m_previous = t.m_previous;
        t.m_previous = t.m_next = nullptr;
        bytes -= BytesOf(t);
    }
    // Drops the least recently used until the budget holds; what this frame used stays, as a drawing may
    // still read it.
    void Trim() {
        // The list is in order of decoding, not of use, hence the full scan for each drop. When
        // all that is left was used this frame, the loop gives up and bytes stays over the budget.
        const int frame = Time::frameCount();
        while (bytes > budget) {
            const Texture2D* oldest = nullptr;
            for (const Texture2D* t = first; t; t = t->m_next)
                if (t->m_usedFrame < frame && (!oldest || t->m_usedFrame < oldest->m_usedFrame)) oldest = t;
            if (!oldest) return;
            Remove(*oldest);
            // Swapping with an empty vector gives the memory back; clear() would keep the
            // capacity.
            std::vector<Color32>().swap(oldest->m_pixels);
            oldest->m_path = std::move(oldest->m_source);
            oldest->m_source.clear();
        }
    }
};

namespace {

// Constant initialization makes the list ready before any static texture in another source file is
// constructed.
constinit DecodedTextures g_decoded;

DecodedTextures& Decoded() { return g_decoded; }

}  // namespace

uint64_t Texture2D::decodedBytes() { return Decoded().bytes; }

void Texture2D::SetDecodedBudgetForTesting(uint64_t bytes) {
    // Drops nothing by itself; the new budget is applied when a file is next decoded.
    Decoded().budget = bytes ? bytes : kDecodedBudgetBytes;
}

Texture2D::~Texture2D() { Decoded().Remove(*this); }

// The list links, m_counted and m_source stay at their defaults. A copy of decoded pixels can thus
// never be dropped by Trim, while a copy of an undecoded texture takes the path, decodes for
// itself and then joins the list.
Texture2D::Texture2D(const Texture2D& other)
    : m_width(other.m_width),
      m_height(other.m_height),
      m_format(other.m_format),
      m_mipmaps(other.m_mipmaps),
      m_filter(other.m_filter),
      m_name(other.m_name),
      m_dirty(other.m_dirty),
      m_version(other.m_version),
      m_pixels(other.m_pixels),
      m_path(other.m_path) {}

Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this == &other) return *this;
    Decoded().Remove(*this);
    m_width = other.m_width;
    m_height = other.m_height;
    m_format = other.m_format;
    m_mipmaps = other.m_mipmaps;
    m_filter = other.m_filter;
    m_name = other.m_name;
    m_dirty = other.m_dirty;
    m_version = other.m_version;
    m_pixels = other.m_pixels;
    m_path = other.m_path;
    m_source.clear();
    m_usedFrame = -1;
    return *this;
}

void Texture2D::Changed() {
    Decoded().Remove(*this);
    m_source.clear();
    m_dirty = true;
    ++m_version;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_format(format), m_mipmaps(mipmaps) {
    if (width < 1 || height < 1)
        Debug::LogWarning("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) +
                          " raised to at least 1x1");
    m_pixels.assign(size_t(m_width) * m_height, Color32{0, 0, 0, 0});
}

std::shared_ptr<Texture2D> Texture2D::FromPngFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Debug::LogError("Texture2D: no PNG at " + path);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(1, 1);
    auto size = Png::ReadFileSize(path);
    if (!size) {
        Debug::LogError("Texture2D: " + path + " is no PNG or has more pixels than 4096 x 4096; " +
                        kPlaceholder);
        return texture;
    }
    if (uint64_t(size->width) * uint64_t(size->height) > MostPicturePixels()) {
        Debug::LogError("Texture2D: " + path + " has " + std::to_string(size->width) + " x " +
                        std::to_string(size->height) + " pixels, more than " + std::to_string(kMostScreens) +
                        " screens hold; " + kPlaceholder);
        return texture;
    }
    texture->m_width = size->width;
    texture->m_height = size->height;
    // From here the size is the header's while m_pixels is empty; the path set next makes readers
    // decode before they index.
    texture->m_pixels.clear();
    texture->m_path = path;
    return texture;
}

void Texture2D::Decode() const {
    // Stamped before the early return, so that each access to decoded pixels also counts as use
    // and protects them from Trim for this frame.
    m_usedFrame = Time::frameCount();
    if (m_path.empty()) return;
    // The path is given up before the attempt, so a failed decode is not tried, or logged, again.
    std::string path = std::move(m_path);
    m_path.clear();
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture2D decoded(1, 1);
    std::string why;
    if (!Png::Decode(bytes, decoded, &why) || decoded.m_width != m_width || decoded.m_height != m_height) {
        // Nothing of the size the header promised is allocated: the file may lie about it.
        if (why.empty()) why = "its size changed since it was first read";
        Debug::LogError("Texture2D: cannot decode " + path + " (" + why + "); " + kPlaceholder);
        m_width = 1;
        m_height = 1;
        m_pixels.assign(1, Color32{0, 0, 0, 0});
        return;
    }
    m_pixels = std::move(decoded.m_pixels);
    m_source = std::move(path);
    // Add needs the pixels in place to count them. Trim cannot drop this texture, as it was
    // stamped with the current frame above.
    Decoded().Add(*this);
    Decoded().Trim();
}

void Texture2D::Resize(int width, int height) {
    // Empties m_path; were it still set, a later read would go back to the file instead of the new
    // pixels.
    Decode();
    m_width = width;
    m_height = height;
    Changed();
    m_pixels.assign(size_t(width) * height, Color32{0, 0, 0, 0});
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    Decode();
    // Clamped only after Decode, which may have shrunk the texture to 1x1. On a 4x4 picture (5,
    // -2) reads (3, 0).
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[size_t(y) * m_width + x];
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

void Texture2D::SetPixel(int x, int y, Color c) {
    Decode();
    // Returns before Changed, so a write outside the picture leaves version and the dirty flag
    // alone.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    Changed();
    m_pixels[size_t(y) * m_width + x] = ToColor32(c);
}

std::vector<Color> Texture2D::GetPixels() const {
    Decode();
    std::vector<Color> out;
    out.reserve(m_pixels.size());
    for (Color32 p : m_pixels) out.push_back(ToColor(p));
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    std::vector<Color32> converted;
    converted.reserve(pixels.size());
    for (Color c : pixels) converted.push_back(ToColor32(c));
    SetPixels32(std::move(converted));
}

// The reference is to the live array: a decode on a later frame may empty it, so fetch it again
// each frame.
const std::vector<Color32>& Texture2D::GetPixels32() const {
    Decode();
    return m_pixels;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    // Needed although every pixel is replaced: the size check compares against the decoded count,
    // and a path left set would load the file over the new pixels.
    Decode();
    if (pixels.size() != m_pixels.size()) {
        Debug::LogError("Texture2D::SetPixels: " + std::to_string(pixels.size()) + " pixels for a " +
                        std::to_string(m_width) + "x" + std::to_string(m_height) + " texture");
        return;
    }
    Changed();
    m_pixels = std::move(pixels);
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    if (!Draw::target()) {
        Debug::LogError("Texture2D.ReadPixels: no render target is current");
        return;
    }
    ReadPixels(*Draw::target(), source, destX, destY);
}

void Texture2D::ReadPixels(const RenderTexture& from, Rect source, int destX, int destY) {
    Decode();
    const int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
    const int w = static_cast<int>(std::floor(source.width)), h = static_cast<int>(std::floor(source.height));
    const auto& src = from.pixels();
    for (int y = 0; y < h; ++y) {
        const int fy = sy + y, ty = destY + y;
        // Pixels outside either picture are skipped without shifting the rest: with source.x -2,
        // destX 0 and width 4, source columns 0 and 1 land in columns 2 and 3.
        if (fy < 0 || fy >= from.height() || ty < 0 || ty >= m_height) continue;
        for (int x = 0; x < w; ++x) {
            const int fx = sx + x, tx = destX + x;
            if (fx < 0 || fx >= from.width() || tx < 0 || tx >= m_width) continue;
            m_pixels[size_t(ty) * m_width + tx] = src[size_t(fy) * from.width() + fx];
        }
    }
    Changed();
}

void Texture2D::Apply() { m_dirty = false; }

}  // namespace engine
