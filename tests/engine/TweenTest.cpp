/*
 * Drives tweens with frames of a fixed length and checks the values they write, the order of their
 * callbacks and the state of their handles. A tween reads its start value when it is made, takes
 * its first step in the next frame, and ends by reaching its end, by a kill, or along with its
 * target or owner. The default easing is linear, so most expected values are distance times
 * elapsed time over duration. Callbacks write to locals, so the table-driven tests finish or kill
 * their tweens before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// Frames of 1/64 s are exact in binary, so positions below compare exactly.
constexpr float kDt = 1.f / 64;

class TweenTest : public engine::testing::EngineFixture {
protected:
    SceneObject* MakeObject(const char* name = "Box") { return SceneObject::Create(name); }
    float X(SceneObject* o) { return o->transform()->localPosition().x; }
};

// Starts a tween from its first Update, i.e. inside a frame.
class StartsTweenInUpdate : public Behaviour {
public:
    Tween made;
    void Update() override {
        // The flag limits the component to one tween for its whole life; IsPlaying alone would let
        // another start once the first had ended.
        if (!made.IsPlaying() && !started_) {
            started_ = true;
            made = tween::LocalMoveX(transform(), 64, 1);
        }
    }

private:
    bool started_ = false;
};

}  // namespace

TEST_F(TweenTest, StartIsReadWhenMadeAndTheFirstStepComesNextFrame) {
    auto* box = MakeObject();
    box->transform()->SetLocalPosition({4, 0, 0});
    int completes = 0;
    Tween t = tween::LocalMoveX(box->transform(), 68, 1).OnComplete([&] { ++completes; });
    box->transform()->SetLocalPosition({0, 0, 0});  // the start stays 4
    EXPECT_EQ(X(box), 0);
    RunFrames(1);
    EXPECT_EQ(X(box), 5) << "one 1/64 step from 4 toward 68";
    // This brings the total to 63 of 64 frames: one short of the full second, the tween still
    // plays and OnComplete has not run.
    RunFrames(62);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completes, 0);
    RunFrames(1);
    EXPECT_EQ(X(box), 68);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsPlaying());
    RunFrames(3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextOne) {
    auto* box = MakeObject();
    auto* starter = box->Add<StartsTweenInUpdate>();
    RunFrames(1);  // Update makes it; phase 8 of this frame leaves it alone
    EXPECT_TRUE(starter->made.IsPlaying());
    EXPECT_EQ(X(box), 0);
    RunFrames(1);
    EXPECT_EQ(X(box), 1);
}

TEST_F(TweenTest, LastStepSetsTheExactEndThenCallsOnUpdateThenOnComplete) {
    auto* box = MakeObject();
    std::vector<std::string> calls;
    Vec3 atComplete;
    // These end values are not exact in binary, and steps of 0.1 s need not add up to exactly 0.3
    // s. The last step must store the given end itself, not a computed one, and OnComplete must
    // already see it. The run is longer than the tween so that rounding cannot leave it
    // unfinished.
    tween::LocalMove(box->transform(), {0.1f, 0.3f, -7.7f}, 0.3f)
        .SetEase(Ease::InOutQuart)
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] {
            calls.push_back("complete");
            atComplete = box->transform()->localPosition();
        });
    RunFor(0.5f, 0.1f);
    EXPECT_EQ(atComplete, Vec3(0.1f, 0.3f, -7.7f));
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "update");
    EXPECT_EQ(calls.back(), "complete");
}

TEST_F(TweenTest, DelayRunsFirstAndTheRestOfThatFrameCounts) {
    auto* box = MakeObject();
    tween::LocalMoveX(box->transform(), 10, 0.5f).SetDelay(0.25f);
    RunFrames(16, kDt);  // exactly the delay
    EXPECT_EQ(X(box), 0);
    RunFrames(1, kDt);
    // The first frame past the delay counts in full: 10 * (1/64) / 0.5 = 0.3125.
    EXPECT_EQ(X(box), 10 * (kDt / 0.5f));

    auto* other = MakeObject("Other");
    tween::LocalMoveX(other->transform(), 10, 1).SetDelay(0.25f);
    RunFrames(2, 0.1f);
    EXPECT_EQ(X(other), 0);
    RunFrames(1, 0.1f);  // 0.05 s of this frame is past the delay
    EXPECT_NEAR(X(other), 0.5f, 1e-4f);
}

// After 20 frames the second loop is 4 of 16 frames in: Restart gives 10 * 4/16 = 2.5, while
// PingPong runs backwards and gives 10 - 2.5 = 7.5. Frame 47 is 15 frames into the third loop, 10
// * 15/16 = 9.375. OnComplete belongs to the whole tween and not to each loop.
TEST_F(TweenTest, LoopsRestartOrPingPongAndEndWhereTheLastLoopEnds) {
    struct Case {
        LoopType type;
        int loops;
        int frames;  // frames of 1/64 s; each loop is 16 frames
        float x;     // position after that many frames
        bool playing;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 20, 2.5f, true},  // second loop, a quarter in
        {LoopType::Restart, 3, 47, 9.375f, true},
        {LoopType::Restart, 3, 48, 10, false},
        {LoopType::PingPong, 2, 20, 7.5f, true},  // coming back, a quarter of the way
        {LoopType::PingPong, 2, 24, 5, true},
        {LoopType::PingPong, 2, 32, 0, false},  // an even count ends at the start
        {LoopType::PingPong, 3, 48, 10, false},
        {LoopType::Restart, -1, 16 * 40 + 4, 2.5f, true},  // forever
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "loops " << c.loops << " frames " << c.frames);
        auto* box = MakeObject();
        int completes = 0;
        Tween t = tween::LocalMoveX(box->transform(), 10, 0.25f).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completes;
        });
        RunFrames(c.frames, kDt);
        EXPECT_EQ(X(box), c.x);
        EXPECT_EQ(t.IsPlaying(), c.playing);
        EXPECT_EQ(completes, c.playing ? 0 : 1);
        // Some cases are still playing, one of them without end, and their callback refers to this
        // iteration's counter. On a tween that is already over the kill changes nothing.
        t.Kill();
        Destroy(box);
        RunFrames(1);
    }
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleAndUnscaledDoesNot) {
    struct Case {
        float scale;
        float scaledValue;  // after 0.25 s of frames, tweening 0 -> 1 over 1 s
    } const cases[] = {{0, 0}, {0.5f, 0.125f}, {1, 0.25f}, {2, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        auto* holder = MakeObject("Holder");
        // A tween from 0 to 1 cannot produce -1, so reading 0 at time scale 0 shows that the
        // setter ran even though game time stood still.
        float scaled = -1, unscaled = -1;
        Time::SetTimeScale(c.scale);
        Tween a = tween::Value(holder, 0, 1, 1, [&](float v) { scaled = v; });
        Tween b = tween::Value(holder, 0, 1, 1, [&](float v) { unscaled = v; }).SetUnscaled();
        RunFrames(16, kDt);
        EXPECT_EQ(scaled, c.scaledValue);
        EXPECT_EQ(unscaled, 0.25f);
        EXPECT_EQ(a.IsPlaying(), true) << "frozen or not, it is still playing";
        // Both tweens are only a part of the way through, and their setters write to locals of
        // this iteration.
        Tweens::KillAll(holder);
        Destroy(holder);
    }
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeedAfterTheDelay) {
    auto* panel = SceneObject::CreateUi("Map");
    panel->transform()->SetAnchoredPosition({0, 0});
    int steps = 0;
    // With SetSpeedBased the last argument is a speed: 125 units at 500 per second take 0.25 s, or
    // 16 frames. The delay remains a time and puts 8 frames in front.
    Tween t = tween::AnchoredMove(panel->transform(), {-125, 0}, 500)
                  .SetSpeedBased()
                  .SetDelay(0.125f)
                  .OnUpdate([&] { ++steps; });
    RunFrames(8, kDt);
    EXPECT_EQ(panel->transform()->anchoredPosition(), Vec2(0, 0));
    RunFrames(8, kDt);  // 0.125 s of 0.25 s
    EXPECT_EQ(panel->transform()->anchoredPosition(), Vec2(-62.5f, 0));
    RunFrames(8, kDt);
    EXPECT_EQ(panel->transform()->anchoredPosition(), Vec2(-125, 0));
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(steps, 17) << "the frame that ends the delay steps too (at the start), then 16 more";
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndTweensBack) {
    auto* box = MakeObject();
    // From acts at once, before any frame: the given value becomes the start and the current scale
    // of 1 becomes the end. After 8 of 16 frames the scale is 0.5 + 0.5 * 0.5 = 0.75.
    tween::Scale(box->transform(), 0.5f, 0.25f).From();
    EXPECT_EQ(box->transform()->localScale(), Vec3(0.5f, 0.5f, 0.5f));
    RunFrames(8, kDt);
    EXPECT_EQ(box->transform()->localScale(), Vec3(0.75f, 0.75f, 0.75f));
    RunFrames(8, kDt);
    EXPECT_EQ(box->transform()->localScale(), Vec3::one());
}

TEST_F(TweenTest, DestroyingOrDeactivatingTheTargetKillsWithoutOnComplete) {
    struct Case {
        const char* what;
        bool destroy;
    } const cases[] = {{"destroy", true}, {"deactivate", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = MakeObject();
        int completes = 0, updates = 0;
        Tween t = tween::LocalMoveX(box->transform(), 10, 0.25f).OnUpdate([&] { ++updates; }).OnComplete([&] {
            ++completes;
        });
        RunFrames(4, kDt);
        float reached = X(box);
        EXPECT_EQ(reached, 2.5f);
        // Destroy only marks the object until the end of the frame, yet the update count stays at
        // 4, so a tween must not take another step on a marked target. The 20 frames that follow
        // exceed the 12 left, so a surviving tween would have completed.
        if (c.destroy)
            Destroy(box);
        else
            box->SetActive(false);
        RunFrames(20, kDt);
        EXPECT_FALSE(t.IsPlaying());
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(updates, 4);
        if (!c.destroy) {
            EXPECT_EQ(X(box), reached);
            box->SetActive(true);
            RunFrames(20, kDt);
            EXPECT_EQ(X(box), reached) << "a killed tween stays dead";
            Destroy(box);
        }
        // The handle of a killed tween is harmless.
        t.SetEase(Ease::OutBack).SetDelay(1).OnComplete([&] { ++completes; }).Kill(true);
        EXPECT_EQ(completes, 0);
    }
}

TEST_F(TweenTest, ATargetDestroyedAtOnceEndsItsTweenBeforeTheNextFrame) {
    auto* box = MakeObject();
    int completes = 0;
    Tween t = tween::LocalMoveX(box->transform(), 10, 1).OnComplete([&] { ++completes; });
    tween::Scale(box->transform(), 2, 1).OnComplete([&] { ++completes; });
    RunFrames(2, kDt);
    DestroyImmediate(box);
    // No frame has run since the destruction, so the tween has to end with the object itself and
    // cannot wait for its next step to notice.
    EXPECT_FALSE(t.IsPlaying());
    t.Kill(true);  // must not touch the freed transform
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    RunFrames(2, kDt);
    EXPECT_EQ(completes, 0);
}

// A value tween writes through a function, so its life hangs on the owner passed in, here a
// Behaviour. Two frames bring the value to 2/64, and it stays there after the object is switched
// back on: the tween has ended, it was not paused.
TEST_F(TweenTest, AValueTweenEndsWithItsOwningBehaviourAtOnce) {
    auto* holder = MakeObject("Holder");
    auto* owner = holder->Add<Behaviour>();
    int completes = 0;
    float last = -1;
    Tween t = tween::Value(owner, 0, 1, 1, [&](float v) { last = v; }).OnComplete([&] { ++completes; });
    RunFrames(2, kDt);
    holder->SetActive(false);
    EXPECT_FALSE(t.IsPlaying()) << "deactivation ends what the behaviour owns at once";
    holder->SetActive(true);
    RunFrames(10, kDt);
    EXPECT_EQ(last, 2 * kDt);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillCompleteSetsTheEndAndCallsOnComplete) {
    auto* box = MakeObject();
    int completes = 0;
    Tween t = tween::LocalMoveX(box->transform(), 10, 1).SetLoops(2, LoopType::PingPong).OnComplete([&] {
        ++completes;
    });
    RunFrames(4, kDt);
    t.Kill(true);
    EXPECT_EQ(X(box), 0) << "two ping-pong loops end at the start";
    EXPECT_EQ(completes, 1);
    // The tween is already over, so a second completing kill must not call OnComplete again.
    t.Kill(true);
    EXPECT_EQ(completes, 1);

    Tween u = tween::LocalMoveX(box->transform(), 10, 1).OnComplete([&] { ++completes; });
    RunFrames(4, kDt);
    // Without the argument the value stays where it is, 10 * 4/64 = 0.625, and OnComplete is
    // skipped.
    u.Kill();
    RunFrames(4, kDt);
    EXPECT_EQ(X(box), 10 * 4 * kDt);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillAllEndsEveryTweenOfTheObjectAndLeavesOthers) {
    auto* box = MakeObject("Box");
    auto* group = box->Add<CanvasGroup>();
    auto* other = MakeObject("Other");
    int completes = 0;
    float value = 0;
    tween::LocalMoveX(box->transform(), 10, 1).OnComplete([&] { ++completes; });
    tween::Fade(group, 0, 1).OnComplete([&] { ++completes; });
    tween::Value(box, 0, 3, 1, [&](float v) { value = v; }).OnComplete([&] { ++completes; });
    Tween keeps = tween::LocalMoveX(other->transform(), 10, 1);
    RunFrames(8, kDt);
    // Given an object, the count and the kill cover tweens on its components as well as those it
    // owns directly: the move, the fade and the value tween. KillAll returns how many it ended.
    EXPECT_EQ(Tweens::CountFor(box), 3);
    EXPECT_EQ(Tweens::KillAll(box, true), 3);
    EXPECT_EQ(X(box), 10);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completes, 3);
    EXPECT_TRUE(keeps.IsPlaying());
    EXPECT_EQ(Tweens::CountFor(box), 0);

    // By target: only the transform's tween; without completion the value stays mid-way.
    tween::LocalMoveX(box->transform(), 20, 1).OnComplete([&] { ++completes; });
    Tween fade = tween::Fade(group, 1, 1);
    RunFrames(8, kDt);
    EXPECT_EQ(Tweens::KillAll(box->transform()), 1);
    // The completed move left x at 10, so 8 of 64 frames toward 20 give 10 + 10 * 8/64 = 11.25.
    EXPECT_EQ(X(box), 11.25f);
    EXPECT_EQ(completes, 3);
    EXPECT_TRUE(fade.IsPlaying());
    EXPECT_EQ(Tweens::KillAll(nullptr), 0);
}

TEST_F(TweenTest, GraphicColourAndFadeTweens) {
    auto* image = MakeObject("Image")->Add<Graphic>();
    image->SetColor({1, 0, 0, 1});
    tween::Color(image, {0, 0, 1, 0.5f}, 0.25f);
    RunFrames(8, kDt);
    EXPECT_EQ(image->color(), (Color{0.5f, 0, 0.5f, 0.75f}));
    RunFrames(8, kDt);
    EXPECT_EQ(image->color(), (Color{0, 0, 1, 0.5f}));

    tween::Fade(image, 0, 0.25f);
    image->SetColor({0, 1, 0, 1});  // the fade keeps whatever colour, and moves alpha from 0.5
    RunFrames(8, kDt);
    // Alpha runs from 0.5 to 0 and is at 0.25 half way. The alpha of 1 set after the fade was made
    // is overwritten, while the new green stays.
    EXPECT_EQ(image->color(), (Color{0, 1, 0, 0.25f}));
}

TEST_F(TweenTest, PunchScaleSwingsAndEndsWhereItStarted) {
    auto* box = MakeObject();
    box->transform()->SetLocalScale({2, 2, 2});
    // The extremes start beyond what the punch can reach, so the first step replaces both. The
    // scale has to swing to both sides of 2, close to 3 and below 1.5, before it settles.
    float highest = 0, lowest = 10;
    tween::PunchScale(box->transform(), {1, 1, 0}, 0.5f).OnUpdate([&] {
        float x = box->transform()->localScale().x;
        highest = std::max(highest, x);
        lowest = std::min(lowest, x);
    });
    RunFrames(32, kDt);
    EXPECT_EQ(box->transform()->localScale(), Vec3(2, 2, 2));
    EXPECT_GT(highest, 2.7f);
    EXPECT_LT(lowest, 1.5f);
}

TEST_F(TweenTest, RotateMovesEulerAnglesBeyondAFullTurn) {
    auto* wheel = MakeObject("Wheel");
    wheel->transform()->SetLocalEulerAngles({0, 0, 300});
    tween::Rotate(wheel->transform(), {0, 0, 240}, 0.5f);
    RunFrames(16, kDt);
    // Euler angles are interpolated as plain numbers: half way from 300 to 240 is 270.
    EXPECT_EQ(wheel->transform()->localEulerAngles().z, 270);
}

TEST_F(TweenTest, WorldMovesFollowTheParent) {
    auto* parent = MakeObject("Parent");
    parent->transform()->SetLocalPosition({100, 0, 0});
    auto* child = SceneObject::Create("Child", parent);
    // Two tweens share one transform, and each writes only its own world axis, so neither undoes
    // the other. World x 110 under a parent at 100 is local x 10.
    tween::MoveY(child->transform(), 50, 0.25f);
    tween::MoveX(child->transform(), 110, 0.25f);
    RunFrames(16, kDt);
    EXPECT_EQ(child->transform()->position(), Vec3(110, 50, 0));
    EXPECT_EQ(child->transform()->localPosition(), Vec3(10, 50, 0));
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndTheTweenGoesOn) {
    auto* box = MakeObject();
    int completes = 0;
    // The exception is caught around the callback and logged, so the step's value stands, later
    // steps still come and OnComplete runs at the end.
    tween::LocalMoveX(box->transform(), 1, 0.25f)
        .OnUpdate([] { throw std::runtime_error("update broke"); })
        .OnComplete([&] { ++completes; });
    RunFrames(16, kDt);
    EXPECT_TRUE(log.Contains(LogType::Exception, "update broke"));
    EXPECT_EQ(X(box), 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, NoTargetOrAnInactiveOneGivesAnEmptyHandleAndAWarning) {
    // A refused tween yields an empty handle whose chained setters do nothing, so a caller need
    // not test it before configuring it.
    Tween none = tween::LocalMove(nullptr, {1, 1, 1}, 1).SetDelay(1).OnComplete([] {});
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_TRUE(log.Contains(LogType::Warning, "tween::LocalMove: no target"));

    auto* hidden = MakeObject("Hidden");
    hidden->SetActive(false);
    EXPECT_FALSE(tween::Scale(hidden->transform(), 2, 1).IsPlaying());
    EXPECT_TRUE(log.Contains(LogType::Warning, "tween::Scale on Hidden: the object is inactive"));

    auto* plain = MakeObject("Plain");
    EXPECT_FALSE(tween::AnchoredMove(plain->transform(), {1, 1}, 1).IsPlaying());
    EXPECT_TRUE(log.Contains(LogType::Warning, "not a rectangle transform"));
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, AMarkedTargetOrOwnerGivesAnEmptyHandleAndAWarning) {
    auto* doomed = MakeObject("Doomed");
    auto* owner = doomed->Add<Behaviour>();
    // The object is only marked here and exists until the end of a frame, so the pointers used
    // below are still valid although new tweens on them are refused.
    Destroy(doomed);
    EXPECT_FALSE(tween::Scale(doomed->transform(), 2, 1).IsPlaying());
    EXPECT_TRUE(log.Contains(LogType::Warning, "tween::Scale on Doomed: the object is being destroyed"));
    EXPECT_FALSE(tween::Value(owner, 0, 1, 1, [](float) {}).IsPlaying());
    EXPECT_TRUE(log.Contains(LogType::Warning, "tween::Value on Doomed: the object is being destroyed"));
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, SwitchingTheObjectOffAndOnInOneFrameStillKillsItsTweens) {
    auto* box = MakeObject();
    auto* child = SceneObject::Create("Child", box);
    int completes = 0;
    Tween own = tween::LocalMoveX(box->transform(), 10, 0.25f).OnComplete([&] { ++completes; });
    Tween below = tween::Scale(child->transform(), 2, 0.25f).OnComplete([&] { ++completes; });
    RunFrames(2, kDt);
    float reached = X(box);
    // No frame runs between off and on, so looking at the active state at the next step would miss
    // the switch. The kill has to happen inside SetActive and reach the tweens of children too.
    box->SetActive(false);
    box->SetActive(true);
    EXPECT_FALSE(own.IsPlaying());
    EXPECT_FALSE(below.IsPlaying());
    RunFrames(20, kDt);
    EXPECT_EQ(X(box), reached);
    EXPECT_EQ(child->transform()->localScale().x, 1 + 2 * kDt * 4);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, ShutdownDropsEveryTween) {
    auto* box = MakeObject();
    Tween t = tween::LocalMoveX(box->transform(), 1, 1);
    // A handle can outlive the engine's tweens; asked after shutdown, it answers that it is not
    // playing.
    Engine::Shutdown();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

namespace {

// Each single-axis move reaches its target on its own coordinate and leaves the others as they are,
// in local space or in world space under a moved parent.
TEST_F(TweenTest, SingleAxisMovesChangeOnlyTheirCoordinate) {
    struct Case {
        const char* name;
        Tween (*make)(Transform*, float, float);
        bool world;
        Vec3 expected;  // local position at the end
    };
    const Case cases[] = {
        {"LocalMoveX", &tween::LocalMoveX, false, {10, 2, 3}},
        {"LocalMoveY", &tween::LocalMoveY, false, {1, 10, 3}},
        {"MoveX", &tween::MoveX, true, {10 - 100, 2, 3}},
        {"MoveY", &tween::MoveY, true, {1, 10 - 200, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = MakeObject("Parent");
        // The offset makes local and world results differ: world x 10 under a parent at 100 is
        // local x -90.
        parent->transform()->SetLocalPosition({100, 200, 0});
        SceneObject* box = SceneObject::Create("Box", parent);
        box->transform()->SetLocalPosition({1, 2, 3});
        c.make(box->transform(), 10, 0.25f);
        RunFor(0.5f, kDt);
        EXPECT_EQ(box->transform()->localPosition(), c.expected);
    }
}

}  // namespace
