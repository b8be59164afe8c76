/*
 * Holds the player's heroes in memory and answers the requests that level, equip and change them.
 * Load fills the price and stat tables first, since reading the heroes needs them. Answer finds
 * the hero and hands over to one step method, which checks the request, prices it from the tables,
 * calls Pay and changes the hero only once that has succeeded. Pay and Grant change the purse and
 * return the reward records for the reply. Heroes marked unsynced stay out of most requests until
 * Sync releases them.
 */
#include "HeroState.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "StateTables.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;
using StateTables::Cell;
using StateTables::ReadJson;

constexpr int kPush = 1;
constexpr int kEquip = 201, kEquipArtifact = 202, kQuickEquip = 203, kTierUp = 205, kAwaken = 206;
constexpr int kHeroInfo = 207, kUnequip = 208, kUnlockStone = 231, kUpgradeStone = 232;
constexpr int kBuyCapacity = 234, kConvertStone = 235, kStoneInfo = 236, kSaveStone = 238;
constexpr int kTierPreview = 239, kLock = 240, kPickESkill = 243, kEpicUnlock = 264, kEpicInfo = 267;
constexpr int kLevelUp = 470, kLevelUpTo = 471, kReset = 773;
constexpr int kEquipGem = 901, kAutoGems = 902, kUnequipGem = 903, kSync = 1004;

// Consumable keys of the counters the hero steps spend.
constexpr int kGold = 1001, kGem = 1000, kPelk = 99999, kSpirit = 1, kPromotionStone = 2;
// Pays for an awakening when the table's cost type names something other than the promotion stone.
constexpr int kUpgradeStone2 = 600660;
// Kinds that open a reward record; Grant writes them, and CostsOfPreview reads them back from the
// stone tables.
constexpr int kRewardGold = 1, kRewardGem = 2, kRewardMaterial = 3, kRewardPelk = 12;
constexpr int kMaterialConsumable = 1;

constexpr int kTopTier = 6;
constexpr int kStoneLevel = 40;
constexpr int kGemLevel = 100;
constexpr int kEpicLevel = 140;
// LevelUpTo charges tier prices up to this level, and a walk that starts below it must end at or
// before it.
constexpr int kWalkTierCostsUpTo = 100;
// Number of the artifact slot in a request; the artifact itself lies in gear[4] and its star in
// gear[5].
constexpr int kArtifactSlot = 5;
// Stat lists are cut or padded with zeros to this length, so Points may use its first four places
// unchecked.
constexpr size_t kStats = 14;
constexpr int kFirstESkillStar = 10;  // group g (1-5) opens at star 10 + g

// The server's codes of the hero table's class and faction names.
constexpr std::pair<const char*, int> kClasses[] = {{"mage", 1},   {"warrior", 2}, {"support", 3},
                                                    {"priest", 3}, {"ranger", 4},  {"assassin", 5}};
constexpr std::pair<const char*, int> kFactions[] = {{"shadow", 1}, {"abyss", 2}, {"fortress", 3},
                                                     {"forest", 4}, {"dark", 5},  {"light", 6}};

// Needs an exact match; a name that is not in the table gives 0.
template <size_t N>
int CodeOf(const std::pair<const char*, int> (&table)[N], const std::string& name) {
    for (const auto& [text, code] : table)
        if (name == text) return code;
    return 0;
}

std::string Text(const json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A cell holding JSON as text; null when empty or not JSON.
json Nested(const json& row, const char* key) {
    const std::string text = Text(row, key);
    // Parsing runs without exceptions: malformed text gives a discarded value, which is neither
    // array nor object, so the callers' type checks pass over it.
    return text.empty() ? json() : json::parse(text, nullptr, false);
}

// Entries that are not numbers are dropped, so the ones after them move forward; anything but an
// array gives an empty list.
std::vector<int64_t> LongList(const json& node) {
    std::vector<int64_t> out;
    if (node.is_array())
        for (const auto& v : node)
            if (v.is_number()) out.push_back(v.get<int64_t>());
    return out;
}

// "type,value,type,value" pairs of a gem's stat text.
std::vector<int64_t> Pairs(const std::string& text) {
    // "1,50,2,30" gives four numbers, "1,50,2" loses its unpaired 2, and one word that is not a
    // number voids the whole text.
    std::vector<int64_t> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t comma = text.find(',', start);
        const std::string word =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        try {
            out.push_back(std::stoll(word));
        } catch (const std::exception&) {
            return {};
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (out.size() % 2) out.pop_back();
    return out;
}

// Each pair is a stat index and the amount added to it. With 14 stats, {0, 50, 20, 5} adds 50 to
// the first stat and ignores index 20.
void AddPoints(std::vector<float>& points, const std::vector<int64_t>& pairs) {
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i] >= 0 && size_t(pairs[i]) < points.size())
            points[size_t(pairs[i])] += float(pairs[i + 1]);
}

std::vector<uint8_t> NumbersOf(std::vector<int64_t> numbers, std::vector<std::string> texts = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    v.aString() = std::move(texts);
    return Bytes(v);
}

std::vector<int64_t> Join(std::vector<int64_t> head, const std::vector<int64_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

pbdson::CommonVector VectorOf(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return v;
}

}  // namespace

// Must agree with the cases in Answer: an action listed here without a case there ends as a
// refusal.
bool HeroState::Answers(int actionId) {
    static const int kAnswered[] = {kEquip,        kEquipArtifact, kQuickEquip,  kTierUp,       kAwaken,
                                    kHeroInfo,     kUnequip,       kUnlockStone, kUpgradeStone, kBuyCapacity,
                                    kConvertStone, kStoneInfo,     kSaveStone,   kTierPreview,  kLock,
                                    kPickESkill,   kEpicUnlock,    kEpicInfo,    kLevelUp,      kLevelUpTo,
                                    kReset,        kEquipGem,      kAutoGems,    kUnequipGem,   kSync};
    return std::find(std::begin(kAnswered), std::end(kAnswered), actionId) != std::end(kAnswered);
}

// The tables come first because LoadHeroes looks up stone effects in them. Heroes and several
// tables are appended to, not replaced, so this expects a fresh state.
void HeroState::Load(const json& player, const std::filesystem::path& dataDir) {
    LoadTables(dataDir);
    LoadRules(player);
    LoadHeroes(player);
}

