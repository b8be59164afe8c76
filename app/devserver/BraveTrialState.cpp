/*
 * Plays the brave trials from state held in memory. Load fills that state from one JSON file, and
 * Answer picks a handler by action id; the handler makes its checks, changes the trial together
 * with the caller's purse, and encodes the reply. The newer and the older trial share opponents,
 * win reward, open state and battle counter, but each has its own stage and chest handling.
 * Nothing is written back to the file, so progress lasts as long as the object.
 */
#include "BraveTrialState.h"

#include <algorithm>

#include "StateTables.h"
#include "battle/BattleRecordGenerator.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;
using StateTables::Cell;
using StateTables::ReadJson;
using Reply = BraveTrialState::Reply;

constexpr int kPush = 1;
constexpr int kOpening = 655, kStatus = 656, kBuyBadge = 657, kAttack = 658, kRevive = 659, kHeal = 660,
              kBuff = 661, kOpenChest = 662;
constexpr int kOlderOpening = 311, kOlderStatus = 312, kOlderChest = 313, kOlderAttack = 314;
constexpr int kModePractice = 16;
constexpr int kMaxBadgeBuy = 500;
constexpr int kTeamSlots = 6;
constexpr int kOlderStages = 10;
constexpr int kBattleTurns = 6;
constexpr int64_t kPriceEnd = -1;

// The reply carries kPush in place of the asked action id, so handlers return it before they
// change any trial field.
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

// Reads a list of [key, amount] pairs and skips entries of another shape: [[57, 2], [8]] gives one
// cost, 2 of key 57. Both members of a pair must be numbers, as get throws on other types.
HeroState::Costs CostsOf(const json& list) {
    HeroState::Costs costs;
    if (list.is_array())
        for (const auto& pair : list)
            if (pair.is_array() && pair.size() == 2)
                costs.emplace_back(pair[0].get<int>(), pair[1].get<int64_t>());
    return costs;
}

constexpr int kGoldKey = 1001, kGemKey = 1000;

// Gold and gems as their own records, other keys as consumables.
void AppendPreview(std::vector<int64_t>& out, const HeroState::Costs& costs) {
    // The records differ in length, and their first number tells them apart: 500 of key 1001
    // followed by 2 of key 57 appends 1, 500, 3, 1, 57, 2.
    for (const auto& [key, n] : costs) {
        if (key == kGoldKey)
            out.insert(out.end(), {1, n});
        else if (key == kGemKey)
            out.insert(out.end(), {2, n});
        else
            out.insert(out.end(), {3, 1, key, n});
    }
}

}  // namespace

// Tests only the ends of two unbroken id ranges. A new action has to be added here and in the
// switch of Answer; an id accepted here without a case there ends in the default refusal.
bool BraveTrialState::Answers(int actionId) {
    return (actionId >= kOpening && actionId <= kOpenChest) ||
           (actionId >= kOlderOpening && actionId <= kOlderAttack);
}

// When the file does not yield an object, this returns with the header's defaults in place and
// Loaded still false. Opponents and offers are appended to their lists, so call it once per
// object.
void BraveTrialState::Load(const std::filesystem::path& dataDir) {
    const json root = ReadJson(dataDir / "devserver/player/bravetrial.json");
    if (!root.is_object()) return;
    m_openState = static_cast<int>(Cell(root, "openState"));
    m_openSeconds = Cell(root, "openSeconds");
    m_stage = static_cast<int>(Cell(root, "stage"));
    m_feeBuy = Cell(root, "feeBuy");
    m_feeBless = Cell(root, "feeBless");
    m_feeHeal = Cell(root, "feeHeal");
    m_feeRevive = Cell(root, "feeRevive");
    m_damage = static_cast<int>(Cell(root, "damage"));
    m_startBadges = Cell(root, "badges");
    // Reads at most three counters; a shorter list leaves the remaining ones as they were.
    if (auto it = root.find("bless"); it != root.end() && it->is_array())
        for (size_t i = 0; i < 3 && i < it->size(); ++i) m_bless[i] = (*it)[i].get<int64_t>();
    // JSON object keys are text, so the hero id "12" goes through stoll, which throws on a key
    // that does not begin with a number.
    if (auto it = root.find("health"); it != root.end() && it->is_object())
        for (const auto& [id, percent] : it->items()) m_health[std::stoll(id)] = percent.get<int>();
    for (const auto& row : root.value("opponents", json::array())) {
        Opponent o;
        o.name = row.value("name", "");
        o.level = static_cast<int>(Cell(row, "level"));
        o.power = Cell(row, "power");
        o.avatar = row.value("avatar", std::vector<int>{});
        o.clan = row.value("clan", "");
        o.pet = static_cast<int>(Cell(row, "pet"));
        o.heroKeys = row.value("heroes", std::vector<int>{});
        o.awards = row.value("awards", std::vector<int32_t>{});
        o.extra = row.value("extra", std::vector<int32_t>{});
        m_opponents.push_back(std::move(o));
    }
    for (const auto& row : root.value("market", json::array())) {
        Offer offer;
        offer.level = static_cast<int>(Cell(row, "level"));
        // A price is one bare pair, while CostsOf expects a list of pairs, hence the wrapping:
        // [57, 3] becomes [[57, 3]] and gives key 57, price 3. An empty price leaves the Offer
        // defaults, 0 badges.
        const auto price = CostsOf(json::array({row.value("price", json::array())}));
        if (!price.empty()) {
            offer.priceKey = price[0].first;
            offer.price = price[0].second;
        }
        offer.goods = CostsOf(row.value("goods", json::array()));
        m_market.push_back(std::move(offer));
    }
    m_winReward = CostsOf(root.value("winReward", json::array()));
    const json older = root.value("older", json::object());
    m_olderStage = static_cast<int>(Cell(older, "stage"));
    m_olderChest = Cell(older, "chestAward") == 1;
    m_olderChestsOpened = static_cast<int>(Cell(older, "chestsOpened"));
    m_olderChestReward = CostsOf(older.value("chestReward", json::array()));
    m_loaded = true;
}

