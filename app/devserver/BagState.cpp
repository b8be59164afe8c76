/*
 * Keeps the bag's counts in memory and answers the requests that use, sell, merge or list its
 * items. Load fills the maps from the player's file and the item tables; Answer then picks the
 * case by action id and hands the longer ones to Use, Summon and SellGems. Gold and consumables
 * belong to the caller and are changed through references. Each request finishes its checks and
 * sums before it changes anything, so a refused one leaves bag, gold and consumables as they were.
 * Replies are flat lists of numbers, built from records that start with a reward kind.
 */
#include "BagState.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "RequestBounds.h"
#include "StateTables.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;
using StateTables::Cell;
using StateTables::ReadJson;

// The action id of a refusal; an accepted request is answered under its own id.
constexpr int kPush = 1;
// Serves both using a consumable and merging shards; the first number asked tells them apart.
constexpr int kUse = 254;
constexpr int kSellEquipment = 256;
constexpr int kSellArtifact = 259;
constexpr int kSellConsumable = 260;
constexpr int kChoiceList = 269;
constexpr int kGemList = 900;
constexpr int kSellGem = 905;
constexpr int kConsumableKind = 1;
// Shard kinds: 2 hero, 3 artifact, 4 gem.
constexpr int kHeroShard = 2;
constexpr int kGemShard = 4;
// Values of the consumable table's "type" that Use accepts; other types are refused there.
constexpr int kUseDirectly = 2;
constexpr int kChooseOne = 3;
// The first number of a reward record. It sets the record's shape: gold is [1, new total, change],
// a material is [3, kind, key, new count, change].
constexpr int kRewardGold = 1;
constexpr int kRewardMaterial = 3;
constexpr int kRewardHero = 5;
constexpr int kRewardEquipment = 6;
constexpr int kRewardArtifact = 7;
// The highest gem quality that may still be sold.
constexpr int kMaxSellQuality = 3;

// A table cell holding a JSON list as text ("[10, 20]").
std::vector<int64_t> ListCell(const json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return {};
    // Text that is not valid JSON parses to a discarded value, which is no array, so the list
    // comes back empty instead of throwing.
    json list = json::parse(it->get<std::string>(), nullptr, false);
    std::vector<int64_t> out;
    if (list.is_array())
        for (const auto& v : list)
            if (v.is_number()) out.push_back(v.get<int64_t>());
    return out;
}

BagState::Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return {actionId, Bytes(v)};
}

void Append(std::vector<int64_t>& to, std::initializer_list<int64_t> numbers) {
    to.insert(to.end(), numbers);
}

using RequestBounds::Count;
using RequestBounds::Key;
using RequestBounds::Product;
using RequestBounds::Sum;

// The count or price a table keeps for the key; 0 when it has none (and nothing is added).
template <class Value>
int64_t Held(const std::map<int, Value>& counts, int key) {
    // Looked up with find because operator[] would add a zero entry, and consumables is the
    // caller's own map.
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}

}  // namespace

// Must name the same ids as the cases of Answer: an id missing here is not claimed, and one
// without a case there is refused.
bool BagState::Answers(int actionId) {
    for (int id : {kUse, kSellEquipment, kSellArtifact, kSellConsumable, kChoiceList, kGemList, kSellGem})
        if (id == actionId) return true;
    return false;
}

