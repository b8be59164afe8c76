#pragma once
// The ranges a request's numbers must lie in before a kept state does any arithmetic with them: a count
// is 1 to kMaxCount, a table key or a 32-bit id 0 to kMaxKey. Products and sums of counts and prices are
// taken checked, so a number outside these never wraps into a price the player seems to pay.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace devserver::RequestBounds {

inline constexpr int64_t kMaxCount = 1'000'000;
inline constexpr int64_t kMaxKey = std::numeric_limits<int32_t>::max();

// asked[at] when it lies in [low, high]; nullopt when it is missing or outside.
inline std::optional<int64_t> Within(const std::vector<int64_t>& asked, size_t at, int64_t low,
                                     int64_t high) {
    if (at >= asked.size() || asked[at] < low || asked[at] > high) return std::nullopt;
    return asked[at];
}

inline std::optional<int64_t> Count(const std::vector<int64_t>& asked, size_t at) {
    return Within(asked, at, 1, kMaxCount);
}

inline std::optional<int> Key(const std::vector<int64_t>& asked, size_t at) {
    const auto key = Within(asked, at, 0, kMaxKey);
    return key ? std::optional<int>(static_cast<int>(*key)) : std::nullopt;
}

// a x b and a + b, or nullopt when the result leaves 64 bits.
inline std::optional<int64_t> Product(int64_t a, int64_t b) {
    int64_t out = 0;
    return __builtin_mul_overflow(a, b, &out) ? std::nullopt : std::optional<int64_t>(out);
}
inline std::optional<int64_t> Sum(int64_t a, int64_t b) {
    int64_t out = 0;
    return __builtin_add_overflow(a, b, &out) ? std::nullopt : std::optional<int64_t>(out);
}

}  // namespace devserver::RequestBounds