int BraveTrialState::HealthOf(int64_t heroId) const {
    auto it = m_health.find(heroId);
    return it == m_health.end() ? 100 : it->second;
}

// Builds the whole ladder afresh on each call and changes nothing. The reply has no stages when no
// opponents were loaded, but the heroes are still listed.
pbdson::PbBraveTrial BraveTrialState::Status(const HeroState& heroes, const HeroState::Purse& purse,
                                             bool older) const {
    pbdson::PbBraveTrial status;
    const int stage = older ? m_olderStage : m_stage;
    status.set_stage(stage);
    status.set_chestAward(older && m_olderChest ? 1 : 0);
    // Fight counts m_stage through both ladders: 0 to 14 is the day, 15 to 29 the night, and 30
    // means everything is cleared. All the listed stages change to night figures together when the
    // count reaches 15.
    const bool night = !older && stage >= kStages;
    const size_t count = older ? kOlderStages : kStages;
    for (size_t i = 0; i < count && !m_opponents.empty(); ++i) {
        // Opponents repeat when there are fewer of them than stages: with 4 opponents, index 5
        // shows opponent 1 again.
        const Opponent& o = m_opponents[i % m_opponents.size()];
        pbdson::PbStage s;
        s.set_name(night ? o.name + " (night)" : o.name);
        // A day opponent of level 80 and power 1000 appears at night with level 130 and power
        // 2000.
        s.set_level(o.level + (night ? 50 : 0));
        s.set_atkPower(o.power * (night ? 2 : 1));
        s.avatar() = std::vector<int32_t>(o.avatar.begin(), o.avatar.end());
        s.set_clanName(o.clan);
        s.set_petId(o.pet);
        s.awards() = o.awards;
        if (!older) s.extraAwards() = o.extra;
        for (int key : o.heroKeys) {
            pbdson::PbHero hero;
            hero.set_heroId(key);
            hero.set_level(o.level);
            hero.info() = {100};
            s.aHero().push_back(std::move(hero));
        }
        status.aStage().push_back(std::move(s));
    }
    // The message is held in a named variable so that it outlives the loop over its hero list.
    // Each hero is copied in the loop, which lets its info be replaced by the trial health.
    const pbdson::PbListHero listed = heroes.Listed();
    for (pbdson::PbHero hero : listed.aHero()) {
        hero.info() = {HealthOf(hero.id())};
        status.aHero().push_back(std::move(hero));
    }
    // The older trial has no badges, blessings or market, so its status ends with the heroes.
    if (older) return status;
    const auto badges = purse.consumables.find(kBadge);
    // The list is positional, and its entries are 32-bit while the counters behind them are
    // 64-bit, hence the casts.
    status.badgeInfo() = {static_cast<int32_t>(badges == purse.consumables.end() ? 0 : badges->second),
                          static_cast<int32_t>(m_feeBuy),
                          static_cast<int32_t>(m_feeBless),
                          static_cast<int32_t>(m_feeHeal),
                          static_cast<int32_t>(m_feeRevive),
                          static_cast<int32_t>(m_bless[0]),
                          static_cast<int32_t>(m_bless[1]),
                          static_cast<int32_t>(m_bless[2])};
    for (const Offer& offer : m_market) {
        pbdson::CommonVector entry;
        // The price is written as a consumable record, and kPriceEnd parts it from the goods. An
        // offer of level 2 that sells 500 gold for 5 badges becomes 2, 3, 1, 57, 5, -1, 1, 500.
        entry.aLong() = {offer.level, 3, 1, offer.priceKey, offer.price, kPriceEnd};
        AppendPreview(entry.aLong(), offer.goods);
        status.aMarket().push_back(std::move(entry));
    }
    return status;
}

