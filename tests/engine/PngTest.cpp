/*
 * Checks PNG encoding and decoding, textures loaded from files, and the pixel rules of Texture2D.
 * Some tests stay in memory, while the file tests write whole, cut or header-only pictures to a
 * temporary folder and watch when a texture takes its size, decodes its pixels or becomes a 1x1
 * placeholder. Reading a pixel is what triggers the decoding, so the order of size checks and
 * pixel reads matters here. Refusals are checked through the error log as well as through the
 * result.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Png.h"
#include "engine/Screen.h"
#include "engine/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A 3x2 picture with opaque, translucent and fully transparent pixels, all distinct.
Texture2D SamplePicture() {
    // Rows go bottom first, so the fourth entry is pixel (0, 1) and the fifth (1, 1). The fifth
    // has alpha 0 but a colour of its own, which shows that colour under full transparency
    // survives a round trip.
    Texture2D tex(3, 2);
    tex.SetPixels32({{255, 0, 0, 255},
                     {0, 255, 0, 255},
                     {0, 0, 255, 255},
                     {10, 20, 30, 128},
                     {200, 100, 50, 0},
                     {255, 255, 255, 255}});
    return tex;
}

// The folder is named after the running test, so this must be called from within one. It is
// emptied on each call, so a second call in the same test would delete the files written after the
// first.
fs::path TempFolder() {
    auto dir = fs::path(::testing::TempDir()) /
               ("png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    // Binary mode keeps the bytes as they are, since a PNG holds line-end bytes from its signature
    // on. The stream is a temporary, so the file is flushed and closed by the end of the statement
    // and can be read straight away.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(Png, RoundTripKeepsEveryPixelAndTheSize) {
    Texture2D source = SamplePicture();
    Bytes png = Png::Encode(source);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto decoded = Png::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->GetPixels32(), source.GetPixels32());
}

TEST(Png, FileRowsAreTopFirstWhileTextureRowsAreBottomFirst) {
    Texture2D tex(1, 2);
    tex.SetPixel(0, 0, Color(1, 0, 0));  // bottom row
    tex.SetPixel(0, 1, Color(0, 0, 1));  // top row
    Bytes png = Png::Encode(tex);
    // Read it back with libpng in its own (top-down) order.
    png_image image{};
    // libpng requires the version to be set, and the rest of the struct zeroed, before reading
    // begins.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // Set after the header is read, because that step fills in the file's own format. Four bytes a
    // pixel for 1x2 pixels give the 8 bytes of the buffer, so byte 2 is the first row's blue and
    // byte 4 the second row's red.
    image.format = PNG_FORMAT_RGBA;
    uint8_t rows[8];
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rows, 0, nullptr));
    EXPECT_EQ(rows[2], 255) << "first file row is the top one (blue)";
    EXPECT_EQ(rows[4], 255) << "second file row is the bottom one (red)";
}

TEST(Png, DecodeIntoAnExistingTextureTakesThePictureSize) {
    Texture2D target(8, 8);
    // The 8x8 storage is replaced as a whole, not filled in one corner.
    ASSERT_TRUE(Png::Decode(Png::Encode(SamplePicture()), target));
    EXPECT_EQ(target.width(), 3);
    EXPECT_EQ(target.height(), 2);
    EXPECT_EQ(target.GetPixel32(1, 1), (Color32{200, 100, 50, 0}));
}

TEST(Png, BadDataGivesNullAndAnErrorAndLeavesTheTarget) {
    engine::testing::LogCapture log;
    EXPECT_EQ(Png::Decode(Bytes{1, 2, 3}), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Png::Decode"));

    Bytes truncated = Png::Encode(SamplePicture());
    // The signature takes 8 bytes and the whole IHDR chunk 25, so the cut at 40 falls 7 bytes into
    // the chunk that follows.
    truncated.resize(40);  // header intact, image data cut
    EXPECT_EQ(Png::ReadSize(truncated), (PngSize{3, 2}));
    Texture2D target(5, 5);
    log.Clear();
    EXPECT_FALSE(Png::Decode(truncated, target));
    EXPECT_TRUE(log.Contains(LogType::Error, "Png::Decode"));
    // A failed decode must not resize the target to the 3x2 that the header promised.
    EXPECT_EQ(target.width(), 5);
}

TEST(Png, ReadSizeRefusesNonPngAndOversizedHeaders) {
    EXPECT_EQ(Png::ReadSize(Bytes{}), std::nullopt);
    Bytes png = Png::Encode(SamplePicture());
    Bytes huge = png;
    // The width is a big-endian number at offset 16, after the signature (8), the chunk length (4)
    // and the chunk type (4). Changing its top byte turns 3 into 0x7f000003.
    huge[16] = 0x7f;  // width >= 2^30
    EXPECT_EQ(Png::ReadSize(huge), std::nullopt);
    Bytes notPng = png;
    notPng[1] = 'X';
    EXPECT_EQ(Png::ReadSize(notPng), std::nullopt);
}

TEST(Png, FileTextureKnowsItsSizeBeforeDecodingAndDecodesOnFirstRead) {
    auto dir = TempFolder();
    WriteFile(dir / "pic.png", Png::Encode(SamplePicture()));
    auto tex = Texture2D::FromPngFile((dir / "pic.png").string());
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->height(), 2);
    // The two size checks above must not have decoded anything; the pixel read below does.
    EXPECT_FALSE(tex->decoded());
    EXPECT_EQ(tex->GetPixel32(0, 1), (Color32{10, 20, 30, 128}));
    EXPECT_TRUE(tex->decoded());
}

TEST(Png, FileWithAGoodHeaderButBrokenDataKnowsItsSizeUntilReadThenIsAPlaceholder) {
    // Proves the size comes from the header alone: the pixel data cannot be decoded at all.
    auto dir = TempFolder();
    Bytes broken = Png::Encode(SamplePicture());
    // 33 bytes are exactly the signature (8) and the IHDR chunk (25), with nothing after them.
    broken.resize(33);
    WriteFile(dir / "broken.png", broken);
    engine::testing::LogCapture log;
    auto tex = Texture2D::FromPngFile((dir / "broken.png").string());
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->height(), 2);
    // Nothing has been logged so far, as the missing pixel data is noticed at the first read.
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_EQ(tex->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot decode"));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    // The failed read swaps the 3x2 size for that of the placeholder, so code that keeps the width
    // from before a read may hold an outdated one.
    EXPECT_EQ(tex->width(), 1);
    EXPECT_EQ(tex->GetPixels32().size(), 1u);

    // With no file there is not even a header to take a size from, so the result is null and not a
    // placeholder.
    EXPECT_EQ(Texture2D::FromPngFile((dir / "absent.png").string()), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "no PNG at"));
}

// Signature and an IHDR claiming width x height, cut after its fields (29 bytes, no pixel data).
Bytes HeaderOnly(uint32_t width, uint32_t height) {
    // The 13 is the length of the IHDR fields: width and height at 4 bytes each, then the 5 bytes
    // appended last. The loop writes the numbers high byte first, so 4096 becomes 0, 0, 16, 0. The
    // chunk's checksum is left out, so a size read from these bytes cannot depend on it.
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    return b;
}

// Two limits are pinned here. 4096 x 4096 and 16384 x 1024 both hold 16777216 pixels and pass,
// while 4097 x 4096 is just over that. 16385 x 1 has few pixels but is refused for the length of
// its side.
TEST(Png, APictureClaimingMorePixelsThanAllowedIsRefusedBeforeAnythingIsAllocated) {
    EXPECT_EQ(HeaderOnly(16384, 16384).size(), 29u);
    EXPECT_EQ(Png::ReadSize(HeaderOnly(4096, 4096)), (PngSize{4096, 4096}));
    EXPECT_EQ(Png::ReadSize(HeaderOnly(16384, 1024)), (PngSize{16384, 1024}));
    for (auto [w, h] : {std::pair{16384u, 16384u}, std::pair{4097u, 4096u}, std::pair{16385u, 1u}})
        EXPECT_EQ(Png::ReadSize(HeaderOnly(w, h)), std::nullopt) << w << "x" << h;

    engine::testing::LogCapture log;
    EXPECT_EQ(Png::Decode(HeaderOnly(16384, 16384)), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Png::Decode: not a PNG or too large"));

    auto dir = TempFolder();
    WriteFile(dir / "huge.png", HeaderOnly(16384, 16384));
    WriteFile(dir / "lying.png", HeaderOnly(2048, 1024));  // within what a picture may hold, then no pixels
    for (const char* name : {"huge.png", "lying.png"}) {
        SCOPED_TRACE(name);
        log.Clear();
        auto tex = Texture2D::FromPngFile((dir / name).string());
        ASSERT_TRUE(tex) << "a placeholder, not a missing picture";
        // The pixels are read before the size on purpose: lying.png has an acceptable header, so
        // it becomes a placeholder when this read fails, whereas huge.png is refused for its size.
        EXPECT_EQ(tex->GetPixels32().size(), 1u);
        EXPECT_EQ(tex->width(), 1);
        EXPECT_EQ(tex->height(), 1);
        EXPECT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(LogType::Error, "a transparent 1x1 placeholder is used"));
    }
}

// A picture is drawn on the screen: one holding many screens' worth of pixels (a 4096 x 4096 picture is 64
// MB decoded, 23 headless screens) is refused from its header, the screen being at least the headless one.
TEST(Png, APictureFarLargerThanTheScreenIsRefusedBeforeItsPixelsAreDecoded) {
    struct Case {
        int screenWidth, screenHeight;
        uint32_t width, height;
        bool taken;
    };
    // Eight screens of 1136 x 640 are 5816320 pixels: 2400 x 2423 is 5815200 and fits, 2400 x 2424
    // is 5817600 and does not. At 1920 x 1080 the limit is 16588800, enough for 4096 x 2048
    // (8388608) but not for 4096 x 4096 (16777216).
    const Case cases[] = {
        {1136, 640, 1800, 1020, true},   // the largest the content has (a battle background)
        {1136, 640, 2400, 2423, true},   // just within 8 screens
        {1136, 640, 2400, 2424, false},  // just past them
        {1136, 640, 4096, 4096, false},
        {1136, 640, 4096, 2048, false},
        {1920, 1080, 4096, 2048, true},  // a larger screen asks for more
        {1920, 1080, 4096, 4096, false},
        {568, 320, 2400, 2423, true},  // a small screen counts as the headless one
    };
    auto dir = TempFolder();
    engine::testing::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " on " +
                     std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
        // The limit follows the screen size at the time of loading, so this must come before the
        // texture is made.
        Screen::Set(c.screenWidth, c.screenHeight);
        log.Clear();
        // The file holds no pixel data, so a texture that keeps its claimed size has not been
        // decoded.
        WriteFile(dir / "pic.png", HeaderOnly(c.width, c.height));
        auto tex = Texture2D::FromPngFile((dir / "pic.png").string());
        ASSERT_TRUE(tex);
        if (c.taken) {
            EXPECT_EQ(tex->width(), static_cast<int>(c.width));
            EXPECT_EQ(tex->height(), static_cast<int>(c.height));
            EXPECT_FALSE(tex->decoded()) << "decoded when first drawn";
            EXPECT_EQ(log.Count(LogType::Error), 0u);
        } else {
            EXPECT_EQ(tex->width(), 1);
            EXPECT_EQ(tex->GetPixels32().size(), 1u);
            EXPECT_EQ(log.Count(LogType::Error), 1u);
            EXPECT_TRUE(log.Contains(LogType::Error,
                                     (dir / "pic.png").string() + " has " + std::to_string(c.width) + " x " +
                                         std::to_string(c.height) + " pixels, more than 8 screens"));
        }
    }
    // The screen size is shared state and these tests have no fixture to restore it.
    Screen::Reset();
}

// The budget belongs to Texture2D as a whole, not to one texture or test, so it is set back after
// each test that changes it.
class DecodedBudgetTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        Texture2D::SetDecodedBudgetForTesting(0);
        EngineFixture::TearDown();
    }
};

// Pictures from files, 4 KiB each decoded, under a budget of two and a half: past it the least recently
// used of an earlier frame lose their pixels and decode again from the file when used next; what one
// frame uses all stays for that frame (a drawing may still read it), and changed pixels are never dropped.
TEST_F(DecodedBudgetTest, PicturesPastTheBudgetDropTheLeastRecentlyUsedAndDecodeAgainWhenUsed) {
    constexpr uint64_t kOne = 32 * 32 * 4;
    auto dir = TempFolder();
    std::vector<std::shared_ptr<Texture2D>> t;
    for (uint8_t i = 0; i < 5; ++i) {
        Texture2D picture(32, 32);
        // Red is 40 times the index, so a pixel read tells which file the picture was decoded
        // from.
        picture.SetPixels32(std::vector<Color32>(32 * 32, Color32{uint8_t(40 * i), 10, 20, 255}));
        const fs::path file = dir / (std::to_string(i) + ".png");
        WriteFile(file, Png::Encode(picture));
        t.push_back(Texture2D::FromPngFile(file.string()));
        ASSERT_TRUE(t.back());
    }
    // Besides returning the colour, the read decodes the picture if need be and marks it as used
    // in the current frame.
    auto colourOf = [&](size_t i) { return t[i]->GetPixel32(5, 5).r; };
    // This is 10240 bytes: two pictures (8192) fit, a third (12288) goes past it.
    Texture2D::SetDecodedBudgetForTesting(kOne * 5 / 2);

    // One picture is used per frame, in the order 0, 1, 0, 2. The second use of 0 makes 1 the
    // oldest, although 0 was decoded first.
    colourOf(0);
    RunFrames(1);
    colourOf(1);
    RunFrames(1);
    colourOf(0);
    RunFrames(1);
    colourOf(2);  // past the budget: 1 is the least recently used
    EXPECT_TRUE(t[0]->decoded());
    EXPECT_FALSE(t[1]->decoded());
    EXPECT_TRUE(t[2]->decoded());
    EXPECT_EQ(Texture2D::decodedBytes(), 2 * kOne);

    RunFrames(1);
    // All four are used in the same frame, so none may be dropped, though together they take 16384
    // bytes.
    for (size_t i : {0, 2, 1, 3}) EXPECT_EQ(colourOf(i), 40 * i) << i;
    EXPECT_EQ(Texture2D::decodedBytes(), 4 * kOne) << "one frame's pictures all stay for that frame";

    RunFrames(1);
    t[3]->SetPixel(0, 0, {1, 1, 1, 1});  // changed: no longer the file's, kept whatever the budget
    EXPECT_EQ(colourOf(4), 160);
    // Picture 3 holds changed pixels and is not counted in this total. Picture 4 was just decoded,
    // and the pictures of the earlier frame were dropped until the sum was back under the budget.
    EXPECT_EQ(Texture2D::decodedBytes(), 2 * kOne);
    EXPECT_TRUE(t[3]->decoded());
    EXPECT_TRUE(t[4]->decoded());
    RunFrames(1);
    for (size_t i : {0, 1, 2}) EXPECT_EQ(colourOf(i), 40 * i) << "decoded again from its file: " << i;
    EXPECT_EQ(t[3]->GetPixel32(0, 0), (Color32{255, 255, 255, 255}));
    // These are pictures 0, 1 and 2, kept because this frame used them. Picture 3 still has its
    // pixels but adds nothing to the sum.
    EXPECT_EQ(Texture2D::decodedBytes(), 3 * kOne);

    // The vector holds the last references, so clearing it destroys the textures and their bytes
    // leave the total.
    t.clear();
    EXPECT_EQ(Texture2D::decodedBytes(), 0u);
}

TEST(Png, ReadsTheCommonColourFormatsAsRgba) {
    // Grey, grey with alpha, palette with transparency and 16-bit RGB, written by libpng itself.
    struct Case {
        png_uint_32 format;
        Color32 expected;
    };
    const Case cases[] = {
        {PNG_FORMAT_GRAY, {77, 77, 77, 255}},
        {PNG_FORMAT_GA, {77, 77, 77, 128}},
        {PNG_FORMAT_RGB, {10, 20, 30, 255}},
    };
    for (const Case& c : cases) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 1;
        image.height = 1;
        image.format = c.format;
        // Grey reads just the first byte, RGB the first three. Grey with alpha needs a different
        // second byte, hence its own buffer.
        const uint8_t pixel[4] = {c.format == PNG_FORMAT_RGB ? uint8_t{10} : uint8_t{77}, 20, 30, 0};
        uint8_t ga[2] = {77, 128};
        png_alloc_size_t size = 0;
        const void* data = c.format == PNG_FORMAT_GA ? static_cast<const void*>(ga) : pixel;
        // With a null buffer libpng only reports the size needed. The second call writes the data
        // and sets the size to what was really used, to which the vector is then cut.
        ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, data, 0, nullptr));
        Bytes out(size);
        ASSERT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, data, 0, nullptr));
        out.resize(size);
        auto tex = Png::Decode(out);
        ASSERT_TRUE(tex) << c.format;
        EXPECT_EQ(tex->GetPixel32(0, 0), c.expected) << c.format;
    }
}

TEST(Texture2D, PixelsAreRowsBottomFirstAndApplyClearsDirty) {
    Texture2D tex(2, 2, TextureFormat::ARGB32);
    EXPECT_EQ(tex.GetPixel32(1, 1), (Color32{0, 0, 0, 0}));
    EXPECT_FALSE(tex.dirty());
    std::vector<Color> pixels = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1, 0.5f)};
    tex.SetPixels(pixels);
    EXPECT_TRUE(tex.dirty());
    EXPECT_EQ(tex.GetPixel32(0, 1), (Color32{0, 0, 255, 255})) << "third entry starts the second row";
    // 0.5 * 255 is 127.5 and rounds up. Reading it back as a float gives 128 / 255, about 0.502,
    // and not the 0.5 that was set.
    EXPECT_EQ(tex.GetPixel32(1, 1).a, 128);
    EXPECT_EQ(tex.GetPixel32(7, -3), tex.GetPixel32(1, 0)) << "reads clamp to the edge";
    EXPECT_NEAR(tex.GetPixels()[3].a, 128 / 255.0f, 1e-6f);
    tex.Apply();
    EXPECT_FALSE(tex.dirty());

    engine::testing::LogCapture log;
    // One pixel for a texture of four is refused as a whole: the first pixel stays red instead of
    // taking the new value.
    tex.SetPixels32({{1, 2, 3, 4}});
    EXPECT_TRUE(log.Contains(LogType::Error, "1 pixels for a 2x2 texture"));
    EXPECT_EQ(tex.GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
}
