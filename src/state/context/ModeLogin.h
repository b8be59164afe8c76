#pragma once
// How the client was logged in: the normal game or the second battle tool.

enum class ModeLogin { NORMAL = 0, TOOL_BATTLE_V2 = 1 };
