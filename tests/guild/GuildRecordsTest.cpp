// The guild records: server positions and roles, the rights a viewer's role gives over a member, the
// war dot's level rule, guild names, the activity log reader, the hall's and manager's orders and the
// promote choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "frame/utils/Utils.h"
#include "guild/GuildActivity.h"
#include "guild/GuildMemberInfo.h"
#include "state/context/GameContext.h"

namespace {

TEST(GuildRoleTest, ServerPositionsAndRolesMatchBothWays) {
    struct Case {
        int position;
        GuildRole role;
    };
    const Case cases[] = {{0, GuildRole::MEMBER},   {1, GuildRole::ELDER}, {2, GuildRole::CO_LEADER},
                          {3, GuildRole::LEADER},   {4, GuildRole::NONE},  {-1, GuildRole::NONE}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::GetGuildRoleFromServerPosition(c.position), c.role) << c.position;
        // Only 0 to 3 can be turned back: 4 and -1 both become NONE, which loses the position they
        // came from.
        if (c.position >= 0 && c.position <= 3) {
            EXPECT_EQ(Utils::ToGuildServerPositionFromRole(c.role), c.position) << c.position;
        }
    }
    // NONE shares position 0 with MEMBER, so a role sent as NONE would read back as MEMBER.
    EXPECT_EQ(Utils::ToGuildServerPositionFromRole(GuildRole::NONE), 0);
}

class GuildRightsTest : public engine::testing::EngineFixture {};

TEST_F(GuildRightsTest, ActionAllowByViewerRoleAndSelf) {
    GameContext::GetIntance().m_UserId = 42;
    struct Case {
        const char* name;
        GuildRole viewer;
        GuildRole member;
        int memberId;
        bool kick;
        bool promote;
    };
    // Id 42 is the viewer's own row, 7 somebody else's. The two leader-over-leader rows differ
    // only in that id, yet promote changes from true to false, so the own row must be told by id
    // and not by role. A co-leader may kick the roles below its own but gets no promote right in
    // these rows.
    const Case cases[] = {
        {"leader over a member", GuildRole::LEADER, GuildRole::MEMBER, 7, true, true},
        {"leader over a co-leader", GuildRole::LEADER, GuildRole::CO_LEADER, 7, true, true},
        {"leader over another leader row", GuildRole::LEADER, GuildRole::LEADER, 7, false, true},
        {"leader over self", GuildRole::LEADER, GuildRole::LEADER, 42, false, false},
        {"co-leader over an elder", GuildRole::CO_LEADER, GuildRole::ELDER, 7, true, false},
        {"co-leader over a member", GuildRole::CO_LEADER, GuildRole::MEMBER, 7, true, false},
        {"co-leader over a co-leader", GuildRole::CO_LEADER, GuildRole::CO_LEADER, 7, false, false},
        {"co-leader over the leader", GuildRole::CO_LEADER, GuildRole::LEADER, 7, false, false},
        {"co-leader over self", GuildRole::CO_LEADER, GuildRole::CO_LEADER, 42, false, false},
        {"member over a member", GuildRole::MEMBER, GuildRole::MEMBER, 7, false, false},
    };
    for (const Case& c : cases) {
        // The id comes first, the level fifth and the role last. The rights are read after
        // CalculateActionAllow, which is given only the viewer's role; the viewer's id is the one
        // set in GameContext above.
        GuildMemberInfo member(c.memberId, 1, 2, "cat", 10, c.member);
        member.CalculateActionAllow(c.viewer);
        EXPECT_EQ(member.m_AllowKick, c.kick) << c.name;
        EXPECT_EQ(member.m_AllowPromote, c.promote) << c.name;
    }
}

TEST(GuildWarDotTest, ShowsAboveLevelTenOnlyWhenMarked) {
    EXPECT_FALSE(GuildRules::ShowsWarDot(0, true));
    // The bound is strict: 10 is still refused and 11 is the first level that passes. Neither the
    // mark nor the level is enough alone.
    EXPECT_FALSE(GuildRules::ShowsWarDot(10, true));
    EXPECT_TRUE(GuildRules::ShowsWarDot(11, true));
    EXPECT_FALSE(GuildRules::ShowsWarDot(11, false));
}

