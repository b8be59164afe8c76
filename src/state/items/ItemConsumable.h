/*
 * Holds the amount, use type and optional previews of a consumable, together with the item keys
 * that code can compare with m_ItemKey. The amount and use type start at -1, so a new object must
 * be filled in before its number means anything. Screens reach the amount and description through
 * the ItemModel overrides.
 */
#pragma once
// A stackable consumable or currency and its amount.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/items/ItemModel.h"

// Forward declarations are enough for the shared pointers below; code that reads a preview's
// members needs the full class definition.
class BonusModel;
class GameItemTickData;

class ItemConsumable : public ItemModel {
public:
    // This constant and TYPE_CONSUME_NORMAL both equal 1, so a bare 1 does not tell which of the
    // two is meant.
    static constexpr int TYPE_ITEM_CONSUMABLE = 1;
    static constexpr int TYPE_CONSUME_NORMAL = 1;
    static constexpr int TYPE_CONSUME_USE_DIRECTLY = 2;
    static constexpr int TYPE_CONSUME_CHOOSE_ONE = 3;

    // The keys have gaps, such as 25 to 33 and 50 to 1000, so do not loop over them as one range.
    static constexpr int ITEM_KEY_SPIRIT = 1;
    static constexpr int ITEM_KEY_PROMOTION_STONE = 2;
    static constexpr int ITEM_KEY_MAGIC_DUST = 3;
    static constexpr int ITEM_KEY_ARENA_TICKET = 4;
    static constexpr int ITEM_KEY_STONE_OF_VOID = 5;
    static constexpr int ITEM_KEY_GUILD_COIN = 6;
    static constexpr int ITEM_KEY_SOUL_STONE_SHARD = 7;
    static constexpr int ITEM_KEY_DRAGON_SCALE = 8;
    static constexpr int ITEM_KEY_PROPHET_BLESSING = 9;
    static constexpr int ITEM_KEY_CHIP = 10;
    static constexpr int ITEM_KEY_MONSTER_SOUL = 11;
    static constexpr int ITEM_KEY_CHAOS_STONE = 12;
    static constexpr int ITEM_KEY_SUPER_CHIP = 13;
    static constexpr int ITEM_KEY_BASIC_SUMMON_SCROLL = 14;
    static constexpr int ITEM_KEY_HEROIC_SUMMON_SCROLL = 15;
    static constexpr int ITEM_KEY_PROPHET_ORB = 16;
    static constexpr int ITEM_KEY_BASIC_QUEST_SCROLL = 17;
    static constexpr int ITEM_KEY_SENIOR_QUEST_SCROLL = 18;
    static constexpr int ITEM_KEY_GLORY_COIN = 19;
    static constexpr int ITEM_KEY_CHALLENGE_BADGE = 20;
    static constexpr int ITEM_KEY_HEART = 21;
    static constexpr int ITEM_KEY_LUCK_COIN = 22;
    static constexpr int ITEM_KEY_GUILD_EXP = 23;
    static constexpr int ITEM_KEY_DAFFODIL = 24;
    static constexpr int ITEM_KEY_BOSS_MIDAS = 25;
    static constexpr int ITEM_KEY_REGRESSION_STONE = 33;
    static constexpr int ITEM_KEY_BIRD_FEATHER = 36;
    static constexpr int ITEM_KEY_ALL_STARS_COIN = 40;
    static constexpr int ITEM_KEY_SEAL_BOOK_NORMAL = 49;
    static constexpr int ITEM_KEY_SEAL_BOOK_DL = 50;
    static constexpr int ITEM_KEY_GEM = 1000;
    static constexpr int ITEM_KEY_GOLD = 1001;
    static constexpr int ITEM_KEY_EXP = 1002;
    static constexpr int ITEM_KEY_DA_NANG_DO = 2028;
    static constexpr int ITEM_KEY_VUZIVADIDA_COIN = 2058;
    static constexpr int ITEM_KEY_RUVO_TOKEN = 8888;
    static constexpr int ITEM_KEY_PELK_TOKEN = 99999;
    static constexpr int ITEM_KEY_RUVO_INGAME = 400000;
    static constexpr int ITEM_KEY_PELK_INGAME = 400001;
    static constexpr int ITEM_KEY_HERO_UPGRADE_STONE_2 = 600660;

    int64_t m_Number = -1;  // amount owned or given
    std::string m_ShortDesc;
    // The default of -1 matches none of the TYPE_CONSUME values.
    int m_TypeConsume = -1;
    std::shared_ptr<BonusModel> m_BonusPreview;  // what opening the item gives; null = none
    // The choices of a choose-one item, set by the screen that offers them; null = none.
    std::shared_ptr<std::vector<std::shared_ptr<GameItemTickData>>> m_BonusPreviewSpecial;

    // Looks at m_BonusPreview alone; an item that has only m_BonusPreviewSpecial answers false.
    bool HasPreview() const { return m_BonusPreview != nullptr; }

    // "Item consumable: " + key + " - number:" + number.
    std::string ToString() const override;
    // Copies the pointers, not what they point to, so a preview changed through the clone also
    // changes for the original.
    std::shared_ptr<ItemModel> Clone() const override;
    int64_t GetNumber() const override { return m_Number; }
    std::string GetFullDesc() const override { return m_ItemDesc; }
};
