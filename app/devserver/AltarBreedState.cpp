/*
 * Answers the requests to list heroes, give them up for gold and spirit, set one back from its
 * level, and breed two into a new one. Load brings in the breeding fees and the growing time, and
 * Answer sends each action to its handler. Heroes and resources belong to the caller and are
 * changed through HeroState, while this class keeps the single running breeding that Breed starts,
 * Potions shortens, Status reports and Claim ends. The current time is passed in, so growth is
 * computed on request without a timer.
 */
#include "AltarBreedState.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "StateTables.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using Reply = AltarBreedState::Reply;
using StateTables::Bytes;
using StateTables::Cell;
using StateTables::ReadJson;

constexpr int kPush = 1;
constexpr int kHeroList = 200, kAltar = 209, kAltarPreview = 237, kReturn = 245, kReturnPreview = 246;
constexpr int kStatus = 284, kBreed = 285, kClaim = 286, kPotions = 287;
constexpr int kGold = 1001, kSpirit = 1;
constexpr int kRewardGold = 1, kRewardMaterial = 3, kRewardHero = 5, kMaterialConsumable = 1;
constexpr int kMaxAltarStar = 5;
constexpr int kMaxBreedNum = 6;
constexpr int64_t kDayMs = 86400000;

Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return Reply{actionId, Bytes(v)};
}

// A whole number, else 0.
int64_t Whole(const std::string& text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" gives 0, as does an empty text.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A whole positive item key, else 0.
int ItemKey(const std::string& text) {
    const int64_t key = Whole(text);
    // The upper bound keeps the cast from changing the value. Breed takes a key of 0 as a missing
    // fee.
    return key > 0 && key <= INT32_MAX ? static_cast<int>(key) : 0;
}

// Empty parts are kept, so cost and key positions stay aligned: "5,,7" gives "5", "" and "7". An
// empty text gives one empty part.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(',', from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// Tests both directions, as either hero may be the parent of the other. Heroes that merely share a
// parent do not count.
bool IsFamily(const HeroState::Hero& a, const HeroState::Hero& b) {
    return a.id == b.parent1 || a.id == b.parent2 || a.parent1 == b.id || a.parent2 == b.id;
}

}  // namespace

bool AltarBreedState::Answers(int actionId) {
    static const int kAnswered[] = {kHeroList, kAltar, kAltarPreview, kReturn, kReturnPreview,
                                    kStatus,   kBreed, kClaim,        kPotions};
    return std::find(std::begin(kAnswered), std::end(kAnswered), actionId) != std::end(kAnswered);
}

void AltarBreedState::Load(const json& player, const std::filesystem::path& dataDir) {
    for (const auto& row : ReadJson(dataDir / "resources/_Pack/Db_En/db_breed_cost.json")) {
        const auto costs = SplitComma(row.value("fee_cost", std::string()));
        const auto keys = SplitComma(row.value("fee_type", std::string()));
        Cost cost;
        // A missing second cost or key becomes 0 instead of failing the load.
        cost.cost1 = costs.size() > 0 ? Whole(costs[0]) : 0;
        cost.cost2 = costs.size() > 1 ? Whole(costs[1]) : 0;
        cost.key1 = keys.size() > 0 ? ItemKey(keys[0]) : 0;
        cost.key2 = keys.size() > 1 ? ItemKey(keys[1]) : 0;
        m_costs.emplace_back(static_cast<int>(Cell(row, "breed_num")), cost);
    }
    const json breeding = player.value("breeding", json::object());
    m_adultSeconds = breeding.value("adultSeconds", m_adultSeconds);
}

// Null when no row has this breed count; with duplicate rows the last one wins. The pointer goes
// into the cost list and must not outlive a change to it.
const AltarBreedState::Cost* AltarBreedState::CostOf(int breedNum) const {
    const Cost* found = nullptr;
    for (const auto& [num, cost] : m_costs)
        if (num == breedNum) found = &cost;
    return found;
}

// The text goes out under the push id 1, not under the id that was asked.
Reply AltarBreedState::Refuse(const std::string& text) const {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{kPush, Bytes(v)};
}

