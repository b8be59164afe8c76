/*
 * Checks and carries out hero fusions and card fusions on the HeroState and BagState the caller
 * passes in. Load prepares the hero statics, the four-to-five-star links and the SS targets that
 * the recipes are built from. NormalFusion and SSFusion each turn a request into a list of Need
 * entries and share Fuse, which checks the heroes and then swaps them for the made one; CardFusion
 * works on shard counts alone. Requirements are tested before anything is consumed, and the SS
 * counter moves after Fuse has succeeded.
 */
#include "FusionState.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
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

constexpr int kPush = 1;
constexpr int kCards = 150, kFuse = 230, kStatusSS = 810, kFuseSS = 811, kSyncHero = 1004;
constexpr int kRewardMaterial = 3, kRewardHero = 5;
constexpr int kHeroShard = 2;
// The cap also keeps the products small: the largest need is 900 * 100 = 90000 cards.
constexpr int64_t kMaxBatches = 100;

// A card recipe per batch: first input, its number, second input, its number, cards made.
struct CardRecipe {
    int64_t input1, number1, input2, number2, made;
};

// Cards 2000n come from random four- and three-star cards; 3000n from random five-star cards and the
// four-star card of the same faction.
std::optional<CardRecipe> CardRecipeOf(int64_t output) {
    // One batch of 20001 takes 60 of card 20000 and 900 of card 10000 and makes 30.
    if (output >= 20001 && output <= 20006) return CardRecipe{20000, 60, 10000, 900, 30};
    // Subtracting 10000 finds the four-star card with the same last digit: 30002 takes 50 of 30000
    // and 90 of 20002 and makes 50.
    if (output >= 30001 && output <= 30006) return CardRecipe{30000, 50, output - 10000, 90, 50};
    return std::nullopt;
}

std::vector<uint8_t> Numbers(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return Bytes(v);
}

}  // namespace

// The push ids 1 and 1004 are sent from here but are not requests, so they are left out.
bool FusionState::Answers(int actionId) {
    return actionId == kCards || actionId == kFuse || actionId == kStatusSS || actionId == kFuseSS;
}

// Meant to run once per object: hero rows overwrite by id, but the SS targets are appended, so a
// second call would list them twice.
void FusionState::Load(const json& player, const std::filesystem::path& dataDir) {
    for (const auto& row : ReadJson(dataDir / "src/tables/db_heroes.json"))
        if (row.is_object())
            m_statics[Cell(row, "id")] = {row.value("type", std::string()),
                                          static_cast<int>(Cell(row, "star"))};
    // emplace keeps the first link when a four-star key occurs in several rows.
    for (const auto& row : ReadJson(dataDir / "resources/_Pack/Db_En/db_tuong_link.json"))
        if (row.is_object() && Cell(row, "id_4star") > 0 && Cell(row, "id_5star") > 0)
            m_fiveStarOf.emplace(Cell(row, "id_4star"), Cell(row, "id_5star"));
    const json status = player.value("fuseSS", json::object());
    m_countdown = status.value("countdown", int64_t{0});
    for (const auto& t : status.value("targets", json::array())) {
        const auto numbers = t.get<std::vector<int64_t>>();
        // The first three numbers (key, fused, max) are required; a shorter row is skipped.
        if (numbers.size() < 3) continue;
        Target target{numbers[0], static_cast<int>(numbers[1]), static_cast<int>(numbers[2]), {}};
        // Food follows as pairs, so a row of seven numbers gives two entries, and an unpaired last
        // number is ignored.
        for (size_t i = 3; i + 1 < numbers.size(); i += 2)
            target.food.emplace_back(numbers[i], static_cast<int>(numbers[i + 1]));
        m_targets.push_back(std::move(target));
    }
}

// The reply carries action id 1 instead of the one asked, which is how SSFusion recognises a
// failed fusion.
FusionState::Reply FusionState::Refuse(const std::string& text) const {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{{}, {kPush, Bytes(v)}};
}

FusionState::Reply FusionState::Answer(int actionId, const std::vector<int64_t>& asked, HeroState& heroes,
                                       BagState& bag) {
    switch (actionId) {
        case kStatusSS:
            return Status();
        case kFuse:
            return NormalFusion(asked, heroes);
        case kFuseSS:
            return SSFusion(asked, heroes);
        default:
            // Any id not named above lands here, so callers must filter with Answers first.
            return CardFusion(asked, bag);
    }
}

FusionState::Reply FusionState::Status() const {
    pbdson::ListCommonVector list;
    pbdson::CommonVector head;
    head.aLong() = {m_countdown};
    list.aVector().push_back(std::move(head));
    for (const Target& t : m_targets) {
        pbdson::CommonVector v;
        // Same order as a target row in the player's file, with the current fused count.
        v.aLong() = {t.key, t.fused, t.max};
        for (const auto& [key, number] : t.food) v.aLong().insert(v.aLong().end(), {key, number});
        list.aVector().push_back(std::move(v));
    }
    return Reply{{}, {kStatusSS, Bytes(list)}};
}

