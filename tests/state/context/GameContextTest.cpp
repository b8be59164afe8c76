/*
 * Exercises the session singleton: its start values, the login test, the logout wipe, the mapping
 * from item keys to counters and the timed data cache. Tables of member pointers drive the counter
 * checks, one pairing item keys with counters and two splitting the counters by whether ClearData
 * zeroes them. All tests reach the same global instance through gc(), so each relies on starting
 * from a fresh one. The cache tests move the clock forward by hand instead of waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "state/bonus/BonusOnlineObject.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/models/UserFriendModel.h"

namespace {

using Counter = int64_t GameContext::*;

// A pointer to member is bound to no object, so a row still works after the instance has been
// replaced. The name only serves failure messages, where a member pointer would not tell which row
// failed.
struct KeyedCounter {
    int itemKey;
    Counter field;
    const char* name;
};

// Every counter that holds an item's amount, with its key.
const std::vector<KeyedCounter> kKeyedCounters = {
    {1001, &GameContext::m_Gold, "m_Gold"},
    {1000, &GameContext::m_Gem, "m_Gem"},
    {1, &GameContext::m_Spirit, "m_Spirit"},
    {400000, &GameContext::m_RuvoIngame, "m_RuvoIngame"},
    {400001, &GameContext::m_PelkIngame, "m_PelkIngame"},
    {2, &GameContext::m_PromotionStone, "m_PromotionStone"},
    {600660, &GameContext::m_HeroUpgradeStone2, "m_HeroUpgradeStone2"},
    {3, &GameContext::m_MagicDust, "m_MagicDust"},
    {4, &GameContext::m_ArenaTicket, "m_ArenaTicket"},
    {5, &GameContext::m_StoneOfVoid, "m_StoneOfVoid"},
    {6, &GameContext::m_GuildCoin, "m_GuildCoin"},
    {7, &GameContext::m_SoulStoneShard, "m_SoulStoneShard"},
    {8, &GameContext::m_DragonScale, "m_DragonScale"},
    {9, &GameContext::m_ProphetBlessing, "m_ProphetBlessing"},
    {10, &GameContext::m_Chip, "m_Chip"},
    {11, &GameContext::m_MonsterSoul, "m_MonsterSoul"},
    {12, &GameContext::m_ChaosStone, "m_ChaosStone"},
    {13, &GameContext::m_SuperChip, "m_SuperChip"},
    {14, &GameContext::m_BasicSummonScroll, "m_BasicSummonScroll"},
    {15, &GameContext::m_HeroicSummonScroll, "m_HeroicSummonScroll"},
    {16, &GameContext::m_ProphetOrb, "m_ProphetOrb"},
    {21, &GameContext::m_Heart, "m_Heart"},
    {17, &GameContext::m_BasicQuestScroll, "m_BasicQuestScroll"},
    {18, &GameContext::m_SeniorQuestScroll, "m_SeniorQuestScroll"},
    {20, &GameContext::m_ChallengeBadge, "m_ChallengeBadge"},
    {22, &GameContext::m_LuckCoin, "m_LuckCoin"},
    {19, &GameContext::m_ArenaCoin, "m_ArenaCoin"},
    {36, &GameContext::m_BirdFeather, "m_BirdFeather"},
    {40, &GameContext::m_AllStarsCoin, "m_AllStarsCoin"},
    {49, &GameContext::m_SealBookNormal, "m_SealBookNormal"},
    {50, &GameContext::m_SealBookDL, "m_SealBookDL"},
    {2028, &GameContext::m_DaNangDo, "m_DaNangDo"},
    {2058, &GameContext::m_VuzivadidaCoin, "m_VuzivadidaCoin"},
    {1002, &GameContext::m_Exp, "m_Exp"},
};

// The 34 counters the logout zeroes, and the two it keeps.
const std::vector<Counter> kLogoutCounters = {
    &GameContext::m_Gold,
    &GameContext::m_Gem,
    &GameContext::m_Spirit,
    &GameContext::m_PelkToken,
    &GameContext::m_RuvoIngame,
    &GameContext::m_PelkIngame,
    &GameContext::m_PromotionStone,
    &GameContext::m_HeroUpgradeStone2,
    &GameContext::m_MagicDust,
    &GameContext::m_ArenaTicket,
    &GameContext::m_StoneOfVoid,
    &GameContext::m_GuildCoin,
    &GameContext::m_SoulStoneShard,
    &GameContext::m_DragonScale,
    &GameContext::m_ProphetBlessing,
    &GameContext::m_Chip,
    &GameContext::m_MonsterSoul,
    &GameContext::m_ChaosStone,
    &GameContext::m_SuperChip,
    &GameContext::m_BasicSummonScroll,
    &GameContext::m_HeroicSummonScroll,
    &GameContext::m_ProphetOrb,
    &GameContext::m_Heart,
    &GameContext::m_BasicQuestScroll,
    &GameContext::m_SeniorQuestScroll,
    &GameContext::m_ChallengeBadge,
    &GameContext::m_LuckCoin,
    &GameContext::m_ArenaCoin,
    &GameContext::m_BraveCoin,
    &GameContext::m_BirdFeather,
    &GameContext::m_AllStarsCoin,
    &GameContext::m_SealBookNormal,
    &GameContext::m_SealBookDL,
    &GameContext::m_DaNangDo,
};
// The order of both lists matters to the logout test, which numbers the counters as it walks them:
// the 34 above get 1 to 34, so these two get 35 and 36. A counter added to the first list shifts
// those expected values.
const std::vector<Counter> kKeptCounters = {&GameContext::m_VuzivadidaCoin, &GameContext::m_Exp};

// Fills in just the key and the amount, which is what the counter update is tested with.
std::shared_ptr<ItemConsumable> Item(int key, int64_t number) {
    auto item = std::make_shared<ItemConsumable>();
    item->m_ItemKey = key;
    item->m_Number = number;
    return item;
}

class GameContextTest : public engine::testing::EngineFixture {
protected:
    // Asks for the instance on every call, so it stays usable after ResetInstance, unlike a
    // reference taken earlier.
    GameContext& gc() { return GameContext::GetIntance(); }
};

TEST_F(GameContextTest, OneInstanceUntilShutdownMakesAFreshOne) {
    GameContext& first = gc();
    EXPECT_EQ(&first, &gc());
    // 77 differs from the default of 10, so the last check can pass only if no state was carried
    // over. The reference must not be used once the instance has been reset.
    first.m_PlayerLevel = 77;
    GameContext::ResetInstance();
    EXPECT_EQ(gc().m_PlayerLevel, 10);
}

TEST_F(GameContextTest, ConstructorDefaults) {
    GameContext& g = gc();
    EXPECT_EQ(g.m_IdServer, "1");
    EXPECT_EQ(g.m_PlayerLevel, 10);
    EXPECT_EQ(g.m_GuildId, -1);
    EXPECT_EQ(g.m_GuildRole, GuildRole::LEADER);
    EXPECT_EQ(g.m_GuildFlagId, 1);
    EXPECT_EQ(g.m_LoginType, 1);
    EXPECT_EQ(g.m_UserId, 0);
    ASSERT_NE(g.m_UserFriend, nullptr);
    EXPECT_FALSE(g.m_CurrentScene);
    EXPECT_EQ(g.m_ServerGame, nullptr);
}

// Both parts are needed: a positive id and a non-empty name. The case with -3 shows that the id is
// tested for being above zero, not just for being non-zero. Logging out sets the id to 0 and
// empties the name, so either one alone ends the login.
TEST_F(GameContextTest, HasLoginNeedsAPositiveIdAndAUserName) {
    struct Case {
        int id;
        const char* name;
        bool expected;
    };
    for (const Case& c : {Case{0, "ann", false}, Case{-3, "ann", false}, Case{1, "", false},
                          Case{1, "ann", true}, Case{170, "bob", true}}) {
        gc().m_UserId = c.id;
        gc().m_Username = c.name;
        EXPECT_EQ(gc().HasLogin(), c.expected) << c.id << " '" << c.name << "'";
    }
    gc().m_UserId = 170;
    EXPECT_EQ(gc().GetUserIdentity(), "170");
}

TEST_F(GameContextTest, ClearDataResetsTheSessionAndKeepsTheRest) {
    GameContext& g = gc();
    // Pairs a string member with whether logging out empties it, so the kept fields are checked as
    // strictly as the cleared ones.
    struct Text {
        std::string GameContext::*field;
        bool cleared;
    };
    const std::vector<Text> texts = {
        {&GameContext::m_WimoUsername, true}, {&GameContext::m_Username, true},
        {&GameContext::m_Session, true},      {&GameContext::m_IdServer, false},
        {&GameContext::m_ScreenName, false},  {&GameContext::m_UserEmailInGame, false},
        {&GameContext::m_UserEmail, false},   {&GameContext::m_Notice, false},
        {&GameContext::m_GuildName, false},   {&GameContext::m_Udid, false},
        {&GameContext::m_UrlBase, false},
    };
    struct Flag {
        bool GameContext::*field;
        bool cleared;
    };
    const std::vector<Flag> flags = {
        {&GameContext::isGetAllFriend, true},      {&GameContext::isGetAllAvatar, true},
        {&GameContext::isGetAllAvatarFrame, true}, {&GameContext::m_IsStoreProductsAvailable, true},
        {&GameContext::isShowNotice, false},       {&GameContext::m_FirstTimes, false},
        {&GameContext::m_SoundOn, false},          {&GameContext::m_MusicOn, false},
        {&GameContext::m_NeedUpdateNotify, false},
    };
    // Every field first gets a value unlike its cleared one. Otherwise a field that ClearData
    // missed would look as if it had been reset.
    for (const Text& t : texts) g.*t.field = "x";
    for (const Flag& f : flags) g.*f.field = true;
    // Distinct numbers, rather than one shared value, would also reveal a kept counter that had
    // been overwritten with another's amount.
    int64_t n = 1;
    for (Counter c : kLogoutCounters) g.*c = n++;
    for (Counter c : kKeptCounters) g.*c = n++;
    g.m_UserId = 17;
    g.m_PlayerLevel = 50;
    g.m_GuildId = 9;
    g.m_HideVIP = 1;
    g.m_UserFriend->limitFriend = 30;
    // Holding the old pointer keeps the old friend model alive, so the new one cannot be given the
    // same address and the inequality check below means something.
    auto friendBook = g.m_UserFriend;
    g.bonusOnline = std::make_shared<BonusOnlineObject>(TimeStruct(5), std::vector<int64_t>{1, 2});
    g.listNotify = {1, 2};
    g.m_LstAvatar[1] = {3};
    g.m_LstAvatarFrame = {4};
    g.m_LstResAvatarRequire = {5};
    g.listShowBuyIAP = {{"p", "q"}};
    g.setDataCache(448, 60);

    g.ClearData();

    for (const Text& t : texts) EXPECT_EQ(g.*t.field, t.cleared ? "" : "x");
    for (const Flag& f : flags) EXPECT_EQ(g.*f.field, !f.cleared);
    for (Counter c : kLogoutCounters) EXPECT_EQ(g.*c, 0);
    EXPECT_EQ(g.m_VuzivadidaCoin, 35);
    EXPECT_EQ(g.m_Exp, 36);
    EXPECT_EQ(g.m_UserId, 0);
    EXPECT_EQ(g.m_PlayerLevel, 50);
    EXPECT_EQ(g.m_GuildId, 9);
    EXPECT_EQ(g.m_HideVIP, 1);
    ASSERT_NE(g.m_UserFriend, nullptr);
    // ClearData puts a new friend model in place instead of emptying the old one. Code that kept
    // the old pointer across a logout still sees the previous user's data, here a limit of 30.
    EXPECT_NE(g.m_UserFriend, friendBook);
    EXPECT_EQ(g.m_UserFriend->limitFriend, 0);
    EXPECT_EQ(g.bonusOnline, nullptr);
    EXPECT_TRUE(g.listNotify.empty());
    EXPECT_TRUE(g.m_LstAvatar.empty());
    EXPECT_TRUE(g.m_LstAvatarFrame.empty());
    // This list stays although the two avatar lists next to it are emptied.
    EXPECT_EQ(g.m_LstResAvatarRequire, std::vector<int>{5});
    EXPECT_EQ(g.listShowBuyIAP, (std::vector<std::pair<std::string, std::string>>{{"p", "q"}}));
    // The data cache outlives the logout, so an entry stored for one user can still be found after
    // the next one logs in, until it expires or is cleared.
    EXPECT_NE(g.getDataCache(448), nullptr);
}

TEST_F(GameContextTest, EveryItemKeyFillsItsOwnCounterOnly) {
    for (const KeyedCounter& k : kKeyedCounters) {
        // A new instance for each row brings the counters back to zero. Without it, amounts from
        // earlier rows would add up in the sum below.
        GameContext::ResetInstance();
        gc().SetNumberItemConsumable({Item(k.itemKey, 4321)});
        EXPECT_EQ(gc().*k.field, 4321) << k.name;
        // Despite its name, the sum includes the counter under test. It must therefore equal 4321
        // exactly; a second counter filled with the same amount would make it 8642.
        int64_t others = 0;
        for (Counter c : kLogoutCounters) others += gc().*c;
        for (Counter c : kKeptCounters) others += gc().*c;
        EXPECT_EQ(others, 4321) << k.name << ": another counter changed too";
    }
}

TEST_F(GameContextTest, SetNumberItemConsumableSkipsUnknownKeysAndTheTokenKey) {
    GameContext& g = gc();
    g.m_PelkToken = 5;
    // Amounts are assigned, not added: gold ends at 12, not at 22. Key 23 belongs to no counter,
    // 99999 is the token key, and the null entry is passed over without stopping the loop, since
    // the last item still takes effect.
    g.SetNumberItemConsumable({Item(1001, 10), Item(23, 99), Item(99999, 777), nullptr, Item(1001, 12)});
    EXPECT_EQ(g.m_Gold, 12);  // the later entry wins
    EXPECT_EQ(g.m_PelkToken, 5);
    EXPECT_EQ(g.CounterOfItemKey(23), nullptr);
    EXPECT_EQ(g.CounterOfItemKey(-1), nullptr);  // m_BraveCoin has no key
    // The look-up itself does know the token key. Leaving the token alone is a rule of
    // SetNumberItemConsumable, so code that writes through this pointer bypasses it.
    EXPECT_EQ(g.CounterOfItemKey(99999), &g.m_PelkToken);
}

TEST_F(GameContextTest, DataCacheStaysFreshForItsLifetimeInWholeSeconds) {
    GameContext& g = gc();
    // A missing key counts as expired, so a caller can fetch the data on this one answer without
    // first checking that an entry exists.
    EXPECT_TRUE(g.ExpiredTimeCache(448));  // no entry
    const engine::Bytes b1{1};
    g.setDataCache(448, 60, &b1);
    // The age is cut to whole seconds before the comparison: 60.9 gives 60, which is still fresh,
    // while the next 0.1 makes it 61 and so expired.
    AdvanceRealtime(60.9);  // 60 whole seconds: not more than 60
    EXPECT_FALSE(g.ExpiredTimeCache(448));
    AdvanceRealtime(0.1);
    EXPECT_TRUE(g.ExpiredTimeCache(448));
    // Asking whether an entry has expired also deletes it when it has, so a pointer from
    // getDataCache must not be held across that call.
    EXPECT_EQ(g.getDataCache(448), nullptr);  // the stale entry was removed
}

TEST_F(GameContextTest, SetDataCacheOnAnExistingKeyReplacesDataLifetimeAndTime) {
    GameContext& g = gc();
    const engine::Bytes b1{1}, b2{2, 2};
    g.setDataCache(448, 60, &b1);
    AdvanceRealtime(50);
    g.setDataCache(448, 30, &b2);
    DataCache* entry = g.getDataCache(448);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->data, b2);
    EXPECT_EQ(entry->expTime, 30);
    // By now 80 seconds have passed since the first store, beyond its 60, but only 30 since the
    // second, which just equals the new lifetime. One more second makes it 31 and expires the
    // entry.
    AdvanceRealtime(30);
    EXPECT_FALSE(g.ExpiredTimeCache(448));  // timed from the second store
    AdvanceRealtime(1);
    EXPECT_TRUE(g.ExpiredTimeCache(448));

    // Stored without bytes, the entry exists but its data is unset. Callers therefore have to
    // check both the entry and its data.
    g.setDataCache(7, DataCache::EXPIRE_1H);
    ASSERT_NE(g.getDataCache(7), nullptr);
    EXPECT_FALSE(g.getDataCache(7)->data.has_value());
    // The second call shows that clearing an absent key does nothing.
    g.clearDataCache(7);
    g.clearDataCache(7);
    EXPECT_EQ(g.getDataCache(7), nullptr);
}

}  // namespace
