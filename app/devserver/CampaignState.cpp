/*
 * Runs an idle campaign without any timer: only the moment the chest was last emptied is stored,
 * and income is worked out on request from the time since then and the row of stage m_auto. Load
 * must come first, as Answer gives nullopt until it has succeeded. Battles raise m_current, which
 * limits the stages that m_auto may be set to. Collect and Quick both add their income through
 * Pay, which also writes the records for the reply.
 */
#include "CampaignState.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <span>

#include "BattleReplies.h"
#include "StateTables.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;
using StateTables::Cell;

constexpr int kPush = 1;
constexpr int kRewardGold = 1;
constexpr int kRewardGem = 2;
constexpr int kRewardMaterial = 3;
constexpr int kRewardPelk = 12;
constexpr int kMaterialConsumable = 1;
// Income figures count per step of five seconds, so 13 idle seconds are worth two steps.
constexpr int kSecondsPerStep = 5;
constexpr int kTeamSlots = 7;
constexpr size_t kTurnsShown = 4;  // six heroes and the pet
constexpr int kClaimSizes[] = {10, 100, 1000};
constexpr int kActions[] = {261, 300, 302, 304, 306, 352, 353, 354, 1001};

std::vector<uint8_t> Vectors(const std::vector<std::vector<int64_t>>& vectors) {
    pbdson::ListCommonVector list;
    for (const auto& numbers : vectors) {
        pbdson::CommonVector v;
        v.aLong() = numbers;
        list.aVector().push_back(std::move(v));
    }
    return Bytes(list);
}

std::vector<uint8_t> Numbers(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return Bytes(v);
}

// A steady clock ignores changes to the system time, but its starting point is arbitrary, so only
// differences between two readings mean anything.
int64_t SteadySeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

bool CampaignState::Answers(int actionId) {
    return std::ranges::find(kActions, actionId) != std::end(kActions);
}

void CampaignState::Load(const json& player, const std::filesystem::path& dataDir, Clock clock) {
    // The clock has to be in place before m_chestSince is worked out from it below.
    m_clock = clock ? std::move(clock) : Clock(SteadySeconds);
    if (!player.is_object() || !player.contains("campaign")) return;
    const json& c = player.at("campaign");
    m_current = c.value("current", 1);
    m_auto = c.value("auto", m_current);
    m_requireLevel = c.value("requireLevel", 1);
    m_maxSecAfk = c.value("maxSecAfk", int64_t{43200});
    // Moves the start into the past so that the chest already holds its time: a clock at 1000 and
    // secAfk 600 give 400. The limit is read first because it caps the value.
    m_chestSince = m_clock() - std::min(c.value("secAfk", int64_t{0}), m_maxSecAfk);
    m_quickPrices = c.value("quickPrices", std::vector<int64_t>{});
    m_staminaUsed = c.value("staminaUsed", 0);
    m_staminaLimit = c.value("staminaLimit", 0);
    m_bonusFaction = c.value("bonusFaction", 0);
    // Held at 1 or more because Claim divides by it.
    m_pelkPer = std::max(1, c.value("pelkPer", 10));
    for (const auto& row : StateTables::ReadJson(dataDir / "src/tables/db_vuotai.json")) {
        Income income;
        // The output is JSON text inside a JSON field, so it needs a second parse. A row without
        // it still gets an entry, which keeps it counted in m_stages.
        if (row.contains("output_old") && row["output_old"].is_string()) {
            const json output = json::parse(row["output_old"].get<std::string>(), nullptr, false);
            income = {Cell(output, "aG"), Cell(output, "exp"), Cell(output, "soul")};
        }
        m_income[static_cast<int>(Cell(row, "id"))] = income;
    }
    m_stages = static_cast<int>(m_income.size());
    m_battles = dataDir / "devserver/battles";
    m_loaded = true;
}

