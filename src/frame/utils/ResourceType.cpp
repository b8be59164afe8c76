/*
 * Ties each resource type to the GameContext counter holding its amount and to its icon, through
 * one constant table. Read, IconOf and IsKnown all go through the same search, so a type either
 * has a row that serves all three or is unknown to all three. No amounts are kept here: Read takes
 * the current one from the shared context at each call.
 */
#include "frame/utils/ResourceType.h"

#include "state/context/GameContext.h"

namespace {

// The counter is a pointer to member: it names a field of GameContext without needing an instance,
// which lets the table be constexpr. The field must be an int64_t. A null icon means the row names
// no picture.
struct Row {
    ResourceType type;
    int64_t GameContext::*counter;
    const char* icon;
    bool nativeSize;
};

// A new resource needs a row here to be readable. The order does not matter as long as each type
// appears once, because the search stops at the first match.
constexpr Row kRows[] = {
    {ResourceType::GOLD, &GameContext::m_Gold, "icon_gold", false},
    {ResourceType::GEM, &GameContext::m_Gem, "icon_gem", false},
    {ResourceType::SPIRIT, &GameContext::m_Spirit, "icon_spirit", false},
    {ResourceType::PROMOTION_STONE, &GameContext::m_PromotionStone, "icon_promotion_stone", false},
    {ResourceType::MAGIC_DUST, &GameContext::m_MagicDust, nullptr, false},
    {ResourceType::ARENA_TICKET, &GameContext::m_ArenaTicket, nullptr, false},
    {ResourceType::STONE_OF_VOID, &GameContext::m_StoneOfVoid, nullptr, false},
    {ResourceType::GUILD_COIN, &GameContext::m_GuildCoin, "icon_guild_coin", false},
    {ResourceType::SOUL_STONE_SHARD, &GameContext::m_SoulStoneShard, nullptr, false},
    {ResourceType::DRAGON_SCALE, &GameContext::m_DragonScale, nullptr, false},
    {ResourceType::PROPHET_BLESSING, &GameContext::m_ProphetBlessing, nullptr, false},
    {ResourceType::CHIP, &GameContext::m_Chip, "icon_chip", false},
    {ResourceType::MONSTER_SOUL, &GameContext::m_MonsterSoul, nullptr, false},
    {ResourceType::CHAOS_STONE, &GameContext::m_ChaosStone, nullptr, false},
    {ResourceType::SUPER_CHIP, &GameContext::m_SuperChip, nullptr, false},
    {ResourceType::BASIC_SUMMON_SCROLL, &GameContext::m_BasicSummonScroll, nullptr, false},
    {ResourceType::HEROIC_SUMMON_SCROLL, &GameContext::m_HeroicSummonScroll, nullptr, false},
    {ResourceType::PROPHET_ORB, &GameContext::m_ProphetOrb, nullptr, false},
    {ResourceType::HEART, &GameContext::m_Heart, nullptr, false},
    {ResourceType::BASIC_QUEST_SCROLL, &GameContext::m_BasicQuestScroll, "icon_quest_scroll_basic", false},
    {ResourceType::SENIOR_QUEST_SCROLL, &GameContext::m_SeniorQuestScroll, "icon_quest_scroll_senior", false},
    {ResourceType::LUCK_COIN, &GameContext::m_LuckCoin, nullptr, false},
    {ResourceType::ARENA_COIN, &GameContext::m_ArenaCoin, nullptr, false},
    {ResourceType::BRAVE_COIN, &GameContext::m_BraveCoin, nullptr, false},
    {ResourceType::CHALLENGE_BADGE, &GameContext::m_ChallengeBadge, nullptr, false},
    {ResourceType::BIRD_FEATHER, &GameContext::m_BirdFeather, nullptr, false},
    {ResourceType::ALL_STARS_COIN, &GameContext::m_AllStarsCoin, nullptr, false},
    // The seal-book icon is the consumable's picture, loaded with the item pictures.
    {ResourceType::SEAL_BOOK_NORMAL, &GameContext::m_SealBookNormal, nullptr, false},
    {ResourceType::SEAL_BOOK_DL, &GameContext::m_SealBookDL, nullptr, false},
    {ResourceType::DA_NANG_DO, &GameContext::m_DaNangDo, nullptr, false},
    {ResourceType::VUZIVADIDA_COIN, &GameContext::m_VuzivadidaCoin, nullptr, false},
    {ResourceType::PELK, &GameContext::m_PelkToken, "icon_token_pelk", false},
    {ResourceType::STONE_UP_HERO_2, &GameContext::m_HeroUpgradeStone2, "icon_zubo_up_star", false},
    {ResourceType::LEAF_PELK, &GameContext::m_PelkIngame, "icon_leaf", true},
    {ResourceType::COIN_RUVO, &GameContext::m_RuvoIngame, "icon_coin", true},
};

// Gives null for a type without a row, so callers must test it. The rows are static, so the
// pointer stays valid.
const Row* Find(ResourceType type) {
    for (const Row& row : kRows)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace

namespace ResourceCounters {

int64_t Read(ResourceType type) {
    const Row* row = Find(type);
    // The row's member pointer is applied to the context: GOLD reads m_Gold, PELK reads
    // m_PelkToken and LEAF_PELK reads m_PelkIngame. An unknown type gives kNoCounter.
    return row ? GameContext::GetIntance().*(row->counter) : kNoCounter;
}

Icon IconOf(ResourceType type) {
    const Row* row = Find(type);
    if (!row) return {};
    // The icon can be null for a known type, as for HEART, so use IsKnown to test for a row.
    return {row->icon, row->nativeSize};
}

bool IsKnown(ResourceType type) { return Find(type) != nullptr; }

}  // namespace ResourceCounters
