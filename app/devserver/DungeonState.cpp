/*
 * Keeps one dungeon run in memory and applies the player's actions to it. Load reads stages,
 * potions, shops and the sweep; Select fixes the heroes and starts the run; Fight, Merchant and
 * Potion then change health, potions and stage, and Status reports the whole. A won fight moves to
 * the next stage, where a merchant blocks further fights until answered. Prices and rewards are
 * booked through the purse passed in with the call, and each change is reported as a triple of
 * kind, new total and amount.
 */
#include "DungeonState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "StateTables.h"
#include "battle/BattleRecordGenerator.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using Reply = DungeonState::Reply;
using StateTables::Bytes;

constexpr int kPush = 1;
constexpr int kStatus = 500;
constexpr int kSelectPush = 501;
constexpr int kSelect = 502;
constexpr int kSmashed = 503;
constexpr int kBattle = 504;
constexpr int kMerchant = 505;
constexpr int kShop = 506;
constexpr int kShopBuy = 507;
constexpr int kClosed = 509;
constexpr int kPotion = 510;
constexpr int kGold = 1;
constexpr int kGem = 2;
constexpr int kHeroesPerRun = 5;
constexpr int kModeDungeon = 5;
constexpr int kBattleTurns = 4;
constexpr int kExtraRewardType = 3;
// Health a hero starts the run with, and the cap when a potion heals.
constexpr int kHpMax = 100;
constexpr int kFactions = 6;
constexpr int kClasses = 5;
constexpr int kGeneKinds = 3;

// The ids that may be asked. The ids 1, 501, 503 and 509 are missing because they are only sent,
// never asked.
constexpr int kAnswered[] = {kStatus, kSelect, kBattle, kMerchant, kShop, kShopBuy, kPotion};

Reply Refuse(const std::string& text) {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{kPush, Bytes(v)};
}

std::vector<uint8_t> Numbers(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return Bytes(v);
}

// Copies at most N values. A shorter list or a missing key leaves the remaining elements as they
// were, so [5] read into {1, 2, 3} gives {5, 2, 3}.
template <size_t N>
void ReadArray(const json& node, const char* key, std::array<int, N>& out) {
    const auto values = node.value(key, std::vector<int>{});
    for (size_t i = 0; i < N && i < values.size(); ++i) out[i] = values[i];
}

template <size_t N>
void ReadTexts(const json& node, const char* key, std::array<std::string, N>& out) {
    const auto values = node.value(key, std::vector<std::string>{});
    for (size_t i = 0; i < N && i < values.size(); ++i) out[i] = values[i];
}

// Gold and gem pairs of a preview list; false when it holds another kind.
bool Pairs(const std::vector<int64_t>& preview, std::vector<std::pair<int64_t, int64_t>>& out) {
    // The list {1, 500, 2, 20} gives (1, 500) and (2, 20), and an empty list is valid. On false,
    // out may already hold the pairs before the bad one, so callers use it only after true.
    if (preview.size() % 2) return false;
    for (size_t i = 0; i < preview.size(); i += 2) {
        if (preview[i] != kGold && preview[i] != kGem) return false;
        out.emplace_back(preview[i], preview[i + 1]);
    }
    return true;
}

// Pays the price and grants the goods (gold and gem only): the received records, or nullopt when the
// price cannot be paid.
std::optional<std::vector<int64_t>> Trade(const std::vector<int64_t>& price,
                                          const std::vector<int64_t>& goods, DungeonState::Purse purse) {
    std::vector<std::pair<int64_t, int64_t>> pay, get;
    // Both lists are read before anything is booked, so goods of another kind refuse the trade
    // with the purse untouched.
    if (!Pairs(price, pay) || !Pairs(goods, get)) return std::nullopt;
    // Summed per currency because a price may name one twice: {1, 300, 1, 300} needs 600 gold, and
    // pair by pair 500 would seem enough.
    int64_t gold = 0, gem = 0;
    for (const auto& [kind, n] : pay) (kind == kGold ? gold : gem) += n;
    if (gold > purse.gold || gem > purse.gem) return std::nullopt;
    std::vector<int64_t> out;
    // Books one change and records it: paying 300 from 1000 gold adds 1, 700, -300.
    auto apply = [&out, &purse](int64_t kind, int64_t n) {
        int64_t& total = kind == kGold ? purse.gold : purse.gem;
        total += n;
        out.insert(out.end(), {kind, total, n});
    };
    // Payment comes first, so the totals in the records are running ones and the last record of a
    // currency holds its final total.
    for (const auto& [kind, n] : pay) apply(kind, -n);
    for (const auto& [kind, n] : get) apply(kind, n);
    return out;
}

}  // namespace

