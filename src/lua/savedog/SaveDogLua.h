#pragma once
// What scripts reach of the draw-a-line game (rows of the Lua host's registry): the end popup from
// its unfilled template, filled by the script, and the controller's countdown and state.
#include "lua/LuaFunction.h"

class GameSaveDogControll;
class SDPopupEndGame;

namespace SaveDogLua {

SDPopupEndGame* ShowUp();
void SetData(SDPopupEndGame* popup, bool isWin, LuaFunction funcClose, LuaFunction funcRefresh,
             LuaFunction funcNext);
void SetButtonAction(SDPopupEndGame* popup, LuaFunction funcClose, LuaFunction funcRefresh,
                     LuaFunction funcNext);
// Starts the countdown routine on the controller.
void CountTime(GameSaveDogControll* game);
int GetMainGameState();
void SetMainGameState(int state);

}  // namespace SaveDogLua
