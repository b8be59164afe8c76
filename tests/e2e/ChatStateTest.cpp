// The stand-in server's kept chat channels: every history answers the messages newer than the time
// asked, oldest first; a send adds the player's own message, which its reply brings back with the
// newer ones; the guild channel needs a guild; a shared battle replays from the generated record
// without taking the guild war's replays; the hide-VIP flag is kept.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::PlayerState;
using e2e::Numbers;

// A refused request is answered with this action id in place of its own.
constexpr int kPush = 1;
constexpr int64_t kOwnId = 42;
// The sample world chat shares a battle under this id, and action 97 replays it.
constexpr int64_t kSharedBattle = 880001;
// The guild named by the first recruit message; it is also the one a player can join without
// waiting.
constexpr int64_t kOpenGuild = 7001;

class ChatStateTest : public e2e::KeptStateTest {
protected:
    // Packs numbers and texts into one message, for the sends that need more than Step's numbers.
    // No reply counts as a failure and yields an empty one, whose action id the caller then
    // checks.
    PlayerState::Reply Say(int action, std::vector<int64_t> numbers, std::vector<std::string> texts = {}) {
        pbdson::CommonVector v;
        v.aLong() = std::move(numbers);
        v.aString() = std::move(texts);
        auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(v);
        auto reply = m_State->Answer(action, std::vector<uint8_t>(bytes->begin(), bytes->end()));
        EXPECT_TRUE(reply.has_value()) << action;
        return reply ? std::move(*reply) : PlayerState::Reply{};
    }
    // A payload that does not decode is recorded as a failure and read as an empty history, so
    // callers check the size before they touch the first or last message.
    static pbdson::ChatHistory History(const PlayerState::Reply& reply) {
        auto h = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ChatHistory>(std::span(reply.payload));
        EXPECT_TRUE(h.has_value());
        return h ? *h : pbdson::ChatHistory{};
    }
};

// The counts are lower bounds, so the sample channels can gain messages without breaking this
// test.
TEST_F(ChatStateTest, EveryHistoryAnswersItsChannelOldestFirst) {
    struct Case {
        int action;
        size_t atLeast;
    } const cases[] = {{103, 5}, {281, 1}, {108, 2}, {701, 2}};
    for (const Case& c : cases) {
        PlayerState::Reply reply = Step(c.action, {0});
        ASSERT_EQ(reply.actionId, c.action);
        pbdson::ChatHistory h = History(reply);
        ASSERT_GE(h.aChat().size(), c.atLeast) << c.action;
        // Times must rise strictly because a history is asked for by time alone: a message sharing
        // the time of the last one held would never be delivered.
        for (size_t i = 1; i < h.aChat().size(); ++i)
            EXPECT_LT(h.aChat()[i - 1].reqTime(), h.aChat()[i].reqTime()) << c.action;
        // Asking from the newest time gives nothing more.
        EXPECT_TRUE(History(Step(c.action, {h.aChat().back().reqTime()})).aChat().empty()) << c.action;
    }
}

TEST_F(ChatStateTest, SampleChannelsHoldEveryKindAndTheAdministration) {
    pbdson::ChatHistory world = History(Step(103, {0}));
    bool hero = false, battle = false;
    for (const auto& m : world.aChat()) {
        // Each message of the kind overwrites the flag, so the last one decides. Type 1 must carry
        // a hero, type 3 the battle's id as its first number.
        if (m.type() == 1) hero = m.hero().has_value() && m.hero()->heroId() > 0;
        if (m.type() == 3)
            battle = m.info() && !m.info()->aLong().empty() && m.info()->aLong()[0] == kSharedBattle;
    }
    EXPECT_TRUE(hero);
    EXPECT_TRUE(battle);
    pbdson::ChatHistory recruit = History(Step(108, {0}));
    ASSERT_FALSE(recruit.aChat().empty());
    const auto& first = recruit.aChat().front();
    EXPECT_EQ(first.type(), 2);
    ASSERT_TRUE(first.user() && first.user()->clanInfo());
    EXPECT_EQ(first.user()->clanInfo()->aLong().at(0), kOpenGuild);
    pbdson::ChatHistory admin = History(Step(701, {0}));
    ASSERT_FALSE(admin.aChat().empty());
    ASSERT_TRUE(admin.aChat().front().user());
    // The -1 in the second avatar entry sets this sender apart from a player, whose own messages
    // carry 1 and 2 there.
    EXPECT_EQ(admin.aChat().front().user()->avatar().at(1), -1);
}

