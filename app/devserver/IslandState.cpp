/*
 * Simulates the player's island: a tower, two houses, a farm and mine pits whose output grows with
 * time. No timer runs in the background; Answer first brings the stocks up to the request's second
 * with Advance, then lets Step carry out one action, then writes the daffodil count back to the
 * shared consumables. Load has to come first, since it fills the price tables, the buildings and
 * the clock. Paid steps check their conditions, charge through Pay and only then change a level,
 * so a refusal takes no payment.
 */
#include "IslandState.h"

#include <algorithm>
#include <cmath>

#include "StateTables.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using Reply = IslandState::Reply;
using StateTables::Bytes;
using StateTables::Cell;
using StateTables::ReadJson;

// These lead the reward records. Gold and gems are {kind, new total, change}; a consumable is {3,
// 1, key, new total, change}.
constexpr int kGold = 1;
constexpr int kGem = 2;
constexpr int kMaterial = 3;
constexpr int kConsumable = 1;
// Building types as the requests, the island file and the status carry them. Mine types share the
// same number range, and -1 marks an empty pit.
constexpr int kAgi = 0, kMili = 1, kFarm = 5;
constexpr int kMineGold = 2, kMineGem = 3, kMineShrine = 4;
constexpr int64_t kDaySeconds = 86400;

// Each table's key in db_celestial_upgrade and the row values kept after the two prices.
struct TableKeys {
    const char* array;
    std::vector<const char*> values;
};
// Both orders matter. The position of a table here is its index in m_tables, and the position of a
// name is the index ValueAt is called with, for example 2 for limitDaffodils in the tower rows.
// Inserting a name in the middle shifts every later read.
const TableKeys kTableKeys[] = {
    {"upgradeTower", {"limitPit", "limitCelestialIsland", "limitDaffodils"}},
    {"upgradeAgiAndMili", {"levelTowerToUpgradeAgi", "levelTowerToUpgradeMili"}},
    {"upgradeTechnology", {"reqTechBuildingLvl", "outputIncrease", "attackOrHpIncrease"}},
    {"upgradeDaffodil", {"outputDaffodil", "reqTowerLvl"}},
    {"upgradeMineField",
     {"outputGold", "goldCapacity", "outputGem", "gemCapacity", "outputDust", "dustCapacity"}},
};

Reply Refuse(const std::string& text) { return StateTables::RefusalReply<Reply>(text); }

Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    return StateTables::NumbersReply<Reply>(actionId, std::move(numbers));
}

// Row i holds the price of going from level i to i + 1 and the values of level i + 1. Callers thus
// pass level - 1 for the current values and level for the next price. Null means no such row:
// level 0 has no current values, and the highest level has no next price.
const IslandState::Row* RowAt(const std::vector<IslandState::Row>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? &table[static_cast<size_t>(index)]
                                                                : nullptr;
}

// A null row or missing column reads as 0, so an unbuilt mine has no output and no capacity
// without a special case.
int64_t ValueAt(const IslandState::Row* row, size_t i) {
    return row && i < row->values.size() ? row->values[i] : 0;
}

// The column of the mine table for a mine kind: per day, then storage.
int MineColumn(int type) {
    switch (type) {
        case kMineGold:
            return 0;
        case kMineGem:
            return 2;
        case kMineShrine:
            return 4;
        default:
            return -1;
    }
}

// Adds n to the held amount and appends its record: holding 10 and gaining 5 appends {3, 1, key,
// 15, 5}.
void Consumable(std::vector<int64_t>& out, std::map<int, int64_t>& consumables, int key, int64_t n) {
    int64_t& total = consumables[key];
    total += n;
    out.insert(out.end(), {kMaterial, kConsumable, key, total, n});
}

}  // namespace

bool IslandState::Answers(int actionId) {
    switch (actionId) {
        case 411:
        case 412:
        case 413:
        case 414:
        case 415:
        case 416:
        case 422:
        case 424:
        case 425:
        case 426:
            return true;
        default:
            return false;
    }
}

