#pragma once
// The sample player's guild war as the stand-in game server keeps it: a war in its battle phase between
// the player's guild (GuildBook.h) and one enemy guild, ten registered members a side whose stars follow
// the attacks, a battle log with replays and a history of past wars.
//
// Answers: 2100 status (status 0 while the player has no guild), 2101 save the war line-up, 2103 the
// members of a guild [guild id], 2104 the leader's choice [user ids] (exactly the required number of
// the guild's members), 2105 attack [enemy user id, line-up] (one attack per registered member; a
// destroyed base cannot be attacked), 2106 the log, 2107 the history [guild id], 2108 the reward
// preview, and 97 the replay of a war battle. A refused request gets the push 1 and changes nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BagState.h"
#include "GuildBook.h"

namespace devserver {

class GuildWarState {
public:
    using Reply = BagState::Reply;
    static constexpr int kRequired = 10;
    static constexpr int64_t kEnemyGuildId = 9001;
    static constexpr int kAttacksPerMember = 1;

    struct Member {
        int64_t id = 0;
        std::string name;
        int level = 1;
        int position = 0;
        int avatar = 1;
        int64_t power = 0;
        bool registered = false;
        int starLost = 0;
        int attacksMade = 0;
        std::string attackName;  // whom his first attack hit
        int attackStars = 0;
        std::string defenderName;  // who hit his base hardest
        std::vector<int> heroKeys;
    };

    static bool Answers(int actionId);
    // The player's id and the sample hero keys the teams are made of.
    void Load(int64_t playerId, const std::vector<int>& heroKeys, int64_t now);
    // The replay (97) of a war battle, or nothing for another battle id.
    std::optional<Reply> Replay(int64_t battleId) const;
    Reply Answer(int actionId, const std::vector<int64_t>& asked, const GuildBook& book, int64_t now);

    const std::vector<Member>& Allies() const { return m_allies; }
    const std::vector<Member>& Enemies() const { return m_enemies; }

private:
    void Prepare(const GuildBook& book);
    Reply Status(const GuildBook& book, int64_t now) const;
    Reply Members(int64_t guildId, const GuildBook& book) const;
    Reply Apply(const std::vector<int64_t>& ids, const GuildBook& book);
    Reply Attack(const std::vector<int64_t>& asked, const GuildBook& book, int64_t now);
    Member* FindAlly(int64_t id);

    struct LogRow {
        std::vector<int64_t> numbers;
        std::vector<std::string> names;
        int64_t at = 0;
    };

    int64_t m_playerId = 0;
    int64_t m_guildId = 0;  // the guild the ally side was made for
    int64_t m_endsAt = 0;
    std::vector<int> m_heroKeys;
    std::vector<Member> m_allies;
    std::vector<Member> m_enemies;
    std::vector<LogRow> m_log;
    std::map<int64_t, std::vector<uint8_t>> m_battles;
    std::vector<int64_t> m_lineup;
    int64_t m_nextBattleId = 77000;
};

}  // namespace devserver
