/*
 * Feeds hand-written bytes to the wire reader and checks the values it returns, the errors it
 * raises and how far it has moved. The reader works as a cursor: each call starts where the last
 * one stopped, so the order of calls in a test must follow the order of the bytes. Entering a
 * block narrows what can be read until the block is left again. The error cases go through
 * FailureOf, which turns a ProtoError into its text.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProtoTestSupport.h"
#include "net/proto/WireReader.h"

namespace {

using namespace prototest;
using pbdson::ProtoError;
using pbdson::WireReader;
using pbdson::WireType;

// Returns the error text, or an empty string when the step raised nothing. The caller searches for
// a non-empty phrase, so a step that wrongly succeeds fails its case too.
std::string FailureOf(const Bytes& input, void (*step)(WireReader&)) {
    WireReader reader(input);
    try {
        step(reader);
    } catch (const ProtoError& e) {
        return e.what();
    }
    return "";
}

TEST(WireReader, ReadsWhatTheWriterWrites) {
    // The bytes in order: tag 08 is field 1 with wire type 0; ac 02 is 0x2c + 2 * 128 = 300; nine
    // ff and 01 are 64 set bits; then four and eight bytes, lowest first; then a count of 3 and
    // its three bytes.
    const Bytes input =
        Hex("08 ac 02 ff ff ff ff ff ff ff ff ff 01 04 03 02 01 08 07 06 05 04 03 02 01 03 61 62 63");
    WireReader reader(input);
    const auto tag = reader.ReadTag();
    EXPECT_EQ(tag.number, 1u);
    EXPECT_EQ(tag.type, WireType::Varint);
    EXPECT_EQ(reader.ReadVarint(), 300u);
    EXPECT_EQ(reader.ReadVarint(), UINT64_MAX);
    EXPECT_EQ(reader.ReadFixed32(), 0x01020304u);
    EXPECT_EQ(reader.ReadFixed64(), 0x0102030405060708u);
    const auto text = reader.ReadLengthDelimited();
    EXPECT_EQ(ToHex(Bytes(text.begin(), text.end())), "61 62 63");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(WireReader, TruncationAndBadTagsRaise) {
    struct Case {
        const char* name;
        const char* input;
        void (*step)(WireReader&);
        const char* text;
    };
    // Tag 02 is field 0 with wire type 2, and 0e is field 1 with wire type 6. In 80 80 80 80 10
    // the last byte is shifted by 28 bits, which gives 2^32. In the last case five bytes do follow
    // the inner count, so only the three-byte limit of the outer block can refuse it.
    const Case cases[] = {
        {"varint", "ff ff", [](WireReader& r) { r.ReadVarint(); }, "input ends inside a varint"},
        {"eleven-byte varint", "ff ff ff ff ff ff ff ff ff ff 01", [](WireReader& r) { r.ReadVarint(); },
         "longer than ten bytes"},
        {"fixed32", "01 02 03", [](WireReader& r) { r.ReadFixed32(); }, "inside a four-byte value"},
        {"fixed64", "01 02 03 04 05 06 07", [](WireReader& r) { r.ReadFixed64(); },
         "inside an eight-byte value"},
        {"counted block", "05 01 02", [](WireReader& r) { r.ReadLengthDelimited(); },
         "inside a counted block"},
        {"empty tag", "", [](WireReader& r) { r.ReadTag(); }, "inside a tag"},
        {"field number 0", "02", [](WireReader& r) { r.ReadTag(); }, "field number 0"},
        {"wire type 6", "0e", [](WireReader& r) { r.ReadTag(); }, "undefined wire type"},
        {"tag over 32 bits", "80 80 80 80 10", [](WireReader& r) { r.ReadTag(); }, "tag out of range"},
        {"block inside a block", "03 05 01 02 03 04 05",
         [](WireReader& r) {
             r.EnterBlock();
             r.ReadLengthDelimited();
         },
         "runs past the end of its enclosing message"},
    };
    for (const Case& c : cases) {
        const std::string failure = FailureOf(Hex(c.input), c.step);
        EXPECT_NE(failure.find(c.text), std::string::npos) << c.name << ": " << failure;
    }
}

TEST(WireReader, BlocksLimitReadingUntilLeft) {
    const Bytes input = Hex("02 08 01 10 02");
    WireReader reader(input);
    // The value returned here must go back to LeaveBlock, which restores the earlier limit. The
    // block is 08 01, and the tag 10 of field 2 lies behind it.
    const size_t enclosing = reader.EnterBlock();
    EXPECT_FALSE(reader.AtEnd());
    reader.ReadTag();
    reader.ReadVarint();
    EXPECT_TRUE(reader.AtEnd());
    reader.LeaveBlock(enclosing);
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadTag().number, 2u);
}

TEST(WireReader, SkipsValuesOfEveryWireType) {
    const Bytes input =
        Hex("08 96 01 11 01 02 03 04 05 06 07 08 1a 02 aa bb 23 08 01 2b 2c 24 2d 01 02 03 04 30");
    WireReader reader(input);
    // SkipValue expects the tag to have been read already. The fourth value is a group, 23 to 24,
    // that holds a varint and another empty group, so the skip has to match the nested end tag
    // before its own. One wrong length would leave the reader off the tag 30 of field 6.
    for (int i = 0; i < 5; ++i) reader.SkipValue(reader.ReadTag());
    EXPECT_EQ(reader.ReadTag().number, 6u);
}

TEST(WireReader, DeeplyNestedGroupsAreSkippedWithoutRecursion) {
    constexpr int depth = 200000;
    Bytes input;
    for (int i = 0; i < depth; ++i) input.push_back(0x0b);  // start group 1
    input.push_back(0x08);
    input.push_back(0x01);
    for (int i = 0; i < depth; ++i) input.push_back(0x0c);  // end group 1
    WireReader reader(input);
    reader.SkipValue(reader.ReadTag());
    EXPECT_TRUE(reader.AtEnd());

    // With one end tag gone the outermost group never closes, and the skip must raise when the
    // input runs out.
    input.pop_back();
    WireReader unclosed(input);
    EXPECT_THROW(unclosed.SkipValue(unclosed.ReadTag()), ProtoError);
}

}  // namespace
