// The stand-in server's kept campaign: the chest growing on the server's clock, the collect and the
// quick rewards paid into the player's counters, a won stage moving the current one, and the token
// claim spending hero energy against the daily limit; what cannot be paid is refused with push 1.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <span>

#include "BuildPaths.h"
#include "CampaignState.h"
#include "HeroState.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::CampaignState;
using devserver::HeroState;
using Vectors = std::vector<std::vector<int64_t>>;

// Decodes the payload and keeps only the whole numbers of each row. A payload that does not decode
// gives an empty list, which no expected value here equals.
Vectors Longs(const CampaignState::Reply& reply) {
    Vectors out;
    if (auto list =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(std::span(reply.payload)))
        for (const auto& v : list->aVector()) out.push_back(v.aLong());
    return out;
}

// The fixture owns the player's counters and lends them to each answer, so a payment shows up
// directly in gold, gem, pelk and the heroes' stamina.
class CampaignStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(std::string(KESTROW_DATA_DIR) + "/devserver/player/player.json");
        player = nlohmann::json::parse(in);
        heroes.Load(player, KESTROW_DATA_DIR);
        // The clock is read from now at each call, so a test moves the server's time by adding to
        // that field.
        state.Load(player, KESTROW_DATA_DIR, [this] { return now; });
        ASSERT_TRUE(state.Loaded());
    }
    // A missing reply is recorded as a failure, and an empty reply is returned so that the rest of
    // the test can still run.
    CampaignState::Reply Step(int action, std::vector<int64_t> asked = {}) {
        auto reply = state.Answer(action, asked, {gold, gem, pelk, consumables, heroes});
        EXPECT_TRUE(reply.has_value()) << action;
        return reply.value_or(CampaignState::Reply{});
    }

    nlohmann::json player;
    HeroState heroes;
    CampaignState state;
    int64_t now = 1000;
    // The expected totals start from these amounts: a price of 50 leaves 70 gems, and a claim of
    // 150 makes 162 pelk.
    int64_t gold = 500, gem = 120, pelk = 12;
    std::map<int, int64_t> consumables;
};

// The chest already holds 1800 seconds, which is 360 ticks of 5 seconds. Entry 7 of the first row
// is that time and entry 8 its cap.
TEST_F(CampaignStateTest, TheChestGrowsOnTheServersClockUpToTheCap) {
    // Stage 159 earns 4770 gold, 3180 experience and 10 spirit every 5 s (the sample table).
    EXPECT_EQ(Longs(Step(300)),
              (Vectors{{0, 159, 10, 159, 0, 360 * 10, 360 * 3180, 1800, 43200}, {}, {0, 1500, 5}}));
    now += 100;
    EXPECT_EQ(Longs(Step(300))[0][7], 1900);
    // The uncapped time would be 1900 + 100000 = 101900 seconds; the reply stops at 43200.
    now += 100000;
    EXPECT_EQ(Longs(Step(300))[0][7], 43200);
}

// The gold is listed as new total, then gain: 360 ticks of 4770 are 1717200, and with the 500 held
// 1717700. The spirit is 3600 in both places because consumables starts empty.
TEST_F(CampaignStateTest, ACollectPaysTheChestAndEmptiesIt) {
    const auto reply = Step(302);
    ASSERT_EQ(reply.actionId, 302);
    EXPECT_EQ(e2e::Numbers(reply),
              (std::vector<int64_t>{1, 500 + 360 * 4770, 360 * 4770, 3, 1, 1, 3600, 3600}));
    EXPECT_EQ(gold, 500 + 360 * 4770);
    EXPECT_EQ(Longs(Step(300))[0][7], 0);
    EXPECT_EQ(Step(302).actionId, 1) << "an empty chest";
    // Five seconds make one whole tick, enough for a collect to be paid again.
    now += 5;
    EXPECT_EQ(Step(302).actionId, 302);
}