Reply AltarBreedState::Answer(int actionId, const std::vector<int64_t>& asked, HeroState& heroes, Purse purse,
                              int64_t nowMs) {
    switch (actionId) {
        case kHeroList:
            return Reply{kHeroList, Bytes(heroes.Listed())};
        case kAltarPreview:
        case kAltar:
            return Altar(asked, actionId == kAltarPreview, heroes, purse);
        case kReturnPreview:
        case kReturn:
            return Return(asked, actionId == kReturnPreview, heroes, purse);
        case kStatus:
            return Status(nowMs);
        case kBreed:
            return Breed(asked, heroes, purse, nowMs);
        case kClaim:
            return Claim(heroes, nowMs);
        // Every id without a case ends up here as a potion request, so callers should check
        // Answers first.
        default:
            return Potions(asked, heroes, purse, nowMs);
    }
}

// What giving these heroes up pays: their level costs and spirit by star.
std::optional<std::vector<int64_t>> AltarBreedState::AltarReward(
    const std::vector<int64_t>& ids, HeroState& heroes, std::vector<std::pair<int, int64_t>>& costs) const {
    int64_t gold = 0, spirit = 0;
    for (int64_t id : ids) {
        const HeroState::Hero* hero = heroes.Mutable(id);
        // One hero that is too high in stars or has any of its four locks set rejects the whole
        // selection.
        if (!hero || hero->star > kMaxAltarStar || hero->locked[0] || hero->locked[1] || hero->locked[2] ||
            hero->locked[3])
            return std::nullopt;
        const auto [levelGold, levelSpirit] = heroes.LevelCost(hero->level);
        gold += levelGold;
        spirit += levelSpirit + m_spiritPerStar * hero->star;
    }
    // The same sums in two shapes: pairs of item key and amount for Grant, and the flat reward
    // list that the preview sends.
    costs = {{kGold, gold}, {kSpirit, spirit}};
    return std::vector<int64_t>{kRewardGold, gold, kRewardMaterial, kMaterialConsumable, kSpirit, spirit};
}

Reply AltarBreedState::Altar(const std::vector<int64_t>& ids, bool preview, HeroState& heroes, Purse& purse) {
    if (ids.empty()) return Refuse("No hero selected");
    // At least one hero has to remain.
    if (ids.size() >= heroes.Listed().aHero().size()) return Refuse("You cannot give up every hero");
    std::vector<std::pair<int, int64_t>> gains;
    // Worked out before anything is removed, because it needs each hero's level and stars. The
    // preview stops after this step and changes nothing.
    auto reward = AltarReward(ids, heroes, gains);
    if (!reward) return Refuse("This hero cannot be given up");
    if (preview) return Numbers(kAltarPreview, *reward);
    for (int64_t id : ids) {
        // The gear goes to the bag while the hero still exists; after Remove the id could no
        // longer be used for it.
        heroes.RemoveGear(id, purse.bag);
        heroes.Remove(id);
    }
    return Numbers(kAltar, heroes.Grant(gains, purse));
}

Reply AltarBreedState::Return(const std::vector<int64_t>& ids, bool preview, HeroState& heroes,
                              Purse& purse) {
    if (ids.size() != 1) return Refuse("Select one hero");
    const HeroState::Hero* hero = heroes.Mutable(ids[0]);
    // A hero at level 1 has no levels to give back.
    if (!hero || hero->level < 2) return Refuse("This hero cannot be returned");
    const int64_t fee = m_returnGoldPerLevel * hero->level;
    // Must be read before ResetLevel, since the refund depends on the level the hero has now.
    const auto [gold, spirit] = heroes.LevelCost(hero->level);
    if (preview)
        return Numbers(kReturnPreview,
                       {kRewardGold, fee, kRewardMaterial, kMaterialConsumable, kRegressionStone, 1,
                        kRewardGold, gold, kRewardMaterial, kMaterialConsumable, kSpirit, spirit});
    // Paying comes first, so a player who cannot afford the fee keeps the level. The refund is
    // granted later and cannot help to cover the fee.
    auto spent = heroes.Pay({{kGold, fee}, {kRegressionStone, 1}}, purse);
    if (!spent) return Refuse("Not enough resources");
    heroes.ResetLevel(ids[0]);
    auto gained = heroes.Grant({{kGold, gold}, {kSpirit, spirit}}, purse);
    // The reply lists what was spent, then what was gained, the same order as in the preview.
    spent->insert(spent->end(), gained.begin(), gained.end());
    return Numbers(kReturn, *spent);
}

