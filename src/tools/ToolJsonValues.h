#pragma once
// Scalars of the tools' own JSON records, for .cpp files only: every value is written as a JSON string
// of its decimal text, and read back from a JSON number or such a string; anything else reads 0.
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ToolJson {

using Node = nlohmann::ordered_json;

inline int64_t ReadLong(const Node& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? 0 : static_cast<int64_t>(u);
    }
    if (!v.is_string()) return 0;
    std::string_view s = v.get_ref<const std::string&>();
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? n : 0;
}

// A value outside 32 bits is no 32-bit whole number: 0.
inline int32_t ReadInt(const Node& v) {
    const int64_t n = ReadLong(v);
    return n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()
               ? 0
               : static_cast<int32_t>(n);
}

inline int64_t LongAt(const Node& obj, std::string_view key) {
    auto it = obj.find(key);
    return it == obj.end() ? 0 : ReadLong(*it);
}
inline int32_t IntAt(const Node& obj, std::string_view key) {
    auto it = obj.find(key);
    return it == obj.end() ? 0 : ReadInt(*it);
}
inline std::string TextAt(const Node& obj, std::string_view key) {
    auto it = obj.find(key);
    if (it == obj.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return {};
}
inline const Node* ArrayAt(const Node& obj, std::string_view key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_array() ? &*it : nullptr;
}

inline Node Text(int64_t n) { return Node(std::to_string(n)); }

template <class T>
Node TextArray(const std::vector<T>& values) {
    Node out = Node::array();
    for (T v : values) out.push_back(Text(v));
    return out;
}

}  // namespace ToolJson
