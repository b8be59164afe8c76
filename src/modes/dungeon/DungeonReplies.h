#pragma once
// Readers of what the game server sends the dungeon screen. Every read stays within its reply: a
// missing number reads 0 unless said otherwise.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace pbdson {
class CommonVector;
class ListCommonVector;
}  // namespace pbdson
class BonusModel;
class DungeonLotionState;
class DungeonMerchant;
class HeroModel;

namespace DungeonReplies {

inline constexpr int kPotionKinds = 3;
// The numbers a player hero's vector must hold; a shorter one is skipped (logged).
inline constexpr size_t kHeroNumbers = 14;

struct Potions {
    std::array<int, kPotionKinds> hp{};
    std::array<int, kPotionKinds> buff{};
    std::array<int, kPotionKinds> buffMax{};
    std::array<std::string, kPotionKinds> hpDesc{};
    std::array<std::string, kPotionKinds> buffDesc{};
    // [HP 1, HP 2, HP 3, buff 1, buff 2, buff 3].
    std::vector<int> Counts() const;
};

// Status 500: vector 0 [seconds to closing, stage, merchants'-shop flag, merchant id, offer...],
// vector 1 [chosen slot, then (monster id, star, level, health %) per monster], vector 2 the potions,
// vectors 3.. the player's heroes in slot order.
struct Status {
    int64_t secondsToClose = 0;
    int stage = 0;
    int64_t smashedMerchantFlag = 0;
    std::shared_ptr<DungeonMerchant> merchant;  // null: no merchant waits
    int selectedIndex = 0;
    std::vector<std::shared_ptr<HeroModel>> stageHeroes;
    std::vector<std::shared_ptr<HeroModel>> playerHeroes;
    Potions potions;
};
// Monsters and heroes are built from the static tables (monsters whose rows are missing left out).
std::optional<Status> ReadStatus(const pbdson::ListCommonVector& reply);
std::optional<Status> ReadStatus(const engine::Bytes* data);
// The monsters of vector 1: (count - 1) / 4 of them.
std::vector<std::shared_ptr<HeroModel>> ReadStageHeroes(const std::vector<int64_t>& vector1);
// One player hero from its vector at slot; null (logged) for fewer than 14 numbers.
std::shared_ptr<HeroModel> ReadPlayerHero(const std::vector<int64_t>& numbers, int slot);
Potions ReadPotions(const pbdson::CommonVector& vector2);

// Sweep result 503: exactly three vectors (the received reward list, HP gains, buff gains).
struct Smashed {
    std::vector<int64_t> reward;
    std::shared_ptr<DungeonLotionState> potionState;
};
std::optional<Smashed> ReadSmashed(const engine::Bytes* data);

// Potion use 510: [health %, potions of that kind left]; nullopt (logged) with fewer than two.
struct PotionUse {
    int hpPercent = 0;
    int numberLeft = 0;
};
std::optional<PotionUse> ReadPotionUse(const engine::Bytes* data);

// A received reward list (505, 507): no payload is the empty list; nullopt when it does not decode.
std::optional<std::vector<int64_t>> ReadReward(const engine::Bytes* data);
// The seconds until the dungeon opens (509 [0]).
std::optional<int64_t> ReadSecondsToOpen(const engine::Bytes* data);

}  // namespace DungeonReplies
