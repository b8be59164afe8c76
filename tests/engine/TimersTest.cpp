/*
 * Steps simulated frames and checks when timers fire, in which order, and how they behave when
 * callbacks cancel, arm or throw. Frames advances time by its dt per frame, and a Mark records the
 * frame and phase of a call; timers fire in phase 7. A timer is filed under an owner, a plain
 * address used to count and cancel it, and runs on scaled or unscaled time. The closing tests
 * combine Timers with Routines to ask how long a loop may wait before something falls due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoutineFrames.h"
#include "engine/Timers.h"
#include "engine/testing/LogCapture.h"

using namespace engine;
using routine_test::Frames;
using routine_test::Mark;

namespace {

// Just the addresses matter: two separate objects give two distinct owners, and their contents are
// not read.
char ownerA, ownerB;
const void* const A = &ownerA;
const void* const B = &ownerB;
// A power of two, so sums of ticks carry no rounding error and a timer can be due exactly at a
// frame's time.
const float kTick = 1.f / 64;

}  // namespace

TEST(Timers, FireInPhase7OfTheFirstFramePastDueInDueOrder) {
    Frames f;
    std::vector<std::string> fired;
    std::vector<Mark> when;
    auto note = [&](std::string name) {
        // The name is copied because the parameter is gone once note returns; the other captures
        // refer to locals of the test, which outlive the timers' runs.
        return [&, name] {
            fired.push_back(name);
            when.push_back(f.Now());
        };
    };
    f.dt = 4 * kTick;  // one frame covers all three
    Timers::After(A, 3 * kTick, note("third"));
    Timers::After(B, 1 * kTick, note("first"));
    // Armed after "first" and due at the same moment as the next timer: due time decides the
    // order, and creation order breaks the tie.
    Timers::After(A, 2 * kTick, note("second"));
    Timers::After(A, 2 * kTick, note("second, made later"));
    // A null owner is accepted, and a due time equal to the frame's time counts as reached.
    Timers::After(nullptr, 4 * kTick, note("unowned, due exactly at the frame"));
    Timers::After(A, 5 * kTick, note("next frame"));
    f.Run(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "second, made later", "third",
                                               "unowned, due exactly at the frame"}));
    EXPECT_EQ(when.front(), (Mark{1, 7}));
    f.Run(1);
    EXPECT_EQ(fired.back(), "next frame");
    EXPECT_EQ(Timers::CountFor(A), 0u);
}

TEST(Timers, ZeroDelayFiresInTheNextFrameNotTheOneThatMadeIt) {
    Frames f;
    std::vector<Mark> when;
    // Arms the timer in phase 6, just ahead of the timer phase of the same frame. It is already
    // due there, but must wait for frame 2.
    f.At(1, 6, [&] { Timers::After(A, 0, [&] { when.push_back(f.Now()); }); });
    f.Run(3);
    EXPECT_EQ(when, (std::vector<Mark>{{2, 7}}));
}

TEST(Timers, ScaledTimersStopWithGameTimeUnscaledOnesGoOn) {
    Frames f;
    std::vector<Mark> scaled, unscaled;
    Time::SetTimeScale(0);
    // Even a zero delay does not fire while game time stands still.
    Timers::After(A, 0, [&] { scaled.push_back(f.Now()); });
    Timers::After(
        A, 2 * kTick, [&] { unscaled.push_back(f.Now()); }, TimeKind::Unscaled);
    // A new scale takes effect when the next frame begins, so game time first moves in frame 11,
    // and that is where the scaled timer fires.
    f.At(10, 6, [] { Time::SetTimeScale(1); });
    f.Run(12);
    EXPECT_EQ(unscaled, (std::vector<Mark>{{2, 7}}));
    EXPECT_EQ(scaled, (std::vector<Mark>{{11, 7}}));
}

TEST(Timers, EveryRepeatsOnItsGridAtMostOncePerFrame) {
    Frames f;
    std::vector<int> frames;
    Timers::Every(A, 2 * kTick, [&] { frames.push_back(Time::frameCount()); });
    f.Run(6);
    EXPECT_EQ(frames, (std::vector<int>{2, 4, 6}));
    // A long frame skips ticks instead of firing them all at once, and stays on the grid.
    f.dt = 5 * kTick;
    f.Run(1);  // time 11/64: due 8/64 fires, 10/64 is dropped
    f.dt = kTick;
    f.Run(1);  // 12/64
    // The long frame 7 gives one call although two grid points passed. Frame 8 fires at 12/64
    // because the next due time is counted from the grid, not from the late call at 11/64.
    EXPECT_EQ(frames, (std::vector<int>{2, 4, 6, 7, 8}));
}

TEST(Timers, CallbacksMayCancelAndAddTimers) {
    Frames f;
    std::vector<std::string> fired;
    // Declared ahead of the callbacks, which capture them by reference and so read the ids
    // assigned further down by the time they run.
    TimerId victim = 0, every = 0;
    Timers::After(A, kTick, [&] {
        fired.push_back("canceller");
        // The victim is due in the same pass, right behind this callback, and must still be
        // stopped.
        Timers::Cancel(victim);
        // Armed during the pass, so it is missing after the first frame and appears after the
        // later ones.
        Timers::After(A, 0, [&] { fired.push_back("added"); });
    });
    victim = Timers::After(A, kTick, [&] { fired.push_back("victim"); });
    every = Timers::Every(B, kTick, [&] {
        fired.push_back("every");
        // A repeating timer that cancels itself while running must not be put back for its next
        // turn.
        Timers::Cancel(every);
    });
    f.Run(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"canceller", "every"}));
    f.Run(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"canceller", "every", "added"}));
    EXPECT_EQ(Timers::CountFor(B), 0u);
}

TEST(Timers, CancelAllSilencesAnOwner) {
    Frames f;
    int a = 0, b = 0;
    Timers::After(A, kTick, [&] { ++a; });
    Timers::Every(A, kTick, [&] { ++a; });
    Timers::Every(B, kTick, [&] { ++b; });
    // One owner's callback ends another owner in the same pass.
    Timers::After(B, kTick, [&] { Timers::CancelAll(A); });
    // Armed after the cancelling timer and due in the same frame on the other clock, so it checks
    // that CancelAll reaches both kinds of time.
    Timers::Every(
        A, kTick, [&] { ++a; }, TimeKind::Unscaled);
    f.Run(1);
    EXPECT_EQ(a, 2);  // the two made before the cancelling one
    EXPECT_EQ(Timers::CountFor(A), 0u);
    f.Run(3);
    EXPECT_EQ(a, 2);
    // Ending A leaves B's repeating timer alone: it fires once in each of the four frames.
    EXPECT_EQ(b, 4);
}

// A callback's captures may do anything when they go, cancelling or arming timers of the owner being
// ended among them: each of its timers goes once, and a timer armed meanwhile is a new one.
TEST(Timers, CancelAllSurvivesCapturesThatCancelAndArmAsTheyGo) {
    Frames f;
    std::vector<std::string> fired;
    TimerId others[3] = {};
    struct OnRelease {
        std::function<void()> fn;
        // Runs when the last holder of the shared object lets go, which here happens inside
        // CancelAll.
        ~OnRelease() {
            if (fn) fn();
        }
    };
    // Shared rather than held by value because std::function copies its callable; each copy of a
    // plain OnRelease would run the destructor's action again.
    auto release = std::make_shared<OnRelease>();
    release->fn = [&] {
        for (TimerId id : others) Timers::Cancel(id);
        Timers::After(A, kTick, [&] { fired.push_back("armed while ending"); });
    };
    Timers::After(A, kTick, [&fired, release] { fired.push_back("first"); });
    release.reset();  // the timer's copy is the last
    // Armed after the first timer and for the same owner, so the release action cancels timers
    // that CancelAll is itself about to end.
    for (TimerId& id : others) id = Timers::Every(A, kTick, [&] { fired.push_back("other"); });
    Timers::CancelAll(A);
    // What remains is the timer armed by the release action: it was not there when CancelAll
    // began, so it is kept and fires later.
    EXPECT_EQ(Timers::CountFor(A), 1u);
    f.Run(3);
    EXPECT_EQ(fired, std::vector<std::string>{"armed while ending"});
}

TEST(Timers, AThrowingCallbackIsLoggedAndTheOthersStillFire) {
    engine::testing::LogCapture log;
    Frames f;
    int fired = 0;
    int tries = 0;
    // Armed before the counting timer, so the exception is thrown first and must not keep the
    // other from firing.
    Timers::Every(A, kTick, [&] {
        ++tries;
        throw std::runtime_error("timer failed");
    });
    Timers::After(A, kTick, [&] { ++fired; });
    f.Run(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(tries, 2);  // a repeating timer keeps its place
    EXPECT_TRUE(log.Contains(LogType::Exception, "timer failed"));
}

TEST(Timers, NoCallbackNoTimer) {
    engine::testing::LogCapture log;
    Frames f;
    // An id of 0 stands for no timer.
    EXPECT_EQ(Timers::After(A, 1, nullptr), 0u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no callback"));
    Timers::Cancel(12345);  // unknown ids are ignored
}

namespace {

// The parameter is taken by value, so the coroutine keeps its own copy while it waits.
Routine Sleep(float seconds) { co_await WaitForSeconds{seconds}; }
Routine SleepRealtime(float seconds) { co_await WaitForSecondsRealtime{seconds}; }
Routine OneFrame() { co_await NextFrame{}; }

}  // namespace

// What a loop asks before it sleeps: how long until the nearest timer or routine wait falls due.
TEST(Timers, SecondsToNextDueIsTheNearestWaitOnItsOwnClockAndNoneForWaitsDueNow) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<void()> arm;
        double expected;  // < 0: none waits
    };
    // A wait on game time is divided by the scale: 0.25 s at half speed is 0.5 s away, 0.5 s at
    // double speed is 0.25 s away, and at scale 0 it never comes. Waits on real time ignore the
    // scale. A zero delay, a timer of every frame and a routine waiting for the next frame report
    // no wait, since the next frame serves them whenever it runs.
    const Case cases[] = {
        {"nothing waits", 1, [] {}, -1},
        {"the nearer of two timers", 1,
         [] {
             Timers::After(A, 0.5f, [] {});
             Timers::After(B, 0.25f, [] {});
         },
         0.25},
        {"a scaled timer at half speed", 0.5f, [] { Timers::After(A, 0.25f, [] {}); }, 0.5},
        {"a scaled timer while time stands still", 0, [] { Timers::After(A, 0.25f, [] {}); }, -1},
        {"an unscaled timer while time stands still", 0,
         [] {
             Timers::After(
                 A, 0.25f, [] {}, TimeKind::Unscaled);
         },
         0.25},
        {"a timer of every frame", 1, [] { Timers::Every(A, 0, [] {}); }, -1},
        {"a zero delay", 1, [] { Timers::After(A, 0, [] {}); }, -1},
        {"a routine's wait nearer than a timer", 1,
         [] {
             Timers::After(A, 0.5f, [] {});
             Routines::Start(B, Sleep(0.375f));
         },
         0.375},
        {"a routine's scaled wait at double speed", 2, [] { Routines::Start(A, Sleep(0.5f)); }, 0.25},
        {"a routine's real-time wait while time stands still", 0,
         [] { Routines::Start(A, SleepRealtime(0.125f)); }, 0.125},
        {"a routine waiting for the next frame", 1, [] { Routines::Start(A, OneFrame()); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case relies on none of the previous waits being left: the 0.25 s timer of the
        // second case would hide the 0.5 s expected from the third.
        Frames f;
        Time::SetTimeScale(c.timeScale);
        c.arm();
        const double due = std::min(Timers::SecondsToNextDue(), Routines::SecondsToNextDue());
        // No wait is reported as a very large number, so a generous lower bound is tested and not
        // an exact value.
        if (c.expected < 0)
            EXPECT_GT(due, 1e6);
        else
            EXPECT_NEAR(due, c.expected, 1e-6);
        // The scale is global, so it is set back before the next case.
        Time::SetTimeScale(1);
    }
}

// A loop that runs its next frame no later than the due moment ends the wait at that moment, not at
// the next frame of its 60-a-second pace (0.3 s is no whole number of sixtieths).
TEST(Timers, AFrameRunAtTheDueMomentFiresTheTimer) {
    Frames f;
    double firedAt = -1;
    Timers::After(A, 0.3f, [&] { firedAt = Time::timeAsDouble(); });
    // The count is a guard against looping forever if the timer does not fire; 0.3 s takes about
    // 18 frames at this pace.
    for (int i = 0; i < 40 && firedAt < 0; ++i) {
        const double due = std::min(Timers::SecondsToNextDue(), Routines::SecondsToNextDue());
        // The extra 0.0005 s puts a shortened frame just past the due moment despite rounding, and
        // is still inside the 0.001 s allowed below.
        f.dt = static_cast<float>(std::min(1.0 / 60, due + 0.0005));
        f.Run(1);
    }
    EXPECT_GE(firedAt, 0.3);
    EXPECT_LT(firedAt, 0.3 + 0.001);
}
