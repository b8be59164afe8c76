// The stand-in server's guild war: no war without a guild, ten registered members a side, an attack
// that moves the stars, the attacks and the log and replays from it, the refusals that change nothing,
// the leader's registration, the statuses on the clock and the history.
#include <gtest/gtest.h>

#include <span>

#include "GuildWarState.h"
#include "KeptStateAsk.h"
#include "battle/ui/PopupBattleEnd.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using e2e::List;
using Longs = std::vector<int64_t>;

constexpr int64_t kGuild = 31;

class GuildWarStateTest : public e2e::KeptStateTest {
protected:
    // Writes the membership straight into the book, as leader unless told otherwise. Calling it
    // again changes the player's role in the same guild.
    void Join(int position = 3) {
        m_State->WithGuildBook([position](devserver::GuildBook& book) {
            book.guildId = kGuild;
            book.guildName = "Night Owls";
            book.position = position;
            book.flag = 4;
            book.members.push_back({501, "Ann", 30, 1});
        });
    }
    // A payload that does not parse gives an empty list, which the callers' size checks then
    // catch.
    pbdson::PbListWarClanUser Members(int64_t guild) {
        auto reply = Step(2103, {guild});
        auto list =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListWarClanUser>(std::span(reply.payload));
        return list ? *list : pbdson::PbListWarClanUser{};
    }
};

TEST_F(GuildWarStateTest, NoGuildNoWar) {
    const auto status = Step(2100);
    // Outside a guild the status is still answered under its own id, only empty, so the client can
    // show that there is no war; the log is refused outright.
    EXPECT_EQ(status.actionId, 2100);
    EXPECT_TRUE(List(status).aVector().empty());
    EXPECT_EQ(Step(2106).actionId, 1) << "refused with the push";
}

TEST_F(GuildWarStateTest, AnAttackMovesStarsAttacksAndTheLogAndReplays) {
    Join();
    const auto before = List(Step(2100));
    ASSERT_EQ(before.aVector().size(), 3u);
    EXPECT_EQ(before.aVector()[0].aLong()[0], 2) << "in battle";
    EXPECT_EQ(before.aVector()[1].aLong()[0], kGuild);
    EXPECT_EQ(before.aVector()[1].aString()[0], "Night Owls");
    // In the guild's row the third number is the stars and the fourth the attacks made. Both are
    // kept, so the checks compare differences and do not depend on where the sample war begins.
    const int64_t allyStars = before.aVector()[1].aLong()[2], allyAttacks = before.aVector()[1].aLong()[3];

    const auto allies = Members(kGuild);
    const auto enemies = Members(devserver::GuildWarState::kEnemyGuildId);
    ASSERT_EQ(allies.aUser().size(), 10u);
    ASSERT_EQ(enemies.aUser().size(), 10u);
    EXPECT_EQ(allies.aUser()[0].name(), "You");
    const size_t logBefore = List(Step(2106)).aVector().size();

    // Enemy 0 has not been hit: two stars.
    const auto attack = Step(2105, {enemies.aUser()[0].userId(), 5, 6});
    ASSERT_EQ(attack.actionId, 2105);
    auto record =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(attack.payload));
    ASSERT_TRUE(record);
    // Its result popup offers the tap to go back to the war.
    EXPECT_NE(BattleEndRuleOf(static_cast<ModePlay>(record->battleMode())).group, BattleEndGroup::OTHER);
    const auto after = List(Step(2100));
    // One attack on an untouched enemy adds two stars and one attack, and the enemy's own row
    // shows the same two stars.
    EXPECT_EQ(after.aVector()[1].aLong()[2], allyStars + 2);
    EXPECT_EQ(after.aVector()[1].aLong()[3], allyAttacks + 1);
    EXPECT_EQ(Members(devserver::GuildWarState::kEnemyGuildId).aUser()[0].mostAtk()->aLong()[0], 2);
    const auto log = List(Step(2106));
    ASSERT_EQ(log.aVector().size(), logBefore + 1);
    // New attacks are added at the end of the log. Its tenth number is the battle's id, which 97
    // takes to give the record again.
    const auto& row = log.aVector().back();
    EXPECT_EQ(row.aLong()[0], kGuild);
    EXPECT_EQ(row.aLong()[7], 2);
    const auto replay = Step(97, {row.aLong()[9]});
    EXPECT_EQ(replay.actionId, 97);
    auto replayed =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(replay.payload));
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->battleMode(), record->battleMode());

    // No second attack; nothing changes.
    EXPECT_EQ(Step(2105, {enemies.aUser()[1].userId()}).actionId, 1);
    EXPECT_EQ(List(Step(2100)).aVector()[1].aLong()[3], allyAttacks + 1);
    EXPECT_EQ(List(Step(2106)).aVector().size(), logBefore + 1);
}

TEST_F(GuildWarStateTest, RegistrationIsTheLeadersAndExact) {
    // Registration is open only in preparation, so the phase is set first; otherwise the refusals
    // below could come from the phase and not from the role or the count.
    m_State->SetGuildWarStatus(devserver::GuildWarState::kPreparation);
    Join(0);
    const auto allies = Members(kGuild);
    Longs ids;
    for (const auto& user : allies.aUser()) ids.push_back(user.userId());
    // The list is complete here, which leaves the role as the only reason to refuse.
    EXPECT_EQ(Step(2104, ids).actionId, 1) << "a member cannot register";
    Join(3);
    ids.pop_back();
    EXPECT_EQ(Step(2104, ids).actionId, 1) << "nine of ten";
    // The dropped member goes back in, and the same leader's request now passes: the list must
    // hold exactly the required ten.
    ids.push_back(allies.aUser().back().userId());
    EXPECT_EQ(Step(2104, ids).actionId, 2104);
    EXPECT_EQ(Step(2101, {1, 2, 3}).actionId, 2101);
}

