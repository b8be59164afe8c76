// Agreement with an independent peer: the vectors under tests/data/proto were produced by protoc from
// pbdson.proto (see make_vectors.sh), with every field of every message set.

#include <gtest/gtest.h>

#include <string>

#include "ProtoTestSupport.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using namespace prototest;
using pbdson::PbMethodSerializer;

template <class T>
std::string NameOf() {
    // The type's name is also the name of its fixture file; it is turned into a std::string so
    // that paths can be joined with +.
    return std::string(PbMethodSerializer::TypeName(T::kTypeKey));
}

TEST(PeerVectors, EveryFieldOfEveryMessageIsWrittenAsThePeerWritesIt) {
    ForEachType([]<class T>() {
        const T record = Filled<T>();
        // Guards the coverage: a field left at its default would not be written, and the
        // comparison below would then say nothing about it.
        EXPECT_EQ(CountDefaults(record), 0) << NameOf<T>();
        EXPECT_EQ(ToHex(Encode(record)), ToHex(ReadFile("full/" + NameOf<T>() + ".bin"))) << NameOf<T>();
    });
}

TEST(PeerVectors, PeerBytesReadIntoKnownFieldsAndWriteBackUnchanged) {
    ForEachType([]<class T>() {
        const Bytes peer = ReadFile("full/" + NameOf<T>() + ".bin");
        std::string error;
        const auto decoded = Decode<T>(peer, &error);
        ASSERT_TRUE(decoded.has_value()) << NameOf<T>() << ": " << error;
        // Needed beside the byte comparison: a field the reader did not recognise would be kept
        // raw and written back, so the bytes could still match while the value never reached its
        // member.
        EXPECT_EQ(CountUnknownStores(*decoded), 0) << NameOf<T>();
        EXPECT_EQ(CountDefaults(*decoded), 0) << NameOf<T>();
        EXPECT_EQ(ToHex(Encode(*decoded)), ToHex(peer)) << NameOf<T>();
    });
}

// The same records in the other encodings the reader accepts: packed repeated numbers; four- and
// eight-byte integers with doubles for floats; eight-byte int32s; nested messages as groups.
TEST(PeerVectors, AlternativeEncodingsReadAsTheSameRecord) {
    // Each variant is a directory with one file per message type.
    for (const char* variant : {"packed", "fixed", "wide", "group"}) {
        ForEachType([variant]<class T>() {
            const Bytes alternative = ReadFile(std::string(variant) + "/" + NameOf<T>() + ".bin");
            std::string error;
            const auto decoded = Decode<T>(alternative, &error);
            ASSERT_TRUE(decoded.has_value()) << variant << " " << NameOf<T>() << ": " << error;
            EXPECT_EQ(CountUnknownStores(*decoded), 0) << variant << " " << NameOf<T>();
            // Compared with our encoding of the filled record, not with the input, because writing
            // always uses the one standard form and cannot reproduce these bytes.
            EXPECT_EQ(ToHex(Encode(*decoded)), ToHex(Encode(Filled<T>()))) << variant << " " << NameOf<T>();
        });
    }
}

// PbHero suits the check because it has both a list of floats, which packing and doubles alter,
// and a nested message, which the group form alters.
TEST(PeerVectors, VariantsReallyUseTheAlternativeWireTypes) {
    // Guards the fixtures: if protoc wrote them like the main ones they would prove nothing.
    for (const char* variant : {"packed", "fixed", "wide", "group"})
        EXPECT_NE(ReadFile(std::string(variant) + "/PbHero.bin"), ReadFile("full/PbHero.bin")) << variant;
}

struct Case {
    const char* file;
    const char* expected;  // our encoding, hex
};

