/*
 * Answers the forge, artifact upgrade, enhance and tier-up actions against prices read by Load,
 * which has to run first or forging and artifact upgrades are refused. Answer picks the handler by
 * action id, and each handler makes all its checks before it touches the purse, the bag or the
 * hero, so a refusal changes nothing. A success replies under the action's own id with records
 * that hold the new total followed by the change; a refusal is a text sent under kPush.
 */
#include "ForgeState.h"

#include <algorithm>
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
constexpr int kForge = 252, kArtifactUpgrade = 255, kEnhance = 265, kTierUp = 266;
constexpr int kRewardGold = 1, kRewardMaterial = 3, kRewardEquipment = 6, kRewardArtifact = 7;
constexpr int kMaterialConsumable = 1;
constexpr int kGoldKey = 1001;
// A material of this key is worth a fixed amount a piece, whatever its type and star.
constexpr int kFixedWorthKey = 1;
constexpr int64_t kFixedWorth = 10;
// The epic bonuses the hero replies show: 100 a level, 5 % a tier.
constexpr int64_t kFlatPerLevel = 100, kPercentPerTier = 5;

pbdson::CommonVector VectorOf(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return v;
}

}  // namespace

bool ForgeState::Answers(int actionId) {
    return actionId == kForge || actionId == kArtifactUpgrade || actionId == kEnhance || actionId == kTierUp;
}

// Rows are keyed by id, or by quality for the upgrade prices, and a later duplicate replaces the
// earlier one.
void ForgeState::Load(const std::filesystem::path& tables) {
    for (const auto& row : ReadJson(tables / "db_item_equipment.json"))
        m_recipes[static_cast<int>(Cell(row, "id"))] = {Cell(row, "forge_cost"),
                                                        static_cast<int>(Cell(row, "forge_material")),
                                                        Cell(row, "material_number")};
    for (const auto& row : ReadJson(tables / "db_item_baovat.json"))
        m_artifactQuality[static_cast<int>(Cell(row, "id"))] = static_cast<int>(Cell(row, "quality"));
    for (const auto& row : ReadJson(tables / "db_artifact_upgrade_data.json"))
        m_upgrades[static_cast<int>(Cell(row, "quality"))] = {
            Cell(row, "base_value"), Cell(row, "upgrade_cost"), static_cast<int>(Cell(row, "max_star"))};
}

ForgeState::Reply ForgeState::Answer(int actionId, const std::vector<int64_t>& asked, HeroState::Purse purse,
                                     HeroState& heroes) {
    switch (actionId) {
        case kForge:
            return Forge(asked, purse, heroes);
        case kArtifactUpgrade:
            return UpgradeArtifact(asked, purse, heroes);
        // Epic treats any id other than kEnhance as a tier-up, so callers should ask Answers
        // first.
        default:
            return Epic(actionId, asked, purse, heroes);
    }
}

ForgeState::Reply ForgeState::Refuse(const std::string& text) const {
    pbdson::CommonVector v;
    v.aString() = {text};
    return {kPush, Bytes(v)};
}

// The bag's count includes worn pieces, and the first four gear slots hold equipment keys. With 5
// held and two heroes wearing one each, 3 are free to spend.
int64_t ForgeState::UnwornEquipment(int key, const HeroState::Purse& purse, const HeroState& heroes) {
    int64_t worn = 0;
    for (const auto& hero : heroes.Heroes()) worn += std::count(hero.gear, hero.gear + 4, key);
    return purse.bag.Equipment(key) - worn;
}

// Gear slots 4 and 5 hold the artifact's key and star, and both must match for a hero to count as
// wearing it.
int64_t ForgeState::UnwornArtifacts(int key, int star, const HeroState::Purse& purse,
                                    const HeroState& heroes) {
    int64_t worn = 0;
    for (const auto& hero : heroes.Heroes()) worn += hero.gear[4] == key && hero.gear[5] == star ? 1 : 0;
    return purse.bag.Artifact(key, star) - worn;
}

// Goes from artifact to quality to price row; null when either step finds nothing, which callers
// treat as not upgradable.
const ForgeState::Upgrade* ForgeState::UpgradeOf(int artifactKey) const {
    auto quality = m_artifactQuality.find(artifactKey);
    if (quality == m_artifactQuality.end()) return nullptr;
    auto row = m_upgrades.find(quality->second);
    return row == m_upgrades.end() ? nullptr : &row->second;
}

