// The level-up popup: its effect routine on a driven clock, the sound, its self-close and the close
// button's callback; no popup while a tutorial id is reported.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/AnimationState.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SkeletonJson.h"
#include "engine/testing/AudioLog.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/SpineObject.h"

namespace {

// Gives the popup a small skeleton with known animation lengths, so the times checked below can be
// worked out from them.
class PopupLevelUpTest : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // This has to be registered before ShowUp, since the popup finds its effect by this
        // resource name.
        engine::Resources::Register(
            std::string(PopupLevelUp::kEffectPath) + "_SkeletonData",
            engine::SkeletonJson::Read(R"({"bones": [{"name": "root"}], "animations": [
                                        {"name": "Start", "duration": 0.5}, {"name": "In", "duration": 0.5},
                                        {"name": "Loop", "duration": 1}, {"name": "Out", "duration": 0.4}]})",
                                       "Lvlup"));
    }
    // Returns the animation on track 0, or "" if the skeleton, its state or the track is empty, so
    // a missing effect shows up as a failed comparison.
    std::string Playing(PopupLevelUp* popup) const {
        auto* skeleton = popup->m_SpineEffect->m_SkeletonGraphic.get();
        if (!skeleton || !skeleton->state() || !skeleton->state()->GetCurrent(0)) return "";
        return skeleton->state()->GetCurrent(0)->animationName();
    }
};

TEST_F(PopupLevelUpTest, OpensLoopsSoundsAtOneSecondAndClosesItselfAfterThreeSeconds) {
    engine::Resources::Register<engine::AudioClip>(
        "Sounds/_Sfx/player_level_up", std::make_shared<engine::AudioClip>("player_level_up", 1.0f));
    GameContext::GetIntance().m_SoundOn = true;
    auto* soundGo = engine::SceneObject::Create("SoundManager");
    soundGo->Add<SoundManager>()->mAudioSource = soundGo->Add<engine::AudioSource>();
    // Created before the popup so that no sound it plays is missed.
    engine::testing::AudioLog audio;
    PopupLevelUp* popup = PopupLevelUp::ShowUp();
    ASSERT_NE(popup, nullptr);
    // The raw pointer says nothing about whether the popup still exists; the Ref does, so it is
    // checked before the late use of popup.
    engine::Ref<PopupLevelUp> alive(popup);
    RunFrames(1);
    EXPECT_EQ(Playing(popup), "Start");
    // Start lasts 0.5 s. At 0.7 s Loop is already playing, so In is not run between them; it would
    // have lasted until 1.0 s.
    RunFor(0.7f);
    EXPECT_EQ(Playing(popup), "Loop");
    EXPECT_EQ(audio.Count(engine::AudioEventKind::OneShot, "player_level_up"), 0u);
    RunFor(0.4f);  // past 1 s
    EXPECT_EQ(audio.Count(engine::AudioEventKind::OneShot, "player_level_up"), 1u);
    EXPECT_EQ(Playing(popup), "Loop");
    // About 2.6 s have passed, so Out (0.4 s) has begun but not ended. The next 0.5 s takes the
    // clock beyond its end.
    RunFor(1.5f);  // past 2.5 s: the closing animation
    ASSERT_TRUE(alive);
    EXPECT_EQ(Playing(popup), "Out");
    RunFor(0.5f);
    EXPECT_FALSE(alive);
}

TEST_F(PopupLevelUpTest, TheCloseButtonEndsItSoonerAndRunsTheCallback) {
    int closed = 0;
    PopupLevelUp* popup = PopupLevelUp::ShowUp([&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    engine::Ref<PopupLevelUp> alive(popup);
    RunFrames(2);
    ASSERT_TRUE(Click("Canvas/PopupLevelUp(Clone)/ButtonClose"));
    // The callback runs within the click itself, before the closing animation has played.
    EXPECT_EQ(closed, 1);
    RunFor(0.5f);
    EXPECT_FALSE(alive);
    // Still one: the popup's destruction does not call it a second time.
    EXPECT_EQ(closed, 1);
}

}  // namespace
