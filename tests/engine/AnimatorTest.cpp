/*
 * Steps animators frame by frame and compares the clip events they send with the exact frames
 * expected. Figure puts a Listener and an Animator on one object; an event that fires reaches the
 * Listener's receivers, which write a line to the test's journal and may then call back into the
 * animator or destroy the object. Expected frames follow from clip lengths at a step of 1/64 s, so
 * a 0.25 s clip ends on frame 16. Clips belong to the controller, which several figures can share,
 * while the playing clip and its time belong to each animator.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Writes "<object>:<receiver>:<text>@<frame>" for every call of the receivers it listens to.
class Listener : public Behaviour {
public:
    // Read when an event arrives, not when the receivers are added, so Figure can set it after
    // Add; while null, events go unrecorded.
    std::vector<std::string>* journal = nullptr;
    // Awake reads this list once; names added later get no receiver.
    std::vector<std::string> names{"AnimationDone", "Hit"};
    // Runs after the journal entry is written, so a handler that switches clips or destroys the
    // object still leaves its own line.
    std::function<void(const std::string& receiver, const std::string& text)> then;

    void Awake() override {
        for (const std::string& n : names)
            AddReceiver(n, [this, n](const ReceiverArg& arg) {
                // std::get on another alternative would throw, so an argument that is not a string
                // is journaled as "?".
                const std::string text =
                    std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg) : "?";
                if (journal)
                    journal->push_back(name() + ":" + n + ":" + text + "@" +
                                       std::to_string(Time::frameCount()));
                if (then) then(n, text);
            });
    }
};

class AnimatorTest : public engine::testing::EngineFixture {
protected:
    // One journal for all figures of a test, so it also shows the order in which they fire within
    // a frame.
    std::vector<std::string> journal;

    Animator* Figure(const char* name, std::shared_ptr<AnimatorController> controller) {
        SceneObject* o = SceneObject::Create(name);
        o->Add<Listener>()->journal = &journal;
        auto* animator = o->Add<Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }
};

// The first clip is the one a figure starts with, so the order of the list matters.
std::shared_ptr<AnimatorController> Controller(std::vector<std::shared_ptr<AnimationClip>> clips) {
    return std::make_shared<AnimatorController>("Hero", std::move(clips));
}

// Frames (counted from the frame after Play) in which one event fired.
TEST_F(AnimatorTest, EventsFireInTheFrameThePlayTimeCrossesThem) {
    struct Case {
        const char* name;
        float length;
        bool loop;
        float eventTime;
        float speed, timeScale, dt;
        int frames;
        // One entry per event, not per frame: a frame number repeats when several passes end
        // within it.
        std::vector<int> fired;
    };
    // A power of two is exact in float, so 16 steps add up to exactly 0.25; a rounded step could
    // move a crossing to the next frame.
    const float f = 1.f / 64;
    // A frame advances the clip by dt * speed * timeScale: at double speed that is 2/64, so 0.25
    // is reached every 8 frames. In the long-frame case the time runs to 0.333, crossing 0.1, 0.2
    // and 0.3, then to 0.667, crossing 0.4, 0.5 and 0.6.
    const Case cases[] = {
        {"once, at the end", 0.5f, false, 0.5f, 1, 1, f, 40, {32}},
        {"once, halfway", 0.5f, false, 0.25f, 1, 1, f, 40, {16}},
        {"once, at the start", 0.5f, false, 0, 1, 1, f, 40, {1}},
        {"loop, at the end of each pass", 0.25f, true, 0.25f, 1, 1, f, 70, {16, 32, 48, 64}},
        {"loop, at the start of each pass", 0.25f, true, 0, 1, 1, f, 40, {1, 16, 32}},
        {"loop at double speed", 0.25f, true, 0.25f, 2, 1, f, 40, {8, 16, 24, 32, 40}},
        {"game time scale counts", 0.25f, true, 0.25f, 1, 2, f, 40, {8, 16, 24, 32, 40}},
        {"paused by the time scale", 0.25f, true, 0.25f, 1, 0, f, 40, {}},
        {"speed 0 holds", 0.25f, true, 0.25f, 0, 1, f, 40, {}},
        {"several passes in one long frame", 0.1f, true, 0.1f, 1, 1, 1.f / 3, 2, {1, 1, 1, 2, 2, 2}},
        {"an event past the length never fires", 0.25f, true, 0.3f, 1, 1, f, 40, {}},
        {"a clip of no length ends at once", 0, false, 0, 1, 1, f, 5, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        RunFrames(1);  // the scale applies from the next frame on
        auto clip = std::make_shared<AnimationClip>("Clip", c.length, c.loop);
        clip->AddEvent({c.eventTime, "Hit", "x"});
        Animator* animator = Figure("Figure", Controller({clip}));
        animator->SetSpeed(c.speed);
        journal.clear();
        // Taken after the frame that applies the scale, so the first frame run below counts as 1.
        const int start = Time::frameCount();
        std::vector<int> fired;
        for (int i = 0; i < c.frames; ++i) {
            size_t before = journal.size();
            RunFrames(1, c.dt);
            for (size_t k = before; k < journal.size(); ++k) fired.push_back(Time::frameCount() - start);
        }
        EXPECT_EQ(fired, c.fired);
        // Gone at once, or this figure would go on writing to the journal during the next case.
        DestroyImmediate(animator->sceneObject());
        Time::SetTimeScale(1);
        RunFrames(1);
    }
}

// The figure's own controller adds an end event to every clip lacking one (as a hero figure does on its
// first frame); a second figure of the same controller sees those events without adding them.
TEST_F(AnimatorTest, AddedEventsAreSharedByTheFiguresOfOneController) {
    auto controller = Controller({std::make_shared<AnimationClip>("C_idle", 0.25f),
                                  std::make_shared<AnimationClip>("C_attack", 0.5f)});
    Animator* first = Figure("HeroA", controller);
    for (const auto& clip : first->clips())
        if (!clip->HasEvent("AnimationDone"))
            first->AddClipEvent(clip->name(), {clip->length(), "AnimationDone", clip->name()});
    EXPECT_FALSE(first->AddClipEvent("C_run", {0, "AnimationDone", ""}));
    Animator* second = Figure("HeroB", controller);
    EXPECT_TRUE(second->clips()[1]->HasEvent("AnimationDone"));

    // Idle plays once and comes back through its own end event, restarted at its beginning.
    for (Animator* a : {first, second})
        a->sceneObject()->Get<Listener>()->then = [a](const std::string& receiver, const std::string&) {
            // The restart flag matters because C_idle may already be the current clip, as it is
            // for HeroA each time; a plain Play would let it go on from where it stands.
            if (receiver == "AnimationDone") a->Play("C_idle", true);
        };
    second->Play("C_attack");
    RunFrames(48);
    // HeroB's attack takes 32 frames and the idle it then starts another 16, hence 48. Within a
    // frame HeroA, created first, comes first.
    EXPECT_THAT(journal, ElementsAre("HeroA:AnimationDone:C_idle@16", "HeroA:AnimationDone:C_idle@32",
                                     "HeroB:AnimationDone:C_attack@32", "HeroA:AnimationDone:C_idle@48",
                                     "HeroB:AnimationDone:C_idle@48"));
}

TEST_F(AnimatorTest, PlaySwitchesClipsAndAnEventThatPlaysDropsTheRestOfItsFrame) {
    auto attack = std::make_shared<AnimationClip>("C_attack", 0.5f);
    attack->AddEvent({0.25f, "Hit", "first"});
    attack->AddEvent({0.25f, "Hit", "second"});
    auto controller = Controller({std::make_shared<AnimationClip>("C_idle", 1, true), attack});
    Animator* animator = Figure("Hero", controller);
    EXPECT_EQ(animator->currentClip()->name(), "C_idle");  // the default clip on enable

    RunFrames(8);
    EXPECT_FLOAT_EQ(animator->time(), 0.125f);
    EXPECT_TRUE(animator->Play("C_idle"));  // already playing: goes on
    EXPECT_FLOAT_EQ(animator->time(), 0.125f);
    EXPECT_TRUE(animator->Play("C_idle", true));
    EXPECT_FLOAT_EQ(animator->time(), 0);
    EXPECT_FALSE(animator->Play("C_fly"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "no clip \"C_fly\""));
    EXPECT_EQ(animator->currentClip()->name(), "C_idle");

    animator->sceneObject()->Get<Listener>()->then = [animator](const std::string&, const std::string& text) {
        if (text == "first") animator->Play("C_idle");
    };
    // Starts at frame 8, so the events at 0.25 fall due 16 frames later, on 24. The handler of
    // "first" switches to C_idle, and "second", due at the same moment, is lost.
    animator->Play("C_attack");
    RunFrames(40);
    EXPECT_THAT(journal, ElementsAre("Hero:Hit:first@24"));
    EXPECT_EQ(animator->currentClip()->name(), "C_idle");

    // A once clip holds its last frame.
    animator->sceneObject()->Get<Listener>()->then = nullptr;
    animator->Play("C_attack");
    // 64 frames are 1 s, twice the clip's length, so the time has to stop at 0.5 rather than run
    // on or wrap.
    RunFrames(64);
    EXPECT_FLOAT_EQ(animator->time(), 0.5f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
}

TEST_F(AnimatorTest, DisablingForgetsTheStateAndRebindReturnsToTheDefault) {
    auto controller = Controller(
        {std::make_shared<AnimationClip>("C_idle", 1, true), std::make_shared<AnimationClip>("C_dead", 1)});
    Animator* animator = Figure("Hero", controller);
    animator->Play("C_dead");
    RunFrames(4);
    animator->Rebind();
    EXPECT_EQ(animator->currentClip()->name(), "C_idle");
    EXPECT_FLOAT_EQ(animator->time(), 0);
    animator->Play("C_dead");
    // C_dead is playing here, so finding C_idle after reactivation shows that the clip was
    // forgotten, not resumed.
    animator->sceneObject()->SetActive(false);
    EXPECT_EQ(animator->currentClip(), nullptr);
    animator->sceneObject()->SetActive(true);
    EXPECT_EQ(animator->currentClip()->name(), "C_idle");

    // Copies share the controller; figures loaded by path share it too.
    Resources::Register<AnimatorController>("Animators/Hero", controller);
    Animator* copy = Instantiate(*animator->sceneObject())->Get<Animator>();
    EXPECT_EQ(copy->controller(), Resources::Load<AnimatorController>("Animators/Hero"));

    // No controller: nothing plays, nothing breaks.
    Animator* bare = SceneObject::Create("Bare")->Add<Animator>();
    EXPECT_TRUE(bare->clips().empty());
    EXPECT_FALSE(bare->Play("C_idle"));
    RunFrames(2);
    EXPECT_EQ(bare->currentClip(), nullptr);
}

TEST_F(AnimatorTest, AFigureDestroyedByAHandlerHearsNoMore) {
    auto clip = std::make_shared<AnimationClip>("C_idle", 0.25f, true);
    clip->AddEvent({0.25f, "AnimationDone", "C_idle"});
    // Due at the same time as the event before it, so its absence from the journal shows that
    // destruction also stops events still pending in that frame.
    clip->AddEvent({0.25f, "Hit", "after"});
    Animator* animator = Figure("Hero", Controller({clip}));
    SceneObject* hero = animator->sceneObject();
    hero->Get<Listener>()->then = [hero](const std::string&, const std::string&) { Destroy(hero); };
    RunFrames(20);
    EXPECT_THAT(journal, ElementsAre("Hero:AnimationDone:C_idle@16"));
}

}  // namespace
