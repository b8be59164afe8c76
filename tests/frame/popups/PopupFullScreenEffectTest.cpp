// The full-screen effect: placed and scaled, it removes itself when its animation ends and calls back
// once; one whose skeleton cannot play is removed the same way.
#include <gtest/gtest.h>

#include <string>

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Ref.h"
#include "engine/testing/LogCapture.h"
#include "frame/RevealFixture.h"
#include "frame/SpineTestData.h"
#include "frame/popups/PopupFullScreenEffect.h"

namespace {

using engine::Ref;

// Instances sit under the canvas with "(Clone)" after the template's name, so this path finds the
// effect only while one exists.
const std::string kEffect = "Canvas/PopupFullScreenEffect(Clone)";

class PopupFullScreenEffectTest : public RevealFixture {
protected:
    void SetUp() override {
        RevealFixture::SetUp();
        spinetest::RegisterFx();  // "appear" lasts 0.5 s
    }
};

TEST_F(PopupFullScreenEffectTest, EndsRemovesItselfAndCallsBackOnce) {
    // The Ref turns false once the effect is destroyed, so it can still be tested after the effect
    // has removed itself.
    Ref<PopupFullScreenEffect> effect(
        PopupFullScreenEffect::ShowUp(spinetest::kFxPath, "appear", {40, -30}, 2));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->sceneObject(), Find(kEffect));
    int closed = 0;
    effect->m_CloseCb = [&] { ++closed; };
    engine::SceneObject* spine = effect->m_SpineObject->sceneObject();
    EXPECT_EQ(spine->transform()->anchoredPosition(), (engine::Vec2{40, -30}));
    EXPECT_FLOAT_EQ(spine->transform()->localScale().x, 2);
    EXPECT_TRUE(spine->activeSelf());

    // 0.4 s falls short of the 0.5 s animation and 0.6 s in total passes it. The further second
    // shows that the callback is not repeated after the removal.
    RunFor(0.4f);
    EXPECT_TRUE(effect);
    EXPECT_EQ(closed, 0);
    RunFor(0.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(effect);
    RunFor(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupFullScreenEffectTest, TimeScaleSpeedsTheAnimation) {
    // The last argument, 2, halves the 0.5 s animation to 0.25 s, so it still plays at 0.2 s and
    // has ended at 0.3 s.
    Ref<PopupFullScreenEffect> effect(
        PopupFullScreenEffect::ShowUp(spinetest::kFxPath, "appear", {0, 0}, 1, 2));
    ASSERT_TRUE(effect);
    int closed = 0;
    effect->m_CloseCb = [&] { ++closed; };
    RunFor(0.2f);
    EXPECT_EQ(closed, 0);
    RunFor(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(effect);
}

TEST_F(PopupFullScreenEffectTest, EffectThatCannotPlayIsRemovedAndCallsBackOnce) {
    struct Case {
        const char* name;
        std::string path;
        std::string animation;
    };
    const Case cases[] = {
        {"missing skeleton", "Spine/Missing", "appear"},
        {"unknown animation", spinetest::kFxPath, "vanish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<PopupFullScreenEffect> effect(PopupFullScreenEffect::ShowUp(c.path, c.animation, {0, 0}));
        ASSERT_TRUE(effect);
        int closed = 0;
        // Set after ShowUp, as callers do.
        effect->m_CloseCb = [&] { ++closed; };
        // The warning is already logged when ShowUp returns, but the callback was set only
        // afterwards. The removal therefore has to wait for a later frame, or the callback would
        // be lost.
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "------- Full screen effect cannot play: "));
        RunFrames(1);
        EXPECT_EQ(closed, 1);
        // The callback has run after the first frame; the object is expected gone only after the
        // second.
        RunFrames(1);
        EXPECT_FALSE(effect);
        EXPECT_EQ(Find(kEffect), nullptr);
        RunFor(1);
        EXPECT_EQ(closed, 1);
        // Clearing the log makes the next case's warning prove itself instead of matching this
        // one.
        log.Clear();
    }
}

}  // namespace