void HeroState::LoadTables(const std::filesystem::path& dataDir) {
    const std::filesystem::path tables = dataDir / "resources/_Pack/Db_En";
    for (const auto& row : ReadJson(dataDir / "src/tables/db_heroes.json")) {
        Static s;
        s.serverClass = CodeOf(kClasses, Text(row, "class"));
        s.serverFaction = CodeOf(kFactions, Text(row, "type"));
        s.quality = static_cast<int>(Cell(row, "rank"));
        // The stats are a list, given as text in the table.
        const json point = row.contains("point") && row["point"].is_string() ? Nested(row, "point")
                                                                             : row.value("point", json());
        if (point.is_array())
            for (const auto& v : point)
                if (s.points.size() < kStats && v.is_number()) s.points.push_back(v.get<float>());
        // Padding short lists here spares Points any length check.
        s.points.resize(kStats, 0.f);
        m_statics[static_cast<int>(Cell(row, "id"))] = std::move(s);
    }
    // Each row is keyed by the level being reached: going from 10 to 11 pays row 11.
    for (const auto& row : ReadJson(tables / "db_hero_upgrade.json"))
        m_levels[static_cast<int>(Cell(row, "level"))] = LevelRow{
            Cell(row, "gold"), Cell(row, "spirit"), Cell(row, "upgrade_gold"), Cell(row, "upgrade_stones")};
    for (const auto& row : ReadJson(tables / "db_hero_max_level.json")) {
        // The awakening cost: the promotion stones asked when given, else the cost.
        int64_t cost = Cell(row, "promotion_stone_awaken_require");
        if (cost == 0) cost = Cell(row, "cost");
        // The table's own order is kept. LastRowOfStar and StarCap depend on it, taking the last
        // row as the one with the highest star.
        m_maxLevels.push_back(MaxRow{static_cast<int>(Cell(row, "max_level")),
                                     static_cast<int>(Cell(row, "star")), static_cast<int>(Cell(row, "tier")),
                                     Text(row, "type_cost"), cost});
    }
    for (const auto& row : ReadJson(tables / "db_hero_stone.json")) {
        Stone stone;
        stone.id = static_cast<int>(Cell(row, "id"));
        stone.upgradePelk = Cell(row, "upgrade_cost");
        stone.convertPelk = Cell(row, "convert_cost");
        stone.retainGem = Cell(row, "gem_retain_effect");
        for (const char* key : {"effect1", "effect2", "effect3"}) {
            // Only the first object of each effect cell is kept, as JSON text. That same text is
            // what a hero stores, and converting a stone finds its place among the effects by
            // comparing it.
            const json effect = Nested(row, key);
            if (effect.is_array() && !effect.empty() && effect[0].is_object())
                stone.effects.push_back(effect[0].dump());
        }
        const json epic = Nested(row, "convert_upgrade_epic");
        if (epic.is_array())
            for (const auto& entry : epic) {
                if (!entry.is_object()) continue;
                const int faction = static_cast<int>(Cell(entry, "faction"));
                // Costs differ by the hero's faction code; StoneStep picks the entry for the hero
                // at hand.
                stone.upgrade[faction] = LongList(Nested(entry, "data_upgrade"));
                stone.convert[faction] = LongList(Nested(entry, "data_convert"));
            }
        m_stones.push_back(std::move(stone));
    }
    // Sorting puts the stone with the lowest id in front, which is the one given when the slot
    // opens.
    std::sort(m_stones.begin(), m_stones.end(), [](const Stone& a, const Stone& b) { return a.id < b.id; });
    for (const auto& row : ReadJson(tables / "db_item_equipment.json")) {
        Equipment item;
        const int64_t type = Cell(row, "type");
        // Types 0, 1 and 2 become slots 1, 2 and 3; every other type lands in slot 4.
        item.slot = type >= 0 && type <= 2 ? static_cast<int>(type) + 1 : 4;
        const json points = Nested(row, "point_desc");
        if (points.is_array())
            for (const auto& line : points) {
                if (!line.is_object()) continue;
                // The first line with a positive class decides whom the item fits, while the
                // points of all lines are added up. An item without such a line keeps class 0 and
                // fits everyone.
                if (item.serverClass == 0 && Cell(line, "clazz") > 0)
                    item.serverClass = static_cast<int>(Cell(line, "clazz"));
                const auto pairs = LongList(line.value("point", json::array()));
                item.points.insert(item.points.end(), pairs.begin(), pairs.end());
            }
        m_equipment[static_cast<int>(Cell(row, "id"))] = std::move(item);
    }
    // Doubles as the list of known artifacts: Equip refuses a key that is not in it.
    for (const auto& row : ReadJson(tables / "db_item_baovat.json"))
        m_artifactQuality[static_cast<int>(Cell(row, "id"))] = static_cast<int>(Cell(row, "quality"));
    // Counts the skills offered at each star; PickESkill uses the count as the upper bound of a
    // choice.
    for (const auto& row : ReadJson(tables / "db_e_skill.json"))
        ++m_eskillsByStar[static_cast<int>(Cell(row, "hero_level"))];
}

void HeroState::LoadRules(const json& player) {
    // The capacity and its price as the initial load's configuration tells them to the client.
    const json config = player.value("dataConfig", json::array());
    if (config.is_array() && !config.empty()) {
        // The first entry may be an object with "longs" or the list itself. Index 1 is the price
        // and index 2 the capacity; a shorter list leaves both at their defaults.
        const auto first =
            LongList(config[0].is_object() ? config[0].value("longs", json::array()) : config[0]);
        if (first.size() > 2) {
            m_capacityGem = first[1];
            m_capacity = first[2];
        }
    }
    const json rules = player.value("heroRules", json::object());
    // Each missing rule keeps the value the member already has.
    m_capacityStep = rules.value("capacityStep", m_capacityStep);
    m_capacityGemStep = rules.value("capacityGemStep", m_capacityGemStep);
    m_resetItem = rules.value("resetItem", m_resetItem);
    const json epic = rules.value("epic", json::object());
    // Missing epic rules become 0. With both maxima at 0, EpicFlags shows no step as possible for
    // levels and tiers of 1 or more.
    m_epic.enhanceGold = epic.value("enhanceGold", int64_t{0});
    m_epic.upgradeGold = epic.value("upgradeGold", int64_t{0});
    m_epic.upgradeItem = epic.value("upgradeItem", int64_t{0});
    m_epic.upgradeItemCount = epic.value("upgradeItemCount", int64_t{0});
    m_epic.maxEnhance = epic.value("maxEnhance", 0);
    m_epic.maxUpgrade = epic.value("maxUpgrade", 0);
}

void HeroState::LoadHeroes(const json& player) {
    for (const auto& g : player.value("gems", json::array())) {
        const auto longs = g.value("longs", std::vector<int64_t>{});
        const auto texts = g.value("strings", std::vector<std::string>{});
        // Keyed by gem id, because heroes store the ids of the gems they wear; Points looks the
        // stats up here.
        if (!longs.empty() && !texts.empty()) m_gemStats[longs[0]] = Pairs(texts[0]);
    }
    for (const auto& h : player.value("heroes", json::array())) {
        Hero hero;
        hero.id = h.value("id", int64_t{0});
        hero.heroKey = h.value("heroId", 0);
        hero.level = h.value("level", 1);
        hero.star = h.value("star", 1);
        hero.tier = h.value("tier", 0);
        hero.position = h.value("position", -1);
        hero.nft = h.value("nft", false);
        const auto locked = h.value("locked", std::vector<int>{});
        // At most four flags are read, and anything other than 1 counts as unlocked.
        for (size_t i = 0; i < 4 && i < locked.size(); ++i) hero.locked[i] = locked[i] == 1 ? 1 : 0;
        const auto gear = h.value("gear", std::vector<int>{});
        // Places 0 to 3 hold equipment for slots 1 to 4, place 4 the artifact and place 5 its
        // star.
        for (size_t i = 0; i < 6 && i < gear.size(); ++i) hero.gear[i] = gear[i];
        hero.stone = h.value("stone", 0);
        hero.stoneEffect = h.value("stoneEffect", std::string());
        // A stone given without an effect takes the first one of its table row; this is why the
        // stones must be loaded already.
        if (hero.stone > 0 && hero.stoneEffect.empty())
            if (const Stone* stone = FindStone(hero.stone); stone && !stone->effects.empty())
                hero.stoneEffect = stone->effects[0];
        const auto gems = h.value("gems", std::vector<int64_t>{});
        for (size_t i = 0; i < 4 && i < gems.size(); ++i) hero.gems[i] = gems[i];
        hero.eskills = h.value("eskills", std::vector<int>{});
        if (h.contains("epic")) {
            const json& e = h["epic"];
            hero.epic = Epic{e.value("attackLevel", int64_t{1}), e.value("attackTier", int64_t{1}),
                             e.value("armorLevel", int64_t{1}), e.value("armorTier", int64_t{1})};
        }
        hero.unsynced = h.value("unsynced", false);
        // "family" {breedNum, parents [a, b], ageHours}: the age counts back from now.
        if (h.contains("family")) {
            const json& f = h["family"];
            hero.breedNum = f.value("breedNum", 0);
            const auto parents = f.value("parents", std::vector<int64_t>{});
            if (!parents.empty()) hero.parent1 = parents[0];
            if (parents.size() > 1) hero.parent2 = parents[1];
            // One moment for every load of the run, so each copy of the player agrees.
            static const int64_t kLoadedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count();
            // An age of 24 hours puts the creation 86,400,000 ms before the load; without an age,
            // 30 days are assumed. Record sends the family only when this time is above zero.
            hero.createdMs = kLoadedMs - static_cast<int64_t>(f.value("ageHours", 24.0 * 30) * 3600000.0);
        }
        // Without a stated value an NFT hero starts with the default stamina and any other hero
        // with 0.
        hero.stamina = h.value("stamina", hero.nft ? kNftStamina : 0);
        m_heroes.push_back(std::move(hero));
    }
}

