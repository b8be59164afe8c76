// The stand-in server's kept guilds: the player starts without a guild; the search lists the three
// guilds, the open one takes the player at once and the other keeps the application waiting; creation
// is priced in gems, the roll call once a day, rename in Pelk; the rights of roles over members; the
// applications an officer answers; leaving empties the guild book the other guild requests read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GuildBook.h"
#include "GuildState.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::GuildBook;
using devserver::PlayerState;
using e2e::Numbers;

// The action id of a refusal. The tests tell success from refusal by the reply's id alone:
// expelling a member comes back as 406 when it is carried out and as 1 when it is not.
constexpr int kPush = 1;
// Both ids have to match the guilds in the server's data. Asked with 402, 7001 answers 1 and takes
// the player in, while 7002 answers 0 and keeps the application waiting.
constexpr int64_t kOpenGuild = 7001;
constexpr int64_t kWaitingGuild = 7002;

class GuildStateTest : public e2e::KeptStateTest {
protected:
    // Packs numbers and texts into one serialized CommonVector and hands it straight to the kept
    // state, for the requests that carry text. A missing reply records a failure and gives an
    // empty Reply, so the test runs on and its later checks fail too.
    PlayerState::Reply Say(int action, std::vector<int64_t> numbers, std::vector<std::string> texts) {
        pbdson::CommonVector v;
        v.aLong() = std::move(numbers);
        v.aString() = std::move(texts);
        auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(v);
        auto reply = m_State->Answer(action, std::vector<uint8_t>(bytes->begin(), bytes->end()));
        EXPECT_TRUE(reply.has_value()) << action;
        return reply ? std::move(*reply) : PlayerState::Reply{};
    }
    template <class Message>
    static Message Read(const PlayerState::Reply& reply) {
        // A payload that does not parse fails the test under its action id and yields a default
        // Message, so callers may read the result without testing an optional.
        auto message = pbdson::PbMethodSerializer::DeserializeBytes<Message>(std::span(reply.payload));
        EXPECT_TRUE(message.has_value()) << reply.actionId;
        return message ? *message : Message{};
    }
    // Copies the book inside the callback, so the caller holds a snapshot that later requests do
    // not change. After each step that may alter the guild, call it again.
    GuildBook Book() {
        GuildBook copy;
        m_State->WithGuildBook([&copy](GuildBook& book) { copy = book; });
        return copy;
    }
    // The ids come from the first vector of the 114 answer. In these tests 10001 is present
    // throughout, 10 stands while the roll call is open, and 12 joins them once an officer has
    // applications to answer.
    std::vector<int64_t> RedDots() { return e2e::List(Step(114)).aVector().at(0).aLong(); }
    // An ASSERT inside a helper ends only the helper: a failed join is reported, but the calling
    // test still runs on.
    void JoinOpenGuild() { ASSERT_EQ(Numbers(Step(402, {kOpenGuild})), std::vector<int64_t>{1}); }
    void BecomeLeader() {
        // The role is kept in two places, the book's own position and the player's row among the
        // members, so both are set to agree. The row of the guild's former leader is left alone.
        m_State->WithGuildBook([](GuildBook& book) {
            book.position = 3;
            for (auto& m : book.members)
                if (m.id == 42) m.position = 3;
        });
    }
};

TEST_F(GuildStateTest, ThePlayerStartsWithoutAGuildAndTheSearchListsTheGuilds) {
    auto status = Read<pbdson::CommonVector>(Step(427));
    // The first number is the guild's id, 0 while the player is outside; compare the status after
    // joining, where it is 7001.
    EXPECT_EQ(status.aLong(), (std::vector<int64_t>{0, 0}));
    EXPECT_FALSE(Book().InGuild());
    // An empty text lists every guild, part of a name in lower case finds its guild, and digits
    // find a guild by its id. A text that fits nothing gives an empty list.
    auto all = Read<pbdson::ClanList>(Say(408, {}, {""}));
    ASSERT_EQ(all.clan().size(), 3u);
    EXPECT_EQ(all.clan()[0].id(), kOpenGuild);
    EXPECT_EQ(all.clan()[0].numberMember(), 5);
    auto byName = Read<pbdson::ClanList>(Say(408, {}, {"velvet"}));
    ASSERT_EQ(byName.clan().size(), 1u);
    EXPECT_EQ(byName.clan()[0].id(), kWaitingGuild);
    EXPECT_EQ(Read<pbdson::ClanList>(Say(408, {}, {"7003"})).clan().size(), 1u);
    EXPECT_TRUE(Read<pbdson::ClanList>(Say(408, {}, {"nobody here"})).clan().empty());
    EXPECT_EQ(RedDots(), std::vector<int64_t>{10001});
}

