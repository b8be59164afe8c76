/*
 * Maps each state to its enumerator's name for display as text; the views point at string
 * literals, so they stay valid for the whole run.
 */
#include "lua/savedog/GameSaveDogState.h"

std::string_view ToString(GameSaveDogState state) {
    switch (state) {
        case GameSaveDogState::none:
            return "none";
        case GameSaveDogState::moveToPoint:
            return "moveToPoint";
        case GameSaveDogState::moveToPoint2:
            return "moveToPoint2";
        case GameSaveDogState::attack:
            return "attack";
        case GameSaveDogState::done:
            return "done";
        case GameSaveDogState::genGame:
            return "genGame";
        case GameSaveDogState::waitDraw:
            return "waitDraw";
        case GameSaveDogState::onPlayIdle:
            return "onPlayIdle";
    }
    // Reached only by a value outside the enumerators, such as 8 cast to the type.
    return "unknown";
}
