/*
 * Appends tags, varints, fixed-width values and counted blocks to one growing byte buffer, out_,
 * low-order bytes first. Tags and byte counts go through WriteVarint, while EndBlock writes its
 * count in place, because the content already follows it. Blocks may nest, provided the innermost
 * open one is ended first.
 */
#include "net/proto/WireWriter.h"

namespace pbdson {

namespace {

size_t VarintSize(uint64_t value) {
    size_t n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}

}  // namespace

void WireWriter::WriteTag(uint32_t number, WireType type) {
    WriteVarint((static_cast<uint64_t>(number) << 3) | static_cast<uint64_t>(type));
}

void WireWriter::WriteVarint(uint64_t value) {
    while (value >= 0x80) {
        // The low seven bits go out with the high bit set to mark that more follow: 300 becomes AC
        // 02.
        out_.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(value));
}

void WireWriter::WriteFixed32(uint32_t value) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WireWriter::WriteFixed64(uint64_t value) {
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WireWriter::WriteLengthDelimited(std::span<const uint8_t> bytes) {
    WriteVarint(bytes.size());
    WriteRaw(bytes);
}

void WireWriter::WriteRaw(std::span<const uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
}

// The pointer holds only until the buffer next grows, since growth may move the storage.
uint8_t* WireWriter::Extend(size_t count) {
    const size_t start = out_.size();
    out_.resize(start + count);
    return out_.data() + start;
}

// One byte is reserved for the count, which covers blocks under 128 bytes; a longer block is shifted
// to make room for the wider count.
size_t WireWriter::BeginBlock() {
    out_.push_back(0);
    return out_.size();
}

void WireWriter::EndBlock(size_t mark) {
    const uint64_t length = out_.size() - mark;
    const size_t width = VarintSize(length);
    // With 200 bytes of content the count needs two bytes, so one zero is inserted at mark and the
    // content moves up by one; C8 01 is then written from mark - 1. Marks of enclosing blocks lie
    // earlier and stay valid.
    if (width > 1) out_.insert(out_.begin() + static_cast<std::ptrdiff_t>(mark), width - 1, 0);
    uint8_t* p = out_.data() + (mark - 1);
    uint64_t value = length;
    while (value >= 0x80) {
        *p++ = static_cast<uint8_t>(value | 0x80);
        value >>= 7;
    }
    *p = static_cast<uint8_t>(value);
}

}  // namespace pbdson