TEST_F(GuildStateTest, TheOpenGuildTakesThePlayerAtOnceAndTheOtherKeepsItWaiting) {
    // An application kept waiting does not put the player in a guild, so the open guild can still
    // be joined in the next step.
    EXPECT_EQ(Numbers(Step(402, {kWaitingGuild})), std::vector<int64_t>{0});
    EXPECT_FALSE(Book().InGuild());
    const auto joined = Step(402, {kOpenGuild});
    EXPECT_EQ(Numbers(joined), std::vector<int64_t>{1});
    // Joining changes the red dots, so the reply brings a fresh 114 along in its follow-ups,
    // without the client asking.
    ASSERT_EQ(joined.after.size(), 1u);
    EXPECT_EQ(joined.after[0].first, 114);
    const GuildBook book = Book();
    EXPECT_EQ(book.guildId, kOpenGuild);
    EXPECT_EQ(book.position, 0);
    // The five members the search counted, and the player.
    EXPECT_EQ(book.members.size(), 6u);
    auto status = Read<pbdson::CommonVector>(Step(427));
    EXPECT_EQ(status.aLong(), (std::vector<int64_t>{kOpenGuild, 0}));
    EXPECT_EQ(status.aString(), std::vector<std::string>{"Whisker Legion"});
    // A second guild is refused.
    EXPECT_EQ(Step(402, {7003}).actionId, kPush);
    auto clan = Read<pbdson::ClanInfor>(Step(405, {kOpenGuild}));
    EXPECT_EQ(clan.member().size(), 6u);
    ASSERT_FALSE(clan.activityLog().empty());
    // The newest entry of the log stands first. Only a part of the line is compared, so what
    // surrounds it may vary.
    EXPECT_NE(clan.activityLog()[0].find("_player joined the guild"), std::string::npos);
    // Roles of every kind, as the hall shows them.
    std::vector<int> positions;
    for (const auto& m : clan.member()) positions.push_back(m.position());
    // Each role from 0 to 3 has to occur at least once. The player joined with 0, so the others
    // must come from the guild's own members.
    for (int p = 0; p <= 3; ++p) EXPECT_NE(std::find(positions.begin(), positions.end(), p), positions.end()) << p;
}

TEST_F(GuildStateTest, TheRollCallPaysGoldOnceADay) {
    JoinOpenGuild();
    EXPECT_EQ(RedDots(), (std::vector<int64_t>{10001, 10}));
    // Read before the roll call, so the checks hold whatever gold the sample player starts with.
    const int64_t gold = m_State->Gold();
    const auto numbers = Numbers(Step(463));
    ASSERT_EQ(numbers.size(), 7u);
    EXPECT_EQ(numbers[2], 20);
    EXPECT_EQ(numbers[4], 1);
    // The reply carries the new total, not the gain: with 5000 gold before, this number would be
    // 6000.
    EXPECT_EQ(numbers[5], gold + 1000);
    EXPECT_EQ(m_State->Gold(), gold + 1000);
    // The second call on the same day is refused and pays nothing; dot 10 is gone from the list as
    // well.
    EXPECT_EQ(Step(463).actionId, kPush);
    EXPECT_EQ(m_State->Gold(), gold + 1000);
    EXPECT_EQ(RedDots(), std::vector<int64_t>{10001});
}

