// The friend-invitation box: its request, the player's line, the progress bar along the milestones,
// red dot 28 through claims, the milestone rows' looks, the copy buttons and rows cut short.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/Clipboard.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "frame/popups/Toast.h"
#include "home/BoxInviteFriend.h"
#include "home/CellInviteFriend.h"
#include "requests/DataSender.h"

namespace {

using hometest::ListBytes;
using hometest::RedDot;
using hometest::Row;

// Shows the friend-invitation box, delivers its status reply and reads back the texts, the bar,
// the milestone rows and the red dot. The first line of that reply belongs to the player and holds
// the battle points and the link; each further line is a milestone with its status, points and
// rewards. Status builds such a reply for the tests, while claims are answered by separate reward
// replies. The count of waiting rewards kept by the box ties the two together, since it drives the
// red dot.
const std::string kRows = "ListMilestone/Viewport/Content/";

class BoxInviteFriendTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        BoxInviteFriend::RegisterTemplate();
        box = Show(BoxInviteFriend::kTemplatePath);
        RunFrames(1);
    }
    // The player's line with battle points b, then milestones of [status, points, reward...].
    void Status(int64_t battlePoint, const std::vector<std::vector<int64_t>>& milestones) {
        // Only the player's line has a string, the link; a milestone consists of numbers alone.
        std::vector<Row> rows{{{battlePoint}, {"https://invite.test/u42"}}};
        for (const auto& m : milestones) rows.push_back({m});
        Deliver(DataSender::INVITE_FRIEND_STATUS, ListBytes(rows));
        RunFrames(1);
    }
    float Fill() const { return box->FindChild("ProgressBar")->Get<engine::Image>()->fillAmount(); }
    // Index 0 is the first milestone, as the player's line gets no row. The result is null when
    // there is no such row.
    engine::SceneObject* RowAt(int i) const { return box->FindChild(kRows + "item_" + std::to_string(i)); }

    engine::SceneObject* box = nullptr;
};

TEST_F(BoxInviteFriendTest, AsksOnceAndShowsThePlayersLine) {
    EXPECT_EQ(CountSent(DataSender::INVITE_FRIEND_STATUS), 1);
    Status(200, {{2, 100}, {0, 300}});
    EXPECT_EQ(TextAt(box, "TextIDPlayer"), "ID: 42");
    EXPECT_EQ(TextAt(box, "TextBattlePoint"), "Battle point: 200");
    EXPECT_EQ(TextAt(box, "TextLinkInvite"), "Link invite: https://invite.test/u42");
    // The points of the last milestone, not the 200 the player has.
    EXPECT_EQ(box->Get<BoxInviteFriend>()->m_PointMax, 300);
}

struct FillCase {
    const char* name;
    int battlePoint;
    std::vector<int> milestones;
    float fill;
};

class InviteFillTest : public BoxInviteFriendTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(InviteFillTest, EachMilestoneTakesAnEqualShareOfTheBar) {
    const FillCase& c = GetParam();
    std::vector<std::vector<int64_t>> milestones;
    // Status 0 and no rewards: the bar depends on the points alone.
    for (int points : c.milestones) milestones.push_back({0, points});
    Status(c.battlePoint, milestones);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
}

