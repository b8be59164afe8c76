#pragma once

// Appends protocol-buffers field encodings to a byte buffer.

#include <cstddef>
#include <cstdint>
#include <span>

#include "net/proto/Message.h"
#include "net/proto/WireFormat.h"

namespace pbdson {

class WireWriter {
public:
    void WriteTag(uint32_t number, WireType type);
    void WriteVarint(uint64_t value);
    void WriteFixed32(uint32_t value);
    void WriteFixed64(uint64_t value);
    // A byte count followed by the bytes.
    void WriteLengthDelimited(std::span<const uint8_t> bytes);
    void WriteRaw(std::span<const uint8_t> bytes);
    // Grows the buffer by count bytes and returns where they start, for a caller that has worked out
    // exactly what it will write there.
    uint8_t* Extend(size_t count);

    // A counted block whose size is known only once its content is written: BeginBlock returns a mark,
    // EndBlock puts the byte count in front of everything written since.
    size_t BeginBlock();
    void EndBlock(size_t mark);

    const Bytes& bytes() const { return out_; }
    Bytes Take() { return std::move(out_); }

private:
    Bytes out_;
};

}  // namespace pbdson
