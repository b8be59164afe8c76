// The stand-in server's kept brave trials: the open status with the kept heroes' health and the
// badges, a fight moving the stage and wearing the line-up, revival and healing only of dead and
// wounded heroes for badges, blessings, badges bought with gems up to 500, chest offers by their
// position in their chest, and the older trial's chest.
#include <gtest/gtest.h>

#include <span>

#include "BuildPaths.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::PlayerState;
using e2e::Ask;
using e2e::Numbers;

// Asks a PlayerState loaded from the sample data directly, with no server between, and checks both
// the replies and the status that follows. The state is loaded for each test, so stage, health and
// badges start from the sample values and changes add up only within a test. Step sends an action
// with its numbers, and Status decodes the trial as it then stands. A refused request is answered
// with the action id kPush instead of its own, which is how the tests tell refusal from success.
constexpr int kPush = 1;

class BraveTrialStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_State = PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(m_State, nullptr) << error;
    }
    // Without numbers the payload is left empty instead of encoding an empty list. An action with
    // no answer is recorded as a failure, and a default reply is returned so that the test can go
    // on.
    PlayerState::Reply Step(int action, std::vector<int64_t> numbers = {}) {
        auto reply =
            m_State->Answer(action, numbers.empty() ? std::vector<uint8_t>{} : Ask(std::move(numbers)));
        EXPECT_TRUE(reply.has_value()) << action;
        return reply ? std::move(*reply) : PlayerState::Reply{};
    }
    // The older trial's status, 312, decodes as the same message, so the action is a parameter. A
    // payload that cannot be decoded fails the check and gives an empty trial.
    pbdson::PbBraveTrial Status(int action = 656) {
        auto reply = Step(action);
        auto status =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbBraveTrial>(std::span(reply.payload));
        EXPECT_TRUE(status.has_value());
        return status ? *status : pbdson::PbBraveTrial{};
    }
    // Gives -1 for a hero listed without values and -2 for one not listed, so a failed comparison
    // shows which of the two happened.
    int Health(const pbdson::PbBraveTrial& status, int64_t id) {
        for (const auto& hero : status.aHero())
            if (hero.id() == id) return hero.info().empty() ? -1 : hero.info()[0];
        return -2;
    }
    std::shared_ptr<PlayerState> m_State;
};

TEST_F(BraveTrialStateTest, TheOpenTrialListsItsLadderHeroesBadgesAndMarket) {
    EXPECT_EQ(Numbers(Step(655)), (std::vector<int64_t>{2, 172800}));
    const auto status = Status();
    EXPECT_EQ(status.stage(), 6);
    EXPECT_EQ(status.aStage().size(), 15u);
    // The later tests rely on these three: 1009 is wounded, 1008 is dead and 1011 is unhurt.
    EXPECT_EQ(Health(status, 1009), 57);
    EXPECT_EQ(Health(status, 1008), 0);
    EXPECT_EQ(Health(status, 1011), 100);
    // The first number is the badges held. The next four are prices that the tests below pay: 10
    // gems for a badge, then 5 badges for a blessing, 3 for healing and 6 for revival.
    EXPECT_EQ(status.badgeInfo(), (std::vector<int32_t>{20, 10, 5, 3, 6, 0, 0, 0}));
    ASSERT_EQ(status.aMarket().size(), 6u);
    EXPECT_EQ(status.aMarket()[0].aLong(),
              (std::vector<int64_t>{1, 3, 1, 57, 3, -1, 3, 1, 1, 200, 3, 1, 3, 20}));
}

TEST_F(BraveTrialStateTest, AFightMovesTheStageWearsTheLineUpAndPaysABadge) {
    const auto reply = Step(658, {1011, 1009, 0, 0, 0, 0, -1});
    ASSERT_EQ(reply.actionId, 658);
    auto record =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(reply.payload));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->teamWin(), 1);
    EXPECT_FALSE(record->aBattle().empty());
    const auto status = Status();
    EXPECT_EQ(status.stage(), 7);
    // Each fighter loses 30: 100 becomes 70 and 57 becomes 27.
    EXPECT_EQ(Health(status, 1011), 70);
    EXPECT_EQ(Health(status, 1009), 27);
    EXPECT_EQ(status.badgeInfo()[0], 21);
}

TEST_F(BraveTrialStateTest, FightsNeedALivingKeptHero) {
    // An empty line-up, a dead hero and an id that is not among the kept heroes.
    for (const std::vector<int64_t>& lineUp :
         {std::vector<int64_t>{0, 0, 0, 0, 0, 0, -1}, std::vector<int64_t>{1008, 0, 0, 0, 0, 0, -1},
          std::vector<int64_t>{424242, 0, 0, 0, 0, 0, -1}})
        EXPECT_EQ(Step(658, lineUp).actionId, kPush) << lineUp[0];
    EXPECT_EQ(Status().stage(), 6);
}

