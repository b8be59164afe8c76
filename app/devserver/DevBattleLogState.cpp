/*
 * Simulates test battles between configured users and keeps their results for later queries.
 * Attack and TowerAttack check the request, let Fight invent the battles of each pairing and store
 * them as a log, answering with the log's id. From there a client goes down level by level:
 * History gives the row ids of a log, the row requests give its battles and summed hero values,
 * and a battle id leads to its details or a replay. Logs live in memory only, and their ids come
 * from counters that never go back.
 */
#include "DevBattleLogState.h"

#include <algorithm>
#include <span>

#include "StateTables.h"
#include "battle/BattleRecordGenerator.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;
using StateTables::Cell;

constexpr int kStatus = 11000, kAttack = 11001, kInfoAvg = 11002, kInfoBattle = 11003, kBattleDetail = 11004;
constexpr int kHistory = 11005, kAddGroup = 11006, kReplay = 11007, kTowerAttack = 11008;

DevBattleLogState::Reply Refuse(const std::string& text) {
    return StateTables::RefusalReply<DevBattleLogState::Reply>(text);
}

DevBattleLogState::User UserOf(const json& entry, const std::filesystem::path& file,
                               const std::string& where) {
    DevBattleLogState::User user;
    user.id = static_cast<int>(Cell(entry, "id"));
    user.name = StateTables::Field(entry, "name", std::string(), file, where);
    user.power = Cell(entry, "power");
    // The level is raised to at least 1, so an entry with 0 or a negative level still gives a
    // usable user.
    user.level = static_cast<int>(std::max<int64_t>(1, Cell(entry, "level")));
    for (const json& a : entry.value("avatar", json::array()))
        if (a.is_number_integer()) user.avatar.push_back(a.get<int>());
    for (const json& h : entry.value("team", json::array()))
        user.team.push_back({Cell(h, "id"), static_cast<int>(Cell(h, "heroId"))});
    return user;
}

// A hero's value in one turn of one battle: varied, repeatable, never negative.
int64_t TurnValue(int64_t battleId, int64_t heroId, int turn) {
    // A plain mix of the three inputs without any stored random state, so the same battle, hero
    // and turn always give the same value. The arithmetic is unsigned because it is meant to wrap
    // around.
    uint64_t x = static_cast<uint64_t>(battleId) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(heroId) * 31 ^
                 static_cast<uint64_t>(turn) * 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    // The result is a multiple of 1000 from 0 to 49000; a remainder of 7, for instance, gives
    // 7000.
    return static_cast<int64_t>(x % 50) * 1000;
}

// The meaning of info depends on the caller: History passes the log id for the attacker, and row
// id, wins and battle count for an opponent.
pbdson::PbUser PbUserOf(const DevBattleLogState::User& user, std::vector<int64_t> info) {
    pbdson::PbUser pb;
    pb.set_id(user.id);
    pb.set_name(user.name);
    pb.set_power(user.power);
    pb.set_level(user.level);
    pb.avatar() = user.avatar;
    for (const DevBattleLogState::Hero& h : user.team) {
        pbdson::PbTeamHeroInfo hero;
        hero.set_id(h.id);
        hero.set_heroId(h.heroKey);
        pb.team().push_back(std::move(hero));
    }
    pbdson::CommonVector v;
    v.aLong() = std::move(info);
    pb.set_info(std::move(v));
    return pb;
}

// Each row is laid out as Fight builds it: hero id, hero key, side, then one value per turn. Index
// 3 is therefore turn 1, and the size test guards rows without any turn.
pbdson::ListCommonVector RowsMessage(const std::vector<std::vector<int64_t>>& rows) {
    pbdson::ListCommonVector list;
    for (const auto& row : rows) {
        pbdson::CommonVector v;
        v.aLong() = row;
        // The detail text: the value of the first turn, as the server writes a hero's starting health.
        if (row.size() > 3) v.aString() = {"Turn 1: " + std::to_string(row[3])};
        list.aVector().push_back(std::move(v));
    }
    return list;
}

}  // namespace