// Returns what is left, or nothing for an unknown id. The amount is held between 0 and the stamina
// there is: spending 5 of 3 leaves 0, and a negative amount spends nothing. The stored stamina
// must not be negative.
std::optional<int> HeroState::SpendStamina(int64_t id, int amount) {
    for (Hero& hero : m_heroes)
        if (hero.id == id) {
            hero.stamina -= std::clamp(amount, 0, hero.stamina);
            return hero.stamina;
        }
    return std::nullopt;
}

// 0 stands for a hero key the table lacks, as well as for a faction name without a code.
int HeroState::ServerFactionOf(int heroKey) const {
    auto it = m_statics.find(heroKey);
    return it == m_statics.end() ? 0 : it->second.serverFaction;
}

int HeroState::ServerClassOf(int heroKey) const {
    auto it = m_statics.find(heroKey);
    return it == m_statics.end() ? 0 : it->second.serverClass;
}

// Sees unsynced heroes too, unlike Owned. The pointer is good until a hero is added or removed.
const HeroState::Hero* HeroState::Find(int64_t id) const {
    for (const Hero& hero : m_heroes)
        if (hero.id == id) return &hero;
    return nullptr;
}

// Leaves out unsynced heroes, so the client first hears of them through Sync.
pbdson::PbListHero HeroState::Listed() const {
    pbdson::PbListHero list;
    for (const Hero& hero : m_heroes)
        if (!hero.unsynced) list.aHero().push_back(Record(hero));
    return list;
}

// The pointer reaches into the hero list, so adding or removing a hero ends its use.
HeroState::Hero* HeroState::Mutable(int64_t id) { return Owned({id}); }

// Gives nothing back and drops the tier to 0, unlike Reset, which charges an item, refunds the
// costs and keeps a first tier.
bool HeroState::ResetLevel(int64_t id) {
    Hero* hero = Owned({id});
    if (!hero) return false;
    hero->level = 1;
    hero->tier = 0;
    return true;
}

bool HeroState::RemoveGear(int64_t id, BagState& bag) {
    Hero* hero = Owned({id});
    if (!hero) return false;
    for (int slot = 0; slot < 4; ++slot)
        if (hero->gear[slot] > 0) bag.AddEquipment(hero->gear[slot], 1);
    if (hero->gear[4] > 0) bag.AddArtifact(hero->gear[4], std::max(hero->gear[5], 1), 1);
    std::fill(std::begin(hero->gear), std::end(hero->gear), 0);
    return true;
}

// Tells whether a hero was erased; an unsynced one is left alone. Pointers to heroes obtained
// earlier must not be used afterwards.
bool HeroState::Remove(int64_t id) {
    return std::erase_if(m_heroes, [id](const Hero& hero) { return hero.id == id && !hero.unsynced; }) > 0;
}

// Takes the next id of its own counter that no hero holds, counting unsynced ones. Level, star and
// the rest keep the defaults of a new hero; the creation time is what makes Record send the
// parents.
int64_t HeroState::AddNewborn(int heroKey, int64_t parent1, int64_t parent2, int64_t nowMs) {
    while (Find(m_nextNewbornId)) ++m_nextNewbornId;
    Hero hero;
    hero.id = m_nextNewbornId++;
    hero.heroKey = heroKey;
    hero.parent1 = parent1;
    hero.parent2 = parent2;
    hero.createdMs = nowMs;
    m_heroes.push_back(hero);
    return hero.id;
}

// Sums the rows from level 2 up to the given one, so level 3 costs rows 2 and 3 and level 1 costs
// nothing. Missing rows count as free. Tier prices are not part of it.
std::pair<int64_t, int64_t> HeroState::LevelCost(int level) const {
    std::pair<int64_t, int64_t> cost{0, 0};
    for (int l = 2; l <= level; ++l)
        if (auto row = m_levels.find(l); row != m_levels.end()) {
            cost.first += row->second.gold;
            cost.second += row->second.spirit;
        }
    return cost;
}

// Wraps a text as the push that stands in for the reply. It undoes nothing, so a step must refuse
// before it changes anything.
HeroState::Reply HeroState::Refuse(const std::string& text) const {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{kPush, Bytes(v)};
}

// Looks at the first number alone, so a step can pass its whole request. Unsynced heroes count as
// not found.
HeroState::Hero* HeroState::Owned(const std::vector<int64_t>& asked) {
    if (asked.empty()) return nullptr;
    for (Hero& hero : m_heroes)
        if (hero.id == asked[0] && !hero.unsynced) return &hero;
    return nullptr;
}

HeroState::Reply HeroState::Answer(int actionId, const std::vector<int64_t>& asked, Purse purse) {
    // The first switch takes the actions that do not simply begin with one hero's id; the second
    // runs once the hero named by the first number has been found.
    switch (actionId) {
        case kHeroInfo: {
            pbdson::PbListHero list;
            // Ids that are unknown or unsynced are left out of the list without an error.
            for (int64_t id : asked)
                if (Hero* hero = Owned({id})) list.aHero().push_back(Record(*hero));
            return Reply{kHeroInfo, Bytes(list)};
        }
        case kBuyCapacity:
            return BuyCapacity(purse);
        case kSync:
            return Sync();
        case kSaveStone: {
            // The request's own numbers are ignored: the stone kept belongs to the hero converted
            // last. Converting a second hero therefore makes the first one's candidate unreachable
            // until it is converted again.
            Hero* hero = Owned({m_convertingHero});
            if (!hero || !hero->candidateEffect) return Refuse("There is no converted stone to keep");
            hero->stoneEffect = *hero->candidateEffect;
            // Clearing the candidate makes a repeated save end in a refusal.
            hero->candidateEffect.reset();
            return Reply{kSaveStone, NumbersOf({hero->id, hero->stone}, {hero->stoneEffect})};
        }
        case kEquipGem:
        case kAutoGems:
        case kUnequipGem:
            return GemStep(actionId, asked, purse);
        default:
            break;
    }
    Hero* hero = Owned(asked);
    if (!hero) return Refuse("Hero not found");
    switch (actionId) {
        case kLevelUp:
            return LevelUp(*hero, asked, purse);
        case kLevelUpTo:
            return LevelUpTo(*hero, asked, purse);
        case kTierUp:
            return TierUp(*hero, purse);
        case kAwaken:
            return Awaken(*hero, purse);
        case kEquip:
        case kEquipArtifact:
            return Equip(*hero, actionId, asked, purse);
        case kQuickEquip:
            return QuickEquip(*hero, purse);
        case kUnequip:
            return Unequip(*hero, asked);
        case kUnlockStone:
        case kUpgradeStone:
        case kConvertStone:
        case kStoneInfo:
            return StoneStep(*hero, actionId, asked, purse);
        case kTierPreview: {
            if (hero->tier >= kTopTier) return Refuse("This hero is at its top tier");
            // Shows the first four stats as they would be one tier up, with level, star and worn
            // items unchanged.
            const auto points = Points(*hero, hero->tier + 1);
            return Reply{kTierPreview, NumbersOf({int64_t(points[0]), int64_t(points[1]), int64_t(points[2]),
                                                  int64_t(points[3])})};
        }
        case kLock: {
            // A missing flag or any value but 1 unlocks. Only the first of the four lock flags is
            // changed here.
            const int flag = asked.size() > 1 && asked[1] == 1 ? 1 : 0;
            hero->locked[0] = flag;
            return Reply{kLock, NumbersOf({hero->id, flag})};
        }
        case kPickESkill:
            return PickESkill(*hero, asked);
        case kEpicUnlock:
            return EpicUnlock(*hero, purse);
        case kEpicInfo:
            return EpicReply(kEpicInfo, *hero, purse);
        case kReset:
            return Reset(*hero, purse);
        default:
            return Refuse("Not a hero request");
    }
}

