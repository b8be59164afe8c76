#pragma once
// The sample player's altar and breeding as the stand-in game server keeps them. The altar gives a hero
// up for the gold and spirit its levels cost plus spirit by star; a return (a hero of level 2 and up)
// costs gold by level and one regression stone, gives the level costs back and keeps the hero at level
// 1. Breeding runs one pair at a time on the server's clock: the offspring is grown after
// "breeding.adultSeconds" of the player's file (a day when absent), each love potion takes a day off.
// Fees come from the breeding-cost table of dataDir/resources/_Pack/Db_En (rows by breed count, fee keys
// as item keys). What the player cannot pay, or may not do, is refused with the push 1.
//
// Answers: 200 (the kept heroes), 237 altar preview [ids], 209 altar [ids], 246 return preview [id],
// 245 return [id], 284 state, 285 breed [left, right], 286 claim, 287 potions [n].
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "HeroState.h"

namespace devserver {

class AltarBreedState {
public:
    using Reply = BagState::Reply;
    using Purse = HeroState::Purse;

    static bool Answers(int actionId);
    void Load(const nlohmann::json& player, const std::filesystem::path& dataDir);
    // nowMs: the server's clock, ms since 1970.
    Reply Answer(int actionId, const std::vector<int64_t>& asked, HeroState& heroes, Purse purse,
                 int64_t nowMs);

    static constexpr int kLovePotion = 399999;
    static constexpr int kRegressionStone = 33;
    static constexpr int64_t kNewbornDays = 6;

private:
    struct Cost {
        int64_t cost1 = 0, cost2 = 0;
        int key1 = 0, key2 = 0;  // 0: the table's key is not an item key
    };
    struct Breeding {
        int64_t left = 0, right = 0;
        int heroKey = 0;
        int64_t grownAtMs = 0;
    };

    Reply Refuse(const std::string& text) const;
    std::optional<std::vector<int64_t>> AltarReward(const std::vector<int64_t>& ids, HeroState& heroes,
                                                    std::vector<std::pair<int, int64_t>>& costs) const;
    Reply Altar(const std::vector<int64_t>& ids, bool preview, HeroState& heroes, Purse& purse);
    Reply Return(const std::vector<int64_t>& ids, bool preview, HeroState& heroes, Purse& purse);
    Reply Status(int64_t nowMs) const;
    Reply Breed(const std::vector<int64_t>& asked, HeroState& heroes, Purse& purse, int64_t nowMs);
    Reply Claim(HeroState& heroes, int64_t nowMs);
    Reply Potions(const std::vector<int64_t>& asked, HeroState& heroes, Purse& purse, int64_t nowMs);
    const Cost* CostOf(int breedNum) const;

    std::vector<std::pair<int, Cost>> m_costs;  // breed count -> fees
    std::optional<Breeding> m_breeding;
    int64_t m_adultSeconds = 86400;
    int64_t m_spiritPerStar = 100;
    int64_t m_returnGoldPerLevel = 100;
};

}  // namespace devserver