// The chest stops filling at m_maxSecAfk, and a clock reading before the start counts as 0. The
// limit must not be negative, as clamp needs its bounds in order.
int64_t CampaignState::SecondsIdle() const {
    return std::clamp(m_clock() - m_chestSince, int64_t{0}, m_maxSecAfk);
}

CampaignState::Income CampaignState::IncomeOf(int stage) const {
    auto it = m_income.find(stage);
    return it == m_income.end() ? Income{} : it->second;
}

// Here nullopt means that the action is not handled, while a refused request does get a Reply,
// sent under kPush.
std::optional<CampaignState::Reply> CampaignState::Answer(int actionId, const std::vector<int64_t>& asked,
                                                          Purse purse) {
    if (!m_loaded || !Answers(actionId)) return std::nullopt;
    switch (actionId) {
        case 300:
            return Status();
        case 302:
            return Collect(purse);
        case 354:
            return QuickStatus();
        case 352:
            return Quick(purse);
        case 304:
        case 353:
            return Battle(actionId, asked);
        case 306:
            if (asked.size() != 1 || asked[0] < 1 || asked[0] > m_current) return Refuse("No such stage");
            m_auto = static_cast<int>(asked[0]);
            return Reply{306, {}};
        case 261:
            return Reply{261, Numbers({0, 0})};
        default:
            return Claim(asked, purse);
    }
}

CampaignState::Reply CampaignState::Refuse(const std::string& text) const {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{kPush, Bytes(v)};
}

CampaignState::Reply CampaignState::Status() const {
    const int64_t seconds = SecondsIdle();
    const Income income = IncomeOf(m_auto);
    const int64_t steps = seconds / kSecondsPerStep;
    return Reply{300, Vectors({{0, m_current, m_requireLevel, m_auto, 0, steps * income.spirit,
                                steps * income.exp, seconds, m_maxSecAfk},
                               {},
                               {m_staminaUsed, m_staminaLimit, m_bonusFaction}})};
}

// Each record gives the new total and then the change: with 100 gold and 5 spirit held, paying 50
// and 3 returns 1, 150, 50, 3, 1, kSpiritItem, 8, 3. held is a reference, so adding to it updates
// the purse.
std::vector<int64_t> CampaignState::Pay(Purse purse, int64_t gold, int64_t spirit) const {
    purse.gold += gold;
    int64_t& held = purse.consumables[kSpiritItem];
    held += spirit;
    return {kRewardGold, purse.gold, gold, kRewardMaterial, kMaterialConsumable, kSpiritItem, held, spirit};
}

CampaignState::Reply CampaignState::Collect(Purse purse) {
    const int64_t steps = SecondsIdle() / kSecondsPerStep;
    if (steps < 1) return Refuse("The chest is empty");
    const Income income = IncomeOf(m_auto);
    // Restarting the clock drops the seconds beyond the last full step: 13 seconds pay for two
    // steps and the other 3 are gone. The steps must be counted before this line.
    m_chestSince = m_clock();
    return Reply{302, Numbers(Pay(purse, steps * income.gold, steps * income.spirit))};
}

CampaignState::Reply CampaignState::QuickStatus() const {
    return Reply{354, Vectors({{m_quickBought, static_cast<int64_t>(m_quickPrices.size())}, m_quickPrices})};
}

CampaignState::Reply CampaignState::Quick(Purse purse) {
    // The price list is also the allowance: three prices permit three purchases, and m_quickBought
    // points at the next one.
    if (m_quickBought >= static_cast<int>(m_quickPrices.size())) return Refuse("No quick reward left today");
    const int64_t price = m_quickPrices[static_cast<size_t>(m_quickBought)];
    if (purse.gem < price) return Refuse("Not enough gems");
    purse.gem -= price;
    ++m_quickBought;
    const Income income = IncomeOf(m_auto);
    // The reward covers a fixed span and leaves m_chestSince alone, so the idle chest keeps
    // filling.
    constexpr int64_t steps = kQuickSeconds / kSecondsPerStep;
    std::vector<int64_t> reward = {kRewardGem, purse.gem, -price};
    const std::vector<int64_t> paid = Pay(purse, steps * income.gold, steps * income.spirit);
    reward.insert(reward.end(), paid.begin(), paid.end());
    return Reply{352, Numbers(std::move(reward))};
}

