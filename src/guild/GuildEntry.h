#pragma once
// How a hub answers the guild status (427): the player's guild id, name and role go to the session,
// then the creation popup opens without a guild, else the guild gateway.
#include "engine/Types.h"

namespace GuildEntry {

void OnGuildStatus(const engine::Bytes* data);

}  // namespace GuildEntry