// ---- Paying

std::optional<std::vector<int64_t>> HeroState::Pay(const Costs& costs, Purse& purse) const {
    // Pays everything or nothing. The amounts are summed by key first, since a list may name one
    // key many times: two prices of 60 against 100 gold each pass alone but fail as 120. Amounts
    // of zero or less are dropped, and an empty list succeeds with no records.
    std::map<int, int64_t> total;
    for (const auto& [key, amount] : costs)
        if (amount > 0) total[key] += amount;
    auto counter = [&purse](int key) -> int64_t& {
        if (key == kGold) return purse.gold;
        if (key == kGem) return purse.gem;
        if (key == kPelk) return purse.pelk;
        return purse.consumables[key];
    };
    for (const auto& [key, amount] : total) {
        // Tested ahead of the counter, which would otherwise insert an entry for a consumable the
        // player does not have.
        if (key != kGold && key != kGem && key != kPelk && !purse.consumables.count(key)) return std::nullopt;
        if (counter(key) < amount) return std::nullopt;
    }
    Costs spent;
    // Spending is granting a negative amount, so the reply's records show the change with a minus
    // sign.
    for (const auto& [key, amount] : total) spent.emplace_back(key, -amount);
    return Grant(spent, purse);
}

// Applies the amounts without checking the balance, which is Pay's work, and records each change.
// Taking 120 from 500 gold gives {1, 380, -120}; a consumable's record also has its key, as {3, 1,
// key, total, change}. Amounts of 0 leave no record.
std::vector<int64_t> HeroState::Grant(const Costs& costs, Purse& purse) const {
    std::vector<int64_t> records;
    for (const auto& [key, amount] : costs) {
        if (amount == 0) continue;
        if (key == kGold) {
            purse.gold += amount;
            records.insert(records.end(), {kRewardGold, purse.gold, amount});
        } else if (key == kGem) {
            purse.gem += amount;
            records.insert(records.end(), {kRewardGem, purse.gem, amount});
        } else if (key == kPelk) {
            purse.pelk += amount;
            records.insert(records.end(), {kRewardPelk, purse.pelk, amount});
        } else {
            const int64_t total = purse.consumables[key] += amount;
            records.insert(records.end(), {kRewardMaterial, kMaterialConsumable, key, total, amount});
        }
    }
    return records;
}

// Reads table prices, which carry amounts but no balances, unlike the records Grant makes: {1,
// 5000, 3, 1, 2, 40} becomes 5000 gold and 40 of consumable 2.
HeroState::Costs HeroState::CostsOfPreview(const std::vector<int64_t>& preview) {
    Costs costs;
    size_t at = 0;
    while (at < preview.size()) {
        const int64_t kind = preview[at];
        if ((kind == kRewardGold || kind == kRewardGem || kind == kRewardPelk) && at + 1 < preview.size()) {
            costs.emplace_back(kind == kRewardGold  ? kGold
                               : kind == kRewardGem ? kGem
                                                    : kPelk,
                               preview[at + 1]);
            at += 2;
        } else if (kind == kRewardMaterial && at + 3 < preview.size() &&
                   preview[at + 1] == kMaterialConsumable) {
            costs.emplace_back(static_cast<int>(preview[at + 2]), preview[at + 3]);
            at += 4;
        } else {
            break;  // a kind a cost does not take, or a cut record: the rest is not a cost
        }
    }
    return costs;
}

// ---- Tables

const HeroState::MaxRow* HeroState::RowOfTier(int tier) const {
    for (const MaxRow& row : m_maxLevels)
        if (row.tier == tier) return &row;
    return nullptr;
}

// Stars may span several tiers, one row each. The last row in table order is taken, which gives
// the star's highest tier and cap when the rows ascend.
const HeroState::MaxRow* HeroState::LastRowOfStar(int star) const {
    const MaxRow* found = nullptr;
    for (const MaxRow& row : m_maxLevels)
        if (row.star == star) found = &row;
    return found;
}

int HeroState::TierCap(int tier) const {
    // A tier beyond every row, or an empty table, gives 0.
    if (const MaxRow* row = RowOfTier(tier)) return row->maxLevel;
    // Below the table's first tier: the first row's cap.
    for (const MaxRow& row : m_maxLevels)
        if (row.tier > tier) return row.maxLevel;
    return 0;
}

// A star without a row of its own takes the last row's cap if it lies above the table, and
// otherwise the first row's.
int HeroState::StarCap(int star) const {
    if (const MaxRow* row = LastRowOfStar(star)) return row->maxLevel;
    if (m_maxLevels.empty()) return 0;
    return star > m_maxLevels.back().star ? m_maxLevels.back().maxLevel : m_maxLevels.front().maxLevel;
}

// The tier a hero must reach before awakening. Stars above 6 and stars without a row answer with
// the top tier.
int HeroState::MaxTierOfStar(int star) const {
    if (star > kTopTier) return kTopTier;
    const MaxRow* row = LastRowOfStar(star);
    return row ? row->tier : kTopTier;
}

const HeroState::Stone* HeroState::FindStone(int id) const {
    for (const Stone& stone : m_stones)
        if (stone.id == id) return &stone;
    return nullptr;
}

// The level cap: by tier below the top tier, by star at it.
int HeroState::Cap(const Hero& hero) const {
    return hero.tier < kTopTier ? TierCap(hero.tier) : StarCap(hero.star);
}

// Takes the tier as an argument so the preview can ask for the next one. An unknown hero starts
// from zeros, and worn artifacts add nothing here.
std::vector<float> HeroState::Points(const Hero& hero, int tier) const {
    auto it = m_statics.find(hero.heroKey);
    std::vector<float> points = it == m_statics.end() ? std::vector<float>(kStats, 0.f) : it->second.points;
    // Only the first three stats grow with this factor, and they are cut to whole numbers. Level
    // 11 at tier 0 and star 1 gives 1.5, so a base of 101 becomes 151.
    const float scale =
        1.f + 0.05f * float(hero.level - 1) + 0.1f * float(tier) + 0.2f * float(hero.star - 1);
    for (size_t i = 0; i < 3; ++i) points[i] = float(int64_t(points[i] * scale));
    points[3] += float(tier);
    // Item and gem points are added after the scaling, so they do not grow with the hero's level.
    for (int slot = 0; slot < 4; ++slot)
        if (auto item = m_equipment.find(hero.gear[slot]); item != m_equipment.end())
            AddPoints(points, item->second.points);
    for (int64_t gem : hero.gems)
        if (auto stats = m_gemStats.find(gem); gem > 0 && stats != m_gemStats.end())
            AddPoints(points, stats->second);
    return points;
}