ForgeState::Reply ForgeState::Forge(const std::vector<int64_t>& asked, HeroState::Purse& purse,
                                    const HeroState& heroes) {
    // The request is the item key, then how many to make.
    if (asked.size() < 2 || asked[1] < 1) return Refuse("Invalid number");
    const int key = static_cast<int>(asked[0]);
    const int64_t n = asked[1];
    auto recipe = m_recipes.find(key);
    if (recipe == m_recipes.end() || recipe->second.material <= 0)
        return Refuse("This item cannot be forged");
    const Recipe& r = recipe->second;
    // A recipe naming no amount still takes one piece of material per item. Making 2 at 3 pieces
    // and 500 gold each spends 6 pieces and 1000 gold.
    const int64_t spent = n * std::max<int64_t>(1, r.perPiece);
    const int64_t gold = n * r.cost;
    if (UnwornEquipment(r.material, purse, heroes) < spent) return Refuse("Not enough material");
    if (purse.gold < gold) return Refuse("Not enough gold");
    const int64_t material = purse.bag.AddEquipment(r.material, -spent);
    const int64_t made = purse.bag.AddEquipment(key, n);
    purse.gold -= gold;
    // Equipment records are type, key, total, change; the gold record has no key.
    pbdson::CommonVector v = VectorOf({kRewardEquipment, r.material, material, -spent, kRewardEquipment, key,
                                       made, n, kRewardGold, purse.gold, -gold});
    return {kForge, Bytes(v)};
}

ForgeState::Reply ForgeState::UpgradeArtifact(const std::vector<int64_t>& asked, HeroState::Purse& purse,
                                              HeroState& heroes) {
    // Hero id, artifact key and star come first, then triples of material key, star and count, so
    // valid sizes are 3, 6, 9 and so on.
    if (asked.size() < 3 || (asked.size() - 3) % 3 != 0) return Refuse("Invalid request");
    const HeroState::Hero* hero = heroes.Find(asked[0]);
    const int key = static_cast<int>(asked[1]), star = static_cast<int>(asked[2]);
    if (!hero || hero->unsynced) return Refuse("Hero not found");
    if (hero->gear[4] != key || hero->gear[5] != star) return Refuse("The hero does not wear this artifact");
    const Upgrade* upgrade = UpgradeOf(key);
    if (!upgrade) return Refuse("This artifact cannot be upgraded");
    if (star >= upgrade->maxStar) return Refuse("This artifact is at its highest star");
    // Materials summed by key and star, so one named twice is counted against what is held once.
    std::map<std::pair<int, int>, int64_t> materials;
    int64_t worth = 0;
    for (size_t at = 3; at + 2 < asked.size(); at += 3) {
        const int mKey = static_cast<int>(asked[at]), mStar = static_cast<int>(asked[at + 1]);
        const int64_t n = asked[at + 2];
        if (n < 1 || mStar < 1) return Refuse("Invalid material");
        const Upgrade* own = UpgradeOf(mKey);
        if (mKey != kFixedWorthKey && !own) return Refuse("Invalid material");
        materials[{mKey, mStar}] += n;
        // A material is valued by its own quality's row, not by that of the artifact being
        // upgraded. With base 20 and cost 50, a 3-star piece is worth 20 + 50 * 2 = 120. The
        // fixed-worth key is tested first because its row may be null.
        worth +=
            mKey == kFixedWorthKey ? n * kFixedWorth : n * (own->baseValue + own->upgradeCost * (mStar - 1));
    }
    // Worn artifacts are left out of the count, so the one being upgraded cannot be used up as its
    // own material.
    for (const auto& [material, n] : materials)
        if (UnwornArtifacts(material.first, material.second, purse, heroes) < n)
            return Refuse("Not enough material");
    // Worth above the price is not given back: all the listed materials are taken.
    if (worth < upgrade->upgradeCost) return Refuse("Not enough material");
    std::vector<int64_t> reward;
    auto move = [&](int mKey, int mStar, int64_t delta) {
        const int64_t total = purse.bag.AddArtifact(mKey, mStar, delta);
        reward.insert(reward.end(), {kRewardArtifact, mKey, mStar, total, delta});
    };
    for (const auto& [material, n] : materials) move(material.first, material.second, -n);
    move(key, star, -1);
    move(key, star + 1, 1);
    // The hero's gear has to follow the bag. Left at the old star, it would count as wearing a
    // piece that is gone, and the new one would look free to spend.
    heroes.SetArtifact(hero->id, key, star + 1);
    return {kArtifactUpgrade, Bytes(VectorOf(std::move(reward)))};
}

