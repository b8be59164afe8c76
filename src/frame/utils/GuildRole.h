#pragma once
// A player's rank in a guild as the client numbers it; the server counts positions from 0 (member)
// to 3 (leader): Utils::GetGuildRoleFromServerPosition and ToGuildServerPositionFromRole convert.

enum class GuildRole { NONE = 1, MEMBER = 2, ELDER = 3, CO_LEADER = 4, LEADER = 5 };