// The price follows the number already bought: 50, then 100, then 200. The first row of 354 gives
// the buys made and the limit of three.
TEST_F(CampaignStateTest, QuickRewardsAreBoughtAtTheNextPriceWhileGemsAndBuysLast) {
    EXPECT_EQ(Longs(Step(354)), (Vectors{{0, 3}, {50, 100, 200}}));
    const auto bought = Step(352);
    ASSERT_EQ(bought.actionId, 352);
    EXPECT_EQ(gem, 70);
    const std::vector<int64_t> paid = e2e::Numbers(bought);
    ASSERT_GE(paid.size(), 3u);
    EXPECT_EQ((std::vector<int64_t>(paid.begin(), paid.begin() + 3)), (std::vector<int64_t>{2, 70, -50}));
    EXPECT_EQ(Longs(Step(354))[0], (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(Step(352).actionId, 1) << "70 gems for a price of 100";
    EXPECT_EQ(gem, 70);
    // 300 gems pay the second price of 100 and leave exactly the third price, which tests the
    // boundary where gems equal the price.
    gem = 300;
    EXPECT_EQ(Step(352).actionId, 352);
    EXPECT_EQ(Step(352).actionId, 352) << "200 gems pay a price of 200";
    EXPECT_EQ(gem, 0);
    // With plenty of gems, only the limit of three buys can cause this refusal.
    gem = 1000;
    EXPECT_EQ(Step(352).actionId, 1) << "no buys left";
    EXPECT_EQ(state.QuickBought(), 3);
    EXPECT_EQ(gem, 1000);
}

TEST_F(CampaignStateTest, AWonStageMovesTheCurrentAndIdleStageButATestBattleDoesNot) {
    struct Case {
        const char* name;
        int action;
        std::vector<int64_t> lineUp;
        int reply;
        int current;
    };
    // The rows share one state, so their order matters: the live battle moves 159 to 160, and the
    // last row then wins at 160 without moving on.
    const Case cases[] = {
        {"an empty line-up", 304, {0, 0, 0, 0, 0, 0, 0}, 1, 159},
        {"a short line-up", 304, {1011}, 1, 159},
        {"a test battle", 353, {1011, 0, 0, 0, 0, 0, 0, 0}, 353, 159},
        {"a live battle", 304, {1011, 0, 0, 0, 0, 0, 0}, 304, 160},
        {"the last stage stays", 304, {1011, 0, 0, 0, 0, 0, 0}, 304, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Step(c.action, c.lineUp).actionId, c.reply);
        EXPECT_EQ(state.Current(), c.current);
        EXPECT_EQ(state.Auto(), c.current);
    }
}

TEST_F(CampaignStateTest, ClaimsSpendHeroEnergyAgainstTheDailyLimit) {
    // Two NFT heroes of 1000 energy each against a limit of 1500: the second gives only 500.
    const auto first = Step(1001, {1000, 1005, 1002});
    ASSERT_EQ(first.actionId, 1001);
    // The first row reads 1500 spent of 1500, then 12 pelk before, 162 after and 150 gained, one
    // for every 10 energy. The second pairs each hero with the energy left.
    EXPECT_EQ(Longs(first), (Vectors{{1500, 1500, 12, 162, 150}, {1005, 0, 1002, 500}}));
    EXPECT_EQ(heroes.Find(1005)->stamina, 0);
    EXPECT_EQ(heroes.Find(1002)->stamina, 500);
    EXPECT_EQ(pelk, 162);
    // With the limit used up the claim is still answered under its own action, but it pays 0 and
    // takes no stamina.
    EXPECT_EQ(Longs(Step(1001, {10, 1002}))[0], (std::vector<int64_t>{1500, 1500, 12, 162, 0}))
        << "over the limit";
    EXPECT_EQ(heroes.Find(1002)->stamina, 500);
    // These are refused outright: the first names no hero, and 1005 was emptied by the claim
    // above.
    for (const auto& asked : std::vector<std::vector<int64_t>>{{100}, {50, 1005}, {100, 1004}, {100, 999}})
        EXPECT_EQ(Step(1001, asked).actionId, 1) << asked.size();
}

TEST(CampaignRuleTest, TheCampaignRuleIsGivenForOpenStagesOnly) {
    std::string error;
    auto state = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
    ASSERT_NE(state, nullptr) << error;
    // With a leading 2 the stage must lie from 1 to the current 159, so 0 and 160 fail. With a
    // leading 13, 500 passes.
    const std::pair<std::vector<int64_t>, int> cases[] = {
        {{2, 159}, 279}, {{2, 1}, 279}, {{2, 160}, 1}, {{2, 0}, 1}, {{13, 500}, 279}};
    for (const auto& [asked, reply] : cases)
        EXPECT_EQ(state->Answer(279, e2e::Ask(asked))->actionId, reply) << asked[1];
}

}  // namespace