ForgeState::Reply ForgeState::Epic(int actionId, const std::vector<int64_t>& asked, HeroState::Purse& purse,
                                   HeroState& heroes) {
    if (asked.size() < 2 || (asked[1] != 0 && asked[1] != 1)) return Refuse("Invalid request");
    const HeroState::Hero* hero = heroes.Find(asked[0]);
    if (!hero || hero->unsynced) return Refuse("Hero not found");
    if (!hero->epic) return Refuse("The special equipment is locked");
    const HeroState::EpicRules& rules = heroes.EpicPrices();
    // Changes are made on a copy and stored by SetEpic only once the price is paid.
    HeroState::Epic epic = *hero->epic;
    const bool attack = asked[1] == 0;
    std::vector<int64_t> reward;
    // Takes the price and records it for the reply; the caller has already checked that the purse
    // covers it. Without items it returns early, so no consumable entry is created.
    auto pay = [&](int64_t gold, int64_t items) {
        purse.gold -= gold;
        reward.insert(reward.end(), {kRewardGold, purse.gold, -gold});
        if (items < 1) return;
        const int64_t total = purse.consumables[static_cast<int>(rules.upgradeItem)] -= items;
        reward.insert(reward.end(), {kRewardMaterial, kMaterialConsumable, rules.upgradeItem, total, -items});
    };
    pbdson::ListCommonVector list;
    if (actionId == kEnhance) {
        int64_t& level = attack ? epic.attackLevel : epic.armorLevel;
        if (level >= rules.maxEnhance) return Refuse("This piece is at its highest level");
        // The price grows with the level being bought: at 200 gold a step, going from level 4 to 5
        // costs 1000.
        const int64_t gold = rules.enhanceGold * (level + 1);
        if (purse.gold < gold) return Refuse("Not enough gold");
        pay(gold, 0);
        ++level;
        heroes.SetEpic(hero->id, epic);
        // The level has already risen, so this is the price of the next one; at the highest level
        // the gold key stands alone, without an amount.
        const std::vector<int64_t> fee =
            level >= rules.maxEnhance ? std::vector<int64_t>{kGoldKey}
                                      : std::vector<int64_t>{kRewardGold, rules.enhanceGold * (level + 1)};
        // The bonus is also the next level's, so a piece now at level 5 sends 600. The flags are
        // worked out last, from the purse and hero as they are after the payment.
        list.aVector() = {VectorOf(fee), VectorOf({(level + 1) * kFlatPerLevel}), VectorOf(reward),
                          VectorOf(heroes.EpicFlagsOf(hero->id, purse))};
        return {kEnhance, Bytes(list)};
    }
    int64_t& tier = attack ? epic.attackTier : epic.armorTier;
    if (tier >= rules.maxUpgrade) return Refuse("This piece is at its highest tier");
    const int64_t gold = rules.upgradeGold * (tier + 1), items = rules.upgradeItemCount * (tier + 1);
    // Looked up with find so that a refused request adds no empty entry; a missing entry counts as
    // holding none.
    auto held = purse.consumables.find(static_cast<int>(rules.upgradeItem));
    if (purse.gold < gold) return Refuse("Not enough gold");
    if (items > 0 && (held == purse.consumables.end() || held->second < items))
        return Refuse("Not enough material");
    pay(gold, items);
    ++tier;
    heroes.SetEpic(hero->id, epic);
    const bool top = tier >= rules.maxUpgrade;
    const std::vector<int64_t> itemFee =
        top ? std::vector<int64_t>{rules.upgradeItem}
            : std::vector<int64_t>{kRewardMaterial, kMaterialConsumable, rules.upgradeItem,
                                   rules.upgradeItemCount * (tier + 1)};
    const std::vector<int64_t> assetFee =
        top ? std::vector<int64_t>{kGoldKey}
            : std::vector<int64_t>{kRewardGold, rules.upgradeGold * (tier + 1)};
    // Five vectors here against four for an enhance, since items and gold have separate fees. A
    // piece now at tier 2 sends the next tier's 15 percent.
    list.aVector() = {VectorOf(itemFee), VectorOf(assetFee), VectorOf({(tier + 1) * kPercentPerTier}),
                      VectorOf(reward), VectorOf(heroes.EpicFlagsOf(hero->id, purse))};
    return {kTierUp, Bytes(list)};
}

}  // namespace devserver