// The war's clock, of the phases of guild.json, started in battle and asked at each second given.
TEST(GuildWarClockTest, TheStatusesFollowEachOtherOnTheClockAndEachPhaseAllowsItsOwnStep) {
    // This test drives the war object directly and passes the time with each request, so hours of
    // war are checked without waiting.
    devserver::GuildWarState war;
    war.Load(KESTROW_DATA_DIR, 42, {1, 2, 3}, 1000);
    war.SetStatus(devserver::GuildWarState::kBattle, 1000);
    devserver::GuildBook book;
    book.guildId = kGuild;
    book.guildName = "Night Owls";
    book.position = 3;
    book.members.push_back({42, "player", 36, 3});
    // Gives the first row of the status, or nothing when the answer is empty or unreadable; the
    // size check in the loop stops the test before it reads from an empty row.
    auto statusAt = [&](int64_t now) {
        const auto reply = war.Answer(2100, {}, book, now);
        auto list =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(std::span(reply.payload));
        return list && !list->aVector().empty() ? list->aVector()[0].aLong() : Longs{};
    };
    // Seconds in one phase. It has to equal the value in the file that Load reads, or the times
    // below fall in the wrong phases.
    const int64_t phase = 900;  // guild.json's "war"
    // From the battle set at 1000 the phases run 2, 0, 1, 2, 900 seconds each. At 1899 one second
    // of battle is left and at 1900 the rest begins with a full 900. Registration starts at 2800,
    // so at 2810 there are 890 left.
    const struct {
        const char* name;
        int64_t at;
        int64_t status, secondsLeft;
    } clock[] = {
        {"the battle under way", 1000, 2, phase},
        {"late in the battle", 1000 + phase - 1, 2, 1},
        {"no war", 1000 + phase, 0, phase},
        {"the next war's registration", 1000 + 2 * phase + 10, 1, phase - 10},
        {"its battle", 1000 + 3 * phase, 2, phase},
        {"no war again", 1000 + 4 * phase, 0, phase},
    };
    for (const auto& c : clock) {
        SCOPED_TRACE(c.name);
        const Longs head = statusAt(c.at);
        ASSERT_GE(head.size(), 3u);
        EXPECT_EQ(head[0], c.status);
        EXPECT_EQ(head[1], c.secondsLeft);
        EXPECT_EQ(head[2], devserver::GuildWarState::kRequired);
    }
    // What each phase allows: registration in preparation, attacks in battle.
    const int64_t preparation = 1000 + 5 * phase, battle = 1000 + 6 * phase, rest = 1000 + 7 * phase;
    // Allies takes no time of its own, so the status is asked first to bring the war forward to
    // this moment; only then does the list belong to the new war.
    ASSERT_EQ(statusAt(preparation).at(0), 1);
    Longs ids;
    for (const auto& m : war.Allies()) ids.push_back(m.id);
    EXPECT_FALSE(war.Allies().front().registered) << "a new war starts with nobody registered";
    // The same attack is accepted at 638's time, in battle, so here only the phase refuses it. The
    // registration that follows must come before that battle.
    EXPECT_EQ(war.Answer(2105, {war.Enemies().front().id}, book, preparation).actionId, 1);
    EXPECT_EQ(war.Answer(2104, ids, book, preparation).actionId, 2104);
    EXPECT_EQ(war.Answer(2104, ids, book, battle).actionId, 1) << "registration is closed";
    EXPECT_EQ(war.Answer(2105, {war.Enemies().front().id}, book, battle).actionId, 2105);
    // Aims at an enemy not yet hit, though the player's attack is spent by now as well.
    EXPECT_EQ(war.Answer(2105, {war.Enemies()[1].id}, book, rest).actionId, 1);
}

TEST_F(GuildWarStateTest, TheSwitchStartsAStatusPhaseNow) {
    Join();
    // The clock by itself goes 0, 1, 2 and round again; 1 to 0 and 0 to 2 are jumps, which shows
    // that the switch can start a phase out of turn.
    for (int status : {1, 0, 2}) {
        m_State->SetGuildWarStatus(status);
        EXPECT_EQ(List(Step(2100)).aVector().at(0).aLong().at(0), status);
    }
}

TEST_F(GuildWarStateTest, HistoryAndRewardPreview) {
    Join();
    const auto history = List(Step(2107, {kGuild}));
    ASSERT_EQ(history.aVector().size(), 3u);
    EXPECT_EQ(history.aVector()[0].aLong()[1], 20);
    EXPECT_EQ(history.aVector()[0].aLong()[2], 11);
    // The history belongs to the guild asked for: another id gets an empty list, not the player's
    // own three wars.
    EXPECT_TRUE(List(Step(2107, {kGuild + 1})).aVector().empty());
    EXPECT_FALSE(List(Step(2108)).aVector().at(0).aLong().empty());
}

}  // namespace
