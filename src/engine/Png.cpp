/*
 * Turns textures into PNG bytes and back, and reads a picture's size from its header. Decoding
 * passes two stages: ParseHeader refuses bad or oversized headers before libpng is started, then
 * DecodeRgba runs libpng with callbacks for memory, errors and input that share one DecodeState.
 * Encoding uses libpng's simplified interface instead. Textures hold the bottom row first and PNG
 * the top row, so both directions flip the rows.
 */
#include "engine/Png.h"

#include <png.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/Debug.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes to hand to libpng");

// Pictures are outside input: a header may promise any size. More pixels than this are refused before
// anything is allocated (no picture of the client needs more than 4096 x 4096).
constexpr uint64_t kMaxPixels = uint64_t{4096} * 4096;
// Limits one side; the pixel limit applies as well, so 16384 x 1024 just passes and 16384 x 1025
// does not.
constexpr uint32_t kMaxSide = 16384;
// What libpng itself may hold while decoding, besides the pixels: row buffers, the inflate window and
// ancillary chunks (each at most kMaxChunk).
constexpr size_t kDecoderBudget = size_t{8} << 20;
constexpr size_t kMaxChunk = size_t{1} << 20;

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr size_t kHeaderBytes = 24;

// Widening each byte before the shift keeps the top one out of a signed int's sign bit. Bytes 0,
// 0, 1, 0 give 256.
uint32_t ReadBigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

std::optional<PngSize> ParseHeader(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes || std::memcmp(data, kSignature, 8) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    uint32_t w = ReadBigEndian(data + 16), h = ReadBigEndian(data + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || uint64_t{w} * h > kMaxPixels) return std::nullopt;
    // Both sides are at most kMaxSide here, so the casts lose nothing.
    return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

// ---- decoding on libpng's own interface, with its allocations on a budget ----------------------------

struct DecodeState {
    // Two invariants hold: pos never exceeds size, and allocated never exceeds kDecoderBudget. The
    // unsigned subtractions in OnRead and Allocate would wrap around without them.
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    size_t allocated = 0;
    std::string error;
};

// Each block carries its size in front, so the budget gets it back when libpng frees it.
constexpr size_t kBlockHead = alignof(std::max_align_t);

png_voidp Allocate(png_structp png, png_alloc_size_t size) {
    auto* state = static_cast<DecodeState*>(png_get_mem_ptr(png));
    if (size > kDecoderBudget - state->allocated) return nullptr;  // libpng reports it as out of memory
    // size is within the budget by now, so adding the head cannot overflow.
    auto* block = static_cast<unsigned char*>(std::malloc(size + kBlockHead));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    state->allocated += size;
    // The head is as long as the strictest standard alignment, so the pointer handed out is
    // aligned as well as malloc's own.
    return block + kBlockHead;
}

void Release(png_structp png, png_voidp pointer) {
    if (!pointer) return;
    auto* state = static_cast<DecodeState*>(png_get_mem_ptr(png));
    auto* block = static_cast<unsigned char*>(pointer) - kBlockHead;
    size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    state->allocated -= size;
    std::free(block);
}

// libpng requires that its error handler does not return. The message is copied into the state
// first, where DecodeRgba finds it after the jump.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    static_cast<DecodeState*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep out, size_t count) {
    auto* state = static_cast<DecodeState*>(png_get_io_ptr(png));
    if (state->size - state->pos < count) png_error(png, "the data ends early");
    std::memcpy(out, state->data + state->pos, count);
    state->pos += count;
}

// libpng reports failures by longjmp to the last setjmp: each step below is a function of its own that
// holds no object with a destructor, so the jump skips nothing.
bool ReadHeaderAsRgba(png_structp png, png_infop info, uint32_t& width, uint32_t& height) {
    // setjmp returns 0 at first and non-zero when OnError jumps back, which includes the png_error
    // calls below.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_set_chunk_malloc_max(png, kMaxChunk);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    if (uint64_t{width} * height > kMaxPixels) png_error(png, "too many pixels");
    const int colorType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Together these requests bring the different PNG layouts to four 8-bit channels. A 4-bit grey
    // picture without transparency is widened to 8 bits, spread to RGB and given an opaque alpha
    // byte; a palette picture with a tRNS chunk takes its alpha from there.
    if (depth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparency) png_set_tRNS_to_alpha(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Has to be requested before png_read_update_info settles the row layout.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Rows are decoded straight into a buffer of four bytes a pixel, so a longer row would run
    // past its end.
    if (png_get_rowbytes(png, info) != size_t{width} * 4) png_error(png, "unexpected row layout");
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    // A new jump target is needed: the one set in ReadHeaderAsRgba became invalid when that
    // function returned.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// The pixels, bottom row first; false with the reason in error.
bool DecodeRgba(const Bytes& bytes, int& width, int& height, std::vector<Color32>& pixels,
                std::string& error) {
    DecodeState state;
    state.data = bytes.data();
    state.size = bytes.size();
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &state, &OnError, &OnWarning, &state,
                                               &Allocate, &Release);
    if (!png) {
        error = "libpng could not start";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    uint32_t w = 0, h = 0;
    bool ok = info != nullptr;
    if (ok) {
        png_set_read_fn(png, &state, &OnRead);
        ok = ReadHeaderAsRgba(png, info, w, h);
    }
    if (ok) {
        pixels.assign(size_t{w} * h, Color32{0, 0, 0, 0});
        std::vector<png_bytep> rows(h);
        // The file's first row goes to the end of the buffer: with h = 3, rows 0, 1 and 2 start at
        // pixels 2w, w and 0.
        for (uint32_t y = 0; y < h; ++y)
            rows[y] = reinterpret_cast<png_bytep>(pixels.data() + size_t{h - 1 - y} * w);
        ok = ReadRows(png, rows.data());
    }
    // Runs on success and failure alike, and while state is alive, since Release gives the memory
    // back to its budget.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) {
        // No message is left when the info struct could not be allocated, as OnError was not
        // called.
        error = state.error.empty() ? "out of memory" : state.error;
        pixels.clear();
        pixels.shrink_to_fit();
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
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
    // Without a buffer the first call only works out the size needed; the second fills the buffer.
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

bool Png::Decode(const Bytes& png, Texture2D& into, std::string* error) {
    // Returns false either way, so a failing path can return its result directly.
    auto report = [&](const std::string& why) {
        if (error)
            *error = why;
        else
            Debug::LogError("Png::Decode: " + why);
        return false;
    };
    if (!ParseHeader(png.data(), png.size()))
        return report("not a PNG or too large (" + std::to_string(png.size()) + " bytes)");
    int width = 0, height = 0;
    std::vector<Color32> pixels;
    std::string why;
    if (!DecodeRgba(png, width, height, pixels, why)) return report(why);
    // The texture is first touched here, after decoding has succeeded, so a failure leaves it as
    // it was.
    into.Resize(width, height);
    into.SetPixels32(std::move(pixels));
    return true;
}

std::shared_ptr<Texture2D> Png::Decode(const Bytes& png) {
    // The 1 x 1 size is a placeholder that the other overload replaces. No error string is passed,
    // so a failure is logged.
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!Decode(png, *texture)) return nullptr;
    return texture;
}

std::optional<PngSize> Png::ReadSize(const Bytes& data) { return ParseHeader(data.data(), data.size()); }

std::optional<PngSize> Png::ReadFileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    uint8_t header[kHeaderBytes];
    // Fails for a file that cannot be opened and for one shorter than the 24 header bytes.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    return ParseHeader(header, sizeof header);
}

}  // namespace engine