void IslandState::Load(const std::filesystem::path& dataDir, int64_t nowSeconds,
                       std::map<int, int64_t>& consumables) {
    // Production counts from the load; time before it yields nothing.
    m_clock = nowSeconds;
    const json tables = ReadJson(dataDir / "resources/_Pack/Db_En/db_celestial_upgrade.json");
    for (int t = 0; t < kTables; ++t) {
        m_tables[t].clear();
        // A table that is missing stays empty, so each RowAt on it gives null and the upgrades
        // that need it are refused.
        if (!tables.is_object() || !tables.contains(kTableKeys[t].array)) continue;
        for (const auto& cell : tables[kTableKeys[t].array]) {
            Row row{Cell(cell, "reqGold"), Cell(cell, "reqStoneOfVoid"), {}};
            for (const char* key : kTableKeys[t].values) row.values.push_back(Cell(cell, key));
            m_tables[t].push_back(std::move(row));
        }
    }
    const json island = ReadJson(dataDir / "devserver/player/island.json");
    if (!island.is_object()) return;
    // emplace keeps an amount the player already holds; the island file only supplies the starting
    // value. The daffodils below follow the same rule.
    consumables.emplace(kStoneOfVoid, Cell(island, "stoneOfVoid"));
    m_tower = static_cast<int>(Cell(island, "tower"));
    m_daffodils = static_cast<int>(Cell(island, "daffodils"));
    consumables.try_emplace(kDaffodil, m_daffodils);
    // At least one second, so that the refill timer moves forward with each daffodil instead of
    // filling the store in one go.
    m_secondsPerDaffodil = std::max<int64_t>(1, Cell(island, "secondsPerDaffodil"));
    m_buysMax = static_cast<int>(Cell(island, "buysPerDay"));
    m_buysLeft = static_cast<int>(Cell(island, "buysLeft"));
    m_fee = static_cast<int>(Cell(island, "fee"));
    m_daffodilsPerBuy = static_cast<int>(Cell(island, "daffodilsPerBuy"));
    m_farmStorage = Cell(island, "farmStorage");
    m_buildings.clear();
    for (const auto& b : island.value("houses", json::array())) {
        Building building{static_cast<int>(Cell(b, "id")),
                          static_cast<int>(Cell(b, "type")),
                          static_cast<int>(Cell(b, "level")),
                          {}};
        for (const auto& t : b.value("techs", json::array()))
            if (t.is_array() && t.size() >= 2)
                building.techs.push_back(Tech{t[0].get<int>(), t[1].get<int>()});
        m_buildings.push_back(std::move(building));
    }
    const json farm = island.value("farm", json::object());
    m_farmId = static_cast<int>(Cell(farm, "id"));
    m_farmLevel = static_cast<int>(Cell(farm, "level"));
    m_farmWaiting = static_cast<double>(Cell(farm, "waiting"));
    m_pits.clear();
    // A pit without a type is empty (-1), which is what Construct requires before it builds there.
    for (const auto& p : island.value("pits", json::array()))
        m_pits.push_back(Pit{static_cast<int>(Cell(p, "id")), static_cast<int>(p.value("type", -1)),
                             static_cast<int>(Cell(p, "level")), static_cast<double>(Cell(p, "collected"))});
    // 0 means that no refill is running because the store is full. This has to follow the reading
    // of the tables and the tower level, from which DaffodilStorage takes the limit.
    m_nextDaffodilAt = m_daffodils < DaffodilStorage() ? nowSeconds + m_secondsPerDaffodil : 0;
}

int IslandState::DaffodilStorage() const {
    return static_cast<int>(ValueAt(RowAt(m_tables[kTowerRows], m_tower - 1), 2));
}

// Each storage column directly follows its output column: gems are produced from column 2 and
// stored up to column 3.
int64_t IslandState::MineCapacity(const Pit& pit) const {
    const int column = MineColumn(pit.type);
    return column < 0 ? 0
                      : ValueAt(RowAt(m_tables[kMineRows], pit.level - 1), static_cast<size_t>(column) + 1);
}

int64_t IslandState::MinePerDay(const Pit& pit) const {
    const int column = MineColumn(pit.type);
    return column < 0 ? 0 : ValueAt(RowAt(m_tables[kMineRows], pit.level - 1), static_cast<size_t>(column));
}

int64_t IslandState::FarmStorage() const { return m_farmLevel > 0 ? m_farmStorage : 0; }

