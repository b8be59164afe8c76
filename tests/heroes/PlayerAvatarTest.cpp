// The avatar widget: special avatars and hero heads, the level tag, the frame only for the first ten
// avatar ids (decided by the avatar shown last), the empty form and the tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "heroes/PlayerAvatar.h"
#include "state/DbFixture.h"

namespace {

// The widget's members are wired by hand to new scene objects under one root, so each test starts
// from a widget that has shown nothing. Loading is checked by name: every picture is registered
// under its path and carries that path as its sprite name, so reading the name back tells which
// path the widget asked for.
class PlayerAvatarTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        Put("_Pack/Avatar/7", {80, 80});
        Put("_Pack/HeroHead/105", {80, 80});
        Put("_Pack/FrameAvatar/3", {120, 120});
        // The background is neither square nor the size of the frame picture, so a rectangle of 64
        // by 48 can only have come from this sprite.
        Put("_Pack/FrameAvatar/bgr_2", {64, 48});
        // This row ties frame 3 to background 2, which is why showing frame 3 is expected to load
        // bgr_2 as well.
        dbfixture::AddAvatarFrame(3, 2);

        root = engine::SceneObject::CreateUi("PlayerAvatar");
        widget = root->Add<PlayerAvatar>();
        widget->m_ImageAvatar = NewImage("ImageAvatar");
        widget->m_ImageFrame = NewImage("ImageFrame");
        widget->m_ImageFrameBackground = NewImage("ImageFrameBackground");
        tag = engine::SceneObject::CreateUi("TagLevel", root);
        widget->m_GoTagLevel = tag;
        widget->m_TextLevel = engine::SceneObject::CreateUi("TextLevel", tag)->Add<engine::Text>();
    }
    // A picture of that pixel size, named after its path.
    static void Put(const std::string& path, engine::Vec2 size) {
        auto texture =
            std::make_shared<engine::Texture2D>(static_cast<int>(size.x), static_cast<int>(size.y));
        // The sprite covers the whole texture, so its own size is exactly the size passed in.
        auto sprite = engine::Sprite::Create(texture, {0, 0, size.x, size.y}, {0.5f, 0.5f});
        sprite->SetName(path);
        engine::Resources::Register<engine::Sprite>(path, sprite);
    }
    engine::Image* NewImage(const std::string& name) {
        return engine::SceneObject::CreateUi(name, root)->Add<engine::Image>();
    }
    static std::string SpriteOf(const engine::Image& image) {
        // An image that was never given a sprite reads as an empty string, so tests can compare
        // names without a null check.
        return image.sprite() ? image.sprite()->name() : "";
    }
    bool FrameShown() const { return widget->m_ImageFrame->sceneObject()->activeSelf(); }

    engine::SceneObject* root = nullptr;
    engine::SceneObject* tag = nullptr;
    PlayerAvatar* widget = nullptr;
};

TEST_F(PlayerAvatarTest, SpecialAvatarWithoutLevelWearsItsFrame) {
    // Taken before the widget is touched, to prove later that loading a 120 by 120 frame picture
    // does not resize the frame.
    const engine::Vec2 frameSize = widget->m_ImageFrame->transform()->sizeDelta();
    // The first argument picks the folder: 1 loads from _Pack/Avatar, 2 from _Pack/HeroHead. Level
    // 0 means no level, so the tag hides and its text is emptied.
    widget->SetAvatarInfo(1, 7, 0);
    widget->SetAvatarFrame(3);
    EXPECT_TRUE(widget->m_ImageAvatar->sceneObject()->activeSelf());
    EXPECT_EQ(SpriteOf(*widget->m_ImageAvatar), "_Pack/Avatar/7");
    EXPECT_FALSE(tag->activeSelf());
    EXPECT_EQ(widget->m_TextLevel->text(), "");
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(SpriteOf(*widget->m_ImageFrame), "_Pack/FrameAvatar/3");
    EXPECT_EQ(SpriteOf(*widget->m_ImageFrameBackground), "_Pack/FrameAvatar/bgr_2");
    // The background takes its picture's own size; the frame keeps its rectangle.
    EXPECT_EQ(widget->m_ImageFrameBackground->transform()->sizeDelta(), (engine::Vec2{64, 48}));
    EXPECT_EQ(widget->m_ImageFrame->transform()->sizeDelta(), frameSize);
}

