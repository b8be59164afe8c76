/*
 * Runs two towers that share one set of rules and differ in their action ids, reward tables and
 * the daily reward. Load sets up the towers, history, rewards and stored record. Each Answer first
 * brings the turns up to the given time, then decodes the request and passes it to one handler,
 * which pays into or out of the caller's counters through Purse. A fight involves no combat:
 * Record stamps the stored record as a win and Fight moves the floor to match.
 */
#include "TowerState.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>

#include "StateTables.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using Reply = TowerState::Reply;
using StateTables::Bytes;
using StateTables::Cell;
using StateTables::ReadJson;

constexpr int kPush = 1;
constexpr int kGold = 1;
constexpr int kGem = 2;
constexpr int kTeamSlots = 6;
constexpr int kModeTower1 = 3;
constexpr int kModeTower2 = 4;

// Pairs an action id with a tower type. Status and BuyTurns also index kStatus and kBuy by type -
// 1 for the reply id, so tower 1 must stay first there.
struct Action {
    int id;
    int type;
};
// Each tower action and its tower.
constexpr Action kStatus[] = {{216, 1}, {585, 2}};
constexpr Action kBuy[] = {{257, 1}, {583, 2}};
constexpr Action kFight[] = {{217, 1}, {581, 2}};
constexpr Action kTest[] = {{762, 1}, {763, 2}};
constexpr Action kReplay[] = {{258, 1}, {584, 2}};
constexpr int kDaily = 586;

// Gives 0 for an id not in the table, so callers can use the result as both test and type:
// TypeOf(kFight, 581) is 2, TypeOf(kFight, 216) is 0.
template <size_t N>
int TypeOf(const Action (&actions)[N], int id) {
    for (const Action& a : actions)
        if (a.id == id) return a.type;
    return 0;
}

Reply Refuse(const std::string& text) {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{kPush, Bytes(v)};
}

Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return Reply{actionId, Bytes(v)};
}