void IslandState::Advance(int64_t now) {
    // A clock that went backwards counts as no time passed, so stocks never shrink because of it.
    const int64_t elapsed = std::max<int64_t>(0, now - m_clock);
    m_clock = now;
    // The stock is a double so that frequent requests do not lose fractions: 8640 a day over 5
    // seconds adds 0.5. It stops at the capacity of the mine's level.
    for (Pit& pit : m_pits)
        pit.collected =
            std::min<double>(static_cast<double>(MineCapacity(pit)),
                             pit.collected + static_cast<double>(MinePerDay(pit) * elapsed) / kDaySeconds);
    // The farm's first value is minutes per daffodil: at 30 minutes, 900 seconds add 0.5. It is 0
    // for an unbuilt farm, which the check below keeps out of the division.
    const int64_t minutes = ValueAt(RowAt(m_tables[kFarmRows], m_farmLevel - 1), 0);
    if (minutes > 0)
        m_farmWaiting = std::min<double>(
            static_cast<double>(FarmStorage()),
            m_farmWaiting + static_cast<double>(elapsed) / static_cast<double>(minutes * 60));
    // Steps from the due time and not from now, so the remainder carries over. With 600 seconds
    // each, due at 1000 and now at 1700, daffodils arrive at 1000 and 1600 and the next is due at
    // 2200. Reaching the storage limit stops the timer.
    while (m_nextDaffodilAt > 0 && now >= m_nextDaffodilAt) {
        ++m_daffodils;
        m_nextDaffodilAt = m_daffodils < DaffodilStorage() ? m_nextDaffodilAt + m_secondsPerDaffodil : 0;
    }
    // Restarts a stopped timer once daffodils have been spent below the limit, counting a full
    // interval from now.
    if (m_nextDaffodilAt == 0 && m_daffodils < DaffodilStorage())
        m_nextDaffodilAt = now + m_secondsPerDaffodil;
}

IslandState::Building* IslandState::FindBuilding(int id) {
    for (Building& b : m_buildings)
        if (b.id == id) return &b;
    return nullptr;
}

IslandState::Pit* IslandState::FindPit(int id) {
    for (Pit& p : m_pits)
        if (p.id == id) return &p;
    return nullptr;
}

// Takes both prices or neither: gold and stone are checked before either is reduced. Appends the
// gold record, then the stone record, each with a negative change; on false, rewards is untouched.
bool IslandState::Pay(const Row& row, Purse purse, std::vector<int64_t>& rewards) const {
    int64_t& stone = purse.consumables[kStoneOfVoid];
    if (purse.gold < row.gold || stone < row.stone) return false;
    purse.gold -= row.gold;
    rewards.insert(rewards.end(), {kGold, purse.gold, -row.gold});
    stone -= row.stone;
    rewards.insert(rewards.end(), {kMaterial, kConsumable, kStoneOfVoid, stone, -row.stone});
    return true;
}

Reply IslandState::Answer(int actionId, const std::vector<int64_t>& asked, Purse purse, int64_t nowSeconds) {
    // The daffodils are the player's consumable, which the raids spend too.
    if (auto owned = purse.consumables.find(kDaffodil); owned != purse.consumables.end())
        m_daffodils = static_cast<int>(owned->second);
    Advance(nowSeconds);
    Reply reply = Step(actionId, asked, purse);
    // Done after every step, refused ones included, because Advance may have added daffodils. It
    // is also how the farm's harvest reaches the shared count.
    purse.consumables[kDaffodil] = m_daffodils;
    return reply;
}

Reply IslandState::Step(int actionId, const std::vector<int64_t>& asked, Purse purse) {
    switch (actionId) {
        case 411:
            return Status();
        case 412:
            return UpgradeTower(purse);
        case 413:
            return Construct(asked, purse);
        case 414:
            return Dismantle(asked);
        case 415:
            return Upgrade(asked, purse);
        case 416:
            return Collect(asked, purse);
        case 422:
            return BuyDaffodils(purse);
        case 424:
            return UpgradeTech(asked, purse);
        case 425:
            return MineCounters();
        default:
            // 426 lands here, but so would an unknown id, so callers need to check Answers first.
            return CollectFarm();
    }
}

// The reader tells the vectors apart by position: tower, research house, military house, farm,
// pits.
Reply IslandState::Status() const {
    pbdson::ListCommonVector list;
    auto add = [&list](std::vector<int64_t> numbers) {
        pbdson::CommonVector v;
        v.aLong() = std::move(numbers);
        list.aVector().push_back(std::move(v));
    };
    // Seconds until the next daffodil, 0 when the store is full. m_clock is the current second
    // here, since Advance has just run.
    const int64_t toNext = m_nextDaffodilAt > 0 ? m_nextDaffodilAt - m_clock : 0;
    add({m_tower, m_daffodils, DaffodilStorage(), ValueAt(RowAt(m_tables[kTowerRows], m_tower - 1), 0),
         m_buysLeft, m_buysMax, m_fee, toNext, m_secondsPerDaffodil});
    for (int type : {kAgi, kMili}) {
        std::vector<int64_t> v;
        for (const Building& b : m_buildings)
            if (b.type == type) {
                v = {b.id, b.type, b.level};
                for (const Tech& t : b.techs) v.insert(v.end(), {t.kind, t.level});
                break;
            }
        // Added even when the house was not found: an empty vector keeps the farm and the pits at
        // their positions.
        add(std::move(v));
    }
    add({m_farmId, kFarm, m_farmLevel, static_cast<int64_t>(m_farmWaiting), FarmStorage()});
    std::vector<int64_t> pits;
    for (const Pit& p : m_pits)
        pits.insert(pits.end(), {p.id, p.type, p.level, static_cast<int64_t>(p.collected), MineCapacity(p)});
    add(std::move(pits));
    return Reply{411, Bytes(list)};
}