TEST_F(PlayerAvatarTest, HeroHeadShowsTheLevelAndNoFrame) {
    widget->SetAvatarInfo(2, 105, 40);
    // Frame 3 has both its row and its pictures, so only the avatar id can keep it away. The frame
    // object is hidden and its sprite is not even assigned.
    widget->SetAvatarFrame(3);
    EXPECT_EQ(widget->m_AvatarId, 105);
    EXPECT_EQ(SpriteOf(*widget->m_ImageAvatar), "_Pack/HeroHead/105");
    EXPECT_TRUE(tag->activeSelf());
    EXPECT_EQ(widget->m_TextLevel->text(), "40");
    EXPECT_FALSE(FrameShown());
    EXPECT_EQ(SpriteOf(*widget->m_ImageFrame), "");
}

TEST_F(PlayerAvatarTest, FrameDependsOnTheAvatarIdShownLast) {
    struct Case {
        int avatarId;
        bool framed;
    };
    // Shown and hidden cases alternate, so each one has to undo the state left by the one before.
    // 10 and 11 sit on either side of the limit, and 105 is shown here as a special avatar, so it
    // is the id and not the kind of picture that refuses the frame.
    for (const Case& c : {Case{10, true}, Case{11, false}, Case{1, true}, Case{105, false}}) {
        SCOPED_TRACE(c.avatarId);
        widget->SetAvatar(1, c.avatarId, 1);
        widget->SetAvatarFrame(3);
        EXPECT_EQ(FrameShown(), c.framed);
    }
}

TEST_F(PlayerAvatarTest, FrameBeforeAnyAvatarIsShown) {
    // Before any avatar the id is -1, which counts as within the limit, so a frame may be shown on
    // its own.
    EXPECT_EQ(widget->m_AvatarId, -1);
    // Hiding the frame first makes the later check meaningful: SetAvatarFrame itself has to switch
    // the object back on.
    widget->SetActiveFrame(false);
    widget->SetAvatarFrame(3);
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(SpriteOf(*widget->m_ImageFrame), "_Pack/FrameAvatar/3");
}

TEST_F(PlayerAvatarTest, MissingPicturesFallBackToTheDefaults) {
    Put(ResourceHelper::PATH_AVATAR_NULL, {80, 80});
    Put(ResourceHelper::PATH_AVATARFRAME_NULL, {120, 120});
    Put(ResourceHelper::PATH_AVATARFRAMEBACKGROUND_NULL, {100, 100});
    // No picture was registered for avatar 8, so the lookup fails and the default takes its place.
    widget->SetAvatar(1, 8, 0);
    EXPECT_EQ(SpriteOf(*widget->m_ImageAvatar), ResourceHelper::PATH_AVATAR_NULL);
    // The row exists, but neither frame 4 nor background 9 has a picture. Both images must fall
    // back separately, each to its own default.
    dbfixture::AddAvatarFrame(4, 9);
    widget->SetAvatarFrame(4);  // a frame without art of its own
    EXPECT_EQ(SpriteOf(*widget->m_ImageFrame), ResourceHelper::PATH_AVATARFRAME_NULL);
    EXPECT_EQ(SpriteOf(*widget->m_ImageFrameBackground), ResourceHelper::PATH_AVATARFRAMEBACKGROUND_NULL);
}

TEST_F(PlayerAvatarTest, WithoutALevelTagTheLevelTextIsLeftAlone) {
    // A null tag is an accepted set-up. The level 40 passed below must then not reach the text,
    // while the picture still changes.
    widget->m_GoTagLevel = nullptr;
    widget->m_TextLevel->SetText("12");
    widget->SetAvatar(2, 105, 40);
    EXPECT_EQ(widget->m_TextLevel->text(), "12");
    EXPECT_EQ(SpriteOf(*widget->m_ImageAvatar), "_Pack/HeroHead/105");
}

TEST_F(PlayerAvatarTest, EmptyHidesThePictureAndTheLevelAndTapRunsTheCallback) {
    widget->SetAvatar(2, 105, 40);
    widget->SetEmpty();
    EXPECT_FALSE(widget->m_ImageAvatar->sceneObject()->activeSelf());
    EXPECT_EQ(widget->m_TextLevel->text(), "");
    widget->OnClick();  // nothing set: nothing happens
    int taps = 0;
    widget->SetClickCallback([&] { ++taps; });
    widget->OnClick();
    // One tap after the callback is set gives one call; the earlier tap is not kept and replayed.
    EXPECT_EQ(taps, 1);
}

}  // namespace