// Meant for one call on a fresh state: counts are added to what is there and gems are appended, so
// a second call would double them. Duplicate entries in the file add up for the same reason, and
// entries with too few numbers are skipped.
void BagState::Load(const json& player, const std::filesystem::path& tables) {
    for (const auto& e : player.value("equipment", json::array()))
        if (e.size() >= 2) m_equipment[e[0].get<int>()] += e[1].get<int64_t>();
    // Kind 1, the plain consumables, is left out because the player state holds those; the other
    // kinds are kept as shards by kind and key.
    for (const auto& c : player.value("consumables", json::array()))
        if (c.size() >= 3 && c[0].get<int>() != kConsumableKind)
            m_shards[{c[0].get<int>(), c[1].get<int>()}] += c[2].get<int64_t>();
    for (const auto& a : player.value("artifacts", json::array()))
        if (a.size() >= 3) m_artifacts[{a[0].get<int>(), a[1].get<int>()}] += a[2].get<int64_t>();
    for (const auto& g : player.value("gems", json::array()))
        m_gems.push_back(
            {g.value("longs", std::vector<int64_t>{}), g.value("strings", std::vector<std::string>{})});
    const json bag = player.value("bag", json::object());
    // A setting the file leaves out keeps the member's default, such as 100 gold a use.
    m_goldPerUse = bag.value("goldPerUse", m_goldPerUse);
    const json payouts = bag.value("payouts", json::object());
    // JSON object keys are text, so the item key is converted; a key that is not a number makes
    // stoi throw.
    for (const auto& entry : payouts.items())
        if (entry.value().is_array() && entry.value().size() >= 2)
            m_payouts[std::stoi(entry.key())] = {entry.value()[0].get<int>(),
                                                 entry.value()[1].get<int64_t>()};
    m_gemPrice = bag.value("gemPrice", m_gemPrice);
    m_heroShardMerge = bag.value("heroShardMerge", m_heroShardMerge);
    const json boxes = bag.value("choiceBoxes", json::object());
    for (const auto& entry : boxes.items()) {
        const json& box = entry.value();
        Choice choice;
        // The reward records are laid end to end, with the length of each kept beside them.
        // Rewards [1, 500] and [3, 1, 7, 2] become 1, 500, 3, 1, 7, 2 with sizes 2 and 4, and Use
        // adds up the sizes to find a record again.
        for (const auto& reward : box.value("rewards", json::array())) {
            const auto numbers = reward.get<std::vector<int64_t>>();
            choice.rewards.insert(choice.rewards.end(), numbers.begin(), numbers.end());
            choice.sizes.push_back(static_cast<int>(numbers.size()));
        }
        choice.texts = box.value("texts", std::vector<std::string>{});
        choice.open = box.value("open", std::vector<int64_t>{});
        m_choices[std::stoi(entry.key())] = std::move(choice);
    }
    for (const auto& row : ReadJson(tables / "db_item_equipment.json"))
        m_equipmentPrice[static_cast<int>(Cell(row, "id"))] = static_cast<int>(Cell(row, "sell_price"));
    for (const auto& row : ReadJson(tables / "db_item_consumable.json")) {
        m_consumablePrice[static_cast<int>(Cell(row, "id"))] = static_cast<int>(Cell(row, "sell_price"));
        m_consumableType[static_cast<int>(Cell(row, "id"))] = static_cast<int>(Cell(row, "type"));
    }
    // Artifacts have a price for each star: "[10, 20]" means 10 gold at star 1 and 20 at star 2.
    for (const auto& row : ReadJson(tables / "db_item_baovat.json"))
        m_artifactPrice[static_cast<int>(Cell(row, "id"))] = ListCell(row, "sell_price");
    for (const auto& row : ReadJson(tables / "db_item_manh.json"))
        m_shardMerge[static_cast<int>(Cell(row, "id"))] = static_cast<int>(Cell(row, "number_merge"));
}

// Does not add an entry for an unknown key, which EquipmentList would then send with count 0.
int64_t BagState::Equipment(int key) const {
    auto it = m_equipment.find(key);
    return it == m_equipment.end() ? 0 : it->second;
}

// Creates the entry when there is none and sets no lower limit, so a caller that takes shards must
// first check with Shard that enough are held.
int64_t BagState::AddShard(int type, int key, int64_t number) { return m_shards[{type, key}] += number; }

int64_t BagState::Shard(int type, int key) const {
    auto it = m_shards.find({type, key});
    return it == m_shards.end() ? 0 : it->second;
}

int64_t BagState::Artifact(int key, int star) const {
    auto it = m_artifacts.find({key, star});
    return it == m_artifacts.end() ? 0 : it->second;
}

// Keys come in rising order, as the map keeps them. An item sold down to 0 keeps its entry and is
// still listed, with count 0.
std::vector<int64_t> BagState::EquipmentList() const {
    std::vector<int64_t> out;
    for (const auto& [key, count] : m_equipment) Append(out, {key, count, 0});
    return out;
}