// The starting badges go in through try_emplace, which acts only when the purse has no badge
// entry, so an entry standing at 0 gets no second gift. This happens before the dispatch, so it
// holds for whichever action comes first, even a refused one.
Reply BraveTrialState::Answer(int actionId, const std::vector<int64_t>& asked, HeroState& heroes,
                              HeroState::Purse purse) {
    // The sample player's first badges, given when the trial is first asked.
    purse.consumables.try_emplace(kBadge, m_startBadges);
    switch (actionId) {
        case kOpening:
            return Numbers(kOpening, {m_openState, m_openSeconds});
        case kOlderOpening:
            return Numbers(kOlderOpening, {m_openState, m_openSeconds});
        case kStatus:
        case kOlderStatus:
            // Open state 1 closes the status here and both fights in Fight; the opening actions
            // still answer and report the state.
            if (m_openState == 1) return Refuse("The brave trial is closed");
            return Reply{actionId, Bytes(Status(heroes, purse, actionId == kOlderStatus))};
        case kBuyBadge:
            return BuyBadges(asked, purse);
        case kAttack:
        case kOlderAttack:
            return Fight(actionId, asked, heroes, purse, actionId == kOlderAttack);
        case kRevive:
        case kHeal:
            return Restore(actionId, asked, heroes, purse);
        case kBuff:
            return Bless(heroes, purse);
        case kOpenChest:
            return OpenChest(asked, heroes, purse);
        case kOlderChest:
            return OpenOlderChest(heroes, purse);
        default:
            return Refuse("Unknown brave trial request");
    }
}

Reply BraveTrialState::BuyBadges(const std::vector<int64_t>& asked, HeroState::Purse& purse) {
    // The limit is tested before the multiplication, which keeps the cost bounded: 500 badges at
    // the default fee of 10 come to 5000 gems.
    if (asked.empty() || asked[0] < 1 || asked[0] > kMaxBadgeBuy) return Refuse("Invalid number of badges");
    const int64_t cost = asked[0] * m_feeBuy;
    if (purse.gem < cost) return Refuse("Not enough gems");
    purse.gem -= cost;
    purse.consumables[kBadge] += asked[0];
    return Numbers(kBuyBadge, {purse.gem, purse.consumables[kBadge]});
}

// Checks the line-up and the ladder first, then advances the trial and builds a record that is
// marked as won in every case. Ids of 0 or below are empty places that still use up a slot, and
// entries after the sixth are ignored.
Reply BraveTrialState::Fight(int actionId, const std::vector<int64_t>& lineUp, const HeroState& heroes,
                             HeroState::Purse& purse, bool older) {
    if (m_openState == 1) return Refuse("The brave trial is closed");
    std::vector<int64_t> team;
    for (size_t i = 0; i < lineUp.size() && i < kTeamSlots; ++i)
        if (lineUp[i] > 0) {
            if (!heroes.Find(lineUp[i])) return Refuse("Hero not found");
            // Health matters only to the newer trial; the older one neither tests nor lowers it.
            if (!older && HealthOf(lineUp[i]) < 1) return Refuse("A dead hero cannot fight");
            team.push_back(lineUp[i]);
        }
    if (team.empty()) return Refuse("No hero in the line-up");
    if (!older && m_stage >= 2 * kStages) return Refuse("Every stage is cleared");
    if (older && m_olderStage >= kOlderStages) return Refuse("Every stage is cleared");
    // This is a copy because a badge is added to it below; appending to m_winReward itself would
    // make every later reward grow.
    HeroState::Costs reward = m_winReward;
    if (older) {
        ++m_olderStage;
        // Clearing stages 3, 6 and 9 puts a chest in waiting. It is a flag and not a count, so
        // OpenOlderChest works out from the stage which chests it covers.
        if (m_olderStage % 3 == 0) m_olderChest = true;
    } else {
        // With the default damage, an untouched hero goes 100, 70, 40, 10, 0 and then cannot fight
        // until revived. HealthOf has to run before m_health[id] creates an entry at 0; since
        // C++17 the right side of an assignment is evaluated first, which this line relies on.
        for (int64_t id : team) m_health[id] = std::max(0, HealthOf(id) - m_damage);
        ++m_stage;
        reward.emplace_back(kBadge, 1);
        // A fight uses up one turn of each blessing, and a counter already at 0 stays there.
        for (int64_t& turns : m_bless) turns = std::max<int64_t>(0, turns - 1);
    }
    battlegen::Options options;
    // The same counter value serves as seed here and as battle id below, where it is raised, so
    // the first battle uses 880001 for both and the next one gets a different seed.
    options.seed = static_cast<uint64_t>(m_nextBattle);
    options.mode = kModePractice;
    // Short fights: the trial's battles cannot be skipped below the skip level.
    options.turns = kBattleTurns;
    pbdson::PbListBattleResult record = battlegen::Generate(options);
    record.set_battleId(m_nextBattle++);
    record.set_teamWin(1);
    record.aBonus() = heroes.Grant(reward, purse);
    return Reply{actionId, Bytes(record)};
}

