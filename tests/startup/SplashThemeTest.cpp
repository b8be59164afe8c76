// The loading theme: a random theme's background, the character and name pictures at their native
// sizes, the game logo shown or hidden.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LogCapture.h"
#include "startup/SplashTheme.h"

namespace {

using engine::SceneObject;

// These tests load a theme into a SplashTheme whose four pictures are built by hand, then check
// the sprite and size of each. The sprites made here have known pixel sizes, which the character
// and the name must take on while the background keeps its own. Random draws are scripted, so each
// test knows which theme is loaded.
std::shared_ptr<engine::Sprite> SpriteOf(int w, int h) {
    auto tex = std::make_shared<engine::Texture2D>(w, h);
    return engine::Sprite::Create(tex, {0, 0, float(w), float(h)}, {0.5f, 0.5f});
}

class SplashThemeTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Only the second theme gets a picture; the test for a theme without one relies on
        // bgrload_1 having none.
        engine::Resources::Register<engine::Sprite>("Images/Login/bgrload_2", background);
        SceneObject* root = SceneObject::CreateUi("Theme");
        theme = root->Add<SplashTheme>();
        auto image = [root](const char* name, std::shared_ptr<engine::Sprite> sprite) {
            SceneObject* o = SceneObject::CreateUi(name, root);
            // All pictures start at a size that no sprite here has, so one that was resized can be
            // told from one left alone.
            o->transform()->SetSizeDelta({300, 200});
            auto* i = o->Add<engine::Image>();
            i->SetSprite(std::move(sprite));
            return engine::Ref<engine::Image>(i);
        };
        theme->m_ImageBgr = image("Bgr", nullptr);
        theme->m_ImageCharacter = image("Character", SpriteOf(48, 96));
        theme->m_ImageName = image("Name", SpriteOf(120, 40));
        theme->m_ImageLogo = image("Logo", nullptr);
    }
    engine::Vec2 SizeOf(const engine::Ref<engine::Image>& image) const {
        return image->transform()->sizeDelta();
    }

    // Made with the fixture itself, so it exists when SetUp registers it; the tests compare by
    // pointer, so they need this very sprite.
    std::shared_ptr<engine::Sprite> background = SpriteOf(64, 64);
    SplashTheme* theme = nullptr;
};

TEST_F(SplashThemeTest, ARandomThemeShowsItsBackgroundAndSizesTheCharacterAndTheName) {
    engine::testing::LogCapture log;
    // A draw of 1 picks the second theme, bgrload_2, and a draw of 0 the first.
    engine::Random::Script({1});
    theme->LoadRandomTheme();
    EXPECT_TRUE(log.Contains("------------ Load theme: bgrload_2"));
    EXPECT_EQ(theme->m_ImageBgr->sprite(), background);
    EXPECT_EQ(SizeOf(theme->m_ImageBgr), (engine::Vec2{300, 200})) << "the background keeps its size";
    EXPECT_EQ(SizeOf(theme->m_ImageCharacter), (engine::Vec2{48, 96}));
    EXPECT_EQ(SizeOf(theme->m_ImageName), (engine::Vec2{120, 40}));
}

TEST_F(SplashThemeTest, AThemeWithoutAPictureLeavesTheBackgroundEmptyAndStillSizesThePictures) {
    // Filled beforehand, so an empty background afterwards shows that loading cleared it and did
    // not merely leave it unset.
    theme->m_ImageBgr->SetSprite(background);
    theme->LoadTheme("bgrload_1");
    EXPECT_EQ(theme->m_ImageBgr->sprite(), nullptr);
    EXPECT_EQ(SizeOf(theme->m_ImageCharacter), (engine::Vec2{48, 96}));
    EXPECT_EQ(SizeOf(theme->m_ImageName), (engine::Vec2{120, 40}));
}

TEST_F(SplashThemeTest, EachOfTheTwoBuiltInThemesCanBeDrawnAndTheLogoFollowsTheSwitch) {
    // Captures across both draws, so the lines of the two loads can be checked together after the
    // loop.
    engine::testing::LogCapture log;
    for (double draw : {0.0, 1.0}) {
        engine::Random::Script({draw});
        theme->LoadRandomTheme();
    }
    EXPECT_TRUE(log.Contains("------------ Load theme: bgrload_1"));
    EXPECT_TRUE(log.Contains("------------ Load theme: bgrload_2"));
    theme->ShowGameLogo(false);
    EXPECT_FALSE(theme->m_ImageLogo->sceneObject()->activeSelf());
    theme->ShowGameLogo(true);
    EXPECT_TRUE(theme->m_ImageLogo->sceneObject()->activeSelf());
}

}  // namespace