Reply AltarBreedState::Status(int64_t nowMs) const {
    if (!m_breeding) return Numbers(kStatus, {0});
    // Rounds up to whole seconds: 1 ms left still shows 1, and 1001 ms shows 2. It reaches 0
    // exactly when Claim starts to accept.
    const int64_t left = std::max<int64_t>(0, (m_breeding->grownAtMs - nowMs + 999) / 1000);
    if (left == 0) return Numbers(kStatus, {2});
    // The first number is the state: 0 nothing running, 1 growing, 2 ready to claim. Only state 1
    // adds the parents and the seconds left.
    return Numbers(kStatus, {1, m_breeding->left, m_breeding->right, left});
}

Reply AltarBreedState::Breed(const std::vector<int64_t>& asked, HeroState& heroes, Purse& purse,
                             int64_t nowMs) {
    if (m_breeding) return Refuse("A breeding is already running");
    if (asked.size() < 2 || asked[0] == asked[1]) return Refuse("Choose two heroes");
    HeroState::Hero* left = heroes.Mutable(asked[0]);
    HeroState::Hero* right = heroes.Mutable(asked[1]);
    if (!left || !right || left->nft || right->nft) return Refuse("These heroes cannot breed");
    if (IsFamily(*left, *right)) return Refuse("Can not breeding with Family!");
    for (const HeroState::Hero* hero : {left, right}) {
        // Heroes without a creation time skip the age check.
        if (hero->createdMs > 0 && nowMs - hero->createdMs < kNewbornDays * kDayMs)
            return Refuse("Zubo is newborn!");
        if (hero->breedNum >= kMaxBreedNum) return Refuse("Max breeding!");
    }
    // Looked up with the counts before this breeding; they go up only after the fee is paid.
    const Cost* leftCost = CostOf(left->breedNum);
    const Cost* rightCost = CostOf(right->breedNum);
    if (!leftCost || !rightCost || !leftCost->key1 || !leftCost->key2)
        return Refuse("No breeding fee for these heroes");
    auto spent = heroes.Pay(
        {{leftCost->key1, leftCost->cost1 + rightCost->cost1}, {leftCost->key2, leftCost->cost2}}, purse);
    if (!spent) return Refuse("Not enough resources");
    ++left->breedNum;
    ++right->breedNum;
    // The offspring's hero key is already fixed here, as that of the left parent.
    m_breeding = Breeding{left->id, right->id, left->heroKey, nowMs + m_adultSeconds * 1000};
    return Numbers(kBreed, *spent);
}

Reply AltarBreedState::Claim(HeroState& heroes, int64_t nowMs) {
    if (!m_breeding || nowMs < m_breeding->grownAtMs) return Refuse("The offspring is not grown yet");
    const int64_t id = heroes.AddNewborn(m_breeding->heroKey, m_breeding->left, m_breeding->right, nowMs);
    // Copied before the reset, which destroys the breeding and makes room for the next one.
    const int key = m_breeding->heroKey;
    m_breeding.reset();
    return Numbers(kClaim, {kRewardHero, id, key});
}

Reply AltarBreedState::Potions(const std::vector<int64_t>& asked, HeroState& heroes, Purse& purse,
                               int64_t nowMs) {
    if (!m_breeding) return Refuse("No breeding is running");
    const int64_t n = asked.empty() ? 0 : asked[0];
    if (n < 1) return Refuse("Invalid number of potions");
    auto spent = heroes.Pay({{kLovePotion, n}}, purse);
    if (!spent) return Refuse("Not enough item");
    // Each potion moves the end one day earlier. With 60 hours left, two potions leave 12 hours,
    // reported as 43200 seconds; going past the end just makes it ready.
    m_breeding->grownAtMs -= n * kDayMs;
    const int64_t left = std::max<int64_t>(0, (m_breeding->grownAtMs - nowMs + 999) / 1000);
    // Uses the state codes of Status, 2 for ready and 1 for growing, followed by the seconds left
    // and what was paid.
    std::vector<int64_t> numbers = {left == 0 ? 2 : 1, left};
    numbers.insert(numbers.end(), spent->begin(), spent->end());
    return Numbers(kPotions, numbers);
}

}  // namespace devserver