FusionState::Reply FusionState::Fuse(int actionId, int64_t targetKey, const std::vector<int64_t>& ids,
                                     const std::vector<Need>& recipe, HeroState& heroes) {
    // Slot by slot in the asked order, as the client's stage sends them.
    size_t at = 0;
    // The slot index runs on across the entries. For a normal fusion slots 0-1 must hold the
    // linked hero, 2-7 the four-star and 8-11 the three-star heroes; a list that is too short
    // fails at its first missing slot.
    for (const Need& need : recipe) {
        for (int n = 0; n < need.number; ++n, ++at) {
            const HeroState::Hero* hero = at < ids.size() ? heroes.Find(ids[at]) : nullptr;
            if (!hero) return Refuse("The heroes do not meet the recipe");
            const auto found = m_statics.find(hero->heroKey);
            const std::string faction = found == m_statics.end() ? std::string() : found->second.faction;
            // An entry with a key compares key and star and ignores the faction; an entry with key
            // 0 compares star and faction.
            const bool fits = need.key > 0 ? hero->heroKey == need.key && hero->star == need.star
                                           : hero->star == need.star && faction == need.faction;
            if (!fits) return Refuse("The heroes do not meet the recipe");
        }
    }
    // Slots are checked one at a time, so one hero listed in two matching slots would have passed
    // the loop. The set catches that, and the count catches ids beyond the recipe.
    if (at != ids.size() || std::set<int64_t>(ids.begin(), ids.end()).size() != ids.size())
        return Refuse("The heroes do not meet the recipe");
    for (int64_t id : ids)
        if (const HeroState::Hero* hero = heroes.Find(id))
            if (std::any_of(std::begin(hero->locked), std::end(hero->locked), [](int f) { return f != 0; }))
                return Refuse("A locked hero cannot be fused");
    // From here on nothing refuses; a new check belongs above this line.
    HeroState::Hero made;
    made.heroKey = static_cast<int>(targetKey);
    const auto target = m_statics.find(targetKey);
    made.star = target == m_statics.end() ? 5 : target->second.star;
    // The first hero's gear goes to the made hero; the others' gear is free again once they are gone.
    const std::vector<int> gear = heroes.TakeGear(ids.front());
    for (size_t i = 0; i < gear.size() && i < std::size(made.gear); ++i) made.gear[i] = gear[i];
    // Removal comes after the gear was taken, because TakeGear needs the first hero to be still
    // there.
    for (int64_t id : ids) heroes.Remove(id);
    const int64_t madeId = heroes.AddHero(made);
    Reply reply;
    // Goes ahead of the reply, so the client has the new hero's record before the reward names its
    // id.
    reply.ahead.push_back({kSyncHero, Bytes(heroes.ListedOf({madeId}))});
    reply.reply = {actionId, Numbers({kRewardHero, madeId, targetKey})};
    return reply;
}

// The first id picks the recipe: its four-star key leads to the five-star target, whose faction
// the ten other ingredients must share.
FusionState::Reply FusionState::NormalFusion(const std::vector<int64_t>& ids, HeroState& heroes) {
    const HeroState::Hero* first = ids.empty() ? nullptr : heroes.Find(ids.front());
    const auto link = first ? m_fiveStarOf.find(first->heroKey) : m_fiveStarOf.end();
    if (link == m_fiveStarOf.end()) return Refuse("The heroes do not meet the recipe");
    const auto target = m_statics.find(link->second);
    if (target == m_statics.end() || target->second.star != 5)
        return Refuse("The heroes do not meet the recipe");
    const std::string& faction = target->second.faction;
    // 2 + 6 + 4 = 12 heroes, in the order Fuse expects them.
    const std::vector<Need> recipe = {{link->first, 4, {}, 2}, {0, 4, faction, 6}, {0, 3, faction, 4}};
    return Fuse(kFuse, link->second, ids, recipe, heroes);
}

FusionState::Reply FusionState::SSFusion(const std::vector<int64_t>& asked, HeroState& heroes) {
    if (asked.empty()) return Refuse("The heroes do not meet the recipe");
    auto target =
        std::find_if(m_targets.begin(), m_targets.end(), [&](const Target& t) { return t.key == asked[0]; });
    if (target == m_targets.end()) return Refuse("This hero cannot be fused");
    if (target->fused >= target->max) return Refuse("This hero was fused as often as this period allows");
    std::vector<Need> recipe;
    // The food row names no star; five is fixed here for each food hero.
    for (const auto& [key, number] : target->food) recipe.push_back({key, 5, {}, number});
    Reply reply =
        Fuse(kFuseSS, target->key, std::vector<int64_t>(asked.begin() + 1, asked.end()), recipe, heroes);
    // A refusal comes back as action 1, so it does not use up one of the fusions allowed. With
    // fused 1 and max 2, one more success closes the target.
    if (reply.reply.actionId == kFuseSS) ++target->fused;
    return reply;
}

FusionState::Reply FusionState::CardFusion(const std::vector<int64_t>& asked, BagState& bag) {
    const auto recipe = asked.size() >= 2 ? CardRecipeOf(asked[0]) : std::nullopt;
    if (!recipe) return Refuse("----- Error fusing item");
    const int64_t batches = asked[1];
    if (batches < 1 || batches > kMaxBatches) return Refuse("Invalid number");
    const int64_t need1 = recipe->number1 * batches, need2 = recipe->number2 * batches;
    // Both inputs are tested before either is taken, so a shortage of the second leaves the first
    // untouched.
    if (bag.Shard(kHeroShard, static_cast<int>(recipe->input1)) < need1 ||
        bag.Shard(kHeroShard, static_cast<int>(recipe->input2)) < need2)
        return Refuse("Not enough resource!");
    std::vector<int64_t> reward;
    // Books one card change and appends [3, 2, key, new total, change] to the reward. Two batches
    // of 20001 give three groups with the changes -120, -1800 and 60.
    auto change = [&](int64_t key, int64_t number) {
        const int64_t total = bag.AddShard(kHeroShard, static_cast<int>(key), number);
        reward.insert(reward.end(), {kRewardMaterial, kHeroShard, key, total, number});
    };
    change(recipe->input1, -need1);
    change(recipe->input2, -need2);
    change(asked[0], recipe->made * batches);
    return Reply{{}, {kCards, Numbers(std::move(reward))}};
}

}  // namespace devserver