std::vector<int64_t> BagState::ShardList() const {
    std::vector<int64_t> out;
    for (const auto& [kindKey, count] : m_shards) Append(out, {kindKey.first, kindKey.second, count});
    return out;
}

std::vector<int64_t> BagState::ArtifactList() const {
    std::vector<int64_t> out;
    for (const auto& [keyStar, count] : m_artifacts) Append(out, {keyStar.first, keyStar.second, count, 0});
    return out;
}

// Like AddShard, this and AddArtifact do not stop at 0; the caller checks the count before taking.
int64_t BagState::AddEquipment(int key, int64_t delta) { return m_equipment[key] += delta; }

int64_t BagState::AddArtifact(int key, int star, int64_t delta) { return m_artifacts[{key, star}] += delta; }

// A gem with fewer than six numbers is not found, so a caller may read numbers 0 to 5 of the
// result. The pointer goes into m_gems and must not be kept across a sale, which erases from that
// vector.
BagState::Gem* BagState::FindGem(int64_t id) {
    if (id <= 0) return nullptr;
    for (Gem& gem : m_gems)
        if (gem.longs.size() >= 6 && gem.longs[0] == id) return &gem;
    return nullptr;
}

BagState::Reply BagState::Refuse(const std::string& text) const {
    pbdson::CommonVector v;
    v.aString() = {text};
    return {kPush, Bytes(v)};
}

// The meaning of `asked` depends on the action, so each case checks its own positions before
// reading them. Gold and consumables are updated in place only when the request is accepted.
BagState::Reply BagState::Answer(int actionId, const std::vector<int64_t>& asked, int64_t& gold,
                                 std::map<int, int64_t>& consumables) {
    switch (actionId) {
        case kUse:
            if (asked.empty()) return Refuse("Nothing to use");
            return asked[0] == kConsumableKind ? Use(asked, gold, consumables) : Summon(asked);
        case kSellEquipment: {
            const auto n = Count(asked, 1);
            const auto key = Key(asked, 0);
            if (!n || !key) return Refuse("Invalid number");
            if (Equipment(*key) < *n) return Refuse("Not enough equipment");
            // Earnings and new gold total are both worked out before the count goes down; if
            // either has no valid result, nothing has changed yet.
            const auto earned = Product(*n, Held(m_equipmentPrice, *key));
            const auto total = earned ? Sum(gold, *earned) : std::nullopt;
            if (!total) return Refuse("Invalid number");
            gold = *total;
            const int64_t left = m_equipment[*key] -= *n;
            // Two records in one list: the equipment with its new count and the change, then the
            // gold. Selling 2 of 5 pieces at 30 gold, with 100 gold held, gives 6, key, 3, -2, 1,
            // 160, 60.
            return Numbers(kSellEquipment, {kRewardEquipment, *key, left, -*n, kRewardGold, gold, *earned});
        }
        case kSellArtifact: {
            const auto n = Count(asked, 2);
            const auto key = Key(asked, 0);
            const auto star = Key(asked, 1);
            if (!n || !key || !star) return Refuse("Invalid number");
            auto it = m_artifacts.find({*key, *star});
            if (it == m_artifacts.end() || it->second < *n) return Refuse("Not enough artifacts");
            auto prices = m_artifactPrice.find(*key);
            // Stars count from 1 and the price list from 0, so star 2 of [10, 20] reads 20. A star
            // outside the list, or an artifact without prices, sells for 0 gold.
            const int64_t price =
                prices != m_artifactPrice.end() && *star >= 1 && size_t(*star) <= prices->second.size()
                    ? prices->second[*star - 1]
                    : 0;
            const auto earned = Product(*n, price);
            const auto total = earned ? Sum(gold, *earned) : std::nullopt;
            if (!total) return Refuse("Invalid number");
            it->second -= *n;
            gold = *total;
            return Numbers(kSellArtifact,
                           {kRewardArtifact, *key, *star, it->second, -*n, kRewardGold, gold, *earned});
        }
        case kSellConsumable: {
            const auto n = Count(asked, 1);
            const auto key = Key(asked, 0);
            if (!n || !key) return Refuse("Invalid number");
            if (Held(consumables, *key) < *n) return Refuse("Not enough items");
            const auto earned = Product(*n, Held(m_consumablePrice, *key));
            const auto total = earned ? Sum(gold, *earned) : std::nullopt;
            if (!total) return Refuse("Invalid number");
            gold = *total;
            const int64_t left = consumables[*key] -= *n;
            return Numbers(kSellConsumable,
                           {kRewardMaterial, kConsumableKind, *key, left, -*n, kRewardGold, gold, *earned});
        }
        case kChoiceList: {
            const auto key = Key(asked, 0);
            if (!key) return Refuse("No item given");
            // A key without a choice box is not refused: the reply then holds two empty vectors.
            // Otherwise the first carries the rewards and their texts, the second the flags that
            // say which may be chosen.
            auto it = m_choices.find(*key);
            pbdson::ListCommonVector list;
            pbdson::CommonVector rewards;
            pbdson::CommonVector flags;
            if (it != m_choices.end()) {
                rewards.aLong() = it->second.rewards;
                rewards.aString() = it->second.texts;
                flags.aLong() = it->second.open;
            }
            list.aVector() = {rewards, flags};
            return {kChoiceList, Bytes(list)};
        }
        case kGemList: {
            pbdson::ListCommonVector list;
            for (const Gem& gem : m_gems) {
                pbdson::CommonVector v;
                v.aLong() = gem.longs;
                v.aString() = gem.strings;
                list.aVector().push_back(std::move(v));
            }
            return {kGemList, Bytes(list)};
        }
        case kSellGem:
            return SellGems(asked, gold);
        default:
            return Refuse("Not a bag request");
    }
}