bool DungeonState::Answers(int actionId) {
    return std::find(std::begin(kAnswered), std::end(kAnswered), actionId) != std::end(kAnswered);
}

void DungeonState::Load(const std::filesystem::path& dataDir) {
    const json root = StateTables::ReadJson(dataDir / "devserver/player/dungeon.json");
    if (root.is_object()) {
        m_secondsToClose = root.value("secondsToClose", m_secondsToClose);
        m_secondsToOpen = root.value("secondsToOpen", m_secondsToOpen);
        m_closed = root.value("closed", false);
        m_smashedShop = root.value("smashedShop", false);
        m_damage = root.value("damagePerFight", m_damage);
        m_heal = root.value("healPerPotion", m_heal);
        const json potions = root.value("potions", json::object());
        ReadArray(potions, "hp", m_hp);
        ReadArray(potions, "buff", m_buff);
        ReadArray(potions, "buffMax", m_buffMax);
        ReadTexts(potions, "hpDesc", m_hpDesc);
        ReadTexts(potions, "buffDesc", m_buffDesc);
        for (const auto& s : root.value("stages", json::array())) {
            Stage stage;
            // A stage without a number gets its position counted from 1, as m_stages does not hold
            // it yet.
            stage.number = s.value("stage", static_cast<int>(m_stages.size()) + 1);
            for (const auto& m : s.value("monsters", json::array())) {
                const auto n = m.get<std::vector<int64_t>>();
                // Status writes the monsters one after another without a length, so each must have
                // exactly four numbers: shorter entries are dropped, longer ones cut.
                if (n.size() >= 4) stage.monsters.push_back({n[0], n[1], n[2], n[3]});
            }
            stage.win = s.value("win", std::vector<int64_t>{});
            // -1 stands for no drop; Fight accepts 0 to 2 as the kind of potion.
            stage.dropHpPotion = s.value("dropHpPotion", -1);
            if (s.contains("merchant")) {
                const json& m = s.at("merchant");
                stage.merchantId = m.value("id", 0);
                stage.merchantPrice = m.value("price", std::vector<int64_t>{});
                stage.merchantGoods = m.value("goods", std::vector<int64_t>{});
            }
            m_stages.push_back(std::move(stage));
        }
        // Kept apart from the potions above, because Select adds these amounts only when the run
        // starts.
        const json sweep = root.value("sweep", json::object());
        m_sweepReward = sweep.value("reward", std::vector<int64_t>{});
        ReadArray(sweep, "hp", m_sweepHp);
        ReadArray(sweep, "buff", m_sweepBuff);
        const json shops = root.value("shops", json::object());
        // JSON keys are text, so the merchant id is converted to the int that Shop and Buy look
        // up. The order of the offers matters: Buy addresses them by position.
        for (const auto& [merchant, offers] : shops.items())
            m_shops[std::stoi(merchant)] = offers.get<std::vector<std::vector<int64_t>>>();
    }
}

// Null only when no stage was loaded. With three stages, m_stage 5 gives index 2, so the run never
// ends by itself.
const DungeonState::Stage* DungeonState::Current() const {
    if (m_stages.empty()) return nullptr;
    // Past the last stage the last one repeats.
    return &m_stages[std::min(static_cast<size_t>(m_stage), m_stages.size() - 1)];
}

