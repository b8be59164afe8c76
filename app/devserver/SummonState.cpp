/*
 * Turns a numbered request into changes to the player's heroes, gems and items, plus the reply
 * that reports them. Answer picks the handler; the draw handlers choose table keys with Pick, and
 * Grant makes heroes of them and builds the push that goes ahead of the reply, while Pay takes
 * what a request costs. Load has to run first, as it fills the hero table and the two maps between
 * five-star and ten-star keys. The random engine, the free-draw times, the energy and the pending
 * blessing carry over from one request to the next.
 */
#include "SummonState.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "BagState.h"
#include "HeroState.h"
#include "StateTables.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;
using StateTables::Cell;
using StateTables::ReadJson;

constexpr int kPush = 1, kSyncHero = 1004;
constexpr int kStatus = 210, kDraw = 211, kOrb = 212, kBless = 213, kCancel = 214, kPrices = 215,
              kEnergy = 233;
constexpr int kReplace = 241, kRegress = 242, kReplaceReturn = 244;
constexpr int kRewardGem = 2, kRewardMaterial = 3, kRewardHero = 5, kMaterialConsumable = 1;
// Keys of the player's consumables, except -1, which is no item: it tells Pay to take gems
// instead.
constexpr int kBasicScroll = 14, kHeroicScroll = 15, kOrbItem = 16, kStone = 33, kGemKey = -1;
constexpr int kRegressStones = 5;

// What each draw type takes: the free draw it uses (0 basic, 1 heroic, -1 none), the item paid (or the
// gem price index), the heroes drawn and whether it is heroic.
struct DrawType {
    // Which fields count depends on the others: item is read only when free is -1, and gemPrice
    // only when item is kGemKey.
    int type, free, item, gemPrice, count;
    bool heroic;
};
constexpr DrawType kDraws[] = {
    {1, 0, 0, -1, 1, false},      {2, -1, kBasicScroll, -1, 1, false}, {3, -1, kBasicScroll, -1, 10, false},
    {4, 1, 0, -1, 1, true},       {5, -1, kHeroicScroll, -1, 1, true}, {6, -1, kHeroicScroll, -1, 10, true},
    {7, -1, kGemKey, 0, 1, true}, {8, -1, kGemKey, 1, 10, true},
};

// The table's faction of each word the orb draw sends ("dark" names both dark and light).
struct FactionWord {
    const char* word;
    const char* factions[2];
};
constexpr FactionWord kWords[] = {
    {"dark", {"dark", "light"}}, {"shadow", {"shadow", ""}}, {"fortress", {"fortress", ""}},
    {"forest", {"forest", ""}},  {"abyss", {"abyss", ""}},
};

// The regress return by star: copies of the five-star form.
constexpr std::pair<int, int> kRegressCopies[] = {{10, 5}, {11, 6}, {12, 7}, {13, 7}, {14, 8}, {15, 9}};

std::vector<uint8_t> Numbers(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return Bytes(v);
}

