// The town scroller on the engine's driven time: a fast drag glides at the 1800 cap, decelerates at
// 2250 and stops after 0.8 s; a pull past an end stops 70 units out and springs back in 0.3 s without a
// glide; a glide that crosses a limit springs back to it; the layers follow at their factors; the
// building jumps; the bird's legs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HomeFixture.h"
#include "engine/PointerEvents.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "home/MovementHandler.h"
#include "home/ParallaxLayerMng.h"

namespace {

// Fixture with a bare scroller and one main layer instead of the whole town scene. The tests feed
// it pointer events by hand and read the layer's anchored position and the handler's speed.
class ParallaxLayerMngTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        scroller = engine::SceneObject::CreateUi("Scroller", canvas);
        // The window is 1136 wide and the layer 2076, so the layer can travel 1136 - 2076 = -940
        // units to the left. Many numbers below rest on these two sizes.
        scroller->transform()->SetSizeDelta({1136, 640});
        main = engine::SceneObject::CreateUi("LayerMain", scroller);
        main->transform()->SetSizeDelta({2076, 640});
        mng = scroller->Add<ParallaxLayerMng>();
        // Must be set before the first frame: the movement handler is built for this layer at the
        // scroller's start, and the assertion after the frame relies on it.
        mng->m_TransformLayerMain = engine::Ref<engine::Transform>(main->transform());
        RunFrames(1);
        ASSERT_NE(mng->m_MovementHandler, nullptr);
        // One screen pixel is one canvas unit here.
        mng->mSizeCanvas = {1136, 640};
    }
    float X() const { return main->transform()->anchoredPosition().x; }
    float Velocity() const { return mng->m_MovementHandler->m_VelocityX; }
    // A drag of dx screen px over the given frames, released at the end.
    void DragBy(float dx, int frames) {
        engine::PointerEvent e;
        e.position = {568, 320};
        mng->OnPointerDown(e);
        mng->OnBeginDrag(e);
        // A frame runs before each move, so the drag takes measurable time and yields a speed.
        // Each position is worked out from the starting point, so the last one lands exactly dx
        // away: -100 over 3 frames goes through about 534.7 and 501.3 to 468.
        for (int i = 1; i <= frames; ++i) {
            RunFrames(1);
            e.position = {568 + dx * static_cast<float>(i) / static_cast<float>(frames), 320};
            mng->OnDrag(e);
        }
        mng->OnEndDrag(e);
    }
    engine::SceneObject* scroller = nullptr;
    engine::SceneObject* main = nullptr;
    ParallaxLayerMng* mng = nullptr;
};

TEST_F(ParallaxLayerMngTest, SetUpLimitsTheTownToMinus940And0AndNeverVertically) {
    const MovementHandler& m = *mng->m_MovementHandler;
    EXPECT_FLOAT_EQ(m.m_xLimitLeft, -940);
    EXPECT_FLOAT_EQ(m.m_xLimitRight, 0);
    EXPECT_TRUE(m.m_EdgeBounceBack);
    // Visible width plus the travel to the left: 1136 + 940 = 2076, the width of the main layer.
    EXPECT_FLOAT_EQ(mng->m_LengthContent, 1136 + 940);
    // The vertical range is one unit high, which keeps the town practically fixed in height.
    EXPECT_FLOAT_EQ(m.m_yLimitTop, -1);
    EXPECT_FLOAT_EQ(m.m_yLimitBottom, 0);
}

TEST_F(ParallaxLayerMngTest, AFastDragGlidesAtTheCapDeceleratesAndStopsAfter08Seconds) {
    // 100 units in 3 frames (0.047 s) is above 2000 units/s: capped at 1800.
    DragBy(-100, 3);
    EXPECT_FLOAT_EQ(X(), -100);
    // Leftward speed is negative, and the deceleration has the opposite sign. Stopping takes 1800
    // / 2250 = 0.8 s over 1800² / (2 * 2250) = 720 units. From -100 that ends near -820, short of
    // the limit at -940, so no spring disturbs the glide.
    EXPECT_FLOAT_EQ(Velocity(), -1800);
    EXPECT_FLOAT_EQ(mng->m_MovementHandler->m_AccelerationX, 2250);
    RunFor(0.5f);
    // After 0.5 s the speed should be -1800 + 1125 = -675. The tolerance is one frame's change of
    // speed, 2250 / 64, about 35.
    EXPECT_NEAR(Velocity(), -1800 + 2250 * 0.5f, 2250 / 64.f + 0.01f);
    RunFor(0.25f);
    EXPECT_LT(Velocity(), 0);  // still gliding at 0.75 s
    // At 64 frames a second, 0.8 s falls between frames 51 and 52. The stop is therefore seen at
    // frame 52, which is 0.8125 s.
    RunFor(0.0625f);
    EXPECT_EQ(Velocity(), 0);  // stopped by 0.8125 s
    // Close to v²/2a = 720 past the release point, and no further afterwards.
    EXPECT_NEAR(X(), -100 - 720, 20);
    const float stopped = X();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(X(), stopped);
    EXPECT_FLOAT_EQ(main->transform()->anchoredPosition().y, 0);
}