// Small records whose point is what gets left out or kept: an empty payload, a negative id, zeros
// in lists, empty nested messages. Each is compared with the peer's file, so the expectation does
// not rest on our own reading of the format.
TEST(PeerVectors, HandWrittenRecordsMatchOurEncoding) {
    pbdson::RequestData request;
    pbdson::PbAction& a114 = request.actions().emplace_back();
    a114.set_actionId(114);
    pbdson::CommonVector one;
    one.aLong().push_back(1);
    a114.set_data(Encode(one));
    EXPECT_EQ(Encode(request), ReadFile("cases/RequestData.action114.bin"));
    // The same bytes spelled out, so that the record is also pinned without the file: 72 is 114,
    // and the payload 08 01 sits inside two counted blocks.
    EXPECT_EQ(ToHex(Encode(request)), "12 06 08 72 12 02 08 01");

    pbdson::PbAction empty;
    empty.set_data(Bytes{});
    EXPECT_EQ(Encode(empty), ReadFile("cases/PbAction.emptyData.bin"));

    pbdson::PbAction minusOne;
    minusOne.set_actionId(-1);
    EXPECT_EQ(Encode(minusOne), ReadFile("cases/PbAction.minusOne.bin"));

    pbdson::CommonVector zeros;
    zeros.aLong() = {0, 5};
    zeros.aString() = {"", "a"};
    EXPECT_EQ(Encode(zeros), ReadFile("cases/CommonVector.zeros.bin"));

    pbdson::ClanMember member;
    // Set in the reverse of the field order; vip (10) still has to be written before clanDonated
    // (23).
    member.set_clanDonated(7);
    member.set_vip(3);
    EXPECT_EQ(Encode(member), ReadFile("cases/ClanMember.vipAndDonated.bin"));

    pbdson::PbHero hero;
    hero.set_id(1);
    hero.set_bodyPart(pbdson::PbBodyPart{});
    EXPECT_EQ(Encode(hero), ReadFile("cases/PbHero.emptyBodyPart.bin"));

    pbdson::PbUser withEmptyClan;
    // Nothing in the nested message is set, but setting it at all makes it present, so a tag with
    // a zero count is expected.
    withEmptyClan.set_clanInfo(pbdson::CommonVector{});
    EXPECT_EQ(Encode(withEmptyClan), ReadFile("cases/PbUser.emptyClanInfo.bin"));

    pbdson::PbBattleResult noPets;
    noPets.set_teamWin(1);
    EXPECT_EQ(Encode(noPets), ReadFile("cases/PbBattleResult.noPets.bin"));
}

// The difference has to survive reading: a nested message that was not sent has no value, while
// one sent with zero length has a value whose fields are at their defaults.
TEST(PeerVectors, AbsentAndEmptyNestedMessagesStayApart) {
    const auto absent = Decode<pbdson::PbUser>(ReadFile("cases/PbUser.noClanInfo.bin"));
    ASSERT_TRUE(absent.has_value());
    EXPECT_EQ(absent->id(), 7);
    EXPECT_EQ(absent->name(), "x");
    EXPECT_FALSE(absent->clanInfo().has_value());
    EXPECT_FALSE(absent->info().has_value());
    EXPECT_FALSE(absent->userInfo().has_value());

    const auto empty = Decode<pbdson::PbUser>(ReadFile("cases/PbUser.emptyClanInfo.bin"));
    ASSERT_TRUE(empty.has_value());
    ASSERT_TRUE(empty->clanInfo().has_value());
    EXPECT_TRUE(empty->clanInfo()->aLong().empty());

    const auto hero = Decode<pbdson::PbHero>(ReadFile("cases/PbHero.emptyBodyPart.bin"));
    ASSERT_TRUE(hero.has_value() && hero->bodyPart().has_value());
    EXPECT_EQ(hero->bodyPart()->name(), "");
    // The number depends on which fields PbBodyPart has; a change to that message has to be
    // followed here.
    EXPECT_EQ(CountDefaults(*hero->bodyPart()), 11);
}

TEST(PeerVectors, EmptyEffectGroupKeepsItsPlace) {
    const Bytes peer = ReadFile("cases/PbListBattleResult.emptyEffectGroup.bin");
    const auto record = Decode<pbdson::PbListBattleResult>(peer);
    ASSERT_TRUE(record.has_value());
    // The checked at() calls throw if a level of the record is missing, which fails the test
    // instead of reading outside a list.
    const auto& attack = record->aBattle().at(0).aTurn().at(0).aAttack().at(0);
    ASSERT_EQ(attack.aListEffect().size(), 2u);
    // The empty group is an element like any other. If it were dropped, the group with effect 3
    // would slide from index 1 to 0.
    EXPECT_TRUE(attack.aListEffect()[0].aEffect().empty());
    ASSERT_EQ(attack.aListEffect()[1].aEffect().size(), 1u);
    EXPECT_EQ(attack.aListEffect()[1].aEffect()[0].effectId(), 3);
    EXPECT_EQ(Encode(*record), peer);
}

TEST(PeerVectors, UnknownFieldOneOfResponseDataComesBackAfterFieldTwo) {
    // A RequestData body read as ResponseData: its session (field 1) is unknown there.
    const auto response = Decode<pbdson::ResponseData>(ReadFile("cases/RequestData.session.bin"));
    ASSERT_TRUE(response.has_value());
    ASSERT_EQ(response->aAction().size(), 1u);
    EXPECT_EQ(response->aAction()[0].actionId(), 5);
    ASSERT_NE(response->GetUnknownFields(), nullptr);
    // Tag 0a, count 01 and the single byte 73: the session is kept in raw form, not interpreted as
    // text.
    EXPECT_EQ(ToHex(*response->GetUnknownFields()), "0a 01 73");
    // The session came from field 1 but is written behind the action, since known fields go first.
    // The bytes therefore differ in order from a RequestData body, though no field is lost.
    EXPECT_EQ(ToHex(Encode(*response)), "12 02 08 05 0a 01 73");
}

}  // namespace
