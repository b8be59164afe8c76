#pragma once
// The way a figure faces or moves.

enum class GameDirection { RIGHT = 1, LEFT = 2 };