// The wire form of a hero as the lists send it; the stats are computed anew each time, so a change
// of gear or level needs no update elsewhere.
pbdson::PbHero HeroState::Record(const Hero& hero) const {
    pbdson::PbHero pb;
    pb.set_id(hero.id);
    pb.set_heroId(hero.heroKey);
    pb.set_level(hero.level);
    pb.set_star(hero.star);
    pb.set_tier(hero.tier);
    pb.set_position(hero.position);
    pb.set_nft(hero.nft);
    pb.set_stamina(hero.stamina);
    pb.point() = Points(hero, hero.tier);
    pb.aItem().assign(std::begin(hero.gear), std::end(hero.gear));
    pb.set_treasure(hero.stone);
    pb.locked().assign(std::begin(hero.locked), std::end(hero.locked));
    // One choice a group; a group without a choice is sent as -1.
    if (hero.star > kFirstESkillStar) {
        std::vector<int32_t> skills(hero.eskills.begin(), hero.eskills.end());
        // Star 12 opens two groups, so one stored choice of 3 is sent as {3, -1}. From star 15 on,
        // the count stays at five.
        skills.resize(size_t(std::min(hero.star - kFirstESkillStar, 5)), -1);
        pb.skills() = std::move(skills);
    }
    pb.gems().assign(std::begin(hero.gems), std::end(hero.gems));
    if (hero.createdMs > 0) pb.family() = {hero.breedNum, hero.parent1, hero.parent2, hero.createdMs};
    return pb;
}

// ---- Levels, tiers, stars

HeroState::Reply HeroState::LevelUp(Hero& hero, const std::vector<int64_t>& asked, Purse& purse) {
    // Only steps of 1 or 10 are taken; a request without a count reads as 0 and is refused.
    const int64_t count = asked.size() > 1 ? asked[1] : 0;
    if (count != 1 && count != 10) return Refuse("Invalid number of levels");
    const int cap = Cap(hero);
    // Ten levels are cut short at the cap: from 35 with a cap of 40 the hero goes to 40 and pays
    // rows 36 to 40.
    const int to = std::min<int>(hero.level + static_cast<int>(count), cap);
    if (to <= hero.level) return Refuse("This hero has reached its level limit");
    Costs costs;
    for (int level = hero.level + 1; level <= to; ++level) {
        auto row = m_levels.find(level);
        if (row == m_levels.end()) return Refuse("No price for this level");
        costs.emplace_back(kGold, row->second.gold);
        costs.emplace_back(kSpirit, row->second.spirit);
    }
    auto reward = Pay(costs, purse);
    if (!reward) return Refuse("Not enough resources");
    hero.level = to;
    // The reply is level, tier, the spending records and last the four epic flags. The flags are
    // worked out after paying, since the gold just spent may put an epic step out of reach.
    return Reply{kLevelUp, NumbersOf(Join(Join({hero.level, hero.tier}, *reward), EpicFlags(hero, purse)))};
}

HeroState::Reply HeroState::LevelUpTo(Hero& hero, const std::vector<int64_t>& asked, Purse& purse) {
    // The request carries hero id, target level, and the tier, gold, spirit and stones the client
    // worked out.
    if (asked.size() < 6) return Refuse("Invalid request");
    const int64_t toLevel = asked[1];
    int limit = StarCap(hero.star);
    // A hero below level 100 cannot pass it in one walk, even if its star allows more; a second
    // walk has to start there.
    if (hero.level < kWalkTierCostsUpTo && limit >= kWalkTierCostsUpTo) limit = kWalkTierCostsUpTo;
    if (toLevel <= hero.level || toLevel > limit) return Refuse("This hero cannot reach that level");
    // The server's own price of the walk to the target, the same walk the client shows.
    int64_t gold = 0, spirit = 0, stones = 0;
    int tier = hero.tier;
    for (int level = hero.level + 1; level <= toLevel; ++level) {
        auto row = m_levels.find(level);
        if (row == m_levels.end()) return Refuse("No price for this level");
        gold += row->second.gold;
        // The first level of the walk adds no tier price and no tier. From 20 to 22, row 21 gives
        // gold and spirit alone, while row 22 adds its tier gold and stones and, if it asks for
        // stones, raises the tier by one, up to the top tier.
        if (level != hero.level + 1) {
            if (level <= kWalkTierCostsUpTo) {
                gold += row->second.tierGold;
                stones += row->second.tierStones;
            }
            if (row->second.tierStones > 0 && tier < kTopTier) ++tier;
        }
        spirit += row->second.spirit;
    }
    // The player must pay exactly what the client showed, so any difference ends the request
    // before the purse is touched.
    if (asked[2] != tier || asked[3] != gold || asked[4] != spirit || asked[5] != stones)
        return Refuse("The upgrade price does not match");
    auto reward = Pay({{kGold, gold}, {kSpirit, spirit}, {kPromotionStone, stones}}, purse);
    if (!reward) return Refuse("Not enough resources");
    hero.level = static_cast<int>(toLevel);
    hero.tier = tier;
    pbdson::ListCommonVector list;
    // Three vectors this time: level and tier, the spending records, the epic flags after paying.
    list.aVector() = {VectorOf({hero.level, hero.tier}), VectorOf(*reward), VectorOf(EpicFlags(hero, purse))};
    return Reply{kLevelUpTo, Bytes(list)};
}

HeroState::Reply HeroState::TierUp(Hero& hero, Purse& purse) {
    if (hero.tier >= kTopTier) return Refuse("This hero is at its top tier");
    // A tier opens only when the hero stands at the cap of the present one.
    if (hero.level < TierCap(hero.tier)) return Refuse("This hero has not reached the level yet!");
    // The star limits the tier too; beyond this point Awaken has to come first.
    if (hero.tier >= MaxTierOfStar(hero.star)) return Refuse("Awaken this hero first");
    // The tier's price stands in the row of the level after the cap: a hero at level 40 pays the
    // tier gold and stones of row 41. Reset looks for the same row when it refunds.
    auto row = m_levels.find(hero.level + 1);
    if (row == m_levels.end()) return Refuse("No price for this level");
    auto reward = Pay({{kGold, row->second.tierGold}, {kPromotionStone, row->second.tierStones}}, purse);
    if (!reward) return Refuse("Not enough resources");
    ++hero.tier;
    return Reply{kTierUp, NumbersOf(Join({hero.tier, TierCap(hero.tier)}, *reward))};
}

HeroState::Reply HeroState::Awaken(Hero& hero, Purse& purse) {
    // Awakening starts at star 5 and ends at the star of the table's last row. This check also
    // covers an empty table, which has no last row to read.
    if (hero.star < 5 || m_maxLevels.empty() || hero.star >= m_maxLevels.back().star)
        return Refuse("This hero cannot awaken");
    if (hero.tier < MaxTierOfStar(hero.star)) return Refuse("This hero has not reached the level yet!");
    // The price stands with the star being reached: going from 5 to 6 reads the last row of star
    // 6.
    const MaxRow* row = LastRowOfStar(hero.star + 1);
    if (!row) return Refuse("This hero cannot awaken");
    // A row without a cost type is paid in promotion stones.
    const int key =
        row->typeCost.empty() || row->typeCost == "icon_promotion_stone" ? kPromotionStone : kUpgradeStone2;
    auto reward = Pay({{key, row->cost}}, purse);
    if (!reward) return Refuse("Not enough resources");
    ++hero.star;
    return Reply{kAwaken, NumbersOf(*reward)};
}

