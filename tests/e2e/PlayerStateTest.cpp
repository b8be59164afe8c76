// The stand-in server's kept sample player: the rules of 279 by mode, the pet list, and every pet step
// priced from the tables of data/, refused with push 1 (and nothing changed) when it cannot be paid.
#include <gtest/gtest.h>

#include <limits>
#include <map>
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
using e2e::Numbers;

// Unpacks a reply into one row of numbers per vector. A payload that does not decode gives no
// rows, which looks the same as an empty list.
std::vector<std::vector<int64_t>> Vectors(const PlayerState::Reply& reply) {
    auto list =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(std::span(reply.payload));
    std::vector<std::vector<int64_t>> out;
    if (list)
        for (const auto& v : list->aVector()) out.push_back(v.aLong());
    return out;
}

// Each test loads the sample player anew, so amounts spent in one test do not carry over to the
// next. Within a test the steps share one state and build on each other.
class PlayerStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_State = PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(m_State, nullptr) << error;
    }
    // Tells no answer apart from a refusal: a missing reply fails the test here and becomes an
    // empty one, while a refused step is a normal reply whose action id is 1 and which the caller
    // has to check.
    PlayerState::Reply Step(int action, std::vector<int64_t> numbers) {
        auto reply = m_State->Answer(action, Ask(std::move(numbers)));
        EXPECT_TRUE(reply.has_value());
        return reply.value_or(PlayerState::Reply{});
    }
    // Fetches the pets again on each call, so the values are current. The pointer leads into
    // m_Pets and is valid only until the next call; copy a number out, as the skill test does, to
    // compare it across steps. Null means that the player has no such pet.
    const PlayerState::Pet* Pet(int id) {
        m_Pets = m_State->Pets();
        for (const auto& pet : m_Pets)
            if (pet.id == id) return &pet;
        return nullptr;
    }

    std::shared_ptr<PlayerState> m_State;
    std::vector<PlayerState::Pet> m_Pets;
};

TEST_F(PlayerStateTest, TheSamplePlayerHasTwoPetsOneAtItsTiersCap) {
    const auto pets = Vectors(*m_State->Answer(360, {}));
    ASSERT_EQ(pets.size(), 2u);
    // A row starts with the pet's id, its level and its tier.
    EXPECT_EQ(pets[1][0], 2);
    EXPECT_EQ(pets[1][1], 30);  // level 30 at tier 1
    EXPECT_EQ(pets[1][2], 1);
    EXPECT_EQ(pets[0].size(), 11u);
    // The hero list is the kept heroes' (the altar and breeding change them).
    EXPECT_EQ(m_State->Answer(200, {})->actionId, 200);
}

TEST_F(PlayerStateTest, RulesByModeFromTheFixtureAndTheDefaultOtherwise) {
    const auto supported = Vectors(Step(279, {13, 1}));
    ASSERT_EQ(supported.size(), 6u);
    EXPECT_EQ(supported[5].size(), 10u);  // two support heroes
    const auto twoTeams = Vectors(Step(279, {14, 1}));
    ASSERT_EQ(twoTeams.size(), 6u);
    EXPECT_EQ(twoTeams[0][0], 2);
    // Mode 2 stands for the modes without rules of their own, which get the default row.
    const auto plain = Vectors(Step(279, {2, 5}));
    ASSERT_EQ(plain.size(), 6u);
    EXPECT_EQ(plain[0], (std::vector<int64_t>{1, 0, 0, 6}));
}