// Uses n of one consumable. The item's type decides what one piece pays; the total is then
// checked, the pay added and the items taken. A key the item table does not know counts as type 0
// and is refused.
BagState::Reply BagState::Use(const std::vector<int64_t>& asked, int64_t& gold,
                              std::map<int, int64_t>& consumables) {
    const auto n = Count(asked, 2);
    const auto key = Key(asked, 1);
    if (!n || !key) return Refuse("Invalid number");
    if (Held(consumables, *key) < *n) return Refuse("Not enough items");
    const int type = static_cast<int>(Held(m_consumableType, *key));
    // What the use pays: gold, or a consumable's key and amount; worked out before anything changes.
    int paidKey = 0;
    int64_t each = 0;
    bool paysGold = false;
    if (type == kChooseOne) {
        auto it = m_choices.find(*key);
        if (it == m_choices.end() || asked.size() < 4) return Refuse("No reward chosen");
        const Choice& choice = it->second;
        // The chosen position must exist in both the sizes and the open flags, since the file
        // gives them as separate lists that may differ in length, and its flag must be 1.
        const int64_t index = asked[3];
        if (index < 0 || size_t(index) >= choice.sizes.size() || size_t(index) >= choice.open.size() ||
            choice.open[index] != 1)
            return Refuse("This reward cannot be chosen");
        // Skips the records before the chosen one: with sizes 2 and 4, index 1 starts at number 2.
        size_t at = 0;
        for (int64_t i = 0; i < index; ++i) at += choice.sizes[i];
        // A gold reward of the chest: n times its amount.
        if (choice.sizes[index] >= 2 && choice.rewards[at] == kRewardGold) {
            // The amount follows the kind: using 3 boxes for the reward [1, 500] pays 1500 gold.
            each = choice.rewards[at + 1];
            paysGold = true;
        }
    } else if (auto payout = m_payouts.find(*key); type == kUseDirectly && payout != m_payouts.end()) {
        // An item that pays a consumable (the spirit flasks pay spirit).
        paidKey = payout->second.first;
        each = payout->second.second;
    } else if (type == kUseDirectly) {
        // A directly used item without a payout of its own pays the common gold amount; the payout
        // branch must be tried first.
        each = m_goldPerUse;
        paysGold = true;
    } else {
        return Refuse("This item cannot be used");
    }
    const auto paid = Product(*n, each);
    // The new holding of whatever is paid, gold or the paid consumable. Checked here, before the
    // first change below.
    const auto total = paid ? Sum(paidKey ? Held(consumables, paidKey) : gold, *paid) : std::nullopt;
    if (!total) return Refuse("Invalid number");
    std::vector<int64_t> reward;
    if (paidKey) {
        consumables[paidKey] = *total;
        Append(reward, {kRewardMaterial, kConsumableKind, paidKey, *total, *paid});
    } else if (paysGold) {
        gold = *total;
        Append(reward, {kRewardGold, gold, *paid});
    }
    // Taken after the pay is added and read back from the map, so an item that pays its own key
    // comes out right: 5 held, 2 used at 3 each, gives 11 and then 9.
    consumables[*key] -= *n;
    Append(reward, {kRewardMaterial, kConsumableKind, *key, consumables[*key], -*n});
    return Numbers(kUse, std::move(reward));
}