// Sends the hero back to level 1 for one reset item and refunds what the tables say its levels and
// tiers cost, whatever was really paid for them.
HeroState::Reply HeroState::Reset(Hero& hero, Purse& purse) {
    if (hero.level <= 1) return Refuse("This hero is at level 1");
    // A hero of tier 1 or more keeps tier 1, and one of tier 0 stays there, so the first tier is
    // not refunded.
    const int baseTier = std::min(hero.tier, 1);
    // What the levels and tiers cost by the tables.
    Costs back;
    for (int level = 2; level <= hero.level; ++level)
        if (auto row = m_levels.find(level); row != m_levels.end()) {
            back.emplace_back(kGold, row->second.gold);
            back.emplace_back(kSpirit, row->second.spirit);
        }
    for (int tier = baseTier; tier < hero.tier; ++tier)
        if (auto row = m_levels.find(TierCap(tier) + 1); row != m_levels.end()) {
            back.emplace_back(kGold, row->second.tierGold);
            back.emplace_back(kPromotionStone, row->second.tierStones);
        }
    // The item is paid before anything is granted; without it the hero and the purse stay as they
    // were.
    auto paid = Pay({{m_resetItem, 1}}, purse);
    if (!paid) return Refuse("Not enough resource");
    std::map<int, int64_t> summed;
    // Adding up by key leaves one record per currency in the reply instead of one for each level.
    for (const auto& [key, amount] : back) summed[key] += amount;
    Costs granted(summed.begin(), summed.end());
    hero.level = 1;
    hero.tier = baseTier;
    return Reply{kReset, NumbersOf(Join(*paid, Grant(granted, purse)))};
}

// ---- Worn items

int64_t HeroState::WornCopies(int key) const {
    // Counts over all heroes, unsynced ones included. Equip and QuickEquip take this from the
    // bag's count to find the free copies.
    int64_t worn = 0;
    for (const Hero& hero : m_heroes)
        for (int slot = 0; slot < 4; ++slot) worn += hero.gear[slot] == key ? 1 : 0;
    return worn;
}

// Copies of one artifact with different stars are counted apart, as the bag is asked for them by
// key and star.
int64_t HeroState::WornArtifacts(int key, int star) const {
    int64_t worn = 0;
    for (const Hero& hero : m_heroes) worn += hero.gear[4] == key && hero.gear[5] == star ? 1 : 0;
    return worn;
}

// Unknown items fit nobody, items of class 0 fit everyone, and a hero missing from the table can
// wear only the latter.
bool HeroState::FitsClass(const Hero& hero, int itemKey) const {
    auto item = m_equipment.find(itemKey);
    if (item == m_equipment.end()) return false;
    auto stat = m_statics.find(hero.heroKey);
    return item->second.serverClass == 0 ||
           (stat != m_statics.end() && item->second.serverClass == stat->second.serverClass);
}

// A piece of the hero's class beats a generic one; among generic pieces the greater key wins.
bool HeroState::Better(const Hero& hero, int candidate, int worn) const {
    // Any candidate fills an empty slot. A worn piece of the hero's own class is never replaced; a
    // worn generic 120 gives way to a generic 130 and also to a class piece with key 90.
    if (worn <= 0) return true;
    auto dedicated = [&](int key) {
        auto item = m_equipment.find(key);
        return item != m_equipment.end() && item->second.serverClass != 0 && FitsClass(hero, key);
    };
    if (dedicated(worn)) return false;
    return dedicated(candidate) || candidate > worn;
}

HeroState::Reply HeroState::Equip(Hero& hero, int actionId, const std::vector<int64_t>& asked, Purse& purse) {
    if (actionId == kEquip) {
        const int key = asked.size() > 1 ? static_cast<int>(asked[1]) : 0;
        // The slot comes from the item's table row, not from the request.
        auto item = m_equipment.find(key);
        if (item == m_equipment.end()) return Refuse("Unknown equipment");
        if (hero.gear[item->second.slot - 1] == key) return Refuse("This hero already wears it");
        // Worn pieces stay in the bag's count, so two copies owned and two worn leave none free.
        // For the same reason the piece replaced here needs no return to the bag.
        if (purse.bag.Equipment(key) - WornCopies(key) < 1) return Refuse("Not enough equipment");
        if (!FitsClass(hero, key)) return Refuse("This item is not for this hero's class");
        hero.gear[item->second.slot - 1] = key;
        return Reply{kEquip, NumbersOf({hero.id, key})};
    }
    // Artifacts need key and star and have no class check.
    if (asked.size() < 3) return Refuse("Invalid request");
    const int key = static_cast<int>(asked[1]), star = static_cast<int>(asked[2]);
    if (!m_artifactQuality.count(key)) return Refuse("Unknown artifact");
    if (hero.gear[4] == key && hero.gear[5] == star) return Refuse("This hero already wears it");
    if (purse.bag.Artifact(key, star) - WornArtifacts(key, star) < 1) return Refuse("Not enough artifacts");
    hero.gear[4] = key;
    hero.gear[5] = star;
    return Reply{kEquipArtifact, NumbersOf({hero.id, key, star})};
}

HeroState::Reply HeroState::QuickEquip(Hero& hero, Purse& purse) {
    for (int slot = 1; slot <= 4; ++slot) {
        // Starting from the worn piece means a slot changes only for something better.
        int best = hero.gear[slot - 1];
        for (const auto& [key, item] : m_equipment) {
            if (item.slot != slot || !FitsClass(hero, key) || purse.bag.Equipment(key) - WornCopies(key) < 1)
                continue;
            if (Better(hero, key, best)) best = key;
        }
        // Written before the next slot is searched, so the worn counts stay up to date.
        hero.gear[slot - 1] = best;
    }
    // Artifacts: the higher quality, then the higher star.
    int bestKey = hero.gear[4], bestStar = hero.gear[5];
    auto quality = [this](int key) {
        auto it = m_artifactQuality.find(key);
        return it == m_artifactQuality.end() ? 0 : it->second;
    };
    // Tries each known artifact at stars 1 to 15. Quality decides first: quality 4 at star 1 beats
    // quality 3 at star 9, and the star only breaks a tie.
    for (const auto& [key, q] : m_artifactQuality)
        for (int star = 1; star <= 15; ++star) {
            if (purse.bag.Artifact(key, star) - WornArtifacts(key, star) < 1) continue;
            const bool better =
                bestKey == 0 || q > quality(bestKey) || (q == quality(bestKey) && star > bestStar);
            if (better) {
                bestKey = key;
                bestStar = star;
            }
        }
    hero.gear[4] = bestKey;
    // Without an artifact the star must be 0 as well, since the two places are read as a pair.
    hero.gear[5] = bestKey ? bestStar : 0;
    return Reply{kQuickEquip, NumbersOf({hero.id})};
}

HeroState::Reply HeroState::Unequip(Hero& hero, const std::vector<int64_t>& asked) {
    // Slot 0 takes off everything and slots 1 to 5 one item; a missing slot reads as -1 and is
    // refused.
    const int64_t slot = asked.size() > 1 ? asked[1] : -1;
    if (slot < 0 || slot > kArtifactSlot) return Refuse("Invalid slot");
    bool any = false;
    for (int s = 1; s <= kArtifactSlot; ++s) {
        if (slot != 0 && slot != s) continue;
        int& key = hero.gear[s - 1];
        if (key == 0) continue;
        any = true;
        // Emptying the place is all it takes: the copy becomes free again because WornCopies or
        // WornArtifacts no longer counts it.
        key = 0;
        if (s == kArtifactSlot) hero.gear[5] = 0;
    }
    if (!any) return Refuse("Nothing is worn there");
    return Reply{kUnequip, NumbersOf({hero.id, slot})};
}

// ---- Stones