TEST_F(PlayerStateTest, EnemyGemsAnswerTheRivalsGemsNamedInAskedOrder) {
    // Equals 5 x 2^32 + 1, so its low 32 bits are 1. The last case asks for that 1 and must get
    // nothing, which shows that ids are compared in full width. Zeros in a request are empty
    // places and give no row.
    constexpr int64_t kBigGem = 21474836481;  // beyond 32 bits
    const struct {
        std::vector<int64_t> asked;
        std::vector<int64_t> ids;
    } cases[] = {
        {{0, 0, 0, 0}, {}},
        {{902, 0, kBigGem, 0}, {902, kBigGem}},
        {{kBigGem, 77, 0, 0}, {kBigGem}},  // an id the rival has not: nothing for it
        {{kBigGem & 0xffffffff, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        const auto gems = Vectors(Step(906, c.asked));
        std::vector<int64_t> ids;
        for (const auto& gem : gems) ids.push_back(gem.at(0));
        EXPECT_EQ(ids, c.ids);
    }
    EXPECT_EQ(Vectors(Step(906, {902}))[0], (std::vector<int64_t>{902, 0, 3001, 6, 3, 2}));
}

TEST_F(PlayerStateTest, HeroInfoAnswersTheKeptHeroesAskedWithTheirNftMark) {
    // Heroes come back in the order asked, and 4242, which the player does not have, is left out
    // without the request being refused.
    const auto reply = Step(207, {1002, 4242, 1001});
    auto list = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListHero>(std::span(reply.payload));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->aHero().size(), 2u);
    EXPECT_EQ(list->aHero()[0].id(), 1002);
    EXPECT_TRUE(list->aHero()[0].nft());
    EXPECT_EQ(list->aHero()[0].heroId(), 2);
    EXPECT_EQ(list->aHero()[1].id(), 1001);
    EXPECT_FALSE(list->aHero()[1].nft());
}

TEST_F(PlayerStateTest, ActivatingSpendsTheFeeAndTheNextListHasThePet) {
    const int64_t gem = m_State->Gem();
    const auto reply = Step(361, {3});
    EXPECT_EQ(reply.actionId, 361);
    // [pet, gem record: kind 2, new total, change]; the fee of pet 3 is its "fee_unlock".
    EXPECT_EQ(Numbers(reply), (std::vector<int64_t>{3, 2, gem - 320, -320}));
    // The sample player starts with 860 gems, so 540 are left. The reply and the kept state must
    // agree on the total.
    EXPECT_EQ(m_State->Gem(), gem - 320);
    ASSERT_NE(Pet(3), nullptr);
    EXPECT_EQ(Pet(3)->level, 1);
    EXPECT_EQ(Vectors(*m_State->Answer(360, {})).size(), 3u);
    // A second activation is refused with the error push.
    const auto again = Step(361, {3});
    EXPECT_EQ(again.actionId, 1);
    // The total is still down by one fee only, so the refused step took nothing.
    EXPECT_EQ(m_State->Gem(), gem - 320);
}

// Runs its steps on one state: pet 1 takes a level and a skill, pet 2 evolves. Evolving is what
// opens the second skill, so that skill is checked on pet 2 after the step and refused on pet 1,
// which has not evolved.
TEST_F(PlayerStateTest, LevelEvolveSkillAndRuinStepsFollowTheTables) {
    const int64_t gold = m_State->Gold();
    const int64_t soul = m_State->Consumable(PlayerState::kMonsterSoul);
    auto level = Numbers(Step(362, {1}));
    // Level 3 -> 4 costs row 3: 300 gold and 3 monster souls.
    EXPECT_EQ(level, (std::vector<int64_t>{1, 4, 1, gold - 300, -300, 3, 1, 11, soul - 3, -3}));
    // Pet 2 is at its cap: no level, but an evolve.
    EXPECT_EQ(Step(362, {2}).actionId, 1);
    auto evolve = Numbers(Step(363, {2}));
    ASSERT_GE(evolve.size(), 2u);
    EXPECT_EQ(evolve[1], 2);
    EXPECT_EQ(Pet(2)->skills[1], 1);  // skill 2 opens with tier 2
    auto skill = Numbers(Step(364, {1, 1}));
    // Names the pet, the skill and its new level, up from 2. The records of what was paid follow
    // and are not compared here.
    EXPECT_EQ((std::vector<int64_t>(skill.begin(), skill.begin() + 3)), (std::vector<int64_t>{1, 1, 3}));
    EXPECT_EQ(Step(364, {1, 2}).actionId, 1);  // skill 2 of pet 1 is not open
    EXPECT_EQ(Step(364, {1, 5}).actionId, 1);
    EXPECT_EQ(Step(366, {1, 0}).actionId, 1);  // ruins closed
}

TEST_F(PlayerStateTest, AStepThePlayerCannotPayIsRefusedAndChangesNothing) {
    // Skill 1 of pet 2 (level 5) costs 100 x level gold: the 5000 the player holds end at level 11.
    int raised = 0;
    PlayerState::Reply reply;
    while ((reply = Step(364, {2, 1})).actionId == 364) ++raised;
    EXPECT_EQ(reply.actionId, 1);
    // The steps from level 5 to 11 cost 500 + 600 + 700 + 800 + 900 + 1000 = 4500 gold. The 500
    // left do not cover the 1100 of the next one.
    EXPECT_EQ(raised, 6);
    // Read after the loop, so that the next refused step is measured alone, with the chaos stones
    // compared beside the gold.
    const int64_t gold = m_State->Gold();
    const int64_t chaos = m_State->Consumable(PlayerState::kChaosStone);
    const int skillLevel = Pet(2)->skills[0];
    EXPECT_EQ(Step(364, {2, 1}).actionId, 1);
    EXPECT_EQ(m_State->Gold(), gold);
    EXPECT_EQ(m_State->Consumable(PlayerState::kChaosStone), chaos);
    EXPECT_EQ(Pet(2)->skills[0], skillLevel);
}

// The steps past 32 bits are ones that succeed for the narrowed id: pet 1 can gain a level, pet 2
// can evolve and be reborn, pet 3 can be activated. A refusal therefore has to come from the id
// and not from the price.
TEST_F(PlayerStateTest, PetIdsOutsideThirtyTwoBitsNameNoPetAndChangeNothing) {
    constexpr int64_t kOver32 = int64_t{1} << 32;  // narrowed, these would name pets 1 and 2
    const struct {
        const char* name;
        int action;
        std::vector<int64_t> asked;
    } cases[] = {
        {"level a pet past 32 bits", 362, {kOver32 + 1}},
        {"evolve a pet past 32 bits", 363, {kOver32 + 2}},
        {"a skill of a pet past 32 bits", 364, {kOver32 + 1, 1}},
        {"rebirth of a pet past 32 bits", 365, {kOver32 + 2}},
        {"activate a pet past 32 bits", 361, {kOver32 + 3}},
        {"a negative pet", 362, {-1}},
        {"the largest id", 362, {std::numeric_limits<int64_t>::max()}},
    };
    const int64_t gold = m_State->Gold(), gem = m_State->Gem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Step(c.action, c.asked).actionId, 1);
    }
    EXPECT_EQ(m_State->Gold(), gold);
    EXPECT_EQ(m_State->Gem(), gem);
    ASSERT_EQ(m_State->Pets().size(), 2u);
    // These are the values the sample starts with, so no step slipped through under a narrowed id.
    EXPECT_EQ(Pet(1)->level, 3);
    EXPECT_EQ(Pet(2)->level, 30);
    EXPECT_EQ(Pet(1)->skills[0], 2);
}

