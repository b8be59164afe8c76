#pragma once
// The sample player's campaign as the stand-in game server keeps it: the current and idle stage, the
// idle chest growing on the server's clock (one income step of the idle stage's row every 5 s, up to
// the cap), the quick rewards of the day with their gem prices, and the token claim's energy used
// against its daily limit. Read from the "campaign" object of the player's file, with the campaign
// table (dataDir/src/tables/db_vuotai.json: "id", "output_old" {"aG", "exp", "soul"} per 5 s).
//
// "campaign": {current, auto, requireLevel (the player level every stage asks for), secAfk (idle
// seconds already in the chest at start), maxSecAfk, quickPrices [gems of each purchase of a day],
// staminaUsed, staminaLimit, bonusFaction (server faction code), pelkPer (energy per token)}.
//
// Answers: 300 status, 302 collect (the chest's gold and spirit; the chest empties), 352 quick reward
// (two hours of the idle stage's income for the next price in gems), 354 its status, 304 and 353
// battles (the first battle of the stored record battles/304.pb cut to four turns, judged won for a
// line-up with a hero; a live win moves
// the current stage on, and the idle stage with it when it idled on the latest), 306
// idle stage (kept when it is cleared), 261 (no home quest), 1001 token claim [size 10 | 100 | 1000,
// NFT hero ids]: each hero spends up to the size of its energy while the daily limit allows, one token
// for every pelkPer energy spent. What cannot be paid or may not be asked is refused with the push 1.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "BagState.h"
#include "HeroState.h"

namespace devserver {

class CampaignState {
public:
    using Reply = BagState::Reply;
    // Seconds on the server's clock.
    using Clock = std::function<int64_t()>;
    // What the requests pay into and spend: the player state's counters and its heroes.
    struct Purse {
        int64_t& gold;
        int64_t& gem;
        int64_t& pelk;
        std::map<int, int64_t>& consumables;
        HeroState& heroes;
    };
    static constexpr int kSpiritItem = 1;
    static constexpr int kQuickSeconds = 7200;

    static bool Answers(int actionId);
    // Without a "campaign" object the state answers nothing.
    void Load(const nlohmann::json& player, const std::filesystem::path& dataDir, Clock clock = {});
    bool Loaded() const { return m_loaded; }
    std::optional<Reply> Answer(int actionId, const std::vector<int64_t>& asked, Purse purse);
    // A 279 for the campaign may ask for an open stage only (1 to the current one).
    bool MayFight(int64_t stage) const { return !m_loaded || (stage >= 1 && stage <= m_current); }

    int Current() const { return m_current; }
    int Auto() const { return m_auto; }
    int64_t SecondsIdle() const;
    int QuickBought() const { return m_quickBought; }
    int StaminaUsed() const { return m_staminaUsed; }

private:
    struct Income {
        int64_t gold = 0, exp = 0, spirit = 0;
    };
    Reply Refuse(const std::string& text) const;
    Reply Status() const;
    Reply Collect(Purse purse);
    Reply QuickStatus() const;
    Reply Quick(Purse purse);
    Reply Battle(int actionId, const std::vector<int64_t>& asked);
    Reply Claim(const std::vector<int64_t>& asked, Purse purse);
    Income IncomeOf(int stage) const;
    // Reward records of gold and spirit paid into the purse.
    std::vector<int64_t> Pay(Purse purse, int64_t gold, int64_t spirit) const;

    bool m_loaded = false;
    Clock m_clock;
    std::filesystem::path m_battles;
    std::map<int, Income> m_income;
    int m_stages = 0;
    int m_current = 1;
    int m_auto = 1;
    int m_requireLevel = 1;
    int64_t m_chestSince = 0;  // the clock when the chest was last emptied
    int64_t m_maxSecAfk = 0;
    std::vector<int64_t> m_quickPrices;
    int m_quickBought = 0;
    int m_staminaUsed = 0;
    int m_staminaLimit = 0;
    int m_bonusFaction = 0;
    int m_pelkPer = 10;
};

}  // namespace devserver