// The ids form one unbroken range, so a new request has to extend it at the end or this test will
// miss it.
bool DevBattleLogState::Answers(int actionId) { return actionId >= kStatus && actionId <= kTowerAttack; }

void DevBattleLogState::Load(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "devserver/dev/battlelog.json";
    const json root = StateTables::ReadJson(file);
    if (!root.is_object()) return;
    // At least one turn is kept so that every hero row has a value for turn 1; the upper bound
    // limits the length of the rows.
    m_turns = static_cast<int>(std::clamp<int64_t>(Cell(root, "turns"), 1, 30));
    // Only a positive number replaces the counter's initial value, so a file may leave these out.
    if (int64_t first = Cell(root, "firstLogId"); first > 0) m_nextLog = first;
    if (int64_t first = Cell(root, "firstBattleId"); first > 0) m_nextBattle = first;
    size_t i = 0;
    for (const json& u : root.value("users", json::array()))
        m_users.push_back(UserOf(u, file, "users/" + std::to_string(i++)));
    i = 0;
    for (const json& g : root.value("groups", json::array())) {
        Group group{Cell(g, "id"),
                    StateTables::Field(g, "desc", std::string(), file, "groups/" + std::to_string(i++)),
                    {}};
        for (const json& m : g.value("members", json::array()))
            if (m.is_number_integer()) group.members.push_back(m.get<int64_t>());
        m_groups.push_back(std::move(group));
    }
}

std::optional<DevBattleLogState::Reply> DevBattleLogState::Answer(int actionId, const std::vector<int64_t>& asked,
                                                                  const std::vector<uint8_t>& request) {
    // The requests that need a single id read asked[0] only behind this test, while the attacks
    // and AddGroup check their own arguments.
    const bool hasFirst = !asked.empty();
    switch (actionId) {
        case kStatus:
            return Status();
        case kAttack:
            return Attack(asked);
        case kTowerAttack:
            return TowerAttack(asked);
        case kInfoAvg:
            return hasFirst ? RowHeroes(asked[0]) : Refuse("No row asked");
        case kInfoBattle:
            return hasFirst ? RowBattles(asked[0]) : Refuse("No row asked");
        case kBattleDetail:
            return hasFirst ? BattleHeroes(asked[0]) : Refuse("No battle asked");
        case kHistory:
            return hasFirst ? History(asked[0]) : Refuse("No battle log asked");
        case kAddGroup:
            return AddGroup(asked, request);
        case kReplay:
            return hasFirst ? Replay(asked[0]) : Refuse("No battle asked");
        default:
            return std::nullopt;
    }
}

DevBattleLogState::Reply DevBattleLogState::Status() const {
    pbdson::CommonVector v;
    for (const Group& g : m_groups) {
        v.aLong().push_back(g.id);
        v.aString().push_back(g.desc);
    }
    return Reply{kStatus, Bytes(v)};
}

// Plays one pairing count times. The opponent is copied into the row, which matters for a tower,
// whose user exists only during the request.
DevBattleLogState::Row DevBattleLogState::Fight(const User& attacker, const User& opponent, int count) {
    Row row{m_nextRow++, opponent, {}};
    for (int n = 0; n < count; ++n) {
        Battle battle;
        battle.id = m_nextBattle++;
        // The outcome follows from the ids alone, and one battle in three is lost. Against
        // opponent 5, battle 100 gives 105, divisible by 3, so the result is 0; battles 101 and
        // 102 give 1.
        battle.result = (battle.id + opponent.id) % 3 == 0 ? 0 : 1;
        for (int side = 1; side <= 2; ++side)
            for (const Hero& h : side == 1 ? attacker.team : opponent.team) {
                // The attacker's heroes come first as side 1, then the opponent's as side 2.
                // RowHeroes depends on this order being the same in every battle of a row.
                std::vector<int64_t> values = {h.id, h.heroKey, side};
                for (int turn = 1; turn <= m_turns; ++turn) values.push_back(TurnValue(battle.id, h.id, turn));
                battle.rows.push_back(std::move(values));
            }
        row.battles.push_back(std::move(battle));
    }
    return row;
}