TEST_F(ChatStateTest, ASendComesBackWithTheNewerMessages) {
    const pbdson::ChatHistory before = History(Step(103, {0}));
    const int64_t last = before.aChat().back().reqTime();
    // The numbers are the newest time already held, then the kind, 0 for plain text. Asking from
    // the last known time leaves only the new message in the reply.
    PlayerState::Reply sent = Say(102, {last, 0}, {"hello from the player"});
    ASSERT_EQ(sent.actionId, 102);
    pbdson::ChatHistory h = History(sent);
    ASSERT_EQ(h.aChat().size(), 1u);
    const auto& own = h.aChat()[0];
    EXPECT_EQ(own.message(), "hello from the player");
    EXPECT_EQ(own.type(), 0);
    EXPECT_GT(own.reqTime(), last);
    ASSERT_TRUE(own.user());
    EXPECT_EQ(own.user()->id(), kOwnId);
    EXPECT_EQ(own.user()->name(), "player");
    EXPECT_EQ(own.user()->avatar(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(own.user()->vipInfo().at(0), 2);
    EXPECT_NE(own.msgId(), before.aChat().back().msgId());
    // A second send from the older time brings both, in order.
    h = History(Say(102, {last, 0}, {"second"}));
    // Both sends are newer than the unchanged last, so the reply brings the first one again along
    // with the second.
    ASSERT_EQ(h.aChat().size(), 2u);
    EXPECT_EQ(h.aChat()[1].message(), "second");
    EXPECT_LT(h.aChat()[0].reqTime(), h.aChat()[1].reqTime());
    // The world history now holds them too; the server channel does not.
    EXPECT_EQ(History(Step(103, {0})).aChat().size(), before.aChat().size() + 2);
    // Both sends are later than last, so either would appear here if it had reached the server
    // channel.
    EXPECT_EQ(History(Step(281, {last})).aChat().size(), 0u);
}

// The limit counts characters, not bytes: 200 letters of three bytes make 600 bytes and pass,
// while 201 letters of two bytes make only 402 and are refused.
TEST_F(ChatStateTest, AMessageOfUpTo200CharactersIsSentAndALongerOneRefusedWithTheReason) {
    // The string constructor that takes a count repeats a single byte, so a letter of several
    // bytes has to be appended whole.
    auto repeated = [](const std::string& letter, size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i) text += letter;
        return text;
    };
    struct Case {
        const char* name;
        int action;
        std::string text;
        bool sent;
    } const cases[] = {
        {"200 letters", 102, std::string(200, 'a'), true},
        {"200 letters of three bytes", 280, repeated("\xE2\x82\xAC", 200), true},
        {"201 letters", 102, std::string(201, 'a'), false},
        {"201 letters of two bytes", 280, repeated("\xC3\xA9", 201), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int history = c.action + 1;  // 103 for 102, 281 for 280
        // Counted anew for each row, since the accepted rows before it have already lengthened the
        // histories.
        const size_t before = History(Step(history, {0})).aChat().size();
        PlayerState::Reply reply = Say(c.action, {0, 0}, {c.text});
        if (c.sent) {
            ASSERT_EQ(reply.actionId, c.action);
            // Time 0 brings back the whole channel, oldest first, so the message just sent is the
            // last one.
            EXPECT_EQ(History(reply).aChat().back().message(), c.text);
            continue;
        }
        ASSERT_EQ(reply.actionId, kPush);
        // The refusal carries its reason as text, which must match word for word.
        const auto refusal =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(reply.payload));
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->aString(),
                  std::vector<std::string>{"That message is too long: 200 characters at most."});
        EXPECT_EQ(History(Step(history, {0})).aChat().size(), before);
    }
}

TEST_F(ChatStateTest, AHeroShareCarriesTheOwnedHero) {
    // A hero is shared with kind 1 and the id of the owned hero, without any text. The request
    // holds nothing but that id, so the level and stars checked below come from the player's kept
    // heroes.
    PlayerState::Reply sent = Say(102, {0, 1, 1011});
    ASSERT_EQ(sent.actionId, 102);
    const pbdson::ChatHistory h = History(sent);
    ASSERT_FALSE(h.aChat().empty());
    const auto& own = h.aChat().back();
    EXPECT_EQ(own.type(), 1);
    ASSERT_TRUE(own.hero());
    EXPECT_EQ(own.hero()->id(), 1011);
    EXPECT_EQ(own.hero()->heroId(), 2);
    EXPECT_EQ(own.hero()->level(), 170);
    EXPECT_EQ(own.hero()->star(), 12);
}