HeroState::Reply HeroState::StoneStep(Hero& hero, int actionId, const std::vector<int64_t>& asked,
                                      Purse& purse) {
    // Unlocking comes first because it is the one step that needs a hero without a stone; the
    // others end below if there is none.
    if (actionId == kUnlockStone) {
        if (!hero.nft) return Refuse("This zubo can not use this function");
        if (hero.level < kStoneLevel) return Refuse("Upgrade the hero to level 40 to unlock");
        if (hero.stone > 0) return Refuse("The stone slot is open already");
        if (m_stones.empty()) return Refuse("No stone to give");
        hero.stone = m_stones.front().id;
        hero.stoneEffect = m_stones.front().effects.empty() ? std::string() : m_stones.front().effects[0];
        return Reply{kUnlockStone, NumbersOf({hero.id, hero.stone})};
    }
    const Stone* stone = FindStone(hero.stone);
    if (hero.stone <= 0 || !stone) return Refuse("This hero has no stone");
    auto faction = m_statics.count(hero.heroKey) ? m_statics.at(hero.heroKey).serverFaction : 0;
    // A faction without an entry adds no extra cost, leaving just the amounts the step itself
    // adds.
    auto epicCost = [faction](const std::map<int, std::vector<int64_t>>& costs) {
        auto it = costs.find(faction);
        return it == costs.end() ? Costs{} : CostsOfPreview(it->second);
    };
    switch (actionId) {
        case kStoneInfo: {
            // Levels of a stone are neighbouring ids, so the next level is the id plus one; at the
            // top there is none and its effect is sent as an empty text.
            const Stone* next = FindStone(hero.stone + 1);
            const std::string nextEffect = next && !next->effects.empty() ? next->effects[0] : std::string();
            return Reply{kStoneInfo, NumbersOf({hero.stone}, {hero.stoneEffect, nextEffect})};
        }
        case kUpgradeStone: {
            const Stone* next = FindStone(hero.stone + 1);
            if (!next) return Refuse("This stone is at its top level");
            // With a 1 as second number the player pays gems on top and the hero keeps its present
            // effect; otherwise the first effect of the next stone replaces it.
            const bool keep = asked.size() > 1 && asked[1] == 1;
            Costs costs = epicCost(stone->upgrade);
            costs.emplace_back(kPelk, stone->upgradePelk);
            if (keep) costs.emplace_back(kGem, stone->retainGem);
            auto reward = Pay(costs, purse);
            if (!reward) return Refuse("Not enough pelk");
            hero.stone = next->id;
            if (!keep) hero.stoneEffect = next->effects.empty() ? std::string() : next->effects[0];
            // A converted effect still waiting came from the stone's former level, so it can no
            // longer be saved.
            hero.candidateEffect.reset();
            return Reply{kUpgradeStone, NumbersOf(Join({hero.stone}, *reward), {hero.stoneEffect})};
        }
        default: {  // convert: the next of the stone's effects as the candidate
            Costs costs = epicCost(stone->convert);
            costs.emplace_back(kPelk, stone->convertPelk);
            auto reward = Pay(costs, purse);
            if (!reward) return Refuse("Not enough pelk");
            const auto& effects = stone->effects;
            auto at = std::find(effects.begin(), effects.end(), hero.stoneEffect);
            // With three effects, the second leads to the third and the third back to the first. A
            // text that is not in the list starts at the first. An empty list also takes the 0
            // branch, which avoids a modulo by zero.
            const size_t index = at == effects.end() ? 0 : size_t(at - effects.begin() + 1) % effects.size();
            // The hero's own effect stays in force; the new one only waits here until the save
            // request takes it over.
            hero.candidateEffect = effects.empty() ? hero.stoneEffect : effects[index];
            m_convertingHero = hero.id;
            return Reply{kConvertStone, NumbersOf(Join({hero.stone}, *reward), {*hero.candidateEffect})};
        }
    }
}

// ---- E-skills, epic equipment

HeroState::Reply HeroState::PickESkill(Hero& hero, const std::vector<int64_t>& asked) {
    if (asked.size() < 3) return Refuse("Invalid request");
    const int64_t group = asked[1], index = asked[2];
    // Group 3 needs star 13. The test on the group also keeps the index below within five places.
    if (group < 1 || group > 5 || hero.star < kFirstESkillStar + group)
        return Refuse("This e-skill group is locked");
    auto rows = m_eskillsByStar.find(kFirstESkillStar + static_cast<int>(group));
    if (index < 0 || rows == m_eskillsByStar.end() || index >= rows->second) return Refuse("Invalid e-skill");
    // Choosing group 3 first makes the list {-1, -1, choice}: the groups skipped are marked as not
    // chosen.
    if (hero.eskills.size() < size_t(group)) hero.eskills.resize(size_t(group), -1);
    hero.eskills[size_t(group - 1)] = static_cast<int>(index);
    return Reply{kPickESkill, NumbersOf({hero.id, group, index})};
}

// Four flags in the order attack level, attack tier, armor level, armor tier, each 1 when the next
// step is allowed and affordable now. A hero without epic equipment gets zeros.
std::vector<int64_t> HeroState::EpicFlags(const Hero& hero, const Purse& purse) const {
    if (!hero.epic) return {0, 0, 0, 0};
    auto held = [&purse](int key) {
        // Looks the item up without inserting it, since asking for flags must not change the
        // purse.
        auto it = purse.consumables.find(key);
        return it == purse.consumables.end() ? 0 : it->second;
    };
    auto enhance = [&](int64_t level) {
        // The price grows with the level reached: from level 3 the next one costs four times the
        // base gold.
        return level < m_epic.maxEnhance && purse.gold >= m_epic.enhanceGold * (level + 1) ? 1 : 0;
    };
    auto upgrade = [&](int64_t tier) {
        // A tier needs the gold and the items together, both multiplied by the tier reached.
        return tier < m_epic.maxUpgrade && purse.gold >= m_epic.upgradeGold * (tier + 1) &&
                       held(static_cast<int>(m_epic.upgradeItem)) >= m_epic.upgradeItemCount * (tier + 1)
                   ? 1
                   : 0;
    };
    const Epic& e = *hero.epic;
    return {enhance(e.attackLevel), upgrade(e.attackTier), enhance(e.armorLevel), upgrade(e.armorTier)};
}

std::vector<int64_t> HeroState::EpicFlagsOf(int64_t id, const Purse& purse) const {
    const Hero* hero = Find(id);
    return hero ? EpicFlags(*hero, purse) : std::vector<int64_t>{0, 0, 0, 0};
}

// Overwrites the levels without charging anything; false means the hero is unknown or unsynced.
bool HeroState::SetEpic(int64_t id, const Epic& epic) {
    Hero* hero = Owned({id});
    if (!hero) return false;
    hero->epic = epic;
    return true;
}

// Puts the artifact on without asking the bag or the artifact table, so both are the caller's to
// check.
bool HeroState::SetArtifact(int64_t id, int key, int star) {
    Hero* hero = Owned({id});
    if (!hero) return false;
    hero->gear[4] = key;
    hero->gear[5] = star;
    return true;
}

