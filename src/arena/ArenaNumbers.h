#pragma once
// Arena replies carry 64-bit numbers that the screens keep as 32-bit ones.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace ArenaNumbers {

// The value, held at the nearest end of the 32-bit range when beyond it.
inline int Int32(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace ArenaNumbers
