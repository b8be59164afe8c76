// What scripts reach of the draw-a-line game, called from Lua through the host's registry.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>

#include "SaveDogTestSupport.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "lua/LuaBind.h"
#include "lua/LuaEnv.h"
#include "lua/savedog/SDPopupEndGame.h"

namespace {

using savedogtest::Alive;
using savedogtest::Popup;
using savedogtest::Popups;

class SaveDogLuaTest : public savedogtest::SaveDogFixture {
protected:
    // The base goes first: it installs the recording physics and registers the templates that
    // OpenField looks up.
    void SetUp() override {
        SaveDogFixture::SetUp();
        env = LuaEnv::Create();
    }
    // PushLive leaves the object on top of the Lua stack and lua_setglobal pops it, so the stack
    // ends as it began.
    void SetGlobal(const char* name, engine::LiveObject* obj) {
        luabind::PushLive(env->state(), obj);
        lua_setglobal(env->state(), name);
    }

    std::shared_ptr<LuaEnv> env;
};

// Far is created first, so a search that took the first box instead of the nearest would report
// it. A length of 4 ends short of the box at 5, and the opposite direction meets nothing. A number
// in place of the ray table yields nil and not an error, since Run must still return true.
TEST_F(SaveDogLuaTest, PhysicsRaycastFindsTheNearestBoxOnTheRay) {
    for (float z : {9.f, 5.f}) {
        engine::SceneObject* o = engine::SceneObject::Create(z == 5 ? "Near" : "Far");
        o->transform()->SetPosition({0, 0, z});
        o->Add<engine::BoxCollider>();
    }
    ASSERT_TRUE(env->Run(R"(
        local ray = {origin = {x = 0, y = 0, z = 0}, direction = {x = 0, y = 0, z = 1}}
        local function name(o) return o and o.name or "none" end
        Debug.Log("hit=" .. name(LuaScreenHelper.PhysicsRaycast(ray, 100)))
        Debug.Log("short=" .. name(LuaScreenHelper.PhysicsRaycast(ray, 4)))
        Debug.Log("away=" .. name(LuaScreenHelper.PhysicsRaycast(
            {origin = {x = 0, y = 0, z = 0}, direction = {x = 0, y = 0, z = -1}}, 100)))
        Debug.Log("bad=" .. name(LuaScreenHelper.PhysicsRaycast(7, 100)))
    )",
                         "raycast"));
    for (const char* line : {"hit=Near", "short=none", "away=none", "bad=none"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

// The script opens the popup and fills it in a second step. Close calls its function and leaves
// the popup standing, so Next can still be pressed afterwards.
TEST_F(SaveDogLuaTest, AScriptFillsTheUnfilledPopup) {
    ASSERT_TRUE(env->Run(R"(
        popup = SDPopupEndGame.ShowUp()
        popup:SetData(true, function() Debug.Log("closed") end, function() Debug.Log("replayed") end, nil)
    )",
                         "popup"));
    SDPopupEndGame* popup = Popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->textState->text(), "WIN");
    EXPECT_TRUE(popup->buttonNextLevel->sceneObject()->activeInHierarchy());
    popup->buttonClose->onClick.Invoke();
    RunFrames(1);
    EXPECT_TRUE(log.Contains("closed"));
    EXPECT_TRUE(Popup());
    // Next without a callable: the popup goes, nothing is called.
    popup->buttonNextLevel->onClick.Invoke();
    RunFrames(1);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(log.Contains("replayed"));
}

// The second call must drop the first call's listeners, so one click on close logs "close 2"
// alone. Close is tried before replay because replay takes the popup away.
TEST_F(SaveDogLuaTest, SetButtonActionReplacesTheButtonsListeners) {
    ASSERT_TRUE(env->Run(R"(
        popup = SDPopupEndGame.ShowUp()
        popup:SetButtonAction(function() Debug.Log("close 1") end, nil, nil)
        popup:SetButtonAction(function() Debug.Log("close 2") end, function() Debug.Log("replay 2") end, nil)
    )",
                         "actions"));
    SDPopupEndGame* popup = Popup();
    ASSERT_TRUE(popup);
    popup->buttonClose->onClick.Invoke();
    EXPECT_FALSE(log.Contains("close 1"));
    EXPECT_TRUE(log.Contains("close 2"));
    popup->buttonReplay->onClick.Invoke();
    RunFrames(1);
    EXPECT_TRUE(log.Contains("replay 2"));
    EXPECT_FALSE(Popup());
}

TEST_F(SaveDogLuaTest, AScriptStartsTheCountdownAndReadsTheState) {
    GameSaveDogControll* game = OpenField();
    // Set before the tap, because the release would otherwise start the countdown along with play;
    // here the script starts it.
    game->countTimeOnPlay = false;
    Tap();
    SetGlobal("game", game);
    // Scripts see the state as a number: 7 is onPlayIdle, and the 6 assigned further down is
    // waitDraw.
    ASSERT_TRUE(
        env->Run("Debug.Log('state=' .. GameSaveDogControll.mainGameState); game:CountTime()", "count"));
    EXPECT_TRUE(log.Contains("state=7"));
    RunFor(10.2f);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Popup()->textState->text(), "WIN");
    ASSERT_TRUE(env->Run("GameSaveDogControll.mainGameState = 6", "set"));
    EXPECT_EQ(GameSaveDogControll::mainGameState, GameSaveDogState::waitDraw);
    // 9 is no state: the assignment makes the script fail and the earlier value stands.
    EXPECT_FALSE(env->Run("GameSaveDogControll.mainGameState = 9", "bad state"));
    EXPECT_EQ(GameSaveDogControll::mainGameState, GameSaveDogState::waitDraw);
}

// 11 s is longer than the 10.2 s that wins with the countdown running, so the missing popup shows
// that time alone doesn't end the level.
TEST_F(SaveDogLuaTest, WithoutCountTimeOnlyAHitEndsTheLevel) {
    GameSaveDogControll* game = OpenField();
    game->countTimeOnPlay = false;
    Tap();
    RunFor(11);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(GameSaveDogControll::mainGameState, GameSaveDogState::onPlayIdle);
}

}  // namespace
