#pragma once
// The JSON form of the protocol messages that pbtool reads and writes. A message is an object whose
// keys are its field names as the message tables give them: numbers (64-bit ones too) as JSON numbers,
// strings as strings, bools as true/false, repeated fields as arrays, bytes as base64, nested messages
// as objects. Fields holding their default (0, false, "", no elements) are left out, as on the wire;
// so are absent bytes and message fields, while present but empty ones are "" and {}.
// The unknown-field store, when there is one, is "_unknown" in base64. A float that JSON cannot hold
// is "NaN", "Infinity" or "-Infinity".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/proto/Message.h"

namespace pbjson {

// Both raise std::runtime_error with a one-line text on any failure: an unknown type, malformed bytes
// or JSON, a key that is not a field, a value of the wrong kind or out of range, bad base64.
std::string Decode(std::string_view typeName, std::span<const uint8_t> bytes);
pbdson::Bytes Encode(std::string_view typeName, std::string_view json);

std::string Base64(std::span<const uint8_t> bytes);
// Standard alphabet with padding; anything else raises.
pbdson::Bytes FromBase64(std::string_view text);

}  // namespace pbjson
