// Skin::Repack: pictures copied exactly into one padded atlas, shared pictures once, pictures-less
// attachments carried over, oversized pictures left on their own image, and the source-picture cache.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Attachment.h"
#include "engine/Material.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class SkinRepackTest : public engine::testing::EngineFixture {};

// Every pixel distinct: (x, y, seed, 255).
std::shared_ptr<Texture2D> Pattern(int w, int h, uint8_t seed) {
    auto t = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px;
    // Pixels go in row by row, width x height of them. Coordinates are stored as bytes, so
    // positions stay distinct up to 256 pixels a side; the seed tells one texture from another.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back({uint8_t(x), uint8_t(y), seed, 255});
    t->SetPixels32(px);
    return t;
}

std::shared_ptr<Attachment> Showing(std::shared_ptr<Sprite> sprite,
                                    AttachmentType type = AttachmentType::Region) {
    // Each call wraps the given sprite in a new attachment. They are all named "a": a skin finds
    // them by the slot and key given to SetAttachment, not by this name.
    auto a = std::make_shared<Attachment>("a", type);
    a->sprite = std::move(sprite);
    return a;
}

// The attachment's picture read back from its (atlas) texture.
std::vector<Color32> PictureOf(const Attachment& a) {
    // Reading through the sprite's own rectangle makes the result independent of where the picture
    // lies, so a source picture and its atlas copy can be compared directly.
    const Rect r = a.sprite->rect();
    std::vector<Color32> px;
    for (int y = 0; y < int(r.height); ++y)
        for (int x = 0; x < int(r.width); ++x)
            px.push_back(a.sprite->texture()->GetPixel32(int(r.x) + x, int(r.y) + y));
    return px;
}