// Expects [user, group, count]. The arguments are checked before a log id is taken, so a refused
// attack leaves the counters and logs as they were.
DevBattleLogState::Reply DevBattleLogState::Attack(const std::vector<int64_t>& asked) {
    if (asked.size() < 3) return Refuse("Expected user, group and count");
    const User* attacker = FindUser(asked[0]);
    if (!attacker) return Refuse("Unknown user");
    auto group = std::find_if(m_groups.begin(), m_groups.end(), [&](const Group& g) { return g.id == asked[1]; });
    if (group == m_groups.end()) return Refuse("Unknown battle group");
    if (asked[2] < 1 || asked[2] > kMaxAttacks) return Refuse("The attack count must be 1-50");
    Log log{m_nextLog++, *attacker, {}};
    // Members without a matching user are skipped, so a log can have fewer rows than the group has
    // members, or none.
    for (int64_t member : group->members)
        if (const User* opponent = FindUser(member)) log.rows.push_back(Fight(*attacker, *opponent, static_cast<int>(asked[2])));
    const int64_t id = log.id;
    m_logs.push_back(std::move(log));
    return StateTables::NumbersReply<Reply>(kAttack, {id});
}

// Expects [tower, user, level, count]; unlike Attack, the user is the second number. The log
// always has exactly one row.
DevBattleLogState::Reply DevBattleLogState::TowerAttack(const std::vector<int64_t>& asked) {
    if (asked.size() < 4) return Refuse("Expected tower, user, level and count");
    const User* attacker = FindUser(asked[1]);
    if (!attacker) return Refuse("Unknown user");
    if (asked[0] < 1 || asked[2] < 1) return Refuse("Unknown tower or level");
    if (asked[3] < 1 || asked[3] > kMaxAttacks) return Refuse("The attack count must be 1-50");
    // The tower floor's guards: three heroes picked by tower and level.
    User tower;
    tower.name = "Tower " + std::to_string(asked[0]) + " - " + std::to_string(asked[2]);
    // Only the shown level is capped at 999; power and the choice of guards use the level as
    // asked.
    tower.level = static_cast<int>(std::min<int64_t>(asked[2], 999));
    tower.power = asked[2] * 1000;
    for (int i = 0; i < 3; ++i)
        tower.team.push_back({9000000000 + asked[0] * 1000 + i, static_cast<int>((asked[0] + asked[2] + i) % 12 + 1)});
    Log log{m_nextLog++, *attacker, {}};
    log.rows.push_back(Fight(*attacker, tower, static_cast<int>(asked[3])));
    const int64_t id = log.id;
    m_logs.push_back(std::move(log));
    return StateTables::NumbersReply<Reply>(kTowerAttack, {id});
}

// Adds up each hero's values turn by turn over the row's battles. Heroes are matched by position,
// not by id, which works because Fight writes both teams in the same order each time.
DevBattleLogState::Reply DevBattleLogState::RowHeroes(int64_t rowId) const {
    const Row* row = FindRow(rowId);
    if (!row) return Refuse("Unknown row");
    std::vector<std::vector<int64_t>> sums;
    for (const Battle& b : row->battles)
        for (size_t i = 0; i < b.rows.size(); ++i) {
            // The first battle supplies the starting rows whole, including id, key and side. Later
            // battles add only from index 3 on, so those three stay intact: 4000 and then 7000 in
            // turn 1 become 11000.
            if (i >= sums.size()) {
                sums.push_back(b.rows[i]);
                continue;
            }
            for (size_t t = 3; t < b.rows[i].size() && t < sums[i].size(); ++t) sums[i][t] += b.rows[i][t];
        }
    return Reply{kInfoAvg, Bytes(RowsMessage(sums))};
}

