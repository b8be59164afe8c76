/*
 * Checks in which frame and phase a routine goes on after each kind of wait, and what stops,
 * exceptions and resets do to routines, their children and their handles. With the bare Frames
 * loop, scripted actions start or stop routines in a chosen phase, the routines note each
 * resumption in a Recorder, and the marks are compared after the run. Sentinels passed as
 * parameters show when a routine's frame is destroyed. The last tests use the real frame loop,
 * where behaviours own the routines and timers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoutineFrames.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LogCapture.h"

using namespace engine;
using routine_test::Frames;
using routine_test::Mark;

namespace {

// Owners are plain addresses.
char ownerA, ownerB;
const void* const A = &ownerA;
const void* const B = &ownerB;

// Routines keep a pointer to it, so it has to outlive their last resumption. The mark is taken
// from the loop at the moment of the call, which makes it the time of resumption, not of the
// start.
struct Recorder {
    Frames* frames;
    std::vector<Mark> marks;
    void Note() { marks.push_back(frames->Now()); }
};

// Notes its own destruction, to see when a routine frame (which holds it as a parameter) goes.
struct Sentinel {
    std::vector<std::string>* gone;
    std::string name;
    Sentinel(std::vector<std::string>* g, std::string n) : gone(g), name(std::move(n)) {}
    // A parameter is moved into the routine's frame, which leaves moved-from objects behind.
    // Clearing their pointer makes sure that just the final holder reports its end.
    Sentinel(Sentinel&& o) noexcept : gone(std::exchange(o.gone, nullptr)), name(std::move(o.name)) {}
    ~Sentinel() {
        if (gone) gone->push_back(name);
    }
};

// Stands in for a loading request. It is awaited through a shared_ptr, so a test can keep a second
// reference and finish it later.
struct FakeLoad {
    bool done = false;
    bool isDone() const { return done; }
};

// Ends without ever suspending, for the cases where the awaited routine is over before the await.
Routine Nothing() { co_return; }

template <class W>
Routine Await(W w) {
    // w is taken by value so that the awaitable lives in the routine's own frame; the caller's
    // expression is gone by the time the routine resumes.
    co_await std::move(w);
}

template <class W>
Routine AwaitThenMark(W w, Recorder* rec) {
    co_await std::move(w);
    rec->Note();
}

template <class W1, class W2>
Routine AwaitTwice(W1 w1, W2 w2, Recorder* rec) {
    co_await std::move(w1);
    rec->Note();
    co_await std::move(w2);
    rec->Note();
}

// s is there for its destructor alone. The child goes before it, as later parameters are destroyed
// first, so a stop is expected to report the child and then the parent.
Routine Holding([[maybe_unused]] Sentinel s, Routine child, Recorder* rec) {
    co_await std::move(child);
    rec->Note();
}

// Two suspensions, so that a test can stop it between the first note and the second.
Routine HoldThenWait([[maybe_unused]] Sentinel s, Recorder* rec) {
    co_await NextFrame{};
    rec->Note();
    co_await NextFrame{};
    rec->Note();
}

// make is called inside the starting phase, not when the table is built, so routines that a case
// starts for itself also begin in frame 1.
struct PhaseCase {
    const char* name;
    int startPhase;  // the routine starts in this phase of frame 1
    std::function<Routine(Recorder&, Frames&)> make;
    std::vector<Mark> expected;
};

}  // namespace

TEST(Routines, EachAwaitableResumesInItsPhase) {
    // Equal to the loop's dt. As a power of two it adds up without rounding: a wait of 2 ticks
    // begun at 1/64 is due at 3/64, exactly the time of frame 3.
    const float tick = 1.f / 64;
    const std::vector<PhaseCase> cases = {
        {"next frame", 6, [](Recorder& r, Frames&) { return AwaitThenMark(NextFrame{}, &r); }, {{2, 7}}},
        {"next frame awaited in phase 7 waits a whole frame",
         6,
         [](Recorder& r, Frames&) { return AwaitTwice(NextFrame{}, NextFrame{}, &r); },
         {{2, 7}, {3, 7}}},
        {"next frame from phase 7",
         7,
         [](Recorder& r, Frames&) { return AwaitThenMark(NextFrame{}, &r); },
         {{2, 7}}},
        {"next frame from phase 12",
         12,
         [](Recorder& r, Frames&) { return AwaitThenMark(NextFrame{}, &r); },
         {{2, 7}}},
        {"seconds",
         6,
         [=](Recorder& r, Frames&) { return AwaitThenMark(WaitForSeconds{2 * tick}, &r); },
         {{3, 7}}},
        {"seconds counted from the awaiting frame's time",
         12,
         [=](Recorder& r, Frames&) { return AwaitThenMark(WaitForSeconds{2 * tick}, &r); },
         {{3, 7}}},
        {"zero seconds is the next frame",
         6,
         [](Recorder& r, Frames&) { return AwaitThenMark(WaitForSeconds{0}, &r); },
         {{2, 7}}},
        {"realtime seconds",
         6,
         [=](Recorder& r, Frames&) { return AwaitThenMark(WaitForSecondsRealtime{2 * tick}, &r); },
         {{3, 7}}},
        {"end of frame",
         6,
         [](Recorder& r, Frames&) { return AwaitThenMark(WaitForEndOfFrame{}, &r); },
         {{1, 12}}},
        {"end of frame from phase 7",
         7,
         [](Recorder& r, Frames&) { return AwaitThenMark(WaitForEndOfFrame{}, &r); },
         {{1, 12}}},
        {"end of frame awaited in phase 12 is the next frame's",
         6,
         [](Recorder& r, Frames&) { return AwaitTwice(WaitForEndOfFrame{}, WaitForEndOfFrame{}, &r); },
         {{1, 12}, {2, 12}}},
        {"until: tested from the next frame",
         6,
         [](Recorder& r, Frames&) { return AwaitThenMark(WaitUntil{[] { return true; }}, &r); },
         {{2, 7}}},
        {"until",
         6,
         [](Recorder& r, Frames&) {
             // False in frames 2 and 3, true in frame 4, so the routine goes on in phase 7 of that
             // frame.
             return AwaitThenMark(WaitUntil{[] { return Time::frameCount() >= 4; }}, &r);
         },
         {{4, 7}}},
        {"while",
         6,
         [](Recorder& r, Frames&) {
             return AwaitThenMark(WaitWhile{[] { return Time::frameCount() < 4; }}, &r);
         },
         {{4, 7}}},
        {"child: the parent continues as it ends",
         6,
         [](Recorder& r, Frames&) { return AwaitThenMark(AwaitThenMark(NextFrame{}, &r), &r); },
         {{2, 7}, {2, 7}}},
        {"child without a suspension",
         6,
         [](Recorder& r, Frames&) { return AwaitThenMark(Nothing(), &r); },
         {{1, 6}}},
        {"handle: the frame after it ended",
         6,
         [](Recorder& r, Frames&) { return AwaitThenMark(Routines::Start(B, Await(NextFrame{})), &r); },
         {{3, 7}}},
        {"handle already ended",
         6,
         [](Recorder& r, Frames&) { return AwaitThenMark(Routines::Start(B, Nothing()), &r); },
         {{1, 6}}},
        {"empty handle",
         6,
         [](Recorder& r, Frames&) { return AwaitThenMark(RoutineHandle{}, &r); },
         {{1, 6}}},
        {"request done later",
         6,
         [](Recorder& r, Frames& f) {
             auto load = std::make_shared<FakeLoad>();
             // Phase 1 comes before phase 7, so the routine resumes in the same frame 3. Adding to
             // the script from a running action works because the loop takes a phase's actions out
             // of its map before it calls them.
             f.At(3, 1, [load] { load->done = true; });
             return AwaitThenMark(load, &r);
         },
         {{3, 7}}},
        {"request already done",
         6,
         [](Recorder& r, Frames&) {
             auto load = std::make_shared<FakeLoad>();
             // Even a finished request waits for phase 7 of the same frame, whereas a handle that
             // has already ended lets its awaiter go on at once, in phase 6.
             load->done = true;
             return AwaitThenMark(load, &r);
         },
         {{1, 7}}},
    };
    for (const auto& c : cases) {
        // A new loop for each case resets the modules, so frame numbers start again at 1 and
        // nothing is left waiting from the case before.
        Frames f;
        Recorder rec{&f, {}};
        f.At(1, c.startPhase, [&] { Routines::Start(A, c.make(rec, f)); });
        // Runs past the last expected mark, in frame 4, so that a resumption too many would show
        // as an extra mark.
        f.Run(6);
        EXPECT_EQ(rec.marks, c.expected) << c.name;
    }
}

TEST(Routines, ReadyOnesResumeInSuspensionOrder) {
    Frames f;
    std::vector<std::string> order;
    // The predicate is true at its first test, so the names are listed in the order in which the
    // waits are examined.
    auto note = [&](const char* name) {
        return WaitUntil{[&order, name] {
            order.push_back(name);
            return true;
        }};
    };
    // The first suspends in frame 1, then again in frame 2's phase 7, after the second suspended in
    // frame 2's phase 6: in frame 3 the second goes first.
    Recorder rec{&f, {}};
    f.At(1, 6, [&] { Routines::Start(A, AwaitTwice(NextFrame{}, note("first"), &rec)); });
    f.At(2, 6, [&] { Routines::Start(A, Await(note("second"))); });
    f.Run(3);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST(Routines, ScaledWaitsFollowTheTimeScaleRealtimeWaitsDoNot) {
    const float tick = 1.f / 64;
    Frames f;
    Recorder scaled{&f, {}}, realtime{&f, {}};
    // Has to follow the making of f, whose constructor resets Time.
    Time::SetTimeScale(2);
    f.At(1, 6, [&] {
        Routines::Start(A, AwaitThenMark(WaitForSeconds{4 * tick}, &scaled));
        Routines::Start(A, AwaitThenMark(WaitForSecondsRealtime{4 * tick}, &realtime));
    });
    f.Run(8);
    EXPECT_EQ(scaled.marks, (std::vector<Mark>{{3, 7}}));    // time 2/64 + 4/64 reached in frame 3
    EXPECT_EQ(realtime.marks, (std::vector<Mark>{{5, 7}}));  // unscaled 1/64 + 4/64
}

TEST(Routines, TimeScaleZeroHoldsScaledWaitsEvenOfZeroSeconds) {
    const float tick = 1.f / 64;
    Frames f;
    Recorder zero{&f, {}}, one{&f, {}}, realtime{&f, {}};
    // Scaled time stands still from the first frame on, so a wait of zero seconds must hold as
    // well, although its deadline is already reached.
    Time::SetTimeScale(0);
    f.At(1, 6, [&] {
        Routines::Start(A, AwaitThenMark(WaitForSeconds{0}, &zero));
        Routines::Start(A, AwaitThenMark(WaitForSeconds{tick}, &one));
        Routines::Start(A, AwaitThenMark(WaitForSecondsRealtime{tick}, &realtime));
    });
    // Frame 20 advanced its clock in phase 1, before this change, so scaled time first moves in
    // frame 21. It then reaches 1/64, which ends both scaled waits in the same pass.
    f.At(20, 6, [] { Time::SetTimeScale(1); });
    f.Run(21);
    EXPECT_EQ(realtime.marks, (std::vector<Mark>{{2, 7}}));
    EXPECT_EQ(zero.marks, (std::vector<Mark>{{21, 7}}));
    EXPECT_EQ(one.marks, (std::vector<Mark>{{21, 7}}));
}

TEST(Routines, StopFromOutsideDestroysTheRoutineAndItsChildNow) {
    Frames f;
    Recorder rec{&f, {}};
    std::vector<std::string> gone;
    RoutineHandle h;
    f.At(1, 6, [&] {
        h = Routines::Start(
            A, Holding(Sentinel(&gone, "parent"), HoldThenWait(Sentinel(&gone, "child"), &rec), &rec));
    });
    // By phase 12 of frame 2 the child has made its first note and is waiting again, with the
    // parent suspended on it. The checks directly after Stop show that both are destroyed inside
    // the call and not at some later pass.
    f.At(2, 12, [&] {
        EXPECT_TRUE(gone.empty());
        EXPECT_FALSE(h.done());
        Routines::Stop(h);
        EXPECT_EQ(gone, (std::vector<std::string>{"child", "parent"}));
        EXPECT_TRUE(h.done());
        EXPECT_EQ(Routines::CountFor(A), 0u);
    });
    f.Run(6);
    EXPECT_EQ(rec.marks, (std::vector<Mark>{{2, 7}}));  // the child's first step only
    // A stopped routine leaves its handle valid but done, unlike the handle of an empty routine,
    // which is not valid.
    EXPECT_TRUE(h.valid());
}

namespace {

// self points to the caller's handle because that is assigned only when Start returns. Reading it
// after the first await is therefore required: by frame 2 it is set.
Routine StopsItself(const RoutineHandle* self, Sentinel s, Recorder* rec, bool* aliveAfterStop) {
    co_await NextFrame{};
    Routines::Stop(*self);
    *aliveAfterStop = s.gone->empty();  // the frame is not destroyed inside its own resumption
    // The body runs on after its own stop, so this mark is expected; the one after the next await
    // is not.
    rec->Note();
    co_await NextFrame{};
    rec->Note();
}

}  // namespace

TEST(Routines, StopFromInsideTakesEffectAtTheNextSuspension) {
    Frames f;
    Recorder rec{&f, {}};
    std::vector<std::string> gone;
    bool aliveAfterStop = false;
    RoutineHandle h;
    f.At(1, 6,
         [&] { h = Routines::Start(A, StopsItself(&h, Sentinel(&gone, "self"), &rec, &aliveAfterStop)); });
    f.Run(5);
    EXPECT_TRUE(aliveAfterStop);
    EXPECT_EQ(rec.marks, (std::vector<Mark>{{2, 7}}));
    // The frame did go in the end, once the routine reached its second await.
    EXPECT_EQ(gone, (std::vector<std::string>{"self"}));
    EXPECT_TRUE(h.done());
}

TEST(Routines, StopAllOfAnOwnerMidWaitNeverResumesAnyOfThem) {
    Frames f;
    Recorder a{&f, {}}, b{&f, {}};
    // One routine for each kind of wait, so that a stop has to clear every place where a waiting
    // routine can be kept.
    auto startSet = [&](const void* owner, Recorder* rec) {
        Routines::Start(owner, AwaitThenMark(NextFrame{}, rec));
        Routines::Start(owner, AwaitThenMark(WaitForSeconds{0.05f}, rec));
        Routines::Start(owner, AwaitThenMark(WaitForEndOfFrame{}, rec));
        Routines::Start(owner, AwaitThenMark(WaitUntil{[] { return true; }}, rec));
        Routines::Start(owner, AwaitThenMark(AwaitThenMark(NextFrame{}, rec), rec));
        Routines::Start(owner, AwaitThenMark(std::make_shared<FakeLoad>(FakeLoad{true}), rec));
    };
    f.At(1, 6, [&] {
        startSet(A, &a);
        startSet(B, &b);
        // Six and not seven: a child awaited by its parent does not count as a routine of the
        // owner.
        EXPECT_EQ(Routines::CountFor(A), 6u);
        Routines::StopAll(A);
        EXPECT_EQ(Routines::CountFor(A), 0u);
        EXPECT_EQ(Routines::CountFor(B), 6u);
    });
    // Long enough for the longest wait: 0.05 s begun at 1/64 is due in frame 5.
    f.Run(10);
    EXPECT_TRUE(a.marks.empty());
    // One mark from each of the six, and one more from the nested child.
    EXPECT_EQ(b.marks.size(), 7u);
    EXPECT_EQ(Routines::CountFor(B), 0u);
}

namespace {

// An owner deactivating itself from one of its routines.
Routine EndsItsOwner(const void* owner, Recorder* rec) {
    // Suspends first so that StopAll runs while the loop is resuming this routine, not inside
    // Start.
    co_await NextFrame{};
    Routines::StopAll(owner);
    rec->Note();
    co_await NextFrame{};
    rec->Note();
}

}  // namespace

TEST(Routines, StopAllFromInsideOneOfTheOwnersRoutines) {
    Frames f;
    Recorder self{&f, {}}, sibling{&f, {}}, other{&f, {}};
    f.At(1, 6, [&] {
        // Started first, so it resumes first in frame 2 and its stop must still hold back a
        // sibling that is ready in that pass.
        Routines::Start(A, EndsItsOwner(A, &self));
        Routines::Start(A, AwaitThenMark(NextFrame{}, &sibling));  // ready in the same pass, later
        Routines::Start(A, AwaitThenMark(WaitForEndOfFrame{}, &sibling));
        Routines::Start(B, AwaitThenMark(NextFrame{}, &other));
    });
    f.Run(4);
    EXPECT_EQ(self.marks, (std::vector<Mark>{{2, 7}}));
    EXPECT_EQ(sibling.marks, (std::vector<Mark>{{1, 12}}));  // the end-of-frame one ran before the stop
    EXPECT_EQ(other.marks, (std::vector<Mark>{{2, 7}}));
    EXPECT_EQ(Routines::CountFor(A), 0u);
}

namespace {

// what is taken by value, as it has to survive the suspension before the throw.
Routine ThrowsAfterAFrame(std::string what) {
    co_await NextFrame{};
    throw std::runtime_error(what);
}

Routine CatchesChild(Recorder* rec, std::string* caught) {
    try {
        co_await ThrowsAfterAFrame("child failed");
    } catch (const std::exception& e) {
        *caught = e.what();
    }
    // Reached in the same phase as the throw: after the handler the routine carries on like any
    // other.
    rec->Note();
}

}  // namespace

TEST(Routines, AnExceptionEndsTheRoutineIsLoggedAndItsAwaitersContinue) {
    engine::testing::LogCapture log;
    Frames f;
    Recorder parent{&f, {}}, awaiter{&f, {}};
    RoutineHandle h;
    f.At(1, 6, [&] {
        // The child throws in frame 2. The exception comes out of the parent's await, is not
        // caught there and so ends the routine behind h.
        h = Routines::Start(A, AwaitThenMark(ThrowsAfterAFrame("boom"), &parent));
        Routines::Start(B, AwaitThenMark(h, &awaiter));
    });
    f.Run(4);
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
    // Logged once, although it passed through the child and the parent.
    EXPECT_EQ(log.Count(LogType::Exception), 1u);
    EXPECT_TRUE(parent.marks.empty());  // an uncaught child failure ends the whole routine
    EXPECT_TRUE(h.done());
    // Awaiting a handle does not pass the failure on: the awaiter goes on in the frame after the
    // end, as it would after a normal one.
    EXPECT_EQ(awaiter.marks, (std::vector<Mark>{{3, 7}}));
}

TEST(Routines, ExceptionsComeOutOfTheAwaitThatFailed) {
    engine::testing::LogCapture log;
    Frames f;
    Recorder rec{&f, {}}, pred{&f, {}};
    std::string caught;
    f.At(1, 6, [&] {
        Routines::Start(A, CatchesChild(&rec, &caught));
        // The predicate is called by the loop, yet its exception surfaces at the await. Nothing
        // catches it there, so the routine ends without a mark.
        Routines::Start(
            A, AwaitThenMark(WaitUntil{[]() -> bool { throw std::runtime_error("bad predicate"); }}, &pred));
    });
    f.Run(3);
    EXPECT_EQ(caught, "child failed");
    EXPECT_EQ(rec.marks, (std::vector<Mark>{{2, 7}}));
    EXPECT_TRUE(pred.marks.empty());
    EXPECT_TRUE(log.Contains(LogType::Exception, "bad predicate"));
    EXPECT_EQ(Routines::CountFor(A), 0u);
}

TEST(Routines, ABodyThatThrowsBeforeItsFirstSuspensionEndsInStart) {
    engine::testing::LogCapture log;
    Frames f;
    // n is a parameter and not a capture, because a coroutine's frame keeps its parameters but not
    // the lambda's captures. The co_return is what makes the lambda a coroutine at all.
    RoutineHandle h = Routines::Start(A, [](int n) -> Routine {
        if (n > 0) throw std::runtime_error("at once");
        co_return;
    }(1));
    // The exception does not leave Start: the caller gets a handle that is valid and already done.
    EXPECT_TRUE(h.valid());
    EXPECT_TRUE(h.done());
    EXPECT_TRUE(log.Contains(LogType::Exception, "at once"));
}

TEST(Routines, EmptyOrUnstartedRoutines) {
    engine::testing::LogCapture log;
    std::vector<std::string> gone;
    {
        // The null recorder is never touched, since the body does not run before the routine is
        // started.
        Routine never = HoldThenWait(Sentinel(&gone, "never"), nullptr);
        EXPECT_TRUE(never.valid());
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"never"}));  // an unstarted routine owns its frame
    RoutineHandle h = Routines::Start(A, Routine{});
    EXPECT_FALSE(h.valid());
    // Counting as done lets a routine that awaits such a handle go straight on.
    EXPECT_TRUE(h.done());
    EXPECT_TRUE(log.Contains(LogType::Warning, "empty routine"));
}

TEST(Routines, ResetDestroysWaitingRoutines) {
    Frames f;
    Recorder rec{&f, {}};
    std::vector<std::string> gone;
    // Started outside a frame, it still runs up to its first wait at once, so parent and child are
    // both suspended when Reset comes.
    Routines::Start(A, Holding(Sentinel(&gone, "waiting"), AwaitThenMark(WaitForEndOfFrame{}, &rec), &rec));
    Routines::Reset();
    EXPECT_EQ(gone, (std::vector<std::string>{"waiting"}));
    // The child would have been due in phase 12 of the first frame; running past it shows that no
    // reference to the destroyed routine is left in a queue.
    f.Run(2);
    EXPECT_TRUE(rec.marks.empty());
}

// Through the real frame loop: hosts are behaviours on scene objects.
namespace {

class Host : public Behaviour {};

class RoutineFrameLoopTest : public engine::testing::EngineFixture {};

Routine DeactivatesItsHost(Ref<Host> host, std::vector<std::string>* journal) {
    co_await NextFrame{};
    host->sceneObject()->SetActive(false);
    journal->push_back("went on to its next suspension");
    co_await NextFrame{};
    journal->push_back("resumed after deactivation");
}

// Never ends by itself, so its entries stop only when its owner's routines are stopped.
Routine NotesEachFrame(std::vector<std::string>* journal, std::string name) {
    for (;;) {
        co_await NextFrame{};
        journal->push_back(name);
    }
}

}  // namespace

TEST_F(RoutineFrameLoopTest, AHostDeactivatedByItsOwnRoutineEndsAllItsRoutinesAndTimers) {
    std::vector<std::string> journal;
    auto* host = SceneObject::Create("Host")->Add<Host>();
    auto* other = SceneObject::Create("Other")->Add<Host>();
    host->StartCoroutine(DeactivatesItsHost(Ref<Host>(host), &journal));
    // Started after the routine that deactivates the host, so it is still to come in that pass;
    // its name must not appear even once.
    host->StartCoroutine(NotesEachFrame(&journal, "sibling"));
    host->Every(1.f / 64, [&] { journal.push_back("host timer"); });
    other->StartCoroutine(NotesEachFrame(&journal, "other"));
    RunFrames(4);
    // Started before the first frame, the routines resume in it, which gives "other" one entry for
    // each of the four frames.
    EXPECT_EQ(journal, (std::vector<std::string>{"went on to its next suspension", "other", "other", "other",
                                                 "other"}));
    EXPECT_EQ(Routines::CountFor(host), 0u);
    EXPECT_EQ(Timers::CountFor(host), 0u);
}

TEST_F(RoutineFrameLoopTest, ATimerThatDestroysItsHostSilencesTheHostsOtherTimers) {
    int later = 0;
    auto* host = SceneObject::Create("Host")->Add<Host>();
    host->After(1.f / 64, [host] { Destroy(host->sceneObject()); });
    // Same delay as the destroying timer but added after it, so it is silenced although it is
    // already due; the next one would fire a tick later.
    host->After(1.f / 64, [&] { ++later; });
    host->After(2.f / 64, [&] { ++later; });
    RunFrames(3);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(Find("Host") == nullptr);
}