Reply DungeonState::Answer(int actionId, const std::vector<int64_t>& asked, Purse purse,
                           const HeroState& heroes) {
    switch (actionId) {
        case kStatus:
            // Closed goes before the check for heroes, so a closed dungeon never asks for a
            // selection.
            if (m_closed) return Reply{kClosed, Numbers({m_secondsToOpen})};
            if (m_runners.empty()) return Reply{kSelectPush, {}};
            return Status();
        case kSelect:
            return Select(asked, purse, heroes);
        case kBattle:
            return Fight(asked, purse);
        case kMerchant:
            return Merchant(asked, purse);
        case kShop:
            return Shop(asked);
        case kShopBuy:
            return Buy(asked, purse);
        // Stands for kPotion. Any other id would end here too, so the caller must ask Answers
        // first, and a new id in kAnswered needs its own case.
        default:
            return Potion(asked);
    }
}

// The vectors are told apart by position: head, monsters, potions, then one per hero in slot
// order. The first three are sent even when there is no stage.
Reply DungeonState::Status() const {
    const Stage* stage = Current();
    pbdson::ListCommonVector list;
    pbdson::CommonVector head;
    head.aLong() = {m_secondsToClose, stage ? stage->number : 0, m_smashedShop ? 1 : 0, 0};
    if (stage && stage->merchantId > 0 && !m_merchantAnswered) {
        // The 0 in fourth place becomes the merchant id, and price and goods follow with -1
        // between them: merchant 7 selling 5 gems for 100 gold ends the head with 7, 1, 100, -1,
        // 2, 5.
        head.aLong()[3] = stage->merchantId;
        head.aLong().insert(head.aLong().end(), stage->merchantPrice.begin(), stage->merchantPrice.end());
        head.aLong().push_back(-1);
        head.aLong().insert(head.aLong().end(), stage->merchantGoods.begin(), stage->merchantGoods.end());
    }
    list.aVector().push_back(std::move(head));
    pbdson::CommonVector monsters;
    // The selected slot leads, then four numbers per monster.
    monsters.aLong() = {m_selected};
    if (stage)
        for (const auto& m : stage->monsters)
            monsters.aLong().insert(monsters.aLong().end(), m.begin(), m.end());
    list.aVector().push_back(std::move(monsters));
    pbdson::CommonVector potions;
    // The health potion counts come first, then each buff as a pair of count and maximum. The
    // texts below keep the same order, health before buffs.
    for (int hp : m_hp) potions.aLong().push_back(hp);
    for (size_t i = 0; i < m_buff.size(); ++i)
        potions.aLong().insert(potions.aLong().end(), {m_buff[i], m_buffMax[i]});
    potions.aString().assign(m_hpDesc.begin(), m_hpDesc.end());
    potions.aString().insert(potions.aString().end(), m_buffDesc.begin(), m_buffDesc.end());
    list.aVector().push_back(std::move(potions));
    for (const Runner& r : m_runners) {
        // Derived from the hero key, so a hero shows the same values in every status without
        // storing them. Key 7 gives g = 1 + 7 % 3 = 2, and below 1 + 7 % 6 = 2 and 1 + 7 % 5 = 3.
        const int g = 1 + r.heroKey % kGeneKinds;
        pbdson::CommonVector hero;
        hero.aLong() = {r.heroId, r.star,
                        r.level,  r.hp,
                        g,        g,
                        g,        g,
                        g,        g,
                        g,        1 + r.heroKey % kFactions,
                        g,        1 + r.heroKey % kClasses};
        list.aVector().push_back(std::move(hero));
    }
    return Reply{kStatus, Bytes(list)};
}