TEST_F(GuildStateTest, CreationChecksTheNameAndCostsGems) {
    const int64_t gems = m_State->Gem();
    struct Case {
        const char* name;
        std::string text;
        int64_t flag;
    };
    // Each case breaks one rule: five letters are too few, 21 too many, "whisker legion" is taken
    // even though its capitals differ, and 11 is no accepted flag. The gems are compared after
    // each, since a refusal must come before the payment.
    for (const Case& c : {Case{"short", "abcde", 2}, Case{"long", std::string(21, 'x'), 2},
                          Case{"taken", "whisker legion", 2}, Case{"no flag", "Tabby Court", 11}}) {
        EXPECT_EQ(Say(400, {c.flag}, {c.text, ""}).actionId, kPush) << c.name;
        EXPECT_EQ(m_State->Gem(), gems) << c.name;
    }
    // The spaces around the name are cut off before it is kept, so the book holds "Tabby Court".
    // The new guild's id follows the highest of the listed ones, 7003, and the founder gets
    // position 3.
    const auto created = Numbers(Say(400, {4}, {"  Tabby Court ", ""}));
    ASSERT_EQ(created.size(), 4u);
    EXPECT_EQ(created[0], 7004);
    EXPECT_EQ(created[2], gems - 500);
    EXPECT_EQ(m_State->Gem(), gems - 500);
    EXPECT_EQ(Book().guildName, "Tabby Court");
    EXPECT_EQ(Book().position, 3);
}

TEST_F(GuildStateTest, RightsFollowRoles) {
    JoinOpenGuild();
    // A member expels nobody, sets no role, edits nothing and mails nobody.
    EXPECT_EQ(Step(406, {9105}).actionId, kPush);
    // The numbers are the member and the new position, the same order as in the calls after the
    // player has become leader.
    EXPECT_EQ(Step(410, {9105, 1}).actionId, kPush);
    EXPECT_EQ(Say(466, {2}, {"motto"}).actionId, kPush);
    EXPECT_EQ(Say(428, {}, {"hello every member"}).actionId, kPush);
    BecomeLeader();
    // The same request that was refused above now passes, so the role alone decided. Six members
    // become five.
    EXPECT_EQ(Step(406, {9105}).actionId, 406);
    EXPECT_EQ(Book().members.size(), 5u);
    EXPECT_EQ(Step(410, {9104, 1}).actionId, 410);
    // Handing over the lead makes the player a co-leader.
    EXPECT_EQ(Step(410, {9103, 3}).actionId, 410);
    // Giving 9103 position 3 moves the player down to 2, which keeps a single lead passing from
    // hand to hand. The checks below therefore run with a co-leader's rights.
    EXPECT_EQ(Book().position, 2);
    // The role would allow this mail, as the next line shows; the text is refused for its length.
    EXPECT_EQ(Say(428, {}, {"short"}).actionId, kPush);
    EXPECT_EQ(Say(428, {}, {"hello every member"}).actionId, 428);
    // One request sets both the flag, from the number, and the motto, from the text with its outer
    // spaces removed. The motto is read back as the guild's status.
    EXPECT_EQ(Say(466, {6}, {"  Paws up  "}).actionId, 466);
    EXPECT_EQ(Read<pbdson::ClanInfor>(Step(405, {kOpenGuild})).status(), "Paws up");
    EXPECT_EQ(Book().flag, 6);
    // A co-leader may not rename.
    EXPECT_EQ(Say(429, {}, {"Brand New Name"}).actionId, kPush);
}

TEST_F(GuildStateTest, OfficersAnswerTheWaitingPlayers) {
    JoinOpenGuild();
    // An ordinary member gets an empty list, not a refusal, although two players are already
    // waiting.
    EXPECT_TRUE(Read<pbdson::PbListUser>(Step(401)).aUser().empty());
    BecomeLeader();
    EXPECT_EQ(RedDots(), (std::vector<int64_t>{10001, 10, 12}));
    auto waiting = Read<pbdson::PbListUser>(Step(401));
    ASSERT_EQ(waiting.aUser().size(), 2u);
    EXPECT_EQ(waiting.aUser()[0].id(), 9201);
    // The second number is the answer: 1 takes the applicant in, 0 turns the applicant away.
    EXPECT_EQ(Step(403, {9201, 1}).actionId, 403);
    EXPECT_EQ(Step(403, {9202, 0}).actionId, 403);
    // Once answered, 9202 no longer waits, so a change of mind is refused. Of the two applicants
    // only 9201 joined: six members and one make seven.
    EXPECT_EQ(Step(403, {9202, 1}).actionId, kPush);
    EXPECT_EQ(Book().members.size(), 7u);
    EXPECT_TRUE(Read<pbdson::PbListUser>(Step(401)).aUser().empty());
}