// A price is a row of records, [1, gold], [2, gems] or [3, 1, key, amount], multiplied by the
// count. An empty result means that nothing was paid, and the totals have to be checked for
// overflow before anything is taken.
TEST_F(PlayerStateTest, EventPricesTimesACountOutsideItsRangeAreNotPaid) {
    // In 64 bits, 2^62 x 4 and 2^62 x 8 both wrap to 0 and would look free, and the largest amount
    // plus 1 wraps to a negative number. The last key narrows to 601, of which the player holds 8,
    // enough to pay for it.
    const struct {
        const char* name;
        std::vector<int64_t> price;
        int64_t count;
    } cases[] = {
        {"no count", {2, 20}, 0},
        {"a negative count", {2, 20}, -3},
        {"a count past the largest", {2, 20}, 1'000'001},
        {"the largest count", {2, 20}, std::numeric_limits<int64_t>::max()},
        {"gems whose total wraps", {2, int64_t{1} << 62}, 4},
        {"two amounts whose sum wraps", {1, std::numeric_limits<int64_t>::max(), 1, 1}, 1},
        {"consumables whose total wraps", {3, 1, 601, int64_t{1} << 62}, 8},
        {"a consumable key past 32 bits", {3, 1, (int64_t{1} << 32) + 601, 1}, 1},
    };
    const int64_t gold = m_State->Gold(), gem = m_State->Gem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(m_State->SpendEventPrice(c.price, c.count).has_value());
    }
    EXPECT_EQ(m_State->Gold(), gold);
    EXPECT_EQ(m_State->Gem(), gem);
    EXPECT_EQ(m_State->Consumable(601), 8);
    // The same price within range is paid.
    EXPECT_TRUE(m_State->SpendEventPrice({2, 20}, 2).has_value());
    // Two times 20 gems; the refused calls before it left the state able to pay.
    EXPECT_EQ(m_State->Gem(), gem - 40);
}

// The records [kind, key, count] of a 251 reply, by kind and key.
std::map<std::pair<int64_t, int64_t>, int64_t> ConsumableRecords(const PlayerState::Reply& reply) {
    std::map<std::pair<int64_t, int64_t>, int64_t> out;
    const auto numbers = Numbers(reply);
    // Reads whole triples only and skips an incomplete one at the end. If a kind and key came
    // twice, the later count would replace the earlier.
    for (size_t i = 0; i + 2 < numbers.size(); i += 3) out[{numbers[i], numbers[i + 1]}] = numbers[i + 2];
    return out;
}

