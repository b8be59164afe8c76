#pragma once
// The draw-a-line game's state, shared by the whole game (GameSaveDogControll::mainGameState); the
// enemies also use the movement values for their own state.
#include <string_view>

enum class GameSaveDogState : int {
    none = 0,          // a level is being built
    moveToPoint = 1,   // enemy: to its first waypoint
    moveToPoint2 = 2,  // enemy: to its second waypoint
    attack = 3,        // enemy: at the character
    done = 4,          // the level is over
    genGame = 5,
    waitDraw = 6,    // the player may draw
    onPlayIdle = 7,  // playing
};

std::string_view ToString(GameSaveDogState state);