Reply IslandState::UpgradeTower(Purse purse) {
    // The tower's level is the index of the next level's row: at level 3, row 3 holds the price of
    // level 4.
    const Row* row = RowAt(m_tables[kTowerRows], m_tower);
    if (!row) return Refuse("The tower is at its highest level");
    std::vector<int64_t> rewards;
    if (!Pay(*row, purse, rewards)) return Refuse("Not enough gold or Stone of Void");
    ++m_tower;
    // A higher tower can raise the daffodil limit, so a timer that had stopped at the old limit
    // starts again.
    if (m_nextDaffodilAt == 0 && m_daffodils < DaffodilStorage())
        m_nextDaffodilAt = m_clock + m_secondsPerDaffodil;
    rewards.insert(rewards.begin(), m_tower);
    return Numbers(412, std::move(rewards));
}

Reply IslandState::Construct(const std::vector<int64_t>& asked, Purse purse) {
    if (asked.size() < 2) return Refuse("Nothing to build");
    const int id = static_cast<int>(asked[0]), type = static_cast<int>(asked[1]);
    std::vector<int64_t> rewards;
    if (type == kAgi || type == kMili || type == kFarm) {
        // The farm is kept in its own fields and not in m_buildings, so it is matched by id and
        // leaves building null.
        Building* building = type == kFarm ? nullptr : FindBuilding(id);
        const bool farm = type == kFarm && id == m_farmId;
        if ((!building && !farm) || (building && building->level > 0) || (farm && m_farmLevel > 0))
            return Refuse("Already built");
        // Row 0 is the price of level 1, that is, of building it.
        const Row* row = RowAt(m_tables[farm ? kFarmRows : kHouseRows], 0);
        if (!row || !Pay(*row, purse, rewards)) return Refuse("Not enough gold or Stone of Void");
        if (farm)
            m_farmLevel = 1;
        else
            building->level = 1;
        return Numbers(413, std::move(rewards));
    }
    Pit* pit = FindPit(id);
    // An unknown pit id gets the same refusal as an occupied pit.
    if (!pit || pit->type >= 0) return Refuse("This pit is not empty");
    if (MineColumn(type) < 0) return Refuse("Unknown mine");
    // Counts the mines already standing, so the third of a kind is refused before anything is
    // paid.
    if (std::count_if(m_pits.begin(), m_pits.end(), [type](const Pit& p) { return p.type == type; }) >= 2)
        return Refuse("At most two mines of one kind");
    const Row* row = RowAt(m_tables[kMineRows], 0);
    if (!row || !Pay(*row, purse, rewards)) return Refuse("Not enough gold or Stone of Void");
    *pit = Pit{pit->id, type, 1, 0};
    return Numbers(413, std::move(rewards));
}

Reply IslandState::Dismantle(const std::vector<int64_t>& asked) {
    Pit* pit = asked.empty() ? nullptr : FindPit(static_cast<int>(asked[0]));
    // The pit keeps its id and becomes free for Construct. Whatever was waiting in the mine is
    // dropped, and the price is not returned.
    if (!pit || pit->type < 0) return Refuse("No mine here");
    *pit = Pit{pit->id, -1, 0, 0};
    return Numbers(414, {pit->id});
}

Reply IslandState::Upgrade(const std::vector<int64_t>& asked, Purse purse) {
    if (asked.size() < 2) return Refuse("Nothing to upgrade");
    const int id = static_cast<int>(asked[0]), type = static_cast<int>(asked[1]);
    std::vector<int64_t> rewards;
    // Points at the level of the farm, house or mine found below, so that one shared ending can
    // charge and raise it.
    int* level = nullptr;
    const Row* row = nullptr;
    if (type == kFarm && id == m_farmId) {
        level = &m_farmLevel;
        row = RowAt(m_tables[kFarmRows], m_farmLevel);
        // Column 1 is the tower level this farm level requires. At the highest level row is null,
        // and the check is left to the common refusal below.
        if (row && m_tower < ValueAt(row, 1)) return Refuse("The tower level is too low");
    } else if (type == kAgi || type == kMili) {
        Building* building = FindBuilding(id);
        if (!building || building->type != type) return Refuse("No such building");
        level = &building->level;
        row = RowAt(m_tables[kHouseRows], building->level);
        // One house row serves both houses, with the required tower level in column 0 for kAgi and
        // column 1 for kMili.
        if (row && m_tower < ValueAt(row, type == kAgi ? 0 : 1)) return Refuse("The tower level is too low");
    } else {
        Pit* pit = FindPit(id);
        if (!pit || pit->type != type) return Refuse("No such mine");
        level = &pit->level;
        row = RowAt(m_tables[kMineRows], pit->level);
    }
    if (!row) return Refuse("Already at the highest level");
    if (!Pay(*row, purse, rewards)) return Refuse("Not enough gold or Stone of Void");
    ++*level;
    rewards.insert(rewards.begin(), {id, type, *level});
    return Numbers(415, std::move(rewards));
}