TEST_F(SkinRepackTest, PicturesAreCopiedExactlyIntoOnePaddedAtlas) {
    auto big = Pattern(10, 6, 1);
    auto wide = Sprite::Create(Pattern(5, 3, 2), {0, 0, 5, 3}, {0.25f, 0.5f}, 50);
    auto part = Sprite::Create(big, {2, 1, 4, 4}, {0.5f, 0.5f});  // a rectangle of a larger texture
    auto empty = std::make_shared<Attachment>("nothing", AttachmentType::Region);
    Skin skin("s");
    skin.SetAttachment(0, "wide", Showing(wide));
    skin.SetAttachment(1, "part", Showing(part, AttachmentType::LinkedMesh));
    skin.SetAttachment(2, "again", Showing(wide));
    skin.SetAttachment(3, "nothing", empty);
    Material source("Body");
    source.SetColor("_Color", Color{1, 0, 0, 1});

    const RepackedSkin out = skin.Repack("Repacked skin", &source);
    ASSERT_TRUE(out.skin && out.texture && out.material);
    EXPECT_EQ(out.skin->name(), "Repacked skin");
    EXPECT_EQ(out.skin->size(), 4u);
    // Side by side the two need 2 + 4 + 2 + 5 + 2 = 15 pixels, and stacked 2 + 4 + 2 + 3 + 2 = 13,
    // so 8 is too small and 16 is enough.
    EXPECT_EQ(out.texture->width(), 16);  // the smallest power of two that holds both with padding 2
    EXPECT_EQ(out.texture->format(), TextureFormat::RGBA32);
    EXPECT_EQ(out.material->GetColor("_Color"), (Color{1, 0, 0, 1}));

    auto a = out.skin->GetAttachment(0, "wide"), b = out.skin->GetAttachment(1, "part"),
         c = out.skin->GetAttachment(2, "again");
    for (const auto* x : {a.get(), b.get(), c.get()}) {
        ASSERT_TRUE(x);
        EXPECT_EQ(x->sprite->texture(), out.texture);
        EXPECT_EQ(x->material, out.material);
    }
    EXPECT_EQ(PictureOf(*a), PictureOf(*Showing(wide)));
    EXPECT_EQ(PictureOf(*b), PictureOf(*Showing(part)));
    EXPECT_EQ(a->sprite->rect(), c->sprite->rect());  // one picture, packed once
    EXPECT_EQ(a->sprite->pivot(), (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(a->sprite->pixelsPerUnit(), 50);
    EXPECT_EQ(b->type, AttachmentType::LinkedMesh);
    const Rect r = b->sprite->rect();
    EXPECT_EQ(b->uvRect, (Rect{r.x / 16, r.y / 16, r.width / 16, r.height / 16}));
    // With no sprite there is nothing to pack: the very same attachment object is handed over, not
    // a copy.
    EXPECT_EQ(out.skin->GetAttachment(3, "nothing"), empty);

    // Tallest first from the lower-left, 2 pixels apart and from the edges; the rest stays clear.
    EXPECT_EQ(b->sprite->rect(), (Rect{2, 2, 4, 4}));
    // The first picture is 4 high and this one 3, so this one comes second although it was added
    // first. It starts at x = 2 + 4 + 2 = 8.
    EXPECT_EQ(a->sprite->rect(), (Rect{8, 2, 5, 3}));
    int covered = 0;
    for (const Color32& p : out.texture->GetPixels32()) covered += p.a > 0;
    // 4 x 4 and 5 x 3 opaque pixels; packing the shared picture twice would give 46.
    EXPECT_EQ(covered, 16 + 15);
}

TEST_F(SkinRepackTest, PicturesThatDoNotFitKeepTheirOwnImage) {
    auto huge = Showing(Sprite::Create(Pattern(12, 12, 3), {0, 0, 12, 12}, {0.5f, 0.5f}));
    auto small = Showing(Sprite::Create(Pattern(2, 2, 4), {0, 0, 2, 2}, {0.5f, 0.5f}));
    Skin skin("s");
    skin.SetAttachment(0, "huge", huge);
    skin.SetAttachment(1, "small", small);
    const RepackedSkin out = skin.Repack("r", nullptr, {8, 2, false});
    EXPECT_EQ(out.texture->width(), 8);
    // The 12 x 12 picture is larger than the 8 pixel limit, so its original attachment object goes
    // into the new skin, while the small one still gets packed.
    EXPECT_EQ(out.skin->GetAttachment(0, "huge"), huge);
    EXPECT_EQ(out.skin->GetAttachment(1, "small")->sprite->texture(), out.texture);
    EXPECT_EQ(PictureOf(*out.skin->GetAttachment(1, "small")), PictureOf(*small));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Skin.Repack: \"r\" does not fit in 8 px"));
}

TEST_F(SkinRepackTest, SourcePicturesAreCachedUntilCleared) {
    auto texture = Pattern(3, 3, 5);
    auto sprite = Sprite::Create(texture, {0, 0, 3, 3}, {0.5f, 0.5f});
    Skin skin("s");
    skin.SetAttachment(0, "a", Showing(sprite));
    skin.SetAttachment(1, "b", Showing(Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f})));
    // Copied out before the texture is overwritten below, since PictureOf reads the live pixels.
    const std::vector<Color32> before = PictureOf(*Showing(sprite));
    skin.Repack("r", nullptr);
    // One entry for each picture, not for each texture: both sprites lie on the same one. The
    // exact count holds only if the cache was empty when the test began.
    EXPECT_EQ(Skeletons::repackCacheSize(), 2u);

    texture->SetPixels32(std::vector<Color32>(9, Color32{9, 9, 9, 255}));
    // The cache still holds the old pixels, so code that changes a texture in place must call
    // ClearRepackCache before packing it again.
    auto cached = skin.Repack("r", nullptr);
    EXPECT_EQ(Skeletons::repackCacheSize(), 2u);
    EXPECT_EQ(PictureOf(*cached.skin->GetAttachment(0, "a")), before);

    Skeletons::ClearRepackCache();
    EXPECT_EQ(Skeletons::repackCacheSize(), 0u);
    auto fresh = skin.Repack("r", nullptr);
    EXPECT_EQ(PictureOf(*fresh.skin->GetAttachment(0, "a")), std::vector<Color32>(9, Color32{9, 9, 9, 255}));
}

}  // namespace
