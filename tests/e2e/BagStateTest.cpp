// The stand-in server's kept bag: uses, sales and summons priced from the tables of data/ and changing
// what the next reply shows, refused with push 1 (and nothing changed) beyond what the player holds.
#include <gtest/gtest.h>

#include <limits>
#include <span>

#include "BuildPaths.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::PlayerState;

using e2e::Ask;
using e2e::List;
using e2e::Numbers;

// Every test loads the player file afresh, so the counts start the same each time. Requests go
// straight to the state's Answer, with no HTTP between.
class BagStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_State = PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        // Fatal, so a player file that does not load ends the test here, with the loader's
        // message, before its body uses m_State.
        ASSERT_NE(m_State, nullptr) << error;
    }
    // Sends one request. A missing reply fails the test but still returns an empty Reply, so the
    // caller has something to read.
    PlayerState::Reply Step(int action, std::vector<int64_t> numbers) {
        auto reply = m_State->Answer(action, Ask(std::move(numbers)));
        EXPECT_TRUE(reply.has_value());
        return reply.value_or(PlayerState::Reply{});
    }
    // The ids in the order the gem list (action 900) gives them; each gem's row starts with its
    // id.
    std::vector<int64_t> GemIds() {
        std::vector<int64_t> ids;
        const auto list = List(Step(900, {}));
        for (const auto& v : list.aVector()) ids.push_back(v.aLong().at(0));
        return ids;
    }
    std::shared_ptr<PlayerState> m_State;
};