TEST_F(BraveTrialStateTest, RevivalAndHealingTakeOnlyTheirHeroesAndRaiseTheirPrice) {
    struct Case {
        int action;
        int64_t hero;
        std::vector<int64_t> reply;
    };
    // The cases share one state, so their order matters: the badges run 20, 14, 11, and the last
    // case is refused only because the one before it healed the hero. An empty reply marks a
    // refusal.
    const Case cases[] = {
        {659, 1011, {}},       // not dead
        {660, 1008, {}},       // not wounded
        {659, 1008, {14, 8}},  // 20 - 6, next price 8
        {660, 1009, {11, 4}},  // 14 - 3, next price 4
        {660, 1009, {}},       // healed already
    };
    for (const Case& c : cases) {
        const auto reply = Step(c.action, {c.hero});
        if (c.reply.empty()) {
            EXPECT_EQ(reply.actionId, kPush) << c.action << " " << c.hero;
        } else {
            EXPECT_EQ(reply.actionId, c.action);
            EXPECT_EQ(Numbers(reply), c.reply) << c.action << " " << c.hero;
        }
    }
    const auto status = Status();
    EXPECT_EQ(Health(status, 1008), 100);
    EXPECT_EQ(Health(status, 1009), 100);
}

TEST_F(BraveTrialStateTest, BadgesCostGemsAndBlessingsCostBadges) {
    // Read before buying, because the reply gives the gems left and not the amount spent.
    const int64_t gems = m_State->Gem();
    EXPECT_EQ(Step(657, {501}).actionId, kPush);
    EXPECT_EQ(Step(657, {0}).actionId, kPush);
    // Three badges at 10 gems each cost 30, and 20 + 3 makes 23; the two refusals above took
    // nothing.
    EXPECT_EQ(Numbers(Step(657, {3})), (std::vector<int64_t>{gems - 30, 23}));
    // The blessing costs 5 of the 23 badges. The other three numbers reappear at the end of the
    // badge list below.
    EXPECT_EQ(Numbers(Step(661)), (std::vector<int64_t>{18, 2, 1, 1}));
    EXPECT_EQ(Status().badgeInfo(), (std::vector<int32_t>{18, 10, 5, 3, 6, 2, 1, 1}));
}

TEST_F(BraveTrialStateTest, ChestOffersAreNamedByTheirPositionInTheirChest) {
    Step(656);
    // Chest 1's second offer: 4 badges for 50 promotion stones.
    const auto reply = Step(662, {1, 2});
    ASSERT_EQ(reply.actionId, 662);
    const std::vector<int64_t> received = Numbers(reply);
    ASSERT_EQ(received.size(), 10u);
    // Only the first five of the ten numbers are compared; 16 is the badges left, 20 - 4, and -4
    // is the change.
    EXPECT_EQ(std::vector<int64_t>(received.begin(), received.begin() + 5),
              (std::vector<int64_t>{3, 1, 57, 16, -4}));
    // Refused although the market still has five offers, since a position counts within the named
    // chest.
    EXPECT_EQ(Step(662, {3, 2}).actionId, kPush);
    const auto status = Status();
    ASSERT_EQ(status.aMarket().size(), 5u);
    // The third offer is now the second.
    EXPECT_EQ(status.aMarket()[1].aLong()[4], 5);
}

TEST_F(BraveTrialStateTest, TheOlderTrialOpensItsWaitingChestOnce) {
    // The older trial keeps its own progress: stage 4 of 10, where the other stands at 6 of 15.
    const auto status = Status(312);
    EXPECT_EQ(status.stage(), 4);
    EXPECT_EQ(status.chestAward(), 1);
    EXPECT_EQ(status.aStage().size(), 10u);
    const std::vector<int64_t> chest = Numbers(Step(313));
    ASSERT_GE(chest.size(), 2u);
    EXPECT_EQ(chest[0], 0);
    EXPECT_EQ(chest[1], 0);
    EXPECT_GT(chest.size(), 2u);
    // The first opening used up the waiting chest, so a second one is refused.
    EXPECT_EQ(Step(313).actionId, kPush);
    EXPECT_EQ(Step(314, {1011, 0, 0, 0, 0, 0, -1}).actionId, 314);
    EXPECT_EQ(Status(312).stage(), 5);
}

}  // namespace
