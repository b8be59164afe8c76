// The stand-in's developer test game server: each test battle it accepts is a new generated record named
// by its battle id, the replay actions give that record again, and malformed teams or unknown ids are
// refused with the push 1 without fighting.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "DevTestGameState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::DevTestGameState;
using Longs = std::vector<int64_t>;

// Turns a message into the byte vector that Answer takes as its request; both request builders and
// the replay asks go through it.
std::vector<uint8_t> Bytes(const pbdson::Message& message) {
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(message);
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

pbdson::CommonVector Vector(Longs longs, std::vector<std::string> texts = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    v.aString() = std::move(texts);
    return v;
}

// 88: the time, two teams of n1 and n2 heroes of 25 numbers, two pets, two relic sets.
std::vector<uint8_t> FirstTest(size_t n1, size_t n2, size_t extra = 0) {
    // The number of heroes is not sent, only implied by the length of a team's vector:
    // FirstTest(2, 1) makes 50 and 25 numbers. FirstTest(1, 1, 1) makes a first team of 26, which
    // is no multiple of 25.
    pbdson::ListCommonVector list;
    list.aVector() = {Vector({1}),
                      Vector(Longs(n1 * 25 + extra, 1)),
                      Vector(Longs(n2 * 25, 1)),
                      Vector({0, 120, 30, 30, 30, 30}),
                      Vector({0, 120, 30, 30, 30, 30}),
                      Vector({}),
                      Vector({})};
    return Bytes(list);
}

// 87: two teams of six places, the first heroes filled with 29 numbers (or size numbers).
std::vector<uint8_t> SecondTest(size_t n1, size_t n2, size_t size = 29) {
    pbdson::BigListCommonVector big;
    for (size_t n : {n1, n2}) {
        pbdson::ListCommonVector team;
        // Six places are written whatever n is, with empty vectors for the unfilled ones:
        // SecondTest(1, 6) has one hero and five empty places, then six heroes. The parentheses in
        // Longs(size, 2) matter, as braces would make a vector of just the two numbers size and 2.
        for (size_t i = 0; i < 6; ++i) team.aVector().push_back(Vector(i < n ? Longs(size, 2) : Longs{}));
        big.bigVector().push_back(std::move(team));
    }
    return Bytes(big);
}

// An undecodable payload gives nullopt, which the tests assert on before they read the battle id.
std::optional<pbdson::PbListBattleResult> Record(const DevTestGameState::Reply& reply) {
    auto r =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(reply.payload));
    return r ? std::optional<pbdson::PbListBattleResult>(*r) : std::nullopt;
}

TEST(DevTestGameStateTest, EachAcceptedTestBattleIsANewRecordNamedByItsId) {
    DevTestGameState state;
    const struct {
        int id;
        std::vector<uint8_t> request;
        int teamSize;
    } kCases[] = {{88, FirstTest(2, 1), 2}, {87, SecondTest(1, 6), 1}, {88, FirstTest(6, 6), 6}};
    // Ids count up by one from kFirstBattleId, across 87 and 88 alike, so the three cases get the
    // first id, then the next two.
    int64_t battleId = DevTestGameState::kFirstBattleId;
    for (const auto& c : kCases) {
        auto reply = state.Answer(c.id, {}, c.request);
        ASSERT_TRUE(reply) << c.id;
        EXPECT_EQ(reply->actionId, c.id);
        auto record = Record(*reply);
        ASSERT_TRUE(record) << c.id;
        EXPECT_EQ(record->battleId(), battleId);
        // The map keeps the first team's size: the case of one hero against six is stored as 1.
        EXPECT_EQ(state.Battles().at(battleId), c.teamSize);
        ++battleId;
    }
}

TEST(DevTestGameStateTest, MalformedTeamsAreRefusedWithoutABattle) {
    DevTestGameState state;
    const struct {
        const char* label;
        int id;
        std::vector<uint8_t> request;
    } kCases[] = {
        {"no first team", 88, FirstTest(0, 1)},
        {"a hero of 26 numbers", 88, FirstTest(1, 1, 1)},
        {"seven heroes", 88, FirstTest(7, 1)},
        {"not seven vectors", 88, Bytes(Vector({1, 2}))},
        {"no second team", 87, SecondTest(3, 0)},
        {"a hero of 28 numbers", 87, SecondTest(1, 1, 28)},
        {"no payload", 87, {}},
    };
    for (const auto& c : kCases) {
        auto reply = state.Answer(c.id, {}, c.request);
        ASSERT_TRUE(reply) << c.label;
        EXPECT_EQ(reply->actionId, 1) << c.label;
    }
    // All the cases share one state, so this single check at the end covers every refusal.
    EXPECT_TRUE(state.Battles().empty());
}

TEST(DevTestGameStateTest, TheReplaysGiveAFoughtBattleAgainAndRefuseOthers) {
    DevTestGameState state;
    auto fought = state.Answer(88, {}, FirstTest(3, 3));
    ASSERT_TRUE(fought);
    const auto original = Record(*fought);
    ASSERT_TRUE(original);
    const int64_t id = original->battleId();
    // 93, 94 and 97 take the battle id as a number, 91 takes it as text. The refused asks are the
    // id after the only battle, no number, text that is not a number, and no text.
    const struct {
        int action;
        Longs asked;
        std::vector<std::string> texts;
        bool found;
    } kCases[] = {
        {93, {id}, {}, true},      {97, {id}, {}, true},
        {94, {id}, {}, true},      {91, {}, {std::to_string(id)}, true},
        {93, {id + 1}, {}, false}, {97, {}, {}, false},
        {91, {}, {"abc"}, false},  {91, {}, {}, false},
    };
    for (const auto& c : kCases) {
        // The numbers go both as they are and inside the request; the text for 91 is in the
        // request only.
        const auto request = Bytes(Vector(c.asked, c.texts));
        auto reply = state.Answer(c.action, c.asked, request);
        ASSERT_TRUE(reply) << c.action;
        if (!c.found) {
            EXPECT_EQ(reply->actionId, 1) << c.action;
            continue;
        }
        EXPECT_EQ(reply->actionId, c.action);
        // A replay has to match the first answer byte for byte, so a newly generated record would
        // fail here.
        EXPECT_EQ(reply->payload, fought->payload) << c.action;
    }
    EXPECT_EQ(state.Battles().size(), 1u);
}

TEST(DevTestGameStateTest, OnlyTheTestBattleActionsAreAnswered) {
    for (int id : {87, 88, 91, 93, 94, 97}) EXPECT_TRUE(DevTestGameState::Answers(id)) << id;
    // Several of these sit right beside accepted ids, so a check by range would fail; 89 and 90
    // are answered by the live-stream state and 11000 by the battle-log state.
    for (int id : {86, 89, 90, 92, 95, 96, 98, 820, 11000}) EXPECT_FALSE(DevTestGameState::Answers(id)) << id;
}

}  // namespace
