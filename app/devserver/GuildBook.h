#pragma once
// The sample player's guild as the stand-in game server's guild requests share it: the guild the player
// belongs to (id 0: none), their place in it, and its members. The guild home's requests (GuildState)
// fill and change it; contribution, skills, the boss and the war read it.
#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

struct GuildMember {
    int64_t id = 0;
    std::string name;
    int level = 1;
    int position = 0;  // server position: 0 member, 1 elder, 2 co-leader, 3 leader
    int avatarType = 0;
    int avatarKey = 1;
    int avatarFrame = 1;
    int64_t lastAction = -1;  // seconds since the member's last action; negative: online
    int64_t power = 0;
};

struct GuildBook {
    int64_t guildId = 0;  // below 1: the player belongs to no guild
    std::string guildName;
    int position = 0;  // the player's server position in it
    int flag = 1;
    int level = 1;
    int64_t exp = 0;
    int64_t maxExp = 0;
    std::vector<GuildMember> members;  // the player among them while in a guild

    bool InGuild() const { return guildId > 0; }
};

}  // namespace devserver
