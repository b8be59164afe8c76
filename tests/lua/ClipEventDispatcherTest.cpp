/*
 * Checks that a ClipEventDispatcher beside an Animator puts a start and a completion event on each
 * clip of its controller, and that the figure's Lua script then hears them by clip name. Figures
 * come from one template, the script prints what it hears, and the tests read those lines from the
 * log. The events live on the clips, which figures with the same controller share, so each clip
 * must end up with one pair however many dispatchers set it up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LuaTestSupport.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "lua/ClipEventDispatcher.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::LogType;
using engine::SceneObject;

class ClipEventDispatcherTest : public luatest::LuaFixture {
protected:
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("Idle", 0.25f, true);
    std::shared_ptr<AnimationClip> attack = std::make_shared<AnimationClip>("Attack", 0.5f);
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>(
        "Hero", std::vector<std::shared_ptr<AnimationClip>>{idle, attack});

    // A hero figure as templates carry it: animator, dispatcher and the figure's script.
    std::shared_ptr<const engine::Template> FigureTemplate() {
        auto script = luatest::Script("clip_events.lua");
        // The lambda captures this local by value, so it needs no fixture pointer; the figures
        // built from the template get the same controller and the same clips.
        auto ctrl = controller;
        return std::make_shared<engine::Template>("Figure", [script, ctrl](engine::TreeBuilder& b) {
            b.Add<Animator>([ctrl](Animator& a) { a.SetController(ctrl); });
            b.Add<ClipEventDispatcher>();
            b.Add<LuaBehaviour>([script](LuaBehaviour& l) { l.luaScript = script; });
        });
    }

    static int Count(const AnimationClip& clip, const std::string& function) {
        int n = 0;
        for (const auto& e : clip.events()) n += e.function == function;
        return n;
    }
};

TEST_F(ClipEventDispatcherTest, ScriptsHearEachClipStartAndEndByName) {
    auto tpl = FigureTemplate();
    SceneObject* figure = engine::Instantiate(tpl);
    // Renamed before the first frame, so the lines the script prints start with A.
    figure->SetName("A");
    RunFrames(1);
    for (const char* line : {"A Idle start=true complete=true hit=false",
                             "A Attack start=true complete=true hit=false", "A none=false"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The end event sits at the clip's length and carries the clip's name.
    ASSERT_EQ(attack->events().size(), 2u);
    EXPECT_EQ(attack->events()[0].function, "AnimationStartHandler");
    EXPECT_EQ(attack->events()[0].time, 0.f);
    EXPECT_EQ(attack->events()[1].function, "AnimationCompleteHandler");
    EXPECT_EQ(attack->events()[1].time, 0.5f);
    EXPECT_EQ(attack->events()[1].text, "Attack");

    log.Clear();
    ASSERT_TRUE(figure->Get<Animator>()->Play("Attack"));
    // At 16 frames for the 0.25 s of Idle, the 0.5 s of Attack take about 32 frames; 40 run past
    // its end, and one line each shows that it doesn't repeat.
    RunFrames(40);
    EXPECT_EQ(LinesWith("A start Attack").size(), 1u);
    EXPECT_EQ(LinesWith("A complete Attack").size(), 1u);
    EXPECT_FALSE(log.Contains(LogType::Error, "Lua"));
}

TEST_F(ClipEventDispatcherTest, ClipEventsNotDoubled) {
    // Two figures share the controller and each script adds a second dispatcher: four set-ups.
    auto tpl = FigureTemplate();
    SceneObject* a = engine::Instantiate(tpl);
    a->SetName("A");
    SceneObject* b = engine::Instantiate(tpl);
    b->SetName("B");
    RunFrames(1);
    // A count of 2 or more would mean that a later dispatcher added its events again, and the
    // scripts would then hear one crossing several times.
    for (const auto& clip : controller->clips()) {
        EXPECT_EQ(Count(*clip, "AnimationStartHandler"), 1) << clip->name();
        EXPECT_EQ(Count(*clip, "AnimationCompleteHandler"), 1) << clip->name();
    }

    // Idle loops every 16 frames: each figure hears every crossing once.
    log.Clear();
    // 64 frames at 16 per loop make four crossings.
    RunFrames(64);
    for (const char* name : {"A", "B"}) {
        EXPECT_EQ(LinesWith(std::string(name) + " complete Idle").size(), 4u) << name;
        EXPECT_EQ(LinesWith(std::string(name) + " start Idle").size(), 4u) << name;
    }
}

TEST_F(ClipEventDispatcherTest, WithoutAnAnimatorItLogsAndAddsNothing) {
    SceneObject* go = SceneObject::Create("Plain");
    auto* dispatcher = go->Add<ClipEventDispatcher>();
    EXPECT_EQ(dispatcher->animator, nullptr);
    // Logged as soon as the component is added, without a frame running.
    EXPECT_TRUE(log.Contains(LogType::Error, "ClipEventDispatcher: no animator found on Plain"));
    EXPECT_TRUE(idle->events().empty());
}

}  // namespace
