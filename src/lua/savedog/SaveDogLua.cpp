/*
 * Adapts script calls to the end popup and the game controller. Lua functions are wrapped into the
 * popup's action type, object pointers pass through luabind::Need before use, and the game state
 * crosses the border as a plain integer.
 */
#include "lua/savedog/SaveDogLua.h"

#include <functional>

#include "lua/LuaBind.h"
#include "lua/savedog/GameSaveDogControll.h"
#include "lua/savedog/SDPopupEndGame.h"

namespace SaveDogLua {

namespace {

// A missing callable stays missing, so the popup skips it.
SDPopupEndGame::Action ActionOf(LuaFunction fn) {
    // Wrapping a missing function in the lambda would give a non-empty action, which would pass
    // the popup's null test and then be called.
    if (!fn) return nullptr;
    return [fn = std::move(fn)] { fn.Call("SDPopupEndGame button"); };
}

}  // namespace

SDPopupEndGame* ShowUp() { return SDPopupEndGame::ShowUp(); }

void SetData(SDPopupEndGame* popup, bool isWin, LuaFunction funcClose, LuaFunction funcRefresh,
             LuaFunction funcNext) {
    luabind::Need(popup).SetData(isWin, ActionOf(std::move(funcClose)), ActionOf(std::move(funcRefresh)),
                                 ActionOf(std::move(funcNext)));
}

void SetButtonAction(SDPopupEndGame* popup, LuaFunction funcClose, LuaFunction funcRefresh,
                     LuaFunction funcNext) {
    luabind::Need(popup).SetButtonAction(ActionOf(std::move(funcClose)), ActionOf(std::move(funcRefresh)),
                                         ActionOf(std::move(funcNext)));
}

void CountTime(GameSaveDogControll* game) {
    GameSaveDogControll& g = luabind::Need(game);
    // The routine is started on the same controller that creates it, so its steps are run by that
    // object and the script call returns without waiting for the countdown.
    g.StartCoroutine(g.CountTime());
}

int GetMainGameState() { return static_cast<int>(GameSaveDogControll::mainGameState); }

void SetMainGameState(int state) {
    // The range is checked before the cast, so no integer outside the enum's span reaches
    // SetState. onPlayIdle is the highest value accepted, and a state added after it would be
    // refused until this bound is moved.
    if (state < 0 || state > static_cast<int>(GameSaveDogState::onPlayIdle))
        throw luabind::ArgError("argument 1: no game state " + std::to_string(state));
    GameSaveDogControll::SetState(static_cast<GameSaveDogState>(state));
}

}  // namespace SaveDogLua