TEST_F(PlayerStateTest, TheLoginAndTheListsShowTheKeptCountsAsEveryFeatureChangesThem) {
    constexpr int kStoneOfVoid = 5;
    auto records = ConsumableRecords(Step(251, {}));
    // The island's Stone of Void is in the login inventory, as is the gold counter.
    EXPECT_GT(m_State->Consumable(kStoneOfVoid), 0);
    // Looking up an absent record in the map gives 0, so the check that the kept count is above
    // zero is what makes this equality prove that the record was sent.
    EXPECT_EQ((records[{1, kStoneOfVoid}]), m_State->Consumable(kStoneOfVoid));
    EXPECT_EQ((records[{1, 1001}]), m_State->Gold());
    EXPECT_EQ((records[{2, 1}]), 25) << "the hero shards of the bag";
    // A feature spends stones, gems and sells helmets: the next login and lists say so.
    ASSERT_TRUE(m_State->SpendEventPrice({3, 1, kStoneOfVoid, 10, 2, 5}, 1));
    // Sells two of item 202. The lists are then asked for again, because a reply taken earlier
    // does not follow the state.
    ASSERT_EQ(Step(256, {202, 2}).actionId, 256);
    records = ConsumableRecords(Step(251, {}));
    EXPECT_EQ((records[{1, kStoneOfVoid}]), m_State->Consumable(kStoneOfVoid));
    const auto equipment = Numbers(Step(250, {}));
    // Read in triples with the item's id first and its count second.
    for (size_t i = 0; i + 2 < equipment.size(); i += 3) {
        if (equipment[i] == 202) {
            EXPECT_EQ(equipment[i + 1], 0) << "both helmets sold";
        }
    }
    const PlayerState::Reply loginReply = Step(100, {});
    auto login = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::Login>(std::span(loginReply.payload));
    ASSERT_TRUE(login && login->user());
    EXPECT_EQ(login->session(), "dev-session-1");
    EXPECT_EQ(login->user()->id(), 42);
    // Compared with the kept totals and not with fixed numbers, as the steps above have already
    // changed them.
    EXPECT_EQ(login->user()->gold(), m_State->Gold());
    EXPECT_EQ(login->user()->gem(), m_State->Gem());
    EXPECT_EQ(login->user()->pelk(), m_State->Pelk());
    const auto artifacts = Numbers(Step(253, {}));
    EXPECT_EQ(artifacts, (std::vector<int64_t>{301, 2, 3, 0, 302, 1, 2, 0}));
}

TEST_F(PlayerStateTest, RebirthReturnsThePetToLevelOneAndGivesTheLevelGoldBack) {
    const int64_t gold = m_State->Gold();
    const auto reply = Numbers(Step(365, {2}));
    // Levels 1-29 cost 100 x level gold.
    const int64_t refund = 100 * 29 * 30 / 2;
    // The sum 1 + 2 + ... + 29 is 435, so 43500 gold come back. The reply is a single gold record:
    // kind 1, new total, change.
    EXPECT_EQ(reply, (std::vector<int64_t>{1, gold + refund, refund}));
    EXPECT_EQ(Pet(2)->level, 1);
    EXPECT_EQ(Pet(2)->tier, 1);
}

TEST_F(PlayerStateTest, RequestsAreRecordedInOrder) {
    for (int id : {100, 360, 361}) m_State->Record(id);
    EXPECT_EQ(m_State->RecordedActions(), (std::vector<int>{100, 360, 361}));
}

}  // namespace

// ---- shops, gold exchange and spins (shop.json)

