/*
 * Runs the static TweenHelper calls against one object and checks its transform, the receivers
 * called by name and the number of tweens playing. A Listener on the same object records those
 * calls. Each test starts a tween, then advances simulated time slightly past the duration, so
 * that end values can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/TweenHelper.h"

namespace {

// Records the receivers the tweens call.
class Listener : public engine::Behaviour {
public:
    // The receiver names must match the strings the tests pass to TweenHelper, since that text is
    // the link between the two.
    void Awake() override {
        AddReceiver("OnMoved", [this](const engine::ReceiverArg&) { ++moved; });
        AddReceiver("OnValue", [this](const engine::ReceiverArg& arg) {
            // The argument is a variant; one that holds no float is passed over.
            if (auto* v = std::get_if<float>(&arg)) values.push_back(*v);
        });
    }
    int moved = 0;
    std::vector<float> values;
};

class TweenHelperTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        go = engine::SceneObject::Create("Box");
        // A z of 5 shows whether a move keeps z or resets it.
        go->transform()->SetLocalPosition({0, 0, 5});
        listener = go->Add<Listener>();
    }

    engine::SceneObject* go = nullptr;
    Listener* listener = nullptr;
};

TEST_F(TweenHelperTest, MovesTheLocalPositionAndCallsTheNamedReceiverAtTheEnd) {
    TweenHelper::MoveGameObject(go, {10, 20}, 0.5f, engine::Ease::OutQuad, "OnMoved");
    RunFor(0.25f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so x is near 7.5.
    EXPECT_GT(go->transform()->localPosition().x, 5);  // eased out: past the middle at half time
    EXPECT_EQ(listener->moved, 0);
    RunFor(0.3f);
    // The target has no z, and the move ends with z at 0 although the object began at 5.
    EXPECT_EQ(go->transform()->localPosition(), engine::Vec3(10, 20, 0));
    EXPECT_EQ(listener->moved, 1);
}

TEST_F(TweenHelperTest, TheThreeDimensionalMoveKeepsZAndTheShortMoveIsLinearWithoutCallback) {
    TweenHelper::MoveGameObject3(go, {1, 2, 3}, 0.25f, engine::Ease::Linear);
    RunFor(0.3f);
    EXPECT_EQ(go->transform()->localPosition(), engine::Vec3(1, 2, 3));

    TweenHelper::MoveGameObject(go, {9, 2}, 0.5f);
    RunFor(0.25f);
    // The move starts at x = 1, where the first one ended, so half way is 1 + 8 * 0.5 = 5.
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 0.2f);
    RunFor(0.3f);
    EXPECT_EQ(go->transform()->localPosition(), engine::Vec3(9, 2, 0));
    EXPECT_EQ(listener->moved, 0);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "receiver"));
}

TEST_F(TweenHelperTest, TweensRunOnGameTime) {
    engine::Time::SetTimeScale(0);
    TweenHelper::MoveGameObject(go, {10, 0}, 0.25f);
    // A full second at time scale 0 leaves the 0.25 s tween at its start, and it still finishes
    // once the scale is back at 1.
    RunFor(1);
    EXPECT_EQ(go->transform()->localPosition().x, 0);
    engine::Time::SetTimeScale(1);
    RunFor(0.3f);
    EXPECT_EQ(go->transform()->localPosition().x, 10);
}

TEST_F(TweenHelperTest, ScalesJumpToTheStartThenTweenOnTheirAxes) {
    struct Case {
        void (*make)(engine::SceneObject*, float, float, float, engine::Ease);
        engine::Vec3 start, end;
    };
    const Case cases[] = {
        {&TweenHelper::MakeScale, {0, 0, 0}, {2, 2, 2}},
        {&TweenHelper::MakeScaleX, {0, 1, 1}, {2, 1, 1}},
        {&TweenHelper::MakeScaleY, {1, 0, 1}, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        // With 5 on every axis beforehand, the single-axis cases show that the other axes are set
        // to 1.
        go->transform()->SetLocalScale({5, 5, 5});
        c.make(go, 0, 2, 0.25f, engine::Ease::OutBack);
        EXPECT_EQ(go->transform()->localScale(), c.start);
        RunFor(0.3f);
        EXPECT_EQ(go->transform()->localScale(), c.end);
    }
}

TEST_F(TweenHelperTest, AValueTweenHandsEachStepToTheNamedReceiver) {
    TweenHelper::MakeValue(go, 1, 0, 0.25f, "OnValue", engine::Ease::Linear);
    RunFor(0.3f);
    ASSERT_GE(listener->values.size(), 2u);
    // The first step handed over is already below the start value 1, so the start itself is not
    // reported.
    EXPECT_LT(listener->values.front(), 1);
    EXPECT_EQ(listener->values.back(), 0);
    for (size_t i = 1; i < listener->values.size(); ++i)
        EXPECT_LT(listener->values[i], listener->values[i - 1]);
}

TEST_F(TweenHelperTest, ATweenEndsWithItsObjectAndNoObjectMakesNone) {
    TweenHelper::MoveGameObject(go, {10, 0}, 0.5f, engine::Ease::Linear, "OnMoved");
    TweenHelper::MakeValue(go, 0, 1, 0.5f, "OnValue", engine::Ease::Linear);
    RunFor(0.1f);
    EXPECT_EQ(engine::Tweens::PlayingCount(), 2);
    engine::Destroy(go);
    // This comes well before the 0.5 s are over, so the tweens can only have ended because their
    // object went.
    RunFrames(1);
    EXPECT_EQ(engine::Tweens::PlayingCount(), 0);

    TweenHelper::MoveGameObject(nullptr, {1, 1}, 0.1f);
    TweenHelper::MakeScale(nullptr, 0, 1, 0.1f, engine::Ease::Linear);
    TweenHelper::MakeValue(nullptr, 0, 1, 0.1f, "OnValue", engine::Ease::Linear);
    EXPECT_EQ(engine::Tweens::PlayingCount(), 0);
}

}  // namespace