// Revives a hero whose health is exactly 0 or heals one between 1 and 99; either way the health
// goes to 100.
Reply BraveTrialState::Restore(int actionId, const std::vector<int64_t>& asked, HeroState& heroes,
                               HeroState::Purse& purse) {
    if (asked.empty() || !heroes.Find(asked[0])) return Refuse("Hero not found");
    const int health = HealthOf(asked[0]);
    const bool revive = actionId == kRevive;
    if (revive ? health != 0 : (health < 1 || health > 99))
        return Refuse(revive ? "The hero is not dead" : "The hero is not wounded");
    // A reference, so the raise below stays in the member. Pay takes the old fee and the reply
    // names the next one: with the defaults, revivals cost 6, 8, 10 badges and healings 3, 4, 5.
    int64_t& fee = revive ? m_feeRevive : m_feeHeal;
    if (!heroes.Pay({{kBadge, fee}}, purse)) return Refuse("Not enough badges");
    m_health[asked[0]] = 100;
    fee += revive ? 2 : 1;
    return Numbers(actionId, {purse.consumables[kBadge], fee});
}

Reply BraveTrialState::Bless(HeroState& heroes, HeroState::Purse& purse) {
    if (!heroes.Pay({{kBadge, m_feeBless}}, purse)) return Refuse("Not enough badges");
    // Blessings add up: starting from zero, two of them give 4, 2, 2 turns, and one newer-trial
    // fight leaves 3, 1, 1. The fee stays the same.
    for (size_t i = 0; i < 3; ++i) m_bless[i] += m_blessAdd[i];
    return Numbers(kBuff, {purse.consumables[kBadge], m_bless[0], m_bless[1], m_bless[2]});
}

Reply BraveTrialState::OpenChest(const std::vector<int64_t>& asked, HeroState& heroes,
                                 HeroState::Purse& purse) {
    if (asked.size() < 2) return Refuse("Invalid chest offer");
    // Offers are numbered by their position within their chest, from 1.
    int64_t position = 0;
    // The position advances only on offers of the asked level, because && skips the increment for
    // the others. With offers of levels 1, 2, 1, the request [1, 2] stops at the third entry.
    auto it = m_market.begin();
    for (; it != m_market.end(); ++it)
        if (it->level == asked[0] && ++position == asked[1]) break;
    if (it == m_market.end()) return Refuse("Invalid chest offer");
    auto paid = heroes.Pay({{it->priceKey, it->price}}, purse);
    if (!paid) return Refuse("Not enough to open the chest");
    // The reply lists what Pay returned first and the granted goods after it.
    std::vector<int64_t> received = std::move(*paid);
    const std::vector<int64_t> goods = heroes.Grant(it->goods, purse);
    received.insert(received.end(), goods.begin(), goods.end());
    // The erase comes last because the iterator is still needed for the goods. Later offers of the
    // same level then move up by one, so a position is valid only until the next purchase there.
    m_market.erase(it);
    return Numbers(kOpenChest, std::move(received));
}

Reply BraveTrialState::OpenOlderChest(HeroState& heroes, HeroState::Purse& purse) {
    if (!m_olderChest) return Refuse("No chest reward is waiting");
    m_olderChest = false;
    const int first = m_olderChestsOpened;
    // Chests are numbered from 0, one for every three stages. With 6 stages cleared and none
    // opened, first is 0 and last is 6 / 3 - 1 = 1, so the reply begins 0, 1 and the next chest is
    // number 2. The max keeps last from falling below first.
    const int last = std::max(first, m_olderStage / 3 - 1);
    m_olderChestsOpened = last + 1;
    std::vector<int64_t> reply = {first, last};
    const std::vector<int64_t> reward = heroes.Grant(m_olderChestReward, purse);
    reply.insert(reply.end(), reward.begin(), reward.end());
    return Numbers(kOlderChest, std::move(reply));
}

}  // namespace devserver