// The rows cover text, hero, kind, guild and length, and each must be answered with the push. The
// message counts then show that the world and recruit channels did not grow.
TEST_F(ChatStateTest, RefusedSendsChangeNothing) {
    const size_t count = History(Step(103, {0})).aChat().size();
    struct Case {
        int action;
        std::vector<int64_t> numbers;
        std::vector<std::string> texts;
    } const cases[] = {
        {102, {0, 0}, {}},                       // no text
        {102, {0, 0}, {""}},                     // an empty text
        {102, {0, 1, 999999}, {}},               // a hero the player does not own
        {102, {0, 3}, {"battle"}},               // a kind a player does not send
        {104, {0, 0}, {"guild"}},                // no guild yet
        {107, {0}, {"join us"}},                 // no guild to recruit for
        {102, {0, 0}, {std::string(201, 'x')}},  // past the 200 characters a message may hold
        {280, {0, 0}, {std::string(900'000, 'x')}},
    };
    for (const auto& c : cases) EXPECT_EQ(Say(c.action, c.numbers, c.texts).actionId, kPush) << c.action;
    EXPECT_EQ(History(Step(103, {0})).aChat().size(), count);
    // Two is the number of sample recruit messages, so the refused recruit call added none.
    EXPECT_EQ(History(Step(108, {0})).aChat().size(), 2u);
}

TEST_F(ChatStateTest, TheGuildChannelOpensWithAGuild) {
    // Reading the guild channel without a guild is answered normally with an empty history; only
    // sending there is refused.
    PlayerState::Reply outside = Step(105, {0});
    EXPECT_EQ(outside.actionId, 105);
    EXPECT_TRUE(History(outside).aChat().empty());
    // The join has to come first: the history and the send below depend on the player being a
    // member.
    ASSERT_EQ(Numbers(Step(402, {kOpenGuild})).at(0), 1);  // the open guild takes the player at once
    pbdson::ChatHistory h = History(Step(105, {0}));
    ASSERT_GE(h.aChat().size(), 2u);
    PlayerState::Reply sent = Say(104, {h.aChat().back().reqTime(), 0}, {"hi guild"});
    ASSERT_EQ(sent.actionId, 104);
    pbdson::ChatHistory after = History(sent);
    ASSERT_EQ(after.aChat().size(), 1u);
    // Once the player is a member, the guild travels with the sender's details in each own message
    // checked here.
    ASSERT_TRUE(after.aChat()[0].user() && after.aChat()[0].user()->clanInfo());
    EXPECT_EQ(after.aChat()[0].user()->clanInfo()->aLong().at(0), kOpenGuild);
    // A member may not recruit; only officers.
    EXPECT_EQ(Say(107, {0}, {"join us"}).actionId, kPush);
}

// The flag is echoed back and acts on later sends: the first VIP entry becomes 0 where it is
// otherwise 2. A value of 7 is refused, not taken as on.
TEST_F(ChatStateTest, HideVipIsKeptAndHidesTheOwnVip) {
    PlayerState::Reply set = Step(106, {1});
    EXPECT_EQ(set.actionId, 106);
    EXPECT_EQ(Numbers(set), (std::vector<int64_t>{1}));
    const pbdson::ChatHistory h = History(Say(102, {0, 0}, {"quiet"}));
    ASSERT_FALSE(h.aChat().empty());
    const auto& own = h.aChat().back();
    ASSERT_TRUE(own.user());
    EXPECT_EQ(own.user()->vipInfo().at(0), 0);
    EXPECT_EQ(Step(106, {7}).actionId, kPush);
    EXPECT_EQ(Numbers(Step(106, {0})), (std::vector<int64_t>{0}));
}

TEST_F(ChatStateTest, ASharedBattleReplaysAndOtherIdsAreLeftAlone) {
    PlayerState::Reply replay = Step(97, {kSharedBattle});
    ASSERT_EQ(replay.actionId, 97);
    auto record =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(replay.payload));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->battleId(), kSharedBattle);
    EXPECT_FALSE(record->aBattle().empty());
    // An unknown battle gets no reply at all, not a push. The state is asked directly because Step
    // returns a plain reply and could not show that absence.
    EXPECT_FALSE(m_State->Answer(97, e2e::Ask({123456789})).has_value());
}

}  // namespace
