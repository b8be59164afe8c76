// The challenges box: what it asks for, how a 309 reply's rows are ordered and shown, red dot 7, the
// claim (310) and the fresh status after it, and rows cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "home/BoxGameChallenge.h"
#include "requests/DataSender.h"

namespace {

using hometest::ListBytes;
using hometest::RedDot;
using hometest::Row;

// Plays the server for the challenges box and reads the resulting list back through object paths
// made of kRows and a row index. The box asks for its rows when it opens, so a test only has to
// deliver an answer: ListBytes encodes a status reply and VectorBytes a reward reply. The numbers
// of a row are its id, status, progress and goal, followed by rewards in pairs, and its string is
// the description. The parameterised suites inherit the same fixture, so each case starts with a
// newly shown box.
const std::string kRows = "ListChallenge/Viewport/Content/";

class BoxGameChallengeTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        BoxGameChallenge::RegisterTemplate();
        box = Show(BoxGameChallenge::kTemplatePath);
        RunFrames(2);
    }
    // Descriptions of the rows from the top of the list.
    std::vector<std::string> Descriptions() const {
        std::vector<std::string> out;
        // Rows are numbered without gaps, so the first missing index ends the walk. A row that
        // exists but is inactive is passed over and does not end it.
        for (int i = 0; box->FindChild(kRows + "item_" + std::to_string(i)); ++i)
            if (ActiveAt(box, kRows + "item_" + std::to_string(i)))
                out.push_back(TextAt(box, kRows + "item_" + std::to_string(i) + "/TextDesc"));
        return out;
    }
    // Null when the list has no row with that index.
    engine::SceneObject* RowAt(int i) const { return box->FindChild(kRows + "item_" + std::to_string(i)); }

    engine::SceneObject* box = nullptr;
};

TEST_F(BoxGameChallengeTest, AsksForTheRowsOnceAndHidesItsSampleRow) {
    // The request counted here was sent by opening the box in SetUp; the later tests count on from
    // this one.
    EXPECT_EQ(CountSent(DataSender::CHALLENGES_STATUS), 1);
    EXPECT_FALSE(ActiveAt(box, "PrefabCell"));
}

// serverStatuses is in the order of the reply, while order lists the descriptions expected from
// top to bottom.
struct OrderCase {
    const char* name;
    std::vector<int> serverStatuses;
    std::vector<std::string> order;
    bool redDot;
};

class ChallengeOrderTest : public BoxGameChallengeTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ChallengeOrderTest, RewardsWaitingFirstTakenLast) {
    const OrderCase& c = GetParam();
    // The dot is lit beforehand, so the cases that expect false prove that the reply puts it out,
    // not merely that it was never on.
    NotificationManager::Instance().EnableNotifyId(NotificationManager::ID_NOTIFY_CHALLENGES);
    std::vector<Row> rows;
    // Each description carries its own status, which makes the sorted order readable from the
    // texts alone.
    for (size_t i = 0; i < c.serverStatuses.size(); ++i)
        rows.push_back({{static_cast<int64_t>(i + 1), c.serverStatuses[i], 3, 10},
                        {"status " + std::to_string(c.serverStatuses[i])}});
    Deliver(DataSender::CHALLENGES_STATUS, ListBytes(rows));
    EXPECT_EQ(Descriptions(), c.order);
    EXPECT_EQ(RedDot(NotificationManager::ID_NOTIFY_CHALLENGES), c.redDot);
}

// The display order is 1, then 0, then the rest: {2, 0} comes out as 0, 2. Code 7 goes below the
// waiting row just as 2 would. The dot is on exactly in the cases that contain a 1, and an empty
// reply turns it off.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ChallengeOrderTest,
    ::testing::Values(
        OrderCase{"InProgressWaitingTaken", {0, 1, 2}, {"status 1", "status 0", "status 2"}, true},
        OrderCase{"NoneWaiting", {0, 2}, {"status 0", "status 2"}, false},
        OrderCase{"TakenBeforeInProgress", {2, 0}, {"status 0", "status 2"}, false},
        OrderCase{"OtherCodesCountAsTaken", {7, 1}, {"status 1", "status 7"}, true},
        OrderCase{"Empty", {}, {}, false}),
    [](const auto& info) { return info.param.name; });

