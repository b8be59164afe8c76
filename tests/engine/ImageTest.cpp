/*
 * Checks how an image picks its sprite, derives its native size from it, clamps its fill amount
 * and remembers that a sprite was set. The tests build boxes without a parent, so no canvas is
 * involved.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class ImageTest : public engine::testing::EngineFixture {
protected:
    // The sprite covers a 64 x 32 part of a larger texture, so a size taken from the whole texture
    // instead of the sprite's rectangle would fail.
    std::shared_ptr<Sprite> MakeSprite(float ppu) {
        return Sprite::Create(std::make_shared<Texture2D>(128, 64), {0, 0, 64, 32}, {0.5f, 0.5f}, ppu);
    }
};

TEST_F(ImageTest, NativeSizeIsPixelsTimesHundredOverPixelsPerUnit) {
    struct Case {
        float ppu;
        Vec2 size;
    };
    for (Case c : {Case{100, {64, 32}}, Case{200, {32, 16}}, Case{50, {128, 64}}}) {
        SCOPED_TRACE(c.ppu);
        SceneObject* o = uitest::Box("I", nullptr, {0, 0, 10, 10});
        o->transform()->SetAnchorMax({1, 1});  // stretched: SetNativeSize pins the anchors first
        Image* image = o->Add<Image>();
        // At 200 pixels per unit the 64 x 32 sprite gives 64 * 100 / 200 = 32 by 16.
        image->SetSprite(MakeSprite(c.ppu));
        image->SetNativeSize();
        EXPECT_EQ(o->transform()->rect().size(), c.size);
        EXPECT_EQ(o->transform()->anchorMax(), o->transform()->anchorMin());
        EXPECT_FLOAT_EQ(image->preferredWidth(), c.size.x);
    }
}

TEST_F(ImageTest, OverrideSpriteWinsAndFillAmountIsClamped) {
    Image* image = uitest::Box("I", nullptr, {0, 0, 10, 10})->Add<Image>();
    auto a = MakeSprite(100), b = MakeSprite(200);
    image->SetSprite(a);
    image->SetOverrideSprite(b);
    EXPECT_EQ(image->activeSprite(), b);
    // The size follows the override, whose 200 pixels per unit halve it; the plain sprite would
    // give 64 x 32.
    EXPECT_EQ(image->nativeSize(), Vec2(32, 16));
    image->SetOverrideSprite(nullptr);
    EXPECT_EQ(image->activeSprite(), a);
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    image->SetSprite(nullptr);
    image->SetNativeSize();  // no sprite: unchanged
    EXPECT_EQ(image->transform()->rect().size(), Vec2(10, 10));
}

TEST_F(ImageTest, ASpriteIsNamedOnceSetEvenWhenItsLoadGaveNothingAndCopiesKeepIt) {
    Image* bare = uitest::Box("Bare", nullptr, {0, 0, 10, 10})->Add<Image>();
    bare->SetOverrideSprite(MakeSprite(100));  // an override names no picture of its own
    bare->SetOverrideSprite(nullptr);
    EXPECT_FALSE(bare->spriteNamed());
    Image* failed = uitest::Box("Failed", nullptr, {0, 0, 10, 10})->Add<Image>();
    failed->SetSprite(nullptr);  // what a load that found nothing gives
    EXPECT_TRUE(failed->spriteNamed());
    // Neither image holds a sprite here, so the flag is what tells them apart, and a copy has to
    // carry it over.
    EXPECT_FALSE(Instantiate(*bare->sceneObject())->Get<Image>()->spriteNamed());
    EXPECT_TRUE(Instantiate(*failed->sceneObject())->Get<Image>()->spriteNamed());
}

}  // namespace
