#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/Draw.h"
#include "engine/Matrix.h"
#include "engine/Png.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class DrawTest : public engine::testing::EngineFixture {};

constexpr Color32 kA{255, 0, 0, 255}, kB{0, 255, 0, 255}, kC{0, 0, 255, 255}, kD{255, 255, 0, 255};

// 2 x 2: A B on the bottom row, C D on the top one.
Texture2D Corners() {
    Texture2D t(2, 2);
    t.SetPixels32({kA, kB, kC, kD});
    return t;
}

// The target as letters, top row first: A..D for the corner colours, '.' for untouched pixels.
std::string Letters(const RenderTexture& rt) {
    std::string out;
    for (int y = rt.height() - 1; y >= 0; --y) {
        for (int x = 0; x < rt.width(); ++x) {
            Color32 p = rt.GetPixel32(x, y);
            out += p == kA ? 'A' : p == kB ? 'B' : p == kC ? 'C' : p == kD ? 'D' : p.a == 0 ? '.' : '?';
        }
        out += '\n';
    }
    return out;
}

Mat4 AboutCentre(Vec2 c, float degrees, Vec2 scale = {1, 1}) {
    return mat4::Translate({c.x, c.y, 0}) * mat4::RotateZ(degrees) * mat4::Scale({scale.x, scale.y, 1}) *
           mat4::Translate({-c.x, -c.y, 0});
}

