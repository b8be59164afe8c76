/*
 * Checks sprites, sprite atlases and the loading of pictures as resources. Several tests write
 * small PNG files into a fresh temporary folder and load them through Sprite, SpriteAtlas or
 * Resources. Name and size must be there before the pixels are decoded, so those tests read
 * decoded() as well as the sizes. Failed lookups must give null, and captured log lines show how
 * loudly each one is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ImageFiles.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"
#include "engine/testing/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path TempFolder() {
    // Named after the running test, and emptied first so that nothing is left from an earlier run.
    // A second call in the same test would delete the files written since the first, so keep the
    // returned path.
    auto dir = fs::path(::testing::TempDir()) /
               ("sprite_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Writes a w x h PNG filled with one colour.
void WritePng(const fs::path& path, int w, int h, Color32 fill = {9, 8, 7, 255}) {
    Texture2D tex(w, h);
    tex.SetPixels32(std::vector<Color32>(size_t(w) * h, fill));
    Bytes png = Png::Encode(tex);
    // Binary mode keeps the bytes unchanged on platforms that translate line ends. The temporary
    // stream closes at the end of the statement, so the file is complete when the function
    // returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace

TEST(Sprite, CreateKeepsRectPivotAndScale) {
    auto tex = std::make_shared<Texture2D>(64, 32);
    tex->SetName("sheet");
    auto sprite = Sprite::Create(tex, Rect(16, 0, 32, 32), {0.5f, 0}, 16, 1, SpriteMeshType::FullRect);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), tex);
    EXPECT_EQ(sprite->name(), "sheet");
    EXPECT_EQ(sprite->rect(), Rect(16, 0, 32, 32));
    EXPECT_EQ(sprite->pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(sprite->pixelsPerUnit(), 16);
    // 32 pixels / 16 pixels per unit = 2 units each way.
    EXPECT_EQ(sprite->worldSize(), Vec2(2, 2));
    EXPECT_EQ(sprite->meshType(), SpriteMeshType::FullRect);
}

TEST(Sprite, CreateRefusesAMissingTextureOrARectOutsideIt) {
    engine::testing::LogCapture log;
    auto tex = std::make_shared<Texture2D>(10, 10);
    // In turn: 11 wide on a 10 wide texture, a negative x, 6 + 5 = 11 in height, and a width of 0,
    // which is refused too.
    const Rect outside[] = {Rect(0, 0, 11, 10), Rect(-1, 0, 5, 5), Rect(5, 6, 5, 5), Rect(0, 0, 0, 5)};
    for (Rect r : outside) EXPECT_EQ(Sprite::Create(tex, r, {0.5f, 0.5f}), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), std::size(outside));
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), {0, 0}), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Sprite::Create: no texture"));
    EXPECT_TRUE(Sprite::Create(tex, Rect(0, 0, 10, 10), {0, 0})) << "the whole texture fits";
}

TEST(Sprite, FromPngFileHasItsSizeWithoutDecoding) {
    auto dir = TempFolder();
    WritePng(dir / "icon_gold.png", 48, 20);
    auto sprite = Sprite::FromPngFile((dir / "icon_gold.png").string());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "icon_gold");
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 48, 20));
    EXPECT_EQ(sprite->pivot(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100);
    EXPECT_FALSE(sprite->texture()->decoded());
    // Reading a pixel decodes the file, so the check that nothing is decoded yet has to stay in
    // front of this line.
    EXPECT_EQ(sprite->texture()->GetPixel32(3, 3), (Color32{9, 8, 7, 255}));
    EXPECT_TRUE(sprite->texture()->decoded());
}

TEST(SpriteAtlas, FolderAtlasFindsItsSpritesAndAMissingOneIsNullWithALogLine) {
    auto dir = TempFolder() / "IconCurrency";
    fs::create_directories(dir);
    WritePng(dir / "icon_gem.png", 8, 8);
    WritePng(dir / "icon_gold.png", 16, 4);
    std::ofstream(dir / "notes.txt") << "not a picture";
    auto atlas = SpriteAtlas::FromFolder(dir.string(), "IconCurrency");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "IconCurrency");
    // The file names without .png become the sprite names, and notes.txt is passed over.
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"icon_gem", "icon_gold"}));
    auto gold = atlas->GetSprite("icon_gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->rect().size(), Vec2(16, 4));
    EXPECT_FALSE(gold->texture()->decoded());

    engine::testing::LogCapture log;
    EXPECT_EQ(atlas->GetSprite("icon_token_pelk"), nullptr);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "SpriteAtlas \"IconCurrency\" has no sprite \"icon_token_pelk\""));
}

TEST(SpriteAtlas, AddReplacesBySpriteNameAndAMissingFolderIsNull) {
    SpriteAtlas atlas("Common");
    auto tex = std::make_shared<Texture2D>(4, 4);
    auto first = Sprite::Create(tex, Rect(0, 0, 4, 4), {0.5f, 0.5f});
    auto second = Sprite::Create(tex, Rect(0, 0, 2, 2), {0.5f, 0.5f});
    first->SetName("stick_green_4");
    second->SetName("stick_green_4");
    atlas.Add(first);
    atlas.Add(second);
    // Null is ignored, and the second sprite took the place of the first by name, which leaves one
    // entry.
    atlas.Add(nullptr);
    EXPECT_EQ(atlas.spriteCount(), 1u);
    EXPECT_EQ(atlas.GetSprite("stick_green_4"), second);

    engine::testing::LogCapture log;
    EXPECT_EQ(SpriteAtlas::FromFolder((TempFolder() / "absent").string(), "absent"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "SpriteAtlas: no folder"));
}

TEST(ImageFiles, ResourcesLoadSpritesTexturesAndAtlasesFromTheDataFolder) {
    auto resources = TempFolder() / "resources";
    fs::create_directories(resources / "Images");
    fs::create_directories(resources / "SpriteAtlas" / "Common");
    WritePng(resources / "Images" / "bg_home.png", 30, 20);
    WritePng(resources / "SpriteAtlas" / "Common" / "icon_lock_3.png", 12, 12);
    ImageFiles::AddFolder(resources.string());

    // Paths are relative to the added folder and have no file ending; the requested type decides
    // whether the picture comes back as a sprite or a texture.
    auto sprite = Resources::Load<Sprite>("Images/bg_home");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "bg_home");
    EXPECT_EQ(sprite->rect().size(), Vec2(30, 20));
    EXPECT_FALSE(sprite->texture()->decoded());
    EXPECT_EQ(Resources::Load<Sprite>("Images/bg_home"), sprite) << "cached";

    auto texture = Resources::Load<Texture2D>("Images/bg_home");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 30);

    auto atlas = Resources::Load<SpriteAtlas>("SpriteAtlas/Common");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "Common");
    EXPECT_TRUE(atlas->GetSprite("icon_lock_3"));

    engine::testing::LogCapture log;
    EXPECT_EQ(Resources::Load<Sprite>("Images/missing"), nullptr);
    EXPECT_EQ(Resources::Load<SpriteAtlas>("SpriteAtlas/Absent"), nullptr);
    // This path leads back to a picture that exists, so null shows that a path climbing out of the
    // folder is not followed.
    EXPECT_EQ(Resources::Load<Sprite>("../resources/Images/bg_home"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0u) << "a missing file is no error of the loader";

    // Both hold state beyond this test: ImageFiles the folder, Resources the sprite already
    // loaded. Clearing them makes the last load give null and leaves no folder behind for later
    // tests.
    ImageFiles::Reset();
    Resources::Reset();
    EXPECT_EQ(Resources::Load<Sprite>("Images/bg_home"), nullptr);
}
