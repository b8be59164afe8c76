#pragma once

// Reads protocol-buffers field encodings from a byte range. Every malformed or truncated input raises
// ProtoError; nothing is read past the end of the current counted block.
//
// The common cases (one- and two-byte tags, varints with ten bytes left in the block, fixed values)
// are inline; the rest and every failure are out of line in WireReader.cpp.
//
// A read may allocate at most kAllocationPerByte times its input plus kAllocationSlack: the decoder
// charges every element, nested message, text and byte run before it allocates it, so a few bytes of
// empty entries cannot turn into gigabytes. The slack covers the replies whose entries decode to many
// times their wire size (a chat channel of a thousand short messages takes over forty times its bytes).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "net/proto/SharedBytes.h"
#include "net/proto/WireFormat.h"

namespace pbdson {

class WireReader {
public:
    struct Tag {
        uint32_t number;
        WireType type;
    };

    static constexpr size_t kAllocationPerByte = 16;
    static constexpr size_t kAllocationSlack = size_t{32} << 20;

    explicit WireReader(std::span<const uint8_t> input)
        : input_(input), end_(input.size()), allowance_(AllowanceFor(input.size())) {}

    static constexpr size_t AllowanceFor(size_t inputBytes) {
        return inputBytes > (SIZE_MAX - kAllocationSlack) / kAllocationPerByte
                   ? SIZE_MAX
                   : inputBytes * kAllocationPerByte + kAllocationSlack;
    }
    // Takes bytes from what the read may still allocate; raises when they are not there.
    void Charge(size_t bytes) {
        if (bytes > allowance_) FailAllowance(bytes);
        allowance_ -= bytes;
    }
    // Raises when bytes are more than the read may still allocate; takes nothing.
    void Require(size_t bytes) const {
        if (bytes > allowance_) FailAllowance(bytes);
    }
    // What the read may still allocate.
    size_t Allowance() const { return allowance_; }

    // True at the end of the current counted block (the whole input at top level).
    bool AtEnd() const { return pos_ == end_; }
    size_t position() const { return pos_; }
    // Bytes left in the current counted block.
    size_t Remaining() const { return end_ - pos_; }

    // A field number of 0 or an undefined wire type (6, 7) raises.
    Tag ReadTag() {
        if (pos_ < end_) {
            const uint8_t first = input_[pos_];
            if (first < 0x80 && (first >> 3) != 0 && (first & 7) <= 5) {
                ++pos_;
                return {static_cast<uint32_t>(first >> 3), static_cast<WireType>(first & 7)};
            }
        }
        return ReadTagSlow();
    }
    // At most ten bytes.
    uint64_t ReadVarint() {
        if (pos_ < end_) {
            const uint8_t first = input_[pos_];
            if (first < 0x80) {
                ++pos_;
                return first;
            }
            if (end_ - pos_ >= 10) return ReadVarintUnchecked();
        }
        return ReadVarintSlow();
    }
    uint32_t ReadFixed32() {
        Need(4, "a four-byte value");
        const uint8_t* p = input_.data() + pos_;
        pos_ += 4;
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
               static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    }
    uint64_t ReadFixed64() {
        Need(8, "an eight-byte value");
        const uint8_t* p = input_.data() + pos_;
        pos_ += 8;
        uint64_t value = 0;
        for (int i = 7; i >= 0; --i) value = value << 8 | p[i];
        return value;
    }
    // A byte count and that many bytes.
    std::span<const uint8_t> ReadLengthDelimited() {
        const uint64_t length = ReadVarint();
        Need(length, "a counted block");
        const auto bytes = input_.subspan(pos_, static_cast<size_t>(length));
        pos_ += static_cast<size_t>(length);
        return bytes;
    }
    // The same, as a slice of one copy of the whole input that the first non-empty slice makes (and
    // charges); later slices share it.
    SharedBytes ReadShared() {
        const auto bytes = ReadLengthDelimited();
        if (bytes.empty()) return {};
        if (!shared_) ShareInput();
        const uint8_t* start = shared_.get() + (bytes.data() - input_.data());
        return SharedBytes(std::shared_ptr<const uint8_t>(shared_, start), bytes.size());
    }

    // Reads a byte count and makes the block it counts the current one; returns the enclosing end for
    // LeaveBlock, which must be called once the block is read through.
    size_t EnterBlock() {
        const uint64_t length = ReadVarint();
        Need(length, "a counted block");
        const size_t enclosing = end_;
        end_ = pos_ + static_cast<size_t>(length);
        return enclosing;
    }
    void LeaveBlock(size_t enclosingEnd) {
        if (!AtEnd()) Fail("counted block not read through");
        end_ = enclosingEnd;
    }

    // Skips the value of a field whose tag was just read. Nested groups are tracked without recursion,
    // so hostile nesting cannot exhaust the stack.
    void SkipValue(Tag tag);

    // Bytes already read, by position.
    std::span<const uint8_t> Slice(size_t from, size_t to) const { return input_.subspan(from, to - from); }

private:
    [[noreturn]] void Fail(const char* what) const;
    [[noreturn]] void FailNeed(const char* inside) const;
    [[noreturn]] void FailAllowance(size_t bytes) const;
    void Need(uint64_t count, const char* inside) const {
        if (end_ - pos_ < count) FailNeed(inside);
    }
    Tag ReadTagSlow();
    uint64_t ReadVarintSlow();
    void ShareInput();
    // Ten bytes are known to be left in the block.
    uint64_t ReadVarintUnchecked() {
        const uint8_t* p = input_.data() + pos_;
        uint64_t value = 0;
        for (int i = 0; i < 10; ++i) {
            const uint8_t byte = p[i];
            value |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
            if (byte < 0x80) {
                pos_ += static_cast<size_t>(i) + 1;
                return value;
            }
        }
        pos_ += 10;
        Fail("varint longer than ten bytes");
    }

    std::span<const uint8_t> input_;
    size_t pos_ = 0;
    size_t end_ = 0;
    size_t allowance_ = 0;
    // The copy of input_ that ReadShared slices; null until the first one.
    std::shared_ptr<const uint8_t> shared_;
};

}  // namespace pbdson
