/*
 * Checks the protobuf wire encoding of the pbdson messages from both sides: what bytes a filled
 * message gives, and what message, or what refusal, given bytes lead to. Most tests are tables of
 * hex text, run by one loop that names the failing row. Reading tests often encode the result
 * again and compare bytes, which makes the writer's single form the yardstick for the several
 * forms the reader accepts. Later tests call the key-based dispatch and the WireReader and
 * WireWriter blocks directly. The last group measures the reader's allocation allowance, which has
 * to be noted before a read because reading uses it up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ProtoTestSupport.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using namespace prototest;
using pbdson::PbMethodSerializer;

// Lays out the eight bytes of a double lowest byte first, as the wire wants them, whatever the
// byte order of the host. For 1.5 the bits are 0x3FF8000000000000, so the result is 00 00 00 00 00
// 00 f8 3f.
Bytes DoubleBytes(double value) {
    Bytes out(8);
    const auto bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
    return out;
}

// Joins the parts in the order given. The tables use it to put a tag such as 21 (field 4, eight
// bytes) in front of a computed double.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ---- Writing

struct WriteCase {
    const char* name;
    // A function rather than finished bytes, so each message is built and encoded inside the loop
    // that checks it.
    std::function<Bytes()> encode;
    const char* expected;
};

// To read the expected bytes: a tag is the field number times 8 plus the wire type, itself written
// as a varint. So 08 is field 1 as varint, 12 is field 2 as counted block, and field 23 gives 184,
// which needs the two bytes b8 01. Singular numbers and bools at their default leave no trace,
// while bytes and nested messages that were set stay visible even when empty.
TEST(PbMethodSerializerWrite, DefaultsAreOmittedAndPresenceIsKept) {
    const std::vector<WriteCase> cases = {
        {"action without id or data is empty", [] { return Encode(pbdson::PbAction{}); }, ""},
        {"empty data is written",
         [] {
             pbdson::PbAction a;
             a.set_data(Bytes{});
             return Encode(a);
         },
         "12 00"},
        {"payload with empty lists gives present, empty data",
         [] {
             pbdson::PbAction a;
             a.set_actionId(5);
             // An empty CommonVector encodes to no bytes at all, so this sets data to an empty
             // value. The count 00 must still be written, or the reader could not tell it from an
             // action without data.
             a.set_data(Encode(pbdson::CommonVector{}));
             return Encode(a);
         },
         "08 05 12 00"},
        {"negative int32 takes ten bytes",
         [] {
             pbdson::PbAction a;
             // The value is sign-extended to 64 bits before it becomes a varint. At seven bits per
             // byte that takes nine full bytes and a tenth for the last bit, not the five that 32
             // bits would need.
             a.set_actionId(-1);
             return Encode(a);
         },
         "08 ff ff ff ff ff ff ff ff ff 01"},
        {"int32 minimum",
         [] {
             pbdson::PbAction a;
             // Sign-extended this is 0xFFFFFFFF80000000. The 28 low zero bits give four bytes 80,
             // the next seven bits are 1111000 and give f8, and the remaining ones give ff ff ff
             // ff 01.
             a.set_actionId(std::numeric_limits<int32_t>::min());
             return Encode(a);
         },
         "08 80 80 80 80 f8 ff ff ff ff 01"},
        {"zero and empty list elements keep their places",
         [] {
             pbdson::CommonVector v;
             // The rule that drops a default holds for singular fields only. Dropping the 0 or the
             // empty string here would move the later elements to other indexes.
             v.aLong() = {0, 5};
             v.aString() = {"", "a"};
             return Encode(v);
         },
         "08 00 08 05 12 00 12 01 61"},
        {"request with one action and no session",
         [] {
             pbdson::RequestData r;
             pbdson::PbAction& a = r.actions().emplace_back();
             a.set_actionId(114);
             pbdson::CommonVector one;
             one.aLong().push_back(1);
             // The counts build up from the inside: the payload 08 01 is two bytes, so data is 12
             // 02 08 01; with 08 72 for id 114 the action is six bytes, hence 12 06 in front.
             a.set_data(Encode(one));
             return Encode(r);
         },
         "12 06 08 72 12 02 08 01"},
        {"response without actions is empty", [] { return Encode(pbdson::ResponseData{}); }, ""},
        {"false bool is not written", [] { return Encode(pbdson::ClanMember{}); }, ""},
        {"true bool is one byte",
         [] {
             pbdson::ClanMember m;
             m.set_isNew(true);
             return Encode(m);
         },
         "40 01"},
        {"fields 23 to 25 follow field 14",
         [] {
             pbdson::ClanMember m;
             // The setters run out of field order on purpose. The output must go by field number:
             // vip (10), avatarFrame (14), clanDonated (23), lastAction (25).
             m.set_lastAction(2);
             m.set_clanDonated(7);
             m.avatarFrame().push_back(4);
             m.set_vip(3);
             return Encode(m);
         },
         "50 03 70 04 b8 01 07 c8 01 02"},
        {"float elements are four bytes, zero included",
         [] {
             pbdson::PbHero h;
             // The tag 25 is field 4 with wire type 5 and is repeated for each element, so the
             // writer does not pack lists even though the reader accepts packed ones.
             h.point() = {1.0f, 0.0f};
             return Encode(h);
         },
         "25 00 00 80 3f 25 00 00 00 00"},
        {"int64 stats of a team hero are varints",
         [] {
             pbdson::PbTeamHeroInfo h;
             // The field shares its name with the one in PbHero but not its type: here it is
             // number 5 and holds integers, so 1 and 0 take one byte each after the tag 28.
             h.point() = {1, 0};
             return Encode(h);
         },
         "28 01 28 00"},
        {"mail rewards are 32-bit numbers",
         [] {
             pbdson::PbMail m;
             m.bonus() = {-1};
             return Encode(m);
         },
         "20 ff ff ff ff ff ff ff ff ff 01"},
        {"empty nested message is a zero-length field",
         [] {
             pbdson::PbHero h;
             h.set_bodyPart(pbdson::PbBodyPart{});
             return Encode(h);
         },
         "72 00"},
        {"battle without pets writes neither 13 nor 14",
         [] {
             pbdson::PbBattleResult b;
             b.set_teamWin(2);
             return Encode(b);
         },
         "08 02"},
    };
    // EXPECT lets the remaining rows run after a mismatch. The expected text goes through Hex and
    // back through ToHex, so its spacing does not matter and a failure prints readable bytes.
    for (const auto& c : cases) EXPECT_EQ(ToHex(c.encode()), ToHex(Hex(c.expected))) << c.name;
}

TEST(PbMethodSerializerWrite, LongNestedBlocksGetWideByteCounts) {
    // These lengths sit on both sides of the points where a count grows: 127 fits one byte, 128
    // and 16383 need two, 16384 needs three. The enclosing count can be wider than the inner one:
    // a 127-byte string with its tag and count makes a 129-byte block, whose own count already
    // takes two bytes.
    for (size_t length : {127u, 128u, 16383u, 16384u}) {
        pbdson::ListCommonVector list;
        list.aVector().emplace_back().aString().push_back(std::string(length, 'x'));
        const Bytes bytes = Encode(list);
        const auto back = Decode<pbdson::ListCommonVector>(bytes);
        ASSERT_TRUE(back.has_value()) << length;
        EXPECT_EQ(back->aVector().at(0).aString().at(0).size(), length);
        EXPECT_EQ(Encode(*back), bytes);
    }
}

TEST(PbMethodSerializerWrite, UnknownFieldsFollowTheKnownOnes) {
    pbdson::PbAction a;
    // Passing true yields a store to write into even on a fresh message; without it a message that
    // has no unknown fields gives null. The bytes 18 07 are field 3 with value 7.
    a.GetUnknownFields(true)->assign({0x18, 0x07});
    a.set_data(Bytes{0xAA});
    // Set last but written first: known fields go by number, and the raw unknown bytes are
    // appended after them.
    a.set_actionId(1);
    EXPECT_EQ(ToHex(Encode(a)), "08 01 12 01 aa 18 07");
}

// ---- Reading

TEST(PbMethodSerializerRead, EmptyInputGivesTheDefaults) {
    // No bytes at all is a valid message, not a failure. The unknown-field store must stay null,
    // so that a plain read does not create one.
    const auto action = Decode<pbdson::PbAction>({});
    ASSERT_TRUE(action.has_value());
    EXPECT_EQ(action->actionId(), 0);
    EXPECT_FALSE(action->data().has_value());
    EXPECT_EQ(action->GetUnknownFields(), nullptr);

    const auto response = Decode<pbdson::ResponseData>({});
    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->aAction().empty());
}

// The kinds differ in what a zero length means. Bytes become present and empty, a singular string
// simply reads as "", and in a list of strings each occurrence adds an element, so the empty one
// keeps index 0.
TEST(PbMethodSerializerRead, ZeroLengthValuesArePresentAndEmpty) {
    const auto action = Decode<pbdson::PbAction>(Hex("12 00"));
    ASSERT_TRUE(action.has_value() && action->data().has_value());
    EXPECT_TRUE(action->data()->empty());

    const auto part = Decode<pbdson::PbBodyPart>(Hex("52 00"));
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->name(), "");

    const auto strings = Decode<pbdson::CommonVector>(Hex("12 00 12 01 78"));
    ASSERT_TRUE(strings.has_value());
    EXPECT_EQ(strings->aString(), (std::vector<std::string>{"", "x"}));
}

TEST(PbMethodSerializerRead, RepeatedOccurrencesFollowTheirFieldKind) {
    // Scalars and strings: the last one wins.
    auto action = Decode<pbdson::PbAction>(Hex("08 01 08 02"));
    EXPECT_EQ(action->actionId(), 2);
    auto part = Decode<pbdson::PbBodyPart>(Hex("52 01 61 52 01 62"));
    EXPECT_EQ(part->name(), "b");
    // Bytes: concatenated; an empty occurrence adds nothing.
    action = Decode<pbdson::PbAction>(Hex("12 01 aa 12 00 12 02 bb cc"));
    EXPECT_EQ(ToHex(*action->data()), "aa bb cc");
    // Messages: merged; scalars of the later occurrence overwrite, lists extend.
    auto hero = Decode<pbdson::PbHero>(Hex("72 04 08 05 10 06 72 02 08 07"));
    ASSERT_TRUE(hero->bodyPart().has_value());
    // The second block is 08 07 and holds only mouth. It replaces 5 with 7, while hair keeps the 6
    // from the first block; replacing the whole nested message would have lost it.
    EXPECT_EQ(hero->bodyPart()->mouth(), 7);
    EXPECT_EQ(hero->bodyPart()->hair(), 6);
    auto user = Decode<pbdson::PbUser>(Hex("62 02 08 01 1a 00 62 02 08 02"));
    // The two clanInfo blocks (tag 62) are split by an empty name (1a 00). Merging must not depend
    // on the occurrences being neighbours.
    EXPECT_EQ(user->clanInfo()->aLong(), (std::vector<int64_t>{1, 2}));
    EXPECT_TRUE(user->name().empty());
    // Repeated messages: one new element per occurrence.
    auto list = Decode<pbdson::ListCommonVector>(Hex("0a 02 08 01 0a 00 0a 02 08 02"));
    // The middle entry 0a 00 counts as an element of its own, in contrast to the singular nested
    // messages above, which merge into one.
    ASSERT_EQ(list->aVector().size(), 3u);
    EXPECT_TRUE(list->aVector()[1].aLong().empty());
    EXPECT_EQ(list->aVector()[2].aLong(), (std::vector<int64_t>{2}));
}

TEST(PbMethodSerializerRead, PayloadsAreSlicesOfOneCopyOfTheInputThatOutlivesTheReply) {
    // Payloads "aa bb cc" (at byte 6), none, "dd ee" (at byte 19) and an empty one.
    std::optional<pbdson::ResponseData> reply;
    {
        Bytes input =
            Hex("12 07 08 01 12 03 aa bb cc  12 02 08 02  12 06 08 03 12 02 dd ee  12 04 08 04 12 00");
        reply = Decode<pbdson::ResponseData>(input);
        ASSERT_TRUE(reply.has_value());
        // Wipes the caller's buffer before it goes out of scope. A payload that still pointed into
        // the input would now read as zeros.
        std::fill(input.begin(), input.end(), uint8_t{0});
    }
    std::vector<pbdson::PbAction> actions = std::move(reply->aAction());
    // The reply is gone while its actions live on, so the shared buffer has to be kept alive by
    // the payloads themselves.
    reply.reset();
    const pbdson::PbAction copy = actions[0];
    // Removes the action that was copied, so the copy has to hold on to the buffer alone for its
    // own slice. What remains are actions 2, 3 and 4, at indexes 0 to 2.
    actions.erase(actions.begin());

    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(ToHex(*copy.data()), "aa bb cc");
    EXPECT_FALSE(actions[0].data().has_value());
    EXPECT_EQ(ToHex(*actions[1].data()), "dd ee");
    ASSERT_TRUE(actions[2].data().has_value());
    EXPECT_TRUE(actions[2].data()->empty());
    // One buffer for the read, the payloads at their distance on the wire; a copy shares it.
    EXPECT_EQ(actions[1].data()->data() - copy.data()->data(), 13);

    // A payload given as bytes of its own is taken over, not copied.
    Bytes given = {1, 2, 3};
    const uint8_t* at = given.data();
    pbdson::PbAction made;
    made.set_data(std::move(given));
    // Moving a vector hands over its storage, so the address noted before the move must still be
    // the one behind data().
    EXPECT_EQ(made.data()->data(), at);
    EXPECT_EQ(Encode(made), Hex("12 03 01 02 03"));
}

TEST(PbMethodSerializerRead, ListsAreAllocatedOnceAtTheSizeOfTheirRun) {
    // A run of elements one after another: the list holds exactly them, with no room to spare (it was
    // not grown 1, 2, 4).
    auto effect = Decode<pbdson::PbEffect>(Hex("20 01 20 02 20 03 18 07"));
    ASSERT_TRUE(effect.has_value());
    EXPECT_EQ(effect->info(), (std::vector<int64_t>{1, 2, 3}));
    // The run ends at 18 07, a different field. The capacity shows that the three elements were
    // counted before the list was allocated.
    EXPECT_EQ(effect->info().capacity(), 3u);
    auto vectors = Decode<pbdson::ListCommonVector>(Hex("0a 02 08 01 0a 00 0a 02 08 02"));
    EXPECT_EQ(vectors->aVector().capacity(), 3u);
    // The block is four bytes long but holds three values, since ac 02 is one varint: 44 + 2 * 128
    // = 300. The block's byte count would therefore be too large a size for the list.
    auto packed = Decode<pbdson::CommonVector>(Hex("0a 04 01 ac 02 03"));
    EXPECT_EQ(packed->aLong(), (std::vector<int64_t>{1, 300, 3}));
    EXPECT_EQ(packed->aLong().capacity(), 3u);

    // Elements split by other fields still all arrive, in order.
    auto split = Decode<pbdson::CommonVector>(Hex("08 01 12 01 61 08 02 12 00 08 03"));
    EXPECT_EQ(split->aLong(), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(split->aString(), (std::vector<std::string>{"a", ""}));

    // A run whose tail is damaged fails as a whole, as any malformed input.
    const std::pair<int32_t, const char*> damaged[] = {
        {pbdson::ListCommonVector::kTypeKey, "0a 02 08 01 0a 05 08"},
        {pbdson::ListCommonVector::kTypeKey, "0a 02 08 01 0a"},
        {pbdson::PbEffect::kTypeKey, "20 01 20 ff ff"},
        {pbdson::PbEffect::kTypeKey, "20 01 20"},
    };
    // The first element is intact in each of these inputs. It must not come back as a partial
    // result: the answer is null together with an error text.
    for (const auto& [key, hex] : damaged) {
        SCOPED_TRACE(hex);
        std::string error;
        EXPECT_EQ(PbMethodSerializer::DeserializeBytes(key, Hex(hex), &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

// The type is picked at run time by its key, which lets one table mix rows for several message
// types.
struct ReadCase {
    const char* name;
    int32_t key;
    Bytes input;
    const char* reencoded;  // our encoding of what was read
};

// Covers the forms a reader must accept beyond the one our writer uses. An int32 varint too wide
// for its type is cut to its low 32 bits: 08 85 80 80 80 10 is 2^32 + 5 and gives 5. An int32 sent
// as eight bytes gets no such cut: it has to fit, and the failure table below holds the values
// that do not. Tags 73 and 74 open and close field 14 as a group.
TEST(PbMethodSerializerRead, AlternativeEncodingsGiveTheSameRecord) {
    const int32_t action = pbdson::PbAction::kTypeKey;
    const int32_t vector = pbdson::CommonVector::kTypeKey;
    const int32_t hero = pbdson::PbHero::kTypeKey;
    const int32_t user = pbdson::PbUser::kTypeKey;
    const std::vector<ReadCase> cases = {
        {"packed int64 block", vector, Hex("0a 03 01 02 03"), "08 01 08 02 08 03"},
        {"packed and unpacked mixed, in arrival order", vector, Hex("08 07 0a 02 01 02 12 00 08 09"),
         "08 07 08 01 08 02 08 09 12 00"},
        {"empty packed block adds nothing", vector, Hex("0a 00"), ""},
        {"int32 as a five-byte varint", action, Hex("08 ff ff ff ff 0f"), "08 ff ff ff ff ff ff ff ff ff 01"},
        {"int32 above 32 bits keeps the low bits", action, Hex("08 85 80 80 80 10"), "08 05"},
        {"int32 as four bytes", action, Hex("0d fe ff ff ff"), "08 fe ff ff ff ff ff ff ff ff 01"},
        {"int32 as eight bytes", action, Hex("09 fe ff ff ff ff ff ff ff"),
         "08 fe ff ff ff ff ff ff ff ff 01"},
        {"int32 maximum as eight bytes", action, Hex("09 ff ff ff 7f 00 00 00 00"), "08 ff ff ff ff 07"},
        {"int64 as four bytes is sign-extended", user, Hex("25 ff ff ff ff"),
         "20 ff ff ff ff ff ff ff ff ff 01"},
        {"int64 as eight bytes", user, Hex("21 00 00 00 00 01 00 00 00"), "20 80 80 80 80 10"},
        {"repeated int32 as four bytes", pbdson::PbMail::kTypeKey, Hex("25 02 00 00 00"), "20 02"},
        {"double narrowed to float", hero, Concat({Hex("21"), DoubleBytes(1.5)}), "25 00 00 c0 3f"},
        {"double infinity stays infinity", hero,
         Concat({Hex("21"), DoubleBytes(-std::numeric_limits<double>::infinity())}), "25 00 00 80 ff"},
        {"largest double that rounds to a float", hero,
         Concat({Hex("21"), DoubleBytes(static_cast<double>(std::numeric_limits<float>::max()))}),
         "25 ff ff 7f 7f"},
        {"packed float block", hero, Hex("22 08 00 00 80 3f 00 00 00 40"), "25 00 00 80 3f 25 00 00 00 40"},
        {"bool zero", pbdson::ClanMember::kTypeKey, Hex("40 00"), ""},
        {"nested message as a group", hero, Hex("73 08 05 74"), "72 02 08 05"},
        {"empty group is a present, empty message", hero, Hex("73 74"), "72 00"},
        {"group and counted block merge", hero, Hex("73 08 05 74 72 02 10 06"), "72 04 08 05 10 06"},
        {"repeated messages as groups", pbdson::ListCommonVector::kTypeKey, Hex("0b 08 01 0c 0b 0c"),
         "0a 02 08 01 0a 00"},
        {"nested groups", pbdson::PbListHero::kTypeKey, Hex("0b 73 08 05 74 0c"), "0a 04 72 02 08 05"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto message = PbMethodSerializer::DeserializeBytes(c.key, c.input, &error);
        // ASSERT, not EXPECT, because the message is dereferenced right after.
        ASSERT_NE(message, nullptr) << c.name << ": " << error;
        const auto bytes = PbMethodSerializer::SerializeToBytes(*message);
        ASSERT_TRUE(bytes.has_value()) << c.name;
        EXPECT_EQ(ToHex(*bytes), ToHex(Hex(c.reencoded))) << c.name;
    }
}

TEST(PbMethodSerializerRead, UnknownFieldsAreKeptRawInArrivalOrder) {
    // ResponseData knows only field 2: every other field, of any wire type, is kept as it came.
    const Bytes input =
        Hex("08 01"                       // 1: varint
            "12 00"                       // 2: an action
            "19 01 02 03 04 05 06 07 08"  // 3: eight bytes
            "22 01 00"                    // 4: counted
            "2b 08 01 33 34 2c"           // 5: a group holding a group
            "35 aa bb cc dd"              // 6: four bytes
            "c8 3e 09");                  // 1001: varint
    // An unknown group is kept whole, with its start tag 2b, its end tag 2c and the inner group
    // between them, so it can be written back without knowing its fields.
    const auto response = Decode<pbdson::ResponseData>(input);
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->aAction().size(), 1u);
    ASSERT_NE(response->GetUnknownFields(), nullptr);
    EXPECT_EQ(ToHex(*response->GetUnknownFields()),
              "08 01 19 01 02 03 04 05 06 07 08 22 01 00 2b 08 01 33 34 2c 35 aa bb cc dd c8 3e 09");
    // The action moves to the front although field 1 came before it. Only the order among the
    // unknown fields is kept, not their place relative to known ones.
    EXPECT_EQ(ToHex(Encode(*response)),
              "12 00 08 01 19 01 02 03 04 05 06 07 08 22 01 00 2b 08 01 33 34 2c 35 aa bb cc dd c8 3e 09");
}

// The tags are 78 for field 15 and b0 01 for field 22 (22 * 8 = 176), the two ends of the gap.
// Field 23 (b8 01) is known again, so an unknown number may lie between known ones.
TEST(PbMethodSerializerRead, ClanMemberKeepsFieldsFifteenToTwentyTwoAsUnknown) {
    const auto member = Decode<pbdson::ClanMember>(Hex("78 01 b0 01 02 50 03 b8 01 07"));
    ASSERT_TRUE(member.has_value());
    EXPECT_EQ(member->vip(), 3);
    EXPECT_EQ(member->clanDonated(), 7);
    ASSERT_NE(member->GetUnknownFields(), nullptr);
    EXPECT_EQ(ToHex(*member->GetUnknownFields()), "78 01 b0 01 02");
    EXPECT_EQ(ToHex(Encode(*member)), "50 03 b8 01 07 78 01 b0 01 02");
}

TEST(PbMethodSerializerRead, UnknownFieldsOfNestedMessagesStayWithThem) {
    const auto hero = Decode<pbdson::PbHero>(Hex("72 04 08 05 60 01"));  // bodyPart field 12 is unknown
    ASSERT_TRUE(hero.has_value());
    // The outer message must not collect what belongs to the nested one. Written at the outer
    // level, 60 01 would become field 12 of PbHero and change its meaning; here the count 04 still
    // covers it.
    EXPECT_EQ(hero->GetUnknownFields(), nullptr);
    ASSERT_NE(hero->bodyPart()->GetUnknownFields(), nullptr);
    EXPECT_EQ(ToHex(*hero->bodyPart()->GetUnknownFields()), "60 01");
    EXPECT_EQ(ToHex(Encode(*hero)), "72 04 08 05 60 01");
}

// ---- Failures

struct FailCase {
    const char* name;
    int32_t key;
    Bytes input;
};

// Each row breaks one rule. Some turn on a limit rather than on the end of input: in 0a 03 73 08
// 05 74 the end tag exists but lies outside the three-byte block, and in 0a 02 80 80 08 the byte
// that would finish the varint does. The bool with a high bit is 2^63 + 1, which cutting to low
// bits would turn into true. The two int32 rows are 2^31 and -2^31 - 1, one step past each end of
// the range.
TEST(PbMethodSerializerRead, MalformedInputFailsWithNoResult) {
    const int32_t action = pbdson::PbAction::kTypeKey;
    const int32_t vector = pbdson::CommonVector::kTypeKey;
    const int32_t hero = pbdson::PbHero::kTypeKey;
    const int32_t member = pbdson::ClanMember::kTypeKey;
    const std::vector<FailCase> cases = {
        {"ends inside a tag", action, Hex("88")},
        {"ends inside a varint", action, Hex("08 ff")},
        {"varint longer than ten bytes", action, Hex("08 ff ff ff ff ff ff ff ff ff ff 01")},
        {"tag beyond 32 bits", action, Hex("f8 ff ff ff ff 01 00")},
        {"field number 0", action, Hex("00 01")},
        {"wire type 6", action, Hex("0e 00")},
        {"wire type 7", action, Hex("0f 00")},
        {"ends inside four bytes", hero, Hex("25 00 00 80")},
        {"ends inside eight bytes", action, Hex("09 00 00 00")},
        {"ends inside a counted block", action, Hex("12 05 01 02")},
        {"block runs past its enclosing message", pbdson::ListCommonVector::kTypeKey,
         Hex("0a 03 12 05 61 62 63")},
        {"group runs past its enclosing message", pbdson::PbListHero::kTypeKey, Hex("0a 03 73 08 05 74")},
        {"int32 as counted block", action, Hex("0a 00")},
        {"int32 as group", action, Hex("0b 0c")},
        {"bytes as varint", action, Hex("10 01")},
        {"string as four bytes", pbdson::PbBodyPart::kTypeKey, Hex("55 00 00 00 00")},
        {"message as varint", hero, Hex("70 01")},
        {"message as four bytes", hero, Hex("75 00 00 00 00")},
        {"float as varint", hero, Hex("20 01")},
        {"float as group", hero, Hex("23 24")},
        {"repeated string as varint", vector, Hex("10 00")},
        {"repeated int64 as group", vector, Hex("0b 0c")},
        {"bool as four bytes", member, Hex("45 01 00 00 00")},
        {"bool as counted block", member, Hex("42 01 01")},
        {"bool value 2", member, Hex("40 02")},
        {"bool value with a high bit set", member, Hex("40 81 80 80 80 80 80 80 80 80 01")},
        {"eight bytes above int32 range", action, Hex("09 00 00 00 80 00 00 00 00")},
        {"eight bytes below int32 range", action, Hex("09 ff ff ff 7f ff ff ff ff")},
        {"finite double too large for a float", hero, Concat({Hex("21"), DoubleBytes(1e300)})},
        {"finite double just past float range", hero, Concat({Hex("21"), DoubleBytes(3.4028236e38)})},
        {"packed float block not a multiple of four", hero, Hex("22 03 00 00 80")},
        {"packed varint runs past its block", vector, Hex("0a 02 80 80 08")},
        {"end-group without start", action, Hex("0c")},
        {"end-group inside a counted message", hero, Hex("72 01 74")},
        {"group not closed", hero, Hex("73 08 05")},
        {"group closed with another number", hero, Hex("73 08 05 7c")},
        {"unknown group not closed", vector, Hex("2b 08 01")},
        {"unknown group closed with another number", vector, Hex("2b 34")},
        {"unknown group with a bad field inside", vector, Hex("2b 0e 2c")},
    };
    for (const auto& c : cases) {
        std::string error;
        // Both signs of failure are checked: no message, not even a partial one, and a text that
        // says why.
        EXPECT_EQ(PbMethodSerializer::DeserializeBytes(c.key, c.input, &error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(PbMethodSerializerRead, ErrorTextNamesTheTypeAndField) {
    std::string error;
    // The input is field 8 (tag 40) with value 2, which a bool does not accept.
    EXPECT_FALSE(Decode<pbdson::ClanMember>(Hex("40 02"), &error).has_value());
    EXPECT_NE(error.find("ClanMember"), std::string::npos) << error;
    EXPECT_NE(error.find("field 8"), std::string::npos) << error;
}

// Top-level field boundaries, found with an independent minimal walk of the encoding.
std::vector<size_t> TopLevelBoundaries(const Bytes& bytes) {
    // Starts with 0 because the empty prefix is a complete message too. For 08 05 12 00 the result
    // is 0, 2, 4.
    std::vector<size_t> out{0};
    size_t pos = 0;
    auto varint = [&] {
        uint64_t v = 0;
        for (int shift = 0;; shift += 7) {
            // The checked access throws at the end of the input instead of reading past it.
            const uint8_t b = bytes.at(pos++);
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
    };
    while (pos < bytes.size()) {
        const uint64_t tag = varint();
        // The low three bits are the wire type. The field number is of no interest here, since
        // only the length of the value decides where the next field starts.
        switch (tag & 7) {
            case 0:
                varint();
                break;
            case 2:
                // The call moves pos over the count's own bytes before the sum is formed, as the
                // right side of += is evaluated first. For 12 02 08 01, pos goes from 1 to 2
                // inside the call and then to 4.
                pos += varint();
                break;
            case 5:
                pos += 4;
                break;
            // Our writer uses neither eight-byte values nor groups. Without a known length the
            // walk cannot go on, so it reports and stops.
            default:
                ADD_FAILURE() << "unexpected wire type in our own encoding";
                return out;
        }
        out.push_back(pos);
    }
    return out;
}

// A cut is harmless only where one top-level field has ended and the next has not begun: the bytes
// before it are then a shorter but complete message. Of the cuts of 08 05 12 00, those at 0 and 2
// must decode and those at 1 and 3 must fail.
TEST(PbMethodSerializerRead, EveryTruncationFailsUnlessItEndsBetweenTopLevelFields) {
    ForEachType([]<class T>() {
        const Bytes full = Encode(Filled<T>());
        const std::vector<size_t> boundaries = TopLevelBoundaries(full);
        for (size_t length = 0; length < full.size(); ++length) {
            // A vector of its own, so the input really ends at the cut.
            const Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
            std::string error;
            const auto decoded = Decode<T>(prefix, &error);
            const bool boundary = std::find(boundaries.begin(), boundaries.end(), length) != boundaries.end();
            ASSERT_EQ(decoded.has_value(), boundary)
                << PbMethodSerializer::TypeName(T::kTypeKey) << " cut at " << length << ": " << error;
            if (decoded) {
                // Such a prefix holds whole fields already in the writer's order and form, so
                // encoding what was read must reproduce it.
                EXPECT_EQ(Encode(*decoded), prefix);
            }
        }
    });
}

// ---- Dispatch by key

TEST(PbMethodSerializerDispatch, KeysSelectTheRoutine) {
    pbdson::PbAction action;
    action.set_actionId(3);
    pbdson::WireWriter writer;
    PbMethodSerializer::Serialize(pbdson::PbAction::kTypeKey, &action, writer);
    EXPECT_EQ(ToHex(writer.bytes()), "08 03");

    // Keys outside the range 0 to kTypeCount - 1 are ignored: nothing is thrown and the writer
    // keeps the bytes it had.
    PbMethodSerializer::Serialize(-1, &action, writer);
    PbMethodSerializer::Serialize(PbMethodSerializer::kTypeCount, &action, writer);
    EXPECT_EQ(ToHex(writer.bytes()), "08 03");

    // With a valid key the message is checked. A null pointer or an object of another type than
    // the key stands for is an error, unlike an unknown key.
    EXPECT_THROW(PbMethodSerializer::Serialize(pbdson::PbAction::kTypeKey, nullptr, writer),
                 pbdson::ProtoError);
    EXPECT_THROW(PbMethodSerializer::Serialize(pbdson::CommonVector::kTypeKey, &action, writer),
                 pbdson::ProtoError);

    const Bytes input = Hex("08 03");
    pbdson::WireReader reader(input);
    const auto read = PbMethodSerializer::Deserialize(pbdson::PbAction::kTypeKey, reader);
    ASSERT_NE(read, nullptr);
    const auto* readAction = dynamic_cast<const pbdson::PbAction*>(read.get());
    ASSERT_NE(readAction, nullptr);
    EXPECT_EQ(readAction->actionId(), 3);

    // A new reader, because the first one has already used up the input.
    pbdson::WireReader again(input);
    EXPECT_EQ(PbMethodSerializer::Deserialize(54, again), nullptr);

    std::string error;
    // The byte-level call gives null for a key without a routine as well, but adds an error text
    // that the reader-level call has no place for.
    EXPECT_EQ(PbMethodSerializer::DeserializeBytes(54, input, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(PbMethodSerializerDispatch, ReadingIntoAMessageMergesAndFailsWithoutChangingIt) {
    pbdson::CommonVector target;
    target.aLong().push_back(1);
    target.aString().push_back("kept");

    const Bytes more = Hex("08 02");
    pbdson::WireReader reader(more);
    // Read adds to what the target already holds, so the 2 lands behind the 1 and the string list
    // is left alone.
    PbMethodSerializer::Read(target, reader);
    EXPECT_EQ(target.aLong(), (std::vector<int64_t>{1, 2}));

    // Field 1 with value 3 is intact, then comes a tag without its value. The 3 has been seen by
    // the time the read fails, yet it must not show up in the target.
    const Bytes broken = Hex("08 03 08");
    pbdson::WireReader bad(broken);
    EXPECT_THROW(PbMethodSerializer::Read(target, bad), pbdson::ProtoError);
    EXPECT_EQ(target.aLong(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(target.aString(), (std::vector<std::string>{"kept"}));

    pbdson::PbAction wrongType;
    pbdson::WireReader other(more);
    // This overload fills an object of the caller's, so its type has to match the key, as when
    // writing.
    EXPECT_THROW(PbMethodSerializer::Deserialize(pbdson::CommonVector::kTypeKey, wrongType, other),
                 pbdson::ProtoError);
}

TEST(PbMethodSerializerDispatch, TypedRoutinesNest) {
    // A message written by one routine inside a block read by another, as a caller splicing payloads.
    pbdson::CommonVector payload;
    payload.aString().push_back("hi");
    pbdson::WireWriter writer;
    writer.WriteTag(2, pbdson::WireType::LengthDelimited);
    // The length is not known until the payload is written. The mark remembers where the block
    // began, and EndBlock needs it to put the count in place; here the whole becomes 12 04 12 02
    // 68 69.
    const size_t mark = writer.BeginBlock();
    PbMethodSerializer::Write(payload, writer);
    writer.EndBlock(mark);

    pbdson::WireReader reader(writer.bytes());
    const auto tag = reader.ReadTag();
    EXPECT_EQ(tag.number, 2u);
    // Limits the reader to the counted bytes, so that the nested Read stops at their end. The
    // returned value is the limit that held before, and LeaveBlock must get it back to let the
    // caller read on.
    const size_t enclosing = reader.EnterBlock();
    pbdson::CommonVector back;
    PbMethodSerializer::Read(back, reader);
    reader.LeaveBlock(enclosing);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(back.aString(), payload.aString());
}

// ---- What a read may allocate

// The same entry over and over, as a hostile peer sends a list of empty records.
Bytes Repeated(const Bytes& entry, size_t times) {
    Bytes out;
    // The large cases repeat an entry millions of times; reserving the exact size avoids growing
    // the buffer on the way.
    out.reserve(entry.size() * times);
    for (size_t i = 0; i < times; ++i) out.insert(out.end(), entry.begin(), entry.end());
    return out;
}

struct AllowanceCase {
    // Becomes part of the test's name, for which GoogleTest accepts only letters, digits and
    // underscores, and no duplicates.
    const char* name;
    int32_t key;
    Bytes input;
};

// Two-byte entries that each cost far more than sixteen bytes once decoded, past the fixed slack.
const AllowanceCase kOverAllowance[] = {
    {"EmptyBattlesOfARecord", pbdson::PbListBattleResult::kTypeKey, Repeated(Hex("0A 00"), 1 << 22)},
    {"EmptyTurnsOfOneBattle", pbdson::PbListBattleResult::kTypeKey,
     Concat({Hex("0A 80 80 80 04"), Repeated(Hex("22 00"), 1 << 22)})},
    {"EmptyVectorsOfAReply", pbdson::ListCommonVector::kTypeKey, Repeated(Hex("0A 00"), 1 << 22)},
    {"EmptyVectorsInGroupForm", pbdson::ListCommonVector::kTypeKey, Repeated(Hex("0B 0C"), 1 << 22)},
    {"EmptyAttackersOneAfterAnother", pbdson::PbListBattleResult::kTypeKey,
     Repeated(Hex("0A 02 12 00"), 1 << 21)},
};

class PbMethodSerializerAllowance : public ::testing::TestWithParam<AllowanceCase> {};

// The inputs are well formed, about 8 MiB each, and would decode if memory were no concern. In the
// single-battle case the count 80 80 80 04 is 4 * 2^21 = 8388608, exactly the 2^22 two-byte turns
// that follow.
TEST_P(PbMethodSerializerAllowance, ListsOfEmptyEntriesAreRefusedBeforeTheyAllocate) {
    const AllowanceCase& c = GetParam();
    std::string error;
    EXPECT_EQ(PbMethodSerializer::DeserializeBytes(c.key, c.input, &error), nullptr);
    // Looks for the wording of the allowance error, since a refusal for any other reason would
    // also give null.
    EXPECT_NE(error.find("input bytes allow"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Hostile, PbMethodSerializerAllowance, ::testing::ValuesIn(kOverAllowance),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PbMethodSerializerAllowanceLimit, AFewEmptyEntriesAreReadAndTheLimitGrowsWithTheInput) {
    // Below the fixed slack an empty list entry is an ordinary value.
    const Bytes few = Repeated(Hex("0A 00"), 100);
    const auto list = Decode<pbdson::ListCommonVector>(few);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->aVector().size(), 100u);

    // A list within the allowance of its input is read and charged; one past it is refused.
    const size_t entry = sizeof(pbdson::CommonVector);
    // Keeps the subtraction below positive: the sizes are unsigned, and an entry costing no more
    // than its two bytes allow could never exceed the limit, however many were sent.
    static_assert(sizeof(pbdson::CommonVector) > 2 * pbdson::WireReader::kAllocationPerByte);
    // The smallest count whose cost beyond the per-byte allowance is larger than the slack. With
    // example values of 1000 for the slack, 48 for an entry and 16 per byte, each entry overdraws
    // 48 - 32 = 16; 1000 / 16 gives 62, and 63 entries overdraw 1008.
    const size_t over =
        pbdson::WireReader::kAllocationSlack / (entry - 2 * pbdson::WireReader::kAllocationPerByte) + 1;
    for (const size_t count : {size_t{1000}, over}) {
        const Bytes input = Repeated(Hex("0A 00"), count);
        pbdson::WireReader reader(input);
        const size_t allowance = reader.Allowance();
        pbdson::ListCommonVector read;
        // Checks the setup itself: 1000 entries must fall within the allowance and the computed
        // count outside it, so that both branches below are exercised.
        EXPECT_EQ(count == 1000, count * entry <= allowance) << entry;
        if (count * entry <= allowance) {
            PbMethodSerializer::Read(read, reader);
            // The charge is exact, one entry's size per element, which fits a list allocated once
            // at its final size.
            EXPECT_EQ(reader.Allowance(), allowance - count * entry);
        } else {
            EXPECT_THROW(PbMethodSerializer::Read(read, reader), pbdson::ProtoError);
            // Refused before any element was stored: the target is still empty, not filled up to
            // the limit.
            EXPECT_TRUE(read.aVector().empty());
        }
    }
}

TEST(PbMethodSerializerAllowanceLimit, EveryBattleRecordFixtureStaysWellInsideIt) {
    namespace fs = std::filesystem;
    // Counts the fixtures, as the loop would pass without checking anything if the directory held
    // no matching file.
    int read = 0;
    for (const auto& file : fs::directory_iterator(fs::path(KESTROW_TEST_DATA) / "battles")) {
        if (file.path().extension() != ".pb") continue;
        std::ifstream in(file.path(), std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration. The stream
        // is opened in binary mode so that no byte is translated.
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        pbdson::WireReader reader(bytes);
        const size_t allowance = reader.Allowance();
        pbdson::PbListBattleResult record;
        ASSERT_NO_THROW(PbMethodSerializer::Read(record, reader)) << file.path();
        // Real records cost a few times their bytes: half the factor is a margin kept on purpose.
        const size_t charged = allowance - reader.Allowance();
        // The slack is left out of this bound, so a small record cannot hide a high cost per byte
        // behind it.
        EXPECT_LE(charged, bytes.size() * pbdson::WireReader::kAllocationPerByte / 2) << file.path();
        ++read;
    }
    EXPECT_GT(read, 0);
}

}  // namespace
