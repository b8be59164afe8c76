/*
 * Compares the bytes the wire writer produces with hand-written hex or with a second way of
 * writing the same thing. Varints, tags and fixed values are appended in call order. A block is
 * opened with BeginBlock, filled, and closed by handing its mark to EndBlock, after which its byte
 * count stands in front of the content. Nested blocks are closed from the inside out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "ProtoTestSupport.h"
#include "net/proto/WireWriter.h"

namespace {

using namespace prototest;

TEST(WireWriter, VarintsUseSevenBitsPerByte) {
    struct Case {
        uint64_t value;
        const char* hex;
    };
    // Seven bits go into each byte, the low ones first, with the top bit set on all but the last:
    // 300 is 2 * 128 + 44, so ac 02. Bit 63 is alone in the tenth byte.
    const Case cases[] = {
        {0, "00"},
        {1, "01"},
        {127, "7f"},
        {128, "80 01"},
        {300, "ac 02"},
        {16384, "80 80 01"},
        {0xFFFFFFFFu, "ff ff ff ff 0f"},
        {uint64_t{1} << 63, "80 80 80 80 80 80 80 80 80 01"},
        {std::numeric_limits<uint64_t>::max(), "ff ff ff ff ff ff ff ff ff 01"},
    };
    for (const Case& c : cases) {
        pbdson::WireWriter writer;
        writer.WriteVarint(c.value);
        EXPECT_EQ(ToHex(writer.bytes()), c.hex) << c.value;
    }
}

TEST(WireWriter, TagsAndFixedValuesAreLittleEndian) {
    pbdson::WireWriter writer;
    writer.WriteTag(1, pbdson::WireType::Varint);
    // 16 is the first field number whose tag needs two bytes: 16 * 8 + 2 = 130, written 82 01.
    writer.WriteTag(16, pbdson::WireType::LengthDelimited);
    writer.WriteFixed32(0x01020304);
    writer.WriteFixed64(0x0102030405060708);
    EXPECT_EQ(ToHex(writer.bytes()), "08 82 01 04 03 02 01 08 07 06 05 04 03 02 01");
}

TEST(WireWriter, BlocksGetTheirByteCountInFront) {
    // The lengths lie on both sides of the points where the count grows by a byte: 127 takes one,
    // 128 two, 16384 three and 2097152 four. The aa and bb around the block show whether its
    // neighbours stay intact.
    for (size_t length : {0u, 1u, 127u, 128u, 16383u, 16384u, 2097152u}) {
        pbdson::WireWriter writer;
        writer.WriteRaw(Hex("aa"));
        const size_t mark = writer.BeginBlock();
        writer.WriteRaw(Bytes(length, 0x55));
        writer.EndBlock(mark);
        writer.WriteRaw(Hex("bb"));

        pbdson::WireWriter expected;
        expected.WriteRaw(Hex("aa"));
        expected.WriteLengthDelimited(Bytes(length, 0x55));
        expected.WriteRaw(Hex("bb"));
        EXPECT_EQ(writer.bytes(), expected.bytes()) << length;
    }
}

TEST(WireWriter, NestedBlocksEachCountTheirOwnContent) {
    pbdson::WireWriter writer;
    const size_t outer = writer.BeginBlock();
    writer.WriteRaw(Bytes(200, 1));
    const size_t inner = writer.BeginBlock();
    writer.WriteRaw(Bytes(3, 2));
    writer.EndBlock(inner);
    writer.EndBlock(outer);
    const Bytes& out = writer.bytes();
    // The outer block counts the inner count byte as content: 200 + 1 + 3 = 204, which takes two
    // bytes. The inner count therefore stands at index 2 + 200 = 202.
    ASSERT_EQ(out.size(), 2u + 200u + 1u + 3u);
    EXPECT_EQ(out[0], 0xcc);  // 204 as a varint
    EXPECT_EQ(out[1], 0x01);
    EXPECT_EQ(out[202], 3);
}

}  // namespace