TEST(GuildNameTest, LengthIsCountedAfterTrimmingInCharacters) {
    struct Case {
        std::string name;
        bool allowed;
    };
    // The allowed range is 6 to 20, both included. "  abcde  " has 9 characters as typed but 5
    // after trimming, so it is refused; the tab at the end of " abcdef\t" is trimmed like a space.
    // Spaces inside the name count. The row of twenty two-byte letters takes 40 bytes and would be
    // refused if bytes were counted.
    const Case cases[] = {
        {"abcde", false},
        {"abcdef", true},
        {"  abcde  ", false},
        {" abcdef\t", true},
        {std::string(20, 'x'), true},
        {std::string(21, 'x'), false},
        {"Mèo Hội", true},           // 7 characters, more bytes
        {"ĐĐĐĐĐĐĐĐĐĐĐĐĐĐĐĐĐĐĐĐ", true},  // 20 characters of two bytes each
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(GuildRules::IsNameAllowed(c.name), c.allowed) << "[" << c.name << "]";
}

TEST(GuildActivityTest, TextsWithoutAValidLeadingTimeAreSkipped) {
    struct Case {
        std::string text;
        bool kept;
        int64_t time;
        std::string line;
    };
    // The part before the first underscore must be a whole number above zero, so "12x" is refused
    // although it starts with digits. Later underscores belong to the line, as in "Tansy
    // joined_the guild", and a time with nothing after it is kept with an empty line.
    const Case cases[] = {
        {"_joined", false, 0, ""},
        {"x12_joined", false, 0, ""},
        {"12x_joined", false, 0, ""},
        {"0_joined", false, 0, ""},
        {"-5_joined", false, 0, ""},
        {"no separator", false, 0, ""},
        {"1700000000000_Tansy joined_the guild", true, 1700000000000, "Tansy joined_the guild"},
        {"1_", true, 1, ""},
    };
    for (const Case& c : cases) {
        auto entry = GuildActivity::ParseText(c.text);
        // Being fatal, this ends the test on a mismatch, so the reads below the next check touch
        // an entry only when one exists.
        ASSERT_EQ(entry.has_value(), c.kept) << c.text;
        if (!entry) continue;
        EXPECT_EQ(entry->timeMs, c.time) << c.text;
        EXPECT_EQ(entry->line, c.line) << c.text;
    }
}

class GuildActivityListTest : public engine::testing::EngineFixture {};

TEST_F(GuildActivityListTest, EachKeptTextIsOneEntryWithItsLine) {
    // The first and third texts have no valid time and are dropped; the others keep their order.
    // Their times are 500000 ms apart, a little over eight minutes, and they still become two
    // entries rather than one with two lines.
    const auto activities = GuildActivity::FromTexts({"_x", "1700000000000_one", "bad_two", "1700000500000_three"});
    ASSERT_EQ(activities.size(), 2u);
    EXPECT_EQ(activities[0].m_LstLog, std::vector<std::string>{"one"});
    EXPECT_EQ(activities[1].m_LstLog, std::vector<std::string>{"three"});
    EXPECT_FALSE(activities[0].m_StrDateTime.empty());
    EXPECT_TRUE(GuildActivity::FromTexts({}).empty());
}

std::vector<int> Ids(const std::vector<GuildMemberInfo>& members) {
    std::vector<int> ids;
    for (const auto& m : members) ids.push_back(m.m_UserId);
    return ids;
}

TEST(GuildOrderTest, HallPutsTheLeaderFirstThenHigherLevelsKeepingServerOrderOnTies) {
    // Leader 3 comes first in spite of the lowest level, 20. The rest go by level: 5 with 90, then
    // 2 and 4 with 80 each, then 1 with 30. The tie needs a stable sort, since 2 stands before 4
    // only because it did so in the input. The elder role of 2 plays no part.
    std::vector<GuildMemberInfo> members = {
        {1, 1, 1, "a", 30, GuildRole::MEMBER},    {2, 1, 1, "b", 80, GuildRole::ELDER},
        {3, 1, 1, "c", 20, GuildRole::LEADER},    {4, 1, 1, "d", 80, GuildRole::MEMBER},
        {5, 1, 1, "e", 90, GuildRole::CO_LEADER},
    };
    GuildRules::SortHall(members);
    EXPECT_EQ(Ids(members), (std::vector<int>{3, 5, 2, 4, 1}));
}

TEST(GuildOrderTest, ManagerRanksByLevelOnly) {
    // The same leader with level 20 now ends last, because the role is ignored here. Sorting also
    // writes m_Rank, counted from 1 in the new order, so member 2 gets rank 1 and member 3 gets
    // rank 3.
    std::vector<GuildMemberInfo> members = {
        {1, 1, 1, "a", 30, GuildRole::MEMBER},
        {3, 1, 1, "c", 20, GuildRole::LEADER},
        {2, 1, 1, "b", 80, GuildRole::ELDER},
    };
    GuildRules::SortManager(members);
    EXPECT_EQ(Ids(members), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(members[0].m_Rank, 1);
    EXPECT_EQ(members[2].m_Rank, 3);
}

TEST(GuildPromoteTest, ChoicesLeaveOutTheMembersOwnRole) {
    using R = GuildRole;
    // The order matters as well as the content, because the promote popup puts the first choices
    // on its buttons. An elder has three choices, the other two roles have two, and ELDER is not
    // offered in any of these lists.
    EXPECT_EQ(GuildRules::PromoteChoices(R::ELDER), (std::vector<R>{R::MEMBER, R::CO_LEADER, R::LEADER}));
    EXPECT_EQ(GuildRules::PromoteChoices(R::CO_LEADER), (std::vector<R>{R::MEMBER, R::LEADER}));
    EXPECT_EQ(GuildRules::PromoteChoices(R::MEMBER), (std::vector<R>{R::CO_LEADER, R::LEADER}));
}

}  // namespace