Reply DungeonState::Select(const std::vector<int64_t>& asked, Purse purse, const HeroState& heroes) {
    if (!m_runners.empty()) return Refuse("The run has its heroes");
    if (asked.size() != static_cast<size_t>(kHeroesPerRun)) return Refuse("Choose five heroes");
    // Collected in a local list first, so a refusal halfway leaves the run without heroes and the
    // player can choose again.
    std::vector<Runner> runners;
    for (int64_t id : asked) {
        const HeroState::Hero* hero = heroes.Find(id);
        if (!hero) return Refuse("Hero not found");
        // A hero in two slots would have two separate health values.
        for (const Runner& r : runners)
            if (r.heroId == id) return Refuse("A hero chosen twice");
        runners.push_back({id, hero->heroKey, hero->star, hero->level, kHpMax});
    }
    m_runners = std::move(runners);
    m_selected = 0;
    // The stages already behind the player are swept: their reward and potions come with the run.
    std::vector<std::pair<int64_t, int64_t>> reward;
    std::vector<int64_t> received;
    // A reward that is not made of gold and gem pairs is left out, and the run still starts.
    if (Pairs(m_sweepReward, reward))
        for (const auto& [kind, n] : reward) {
            int64_t& total = kind == kGold ? purse.gold : purse.gem;
            total += n;
            received.insert(received.end(), {kind, total, n});
        }
    pbdson::ListCommonVector sweep;
    // Always three vectors: reward records, health potions, buffs. An empty reward still keeps its
    // place.
    sweep.aVector().resize(3);
    sweep.aVector()[0].aLong() = received;
    for (size_t i = 0; i < 3; ++i) {
        m_hp[i] += m_sweepHp[i];
        m_buff[i] += m_sweepBuff[i];
        sweep.aVector()[1].aLong().push_back(m_sweepHp[i]);
        sweep.aVector()[2].aLong().push_back(m_sweepBuff[i]);
    }
    // Built after the potions were added, so the counts include the sweep: 1 potion and 2 swept
    // ones show as 3.
    Reply status = Status();
    status.ahead = {{kSelect, {}}, {kSmashed, Bytes(sweep)}};
    return status;
}

// All checks come before the first change, so a refused fight costs no health and no battle id.
Reply DungeonState::Fight(const std::vector<int64_t>& asked, Purse purse) {
    if (m_runners.empty()) return Refuse("Choose your heroes first");
    const Stage* stage = Current();
    if (!stage) return Refuse("No stage");
    if (stage->merchantId > 0 && !m_merchantAnswered) return Refuse("A merchant waits");
    // A request without a slot becomes -1 and is refused by the range check below.
    const int64_t slot = asked.empty() ? -1 : asked[0];
    if (slot < 0 || slot >= static_cast<int64_t>(m_runners.size())) return Refuse("No such hero");
    Runner& runner = m_runners[static_cast<size_t>(slot)];
    if (runner.hp < 1) return Refuse("This hero has fallen");
    // Health alone decides the outcome: with 40 damage a hero at 41 wins with 1 left, and one at
    // 40 drops to 0 and loses. A lost fight leaves the stage as it is for the next hero.
    runner.hp = std::max(0, runner.hp - m_damage);
    m_selected = static_cast<int>(slot);
    const bool won = runner.hp > 0;
    std::vector<int64_t> extra;
    if (won) {
        std::vector<int64_t> received;
        // The empty price makes this a pure grant. If the win list holds another kind, nothing is
        // granted and the records stay empty.
        if (auto granted = Trade({}, stage->win, purse)) received = *granted;
        // The type goes before the records: winning 500 gold on top of 1000 gives 3, 1, 1500, 500.
        extra.push_back(kExtraRewardType);
        extra.insert(extra.end(), received.begin(), received.end());
        if (stage->dropHpPotion >= 0 && stage->dropHpPotion < 3)
            ++m_hp[static_cast<size_t>(stage->dropHpPotion)];
        ++m_stage;
        // The answer belonged to the stage just left; without the reset the next stage's merchant
        // would be passed over.
        m_merchantAnswered = false;
    }
    // A short one-on-one record of the generator stands for the fight.
    battlegen::Options options;
    options.seed = static_cast<uint64_t>(m_nextBattleId++);
    options.turns = kBattleTurns;
    options.teamSize = 1;
    options.pets = false;
    options.mode = kModeDungeon;
    pbdson::PbListBattleResult record = battlegen::Generate(options);
    // The generator knows nothing of the hero's health, so its result is overwritten with the one
    // decided above.
    record.set_teamWin(won ? 1 : 2);
    // Empty only after a defeat, which then carries no info.
    if (!extra.empty()) {
        pbdson::CommonVector info;
        info.aLong() = extra;
        record.set_info(std::move(info));
    }
    return Reply{kBattle, Bytes(record)};
}