DevBattleLogState::Reply DevBattleLogState::RowBattles(int64_t rowId) const {
    const Row* row = FindRow(rowId);
    if (!row) return Refuse("Unknown row");
    std::vector<int64_t> pairs;
    // A flat list of battle id and result, two numbers per battle, in the order they were fought.
    for (const Battle& b : row->battles) {
        pairs.push_back(b.id);
        pairs.push_back(b.result);
    }
    return StateTables::NumbersReply<Reply>(kInfoBattle, std::move(pairs));
}

DevBattleLogState::Reply DevBattleLogState::BattleHeroes(int64_t battleId) const {
    const Battle* battle = FindBattle(battleId);
    if (!battle) return Refuse("Unknown battle");
    return Reply{kBattleDetail, Bytes(RowsMessage(battle->rows))};
}

DevBattleLogState::Reply DevBattleLogState::History(int64_t logId) const {
    auto log = std::find_if(m_logs.begin(), m_logs.end(), [&](const Log& l) { return l.id == logId; });
    if (log == m_logs.end()) return Refuse("Unknown battle log");
    pbdson::PbListUser list;
    // The attacker always comes first, so the client can tell them from the opponents that follow.
    list.aUser().push_back(PbUserOf(log->attacker, {log->id}));
    for (const Row& row : log->rows) {
        // A result of 1 is a win for the attacker.
        const auto wins = std::count_if(row.battles.begin(), row.battles.end(), [](const Battle& b) { return b.result == 1; });
        list.aUser().push_back(PbUserOf(row.opponent, {row.id, static_cast<int64_t>(wins),
                                                       static_cast<int64_t>(row.battles.size())}));
    }
    return Reply{kHistory, Bytes(list)};
}

DevBattleLogState::Reply DevBattleLogState::AddGroup(const std::vector<int64_t>& asked,
                                                     const std::vector<uint8_t>& request) {
    // The asked numbers are the member ids; the description is text, so it has to be decoded from
    // the raw request.
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(request.data(), request.size()));
    if (asked.empty() || !v || v->aString().empty() || v->aString().front().empty())
        return Refuse("A group needs ids and a description");
    // The new id is one above the highest in use, or 1 when there are no groups: ids 1 and 4 lead
    // to 5. The reply has no body, so the client learns the id from the status request.
    int64_t id = 1;
    for (const Group& g : m_groups) id = std::max(id, g.id + 1);
    m_groups.push_back({id, v->aString().front(), asked});
    return Reply{kAddGroup, {}};
}

DevBattleLogState::Reply DevBattleLogState::Replay(int64_t battleId) const {
    if (!FindBattle(battleId)) return Refuse("Unknown battle");
    battlegen::Options options;
    // Seeding with the battle id ties the replay to its battle. Its length is fixed at two turns,
    // whatever number of turns the stored rows have.
    options.seed = static_cast<uint64_t>(battleId);
    options.turns = 2;
    return Reply{kReplay, Bytes(battlegen::Generate(options))};
}

// The pointer refers into m_users, which only Load extends, so it holds while an attack adds its
// log.
const DevBattleLogState::User* DevBattleLogState::FindUser(int64_t id) const {
    auto it = std::find_if(m_users.begin(), m_users.end(), [&](const User& u) { return u.id == id; });
    return it == m_users.end() ? nullptr : &*it;
}

// The pointer refers into the stored logs and may dangle once another log is added; use it within
// the request that looked it up.
const DevBattleLogState::Row* DevBattleLogState::FindRow(int64_t id) const {
    for (const Log& l : m_logs)
        for (const Row& r : l.rows)
            if (r.id == id) return &r;
    return nullptr;
}

// Searches every log in turn. Battle ids are unique across logs because Fight draws them from one
// counter, so the first match is the only one.
const DevBattleLogState::Battle* DevBattleLogState::FindBattle(int64_t id) const {
    for (const Log& l : m_logs)
        for (const Row& r : l.rows)
            for (const Battle& b : r.battles)
                if (b.id == id) return &b;
    return nullptr;
}

}  // namespace devserver