// With n milestones each one is worth 1/n of the bar, and the part in between is linear. 200
// points with {100, 300} give 1/2 for the first and half of the next 1/2, so 0.75. With {100, 100,
// 200} the bar is still cut into three, but the two 100s count as one place: 150 points give 1/3
// plus half of 1/3, so 0.5. Points past the last milestone stop at 1, negative ones give 0, and an
// empty list gives a full bar.
INSTANTIATE_TEST_SUITE_P(Points, InviteFillTest,
                         ::testing::Values(FillCase{"HalfwayToTheSecond", 200, {100, 300}, 0.75f},
                                           FillCase{"AtTheLast", 300, {100, 300}, 1.f},
                                           FillCase{"BeyondTheLast", 5000, {100, 300}, 1.f},
                                           FillCase{"HalfwayToTheFirst", 50, {100, 300}, 0.25f},
                                           FillCase{"Nothing", 0, {100, 300}, 0.f},
                                           FillCase{"AtTheFirst", 100, {100, 300, 600}, 1.f / 3},
                                           FillCase{"EqualMilestonesShareAPlace", 150, {100, 100, 200}, 0.5f},
                                           FillCase{"NegativePointsFitNowhere", -5, {100}, 0.f},
                                           FillCase{"NoMilestones", 10, {}, 1.f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoxInviteFriendTest, RedDotFollowsTheRewardsWaitingThroughClaims) {
    // Two of the three milestones have status 1, so the count starts at 2.
    Status(500, {{1, 100}, {1, 300}, {0, 900}});
    EXPECT_EQ(box->Get<BoxInviteFriend>()->numberRewardCanCollect, 2);
    EXPECT_TRUE(RedDot(NotificationManager::ID_NOTIFY_INVITE_FRIEND));

    ASSERT_TRUE(Click(RowAt(0)->path() + "/ButtonReceive"));
    RunFrames(1);
    EXPECT_EQ(CountSent(DataSender::INVITE_FRIEND_RECEIVE), 1);
    Deliver(DataSender::INVITE_FRIEND_RECEIVE, hometest::VectorBytes({{1, 600, 500}}));
    RunFrames(1);
    // The reward reply makes the box ask again; the first request dates from its opening.
    EXPECT_EQ(CountSent(DataSender::INVITE_FRIEND_STATUS), 2);
    EXPECT_NE(Find("PopupShowBonusEffect(Clone)"), nullptr);
    EXPECT_TRUE(RedDot(NotificationManager::ID_NOTIFY_INVITE_FRIEND)) << "one left";

    // No second click is needed here: each reward reply takes one off the count, which now goes
    // from 1 to 0 and puts the dot out without waiting for a new status.
    Deliver(DataSender::INVITE_FRIEND_RECEIVE, hometest::VectorBytes({{1, 700, 100}}));
    RunFrames(1);
    EXPECT_FALSE(RedDot(NotificationManager::ID_NOTIFY_INVITE_FRIEND)) << "none left before the fresh status";
    // The server's own statuses agree with the count kept so far, so the dot stays off.
    Status(500, {{2, 100}, {2, 300}, {0, 900}});
    EXPECT_FALSE(RedDot(NotificationManager::ID_NOTIFY_INVITE_FRIEND));
}

// markerSprite is null where the marker is hidden, and the picture is not compared then.
struct MilestoneLookCase {
    const char* name;
    int status;
    bool marker;
    bool receive;
    const char* markerSprite;
};

class MilestoneLookTest : public BoxInviteFriendTest,
                          public ::testing::WithParamInterface<MilestoneLookCase> {};

TEST_P(MilestoneLookTest, StatePictureAndButton) {
    const MilestoneLookCase& c = GetParam();
    std::map<std::string, std::shared_ptr<engine::Sprite>> markers;
    // The sprites are registered before the rows are built, so that a row can load them; the check
    // below then compares the very same objects.
    for (const char* path : {CellInviteFriend::kMarkerLocked, CellInviteFriend::kMarkerClaimed}) {
        markers[path] = std::make_shared<engine::Sprite>();
        engine::Resources::Register<engine::Sprite>(path, markers[path]);
    }
    // The player has 150 points and the milestone needs 200 in all the cases, so marker and button
    // are shown to follow the status and not the points.
    Status(150, {{c.status, 200, 1, 500, 2, 5}});
    engine::SceneObject* row = RowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextAt(row, "TextPoint"), "200");
    EXPECT_EQ(ActiveAt(row, "Marker"), c.marker);
    EXPECT_EQ(ActiveAt(row, "ButtonReceive"), c.receive);
    EXPECT_EQ(RewardsShown(row), 2);
    if (c.markerSprite) {
        EXPECT_EQ(row->FindChild("Marker")->Get<engine::Image>()->sprite(), markers.at(c.markerSprite));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, MilestoneLookTest,
    ::testing::Values(MilestoneLookCase{"Locked", 0, true, false, CellInviteFriend::kMarkerLocked},
                      MilestoneLookCase{"RewardWaiting", 1, false, true, nullptr},
                      MilestoneLookCase{"Claimed", 2, true, false, CellInviteFriend::kMarkerClaimed}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoxInviteFriendTest, TheDecorDotGreysOutBelowTheMilestonesPoints) {
    auto grey = std::make_shared<engine::Material>();
    engine::Resources::Register<engine::Material>(CellInviteFriend::kGreyScaleMaterial, grey);
    // 150 points reach the first milestone, so its dot has no material, and fall short of the
    // second at 200, so that dot gets the grey one.
    Status(150, {{2, 100}, {0, 200}});
    auto materialOf = [&](int i) {
        return RowAt(i)->FindChild("DecorDot")->Get<engine::Image>()->material();
    };
    EXPECT_EQ(materialOf(0), nullptr);
    EXPECT_EQ(materialOf(1), grey);
}

TEST_F(BoxInviteFriendTest, CopyButtonsFillTheClipboard) {
    // The player's line alone is enough for both copy buttons; no milestones are needed.
    Status(1, {});
    ASSERT_TRUE(Click(box->path() + "/ButtonCopyID"));
    EXPECT_EQ(engine::Clipboard::Get(), "42");
    EXPECT_EQ(Toast::LastText(), BoxInviteFriend::MSG_ID_COPIED);
    RunFor(3.f);
    ASSERT_TRUE(Click(box->path() + "/ButtonCopyLinkInvite"));
    // The second copy replaces the id that was on the clipboard.
    EXPECT_EQ(engine::Clipboard::Get(), "https://invite.test/u42");
    EXPECT_EQ(Toast::LastText(), BoxInviteFriend::MSG_URL_COPIED);
}

TEST_F(BoxInviteFriendTest, HelpOpensTheInvitationHelp) {
    // No status has been delivered at this point, so the help does not depend on the reply.
    ASSERT_TRUE(Click(box->path() + "/ButtonHelp"));
    RunFrames(1);
    EXPECT_NE(Find("PopupHelp(Clone)"), nullptr);
}

TEST_F(BoxInviteFriendTest, ShortLinesReadTheirMissingValuesAsZero) {
    // The first line is a player without points or link. {1} is a milestone with a reward waiting
    // at 0 points, and the last line reads as status 0 at 0 points, so the count is 1.
    Deliver(DataSender::INVITE_FRIEND_STATUS, ListBytes({{{}}, {{1}}, {{}}}));
    RunFrames(1);
    EXPECT_EQ(TextAt(box, "TextBattlePoint"), "Battle point: 0");
    EXPECT_EQ(TextAt(box, "TextLinkInvite"), "Link invite: ");
    EXPECT_EQ(TextAt(RowAt(0), "TextPoint"), "0");
    EXPECT_TRUE(ActiveAt(RowAt(0), "ButtonReceive"));
    EXPECT_EQ(box->Get<BoxInviteFriend>()->numberRewardCanCollect, 1);
    // Both milestones stand at 0 points, which a player with 0 points has already reached, so the
    // bar is full.
    EXPECT_FLOAT_EQ(Fill(), 1.f);
}

}  // namespace