Reply DungeonState::Merchant(const std::vector<int64_t>& asked, Purse purse) {
    const Stage* stage = Current();
    if (!stage || stage->merchantId <= 0 || m_merchantAnswered) return Refuse("No merchant waits");
    std::vector<int64_t> received;
    // 1 accepts the trade. Any other number, or none, declines it and still counts as an answer.
    if (!asked.empty() && asked[0] == 1) {
        auto traded = Trade(stage->merchantPrice, stage->merchantGoods, purse);
        // Returns before the merchant is marked as answered, so he keeps waiting and the player
        // can still decline.
        if (!traded) return Refuse("Not enough to pay the merchant");
        received = std::move(*traded);
    }
    m_merchantAnswered = true;
    return Reply{kMerchant, Numbers(std::move(received))};
}

// An unknown merchant or a missing id gives an empty list, not a refusal.
Reply DungeonState::Shop(const std::vector<int64_t>& asked) const {
    pbdson::ListCommonVector list;
    if (!asked.empty())
        if (auto it = m_shops.find(static_cast<int>(asked[0])); it != m_shops.end())
            for (const auto& offer : it->second) {
                pbdson::CommonVector v;
                v.aLong() = offer;
                list.aVector().push_back(std::move(v));
            }
    return Reply{kShop, Bytes(list)};
}

Reply DungeonState::Buy(const std::vector<int64_t>& asked, Purse purse) {
    if (asked.size() < 2) return Refuse("Offer not given");
    auto it = m_shops.find(static_cast<int>(asked[0]));
    if (it == m_shops.end() || asked[1] < 0 || asked[1] >= static_cast<int64_t>(it->second.size()))
        return Refuse("Offer not found");
    std::vector<int64_t>& offer = it->second[static_cast<size_t>(asked[1])];
    // Looks for the -1 between price and goods from the second number on, as the first is not part
    // of the price. The min keeps the start inside an empty offer.
    auto mark =
        std::find(offer.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(offer.size())),
                  offer.end(), -1);
    if (mark == offer.end()) return Refuse("Offer not sold");
    // In {9, 1, 200, -1, 2, 10} the price is {1, 200} and the goods are {2, 10}. Both are copies,
    // so erasing the offer afterwards does not touch them.
    auto traded = Trade(std::vector<int64_t>(offer.begin() + 1, mark),
                        std::vector<int64_t>(mark + 1, offer.end()), purse);
    // The offer stays in the shop when the trade fails.
    if (!traded) return Refuse("Not enough to pay");
    // Offers are positions: the rest move up one.
    it->second.erase(it->second.begin() + static_cast<std::ptrdiff_t>(asked[1]));
    return Reply{kShopBuy, Numbers(std::move(*traded))};
}

Reply DungeonState::Potion(const std::vector<int64_t>& asked) {
    if (asked.size() < 2) return Refuse("Potion not given");
    const int64_t slot = asked[0], index = asked[1];
    if (slot < 0 || slot >= static_cast<int64_t>(m_runners.size())) return Refuse("No such hero");
    // The index is checked before it is used to read the count.
    if (index < 0 || index >= 3 || m_hp[static_cast<size_t>(index)] <= 0)
        return Refuse("No potion of this kind");
    Runner& runner = m_runners[static_cast<size_t>(slot)];
    if (runner.hp < 1) return Refuse("This hero has fallen");
    // Taken only once nothing can refuse any more, so a refused request uses up no potion.
    --m_hp[static_cast<size_t>(index)];
    // Capped at the maximum: 80 health and a heal of 50 give 100.
    runner.hp = std::min(kHpMax, runner.hp + m_heal);
    return Reply{kPotion, Numbers({runner.hp, m_hp[static_cast<size_t>(index)]})};
}

}  // namespace devserver
