/*
 * Plays the sample skeleton's animations frame by frame and checks when an AnimationState starts,
 * completes and ends its entries, when their events fire, and what pose and track time result. The
 * fixture builds one skeleton and attaches a log to its state, and every note becomes a text line
 * with the animation, track and frame number. Most tests take the frame number first, make their
 * calls, run a counted number of frames and compare the log with lines computed from that number.
 * Because the whole sequence is compared, the order of notes within one frame counts too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonSample.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/SceneObject.h"
#include "engine/Skeleton.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// A canvas skeleton of the sample data on a driven clock of 1/64 s frames (exact in binary):
// Attack lasts 32 frames, Idle 64, Walk 16, Blink 8.
class AnimationStateTest : public engine::testing::EngineFixture {
protected:
    // The data has to be set before Initialize builds the state from it, and the log is attached
    // last, to that state. A state made by a later Initialize does not carry this log.
    void SetUp() override {
        EngineFixture::SetUp();
        skeleton = SceneObject::CreateUi("Fx")->Add<CanvasSkeleton>();
        skeleton->SetSkeletonData(enginetest::SampleData());
        skeleton->Initialize();
        notes.Attach(*state());
    }
    // Asks the skeleton each time instead of keeping a pointer, since initialising again replaces
    // the state.
    AnimationState* state() { return skeleton->state(); }
    // Frame count now; the next frame run is this + 1.
    static int Frame() { return Time::frameCount(); }
    // The frame suffix of a log line. A note sent by a call made between frames carries the
    // current number f0; an animation of 32 frames started there completes on f0 + 32.
    static std::string F(int frame) { return " f" + std::to_string(frame); }

    CanvasSkeleton* skeleton = nullptr;
    // Lines pile up from SetUp on; tests that care only about later notes clear them first.
    enginetest::StateLog notes;
};

}  // namespace

TEST_F(AnimationStateTest, AOnceEntryCompletesAtItsDurationAndHoldsItsLastPose) {
    int f0 = Frame();
    TrackEntry* attack = state()->SetAnimation(0, "Attack", false);
    EXPECT_EQ(notes.lines, (Lines{"start Attack t0" + F(f0)})) << "a call's notes go out at once";
    // 31 frames reach 31/64 s, just short of Attack's 0.5 s, so only the start and the event of
    // frame 16 are logged.
    RunFrames(31);
    EXPECT_EQ(notes.lines.size(), 2u) << "start and the event at 0.25 only";
    RunFrames(1);
    EXPECT_EQ(notes.lines.back(), "complete Attack t0" + F(f0 + 32));
    EXPECT_EQ(skeleton->skeleton()->FindBone("root")->x, 8);
    EXPECT_EQ(skeleton->skeleton()->FindSlot("weapon")->color, Color::clear());
    RunFrames(40);
    EXPECT_EQ(notes.lines.size(), 3u) << "no second completion";
    EXPECT_EQ(state()->GetCurrent(0), attack) << "stays current";
    // Track time is not clamped to the duration: 32 + 40 frames give 72/64 s although the pose
    // stopped changing at 32/64.
    EXPECT_EQ(attack->trackTime(), 72 / 64.f);
    EXPECT_EQ(skeleton->skeleton()->FindBone("root")->x, 8) << "holds the last pose";
}

TEST_F(AnimationStateTest, ALoopCompletesEveryCycleAndFiresItsEventsEachTime) {
    int f0 = Frame();
    state()->SetAnimation(0, "Idle", true);
    // Two full cycles and 40 frames of a third. Idle has step keys at 0 and 0.5 s, so the third
    // cycle adds the events at 128 and 160, while its completion at 192 is not reached.
    RunFrames(64 * 2 + 40);
    EXPECT_EQ(notes.lines, (Lines{"start Idle t0" + F(f0), "event Idle step t0" + F(f0 + 1),
                                  "event Idle step t0" + F(f0 + 32), "complete Idle t0" + F(f0 + 64),
                                  "event Idle step t0" + F(f0 + 64), "event Idle step t0" + F(f0 + 96),
                                  "complete Idle t0" + F(f0 + 128), "event Idle step t0" + F(f0 + 128),
                                  "event Idle step t0" + F(f0 + 160)}))
        << "the key at 0 fires on the first advance, then at each cycle's start after the completion";
    // 40 frames into the cycle is 0.625 of it, so the arm stands at 90 + 56.25 = 146.25 degrees.
    EXPECT_NEAR(skeleton->skeleton()->FindBone("arm")->rotation, 90 + 90 * 40 / 64.f, 1e-4) << "wrapped";
}

TEST_F(AnimationStateTest, QueuedWithNoDelayStartsWhenThePreviousReachesItsDuration) {
    int f0 = Frame();
    state()->SetAnimation(0, "Attack", false);
    TrackEntry* idle = state()->AddAnimation(0, "Idle", true, 0);
    // A delay of 0 is resolved when the entry is queued: it becomes the time left for the previous
    // entry to play out, here Attack's full 32/64 s.
    EXPECT_EQ(idle->delay(), 0.5f);
    EXPECT_EQ(notes.lines.size(), 1u) << "queued: no start yet";
    RunFrames(32);
    EXPECT_EQ(notes.lines, (Lines{"start Attack t0" + F(f0), "event Attack hit t0" + F(f0 + 16),
                                  "complete Attack t0" + F(f0 + 32), "end Attack t0" + F(f0 + 32),
                                  "start Idle t0" + F(f0 + 32)}));
    EXPECT_EQ(state()->GetCurrent(0), idle);
    EXPECT_EQ(idle->trackTime(), 0) << "started exactly at the frame's end";
    RunFrames(64);
    // Entries 0 to 4 are the lines compared above. Idle then adds its key at 0, its key at 0.5 s
    // and its completion, which puts them at 5, 6 and 7.
    EXPECT_EQ(notes.lines[5], "event Idle step t0" + F(f0 + 33)) << "its key at 0 on its first advance";
    EXPECT_EQ(notes.lines[7], "complete Idle t0" + F(f0 + 96));
}

TEST_F(AnimationStateTest, QueuedAfterALoopWithNoDelayStartsAtTheEndOfTheCurrentCycle) {
    int f0 = Frame();
    state()->SetAnimation(0, "Walk", true);
    RunFrames(20);  // into the second cycle (16 frames each)
    // Queued at frame 20, when the cycle that ended at 16 is past, so Blink waits for the one that
    // ends at 32, which the 12 frames below reach exactly.
    state()->AddAnimation(0, "Blink", false, 0);
    RunFrames(12);
    EXPECT_EQ(notes.lines, (Lines{"start Walk t0" + F(f0), "complete Walk t0" + F(f0 + 16),
                                  "complete Walk t0" + F(f0 + 32), "end Walk t0" + F(f0 + 32),
                                  "start Blink t0" + F(f0 + 32)}));
}

TEST_F(AnimationStateTest, QueuedWithADelayStartsThatLongAfterThePreviousStarted) {
    int f0 = Frame();
    state()->SetAnimation(0, "Idle", true);
    // 0.25 s is 16 frames counted from Idle's start. A given delay does not wait for a cycle to
    // finish, so no completion is logged.
    state()->AddAnimation(0, "Attack", false, 0.25f);
    RunFrames(16);
    EXPECT_EQ(notes.lines, (Lines{"start Idle t0" + F(f0), "event Idle step t0" + F(f0 + 1),
                                  "end Idle t0" + F(f0 + 16), "start Attack t0" + F(f0 + 16)}))
        << "Idle ends before its cycle completes";
    EXPECT_EQ(state()->GetCurrent(0)->trackTime(), 0) << "started exactly at the frame's end";
}

TEST_F(AnimationStateTest, AnEntryThatStartsMidFramePlaysTheRestOfIt) {
    state()->SetAnimation(0, "Walk", false);
    TrackEntry* idle = state()->AddAnimation(0, "Idle", true, 0);
    // One frame of 0.3 s: Walk uses its 0.25 s and the remaining 0.05 s goes to Idle instead of
    // being lost.
    RunFrames(1, 0.3f);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.05f);
}

TEST_F(AnimationStateTest, QueuedNamesPlayOneAfterTheOtherInOrder) {
    int f0 = Frame();
    state()->SetAnimation(0, "Attack", false);
    state()->AddAnimation(0, "Walk", false, 0);
    // Each delay of 0 counts from the entry queued just before, not from the one now playing, so
    // the completions fall at 32, 32 + 16 = 48 and 48 + 32 = 80.
    state()->AddAnimation(0, "Attack", false, 0);
    RunFrames(100);
    Lines completes;
    for (auto& l : notes.lines)
        if (l.starts_with("complete")) completes.push_back(l);
    EXPECT_EQ(completes, (Lines{"complete Attack t0" + F(f0 + 32), "complete Walk t0" + F(f0 + 48),
                                "complete Attack t0" + F(f0 + 80)}));
}

TEST_F(AnimationStateTest, OnAnEmptyTrackAnAddedEntryStartsNowAndPlaysAfterItsDelay) {
    int f0 = Frame();
    // With nothing to wait behind, the entry becomes current and sends its start note at once;
    // only its playback waits the 32 frames. Its key at 0 therefore fires on frame 33, and its
    // completion comes at 32 + 64 = 96.
    TrackEntry* idle = state()->AddAnimation(2, "Idle", true, 0.5f);
    ASSERT_TRUE(idle);
    EXPECT_EQ(state()->GetCurrent(2), idle);
    EXPECT_EQ(notes.lines, (Lines{"start Idle t2" + F(f0)}));
    RunFrames(32);
    EXPECT_EQ(idle->trackTime(), 0);
    EXPECT_EQ(skeleton->skeleton()->FindBone("arm")->rotation, 90) << "not posed while waiting";
    RunFrames(64);
    EXPECT_EQ(notes.lines, (Lines{"start Idle t2" + F(f0), "event Idle step t2" + F(f0 + 33),
                                  "event Idle step t2" + F(f0 + 64), "complete Idle t2" + F(f0 + 96),
                                  "event Idle step t2" + F(f0 + 96)}));
}

TEST_F(AnimationStateTest, AnEmptyAnimationClearsTheTrackAfterItsMix) {
    int f0 = Frame();
    state()->SetAnimation(0, "Idle", true);
    RunFrames(8);
    // The call itself ends Idle and starts the empty entry. The mix of 0.25 s takes 16 frames, so
    // the track is still held after 15 and free on the next, at 8 + 16 = 24.
    TrackEntry* empty = state()->SetEmptyAnimation(0, 0.25f);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmptyAnimation());
    EXPECT_EQ(notes.lines.back(), "start <empty> t0" + F(f0 + 8));
    EXPECT_EQ(notes.lines[notes.lines.size() - 2], "end Idle t0" + F(f0 + 8));
    RunFrames(15);
    EXPECT_EQ(state()->GetCurrent(0), empty);
    RunFrames(1);
    EXPECT_EQ(state()->GetCurrent(0), nullptr);
    EXPECT_EQ(notes.lines.back(), "end <empty> t0" + F(f0 + 24));
}

TEST_F(AnimationStateTest, EventsGoOutAfterEveryTrackAdvancedInTimeOrder) {
    state()->SetAnimation(0, "Attack", false);  // "hit" at 0.25
    state()->SetAnimation(1, "Blink", false);   // "step" at 0.0625, completes at 0.125
    std::vector<std::string> seen;
    state()->onEvent.AddListener([&](TrackEntry* e, const SkeletonEvent& ev) {
        // The handler records both track times as it runs. If events were sent while tracks were
        // still being advanced, one of them would read 0.
        seen.push_back(ev.name + " " + std::to_string(state()->GetCurrent(0)->trackTime()) + " " +
                       std::to_string(state()->GetCurrent(1)->trackTime()));
        EXPECT_EQ(ev.name == "hit" ? 7 : 0, ev.intValue) << e->animationName();
    });
    notes.lines.clear();
    // A single long frame covers both events and Blink's completion at 0.125 s, so their order has
    // to come from their times, not from the track numbers.
    RunFrames(1, 0.3f);
    EXPECT_EQ(seen, (Lines{"step 0.300000 0.300000", "hit 0.300000 0.300000"}))
        << "both tracks had advanced; track 1's earlier event first";
    int f = Frame();
    EXPECT_EQ(notes.lines, (Lines{"event Blink step t1" + F(f), "complete Blink t1" + F(f),
                                  "event Attack hit t0" + F(f)}));
}

TEST_F(AnimationStateTest, HandlerCallsApplyAtOnceAndNewEntriesAdvanceNextFrame) {
    state()->SetAnimation(0, "Walk", false);
    TrackEntry* made = nullptr;
    state()->onComplete.AddListener([&](TrackEntry* e) {
        // This handler hears completions of every entry in the state, so without the check Idle's
        // own completion would restart it.
        if (e->animationName() != "Walk") return;
        made = state()->SetAnimation(0, "Idle", true);
        EXPECT_EQ(state()->GetCurrent(0), made) << "at once";
    });
    RunFrames(16);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->trackTime(), 0) << "not advanced in the frame that made it";
    EXPECT_EQ(skeleton->skeleton()->FindBone("arm")->rotation, 90) << "but posed at its start";
    int f = Frame();
    EXPECT_EQ(Lines(notes.lines.end() - 3, notes.lines.end()),
              (Lines{"complete Walk t0" + F(f), "end Walk t0" + F(f), "start Idle t0" + F(f)}));
    RunFrames(1);
    EXPECT_EQ(made->trackTime(), 1 / 64.f);
}

TEST_F(AnimationStateTest, AnUnknownNameLogsAnErrorGivesNullAndLeavesTheTrackAlone) {
    TrackEntry* walk = state()->SetAnimation(0, "Walk", true);
    TrackEntry* queued = state()->AddAnimation(0, "Idle", true, 1);
    RunFrames(4);
    // Drops the notes made so far, so that any line found below would come from the rejected
    // calls.
    notes.lines.clear();
    EXPECT_EQ(state()->SetAnimation(0, "Fly", false), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "no animation \"Fly\""));
    EXPECT_EQ(state()->AddAnimation(0, "Swim", false, 0), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "no animation \"Swim\""));
    EXPECT_EQ(state()->SetAnimation(-1, "Walk", false), nullptr);
    EXPECT_TRUE(notes.lines.empty()) << "nothing ended or started";
    EXPECT_EQ(state()->GetCurrent(0), walk);
    EXPECT_EQ(walk->trackTime(), 4 / 64.f);
    // With the 4 frames above this makes 64, the full 1 s delay of the queued Idle, so it takes
    // over only if the failed calls left both the queue and Walk's time alone.
    RunFrames(60);
    EXPECT_EQ(state()->GetCurrent(0), queued) << "the queue was kept";
}

TEST_F(AnimationStateTest, TimeScalesMultiplyStateComponentAndEntry) {
    struct Case {
        float game, component, state, entry;
    };
    // The scales multiply: 2 * 0.5 * 4 * 0.25 gives 1, the same time as with no scaling. A single
    // 0 stops the entry altogether.
    const Case cases[] = {{1, 1, 1, 1},        {1, 2, 1, 1}, {1, 1, 0.5f, 1}, {1, 1, 1, 0.25f},
                          {2, 0.5f, 4, 0.25f}, {1, 0, 1, 1}, {0, 1, 1, 1}};
    for (const Case& c : cases) {
        Time::SetTimeScale(c.game);
        skeleton->SetTimeScale(c.component);
        state()->SetTimeScale(c.state);
        // Each case gets a new entry that starts at 0, so time from the case before does not
        // count.
        TrackEntry* e = state()->SetAnimation(0, "Idle", true);
        e->SetTimeScale(c.entry);
        RunFrames(4);
        EXPECT_FLOAT_EQ(e->trackTime(), 4 / 64.f * c.game * c.component * c.state * c.entry)
            << c.game << " " << c.component << " " << c.state << " " << c.entry;
    }
}

TEST_F(AnimationStateTest, SameNameRestartsAndClearingEndsWithoutTouchingTheQueue) {
    int f0 = Frame();
    state()->SetAnimation(0, "Idle", true);
    RunFrames(10);
    // Naming the animation already playing does not continue it: the old entry ends and a new one
    // starts from 0.
    TrackEntry* again = state()->SetAnimation(0, "Idle", true);
    EXPECT_EQ(again->trackTime(), 0);
    state()->AddAnimation(0, "Walk", false, 0);
    state()->SetAnimation(1, "Blink", true);
    // Clears the current entry and sends its end note; the Walk queued behind it does not take its
    // place.
    state()->ClearTrack(0);
    EXPECT_EQ(state()->GetCurrent(0), nullptr);
    state()->ClearTracks();
    EXPECT_EQ(state()->GetCurrent(1), nullptr);
    int f = f0 + 10;
    EXPECT_EQ(notes.lines, (Lines{"start Idle t0" + F(f0), "event Idle step t0" + F(f0 + 1),
                                  "end Idle t0" + F(f), "start Idle t0" + F(f), "start Blink t1" + F(f),
                                  "end Idle t0" + F(f), "end Blink t1" + F(f)}))
        << "the queued Walk never started, so it never ends";
    // Long enough for a leftover Walk to have started and shown itself in the log.
    RunFrames(40);
    EXPECT_EQ(notes.lines.size(), 7u);
}

TEST_F(AnimationStateTest, EntryHandlersRunBeforeTheStates) {
    std::vector<std::string> order;
    // Added before the entry's handler on purpose: the order checked below is entry first,
    // whatever the order of adding.
    state()->onComplete.AddListener([&](TrackEntry*) { order.push_back("state"); });
    TrackEntry* e = state()->SetAnimation(0, "Walk", false);
    e->onComplete.AddListener([&](TrackEntry* self) {
        EXPECT_EQ(self, e);
        order.push_back("entry");
    });
    e->onEnd.AddListener([&](TrackEntry*) { order.push_back("entry end"); });
    RunFrames(16);
    // Walk, played once, stays current after completing, so the track has to be cleared for the
    // end note to go out.
    state()->ClearTrack(0);
    EXPECT_EQ(order, (Lines{"entry", "state", "entry end"}));
}

TEST_F(AnimationStateTest, AThrowingHandlerIsLoggedAndTheNextStillRuns) {
    state()->onComplete.AddListener([](TrackEntry*) { throw std::runtime_error("boom"); });
    int after = 0;
    // Added after the throwing handler, so it is reached only if the exception is caught for each
    // handler and not for the whole list.
    state()->onComplete.AddListener([&](TrackEntry*) { ++after; });
    state()->SetAnimation(0, "Walk", false);
    RunFrames(16);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
}

TEST_F(AnimationStateTest, AHandlerThatInitialisesAgainDropsTheOldStateSafely) {
    state()->SetAnimation(0, "Walk", false);
    // Replaces the state while that state is still sending its completion. Initialize comes last,
    // so the handler touches nothing of the old state afterwards.
    state()->onComplete.AddListener([this](TrackEntry*) {
        skeleton->SetStartingAnimation("Idle");
        skeleton->Initialize();
    });
    RunFrames(16);
    // state() now returns the new state, already playing the starting animation. Like other
    // entries made in a handler, it first advances on the next frame.
    ASSERT_TRUE(state()->GetCurrent(0));
    EXPECT_EQ(state()->GetCurrent(0)->animationName(), "Idle");
    RunFrames(1);
    EXPECT_EQ(state()->GetCurrent(0)->trackTime(), 1 / 64.f);
}