TEST_F(PlayerStateTest, ShopStepsArePricedFromTheDataAndRefusedWhenTheyCannotBePaid) {
    // The steps run in order on one player, and their order is part of the test. Slot 9 for 9000
    // gold must come before the gold exchange, which would make it affordable, and each repeated
    // step relies on what the one before used up.
    struct StepCase {
        const char* what;
        int action;
        std::vector<int64_t> asked;
        bool refused;
    };
    // The sample player holds 860 gems, 5000 gold, 12 Pelk, 6 tickets and 20 super chips.
    const StepCase steps[] = {
        {"the last piece of slot 1", 121, {1, 1, 1}, false},
        {"slot 1 again: sold out", 121, {1, 1, 1}, true},
        {"slot 9 costs 9000 gold", 121, {1, 9, 1}, true},
        {"two of slot 2 for 2000 gold", 121, {1, 2, 2}, false},
        {"more than are left", 121, {1, 4, 4}, true},
        {"a shop that does not exist", 121, {99, 1, 1}, true},
        {"the free refresh", 122, {1, 1}, false},
        {"free again while the countdown runs: paid", 122, {1, 1}, false},
        {"the sealed-land shop cannot refresh", 122, {10, 0}, true},
        {"the free gold", 351, {1}, false},
        {"the free gold again", 351, {1}, true},
        {"the first gem portion", 351, {2}, false},
        {"the first gem portion twice", 351, {2}, true},
        {"option 4", 351, {4}, true},
        {"a spin for Pelk", 321, {1}, false},
        {"a second one: 2 Pelk left", 321, {1}, true},
        {"ten super spins for 9 chips", 325, {10}, false},
        {"ten more", 325, {10}, false},
        {"and ten more: 2 chips left", 325, {10}, true},
        {"a super spin of 3", 325, {3}, true},
    };
    for (const StepCase& s : steps) {
        SCOPED_TRACE(s.what);
        // Read again before each step, since the accepted ones keep moving the totals.
        const int64_t gem = m_State->Gem(), gold = m_State->Gold();
        const PlayerState::Reply reply = Step(s.action, s.asked);
        EXPECT_EQ(reply.actionId, s.refused ? 1 : s.action);
        if (s.refused) {
            EXPECT_EQ(m_State->Gem(), gem);
            EXPECT_EQ(m_State->Gold(), gold);
        }
    }
    // Slot 1 took 50, the second refresh 20 and the first gem portion 50, which leaves 740. The
    // free refresh and the free gold took none.
    EXPECT_EQ(m_State->Gem(), 860 - 50 - 20 - 50);
    // Spent on slot 2, won at the gold exchange, the Pelk spin's first slot and ten super spins' first.
    EXPECT_EQ(m_State->Gold(), 5000 - 2000 + 5000 + 10000 + 2000 + 10 * 20000);
}

TEST_F(PlayerStateTest, TheShopListShowsWhatIsLeftAndTheCountdownAfterAFreeRefresh) {
    auto list = Vectors(Step(128, {1}));
    // One row for the shop itself, then one for each of its nine slots.
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0], (std::vector<int64_t>{1, 0, 2, 20}));
    // Starts with the slot and the pieces left. The price is 50 gems, kind 2, and the row ends
    // with the goods: 100 of consumable 11.
    EXPECT_EQ(list[1], (std::vector<int64_t>{1, 1, 2, 50, -1, 3, 1, 11, 100}));
    const auto bought = Numbers(Step(121, {1, 1, 1}));
    // Two records, what was paid and what was gained: 860 - 50 = 810 gems, and 100 more of
    // consumable 11, which makes 600.
    EXPECT_EQ(bought, (std::vector<int64_t>{2, 810, -50, 3, 1, 11, 600, 100}));
    EXPECT_EQ(Vectors(Step(128, {1}))[1][1], 0);
    Step(122, {1, 1});
    list = Vectors(Step(128, {1}));
    // The second number of the shop's row is the countdown. It was 0 while the free refresh was
    // open, and the refresh also put the sold piece back on sale.
    EXPECT_EQ(list[0][1], 7200);
    EXPECT_EQ(list[1][1], 1);
}

TEST_F(PlayerStateTest, TheLuckySpinDealsItsResultsInOrderUntilTheTicketsRunOut) {
    const auto status = Vectors(Step(319, {}));
    ASSERT_EQ(status.size(), 10u);
    EXPECT_EQ(status[0], (std::vector<int64_t>{6, 10, 1000, 12}));
    EXPECT_EQ(status[1], std::vector<int64_t>(8, 1));
    EXPECT_EQ(status[2], (std::vector<int64_t>{1, 1, 2000}));
    // The slots in the order the server deals them. A fixed order makes each spin predictable, so
    // changing the data means changing this list.
    const int64_t slots[] = {0, 3, 1, 5, 2, 7};
    for (int i = 0; i < 6; ++i) {
        const auto spin = Vectors(Step(320, {1}));
        ASSERT_EQ(spin.size(), 2u);
        // The tickets left after the spin: 5 after the first and 0 after the sixth, so the seventh
        // is refused.
        EXPECT_EQ(spin[0][0], 5 - i);
        EXPECT_EQ(spin[1][0], slots[i]);
        EXPECT_EQ(spin[1][1], 0);
    }
    EXPECT_EQ(Step(320, {1}).actionId, 1);
    EXPECT_EQ(m_State->Consumable(10), 0);

    const auto reply = Step(322, {2});
    auto ranking = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListUser>(std::span(reply.payload));
    ASSERT_TRUE(ranking);
    ASSERT_EQ(ranking->aUser().size(), 4u);
    EXPECT_EQ(ranking->aUser()[0].name(), "Ana");
}

