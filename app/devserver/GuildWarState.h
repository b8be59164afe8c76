#pragma once
// The sample player's guild war as the stand-in game server keeps it: a war between the player's guild
// (GuildBook.h) and one enemy guild, ten members a side whose stars follow the attacks, a battle log with
// replays and a history of past wars.
//
// The war moves through its statuses on the clock given to the requests: preparation (1: members
// register, no attacks), battle (2: registered members attack; a war that reaches it with nobody
// registered registers its first ten), no war (0), then a new war's preparation, each for "phaseSeconds"
// of dataDir/devserver/player/guild.json's "war" {"phaseSeconds", "firstStatus"} (default 6 hours, starting
// in battle with a war under way: two enemy attacks and one of ours). SetStatus starts a status's phase
// at once (a switch for tests and walks).
//
// Answers: 2100 status (status 0 while the player has no guild), 2101 save the war line-up, 2103 the
// members of a guild [guild id], 2104 the leader's choice [user ids] (exactly the required number of
// the guild's members), 2105 attack [enemy user id, line-up] (one attack per registered member; a
// destroyed base cannot be attacked), 2106 the log, 2107 the history [guild id], 2108 the reward
// preview, and 97 the replay of a war battle. A refused request gets the push 1 and changes nothing.
#include <cstdint>
#include <filesystem>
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
    static constexpr int kNoWar = 0, kPreparation = 1, kBattle = 2;

    // The player's id and the sample hero keys the teams are made of; the phases of the data folder.
    void Load(const std::filesystem::path& dataDir, int64_t playerId, const std::vector<int>& heroKeys,
              int64_t now);
    // The status at that time, and its phase's seconds left.
    int StatusAt(int64_t now) const;
    int64_t SecondsLeft(int64_t now) const;
    // Starts the phase of that status (0-2) now; a preparation or battle so started is a new war.
    void SetStatus(int status, int64_t now);
    // The replay (97) of a war battle, or nothing for another battle id.
    std::optional<Reply> Replay(int64_t battleId) const;
    Reply Answer(int actionId, const std::vector<int64_t>& asked, const GuildBook& book, int64_t now);

    const std::vector<Member>& Allies() const { return m_allies; }
    const std::vector<Member>& Enemies() const { return m_enemies; }

private:
    // The number of phases since the clock started, counted from a preparation.
    int64_t PhaseAt(int64_t now) const;
    void Prepare(const GuildBook& book, int64_t now);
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
    int64_t m_phaseSeconds = 6 * 3600;
    int64_t m_clockStart = 0;  // when the first phase began
    int m_firstStatus = kBattle;
    int64_t m_war = -1;      // the war the sides were made for (its preparation's phase / 3)
    int64_t m_switches = 0;  // SetStatus calls; each makes a new war
    std::vector<int> m_heroKeys;
    std::vector<Member> m_allies;
    std::vector<Member> m_enemies;
    std::vector<LogRow> m_log;
    std::map<int64_t, std::vector<uint8_t>> m_battles;
    std::vector<int64_t> m_lineup;
    int64_t m_nextBattleId = 77000;
};

}  // namespace devserver