HeroState::Reply HeroState::EpicReply(int actionId, const Hero& hero, const Purse& purse) const {
    pbdson::ListCommonVector list;
    // Equipment that is still locked is told by a single 0 in place of the full list.
    if (!hero.epic) {
        list.aVector() = {VectorOf({0})};
        return Reply{actionId, Bytes(list)};
    }
    // After the twelve bonus numbers come the prices, three rows for attack and three for armor:
    // enhancing gold, upgrade items, upgrade gold. The flags and the two maxima close the list.
    // Attack level 3 shows 300 now and 400 next, at four times the enhancing gold, the same prices
    // EpicFlags tests against.
    const Epic& e = *hero.epic;
    // Bonuses: 100 a level, 5 % a tier.
    list.aVector() = {
        VectorOf({e.attackLevel, e.attackLevel * 100, e.attackTier, e.attackTier * 5, e.armorLevel,
                  e.armorLevel * 100, e.armorTier, e.armorTier * 5, (e.attackLevel + 1) * 100,
                  (e.attackTier + 1) * 5, (e.armorLevel + 1) * 100, (e.armorTier + 1) * 5}),
        VectorOf({kRewardGold, m_epic.enhanceGold * (e.attackLevel + 1)}),
        VectorOf({kRewardMaterial, kMaterialConsumable, m_epic.upgradeItem,
                  m_epic.upgradeItemCount * (e.attackTier + 1)}),
        VectorOf({kRewardGold, m_epic.upgradeGold * (e.attackTier + 1)}),
        VectorOf({kRewardGold, m_epic.enhanceGold * (e.armorLevel + 1)}),
        VectorOf({kRewardMaterial, kMaterialConsumable, m_epic.upgradeItem,
                  m_epic.upgradeItemCount * (e.armorTier + 1)}),
        VectorOf({kRewardGold, m_epic.upgradeGold * (e.armorTier + 1)}),
        VectorOf(EpicFlags(hero, purse)),
        VectorOf({m_epic.maxEnhance, m_epic.maxUpgrade}),
    };
    return Reply{actionId, Bytes(list)};
}

// Costs nothing: quality 5 or 6 and level 140 are enough, and the purse is only read for the flags
// in the reply.
HeroState::Reply HeroState::EpicUnlock(Hero& hero, Purse& purse) {
    auto stat = m_statics.find(hero.heroKey);
    const bool eligible = stat != m_statics.end() && (stat->second.quality == 5 || stat->second.quality == 6);
    if (!eligible || hero.level < kEpicLevel) return Refuse("This hero can not use special equipment");
    if (hero.epic) return Refuse("The special equipment is unlocked already");
    hero.epic = Epic{1, 1, 1, 1};
    return EpicReply(kEpicUnlock, hero, purse);
}

// ---- Gems, capacity, sync

HeroState::Reply HeroState::GemStep(int actionId, const std::vector<int64_t>& asked, Purse& purse) {
    // A worn gem is recorded twice, as an id in the hero's slot and as the hero's id in the gem's
    // longs[2], where 0 means free. Every step here has to change both. Also read are longs[0],
    // the gem's id, longs[4], its class, and longs[5], its quality.
    auto gemOf = [&purse](int64_t id) { return purse.bag.FindGem(id); };
    if (actionId == kUnequipGem) {
        // This request names a gem, not a hero, which is why Answer sends gem steps here before it
        // looks for a hero.
        BagState::Gem* gem = asked.empty() ? nullptr : gemOf(asked[0]);
        if (!gem) return Refuse("Gem not found");
        // Remembered before the link is cleared, because the reply names the hero who wore it.
        const int64_t wearer = gem->longs[2];
        if (Hero* hero = Owned({wearer}))
            for (int64_t& slot : hero->gems) slot = slot == gem->longs[0] ? 0 : slot;
        gem->longs[2] = 0;
        return Reply{kUnequipGem, NumbersOf({wearer})};
    }
    Hero* hero = Owned(asked);
    if (!hero) return Refuse("Hero not found");
    if (hero->level < kGemLevel) return Refuse("Gems open at level 100");
    const int heroClass = m_statics.count(hero->heroKey) ? m_statics.at(hero->heroKey).serverClass : 0;
    auto wear = [&](int slot, BagState::Gem& gem) {
        // Frees the gem that was in the slot first; otherwise it would go on naming this hero and
        // could not be worn again.
        if (BagState::Gem* old = gemOf(hero->gems[slot])) old->longs[2] = 0;
        hero->gems[slot] = gem.longs[0];
        gem.longs[2] = hero->id;
    };
    if (actionId == kEquipGem) {
        if (asked.size() < 3 || asked[2] < 0 || asked[2] > 3) return Refuse("Invalid slot");
        BagState::Gem* gem = gemOf(asked[1]);
        if (!gem) return Refuse("Gem not found");
        // A gem worn by any hero, this one included, has to be taken off before it can be placed.
        if (gem->longs[2] != 0) return Refuse("This gem is worn");
        if (gem->longs[4] != heroClass) return Refuse("This gem is not for this hero's class");
        wear(static_cast<int>(asked[2]), *gem);
        return Reply{kEquipGem, NumbersOf({hero->id, gem->longs[0]})};
    }
    // Auto: every empty slot takes the free gem of the hero's class with the highest quality.
    for (int slot = 0; slot < 4; ++slot) {
        if (hero->gems[slot] != 0) continue;
        BagState::Gem* best = nullptr;
        // Among equal qualities the first in the bag wins. Wearing it marks it at once, so the
        // next slot cannot pick it again.
        for (BagState::Gem& gem : purse.bag.MutableGems())
            if (gem.longs[2] == 0 && gem.longs[4] == heroClass && (!best || gem.longs[5] > best->longs[5]))
                best = &gem;
        if (best) wear(slot, *best);
    }
    return Reply{kAutoGems, NumbersOf({hero->gems[0], hero->gems[1], hero->gems[2], hero->gems[3]})};
}

HeroState::Reply HeroState::BuyCapacity(Purse& purse) {
    auto reward = Pay({{kGem, m_capacityGem}}, purse);
    if (!reward) return Refuse("Not enough gem");
    // Raised only after the payment, which was made at the old price. The reply then tells the
    // price of the next purchase and the new capacity.
    m_capacity += m_capacityStep;
    m_capacityGem += m_capacityGemStep;
    return Reply{kBuyCapacity, NumbersOf(Join({m_capacityGem, m_capacity}, *reward))};
}

// Follows the order of the ids asked and, unlike Listed, includes unsynced heroes; unknown ids are
// skipped.
pbdson::PbListHero HeroState::ListedOf(const std::vector<int64_t>& ids) const {
    pbdson::PbListHero list;
    for (int64_t id : ids)
        if (const Hero* hero = Find(id)) list.aHero().push_back(Record(*hero));
    return list;
}

// Hands over the six gear places and empties them without touching the bag. An empty result means
// there is no such hero, while a hero wearing nothing gives six zeros.
std::vector<int> HeroState::TakeGear(int64_t id) {
    auto it = std::find_if(m_heroes.begin(), m_heroes.end(), [id](const Hero& h) { return h.id == id; });
    if (it == m_heroes.end()) return {};
    std::vector<int> gear(std::begin(it->gear), std::end(it->gear));
    std::fill(std::begin(it->gear), std::end(it->gear), 0);
    return gear;
}

// Replaces whatever id the hero came with by the highest one held plus 1, so the first hero of an
// empty list gets 1. Pointers to other heroes may end here, as the list can move.
int64_t HeroState::AddHero(Hero hero) {
    int64_t top = 0;
    for (const Hero& h : m_heroes) top = std::max(top, h.id);
    hero.id = top + 1;
    m_heroes.push_back(std::move(hero));
    return m_heroes.back().id;
}

HeroState::Reply HeroState::Sync() {
    pbdson::PbListHero list;
    for (Hero& hero : m_heroes)
        if (hero.unsynced) {
            // Cleared as the hero is sent, so each one is delivered once and a second sync answers
            // with an empty list. From then on Owned finds the hero.
            hero.unsynced = false;
            list.aHero().push_back(Record(hero));
        }
    return Reply{kSync, Bytes(list)};
}

}  // namespace devserver