TEST_F(GuildStateTest, RenameCostsPelkTheSamplePlayerLacks) {
    JoinOpenGuild();
    BecomeLeader();
    // The player leads the guild here, so the refusal comes from the price and not from the role.
    // It relies on the sample player holding less Pelk than a rename costs; raising that amount in
    // the data would break this test.
    const int64_t pelk = m_State->Pelk();
    EXPECT_EQ(Say(429, {}, {"Brand New Name"}).actionId, kPush);
    EXPECT_EQ(m_State->Pelk(), pelk);
    EXPECT_EQ(Book().guildName, "Whisker Legion");
}

TEST_F(GuildStateTest, LeavingEmptiesTheBookAndHandsOnTheLead) {
    JoinOpenGuild();
    EXPECT_EQ(Step(407).actionId, 407);
    EXPECT_FALSE(Book().InGuild());
    EXPECT_EQ(Read<pbdson::CommonVector>(Step(427)).aLong(), (std::vector<int64_t>{0, 0}));
    // The guild lives on without the player: asked by its id it still answers, with its five own
    // members.
    EXPECT_EQ(Read<pbdson::ClanInfor>(Step(405, {kOpenGuild})).member().size(), 5u);
    EXPECT_EQ(Step(463).actionId, kPush);
}

}  // namespace

namespace {

// A guild file with one guild led by someone else, and the guild the player starts in.
devserver::GuildBook StartFrom(const std::string& startIn) {
    // The folder's name is derived from the start text, so each variant writes its own guild file
    // and does not overwrite another's.
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      ("guild-start-" + std::to_string(std::hash<std::string>{}(startIn)));
    std::filesystem::create_directories(dir / "devserver/player");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Load reads it. The start text is pasted inside the JSON object and must therefore be
    // empty or end with a comma.
    std::ofstream(dir / "devserver/player/guild.json", std::ios::trunc)
        << R"({"maxMember": 30, )" << startIn
        << R"("guilds": [{"id": 7001, "name": "Whisker Legion", "open": true, "members": [
             {"id": 9101, "name": "Marrow", "position": 3}, {"id": 9102, "name": "Tansy", "position": 0}]}]})";
    devserver::GuildState guilds;
    // Load reads the guilds and StartIn then places the player in one of them, so their order
    // matters. The book stays as it was built when no start applies.
    guilds.Load(dir, devserver::GuildState::Player{42, "Me", 10, 1, 1}, 1000);
    devserver::GuildBook book;
    guilds.StartIn(book, 1000);
    return book;
}

int PositionOf(const devserver::GuildBook& book, int64_t id) {
    for (const auto& m : book.members)
        if (m.id == id) return m.position;
    // No role has this number, so an absent member cannot pass for one with position 0.
    return -1;
}

TEST(GuildStartTest, TheFileMayStartThePlayerAsTheGuildsLeader) {
    const auto book = StartFrom(R"("startIn": {"guild": 7001, "position": 3}, )");
    ASSERT_TRUE(book.InGuild());
    EXPECT_EQ(book.guildId, 7001);
    EXPECT_EQ(book.position, 3);
    EXPECT_EQ(PositionOf(book, 42), 3);
    EXPECT_EQ(PositionOf(book, 9101), 2);  // one leader: the guild's own steps down
    EXPECT_EQ(PositionOf(book, 9102), 0);
}

TEST(GuildStartTest, AMemberStartLeavesTheLeaderAndNoStartLeavesThePlayerOutside) {
    const auto member = StartFrom(R"("startIn": {"guild": 7001, "position": 0}, )");
    // With position 0 the player takes nobody's place, so 9101 keeps the lead.
    EXPECT_EQ(member.position, 0);
    EXPECT_EQ(PositionOf(member, 9101), 3);
    EXPECT_FALSE(StartFrom("").InGuild());
    // Guild 7999 is not in the file; a start in an unknown guild leaves the player outside, just
    // as no start does.
    EXPECT_FALSE(StartFrom(R"("startIn": {"guild": 7999, "position": 3}, )").InGuild());
}

}  // namespace
