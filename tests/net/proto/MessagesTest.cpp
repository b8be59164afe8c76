// The shape the 54 messages share: defaults, accessors, the unknown-field store and the type keys.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ProtoTestSupport.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using namespace prototest;
using pbdson::PbMethodSerializer;

// Deduces F from the type of the argument, whose value is not used; M has to be named by the
// caller because it cannot be deduced.
template <class M, class... F>
int FieldCount(pbdson::Fields<F...>) {
    return sizeof...(F);
}

TEST(Messages, ConstructionGivesEveryDefaultAndNoUnknownStore) {
    int fields = 0;
    ForEachType([&]<class T>() {
        const T message;
        const int count = FieldCount<T>(typename pbdson::FieldTable<T>::type{});
        // Equal counts mean that every field in the type's table still holds its default.
        EXPECT_EQ(CountDefaults(message), count) << PbMethodSerializer::TypeName(T::kTypeKey);
        EXPECT_EQ(message.GetUnknownFields(), nullptr);
        fields += count;
    });
    // The total over all types changes when a field is added to or dropped from any table, even
    // though the checks per type would still agree.
    EXPECT_EQ(fields, 319);
}

TEST(Messages, AccessorsReadAndWriteTheFields) {
    pbdson::PbAction action;
    action.set_actionId(205);
    action.set_data(Bytes{1, 2});
    EXPECT_EQ(action.actionId(), 205);
    EXPECT_EQ(action.data(), (Bytes{1, 2}));
    // An absent value is distinct from an empty byte string, so clearing is done with nullopt.
    action.set_data(std::nullopt);
    EXPECT_FALSE(action.data().has_value());

    pbdson::PbUser user;
    pbdson::CommonVector clan;
    clan.aString().push_back("guild");
    user.set_clanInfo(clan);
    EXPECT_EQ(user.clanInfo()->aString().at(0), "guild");

    // A list accessor hands out the message's own list, never a new one.
    pbdson::CommonVector vector;
    auto* list = &vector.aLong();
    vector.aLong().push_back(9);
    EXPECT_EQ(list, &vector.aLong());
    // as_const selects the const accessor, which must see the value added through the mutable one.
    EXPECT_EQ(std::as_const(vector).aLong().at(0), 9);
}

TEST(Messages, UnknownStoreExistsOnlyWhenAskedOrFilled) {
    pbdson::CommonVector vector;
    EXPECT_EQ(vector.GetUnknownFields(), nullptr);
    EXPECT_EQ(vector.GetUnknownFields(false), nullptr);
    // Passing true creates the store, still empty; later calls without an argument return that
    // same object.
    pbdson::Bytes* store = vector.GetUnknownFields(true);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->empty());
    EXPECT_EQ(vector.GetUnknownFields(), store);

    // Tag 08 is field 1 as a varint, which this message knows, so decoding leaves no store behind.
    const auto read = Decode<pbdson::CommonVector>(Hex("08 01"));
    EXPECT_EQ(read->GetUnknownFields(), nullptr);
}

TEST(Messages, CopiesAreIndependentValues) {
    // 72 is field 14, length-delimited, and its two bytes 08 05 set mouth to 5. The tag f8 07 is
    // 0x78 + 7 * 128 = 1016 = 127 * 8, so field 127 as a varint.
    const auto hero = Decode<pbdson::PbHero>(Hex("72 02 08 05 f8 07 01"));  // field 127 unknown
    ASSERT_TRUE(hero.has_value());
    pbdson::PbHero copy = *hero;
    pbdson::PbBodyPart part = *copy.bodyPart();
    part.set_mouth(6);
    copy.set_bodyPart(part);
    // With the copy's store emptied, its encoding ends after the body part, while the original
    // keeps its three unknown bytes.
    copy.GetUnknownFields()->clear();
    EXPECT_EQ(hero->bodyPart()->mouth(), 5);
    EXPECT_EQ(ToHex(*hero->GetUnknownFields()), "f8 07 01");
    EXPECT_EQ(ToHex(Encode(copy)), "72 02 08 06");
}

TEST(Messages, TypeKeysArePositionsInTheSortedNames) {
    struct Key {
        int32_t key;
        const char* name;
    };
    // A sample of keys, including the first and the last. A new name shifts the key of every name
    // sorted after it, so these numbers have to follow.
    const Key table[] = {
        {0, "ActivityLog"},  {1, "BigListCommonVector"}, {8, "CommonVector"},        {12, "ListCommonVector"},
        {17, "Login"},       {19, "PbAction"},           {38, "PbListBattleResult"}, {48, "PbUser"},
        {50, "RequestData"}, {51, "ResponseData"},       {52, "TopBattle"},          {53, "Tower"}};
    for (const Key& k : table) {
        EXPECT_EQ(PbMethodSerializer::TypeName(k.key), k.name);
        EXPECT_EQ(PbMethodSerializer::KeyOfName(k.name), k.key);
    }
    ForEachType([]<class T>() {
        const std::string name(PbMethodSerializer::TypeName(T::kTypeKey));
        EXPECT_EQ(PbMethodSerializer::GetKeyImpl(typeid(T)), T::kTypeKey) << name;
        EXPECT_EQ(PbMethodSerializer::KeyOfName(name), T::kTypeKey);
        // The name in the table is the class's own (its mangled name ends in it).
        const std::string mangled = typeid(T).name();
        // In the mangled form a name follows its length, as in "6PbUserE". The length matters:
        // "12CommonVectorE" does not match inside "19BigListCommonVectorE".
        EXPECT_NE(mangled.find(std::to_string(name.size()) + name + "E"), std::string::npos)
            << name << " " << mangled;
    });
    // Lookups that find nothing return -1 or an empty name instead of failing. The Message base
    // has no key of its own, 54 is one past the last key, and names are case-sensitive.
    EXPECT_EQ(PbMethodSerializer::GetKeyImpl(typeid(int)), -1);
    EXPECT_EQ(PbMethodSerializer::GetKeyImpl(typeid(pbdson::Message)), -1);
    EXPECT_EQ(PbMethodSerializer::TypeName(-1), "");
    EXPECT_EQ(PbMethodSerializer::TypeName(54), "");
    EXPECT_EQ(PbMethodSerializer::KeyOfName("PbNothing"), -1);
    EXPECT_EQ(PbMethodSerializer::KeyOfName("pbaction"), -1);
}

// A type the codec does not know cannot be written.
class NotAProtocolMessage final : public pbdson::Message {};

TEST(Messages, OnlyTheKnownTypesAreWritten) {
    std::string error;
    // Deriving from Message is enough to compile, so the refusal comes at run time, as an empty
    // result with the reason in error.
    EXPECT_FALSE(PbMethodSerializer::SerializeToBytes(NotAProtocolMessage{}, &error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