TEST_F(ParallaxLayerMngTest, PullingPastAnEndStops70OutAndSpringsBackWithoutAGlide) {
    DragBy(200, 4);
    // The pull asks for 200 but is held 70 units beyond the right limit of 0. Released outside the
    // limits, the layer gets no speed; otherwise a glide would work against the spring.
    EXPECT_FLOAT_EQ(X(), 70);
    EXPECT_EQ(Velocity(), 0);
    // Half of the 0.3 s spring, so the layer must be between the two ends. The next wait brings
    // the total to 0.35 s, past its end.
    RunFor(0.15f);
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 70);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(Velocity(), 0);
    // And the other end.
    mng->SetLayerMainPosition({-900, 0});
    DragBy(-300, 4);
    // From -900 the drag asks for -1200 and is held at -940 - 70 = -1010.
    EXPECT_FLOAT_EQ(X(), -1010);
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(X(), -940);
}

TEST_F(ParallaxLayerMngTest, AGlideThatCrossesALimitStopsThereAndSpringsBack) {
    mng->SetLayerMainPosition({-850, 0});
    DragBy(-50, 2);  // release at -900, gliding left at the cap
    EXPECT_LT(Velocity(), 0);
    // The release is 40 units short of the limit, so the glide reaches it well within 0.1 s and
    // loses its speed there. The following 0.35 s covers the whole spring.
    RunFor(0.1f);
    EXPECT_EQ(Velocity(), 0);
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(X(), -940);
}

TEST_F(ParallaxLayerMngTest, ADisabledScrollerIgnoresDrags) {
    mng->SetScrollEnable(false);
    DragBy(-300, 3);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(Velocity(), 0);
}