// Merges n times the shards one piece needs. Hero shards share one number for all keys; the other
// kinds take theirs from the shard table by key, and a key missing there gives 0, which is refused
// below.
BagState::Reply BagState::Summon(const std::vector<int64_t>& asked) {
    const auto type = RequestBounds::Within(asked, 0, kHeroShard, kGemShard);
    const auto n = Count(asked, 2);
    const auto key = Key(asked, 1);
    if (!type || !n || !key) return Refuse("Invalid number");
    auto mergeOf = m_shardMerge.find(*key);
    const int merge = *type == kHeroShard             ? m_heroShardMerge
                      : mergeOf == m_shardMerge.end() ? 0
                                                      : mergeOf->second;
    const auto needed = Product(*n, merge);
    // The order matters: `needed` is read only after it is known to hold a value. With 10 shards a
    // merge, 2 merges need 20, and 19 held are refused.
    if (merge < 1 || !needed || Shard(static_cast<int>(*type), *key) < *needed)
        return Refuse("Not enough shards");
    int64_t& held = m_shards[{static_cast<int>(*type), *key}];
    held -= *needed;
    std::vector<int64_t> reward = {kRewardMaterial, *type, *key, held, -*needed};
    // Each summoned hero gets a record with a new id, counted up from 900000 and not used again by
    // this object. The shards held limit the loop: 50 shards at 10 a merge allow at most 5
    // records.
    if (*type == kHeroShard)
        for (int64_t i = 0; i < *n; ++i) Append(reward, {kRewardHero, m_nextHeroId++, *key});
    return Numbers(kUse, std::move(reward));
}

// Sells all the named gems or none: the first id that fails refuses the request before any gem is
// erased.
BagState::Reply BagState::SellGems(const std::vector<int64_t>& asked, int64_t& gold) {
    // Every id must name a gem the player holds unworn, not an NFT and of a sellable quality.
    std::vector<size_t> sold;
    for (int64_t id : asked) {
        // The length is tested first, so the checks below can read numbers 1, 2 and 5 of the gem
        // found.
        auto it = std::find_if(m_gems.begin(), m_gems.end(),
                               [id](const Gem& g) { return g.longs.size() >= 6 && g.longs[0] == id; });
        if (it == m_gems.end() || it->longs[1] >= 1 || it->longs[2] > 0 || it->longs[5] > kMaxSellQuality)
            return Refuse("This gem cannot be sold");
        const size_t at = static_cast<size_t>(it - m_gems.begin());
        // An id asked twice is noted once, so the gem is paid for once.
        if (std::find(sold.begin(), sold.end(), at) == sold.end()) sold.push_back(at);
    }
    // Erased from the highest position down, because erasing moves the later gems forward: with 1
    // and 4 to go, taking 1 first would leave the other gem at 3.
    std::sort(sold.rbegin(), sold.rend());
    for (size_t at : sold) m_gems.erase(m_gems.begin() + static_cast<std::ptrdiff_t>(at));
    // Paid by the number of different gems at one price for all, so 2 gems at 50 bring 100.
    const int64_t earned = static_cast<int64_t>(sold.size()) * m_gemPrice;
    gold += earned;
    // When nothing was earned, as for an empty request, the reply is an empty list and not a gold
    // record with change 0.
    return Numbers(kSellGem,
                   earned > 0 ? std::vector<int64_t>{kRewardGold, gold, earned} : std::vector<int64_t>{});
}

}  // namespace devserver
