#pragma once
// Kinds of player counters shown by the live counters, and the one table that maps each to its
// session counter and icon.
#include <cstdint>

enum class ResourceType {
    GOLD = 1,
    GEM = 2,
    SPIRIT = 3,
    PROMOTION_STONE = 4,
    MAGIC_DUST = 5,
    ARENA_TICKET = 6,
    STONE_OF_VOID = 7,
    GUILD_COIN = 8,
    SOUL_STONE_SHARD = 9,
    DRAGON_SCALE = 10,
    PROPHET_BLESSING = 11,
    CHIP = 12,
    MONSTER_SOUL = 13,
    CHAOS_STONE = 14,
    SUPER_CHIP = 15,
    BASIC_SUMMON_SCROLL = 16,
    HEROIC_SUMMON_SCROLL = 17,
    PROPHET_ORB = 18,
    HEART = 19,
    BASIC_QUEST_SCROLL = 20,
    SENIOR_QUEST_SCROLL = 21,
    LUCK_COIN = 22,
    ARENA_COIN = 23,
    BRAVE_COIN = 24,
    CHALLENGE_BADGE = 25,
    BIRD_FEATHER = 26,
    ALL_STARS_COIN = 27,
    SEAL_BOOK_NORMAL = 28,
    SEAL_BOOK_DL = 29,
    DA_NANG_DO = 30,
    VUZIVADIDA_COIN = 31,
    PELK = 32,
    STONE_UP_HERO_2 = 33,
    LEAF_PELK = 34,
    COIN_RUVO = 35,
};

namespace ResourceCounters {

// What a type without a counter reads.
inline constexpr int64_t kNoCounter = -123;

// The session counter of the type, kNoCounter for a value outside the enum.
int64_t Read(ResourceType type);

struct Icon {
    const char* sprite = nullptr;  // in the atlas "IconCurrency"; null: none
    bool nativeSize = false;       // the image takes the sprite's own size
};
// The type's icon; a type without one gives a null sprite.
Icon IconOf(ResourceType type);
// Whether the type is one of the enum's values.
bool IsKnown(ResourceType type);

}  // namespace ResourceCounters