TEST_F(DrawTest, BlendingIsSourceOverInWholeBytes) {
    struct Case {
        const char* name;
        Color32 dst, src, out;
    };
    const Case cases[] = {
        {"opaque source covers", {1, 2, 3, 200}, {9, 8, 7, 255}, {9, 8, 7, 255}},
        {"transparent source leaves", {1, 2, 3, 200}, {9, 8, 7, 0}, {1, 2, 3, 200}},
        {"onto nothing the source stays", {0, 0, 0, 0}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {"half over opaque", {0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},
        {"half over half", {0, 0, 0, 128}, {255, 255, 255, 128}, {170, 170, 170, 192}},
        {"faint over faint", {200, 100, 0, 10}, {0, 100, 200, 10}, {98, 100, 102, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Color32 out = Draw::Blend(c.dst, c.src);
        EXPECT_EQ((std::vector<int>{out.r, out.g, out.b, out.a}),
                  (std::vector<int>{c.out.r, c.out.g, c.out.b, c.out.a}));
    }
}

TEST_F(DrawTest, QuadsLandOnThePixelsTheirProjectionAndModelSay) {
    struct Case {
        const char* name;
        Vec2 projection;  // 0: the target's pixels, y up
        bool yDown;
        Rect rect;
        Mat4 model;
        const char* picture;
    };
    const Case cases[] = {
        {"pixels, y up", {}, false, {1, 1, 2, 2}, {}, "....\n.CD.\n.AB.\n....\n"},
        {"y down: the rectangle's y is its top", {4, 4}, true, {1, 0, 2, 2}, {}, ".CD.\n.AB.\n....\n....\n"},
        {"a quarter turn about the centre",
         {},
         false,
         {1, 1, 2, 2},
         AboutCentre({2, 2}, 90),
         "....\n.DB.\n.CA.\n....\n"},
        {"a half-size projection doubles", {2, 2}, false, {0, 0, 1, 1}, {}, "....\n....\nCD..\nAB..\n"},
        {"stretched texels", {}, false, {0, 0, 4, 4}, {}, "CCDD\nCCDD\nAABB\nAABB\n"},
        {"mirrored by the model",
         {},
         false,
         {1, 1, 2, 2},
         AboutCentre({2, 2}, 0, {-1, 1}),
         "....\n.DC.\n.BA.\n....\n"},
        {"clipped at the corner", {}, false, {-1, -1, 2, 2}, {}, "....\n....\n....\nD...\n"},
        {"off the target", {}, false, {4, 0, 2, 2}, {}, "....\n....\n....\n....\n"},
        {"collapsed by the model",
         {},
         false,
         {0, 0, 2, 2},
         mat4::Scale({0, 1, 1}),
         "....\n....\n....\n....\n"},
        {"a pixel takes the texel under its centre", {}, false, {0, 0, 1, 1}, {}, "....\n....\n....\nD...\n"},
    };
    Texture2D corners = Corners();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rt = std::make_shared<RenderTexture>(4, 4);
        Draw::SetTarget(rt);
        if (c.projection.x > 0) Draw::PixelProjection(c.projection.x, c.projection.y, c.yDown);
        Draw::TexturedQuad(corners, c.rect, c.model);
        EXPECT_EQ(Letters(*rt), c.picture);
    }
}

TEST_F(DrawTest, ClearReadPixelsAndTemporaries) {
    auto rt = RenderTexture::GetTemporary(4, 3);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 1);
    Draw::SetTarget(rt);
    Draw::Clear({1, 0, 0, 1});
    Texture2D corners = Corners();
    Draw::TexturedQuad(corners, {2, 1, 2, 2});

    Texture2D read(3, 3, TextureFormat::ARGB32);
    read.ReadPixels({1, 1, 3, 2}, 0, 1);  // a 3 x 2 block into the top two rows
    EXPECT_TRUE(read.dirty());
    read.Apply();
    const std::vector<Color32> expected = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  // bottom row untouched
                                           kA,           kA,           kB,            // target row 1
                                           kA,           kC,           kD};
    EXPECT_EQ(read.GetPixels32(), expected);

    Texture2D clipped(2, 2);
    clipped.ReadPixels(*rt, {3, 2, 5, 5}, 1, 1);  // only target (3, 2) fits, into (1, 1)
    EXPECT_EQ(clipped.GetPixels32(), (std::vector<Color32>{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, kD}));

    Draw::SetTarget(nullptr);
    Texture2D none(1, 1);
    none.ReadPixels({0, 0, 1, 1}, 0, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "no render target"));
    EXPECT_FALSE(none.dirty());
    Draw::TexturedQuad(corners, {0, 0, 1, 1});
    EXPECT_TRUE(log.Contains(LogType::Warning, "Draw.TexturedQuad: no target"));

    RenderTexture::ReleaseTemporary(rt);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
    RenderTexture::ReleaseTemporary(rt);
    EXPECT_TRUE(log.Contains(LogType::Warning, "not a temporary in use"));
    // The pool hands the same target back at that size, its pixels as they were.
    auto again = RenderTexture::GetTemporary(4, 3);
    EXPECT_EQ(again, rt);
    EXPECT_EQ(again->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_NE(RenderTexture::GetTemporary(3, 4), rt);
}

// Layers for the composed picture, each made pixel by pixel.
Texture2D Checker() {
    Texture2D t(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            t.SetPixel(x, y, (x + y) % 2 ? Color{1, 1, 1, 1} : Color{0.8f, 0.1f, 0.1f, 1});
    return t;
}

// An arrow pointing right, opaque green on transparent, with a paler tip.
Texture2D Arrow() {
    Texture2D t(5, 5);
    const char* rows[5] = {"..#..", "..##.", "####+", "..##.", "..#.."};  // top row first
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            char ch = rows[4 - y][x];
            if (ch == '#') t.SetPixel(x, y, {0.1f, 0.7f, 0.2f, 1});
            if (ch == '+') t.SetPixel(x, y, {0.6f, 1, 0.6f, 1});
        }
    return t;
}

// A translucent blue band fading from left to right.
Texture2D Glass() {
    Texture2D t(3, 2);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) t.SetPixel(x, y, {0.2f, 0.3f, 1, 0.75f - 0.25f * x});
    return t;
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Two passes as a picture compositor makes them: layers into a y-down temporary target, read back,
// through PNG and back, then that picture halved and turned with more layers into a second target.
TEST_F(DrawTest, AComposedPictureMatchesTheExpectedPngExactly) {
    const Texture2D checker = Checker(), arrow = Arrow(), glass = Glass();

    auto first = RenderTexture::GetTemporary(16, 16);
    Draw::SetTarget(first);
    Draw::Clear({0, 0, 0, 0});
    Draw::PixelProjection(16, 16, true);
    Draw::TexturedQuad(checker, {2, 2, 8, 8});
    Draw::TexturedQuad(arrow, {6, 6, 5, 5}, AboutCentre({8.5f, 8.5f}, -90));  // turned to point up
    Draw::TexturedQuad(arrow, {10, 1, 5, 5}, AboutCentre({12.5f, 3.5f}, 0, {2, 1}));
    Draw::TexturedQuad(glass, {0, 10, 12, 4});
    auto layer = std::make_shared<Texture2D>(16, 16, TextureFormat::ARGB32);
    layer->ReadPixels({0, 0, 16, 16}, 0, 0);
    Draw::SetTarget(nullptr);
    RenderTexture::ReleaseTemporary(first);
    ASSERT_TRUE(Png::Decode(Png::Encode(*layer), *layer));
    layer->SetFilter(FilterMode::Point);
    layer->Apply();
    auto sprite = Sprite::Create(layer, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, 1, SpriteMeshType::FullRect);
    ASSERT_NE(sprite, nullptr);

    auto second = RenderTexture::GetTemporary(24, 20);
    Draw::SetTarget(second);
    Draw::Clear({0.25f, 0.25f, 0.3f, 1});
    Draw::PixelProjection(24, 20, false);
    Draw::TexturedQuad(*sprite->texture(), {0, 0, 16, 16},
                       mat4::Translate({2, 2, 0}) * mat4::Scale({0.5f, 0.5f, 1}));
    Draw::TexturedQuad(*layer, {10, 2, 16, 16}, AboutCentre({14, 8}, 90, {0.75f, 0.75f}));
    Draw::TexturedQuad(glass, {0, 14, 24, 6});
    Texture2D picture(24, 20, TextureFormat::ARGB32);
    picture.ReadPixels({0, 0, 24, 20}, 0, 0);
    Draw::SetTarget(nullptr);
    RenderTexture::ReleaseTemporary(second);

    const std::string expectedPath = std::string(KESTROW_TEST_DATA) + "/engine/composed.png";
    auto expected = Png::Decode(ReadFile(expectedPath));
    if (!expected || expected->width() != picture.width() || expected->height() != picture.height() ||
        expected->GetPixels32() != picture.GetPixels32()) {
        const std::string actual = ::testing::TempDir() + "composed-actual.png";
        Bytes png = Png::Encode(picture);
        std::ofstream(actual, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        ADD_FAILURE() << "the picture differs from " << expectedPath << "; what was drawn: " << actual;
    }
}

}  // namespace