void Append(std::vector<int64_t>& to, const std::vector<int64_t>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Regress is the default branch of Answer, so an id added here without its own case there would
// run as a regress.
bool SummonState::Answers(int id) {
    return id == kStatus || id == kDraw || id == kOrb || id == kBless || id == kCancel || id == kPrices ||
           id == kEnergy || id == kReplace || id == kRegress;
}

void SummonState::Load(const std::filesystem::path& dataDir, std::map<int, int64_t>& consumables,
                       int64_t now) {
    // Only rows with release 1 enter m_statics, so no draw can yield another hero.
    for (const auto& row : ReadJson(dataDir / "src/tables/db_heroes.json"))
        if (row.is_object() && Cell(row, "release") == 1)
            m_statics[static_cast<int>(Cell(row, "id"))] = {row.value("type", std::string()),
                                                            static_cast<int>(Cell(row, "star")),
                                                            static_cast<int>(Cell(row, "rank"))};
    for (const auto& row : ReadJson(dataDir / "resources/_Pack/Db_En/db_tuong_link.json"))
        if (row.is_object() && Cell(row, "id_5star") > 0 && Cell(row, "id_10star") > 0) {
            // Kept both ways: AwakenReplace goes from the five-star copies to their ten-star form,
            // Regress goes back.
            m_tenOfFive[static_cast<int>(Cell(row, "id_5star"))] = static_cast<int>(Cell(row, "id_10star"));
            m_fiveOfTen[static_cast<int>(Cell(row, "id_10star"))] = static_cast<int>(Cell(row, "id_5star"));
        }
    const json file = ReadJson(dataDir / "devserver/player/summon.json");
    if (!file.is_object()) return;
    m_random.seed(static_cast<uint32_t>(file.value("seed", 51)));
    for (const auto& c : file.value("consumables", json::array()))
        if (c.is_array() && c.size() >= 2) consumables[c[0].get<int>()] += c[1].get<int64_t>();
    // Copies two numbers at most, so a short list leaves the remaining default: freeSeconds [600]
    // changes the basic wait and keeps 86400 for the heroic one.
    auto pair = [&file](const char* key, int64_t(&out)[2]) {
        const auto v = file.value(key, std::vector<int64_t>{});
        for (size_t i = 0; i < 2 && i < v.size(); ++i) out[i] = v[i];
    };
    pair("freeSeconds", m_freeSeconds);
    pair("gemPrice", m_gemPrice);
    pair("blessing", m_blessing);
    const auto energy = file.value("energy", std::vector<int>{});
    if (energy.size() >= 2) {
        m_energy = energy[0];
        m_maxEnergy = energy[1];
    }
    m_basicStars = file.value("basicStars", m_basicStars);
    m_heroicStars = file.value("heroicStars", m_heroicStars);
    m_orbStars = file.value("orbStars", m_orbStars);
    (void)now;
}

SummonState::Reply SummonState::Refuse(const std::string& text) const {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{{}, {kPush, Bytes(v)}};
}

// Purse comes by value but holds references, so what a handler takes or gives reaches the caller's
// player. Ids should have passed Answers first, since an unlisted one lands in Regress.
SummonState::Reply SummonState::Answer(int actionId, const std::vector<int64_t>& asked,
                                       const std::vector<std::string>& texts, Purse purse, int64_t now) {
    switch (actionId) {
        case kStatus:
            return Status(now);
        case kDraw:
            return asked.empty() ? Refuse("No summon type") : Draw(static_cast<int>(asked[0]), purse, now);
        case kEnergy:
            return EnergyDraw(purse);
        case kOrb:
            return OrbDraw(asked, texts, purse);
        case kPrices:
            return Reply{{}, {kPrices, Numbers({m_blessing[0], m_blessing[1]})}};
        case kBless:
            return Bless(asked, purse);
        case kCancel:
            return Cancel(purse);
        case kReplace:
            return AwakenReplace(asked, purse);
        default:
            return Regress(asked, purse);
    }
}

SummonState::Reply SummonState::Status(int64_t now) const {
    // Seconds left, not a clock time; 0 means the free draw is ready. A draw that comes back at
    // 86900, asked about at 500, shows 86400.
    auto left = [&](int i) { return std::max<int64_t>(0, m_freeAt[i] - now); };
    return Reply{
        {},
        {kStatus, Numbers({left(0), left(1), m_gemPrice[0], m_gemPrice[1], 0, 0, 0, m_energy, m_maxEnergy})}};
}

// Draws with replacement, so one batch can hold the same key twice. The pool follows the map's
// sorted key order, which keeps seeded picks repeatable.
template <class Keep>
std::vector<int> SummonState::Pick(int count, Keep keep) {
    std::vector<int> pool;
    for (const auto& [key, row] : m_statics)
        if (keep(row)) pool.push_back(key);
    std::vector<int> out;
    // An empty pool must leave here: size minus one would wrap to the largest size_t and the index
    // would run past the end.
    if (pool.empty()) return out;
    std::uniform_int_distribution<size_t> at(0, pool.size() - 1);
    for (int i = 0; i < count; ++i) out.push_back(pool[at(m_random)]);
    return out;
}

// Adds one hero for each key, repeated keys included, and writes a triple {5, new id, key} for
// each into the records the caller appends to its reply.
std::pair<std::vector<int64_t>, SummonState::Action> SummonState::Grant(const std::vector<int>& keys,
                                                                        HeroState& heroes) {
    std::vector<int64_t> records, ids;
    for (int key : keys) {
        HeroState::Hero hero;
        hero.heroKey = key;
        const auto row = m_statics.find(key);
        // Regress takes its keys from the link table, which may name a hero missing from
        // m_statics; that one gets star 1.
        hero.star = row == m_statics.end() ? 1 : row->second.star;
        const int64_t id = heroes.AddHero(hero);
        ids.push_back(id);
        Append(records, {kRewardHero, id, key});
    }
    return {records, Action{kSyncHero, Bytes(heroes.ListedOf(ids))}};
}

// Takes the whole amount or nothing; an empty result means too little is held. The record gives
// the balance left and the negative amount: 10 of item 16 from 50 held gives {3, 1, 16, 40, -10}.
std::optional<std::vector<int64_t>> SummonState::Pay(int key, int64_t amount, Purse& purse) {
    if (key == kGemKey) {
        if (purse.gem < amount) return std::nullopt;
        purse.gem -= amount;
        return std::vector<int64_t>{kRewardGem, purse.gem, -amount};
    }
    int64_t& held = purse.consumables[key];
    if (held < amount) return std::nullopt;
    held -= amount;
    return std::vector<int64_t>{kRewardMaterial, kMaterialConsumable, key, held, -amount};
}

SummonState::Reply SummonState::Draw(int type, Purse& purse, int64_t now) {
    const DrawType* draw = nullptr;
    for (const DrawType& d : kDraws)
        if (d.type == type) draw = &d;
    if (!draw) return Refuse("This summon is not open");
    std::vector<int64_t> records;
    if (draw->free >= 0) {
        if (m_freeAt[draw->free] > now) return Refuse("The free summon is not ready");
    } else {
        // A gem price covers the whole batch; scrolls are paid one for each hero.
        const int64_t amount = draw->item == kGemKey ? m_gemPrice[draw->gemPrice] : draw->count;
        auto paid = Pay(draw->item, amount, purse);
        if (!paid) return Refuse(draw->item == kGemKey ? "Not enough gems" : "Not enough scrolls");
        records = *paid;
    }
    const std::vector<int>& stars = draw->heroic ? m_heroicStars : m_basicStars;
    const std::vector<int> keys =
        Pick(draw->count, [&stars](const Static& s) { return Contains(stars, s.star); });
    if (keys.empty()) return Refuse("No hero to summon");
    // The wait starts only now, after the pick, so a refused free draw stays available.
    if (draw->free >= 0) m_freeAt[draw->free] = now + m_freeSeconds[draw->free];
    m_energy += draw->count;
    auto [heroes, push] = Grant(keys, purse.heroes);
    Append(records, heroes);
    return Reply{{std::move(push)}, {kDraw, Numbers(std::move(records))}};
}

SummonState::Reply SummonState::EnergyDraw(Purse& purse) {
    // A maximum of 0 or less would make the bar count as full at every request, so it is refused
    // first.
    if (m_maxEnergy <= 0 || m_energy < m_maxEnergy) return Refuse("The energy bar is not full");
    const std::vector<int> keys =
        Pick(1, [this](const Static& s) { return Contains(m_heroicStars, s.star); });
    if (keys.empty()) return Refuse("No hero to summon");
    // Takes one bar and leaves the rest, since Draw does not cap the energy: 105 of 100 becomes 5,
    // the first number of the reply.
    m_energy -= m_maxEnergy;
    auto [heroes, push] = Grant(keys, purse.heroes);
    std::vector<int64_t> numbers{m_energy};
    Append(numbers, heroes);
    return Reply{{std::move(push)}, {kEnergy, Numbers(std::move(numbers))}};
}

SummonState::Reply SummonState::OrbDraw(const std::vector<int64_t>& asked,
                                        const std::vector<std::string>& texts, Purse& purse) {
    const int64_t n = asked.empty() ? 0 : asked[0];
    // Must come before Pay and the cast to int: a negative count would add orbs instead of taking
    // them.
    if (n != 1 && n != 10) return Refuse("Summon 1 or 10");
    const FactionWord* word = nullptr;
    for (const FactionWord& w : kWords)
        if (!texts.empty() && texts[0] == w.word) word = &w;
    if (!word) return Refuse("Choose a faction");
    auto keep = [this, word](const Static& s) {
        return Contains(m_orbStars, s.star) &&
               (s.faction == word->factions[0] || s.faction == word->factions[1]);
    };
    // A trial pick shows that the pool has a hero before the orbs are taken. It can also advance
    // the random engine, so removing it would change what a seed yields.
    if (Pick(1, keep).empty()) return Refuse("No hero of this faction");
    auto paid = Pay(kOrbItem, n, purse);
    if (!paid) return Refuse("Not enough orbs");
    auto [heroes, push] = Grant(Pick(static_cast<int>(n), keep), purse.heroes);
    std::vector<int64_t> records = *paid;
    Append(records, heroes);
    return Reply{{std::move(push)}, {kOrb, Numbers(std::move(records))}};
}

SummonState::Reply SummonState::Bless(const std::vector<int64_t>& asked, Purse& purse) {
    HeroState::Hero* hero = asked.empty() ? nullptr : purse.heroes.Mutable(asked[0]);
    if (!hero) return Refuse("No such hero");
    const auto row = m_statics.find(hero->heroKey);
    if (hero->star != 5 || row == m_statics.end() || row->second.faction == "light" ||
        row->second.quality > 5)
        return Refuse("This hero cannot be replaced");
    const std::string faction = row->second.faction;
    const int oldKey = hero->heroKey;
    // Another hero of the faction when there is one.
    std::vector<int> others;
    for (const auto& [key, s] : m_statics)
        if (key != oldKey && s.star == 5 && s.faction == faction) others.push_back(key);
    // A faction with no other five-star hero in the table takes another hero of the faction, then any.
    for (const auto& [key, s] : m_statics)
        if (others.empty() && key != oldKey && s.faction == faction && s.faction != "light")
            others.push_back(key);
    // Since empty() is tested again for each row, a fallback takes just the first fitting key, and
    // the random choice below then has one candidate.
    for (const auto& [key, s] : m_statics)
        if (others.empty() && key != oldKey && s.faction != "light") others.push_back(key);
    if (others.empty()) return Refuse("No other hero to give");
    // The five-star price, as other stars were refused above; paying after the candidates are
    // known keeps a refusal free of charge.
    auto paid = Pay(kGemKey, m_blessing[1], purse);
    if (!paid) return Refuse("Not enough gems");
    std::uniform_int_distribution<size_t> at(0, others.size() - 1);
    const int newKey = others[at(m_random)];
    // A blessing not kept or cancelled before is kept now.
    m_pending = std::pair{hero->id, oldKey};
    // Only the key changes: the hero keeps its id, level and star, even when a fallback gave a key
    // of another star.
    hero->heroKey = newKey;
    std::vector<int64_t> numbers{newKey};
    Append(numbers, *paid);
    return Reply{{}, {kBless, Numbers(std::move(numbers))}};
}

SummonState::Reply SummonState::Cancel(Purse& purse) {
    if (!m_pending) return Refuse("No replacement to cancel");
    const auto [id, oldKey] = *m_pending;
    m_pending.reset();
    HeroState::Hero* hero = purse.heroes.Mutable(id);
    if (!hero) return Refuse("No such hero");
    // Only the key goes back; the gems paid for the blessing stay spent.
    hero->heroKey = oldKey;
    return Reply{{}, {kCancel, Numbers({id, oldKey})}};
}

SummonState::Reply SummonState::AwakenReplace(const std::vector<int64_t>& asked, Purse& purse) {
    HeroState::Hero* hero = asked.empty() ? nullptr : purse.heroes.Mutable(asked[0]);
    if (!hero || hero->star < 10) return Refuse("This hero cannot be changed");
    const int s = hero->star;
    // Star 10 needs 5 stones and 20 copies, star 15 needs 10 and 45, and above 15 it stays at 10
    // and 50.
    const int stones = s <= 15 ? s - 5 : 10;
    const size_t need = s <= 15 ? static_cast<size_t>(5 * s - 30) : 50;
    // asked holds at least the hero id here, or hero would be null, so begin() + 1 is valid.
    const std::vector<int64_t> materials(asked.begin() + 1, asked.end());
    if (materials.size() != need) return Refuse("The copies do not match");
    int fiveKey = -1;
    // Each material must exist, differ from the hero itself, have five stars and share one key,
    // which the first one sets.
    for (int64_t id : materials) {
        const HeroState::Hero* m = purse.heroes.Find(id);
        if (!m || id == hero->id || m->star != 5 || (fiveKey > 0 && m->heroKey != fiveKey))
            return Refuse("The copies do not match");
        fiveKey = m->heroKey;
    }
    // One id listed twice would otherwise count as two copies.
    if (std::set<int64_t>(materials.begin(), materials.end()).size() != materials.size())
        return Refuse("The copies do not match");
    const auto ten = m_tenOfFive.find(fiveKey);
    if (ten == m_tenOfFive.end() || ten->second == hero->heroKey) return Refuse("The copies do not match");
    auto paid = Pay(kStone, stones, purse);
    if (!paid) return Refuse("Not enough regression stones");
    // Read before the materials are removed, so nothing goes through the hero pointer afterwards.
    const int64_t heroId = hero->id;
    hero->heroKey = ten->second;
    const std::vector<int64_t> head{heroId, ten->second, hero->level, hero->star, 0};
    for (int64_t id : materials) {
        purse.heroes.RemoveGear(id, purse.bag);
        purse.heroes.Remove(id);
    }
    pbdson::ListCommonVector list;
    for (const auto& v : {head, *paid}) {
        pbdson::CommonVector c;
        c.aLong() = v;
        list.aVector().push_back(std::move(c));
    }
    return Reply{{}, {kReplaceReturn, Bytes(list)}};
}

SummonState::Reply SummonState::Regress(const std::vector<int64_t>& asked, Purse& purse) {
    const HeroState::Hero* hero = asked.empty() ? nullptr : purse.heroes.Find(asked[0]);
    if (!hero) return Refuse("No such hero");
    // Stays 0 for a star outside 10 to 15, which is refused below; star 12 gives 7.
    int copies = 0;
    for (const auto& [star, n] : kRegressCopies)
        if (star == hero->star) copies = n;
    const auto five = m_fiveOfTen.find(hero->heroKey);
    if (copies == 0 || five == m_fiveOfTen.end()) return Refuse("This hero cannot be regressed");
    auto paid = Pay(kStone, kRegressStones, purse);
    if (!paid) return Refuse("Not enough regression stones");
    const int64_t id = hero->id;
    purse.heroes.RemoveGear(id, purse.bag);
    purse.heroes.Remove(id);
    // The five-star key repeated: a ten-star hero yields five equal keys, and so five separate
    // heroes.
    auto [heroes, push] = Grant(std::vector<int>(static_cast<size_t>(copies), five->second), purse.heroes);
    std::vector<int64_t> records = *paid;
    Append(records, heroes);
    return Reply{{std::move(push)}, {kRegress, Numbers(std::move(records))}};
}

}  // namespace devserver
