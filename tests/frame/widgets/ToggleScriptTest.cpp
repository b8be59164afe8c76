/*
 * Switches a ToggleScript on and off and checks that showing one object hides the other, then that
 * its sprite setter and both states cope with objects that were never assigned. Each test builds
 * its own small scene on the engine fixture and calls the widget directly, so no frame has to run
 * before the checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/ToggleScript.h"

namespace {

class ToggleScriptTest : public engine::testing::EngineFixture {
protected:
    static std::shared_ptr<engine::Sprite> MakeSprite() {
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        return engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
    }
};

TEST_F(ToggleScriptTest, ShowsOneLookAtATime) {
    auto* root = engine::SceneObject::CreateUi("Toggle");
    auto* on = engine::SceneObject::CreateUi("On", root);
    auto* off = engine::SceneObject::CreateUi("Off", root);
    // Only the on object gets an Image, so the sprite call below meets one side with an image and
    // one without.
    auto* onImage = on->Add<engine::Image>();
    auto* toggle = root->Add<ToggleScript>();
    toggle->m_GoOn = on;
    toggle->m_GoOff = off;

    toggle->SetOn();
    EXPECT_TRUE(toggle->m_IsOn);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    toggle->SetOff();
    EXPECT_FALSE(toggle->m_IsOn);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    auto spriteOn = MakeSprite();
    toggle->SetSprite(spriteOn, MakeSprite());  // the off object has no image: skipped
    EXPECT_EQ(onImage->sprite(), spriteOn);
}

TEST_F(ToggleScriptTest, AbsentObjectsAreSkipped) {
    auto* toggle = engine::SceneObject::CreateUi("Toggle")->Add<ToggleScript>();
    toggle->SetOn();
    toggle->SetOff();
    toggle->SetSprite(nullptr, nullptr);
    EXPECT_FALSE(toggle->m_IsOn);
}

}  // namespace