// A table cell holding a list as text ("[1, 100]"); empty when it holds none.
std::vector<int64_t> TextList(const json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return {};
    // With exceptions off, malformed text parses to a discarded value, which is no array and so
    // ends as an empty list.
    const json list = it->is_string() ? json::parse(it->get<std::string>(), nullptr, false) : *it;
    std::vector<int64_t> out;
    if (list.is_array())
        for (const auto& n : list)
            if (n.is_number_integer()) out.push_back(n.get<int64_t>());
    return out;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

bool TowerState::Answers(int actionId) {
    return TypeOf(kStatus, actionId) || TypeOf(kBuy, actionId) || TypeOf(kFight, actionId) ||
           TypeOf(kTest, actionId) || TypeOf(kReplay, actionId) || actionId == kDaily;
}

void TowerState::Load(const std::filesystem::path& dataDir, int64_t nowSeconds) {
    const json root = ReadJson(dataDir / "devserver/player/tower.json");
    if (root.is_object()) {
        m_turnPrice = root.value("turnPrice", m_turnPrice);
        // A period of 0 or less is raised to 1, so nextTurnAt moves forward with each turn
        // Regenerate gives back.
        m_turnSeconds = std::max<int64_t>(1, root.value("turnSeconds", m_turnSeconds));
        for (const auto& t : root.value("towers", json::array())) {
            Tower& tower = At(t.value("type", 1));
            tower.floor = t.value("floor", 1);
            tower.turns = t.value("turns", 0);
            tower.capacity = t.value("capacity", 8);
            tower.dailyCollected = t.value("dailyCollected", false);
            tower.nextTurnAt = tower.turns < tower.capacity ? nowSeconds + m_turnSeconds : 0;
        }
        for (const auto& h : root.value("history", json::array())) {
            Clear c;
            c.type = h.value("type", 1);
            c.floor = h.value("floor", 1);
            c.battleId = h.value("battleId", int64_t{0});
            c.name = h.value("name", std::string());
            const auto avatar = h.value("avatar", std::vector<int>{});
            c.avatarType = avatar.size() > 0 ? avatar[0] : 0;
            c.avatarId = avatar.size() > 1 ? avatar[1] : 0;
            c.level = h.value("level", 1);
            c.frame = h.value("frame", 0);
            // New battle ids start past the highest one in the history: with 40 and 57 loaded the
            // next is 58, so no fight shares an id with a replayable battle.
            m_nextBattleId = std::max(m_nextBattleId, c.battleId + 1);
            m_history.push_back(std::move(c));
        }
    }
    const std::filesystem::path tables = dataDir / "resources/_Pack/Db_En";
    for (const auto& row : ReadJson(tables / "db_tower.json")) {
        const int floor = static_cast<int>(Cell(row, "id"));
        m_winRewards[0][floor] = {kGold, Cell(row, "gold")};
        // The highest id is the top floor whatever the row order; with no rows it stays 0 and
        // fights from floor 1 up are refused.
        m_floors[0] = std::max(m_floors[0], floor);
    }
    for (const auto& row : ReadJson(tables / "db_tower2.json")) {
        const int floor = static_cast<int>(Cell(row, "id"));
        m_winRewards[1][floor] = TextList(row, "bonus");
        m_dailyRewards[floor] = TextList(row, "daily_bonus");
        m_floors[1] = std::max(m_floors[1], floor);
    }
    const std::filesystem::path battles = dataDir / "devserver/battles";
    m_record = ReadFile(battles / "217.pb");
    if (m_record.empty()) m_record = ReadFile(battles / "304.pb");
}

// Gives back each turn that has come due, stepping nextTurnAt by whole periods so that a late call
// loses no waiting time. With 1800 seconds a turn, 5 of 8 turns, nextTurnAt 1000 and now 3000, the
// turns become 7 and nextTurnAt 4600.
void TowerState::Regenerate(int64_t now) {
    for (Tower& tower : m_towers) {
        while (tower.turns < tower.capacity && tower.nextTurnAt > 0 && now >= tower.nextTurnAt) {
            ++tower.turns;
            tower.nextTurnAt += m_turnSeconds;
        }
        if (tower.turns >= tower.capacity) tower.nextTurnAt = 0;
    }
}

int64_t TowerState::SecondsToNext(const Tower& tower, int64_t now) const {
    return tower.turns < tower.capacity && tower.nextTurnAt > 0 ? std::max<int64_t>(0, tower.nextTurnAt - now)
                                                                : 0;
}

std::optional<std::string> TowerState::RefuseModePlay(int mode, int64_t floor) const {
    const int type = mode == kModeTower2 ? 2 : 1;
    const Tower& tower = Of(type);
    if (floor != tower.floor) return std::string("Not the current floor");
    // Winning the top floor leaves tower.floor one past it, so a matching floor can still have
    // nothing to fight.
    if (floor > m_floors[type - 1]) return std::string("No floor left");
    return std::nullopt;
}

// Regenerate runs first so that the handlers see current turns. An id that Answers rejects would
// fall through to Daily, so callers must check Answers beforehand. Purse is copied, but its
// members are references, so payments reach the caller's counters.
Reply TowerState::Answer(int actionId, const std::vector<uint8_t>& request, Purse purse, int64_t now) {
    Regenerate(now);
    std::optional<pbdson::CommonVector> asked;
    if (!request.empty())
        if (auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(
                std::span(request.data(), request.size())))
            asked = std::move(*v);
    const std::vector<int64_t> numbers = asked ? asked->aLong() : std::vector<int64_t>{};
    auto first = [&numbers] { return numbers.empty() ? int64_t{0} : numbers[0]; };
    if (int type = TypeOf(kStatus, actionId)) return Status(type, now);
    if (int type = TypeOf(kBuy, actionId)) return BuyTurns(type, first(), purse, now);
    if (int type = TypeOf(kFight, actionId)) return Fight(actionId, type, numbers, false, purse, now);
    if (int type = TypeOf(kTest, actionId)) return Fight(actionId, type, numbers, true, purse, now);
    if (int type = TypeOf(kReplay, actionId)) return Replay(actionId, type, first());
    return Daily(purse);
}

Reply TowerState::Status(int type, int64_t now) const {
    const Tower& tower = Of(type);
    pbdson::ListCommonVector list;
    pbdson::CommonVector head;
    head.aLong() = {tower.floor, tower.turns, tower.capacity, SecondsToNext(tower, now)};
    if (type == 2) head.aLong().push_back(tower.dailyCollected ? 0 : 1);
    list.aVector().push_back(std::move(head));
    // Row 1 stays empty; the clears of the current floor follow from row 2.
    list.aVector().emplace_back();
    for (const Clear& c : m_history) {
        if (c.type != type || c.floor != tower.floor) continue;
        pbdson::CommonVector entry;
        entry.aString() = {c.name};
        entry.aLong() = {c.battleId, c.avatarType, c.avatarId, c.level, c.frame};
        list.aVector().push_back(std::move(entry));
    }
    return Reply{kStatus[type - 1].id, Bytes(list)};
}

Reply TowerState::BuyTurns(int type, int64_t n, Purse purse, int64_t now) {
    if (n <= 0) return Refuse("Invalid number of turns");
    Tower& tower = At(type);
    // Asked as a number the peer sends: no count past what an int holds, no price past what gems hold.
    if (n > std::numeric_limits<int>::max() - tower.turns) return Refuse("Invalid number of turns");
    // Dividing keeps a huge n from overflowing the price: with 95 gems at 10 each the limit is 9,
    // so 10 is refused.
    if (m_turnPrice > 0 && n > purse.gem / m_turnPrice) return Refuse("Not enough gems");
    const int64_t price = n * m_turnPrice;
    if (purse.gem < price) return Refuse("Not enough gems");
    purse.gem -= price;
    tower.turns += static_cast<int>(n);
    if (tower.turns >= tower.capacity) tower.nextTurnAt = 0;
    return Numbers(kBuy[type - 1].id, {purse.gem, tower.turns, SecondsToNext(tower, now)});
}

// Pays (kind, amount) pairs and returns (kind, new total, amount) triples: {1, 100} on 500 gold
// gives {1, 600, 100}. It stops at the first kind that is neither gold nor gem, keeping what was
// paid before it; a lone last number is ignored.
std::vector<int64_t> TowerState::Grant(const std::vector<int64_t>& preview, Purse purse) {
    std::vector<int64_t> out;
    for (size_t i = 0; i + 1 < preview.size(); i += 2) {
        const int64_t kind = preview[i], n = preview[i + 1];
        if (kind != kGold && kind != kGem) break;
        int64_t& total = kind == kGold ? purse.gold : purse.gem;
        total += n;
        out.insert(out.end(), {kind, total, n});
    }
    return out;
}

Reply TowerState::Fight(int actionId, int type, const std::vector<int64_t>& lineUp, bool test, Purse purse,
                        int64_t now) {
    bool anyHero = false;
    for (size_t i = 0; i < lineUp.size() && i < kTeamSlots; ++i) anyHero = anyHero || lineUp[i] > 0;
    if (!anyHero) return Refuse("No hero in the line-up");
    Tower& tower = At(type);
    if (tower.floor > m_floors[type - 1]) return Refuse("No floor left");
    std::vector<int64_t> bonus;
    if (!test) {
        if (tower.turns <= 0) return Refuse("No turns left");
        // The countdown starts as the tower leaves full, so this test comes before the turn is
        // taken. Below capacity one is already running, and a restart would lose the time waited.
        // Bought turns above capacity start none: from 10 of 8 it begins with the fight that
        // leaves 7.
        if (tower.turns == tower.capacity) tower.nextTurnAt = now + m_turnSeconds;
        --tower.turns;
        auto reward = m_winRewards[type - 1].find(tower.floor);
        // The reward is paid before the floor moves, because it belongs to the floor just won. A
        // floor with no row pays nothing and is still won.
        if (reward != m_winRewards[type - 1].end()) bonus = Grant(reward->second, purse);
        ++tower.floor;
    }
    auto record = Record(type == 2 ? kModeTower2 : kModeTower1, m_nextBattleId++, bonus);
    if (!record) return Refuse("No battle record");
    return Reply{actionId, std::move(*record)};
}

// The history holds only what Load read, so battles fought through Fight are not found here.
Reply TowerState::Replay(int actionId, int type, int64_t battleId) const {
    for (const Clear& c : m_history)
        if (c.type == type && c.battleId == battleId) {
            auto record = Record(type == 2 ? kModeTower2 : kModeTower1, battleId, {});
            if (!record) break;
            return Reply{actionId, std::move(*record)};
        }
    return Refuse("Battle not found");
}

Reply TowerState::Daily(Purse purse) {
    Tower& tower = At(2);
    if (tower.dailyCollected) return Refuse("The daily reward is already collected");
    // The reward is that of the floor to be fought next. The flag is set only once a reward is
    // found, so a refusal leaves it collectable.
    auto reward = m_dailyRewards.find(tower.floor);
    if (reward == m_dailyRewards.end() || reward->second.empty()) return Refuse("No daily reward");
    tower.dailyCollected = true;
    return Numbers(kDaily, Grant(reward->second, purse));
}

// Decodes the stored bytes afresh each time, so m_record stays an unchanged template and one
// battle's id or bonus cannot carry over into another. Gives nullopt when nothing is stored or it
// does not decode.
std::optional<std::vector<uint8_t>> TowerState::Record(int mode, int64_t battleId,
                                                       const std::vector<int64_t>& bonus) const {
    auto record =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(m_record));
    if (m_record.empty() || !record) return std::nullopt;
    record->set_battleMode(mode);
    record->set_battleId(battleId);
    record->set_teamWin(1);
    record->aBonus() = bonus;
    return Bytes(*record);
}

}  // namespace devserver
