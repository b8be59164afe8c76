/*
 * Runs Lua scripts as components on scene objects and judges them by what they print and what is
 * logged. A LuaBehaviour keeps its script's top-level names to itself but takes its environment
 * from one static LuaEnv, which ClearLuaEnv replaces for behaviours made afterwards. The script
 * hooks follow the object's life, from awake through start and update to ondestroy, so the tests
 * typically create an object, run some frames and read the log. The last group loads the LuaHotFix
 * object, from a verified bundle or else from the built-in copy.
 */
#include <gtest/gtest.h>

#include "LuaTestSupport.h"
#include "engine/SceneObject.h"
#include "lua/LuaEnv.h"

namespace {

using engine::LogType;
using engine::SceneObject;
using luatest::LuaFixture;
using luatest::MakeBehaviour;

class LuaBehaviourTest : public LuaFixture {};

TEST_F(LuaBehaviourTest, HooksRunInOrderWithSelfAndInjectionsAsVariables) {
    SceneObject* button = SceneObject::Create("Button");
    LuaBehaviour* lua =
        MakeBehaviour("Feature", "hooks.lua", {{"button", engine::Ref<engine::LiveObject>(button)}});
    // The top level and awake run while the object is being made, so their lines are there at
    // once; start waits for the first frame.
    EXPECT_TRUE(log.Contains("top: self=true button=true"));
    EXPECT_TRUE(log.Contains("hook: awake"));
    EXPECT_FALSE(log.Contains("hook: start"));
    RunFrames(3);
    engine::Destroy(lua->sceneObject());
    RunFrames(1);
    EXPECT_EQ(LinesWith("hook:"), (std::vector<std::string>{"hook: awake", "hook: start", "hook: update 1",
                                                            "hook: update 2", "hook: ondestroy"}));
}

TEST_F(LuaBehaviourTest, TopLevelNamesStayInTheScriptTableWhileGlobalsStayVisible) {
    LuaBehaviour* lua = MakeBehaviour("First", "hooks.lua");
    // Made second, after the first script's top level has run, so the probe's nil means that the
    // name is hidden, not that it isn't set yet.
    MakeBehaviour("Second", "globals_probe.lua");
    EXPECT_TRUE(lua->context);
    EXPECT_TRUE(log.Contains("probe: topLevelName=nil"));
    EXPECT_TRUE(log.Contains("probe: string lib visible=true"));
    // Both share one environment.
    EXPECT_EQ(lua->env(), LuaBehaviour::luaEnv());
}

TEST_F(LuaBehaviourTest, TheCleanUpClockIsSharedByAllInstances) {
    MakeBehaviour("A", "hooks.lua");
    MakeBehaviour("B", "hooks.lua");
    auto env = LuaBehaviour::luaEnv();
    int before = env->gcRuns();
    RunFor(5.0f);
    int runs = env->gcRuns() - before;
    // About one run a second in all: 5 s give 5, or 4 when the last one falls just outside. A
    // clock per instance would give about twice as many.
    EXPECT_GE(runs, 4);
    EXPECT_LE(runs, 5);
}

TEST_F(LuaBehaviourTest, ClearingTheEnvironmentKeepsLiveInstancesInTheOldOneUntilTheyGo) {
    LuaBehaviour* old = MakeBehaviour("Old", "hooks.lua");
    // A weak pointer, so the test itself doesn't keep the first environment alive; a shared one
    // would make the last check fail.
    std::weak_ptr<LuaEnv> first = LuaBehaviour::luaEnv();
    LuaBehaviour::ClearLuaEnv();
    LuaBehaviour* fresh = MakeBehaviour("Fresh", "hooks.lua");
    EXPECT_NE(old->env(), fresh->env());
    RunFrames(2);
    // The old behaviour still holds it, although new ones already get another.
    EXPECT_FALSE(first.expired());
    engine::Destroy(old->sceneObject());
    RunFrames(1);
    // The old state is closed once nothing uses it.
    EXPECT_TRUE(first.expired());
}

// ---- faults in scripts: logged, and the frame goes on

TEST_F(LuaBehaviourTest, AnEndlessUpdateIsStoppedEachFrameWithALogLine) {
    MakeBehaviour("Runaway", "endless_update.lua");
    LuaBehaviour* other = MakeBehaviour("Other", "hooks.lua");
    RunFrames(3);
    // One line for each of the three frames: the stop ends a single call of update, and the next
    // frame calls it again.
    EXPECT_EQ(LinesWith(" limit reached: endless_update.lua.update").size(), 3u);
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR: Lua script stopped"));
    EXPECT_TRUE(log.Contains("hook: update 2"));
    EXPECT_TRUE(other->sceneObject());
}

TEST_F(LuaBehaviourTest, ALoopThatSwallowsTheStopWithPcallIsStoppedAllTheSame) {
    MakeBehaviour("Swallow", "endless_swallowed.lua");
    RunFrames(2);
    EXPECT_TRUE(log.Contains(LogType::Error, " limit reached: endless_swallowed.lua.start"));
}

// The logged place has two parts: script and hook, raises_error.lua.start, then Lua's own chunk
// name and line, raises_error.lua:2.
TEST_F(LuaBehaviourTest, ARuntimeErrorIsLoggedWithItsPlace) {
    MakeBehaviour("Broken", "raises_error.lua");
    RunFrames(2);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "--- ERROR: Lua raises_error.lua.start: raises_error.lua:2: broken on purpose"));
}

