// The stand-in live-stream server asked directly: each user's profile with two teams in slots of six
// (one entry without a body part), a generated record per fight, and the refusals of unknown users and
// battle types.
#include <gtest/gtest.h>

#include <span>

#include "BuildPaths.h"
#include "DevLiveStreamState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::DevLiveStreamState;
using Longs = std::vector<int64_t>;

// Step asks with plain numbers and an empty request, and Decode turns a reply's payload into the
// message a test expects. An accepted ask is answered under its own action id and a refused one
// under id 1, while an action the state does not handle gives no reply at all, which Step counts
// as a failure.
class DevLiveStreamStateTest : public ::testing::Test {
protected:
    void SetUp() override { state.Load(KESTROW_DATA_DIR); }
    DevLiveStreamState::Reply Step(int action, Longs numbers) {
        auto reply = state.Answer(action, numbers, {});
        EXPECT_TRUE(reply.has_value()) << action;
        return reply ? *reply : DevLiveStreamState::Reply{};
    }
    // Gives nullopt for a payload that does not decode, so a test can check for that before it
    // reads any field.
    template <class T>
    static std::optional<T> Decode(const DevLiveStreamState::Reply& reply) {
        auto msg = pbdson::PbMethodSerializer::DeserializeBytes<T>(std::span(reply.payload));
        return msg ? std::optional<T>(*msg) : std::nullopt;
    }
    DevLiveStreamState state;
};

TEST_F(DevLiveStreamStateTest, EachUserHasTwoTeamsOfSixSlotsAndOneEntryWithoutABodyPart) {
    ASSERT_EQ(state.Users().size(), 2u);
    for (int64_t id : {7001, 7002}) {
        SCOPED_TRACE(id);
        const auto reply = Step(89, {1, id});
        EXPECT_EQ(reply.actionId, 89);
        auto user = Decode<pbdson::PbUser>(reply);
        ASSERT_TRUE(user.has_value());
        EXPECT_EQ(user->id(), id);
        EXPECT_FALSE(user->name().empty());
        EXPECT_EQ(user->avatar().size(), 2u);
        EXPECT_EQ(user->team().size(), 12u);
    }
    auto first = Decode<pbdson::PbUser>(Step(89, {2, 7001}));
    int withoutBody = 0;
    // Slots with hero id 0 are passed over, so only a filled slot lacking its body part counts;
    // the bool adds 0 or 1.
    for (const auto& entry : first->team()) withoutBody += entry.heroId() != 0 && !entry.bodyPart();
    EXPECT_EQ(withoutBody, 1);
    EXPECT_FALSE(first->team()[2].bodyPart());
    // At least 20 points, so index 19 can be read.
    EXPECT_GT(first->team()[4].point().size(), 19u);
}

TEST_F(DevLiveStreamStateTest, EachFightIsANewRecord) {
    const auto a = Step(90, {1, 7001, 7002});
    const auto b = Step(90, {2, 7002, 7001});
    EXPECT_EQ(a.actionId, 90);
    auto ra = Decode<pbdson::PbListBattleResult>(a);
    auto rb = Decode<pbdson::PbListBattleResult>(b);
    // Both must have decoded before either is dereferenced below.
    ASSERT_TRUE(ra && rb);
    EXPECT_FALSE(ra->aBattle().empty());
    EXPECT_NE(a.payload, b.payload);
}

TEST_F(DevLiveStreamStateTest, UnknownUsersAndTypesAreRefusedWithThePush) {
    struct Case {
        const char* what;
        int action;
        Longs asked;
    };
    const Case cases[] = {
        {"unknown user", 89, {1, 9}},
        {"type 3", 89, {3, 7001}},
        {"no user", 89, {1}},
        {"fight with an unknown user", 90, {1, 7001, 9}},
        {"fight of type 0", 90, {0, 7001, 7002}},
        {"fight without the second user", 90, {1, 7001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Step(c.action, c.asked).actionId, 1);
    }
    EXPECT_FALSE(DevLiveStreamState::Answers(91));
    // Asked directly, because Step would record the empty optional as a failure. No reply means
    // the action is not this state's, which differs from a refusal with id 1.
    EXPECT_FALSE(state.Answer(91, {}, {}).has_value());
}

}  // namespace