Reply IslandState::Collect(const std::vector<int64_t>& asked, Purse purse) {
    Pit* pit = asked.empty() ? nullptr : FindPit(static_cast<int>(asked[0]));
    if (!pit || pit->type < 0) return Refuse("No mine here");
    // Pays whole units only and leaves the fraction to grow: 12.7 pays 12 and keeps 0.7. With less
    // than one unit the reply is an empty list, not a refusal.
    const auto n = static_cast<int64_t>(pit->collected);
    pit->collected -= static_cast<double>(n);
    std::vector<int64_t> rewards;
    if (n > 0) {
        if (pit->type == kMineGold) {
            purse.gold += n;
            rewards = {kGold, purse.gold, n};
        } else if (pit->type == kMineGem) {
            purse.gem += n;
            rewards = {kGem, purse.gem, n};
        } else {
            Consumable(rewards, purse.consumables, kMagicDust, n);
        }
    }
    return Numbers(416, std::move(rewards));
}

Reply IslandState::BuyDaffodils(Purse purse) {
    if (m_buysLeft <= 0) return Refuse("No purchase left today");
    // Each purchase of the day costs one fee more. With a fee of 50 and 5 buys a day, the first
    // costs 50 (5 left) and the third 150 (3 left).
    const int64_t price = int64_t{m_fee} * (m_buysMax - m_buysLeft + 1);
    if (purse.gem < price) return Refuse("Not enough gems");
    purse.gem -= price;
    --m_buysLeft;
    m_daffodils += m_daffodilsPerBuy;
    std::vector<int64_t> rewards = {kGem, purse.gem, -price};
    purse.consumables[kDaffodil] = m_daffodils;
    rewards.insert(rewards.end(), {kMaterial, kConsumable, kDaffodil, m_daffodils, m_daffodilsPerBuy});
    return Numbers(422, std::move(rewards));
}

Reply IslandState::UpgradeTech(const std::vector<int64_t>& asked, Purse purse) {
    if (asked.size() < 2) return Refuse("Nothing to research");
    // The house is named by its vector of the status: 0 the research house, 1 the military house.
    const int houseType = asked[0] == 0 ? kAgi : kMili;
    const int kind = static_cast<int>(asked[1]);
    for (Building& b : m_buildings) {
        if (b.type != houseType) continue;
        for (Tech& t : b.techs) {
            if (t.kind != kind) continue;
            // The technology's own level picks the row, while the house's level is compared with
            // the row's requirement. Both checks come before the payment.
            const Row* row = RowAt(m_tables[kTechRows], t.level);
            if (!row) return Refuse("Already at the highest level");
            if (b.level < ValueAt(row, 0)) return Refuse("The house level is too low");
            std::vector<int64_t> rewards;
            if (!Pay(*row, purse, rewards)) return Refuse("Not enough gold or Stone of Void");
            ++t.level;
            rewards.insert(rewards.begin(), {houseType, kind, t.level});
            return Numbers(424, std::move(rewards));
        }
    }
    return Refuse("No such technology");
}

// Sends id, whole units waiting and capacity for each built mine; empty pits are skipped, so
// readers match by id and not by position.
Reply IslandState::MineCounters() const {
    std::vector<int64_t> triples;
    for (const Pit& p : m_pits)
        if (p.type >= 0)
            triples.insert(triples.end(), {p.id, static_cast<int64_t>(p.collected), MineCapacity(p)});
    return Numbers(425, std::move(triples));
}

// Moves the whole daffodils to the player's count and keeps the fraction: 3.4 waiting gives 3 and
// leaves 0.4. The reply carries only the number collected, which is 0 when none is ready.
Reply IslandState::CollectFarm() {
    const auto n = static_cast<int64_t>(m_farmWaiting);
    m_farmWaiting -= static_cast<double>(n);
    m_daffodils += static_cast<int>(n);
    return Numbers(426, {n});
}

}  // namespace devserver
