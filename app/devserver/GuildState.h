#pragma once
// The guilds of the stand-in game server, from dataDir/devserver/player/guild.json: three guilds with
// members of every role, an activity log and waiting applicants; an "open" guild takes an applicant at
// once, the others keep the application waiting. The player's own guild lives in the player state's
// GuildBook (GuildBook.h), which this state fills on joining or creating and empties on leaving; the
// other guild requests read it.
//
// Answers: 400 create [name, ""] [flag] ("createCostGem" gems), 401 the waiting players (officers),
// 402 apply [guild id] ([1] joined, [0] waiting), 403 answer an applicant [user id, 1/0], 405 a guild
// [guild id], 406 expel [user id], 407 leave, 408 search [text] (every guild for an empty text; else by
// id or by a part of the name), 410 set a role [user id, position] (the leader; handing over the lead
// makes the old leader a co-leader), 427 the player's guild [name; id, position], 428 mail the members
// [text of 10 or more characters] (officers), 429 rename [name] (the leader, "renameCostPelk" Pelk),
// 463 the daily roll call ("rollCallGold" gold, "rollCallAmount" shown), 466 edit [motto] [flag]
// (officers), and 114 the red dots: "redDots" and, in a guild, 10 until today's roll call and 12 for an
// officer while players wait. A join, a roll call and an answered application send 114 after their reply.
// What cannot be done is refused with the push 1 and its text and changes nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GuildBook.h"

namespace devserver {

class GuildState {
public:
    struct Reply {
        int actionId = 0;
        std::vector<uint8_t> payload;
        std::vector<std::pair<int, std::vector<uint8_t>>> after{};
    };
    // What the requests read and pay into.
    struct Purse {
        int64_t& gold;
        int64_t& gem;
        int64_t& pelk;
    };
    struct Player {
        int64_t id = 0;
        std::string name;
        int level = 1;
        int avatarType = 1;
        int avatarKey = 1;
    };
    struct Applicant {
        int64_t id = 0;
        std::string name;
        int level = 1;
        int avatarType = 1;
        int avatarKey = 1;
        int frame = 1;
    };
    struct Guild {
        int64_t id = 0;
        std::string name;
        int level = 1;
        int64_t exp = 0;
        int64_t maxExp = 0;
        int flag = 1;
        bool open = false;
        std::string motto;
        std::vector<GuildMember> members;
        std::vector<std::pair<int64_t, std::string>> activity;  // [Unix ms, line], oldest first
        std::vector<Applicant> waiting;
    };

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir, Player player, int64_t nowSeconds);
    bool Loaded() const { return m_loaded; }
    // Puts the player into the guild "startIn" names ({"guild": id, "position": 0-3}; a leader makes the
    // guild's own leader a co-leader), if the file names one and the player is in no guild.
    void StartIn(GuildBook& book, int64_t nowSeconds);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, const std::vector<std::string>& texts,
                 GuildBook& book, Purse purse, int64_t nowSeconds);

    const std::vector<Guild>& Guilds() const { return m_guilds; }
    std::vector<int64_t> RedDots(const GuildBook& book, int64_t nowSeconds) const;

private:
    Guild* Find(int64_t id);
    // The player's guild takes the book's facts (other requests may have changed them).
    void Pull(const GuildBook& book);
    void Join(GuildBook& book, Guild& guild, int position, int64_t nowSeconds);
    void Note(Guild& guild, const std::string& line, int64_t nowSeconds);
    Reply Info(const Guild& guild) const;
    Reply Search(const std::string& text) const;
    Reply Waiting(const GuildBook& book);
    Reply RedDotPush(const GuildBook& book, int64_t nowSeconds) const;
    GuildMember Me() const;

    std::vector<Guild> m_guilds;
    Player m_player;
    std::vector<int64_t> m_redDots;
    int64_t m_createCostGem = 0;
    int64_t m_renameCostPelk = 0;
    int64_t m_rollCallGold = 0;
    int64_t m_rollCallAmount = 0;
    int m_maxMember = 30;
    int64_t m_startGuild = 0;  // "startIn": the guild the player starts in (0: none) and their position
    int m_startPosition = 0;
    int64_t m_rollCallDay = -1;  // the day (Unix seconds / 86400) of the last roll call
    bool m_loaded = false;
};

}  // namespace devserver