struct RowLookCase {
    const char* name;
    int serverStatus;
    bool claim;
    bool check;
};

class ChallengeRowLookTest : public BoxGameChallengeTest,
                             public ::testing::WithParamInterface<RowLookCase> {};

TEST_P(ChallengeRowLookTest, ButtonsFollowTheStatus) {
    const RowLookCase& c = GetParam();
    // Progress 3 of 12 fills the slider to 0.25, and the four numbers after the goal make two
    // rewards.
    Deliver(DataSender::CHALLENGES_STATUS, ListBytes({{{5, c.serverStatus, 3, 12, 1, 500, 2, 5}, {"Win"}}}));
    engine::SceneObject* row = RowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ActiveAt(row, "ButtonClaim"), c.claim);
    EXPECT_EQ(ActiveAt(row, "Check"), c.check);
    EXPECT_EQ(TextAt(row, "TextProgress"), "3/12");
    EXPECT_FLOAT_EQ(SliderAt(row, "SliderProgress"), 0.25f);
    EXPECT_EQ(RewardsShown(row), 2);
}

// In progress shows neither the button nor the check mark, so the two are not simply opposites of
// each other.
INSTANTIATE_TEST_SUITE_P(Statuses, ChallengeRowLookTest,
                         ::testing::Values(RowLookCase{"InProgress", 0, false, false},
                                           RowLookCase{"RewardWaiting", 1, true, false},
                                           RowLookCase{"Taken", 2, false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoxGameChallengeTest, ClaimSendsTheRowsIdAndTheRewardBringsAFreshStatus) {
    // The claim has to carry the id of the row, 0x1234, and not its index in the list, which is 0.
    Deliver(DataSender::CHALLENGES_STATUS, ListBytes({{{0x1234, 1, 10, 10, 1, 500}, {"Claim me"}}}));
    ASSERT_TRUE(Click(RowAt(0)->path() + "/ButtonClaim"));
    RunFrames(1);
    auto claims = SentPayloads(DataSender::CHALLENGES_COLLECT);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].aLong(), (std::vector<int64_t>{0x1234}));

    Deliver(DataSender::CHALLENGES_COLLECT, hometest::VectorBytes({{1, 600, 500}}));
    RunFrames(1);
    EXPECT_NE(Find("PopupShowBonusEffect(Clone)"), nullptr);
    // The first request came from opening the box and the second from the reward reply.
    EXPECT_EQ(CountSent(DataSender::CHALLENGES_STATUS), 2);
}

TEST_F(BoxGameChallengeTest, ShortRowsReadTheirMissingColumnsAsZero) {
    // The row {9} has an id only, so its status, progress and goal are 0 and its text is empty.
    // The row {8, 1} has a reward waiting and moves above it, which puts the short row at index 1.
    Deliver(DataSender::CHALLENGES_STATUS, ListBytes({{{9}}, {{8, 1}, {"only status"}}}));
    ASSERT_EQ(Descriptions(), (std::vector<std::string>{"only status", ""}));
    // No goal: an empty bar instead of a division by zero.
    EXPECT_EQ(TextAt(RowAt(1), "TextProgress"), "0/0");
    EXPECT_FLOAT_EQ(SliderAt(RowAt(1), "SliderProgress"), 0.f);
    EXPECT_EQ(RewardsShown(RowAt(1)), 0);
    EXPECT_TRUE(RedDot(NotificationManager::ID_NOTIFY_CHALLENGES));
}

TEST_F(BoxGameChallengeTest, AFreshStatusRebuildsTheRows) {
    Deliver(DataSender::CHALLENGES_STATUS, ListBytes({{{1, 1, 1, 1}, {"a"}}, {{2, 0, 0, 1}, {"b"}}}));
    // One row fewer than before, so "b" must not stay on display. The status of "a" goes from 1 to
    // 2, which leaves no reward waiting and puts the dot out.
    Deliver(DataSender::CHALLENGES_STATUS, ListBytes({{{1, 2, 1, 1}, {"a"}}}));
    EXPECT_EQ(Descriptions(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(ActiveAt(RowAt(0), "Check"));
    EXPECT_FALSE(RedDot(NotificationManager::ID_NOTIFY_CHALLENGES));
}

}  // namespace