// ---- the store

TEST_F(PlayerStateTest, APackCheckedAndPaidComesAs622WithTheNext116AndLowersItsLimit) {
    // A purchase takes three steps: 621 asks whether the pack may be bought, NoticePurchase
    // reports the payment, and the next 116 hands out the goods. Only the last changes the gems
    // and the limit.
    const auto packs = Vectors(Step(620, {}));
    ASSERT_GE(packs.size(), 2u);
    EXPECT_EQ(packs[0], (std::vector<int64_t>{11, 1, 3, 2, 60}));
    EXPECT_EQ(Numbers(Step(621, {11})), (std::vector<int64_t>{1}));
    // A limit of 0 is refused.
    EXPECT_EQ(Numbers(Step(621, {14})), (std::vector<int64_t>{0}));
    EXPECT_TRUE(m_State->NoticePurchase("kestrow.pack.1", "T-1", nullptr));
    // Read after the payment was reported; the grant still adds its full 60, so the report alone
    // gave nothing.
    const int64_t gems = m_State->Gem();
    const auto granted = Step(116, {});
    EXPECT_EQ(granted.actionId, 622);
    EXPECT_EQ(Numbers(granted), (std::vector<int64_t>{2, gems + 60, 60}));
    EXPECT_EQ(Vectors(Step(620, {}))[0][2], 2);
    // Nothing waits now: an empty 116.
    const auto empty = Step(116, {});
    EXPECT_EQ(empty.actionId, 116);
    EXPECT_TRUE(Numbers(empty).empty());
}

TEST_F(PlayerStateTest, AStoreItemIsGrantedWith116AndATransactionCountsOnce) {
    std::string why;
    EXPECT_TRUE(m_State->NoticePurchase("kestrow.mc.10", "T-2", &why)) << why;
    // The same transaction id is turned down even though product and state are fine, so a payment
    // reported twice is granted once.
    EXPECT_FALSE(m_State->NoticePurchase("kestrow.mc.10", "T-2", &why));
    EXPECT_EQ(why, "transaction told before");
    EXPECT_FALSE(m_State->NoticePurchase("kestrow.nothing", "T-3", &why));
    EXPECT_EQ(why, "no such product");
    const int64_t gems = m_State->Gem();
    const auto granted = Step(116, {});
    EXPECT_EQ(granted.actionId, 116);
    // Adds 300 and not 600, which confirms that the repeated report left nothing waiting.
    EXPECT_EQ(Numbers(granted), (std::vector<int64_t>{2, gems + 300, 300}));
    // The flags tell the two cards apart: only the one for 100000 reads true after this purchase.
    const auto flags = m_State->TopUpInfo();
    EXPECT_TRUE(flags.firstGoldTopup);
    EXPECT_TRUE(flags.monCard100000);
    EXPECT_FALSE(flags.monCard200000);
}

TEST_F(PlayerStateTest, SwapsArePricedFromTheFileAndRefusedWhenTheTokensDoNotReach) {
    // Each row gives the tokens asked and the gems paid for them, such as 10 for 12.
    EXPECT_EQ(Vectors(Step(1002, {})), (std::vector<std::vector<int64_t>>{{10, 12}, {4, 4}, {8, 9}}));
    const int64_t pelk = m_State->Pelk();
    const int64_t gems = m_State->Gem();
    // Two records: kind 12 is Pelk with its new total and change, kind 2 the gems. The player's 12
    // Pelk fall to 2, so the same swap cannot be paid a second time.
    EXPECT_EQ(Numbers(Step(1003, {10})), (std::vector<int64_t>{12, pelk - 10, -10, 2, gems + 12, 12}));
    const auto refused = Step(1003, {10});
    EXPECT_EQ(refused.actionId, 1);
    EXPECT_EQ(m_State->Pelk(), pelk - 10);
    EXPECT_EQ(Step(1003, {7}).actionId, 1);  // no such rate
}