TEST_F(LuaBehaviourTest, RemovedLibraryFunctionsAreAbsentAndCallingOneIsAnError) {
    MakeBehaviour("Sandbox", "removed_library.lua");
    RunFrames(1);
    EXPECT_TRUE(
        log.Contains("sandbox: io=nil dofile=nil loadfile=nil package=nil require=nil debug=nil "
                     "os.execute=nil os.time=function"));
    EXPECT_TRUE(log.Contains(LogType::Error, "attempt to call a nil value (field 'execute')"));
}

TEST_F(LuaBehaviourTest, ASyntaxErrorIsLoggedAndTheComponentStaysQuiet) {
    SceneObject* go = SceneObject::Create("Bad");
    // Inactive while the component is added, so it doesn't wake before it has its script;
    // switching the object on then loads it.
    go->SetActive(false);
    go->Add<LuaBehaviour>()->luaScript = engine::TextAsset::FromText("bad", "function (");
    go->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR: Lua load bad"));
}

// ---- the hot-fix object

TEST_F(LuaBehaviourTest, TheHotFixComesFromTheBuiltInCopyOnceAndSurvivesSceneLoads) {
    LuaHotFix::LoadLuaHotFix();
    // The second call must leave the first object in place and add no other.
    LuaHotFix::LoadLuaHotFix();
    RunFrames(1);
    int count = 0;
    for (SceneObject* root : SceneObject::AllRoots()) count += root->name() == "LuaHotFix";
    EXPECT_EQ(count, 1);
    ASSERT_NE(SceneObject::Find("LuaHotFix"), nullptr);
    EXPECT_TRUE(SceneObject::Find("LuaHotFix")->isPersistent());
    EXPECT_TRUE(log.Contains("LuaHotFix: built-in copy running"));
}

TEST_F(LuaBehaviourTest, AfterTheLoginClearTheNextHotFixStartsAfreshInANewEnvironment) {
    LuaHotFix::LoadLuaHotFix();
    RunFrames(1);
    // Holding the old environment keeps its address from being reused, so the comparison below
    // can't mistake a new one at the same place for the old.
    auto first = SceneObject::Find("LuaHotFix")->Get<LuaBehaviour>()->env();
    // What the login scene does 0.1 s after it wakes.
    engine::Destroy(SceneObject::Find("LuaHotFix"));
    LuaBehaviour::ClearLuaEnv();
    RunFrames(1);
    EXPECT_EQ(SceneObject::Find("LuaHotFix"), nullptr);
    LuaHotFix::LoadLuaHotFix();
    RunFrames(1);
    auto second = SceneObject::Find("LuaHotFix")->Get<LuaBehaviour>()->env();
    EXPECT_NE(first, second);
    EXPECT_EQ(second, LuaBehaviour::luaEnv());
    EXPECT_EQ(LinesWith("LuaHotFix: built-in copy running").size(), 2u);
}

TEST_F(LuaBehaviourTest, AHotFixFromAVerifiedBundleRunsAndAnUnverifiedOneNever) {
    auto bundles = std::make_shared<luatest::FakeBundles>();
    bundles->bundles[124].verified = false;
    bundles->bundles[124].templates["LuaHotFix2"] =
        luatest::ScriptTemplate("LuaHotFix2", "LuaHotFix2", "function start() print('bundle hot-fix') end");
    ScriptBundles::SetSource(bundles);

    LuaHotFix::LoadLuaHotFix();
    RunFrames(1);
    EXPECT_FALSE(log.Contains("bundle hot-fix"));
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR: bundle 124 is not a verified script bundle"));
    EXPECT_TRUE(log.Contains("LuaHotFix: built-in copy running"));

    // Removed at once, because a LuaHotFix that still exists would keep the next call from loading
    // another.
    engine::DestroyImmediate(SceneObject::Find("LuaHotFix"));
    bundles->bundles[124].verified = true;
    LuaHotFix::LoadLuaHotFix();
    RunFrames(1);
    EXPECT_TRUE(log.Contains("bundle hot-fix"));
}

TEST_F(LuaBehaviourTest, WithNoHotFixAnywhereTheMissIsLogged) {
    // Takes away the templates, the built-in copy among them; with no bundle set up here either,
    // nothing is left to load.
    engine::Templates::Reset();
    LuaHotFix::LoadLuaHotFix();
    EXPECT_TRUE(log.Contains(LogType::Error, "---- ERRROR: No LuaHotFix found!"));
    EXPECT_EQ(SceneObject::Find("LuaHotFix"), nullptr);
}

}  // namespace
