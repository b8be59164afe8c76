/*
 * Starts Lua environments from C++ and from scripts and follows them through start, update and
 * destruction, mostly by the log lines they leave. CsToLuaEntrance gives each environment a name
 * and records a scene to go back to, its manager starts and disposes them, and a checker object in
 * a scene ends one when that scene goes. Later tests cover what reaches a running script from
 * outside: texts from signed bundles, dispatched commands, server events and timed routines. Most
 * effects need a frame or two, so the RunFrames calls between action and check are part of each
 * test.
 */
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "LuaTestSupport.h"
#include "content/BundleFixture.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "lua/CsLuaCommandDispatcher.h"
#include "lua/CsToLuaEntrance.h"
#include "lua/LuaEnv.h"
#include "lua/LuaEnvStarter.h"
#include "lua/LuaEventRelays.h"

namespace {

using engine::LogType;
using engine::SceneObject;
using luatest::LuaFixture;
using luatest::ReadScript;

class LuaEnvironmentsTest : public LuaFixture {
protected:
    void SetUp() override {
        LuaFixture::SetUp();
        // The tests load these two scenes by name, so both are registered with builders that add
        // nothing. The base SetUp runs first.
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) {});
        engine::SceneManager::Register("LuaGame", [](engine::SceneBuilder&) {});
    }
    CsToLuaEntrance& entrance() { return CsToLuaEntrance::Instance(); }
};

TEST_F(LuaEnvironmentsTest, NamesCountUpAndAreNeverReused) {
    EXPECT_NE(entrance().GoToLua("Home2Scene", ReadScript("env_main.lua"), {}), nullptr);
    EXPECT_NE(entrance().GoToLua("Home2Scene", ReadScript("env_main.lua"), {}), nullptr);
    EXPECT_TRUE(SceneObject::Find("KvLua1"));
    EXPECT_TRUE(SceneObject::Find("KvLua2"));
    // Reset must not rewind the counter. The two starts used 1 and 2, so the next name is KvLua3,
    // and a log line or a checker that still holds an old name can never mean a newer environment.
    entrance().Reset();
    EXPECT_EQ(entrance().GetEnvName(), "KvLua3");
}

