/*
 * Checks how the player's inventory merges, counts, removes and recounts what the player owns. A
 * table of cases covers the merge rules: each case prepares the static tables and the owned list,
 * runs one operation, then compares the list and the error log. The later tests fill the inventory
 * through its setters or lists and cover gems, session counters, red dots, hero lists and pets.
 * The inventory is a singleton that keeps the shared pointers it is given, so many tests change or
 * compare an object they still hold. Table rows have to exist before an operation that copies from
 * them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "formation/PetModel.h"
#include "frame/gates/NotificationManager.h"
#include "items/fusion/FusingHeroScene.h"
#include "net/proto/Messages.h"
#include "state/DbFixture.h"
#include "state/context/GameContext.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"

namespace {

using engine::LogType;

// The helpers below build loose objects and neither read the static tables nor touch the
// inventory. A test has to hand them over itself.
class PlayerInventoryTest : public DbFixture {
protected:
    // Fetched per use: the fixture's engine reset drops the instance made before SetUp.
    static PlayerInventory& inv() { return PlayerInventory::GetInstance(); }

    // Key and star default to 1 because most hero tests look at the id alone. Faction is not set
    // here, so a test that depends on it must fill it in.
    static std::shared_ptr<HeroModel> Hero(int64_t id, int key = 1, int star = 1) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_HeroKey = key;
        hero->m_Star = star;
        return hero;
    }
    // The fields are written directly instead of through SetShardKeyAndType, so m_HeroKey keeps
    // its default even for hero shards.
    static std::shared_ptr<ItemShard> Shard(int key, int type, int64_t number, int require) {
        auto shard = std::make_shared<ItemShard>();
        shard->m_ItemKey = key;
        shard->m_ShardType = type;
        shard->m_Number = number;
        shard->m_RequireToMerge = require;
        return shard;
    }
    // The used count of 3 is deliberately not zero. It shows which calls reset it, as AddItemGem
    // does, and which take the gem as it is, as SetItemGemModels does.
    static std::shared_ptr<ItemGem> Gem(int id, int number = 1) {
        auto gem = std::make_shared<ItemGem>();
        gem->m_ItemKey = id;
        gem->m_Number = number;
        gem->m_NumberUsed = 3;
        return gem;
    }
};

// ---- Merge rules

// (count, used) of every entry of one list, in list order.
using Entries = std::vector<std::pair<int64_t, int64_t>>;

// Reduces a list to plain number pairs, so that one expected value can describe any of the four
// item kinds and a failed comparison prints readable numbers.
template <class T>
Entries EntriesOf(const std::vector<std::shared_ptr<T>>& list) {
    Entries out;
    for (const auto& e : list) {
        // The requires test is settled at compile time. A type without an m_NumberUsed member
        // takes the other branch and reports 0 used, where a plain access would not compile.
        if constexpr (requires { e->m_NumberUsed; }) {
            out.emplace_back(e->m_Number, e->m_NumberUsed);
        } else {
            out.emplace_back(e->m_Number, 0);
        }
    }
    return out;
}

// Selects which tables and which inventory list a case prepares, and which list is compared
// afterwards.
enum class Kind { Consumable, Equipment, Shard, Artifact };

// The operations and error lines in the case table repeat these four numbers as literals. If a key
// changes here, the literals must change with it, or the operation will act on a key that was
// never set up.
constexpr int kConsumableKey = 7;
constexpr int kEquipmentKey = 2001;
constexpr int kShardKey = 3001;
constexpr int kArtifactKey = 4001;

// One row of the merge table. The two flags describe the state before the call, op is the single
// call under test, and the last two fields describe the state after it.
struct MergeCase {
    const char* name;
    Kind kind;
    bool owned;     // the inventory holds (10 owned, 4 used) of the key before
    bool inTables;  // the static tables know the key
    // Takes the inventory as an argument because the table is built before any test runs, while
    // the instance is fetched inside each test.
    std::function<void(PlayerInventory&)> op;
    Entries expected;
    const char* errorLine;  // null: no error line
};

// Set replaces the count (10 becomes 25), Add raises it (10 + 5 = 15), and Remove lowers it with
// no floor (10 - 14 = -4) and keeps the entry. For worn kinds, Return lowers the used count and
// leaves the owned count alone: 4 used minus 1 gives 3 used of 10. When nothing matches, Set, Add
// and Return append a copy from the tables with the given amount, while Remove does nothing. A key
// absent from the tables adds no entry, and whether an error is logged depends on the operation:
// AddItemConsumable stays silent, SetNumberItemConsumable does not.
const MergeCase kMergeCases[] = {
    {"SetConsumableOwned",
     Kind::Consumable,
     true,
     true,
     [](auto& i) { i.SetItemConsumable(7, 25); },
     {{25, 0}},
     nullptr},
    {"SetConsumableNew",
     Kind::Consumable,
     false,
     true,
     [](auto& i) { i.SetItemConsumable(7, 25); },
     {{25, 0}},
     nullptr},
    {"SetConsumableMissing",
     Kind::Consumable,
     false,
     false,
     [](auto& i) { i.SetItemConsumable(7, 25); },
     {},
     nullptr},
    {"SetNumberConsumableMissing",
     Kind::Consumable,
     false,
     false,
     [](auto& i) { i.SetNumberItemConsumable(7, 25); },
     {},
     "--- Set invalid item consumable to inventory : 7"},
    {"SetNumberConsumableNew",
     Kind::Consumable,
     false,
     true,
     [](auto& i) { i.SetNumberItemConsumable(7, 25); },
     {{25, 0}},
     nullptr},
    {"AddConsumableOwned",
     Kind::Consumable,
     true,
     true,
     [](auto& i) { i.AddItemConsumable(7, 5); },
     {{15, 0}},
     nullptr},
    {"AddConsumableNew",
     Kind::Consumable,
     false,
     true,
     [](auto& i) { i.AddItemConsumable(7, 5); },
     {{5, 0}},
     nullptr},
    {"AddConsumableMissing",
     Kind::Consumable,
     false,
     false,
     [](auto& i) { i.AddItemConsumable(7, 5); },
     {},
     nullptr},
    {"RemoveConsumableBelowZero",
     Kind::Consumable,
     true,
     true,
     [](auto& i) { i.RemoveItemConsumable(7, 14); },
     {{-4, 0}},
     nullptr},
    {"RemoveConsumableNotOwned",
     Kind::Consumable,
     false,
     true,
     [](auto& i) { i.RemoveItemConsumable(7, 14); },
     {},
     nullptr},
    {"AddEquipmentOwned",
     Kind::Equipment,
     true,
     true,
     [](auto& i) { i.AddItemEquipment(2001, 3); },
     {{13, 4}},
     nullptr},
    {"AddEquipmentNew",
     Kind::Equipment,
     false,
     true,
     [](auto& i) { i.AddItemEquipment(2001, 5); },
     {{5, 0}},
     nullptr},
    {"AddEquipmentMissing",
     Kind::Equipment,
     false,
     false,
     [](auto& i) { i.AddItemEquipment(2001, 5); },
     {},
     "--- Add invalid item equipment to inventory : 2001"},
    {"RemoveEquipment",
     Kind::Equipment,
     true,
     true,
     [](auto& i) { i.RemoveItemEquipment(2001, 3); },
     {{7, 4}},
     nullptr},
    {"ReturnEquipmentOwned",
     Kind::Equipment,
     true,
     true,
     [](auto& i) { i.ReturnItemEquipment(2001, 1); },
     {{10, 3}},
     nullptr},
    {"ReturnEquipmentNew",
     Kind::Equipment,
     false,
     true,
     [](auto& i) { i.ReturnItemEquipment(2001, 2); },
     {{2, 0}},
     nullptr},
    {"ReturnEquipmentMissing",
     Kind::Equipment,
     false,
     false,
     [](auto& i) { i.ReturnItemEquipment(2001, 2); },
     {},
     nullptr},
    {"AddShardOwned",
     Kind::Shard,
     true,
     true,
     [](auto& i) { i.AddItemShard(3001, 3, 2); },
     {{12, 0}},
     nullptr},
    {"AddShardNew", Kind::Shard, false, true, [](auto& i) { i.AddItemShard(3001, 3, 2); }, {{2, 0}}, nullptr},
    {"AddShardMissing",
     Kind::Shard,
     false,
     false,
     [](auto& i) { i.AddItemShard(3001, 3, 2); },
     {},
     "--- Add invalid shard to inventory : 3001/3"},
    {"AddShardOtherType",
     Kind::Shard,
     true,
     true,
     [](auto& i) { i.AddItemShard(3001, 4, 2); },
     {{10, 0}, {2, 0}},
     nullptr},
    {"RemoveShard",
     Kind::Shard,
     true,
     true,
     [](auto& i) { i.RemoveItemShard(3001, 3, 11); },
     {{-1, 0}},
     nullptr},
    {"AddArtifactOwned",
     Kind::Artifact,
     true,
     true,
     [](auto& i) { i.AddItemArtifact(4001, 2, 1); },
     {{11, 4}},
     nullptr},
    {"AddArtifactOtherStar",
     Kind::Artifact,
     true,
     true,
     [](auto& i) { i.AddItemArtifact(4001, 1, 1); },
     {{10, 4}, {1, 0}},
     nullptr},
    {"AddArtifactMissing",
     Kind::Artifact,
     false,
     false,
     [](auto& i) { i.AddItemArtifact(4001, 2, 1); },
     {},
     "--- Add invalid artifact to inventory : 4001/2"},
    {"RemoveArtifact",
     Kind::Artifact,
     true,
     true,
     [](auto& i) { i.RemoveItemArtifact(4001, 2, 4); },
     {{6, 4}},
     nullptr},
    {"ReturnArtifactOwned",
     Kind::Artifact,
     true,
     true,
     [](auto& i) { i.ReturnArtifact(4001, 2, 4); },
     {{10, 0}},
     nullptr},
    {"ReturnArtifactNew",
     Kind::Artifact,
     false,
     true,
     [](auto& i) { i.ReturnArtifact(4001, 2, 3); },
     {{3, 0}},
     nullptr},
    {"ReturnArtifactMissing",
     Kind::Artifact,
     false,
     false,
     [](auto& i) { i.ReturnArtifact(4001, 2, 3); },
     {},
     nullptr},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of MergeCase. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

// Building on the inventory fixture gives every row its own SetUp, so no row sees the entries left
// by another.
class MergeRuleTest : public PlayerInventoryTest, public ::testing::WithParamInterface<MergeCase> {};

// Runs in three steps: prepare the tables and the owned entry, apply the operation once, then
// compare the whole list. Comparing the whole list also catches an entry appended next to one that
// should have been merged.
TEST_P(MergeRuleTest, ActsOnTheFirstMatchOrAppendsAStaticCopy) {
    const MergeCase& c = GetParam();
    using namespace dbfixture;
    switch (c.kind) {
        case Kind::Consumable:
            // The table row comes first because the owned entry is made as a copy of it. A row
            // with owned set therefore needs inTables set too, or the copy would have nothing to
            // start from.
            if (c.inTables) AddConsumable(kConsumableKey);
            if (c.owned) {
                auto item = Db().GetItemConsumableCopy(kConsumableKey);
                item->m_Number = 10;
                inv().m_LstItemConsumable.push_back(item);
            }
            break;
        case Kind::Equipment:
            if (c.inTables) AddEquipment(kEquipmentKey);
            if (c.owned) {
                auto item = Db().GetItemEquipmentCopy(kEquipmentKey);
                item->m_Number = 10;
                item->m_NumberUsed = 4;
                inv().m_LstItemEquipment.push_back(item);
            }
            break;
        case Kind::Shard:
            // The same key is registered under two types, so that AddShardOtherType can append its
            // 2 pieces as a second entry beside the owned 10 instead of merging them.
            if (c.inTables) {
                AddShard(kShardKey, ItemShard::TYPE_SHARD_ARTIFACT);
                AddShard(kShardKey, ItemShard::TYPE_SHARD_GEM);
            }
            if (c.owned)
                inv().m_LstItemShard.push_back(Shard(kShardKey, ItemShard::TYPE_SHARD_ARTIFACT, 10, 50));
            break;
        case Kind::Artifact:
            if (c.inTables) AddArtifact(kArtifactKey);
            if (c.owned) {
                auto item = Db().GetItemArtifactCopy(kArtifactKey);
                // Star 2 matches the star most artifact operations pass. AddArtifactOtherStar
                // passes 1 and so must get an entry of its own.
                item->m_Star = 2;
                item->m_Number = 10;
                item->m_NumberUsed = 4;
                inv().m_LstItemArtifact.push_back(item);
            }
            break;
    }

    c.op(inv());

    switch (c.kind) {
        case Kind::Consumable:
            EXPECT_EQ(EntriesOf(inv().m_LstItemConsumable), c.expected);
            break;
        case Kind::Equipment:
            EXPECT_EQ(EntriesOf(inv().m_LstItemEquipment), c.expected);
            break;
        case Kind::Shard:
            EXPECT_EQ(EntriesOf(inv().m_LstItemShard), c.expected);
            break;
        case Kind::Artifact:
            EXPECT_EQ(EntriesOf(inv().m_LstItemArtifact), c.expected);
            break;
    }
    // A named line has to appear in the error log, though others may accompany it. A null asks for
    // more: the operation must log no error at all, which pins down the silent cases.
    if (c.errorLine) {
        EXPECT_TRUE(log.Contains(LogType::Error, c.errorLine));
    } else {
        EXPECT_EQ(log.Count(LogType::Error), 0u);
    }
}

// The row name becomes part of the test name, so it must be unique and made of letters and digits,
// without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Table, MergeRuleTest, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What makes an entry differs by kind: equipment merges on the key (5 + 3 = 8), artifacts on key
// and star, shards on key and type. Artifact 4001 at stars 1 and 2 therefore gives two entries.
TEST_F(PlayerInventoryTest, RepeatedAddsGrowOneEntryPerKeyOrPair) {
    dbfixture::AddEquipment(kEquipmentKey);
    dbfixture::AddArtifact(kArtifactKey);
    dbfixture::AddShard(kShardKey, ItemShard::TYPE_SHARD_ARTIFACT);
    // 3001 % 1000 is 1, which is the key the hero shard is added under below. This test registers
    // a hero row for that key and no hero shard row.
    dbfixture::AddHero(kShardKey % 1000, 3, HeroFaction::DARK);

    inv().AddItemEquipment(kEquipmentKey, 5);
    inv().AddItemEquipment(kEquipmentKey, 3);
    inv().AddItemArtifact(kArtifactKey, 1, 1);
    inv().AddItemArtifact(kArtifactKey, 2, 1);
    inv().AddItemShard(1, ItemShard::TYPE_SHARD_HERO, 4);
    inv().AddItemShard(kShardKey, ItemShard::TYPE_SHARD_ARTIFACT, 4);

    EXPECT_EQ(EntriesOf(inv().m_LstItemEquipment), (Entries{{8, 0}}));
    ASSERT_EQ(inv().m_LstItemArtifact.size(), 2u);
    EXPECT_EQ(inv().m_LstItemArtifact[0]->m_Star, 1);
    EXPECT_EQ(inv().m_LstItemArtifact[1]->m_Star, 2);
    EXPECT_EQ(inv().m_LstItemShard.size(), 2u);
    EXPECT_TRUE(log.Contains(LogType::Info, "--------- Add item shard success: 3 key: 3001 number add: 4"));
    EXPECT_TRUE(log.Contains(LogType::Info, "------- Number afater add: 4"));
    // The inventory holds copies: the static templates keep their own counts.
    EXPECT_EQ(dbfixture::Db().m_ListItemEquipment[0]->m_Number, 0);
}

// Returning a piece takes it off a hero and does not add to what is owned, so both log lines show
// 6 and only the used count moves, from 2 to 1.
TEST_F(PlayerInventoryTest, ReturnsLogTheCountsBeforeAndAfter) {
    dbfixture::AddEquipment(kEquipmentKey);
    inv().AddItemEquipment(kEquipmentKey, 6);
    // Adding never marks a piece as worn, so the used count is set by hand.
    inv().m_LstItemEquipment[0]->m_NumberUsed = 2;

    inv().ReturnItemEquipment(kEquipmentKey, 1);

    EXPECT_TRUE(log.Contains(LogType::Info, "---------- Num item before return:6 - used: 2"));
    EXPECT_TRUE(log.Contains(LogType::Info, "---------- Num item after return:6 - used: 1"));
}

TEST_F(PlayerInventoryTest, GemsAreOneEntryPerGemId) {
    auto owned = Gem(501, 1);
    // The inventory keeps this very object, so the checks on owned below read the live entry.
    inv().AddItemGem(owned);
    EXPECT_EQ(owned->m_NumberUsed, 0);  // joins unworn

    // An owned id is left alone by the push form.
    auto again = Gem(501, 7);
    inv().AddItemGem(again);
    ASSERT_EQ(inv().m_LstItemGem.size(), 1u);
    EXPECT_EQ(inv().m_LstItemGem[0], owned);
    EXPECT_EQ(owned->m_Number, 1);

    // The form with a count does merge into an owned id. It adds its argument, 1 + 2 = 3, and
    // ignores the 7 stored in the gem passed in.
    inv().AddItemGem(again, 2);
    EXPECT_EQ(owned->m_Number, 3);
    // For a new id the argument also wins over the gem's own count: Gem(502) holds 1, the entry
    // ends at 4, and its used count of 3 is cleared.
    inv().AddItemGem(Gem(502), 4);
    EXPECT_EQ(inv().m_LstItemGem[1]->m_Number, 4);
    EXPECT_EQ(inv().m_LstItemGem[1]->m_NumberUsed, 0);

    // 3 - 5 leaves -2. The count is not clamped and the entry stays in the list.
    inv().RemoveItemGem(501, 5);
    EXPECT_EQ(owned->m_Number, -2);
    owned->m_NumberUsed = 2;
    // For an owned gem only the used count drops, 2 - 1 = 1, and the owned count stays at -2.
    inv().ReturnItemGem(Gem(501), 1);
    EXPECT_EQ(owned->m_NumberUsed, 1);
    // A returned gem that is not in the list joins it with the returned amount as its count and
    // nothing used, giving the {2, 0} at the end.
    inv().ReturnItemGem(Gem(503), 2);
    EXPECT_EQ(EntriesOf(inv().m_LstItemGem), (Entries{{-2, 1}, {4, 0}, {2, 0}}));

    // Never null: an id not owned gives a new default gem.
    auto missing = inv().GetItemGem(999);
    // The answer is a placeholder with -1 in both fields. It is not stored, as the list size of 3
    // shows, so changes made to it would be lost.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->m_ItemKey, -1);
    EXPECT_EQ(missing->m_Number, -1);
    EXPECT_EQ(inv().m_LstItemGem.size(), 3u);
}

TEST_F(PlayerInventoryTest, GemCountsAreUnusedPieces) {
    auto a = Gem(1, 1);
    a->m_SetType = 5;
    auto b = Gem(2, 1);
    b->m_SetType = 5;
    auto c = Gem(3, 1);
    c->m_SetType = 6;
    inv().SetItemGemModels({a, b, c});
    // The setter keeps the shared pointers, so this later change is visible to the inventory.
    b->m_NumberUsed = 1;

    EXPECT_EQ(inv().CountItemGem(1), 1 - 3);  // Gem() made it worn 3 times
    EXPECT_EQ(inv().CountItemGem(9), 0);
    a->m_NumberUsed = 0;
    // Set type 5 covers two gems: 1 - 0 for the first and 1 - 1 for the second, giving 1. The
    // third gem has type 6 and does not count.
    EXPECT_EQ(inv().CountUnusedItemGemByType(5), 1);
    // The filter keeps gems with at least one unused piece. The third is at 1 - 3 = -2 and the
    // second at 0, so one of the three remains.
    EXPECT_EQ(inv().GetListItemGemUnused({c, b, a}), (PlayerInventory::List<ItemGem>{a}));
}

// ---- Counts

TEST_F(PlayerInventoryTest, ConsumableCountsReadSessionCountersForTheirKeys) {
    // Five of the keys below are answered from these session fields, not from the list. The values
    // differ from each other, so a mix-up between two counters would show.
    GameContext& gc = GameContext::GetIntance();
    gc.m_Gem = 11;
    gc.m_Gold = 12;
    gc.m_PelkToken = 13;
    gc.m_RuvoIngame = 14;
    gc.m_PelkIngame = 15;
    gc.m_Exp = 16;
    // Every key also gets a list entry holding 900 + key % 100. Key 1001 has 901 there yet must
    // answer 12, which proves that the counter wins, while 1002 has no counter and answers 902.
    for (int key : {1000, 1001, 99999, 400000, 400001, 1002, 8888, 7}) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = key;
        item->m_Number = 900 + key % 100;
        inv().m_LstItemConsumable.push_back(item);
    }

    const std::pair<int, int64_t> expected[] = {
        {1000, 11},  {1001, 12},  {99999, 13}, {400000, 14}, {400001, 15},
        {1002, 902}, {8888, 988}, {7, 907},    {12345, 0},
    };
    for (const auto& [key, count] : expected) {
        // Both functions must agree on every key, including 12345, which has neither a counter nor
        // an entry and gives 0.
        EXPECT_EQ(inv().CountItemConsumable(key), count) << key;
        EXPECT_EQ(inv().GetNumberItemConsumable(key), count) << key;
    }
}

TEST_F(PlayerInventoryTest, EquipmentCountsAreUnusedPieces) {
    auto weapon = std::make_shared<ItemEquipment>();
    weapon->m_ItemKey = 1;
    weapon->m_Type = EquipmentType::WEAPON;
    weapon->m_Number = 5;
    weapon->m_NumberUsed = 2;
    // The clones take over 5 owned and 2 used, so each of the three entries has 3 unused pieces.
    auto weapon2 = CloneOf(*weapon);
    weapon2->m_ItemKey = 2;
    auto shoes = CloneOf(*weapon);
    shoes->m_ItemKey = 3;
    shoes->m_Type = EquipmentType::SHOES;
    inv().SetItemEquipmentModels({weapon, weapon2, shoes});

    EXPECT_EQ(inv().CountItemEquipment(1), 3);
    EXPECT_EQ(inv().CountItemEquipment(4), 0);
    // Two weapon entries with 3 unused each make 6. The shoes are left out by type.
    EXPECT_EQ(inv().CountUnusedItemEquipmentByType(EquipmentType::WEAPON), 6);
    EXPECT_EQ(inv().GetItemEquipment(3), shoes);
}

// ---- Shards

TEST_F(PlayerInventoryTest, ShardRedDotDoesNotDependOnListOrder) {
    // 99 pieces against 10 needed would be enough to merge, yet hero shards must not light this
    // dot. The large number makes sure the type is what excludes them.
    auto heroShard = [] { return Shard(5, ItemShard::TYPE_SHARD_HERO, 99, 10); };
    // Exactly the required amount already counts as ready: 10 of 10 passes, while 9 of 10 in the
    // table does not.
    auto artifactReady = [] { return Shard(6, ItemShard::TYPE_SHARD_ARTIFACT, 10, 10); };
    struct Case {
        const char* name;
        PlayerInventory::List<ItemShard> shards;
        bool expected;
    };
    // The two mixed rows hold the same shards in opposite orders, so a scan that stops at the
    // first hero shard or lets the last entry decide would fail one of them.
    const Case cases[] = {
        {"empty", {}, false},
        {"hero shard then ready artifact shard", {heroShard(), artifactReady()}, true},
        {"ready artifact shard then hero shard", {artifactReady(), heroShard()}, true},
        {"ready gem shard", {Shard(7, ItemShard::TYPE_SHARD_GEM, 31, 30)}, true},
        {"artifact shard one short", {Shard(6, ItemShard::TYPE_SHARD_ARTIFACT, 9, 10)}, false},
        {"hero shards only, however many", {heroShard(), heroShard()}, false},
    };
    for (const auto& c : cases) {
        inv().SetItemShardModels(c.shards);
        EXPECT_EQ(inv().HasShardToMerge(), c.expected) << c.name;
    }
}

TEST_F(PlayerInventoryTest, ShardLookUpsAndBulkRemovals) {
    // Three shards share key 5 but differ in type or count, so each look-up below has more than
    // one candidate to choose from.
    auto a2 = Shard(5, 2, 3, 10);
    auto a3 = Shard(5, 3, 4, 10);
    auto a3b = Shard(5, 3, 3, 10);
    auto b = Shard(6, 3, 3, 10);
    inv().SetItemShardModels({a2, a3, a3b, b});

    EXPECT_EQ(inv().GetShard(5, 3), a3b);  // the last of the pair
    EXPECT_EQ(inv().GetItemShard(5), a2);  // the first of the key, any type
    EXPECT_EQ(inv().GetShard(5, 4), nullptr);

    // The second argument is matched against the number of pieces, not the type. The two entries
    // of key 5 holding 3 pieces go, although their types differ, and the one holding 4 stays.
    inv().RemoveNumItemShard(5, 3);
    EXPECT_EQ(inv().m_LstItemShard, (PlayerInventory::List<ItemShard>{a3, b}));
    // This form removes by key and does not look at the count. Key 99 matches nothing and is
    // skipped.
    inv().RemoveItemShard(std::vector<int64_t>{6, 99});
    EXPECT_EQ(inv().m_LstItemShard, (PlayerInventory::List<ItemShard>{a3}));
}

// ---- Heroes

TEST_F(PlayerInventoryTest, HomeSortPutsNftHeroesFirstThenTheStronger) {
    // Both sort criteria are set by hand, the NFT flag and the power value, so the expected order
    // depends on nothing else.
    auto make = [](int64_t id, bool nft, int64_t power) {
        auto hero = Hero(id);
        hero->m_IsHeroNFT = nft;
        hero->mp_PowerFromServer = power;
        return hero;
    };
    auto nft10 = make(1, true, 10);
    auto plain50 = make(2, false, 50);
    auto nft30 = make(3, true, 30);
    auto plain50b = make(4, false, 50);
    inv().SetHeroModels({nft10, plain50, nft30, plain50b});

    // The NFT flag outranks power, so even the NFT hero with 10 comes before the plain ones with
    // 50. The two plain heroes tie and keep their inventory order.
    EXPECT_EQ(inv().GetListHeroHomeSort(),
              (PlayerInventory::List<HeroModel>{nft30, nft10, plain50, plain50b}));
    // A new list: the inventory keeps its order.
    EXPECT_EQ(inv().m_LstHeroModel[0], nft10);
}

// Duplicate ids make the direction visible. Removing id 7 once takes the later entry and leaves
// the first, while the list form removes all entries of the ids it is given, both sevens included.
TEST_F(PlayerInventoryTest, HeroRemovalsScanFromTheEnd) {
    auto first = Hero(7);
    auto second = Hero(7);
    auto other = Hero(8);
    inv().SetHeroModels({first, other, second});

    inv().RemoveHeroModel(7);
    EXPECT_EQ(inv().m_LstHeroModel, (PlayerInventory::List<HeroModel>{first, other}));
    EXPECT_EQ(inv().GetHeroModelById(7), first);

    inv().SetHeroModels({first, other, second, Hero(9)});
    inv().RemoveHeroModels({7, 9});
    EXPECT_EQ(inv().m_LstHeroModel, (PlayerInventory::List<HeroModel>{other}));
}

TEST_F(PlayerInventoryTest, HeroListsLocksAndLevels) {
    // UpdateHeroLevel below derives the maximum level from the tier, so the level table must be in
    // place before it.
    dbfixture::AddStandardMaxLevels();
    auto a = Hero(1);
    auto b = Hero(2);
    auto c = Hero(3);
    inv().SetHeroModels({a, b, c});

    EXPECT_EQ(inv().GetListIdOfAllHeroes(), (std::vector<int64_t>{1, 2, 3}));
    // The result follows the inventory order, not the order of the ids asked for, and the unknown
    // id 42 is left out instead of giving a null.
    EXPECT_EQ(inv().GetListHeroModelById({3, 1, 42}), (PlayerInventory::List<HeroModel>{a, c}));

    // Starting from a locked hero shows that the update rewrites the flag on all heroes: those in
    // the list become locked, the others unlocked.
    a->m_LockedCrystalCrown = true;
    inv().UpdateLockStatusCrystalCrown({2});
    EXPECT_FALSE(a->m_LockedCrystalCrown);
    EXPECT_TRUE(b->m_LockedCrystalCrown);
    // Each mode has a flag of its own, so a hero can be locked in one and free in another.
    inv().UpdateLockStatusTrialOfChampion({1, 3});
    EXPECT_TRUE(a->m_LockedTrialChampion && c->m_LockedTrialChampion && !b->m_LockedTrialChampion);
    inv().UpdateLockStatusAllStarsLeague({3});
    EXPECT_TRUE(c->m_LockedAllStarsLeague && !a->m_LockedAllStarsLeague);

    // Level and tier come from the call, while the maximum of 60 is looked up for tier 2.
    inv().UpdateHeroLevel(2, 35, 2);
    EXPECT_EQ(b->m_Level, 35);
    EXPECT_EQ(b->m_Tier, 2);
    EXPECT_EQ(b->m_MaxLevel, 60);
    inv().UpdateHeroLevel(42, 35, 2);  // absent: nothing

    pbdson::PbHero unknown;
    // Id 42 is owned by nobody, so the data update has to report it in the error log instead of
    // creating a hero.
    unknown.set_id(42);
    inv().UpdateHeroData(unknown);
    EXPECT_TRUE(log.Contains(LogType::Error, "------ Found no hero to update - hero id 42"));
}

TEST_F(PlayerInventoryTest, FiveStarFusionRedDotFollowsTheMaterials) {
    // Hero 40 (4 stars, dark) fuses into 50; the recipe takes 2 of hero 40 at 4 stars, 6 dark heroes at
    // 4 stars and 4 dark heroes at 3 stars.
    dbfixture::AddHero(40, 4, HeroFaction::DARK);
    dbfixture::AddHero(41, 4, HeroFaction::DARK);
    dbfixture::AddHero(30, 3, HeroFaction::DARK);
    dbfixture::AddHero(50, 5, HeroFaction::DARK);
    dbfixture::AddStarLink(40, 50, 60, 100);
    int64_t id = 1;
    // Ids are handed out in sequence through the captured counter, so after 2 + 6 + 4 = 12 heroes
    // the last one has id 12 and the counter stands at 13.
    auto own = [&](int key, int star, int count) {
        for (int i = 0; i < count; ++i) {
            auto hero = Hero(id++, key, star);
            // The recipe selects by faction, and the Hero helper does not fill that field in.
            hero->m_Faction = HeroFaction::DARK;
            inv().AddHeroModel(hero);
        }
    };
    // The amounts meet the recipe exactly with no spare hero, so taking any single one away must
    // break it.
    own(40, 4, 2);
    own(41, 4, 6);
    own(30, 3, 4);
    auto& dots = NotificationManager::Instance();

    FusingHeroScene::CheckCanFuseHero5StarToNotify();
    EXPECT_TRUE(dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_CAN_FUSE_5_STAR_HERO));

    // id - 1 is the hero added last, one of the four with 3 stars, which leaves three. The same
    // check must then clear the dot it set before.
    inv().RemoveHeroModel(id - 1);  // one 3-star short
    FusingHeroScene::CheckCanFuseHero5StarToNotify();
    EXPECT_FALSE(dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_CAN_FUSE_5_STAR_HERO));
}

// The recount starts from zero and walks the gear slots of all heroes, so stale values disappear.
// It changes used counts only and leaves the owned counts alone.
TEST_F(PlayerInventoryTest, UsedCountsAreRecountedFromWhatHeroesWear) {
    dbfixture::AddEquipment(kEquipmentKey);
    dbfixture::AddEquipment(kEquipmentKey + 1);
    dbfixture::AddArtifact(kArtifactKey);
    inv().AddItemEquipment(kEquipmentKey, 5);
    inv().AddItemEquipment(kEquipmentKey + 1, 5);
    inv().m_LstItemEquipment[1]->m_NumberUsed = 9;  // stale: nobody wears it
    inv().AddItemArtifact(kArtifactKey, 1, 1);
    inv().AddItemArtifact(kArtifactKey, 2, 1);
    inv().AddItemGem(Gem(77), 1);

    auto a = Hero(1);
    a->m_WeaponKey = kEquipmentKey;
    a->m_ArmorKey = 0;  // nothing worn
    a->m_ArtifactKey = kArtifactKey;
    // The star belongs to the match: this hero wears the 2-star artifact, so the 1-star entry with
    // the same key must stay unused.
    a->m_ArtifactStar = 2;
    // Cut down to 32 bits, this id would become 77 and the gem below would count as worn twice.
    a->m_GemSlot1Key = (int64_t{1} << 32) + 77;  // another gem: ids compare in full
    auto b = Hero(2);
    b->m_ShoesKey = kEquipmentKey;
    b->m_AccessoryKey = 9999;  // no entry: skipped
    b->m_GemSlot3Key = 77;
    inv().SetHeroModels({a, b});

    inv().UpdateNumberItemUsed();

    // The same key is worn in a weapon slot and in a shoes slot, and both count towards one entry.
    // The second entry drops from 9 to 0.
    EXPECT_EQ(EntriesOf(inv().m_LstItemEquipment), (Entries{{5, 2}, {5, 0}}));
    EXPECT_EQ(EntriesOf(inv().m_LstItemArtifact), (Entries{{1, 0}, {1, 1}}));
    EXPECT_EQ(inv().m_LstItemGem[0]->m_NumberUsed, 1);
}

// ---- Pets and bulk state

TEST_F(PlayerInventoryTest, PetsAndTheListsOfTheRun) {
    // The pet list is shared by pointer instead of being copied, so the later checks read the
    // inventory's state through this variable.
    auto pets = std::make_shared<PlayerInventory::List<PetModel>>();
    pets->push_back(std::make_shared<PetModel>(3, 2, 10, 500));
    inv().SetPetModels(pets);
    EXPECT_EQ(inv().m_LstPetModel, pets);  // the list itself

    EXPECT_EQ(inv().GetPetTier(3), 2);
    // Pet 4 is not owned. The tier falls back to 1, so callers need no separate check for a
    // missing pet.
    EXPECT_EQ(inv().GetPetTier(4), 1);
    inv().UpdatePetTier(3, 4);
    inv().UpdatePetLevel(3, 20);
    inv().UpdatePetLevel(4, 20);
    EXPECT_EQ((*pets)[0]->m_Tier, 4);
    EXPECT_EQ((*pets)[0]->m_Level, 20);

    inv().AddHeroModel(Hero(1));
    inv().AddItemGem(Gem(1), 1);
    // The clear empties the shared pet list in place. Any other holder of the pointer sees it
    // empty too, as the last check shows.
    inv().ClearInventory();
    EXPECT_TRUE(inv().m_LstHeroModel.empty());
    EXPECT_TRUE(inv().m_LstItemGem.empty());
    EXPECT_TRUE(pets->empty());
}

TEST_F(PlayerInventoryTest, BulkSetterTakesItsOwnListToo) {
    inv().SetHeroModels({Hero(1), Hero(2)});
    // The argument is the inventory's own member. A setter that took it by reference and cleared
    // the member before copying would lose both heroes, so the count of 2 guards that order.
    inv().SetHeroModels(inv().m_LstHeroModel);
    EXPECT_EQ(inv().CountTotalHero(), 2);
}

}  // namespace
