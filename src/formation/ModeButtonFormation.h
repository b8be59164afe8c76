#pragma once
// What the line-up popup's main button does, set by the scene that opens it.

enum class ModeButtonFormation { NONE = 0, SAVE = 1, ATTACK = 2, NEXT = 3 };
