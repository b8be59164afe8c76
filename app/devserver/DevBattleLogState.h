#pragma once
// The developer battle-log server as the stand-in keeps it while it runs, read from
// dataDir/devserver/dev/battlelog.json: {"turns", "firstLogId", "firstBattleId", "users": [{id, name, power,
// level, avatar [type, key], team [{id, heroId}]}], "groups": [{id, desc, members [user ids]}]}.
//
// An attack (11001 [user, group, count]) fights count battles of the user against every member of the group
// and keeps them under a new log id; a tower attack (11008 [tower, user, level, count]) fights count battles
// against the tower's line-up. Every battle has a result (1 won) and, for each hero of both sides, one value
// per turn; a row of a log aggregates its battles (the sum per turn). Battle ids start above 2^32.
//
// Answers: 11000 (the groups), 11001 and 11008 [log id], 11002 [row] (the row's hero rows summed),
// 11003 [row] (pairs battle id, result), 11004 [battle] (its hero rows), 11005 [log] (PbListUser: the
// attacker with [log id], then one user per row with [row id, wins, fought]), 11006 [ids] + [desc] (a new
// group, no payload), 11007 [battle] (a generated record). An unknown user, group, row, log or battle, or a
// count outside 1-50, is refused with the push 1.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BagState.h"

namespace devserver {

class DevBattleLogState {
public:
    using Reply = BagState::Reply;
    struct Hero {
        int64_t id = 0;
        int heroKey = 0;
    };
    struct User {
        int id = 0;
        std::string name;
        int64_t power = 0;
        int level = 1;
        std::vector<int> avatar;
        std::vector<Hero> team;
    };
    struct Group {
        int64_t id = 0;
        std::string desc;
        std::vector<int64_t> members;
    };
    struct Battle {
        int64_t id = 0;
        int result = 0;
        // One per hero: [hero id, key, side, value per turn...].
        std::vector<std::vector<int64_t>> rows;
    };
    struct Row {
        int64_t id = 0;
        User opponent;
        std::vector<Battle> battles;
    };
    struct Log {
        int64_t id = 0;
        User attacker;
        std::vector<Row> rows;
    };
    static constexpr int kMaxAttacks = 50;

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir);
    std::optional<Reply> Answer(int actionId, const std::vector<int64_t>& asked,
                                const std::vector<uint8_t>& request);

    const std::vector<Group>& Groups() const { return m_groups; }

private:
    Reply Status() const;
    Reply Attack(const std::vector<int64_t>& asked);
    Reply TowerAttack(const std::vector<int64_t>& asked);
    Reply RowHeroes(int64_t rowId) const;
    Reply RowBattles(int64_t rowId) const;
    Reply BattleHeroes(int64_t battleId) const;
    Reply History(int64_t logId) const;
    Reply AddGroup(const std::vector<int64_t>& asked, const std::vector<uint8_t>& request);
    Reply Replay(int64_t battleId) const;
    Row Fight(const User& attacker, const User& opponent, int count);
    const User* FindUser(int64_t id) const;
    const Row* FindRow(int64_t id) const;
    const Battle* FindBattle(int64_t id) const;

    int m_turns = 6;
    std::vector<User> m_users;
    std::vector<Group> m_groups;
    std::vector<Log> m_logs;
    int64_t m_nextLog = 4100;
    int64_t m_nextRow = 1;
    int64_t m_nextBattle = 5000000001;
};

}  // namespace devserver