TEST_F(LuaEnvironmentsTest, RefusedStartsLogInOrderCreateNothingAndKeepTheRecordedName) {
    struct Case {
        std::string name, script, error;
    };
    // This is a plain object with no Lua in it. It still blocks the name, because the check looks
    // at scene objects and not only at environments that were started.
    SceneObject::Create("Taken");
    // The rows fix the order of the checks. All three have an empty script, yet the first two must
    // be refused for their name, so the name is judged before the script.
    const Case cases[] = {
        {"", "", "--- ERROR:Failed to start - Empty lua env name"},
        {"Taken", "", "--- ERROR:Failed to start - Env already existed: Taken"},
        {"Fresh", "", "--- ERROR:Failed to start Fresh - LuaScript empty"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(entrance().envManager().StartLuaEnv(c.name, c.script, {}), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << c.error;
    }
    EXPECT_EQ(SceneObject::Find("Fresh"), nullptr);
    // The start fails, but the scene to go back to is recorded under KvLua1 all the same, so a
    // caller can still ask for it.
    EXPECT_EQ(entrance().GoToLua("LuaGame", "", {}), nullptr);
    EXPECT_EQ(entrance().GetSceneNameGoBack("KvLua1"), "LuaGame");
}

TEST_F(LuaEnvironmentsTest, PassingDataExistsFromMainStartOnAndTheLifeRunsItsSteps) {
    LuaEnvStarter* starter =
        entrance().GoToLua("Home2Scene", ReadScript("env_main.lua"), LuaAny::Integer(42));
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(log.Contains("Init LUA Environment!"));
    EXPECT_TRUE(log.Contains(" LuaVersion: Lua 5.4"));
    // The first pass over the script sees no luaPassingData; it is there by the time MainStart
    // runs, with 42 as its parameter. Code at the top level of a script therefore cannot use it.
    RunFrames(2);
    EXPECT_TRUE(log.Contains("env top: luaPassingData=nil"));
    EXPECT_TRUE(log.Contains("env start: name=KvLua1 param=42"));
    EXPECT_TRUE(log.Contains("env update"));
    // The environment has to outlive the scene it was started from, since going to Lua usually
    // changes scenes.
    EXPECT_TRUE(starter->sceneObject()->isPersistent());
    entrance().envManager().DisposeLuaEnv("KvLua1");
    RunFrames(1);
    EXPECT_TRUE(log.Contains("env destroy"));
    EXPECT_EQ(SceneObject::Find("KvLua1"), nullptr);
    // Disposing the same name again is an error in the log, not a crash or a silent success.
    entrance().envManager().DisposeLuaEnv("KvLua1");
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR: Lua Enviroment not exist: KvLua1"));
}

TEST_F(LuaEnvironmentsTest, EachEnvironmentHasItsOwnGlobals) {
    entrance().GoToLua("", "shared = 'one'", {});
    // The second script reads the global only in MainStart, when the first environment has already
    // been created. The nil therefore comes from separate states and not from reading too early.
    entrance().GoToLua("", "function MainStart() print('second sees ' .. tostring(shared)) end", {});
    RunFrames(1);
    EXPECT_TRUE(log.Contains("second sees nil"));
}

TEST_F(LuaEnvironmentsTest, TheStaticEnvironmentIsSingleAndCarriesItsNameWithoutParameter) {
    const std::string script =
        "function MainStart() print('static ' .. luaPassingData.m_LuaEnvName .. ' ' .. "
        "tostring(luaPassingData.m_LuaParam)) end";
    entrance().LoadLuaStatic(script);
    // The second load while the first is alive must only log the error. The name is fixed here,
    // unlike the counted KvLua names, so two could not be told apart.
    entrance().LoadLuaStatic(script);
    RunFrames(1);
    EXPECT_TRUE(log.Contains("static KvLuaStatic nil"));
    EXPECT_TRUE(log.Contains(LogType::Error, "----- ERROR: There is one KvLuaStatic running"));
    // A second start after the first is gone replaces the stale entry.
    engine::Destroy(SceneObject::Find("KvLuaStatic"));
    RunFrames(1);
    entrance().LoadLuaStatic(script);
    EXPECT_TRUE(SceneObject::Find("KvLuaStatic"));
}

TEST_F(LuaEnvironmentsTest, BackToCsLoadsTheRecordedSceneAndLogsNamesItDoesNotKnow) {
    engine::SceneManager::LoadScene("LuaGame");
    RunFrames(1);
    entrance().GoToLua("Home2Scene", ReadScript("env_main.lua"), {});
    entrance().GoToLua("", ReadScript("env_main.lua"), {});
    // The environments are left in reverse order, so the second return has to change the active
    // scene from LuaGame to Home2Scene. The names are looked up one by one, and going back from
    // KvLua2 does not disturb the record of KvLua1.
    entrance().BackToCS("KvLua2");
    EXPECT_TRUE(log.Contains("------ Call back to CS: KvLua2 -> "));
    RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LuaGame");
    entrance().BackToCS("KvLua1");
    RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
    // The environment lives on; only its checker ends it.
    EXPECT_TRUE(SceneObject::Find("KvLua1"));
    entrance().BackToCS("");
    entrance().BackToCS("KvLua9");
    // One line is for the empty name and one for KvLua9, which was never started. Asking for the
    // scene of an unknown name gives an empty string, so callers have to test for that.
    EXPECT_EQ(LinesWith("--- ERROR: Invalid Lua EnvName ").size(), 2u);
    EXPECT_EQ(entrance().GetSceneNameGoBack("KvLua9"), "");
}

TEST_F(LuaEnvironmentsTest, ADestroyCheckerEndsItsEnvironmentWithTheScene) {
    engine::SceneManager::LoadScene("LuaGame");
    RunFrames(1);
    entrance().GoToLua("Home2Scene", ReadScript("env_main.lua"), {});
    CsLuaEnvDestroyChecker::GenOneChecker("KvLua1");
    // Two checkers watch the same environment on purpose. When their scene goes, the first one
    // disposes KvLua1 and the second finds it gone, which has to end in a warning and nothing
    // worse.
    CsLuaEnvDestroyChecker::GenOneChecker("KvLua1");
    RunFrames(1);
    engine::SceneManager::LoadScene("Home2Scene");
    // The scene change destroys the checkers, and the environment's own destruction follows from
    // that, so more than one frame is allowed for the chain.
    RunFrames(2);
    EXPECT_TRUE(log.Contains("-- LuaEnvDestroyChecker: Destroy lua KvLua1 successfully!"));
    EXPECT_TRUE(log.Contains("env destroy"));
    EXPECT_EQ(SceneObject::Find("KvLua1"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "-- LuaEnvDestroyChecker: Error - Env has been disposed!"));
    entrance().RemoveLuaEnv("KvLua1");
    EXPECT_TRUE(log.Contains(LogType::Error, "------ ERROR: Lua EnvName not existed - KvLua1"));
}

TEST_F(LuaEnvironmentsTest, TheDestroyCompleteCallbackRunsLast) {
    LuaEnvStarter* starter = entrance().GoToLua("",
                                                "function MainOnDestroy() print('main destroy') end\n"
                                                "function MainStart() end",
                                                {});
    ASSERT_NE(starter, nullptr);
    // A script of the shared environment sets the callback.
    auto env = LuaBehaviour::luaEnv();
    // The callback is a function of the shared state, set on a starter whose own state is being
    // taken down. It can therefore still run after that state's MainOnDestroy.
    env->Run(
        "local e = GameObject.Find('KvLua1'):GetComponent('LuaEnvStarter')\n"
        "e.m_luaEnvDestroyCompleteCb = function() print('complete cb') end",
        "setter");
    RunFrames(1);
    CsLuaEnvDestroyChecker::GenOneChecker("KvLua1")->DisposeLuaEnv();
    RunFrames(2);
    // The leading space and the small d leave out the checker's own "Destroy lua" message, so only
    // "main destroy" is counted.
    auto lines = LinesWith(" destroy");
    auto cb = LinesWith("complete cb");
    ASSERT_EQ(cb.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    // Positions in the log give the order. Both start at 0, so if either text were not found in
    // full the strict comparison could not pass by accident.
    size_t mainAt = 0, cbAt = 0;
    for (size_t i = 0; i < log.Lines().size(); ++i) {
        if (log.Lines()[i].text == "main destroy") mainAt = i;
        if (log.Lines()[i].text == "complete cb") cbAt = i;
    }
    EXPECT_LT(mainAt, cbAt);
}

// ---- scripts from bundles

TEST_F(LuaEnvironmentsTest, ScriptTextsComeOnlyFromASignedBundleAndABadOneIsLoggedWhileFramesGoOn) {
    // Bundles are checked against the public key in the settings, so the test's own key has to be
    // stored before anything is registered.
    engine::SettingsStore::Current().SetString(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY,
                                               bundles::DevPublicKeyHex());
    auto& manager = AssetBundleManager::GetInstance();
    const std::string starter =
        "CsToLuaEntrance.GoToLua('', LuaAssetBundleHelper.LoadText(115, 'main.lua'), nil)";
    const auto game = bundles::Texts({{"main.lua", "function MainStart() print('bundle script runs') end"}});

    // Signed with another key: refused at registration, so the text is missing.
    const std::string forged =
        bundles::Pack(game, 115, true,
                      bundles::ReadText(std::string(KESTROW_TEST_DATA) + "/bundles/other-signing-key.pem"));
    bool forgedRegistered = manager.RegisterBundle(
        115, engine::Bundle::LoadFromMemory(bundletool::Bytes(forged.begin(), forged.end())));
    EXPECT_FALSE(forgedRegistered);
    // The missing text reaches GoToLua as an empty script and is refused there. The frames after
    // it show that a bad bundle costs one log line and not the game loop.
    LuaBehaviour::luaEnv()->Run(starter, "starter");
    RunFrames(2);
    EXPECT_FALSE(log.Contains("bundle script runs"));
    EXPECT_TRUE(log.Contains(LogType::Error, "LuaScript empty"));

    const std::string good = bundles::Pack(game, 115, true);
    // The same number is registered again after the refusal, so a refused bundle must leave no
    // entry that blocks a good one. The starter script is unchanged, which leaves the signature as
    // the only difference.
    ASSERT_TRUE(manager.RegisterBundle(
        115, engine::Bundle::LoadFromMemory(bundletool::Bytes(good.begin(), good.end()))));
    LuaBehaviour::luaEnv()->Run(starter, "starter");
    RunFrames(2);
    EXPECT_TRUE(log.Contains("bundle script runs"));
}

// ---- commands

TEST_F(LuaEnvironmentsTest, CommandsReachTableHandlersInOrderAndSubscriptionErrorsAreLogged) {
    luatest::MakeBehaviour("Commands", "commands.lua");
    RunFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR: Can not sub!!!!!"));
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR: Handler not enlisted!"));
    // The refused subscriptions must not be counted: three handlers remain although the script
    // also made calls that logged errors.
    EXPECT_EQ(CsLuaCommandDispatcher::Instance().count(), 3u);

    CsLuaCommandDispatcher::Instance().RequestBattleWaitForTutorialFinish();
    // The handler added during the dispatch is called from the next dispatch on.
    EXPECT_EQ(LinesWith("late").size(), 0u);
    EXPECT_TRUE(log.Contains("command 1 data=nil self ok=true"));
    EXPECT_TRUE(log.Contains("adder 1"));
    // A handler without ProcessCommand logs an error, and the other handlers still get the
    // command. "self ok=true" shows that each table is passed to its own function as self.
    EXPECT_TRUE(log.Contains(LogType::Error, "no such function ProcessCommand"));
    CsLuaCommandDispatcher::Instance().RequestResumeBattleFromTutorial();
    EXPECT_TRUE(log.Contains("late 2"));
    CsLuaCommandDispatcher::Instance().DispatchCommand(7, LuaAny::Text("payload"));
    EXPECT_TRUE(log.Contains("command 7 data=payload self ok=true"));
    CsLuaCommandDispatcher::Instance().UnsubscribeHandler(nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR: Null handler"));
    // The dispatcher is a singleton, so handlers have to be cleared or they would refer to scripts
    // that are gone.
    CsLuaCommandDispatcher::Instance().ClearHandler();
    EXPECT_EQ(CsLuaCommandDispatcher::Instance().count(), 0u);
}

// ---- server events

TEST_F(LuaEnvironmentsTest, UpdateBonusForLuaRunsOnTheFirstRewardPushAfterArmingOnly) {
    auto env = LuaBehaviour::luaEnv();
    env->Run(
        "local go = GameObject.New('Bonus')\n"
        "local relay = go:AddComponent('UpdateBonusForLua')\n"
        "relay:SetCallBackKEvent(function() print('bonus pushed') end)",
        "arm");
    auto* relay = SceneObject::Find("Bonus")->Get<UpdateBonusForLua>();
    ASSERT_NE(relay, nullptr);
    // Event 200 is not the reward push, so it must neither call the function nor use it up.
    relay->ProcessKEvent(200, nullptr);
    EXPECT_EQ(LinesWith("bonus pushed").size(), 0u);
    relay->ProcessKEvent(116, nullptr);
    // The first 116 spends the callback and the second finds nothing armed, so the count stays at
    // 1. A script that wants the next push has to set the callback again.
    relay->ProcessKEvent(116, nullptr);
    EXPECT_EQ(LinesWith("bonus pushed").size(), 1u);
}

TEST_F(LuaEnvironmentsTest, TheEventWrapperPassesEveryEventWithItsPayload) {
    auto env = LuaBehaviour::luaEnv();
    env->Run(
        "local go = GameObject.New('Events')\n"
        "go:AddComponent('LuaProcessEventWrapper'):SetCallBackReceivedEvent(function(id, data)\n"
        "  print('event ' .. id .. ' ' .. tostring(data and #data)) end)",
        "events");
    auto* relay = SceneObject::Find("Events")->Get<LuaProcessEventWrapper>();
    ASSERT_NE(relay, nullptr);
    engine::Bytes payload{1, 2, 3};
    // The three bytes arrive as a value whose length is 3, while a null payload arrives as nil.
    // The script's "data and #data" keeps the length operator off nil.
    relay->ProcessKEvent(205, &payload);
    relay->ProcessKEvent(7895, nullptr);
    EXPECT_TRUE(log.Contains("event 205 3"));
    EXPECT_TRUE(log.Contains("event 7895 nil"));
}

TEST_F(LuaEnvironmentsTest, ScriptRoutinesWaitOnTheRunner) {
    auto env = LuaBehaviour::luaEnv();
    env->Run(
        "CSCoroutineRunner.Instance():StartCoroutine(function()\n"
        "  print('routine a') coroutine.yield(0.5) print('routine b') coroutine.yield() error('routine c')\n"
        "end)",
        "routine");
    // No frame has run yet: StartCoroutine itself runs the function up to its first yield.
    EXPECT_TRUE(log.Contains("routine a"));
    RunFor(0.25f);
    EXPECT_FALSE(log.Contains("routine b"));
    // The wait is 0.5 s. At 0.25 s the routine must still be waiting, and at 0.75 s it must have
    // moved on. The bare yield after that waits for a later frame, where the error is logged with
    // the script's name and line.
    RunFor(0.5f);
    EXPECT_TRUE(log.Contains("routine b"));
    RunFrames(2);
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR: Lua routine: routine:2: routine c"));
    EXPECT_TRUE(SceneObject::Find("CSCoroutineRunner")->isPersistent());

    // A routine ends with its runner.
    env->Run(
        "CSCoroutineRunner.Instance():StartCoroutine(function() coroutine.yield(1) print('after runner') "
        "end)",
        "dies");
    engine::Destroy(SceneObject::Find("CSCoroutineRunner"));
    // The time run is longer than the routine's wait of 1 s, so the missing text means the routine
    // was dropped and not merely late.
    RunFor(1.5f);
    EXPECT_FALSE(log.Contains("after runner"));
}

}  // namespace