TEST_F(ParallaxLayerMngTest, JumpsPlaceTheTownEvenBeyondTheLimitWithoutASpring) {
    // Some targets, such as -2300, lie far outside the limit of -940, others such as -610 lie
    // within it. The jumps place the layer without applying the limits.
    const struct {
        void (ParallaxLayerMng::*jump)();
        float x;
    } jumps[] = {
        {&ParallaxLayerMng::ScrollToSummonHouse, -2300}, {&ParallaxLayerMng::ScrollToCampaignHouse, -610},
        {&ParallaxLayerMng::ScrollToAltarHouse, -730},   {&ParallaxLayerMng::ScrollToTower, -1685},
        {&ParallaxLayerMng::ScrollToArena, -1443},       {&ParallaxLayerMng::ScrollToDungeon, -610},
        {&ParallaxLayerMng::ScrollToIsland, -1100},      {&ParallaxLayerMng::ScrollToTarven, -1100},
        {&ParallaxLayerMng::ScrollToBraveTrial, -2520},
    };
    for (const auto& j : jumps) {
        (mng->*j.jump)();
        // Longer than the 0.3 s spring, so a layer being pulled back would have moved by the time
        // it is checked.
        RunFor(0.4f);
        EXPECT_FLOAT_EQ(X(), j.x);
    }
    mng->SetInitPosition();
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(ParallaxLayerMngTest, WithoutBouncingAPlacementStopsExactlyAtTheLimits) {
    // A second handler on the same layer, used directly. The last argument of
    // SetLimitedHorizontal() turns bouncing off, so placements are cut at the limit instead of
    // being allowed past it.
    MovementHandler m(main->transform());
    m.SetLimitedHorizontal(-940, 0, false);
    m.SetLimitedVertical(-1, 0);
    const struct {
        engine::Vec2 asked;
        engine::Vec2 placed;
    } cases[] = {
        {{100, 0}, {0, 0}}, {{-1000, 0}, {-940, 0}}, {{-300, 50}, {-300, 0}}, {{-300, -9}, {-300, -1}}};
    for (const auto& c : cases) {
        m.SetPosistion(c.asked);
        EXPECT_FLOAT_EQ(X(), c.placed.x) << c.asked.x;
        EXPECT_FLOAT_EQ(main->transform()->anchoredPosition().y, c.placed.y) << c.asked.y;
    }
}

TEST_F(ParallaxLayerMngTest, TheWorldSpaceTwinPlacesGlidesAndSpringsTheWorldPosition) {
    // The world-space handler is driven without a scroller. The object starts at z = 5 to show
    // that SetPosistion() puts z back to 0.
    engine::SceneObject* thing = engine::SceneObject::Create("Thing");
    thing->transform()->SetPosition({0, 0, 5});
    MovementHandler2 m(thing->transform());
    m.SetLimitedHorizontal(-100, 0, true);
    // With bouncing on, x = 50 is accepted although the right limit is 0. No vertical limit was
    // set, so y = 3 stays as asked.
    m.SetPosistion({50, 3});
    EXPECT_FLOAT_EQ(thing->transform()->position().x, 50);
    EXPECT_FLOAT_EQ(thing->transform()->position().y, 3);
    EXPECT_FLOAT_EQ(thing->transform()->position().z, 0);
    m.SetVelocity({-200, 0}, {250, 0});  // outside: springs back, no glide
    EXPECT_EQ(m.m_VelocityX, 0);
    // The spring advances with the engine's frames. The glide below needs UpdateMovement() called
    // by hand, because no component owns this handler.
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(thing->transform()->position().x, 0);
    m.SetVelocity({-200, 0}, {250, 0});
    // One second in steps of 1/64 s, longer than the 200 / 250 = 0.8 s the glide lasts. It covers
    // 200² / (2 * 250) = 80 units and ends inside the limit of -100.
    for (int i = 0; i < 64; ++i) m.UpdateMovement(1 / 64.f);
    EXPECT_EQ(m.m_VelocityX, 0);
    EXPECT_NEAR(thing->transform()->position().x, -80, 4);  // v²/2a
    EXPECT_FLOAT_EQ(thing->transform()->position().y, 3);
}

TEST_F(ParallaxLayerMngTest, LayersFollowAtTheirFactor) {
    const float factors[] = {1.f, 0.5f, 0.f};
    std::vector<engine::SceneObject*> layers;
    for (float f : factors) {
        engine::SceneObject* layer = engine::SceneObject::CreateUi("Layer", scroller);
        layer->transform()->SetAnchoredPosition({10, 5});
        auto* p = layer->Add<ParallaxLayer>();
        p->m_TransformMain = engine::Ref<engine::Transform>(main->transform());
        p->m_SpeedFactor = f;
        // Each layer is placed from two starting points, its own and the main layer's: x = 10 +
        // factor * (-200 - 0). Factor 1 gives -190, factor 0.5 gives -90, and factor 0 leaves it
        // at 10.
        p->m_InitPosOfMainLayer = main->transform()->anchoredPosition();
        p->m_InitPosOfLayer = {10, 5};
        layers.push_back(layer);
    }
    mng->SetLayerMainPosition({-200, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(layers[0]->transform()->anchoredPosition().x, -190);
    EXPECT_FLOAT_EQ(layers[1]->transform()->anchoredPosition().x, -90);
    EXPECT_FLOAT_EQ(layers[2]->transform()->anchoredPosition().x, 10);
    EXPECT_FLOAT_EQ(layers[1]->transform()->anchoredPosition().y, 5);
}

TEST_F(ParallaxLayerMngTest, TheBirdDivesFirstAlternatesAndLeavesAfterItsDistance) {
    // A fixed seed makes the bird's random legs the same on each run.
    engine::Random::Seed(7);
    engine::SceneObject* go = engine::SceneObject::CreateUi("Bird", canvas);
    // This reference turns false once the bird is destroyed, while the plain pointer would dangle.
    // That is why alive is tested again after the frame and before the bird is read.
    engine::Ref<engine::SceneObject> alive(go);
    auto* bird = go->Add<SwiftBird>();
    bird->InitBird({0, 100}, 300);
    // The distance between two turns lies between a seventh and a quarter of the whole flight: for
    // 300 that is about 42.9 to 75.
    EXPECT_GE(bird->m_DistanceSwitchY, 300 / 7.f - 0.01f);
    EXPECT_LE(bird->m_DistanceSwitchY, 300 / 4.f + 0.01f);
    // InitBird() has already chosen the first target, so it is recorded before any frame. Offsets
    // are measured from the starting height of 100.
    std::vector<float> offsets{bird->m_NextPosition.y - 100};
    // The bound of 64 * 60 frames, one minute, ends the loop if the bird never leaves. A new leg
    // is recognised by a changed target x.
    for (int frame = 0; frame < 64 * 60 && alive; ++frame) {
        const float before = bird->m_NextPosition.x;
        RunFrames(1);
        if (alive && bird->m_NextPosition.x != before) offsets.push_back(bird->m_NextPosition.y - 100);
    }
    EXPECT_FALSE(alive);
    ASSERT_GE(offsets.size(), 3u);
    for (size_t i = 0; i < offsets.size(); ++i) {
        SCOPED_TRACE(i);
        // Legs alternate from the first one: even entries lie below the starting height, odd ones
        // above, each by 20 to 40 units.
        const bool dive = i % 2 == 0;
        EXPECT_EQ(offsets[i] < 0, dive);
        EXPECT_GE(std::fabs(offsets[i]), 20);
        EXPECT_LE(std::fabs(offsets[i]), 40);
    }
}

}  // namespace
