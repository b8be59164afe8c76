// The announcement banner: one at a time, scrolling by a fixed step per frame, gone off the left edge,
// through its close control, and never in the battle scene; it outlives other scene loads.
#include <gtest/gtest.h>

#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/FeedbackFixture.h"
#include "frame/widgets/Slide.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// The banner is an instantiated copy, hence the suffix in its name. The path holds only while the
// banner hangs under the network object.
const std::string kBanner = "NetworkController/CanvasSlide(Clone)";

class SlideTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        // Scenes are registered by name with a bare canvas each, so that Enter can load them
        // without real scene content.
        for (const char* name : {"Home2Scene", "BattleScene", "CampaignScene"})
            engine::SceneManager::Register(name, [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        // The banner's parent; the real one is the persistent network object.
        network = SceneObject::Create("NetworkController");
        engine::DontDestroyOnLoad(network);
    }
    void Enter(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        RunFrames(1);
    }
    // Reads the text's own position, since the text is what scrolls. The banner must still exist
    // when this is called.
    static float TextX(const Ref<SceneObject>& banner) {
        return banner->Get<Slide>()->m_TextRectTransform->localPosition().x;
    }

    SceneObject* network = nullptr;
};

TEST_F(SlideTest, BannerScrollsUnderTheNetworkObjectAndLeavesOffTheLeftEdge) {
    // A Ref turns false once its object is destroyed, which lets the tests ask about a banner that
    // may already be gone.
    Ref<SceneObject> banner(Slide::ShowSlide("Server maintenance at 10:00"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->parent(), network);
    EXPECT_EQ(TextOf(kBanner + "/Strip/Text"), "Server maintenance at 10:00");

    // One frame passes before the position is taken, so that the start of the banner does not mix
    // with the measured steps.
    RunFrames(1);
    float x = TextX(banner);
    RunFrames(1, 1.f / 64);
    EXPECT_FLOAT_EQ(TextX(banner), x - 2.5f);
    // This frame is 6.4 times as long as the one before, yet it adds the same 2.5, which makes 5
    // in total.
    RunFrames(1, 1.f / 10);  // the step does not follow the frame time
    EXPECT_FLOAT_EQ(TextX(banner), x - 5.f);

    // The run is bounded by 2000, so a banner that never leaves fails the test instead of hanging
    // it.
    ASSERT_TRUE(RunUntil([&] { return !banner; }, 2000));
    EXPECT_FALSE(Slide::m_Instance);
}

TEST_F(SlideTest, ABannerAskedForWhileOneRunsIsDropped) {
    Ref<SceneObject> first(Slide::ShowSlide("first"));
    Ref<SceneObject> second(Slide::ShowSlide("second"));
    RunFrames(1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    // The single child shows that the dropped banner left no object behind under the network
    // object.
    EXPECT_EQ(network->childCount(), 1);
    EXPECT_EQ(TextOf(kBanner + "/Strip/Text"), "first");

    // The end of the first banner frees the place, so a later request is accepted again.
    ASSERT_TRUE(RunUntil([&] { return !first; }, 2000));
    Ref<SceneObject> third(Slide::ShowSlide("third"));
    RunFrames(1);
    EXPECT_TRUE(third);
    EXPECT_EQ(TextOf(kBanner + "/Strip/Text"), "third");
}

TEST_F(SlideTest, BannerOutlivesSceneLoadsButNotTheBattleScene) {
    Enter("Home2Scene");
    Ref<SceneObject> banner(Slide::ShowSlide("news"));
    Enter("CampaignScene");
    EXPECT_TRUE(banner);
    Enter("BattleScene");
    RunFrames(1);  // its next step sees the battle
    EXPECT_FALSE(banner);

    // A request made while the battle scene is loaded leaves no banner either, and it must not
    // block the one asked for after the battle.
    Ref<SceneObject> inBattle(Slide::ShowSlide("during the battle"));
    RunFrames(1);
    EXPECT_FALSE(inBattle);
    Enter("Home2Scene");
    Ref<SceneObject> after(Slide::ShowSlide("after the battle"));
    RunFrames(1);
    EXPECT_TRUE(after);
}

TEST_F(SlideTest, CloseControlRemovesTheBanner) {
    Ref<SceneObject> banner(Slide::ShowSlide("news"));
    RunFrames(1);
    ASSERT_TRUE(Click(kBanner + "/Strip/ButtonClose"));
    EXPECT_FALSE(banner);
    // A new banner is accepted straight after the close, with no frame in between, so closing has
    // to free the place at once.
    EXPECT_TRUE(Slide::ShowSlide("next"));
}

TEST_F(SlideTest, WithoutTheNetworkObjectTheBannerIsAPersistentRoot) {
    // With no parent to hang under, the banner has to survive the scene load below by itself.
    engine::DestroyImmediate(network);
    Enter("Home2Scene");
    Ref<SceneObject> banner(Slide::ShowSlide("news"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->parent(), nullptr);
    Enter("CampaignScene");
    EXPECT_TRUE(banner);
}

}  // namespace
