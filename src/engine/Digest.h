#pragma once
// Digests of byte strings, in the text form manifests and cache names carry.
#include <cstddef>
#include <string>

#include "engine/Types.h"

namespace engine {

// The SHA-256 of size bytes at data as 64 lower-case hex digits.
std::string Sha256Hex(const void* data, size_t size);
inline std::string Sha256Hex(const Bytes& data) { return Sha256Hex(data.data(), data.size()); }

}  // namespace engine
