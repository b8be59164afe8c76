#pragma once

// Reads protocol-buffers field encodings from a byte range. Every malformed or truncated input raises
// ProtoError; nothing is read past the end of the current counted block.

#include <cstddef>
#include <cstdint>
#include <span>

#include "net/proto/WireFormat.h"

namespace pbdson {

class WireReader {
public:
    struct Tag {
        uint32_t number;
        WireType type;
    };

    explicit WireReader(std::span<const uint8_t> input);

    // True at the end of the current counted block (the whole input at top level).
    bool AtEnd() const { return pos_ == end_; }
    size_t position() const { return pos_; }

    // A field number of 0 or an undefined wire type (6, 7) raises.
    Tag ReadTag();
    // At most ten bytes.
    uint64_t ReadVarint();
    uint32_t ReadFixed32();
    uint64_t ReadFixed64();
    // A byte count and that many bytes.
    std::span<const uint8_t> ReadLengthDelimited();

    // Reads a byte count and makes the block it counts the current one; returns the enclosing end for
    // LeaveBlock, which must be called once the block is read through.
    size_t EnterBlock();
    void LeaveBlock(size_t enclosingEnd);

    // Skips the value of a field whose tag was just read. Nested groups are tracked without recursion,
    // so hostile nesting cannot exhaust the stack.
    void SkipValue(Tag tag);

    // Bytes already read, by position.
    std::span<const uint8_t> Slice(size_t from, size_t to) const { return input_.subspan(from, to - from); }

private:
    [[noreturn]] void Fail(const char* what) const;
    void Need(size_t count, const char* inside) const;

    std::span<const uint8_t> input_;
    size_t pos_ = 0;
    size_t end_ = 0;
};

}  // namespace pbdson