CampaignState::Reply CampaignState::Battle(int actionId, const std::vector<int64_t>& asked) {
    // For 353 one of the numbers does not count towards the line-up. The min keeps the unsigned
    // subtraction at 0 when asked is empty.
    const size_t lineUp = actionId == 353 ? asked.size() - std::min<size_t>(1, asked.size()) : asked.size();
    // Six entries are enough, so the seventh may be left out, but six zeros are refused.
    if (lineUp < kTeamSlots - 1 ||
        std::all_of(asked.begin(), asked.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(6, lineUp)),
                    [](int64_t id) { return id <= 0; }))
        return Refuse("Put a hero in the line-up");
    // Payload drops the last folder of its path, so "game" is appended just to be removed again,
    // leading back to battles/304.pb. Action 353 uses this record too.
    auto payload = BattleReplies::Payload(m_battles.parent_path() / "game", 304);
    if (!payload) return Refuse("No battle record");
    auto record =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(*payload));
    if (!record) return Refuse("No battle record");
    // The stand-in judges a line-up with a hero a win, shown on the stored record's first battle cut to
    // a few turns; a test battle changes nothing.
    if (record->aBattle().size() > 1) record->aBattle().resize(1);
    for (auto& battle : record->aBattle()) {
        battle.set_teamWin(1);
        if (battle.aTurn().size() > kTurnsShown) battle.aTurn().resize(kTurnsShown);
    }
    record->set_teamWin(1);
    if (actionId == 304 && m_current < m_stages) {
        // Compared before m_current moves. With both at 5, a win takes both to 6; with idling set
        // to stage 3, only m_current advances. At the last stage neither changes.
        const bool idleOnLatest = m_auto == m_current;
        ++m_current;
        if (idleOnLatest) m_auto = m_current;
    }
    return Reply{actionId, Bytes(*record)};
}

CampaignState::Reply CampaignState::Claim(const std::vector<int64_t>& asked, Purse purse) {
    if (asked.size() < 2 || std::ranges::find(kClaimSizes, asked[0]) == std::end(kClaimSizes))
        return Refuse("Please select any zubo");
    // Every hero is checked before any stamina is spent, so a refusal leaves them untouched, and
    // the second loop can use the result of Find without testing it.
    for (size_t i = 1; i < asked.size(); ++i) {
        const HeroState::Hero* hero = purse.heroes.Find(asked[i]);
        if (!hero || !hero->nft) return Refuse("This zubo can not use this function");
    }
    const int size = static_cast<int>(asked[0]);
    int spent = 0;
    std::vector<int64_t> energies;
    for (size_t i = 1; i < asked.size(); ++i) {
        // m_staminaUsed is raised only after the loop, so the amount spent so far is subtracted
        // too. With limit 100, 80 used, size 10 and three heroes of 15 stamina, the takes are 10,
        // 10 and 0.
        const int room = std::max(0, m_staminaLimit - m_staminaUsed - spent);
        const int energy = purse.heroes.Find(asked[i])->stamina;
        const int take = std::min({size, energy, room});
        const std::optional<int> left = purse.heroes.SpendStamina(asked[i], take);
        spent += take;
        energies.insert(energies.end(), {asked[i], left.value_or(0)});
    }
    m_staminaUsed += spent;
    // Whole tokens only: 25 stamina at 10 per token pays 2, and the other 5 still count as used.
    const int64_t tokens = spent / m_pelkPer;
    purse.pelk += tokens;
    return Reply{1001, Vectors({{m_staminaUsed, m_staminaLimit, kRewardPelk, purse.pelk, tokens}, energies})};
}

}  // namespace devserver