TEST_F(BagStateTest, RequestsBeyondWhatThePlayerHoldsAreRefusedWithPushOne) {
    const int64_t gold = m_State->Gold();
    struct Case {
        const char* name;
        int action;
        std::vector<int64_t> asked;
    };
    // The counts sit just past what is held: 9 pouches of 8, 3 helmets of 2, and 3 heroes needing
    // 30 shards of 25. An amount off by one in the check would let them through.
    const Case cases[] = {
        {"use more pouches than held", 254, {1, 601, 9}},
        {"use a plain item", 254, {1, 3, 1}},
        {"choose the closed reward", 254, {1, 602, 1, 1}},
        {"summon beyond the shards", 254, {2, 1, 3}},
        {"sell more equipment than held", 256, {202, 3}},
        {"sell an artifact of another star", 259, {302, 2, 1}},
        {"sell a worn gem", 905, {1}},
        {"sell an NFT gem", 905, {13}},
        {"sell an orange gem", 905, {12}},
        {"a zero count", 256, {202, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Step(c.action, c.asked).actionId, 1);
    }
    EXPECT_EQ(m_State->Gold(), gold);
    EXPECT_EQ(m_State->Consumable(601), 8);
    EXPECT_EQ(GemIds().size(), 8u);
}

TEST_F(BagStateTest, CountsAndKeysOutOfRangeAreRefusedBeforeAnyArithmetic) {
    const int64_t gold = m_State->Gold();
    constexpr int64_t kBig = 1'000'000'000'000'000'000;  // wraps when multiplied by a price or a merge
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // 2^32 + 601 cut to 32 bits is 601, a pouch the player does hold. The request is refused only
    // if the key is checked at its full width.
    constexpr int64_t kOver32 = int64_t{1} << 32;  // a key that narrowed to 32 bits names another
    struct Case {
        const char* name;
        int action;
        std::vector<int64_t> asked;
    };
    // The large counts would overflow in a product: 10^18 heroes at 10 shards each is 10^19, above
    // the 64-bit limit of about 9.2 * 10^18. The count therefore has to be compared with what is
    // held before it is multiplied.
    const Case cases[] = {
        {"use 10^18 pouches", 254, {1, 601, kBig}},
        {"use the largest count", 254, {1, 601, kMax}},
        {"use a key past 32 bits", 254, {1, kOver32 + 601, 1}},
        {"use a negative key", 254, {1, -601, 1}},
        {"summon 10^18 heroes", 254, {2, 1, kBig}},
        {"summon a key past 32 bits", 254, {2, kOver32 + 1, 1}},
        {"summon a type past 32 bits", 254, {kOver32 + 2, 1, 1}},
        {"sell 2^62 helmets", 256, {202, int64_t{1} << 62}},
        {"sell equipment of a key past 32 bits", 256, {kOver32 + 202, 1}},
        {"sell an artifact of a star past 32 bits", 259, {302, kOver32 + 1, 1}},
        {"sell consumables of a key past 32 bits", 260, {kOver32 + 601, 1}},
        {"sell the largest count of consumables", 260, {601, kMax}},
        {"the choices of a key past 32 bits", 269, {kOver32 + 602}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Step(c.action, c.asked).actionId, 1);
    }
    EXPECT_EQ(m_State->Gold(), gold);
    EXPECT_EQ(m_State->Consumable(601), 8);
    EXPECT_EQ(m_State->Consumable(602), 3);
    // The shards are all there: 25 at 10 a hero still make two heroes.
    EXPECT_EQ((Numbers(Step(254, {2, 1, 2})).at(3)), 5);
}

TEST_F(BagStateTest, AUsePaysOutAndTheNextUseSeesTheNewCount) {
    const int64_t gold = m_State->Gold();
    // The reply joins two parts: gold as 1, new total, gain, then the item as 3, 1, key, count
    // left, change. Three pouches at 100 give 300 and leave 8 - 3 = 5, so the next request for 6
    // is refused.
    EXPECT_EQ(Numbers(Step(254, {1, 601, 3})), (std::vector<int64_t>{1, gold + 300, 300, 3, 1, 601, 5, -3}));
    EXPECT_EQ(m_State->Consumable(601), 5);
    EXPECT_EQ(Step(254, {1, 601, 6}).actionId, 1);
    // The open reward of the chest: 500 gold a chest.
    EXPECT_EQ(Numbers(Step(254, {1, 602, 2, 0})),
              (std::vector<int64_t>{1, gold + 1300, 1000, 3, 1, 602, 1, -2}));
}

TEST_F(BagStateTest, SpiritFlasksPaySpiritNotGold) {
    const int64_t gold = m_State->Gold(), spirit = m_State->Consumable(1);
    // Flask 67: 500 spirit a flask.
    EXPECT_EQ(Numbers(Step(254, {1, 67, 2})),
              (std::vector<int64_t>{3, 1, 1, spirit + 1000, 1000, 3, 1, 67, 1, -2}));
    EXPECT_EQ(m_State->Consumable(1), spirit + 1000);
    EXPECT_EQ(m_State->Gold(), gold);
    EXPECT_EQ(Step(254, {1, 67, 2}).actionId, 1);
}

TEST_F(BagStateTest, SalesAndSummonsChangeTheBag) {
    const int64_t gold = m_State->Gold();
    // Helmet: 30 gold a piece.
    EXPECT_EQ(Numbers(Step(256, {202, 2})), (std::vector<int64_t>{6, 202, 0, -2, 1, gold + 60, 60}));
    EXPECT_EQ(Step(256, {202, 1}).actionId, 1);
    // Crown at 1 star: 30 gold.
    EXPECT_EQ(Numbers(Step(259, {302, 1, 1})), (std::vector<int64_t>{7, 302, 1, 1, -1, 1, gold + 90, 30}));
    // 25 hero shards at 10 a hero: two heroes.
    const auto heroes = Numbers(Step(254, {2, 1, 2}));
    // Five numbers for the shards, 25 - 20 = 5 left, and six for what was summoned. The size is
    // checked first because the lines below read by position.
    ASSERT_EQ(heroes.size(), 11u);
    EXPECT_EQ((std::vector<int64_t>(heroes.begin(), heroes.begin() + 5)),
              (std::vector<int64_t>{3, 2, 1, 5, -20}));
    EXPECT_EQ(heroes[5], 5);
    // Five shards are left and a hero takes ten.
    EXPECT_EQ(Step(254, {2, 1, 1}).actionId, 1);
}

TEST_F(BagStateTest, AGemSaleLeavesTheNextGemListWithoutTheSoldGems) {
    // The second id is 5 * 2^32 + 10, so gem ids need all 64 bits; cut to 32 it would read as 10,
    // which is not in the list.
    EXPECT_EQ(GemIds(), (std::vector<int64_t>{1, 21474836490, 11, 12, 13, 14, 15, 16}));
    const int64_t gold = m_State->Gold();
    EXPECT_EQ(Numbers(Step(905, {21474836490, 11})), (std::vector<int64_t>{1, gold + 100, 100}));
    // The two sold gems are gone and the others keep their order.
    EXPECT_EQ(GemIds(), (std::vector<int64_t>{1, 12, 13, 14, 15, 16}));
    // An empty sale sells nothing.
    EXPECT_TRUE(Numbers(Step(905, {})).empty());
}

TEST_F(BagStateTest, TheChoiceChestListsItsServerRewardsWithOneClosed) {
    const auto list = List(Step(269, {602}));
    ASSERT_EQ(list.aVector().size(), 2u);
    // Pairs of kind and amount, here 500 and 2000 gold. The second row holds one open flag for
    // each reward in the same order, so choice 0 can be taken and choice 1 is refused.
    EXPECT_EQ(list.aVector()[0].aLong(), (std::vector<int64_t>{1, 500, 1, 2000}));
    EXPECT_EQ(list.aVector()[0].aString(), (std::vector<std::string>{"", "Reach VIP 5 first"}));
    EXPECT_EQ(list.aVector()[1].aLong(), (std::vector<int64_t>{1, 0}));
}

}  // namespace
