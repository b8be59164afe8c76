#pragma once

// Wire-level vocabulary shared by the writer, the reader and the codec.

#include <cstdint>
#include <stdexcept>

namespace pbdson {

enum class WireType : uint8_t {
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

// Raised by the writer, the reader and the per-type routines; the byte entry points of
// PbMethodSerializer catch it and report its text instead.
class ProtoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Largest field number the wire format allows.
inline constexpr uint32_t kMaxFieldNumber = (1u << 29) - 1;

}  // namespace pbdson
