#pragma once
// A player's rank in a guild, as the server numbers it.

enum class GuildRole { NONE = 1, MEMBER = 2, ELDER = 3, CO_LEADER = 4, LEADER = 5 };
