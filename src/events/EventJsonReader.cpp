/*
 * Turns loosely typed JSON from event replies into plain values. Find does each key lookup; Whole
 * holds the integer rule behind the int and long readers, and the number-list readers apply it to
 * each element. Status stands apart, because a default of 0 would make an unreadable reply look
 * successful. The array-text readers take a string out first and parse it as JSON of its own.
 */
#include "events/EventJsonReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "state/bonus/BonusModel.h"

namespace EventJsonReader {

namespace {

std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// A whole number in [lo, hi], or 0.
template <class T>
T Whole(const Json& value) {
    constexpr auto lo = std::numeric_limits<T>::min();
    constexpr auto hi = std::numeric_limits<T>::max();
    // nlohmann also counts unsigned values as integers, so this test has to come first: read as
    // int64_t, a value above 2^63-1 would turn negative and could pass the range check.
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        return v <= static_cast<uint64_t>(hi) ? static_cast<T>(v) : 0;
    }
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        return v >= static_cast<int64_t>(lo) && v <= static_cast<int64_t>(hi) ? static_cast<T>(v) : 0;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) return 0;
        // The bounds of 64-bit are not exact doubles: compare against them as doubles, half-open.
        if (d < static_cast<double>(lo) || d >= -static_cast<double>(lo)) return 0;
        if (d > static_cast<double>(hi)) return 0;
        return static_cast<T>(d);
    }
    if (value.is_string()) {
        const std::string text = Trimmed(value.get<std::string>());
        if (text.empty()) return 0;
        // from_chars accepts neither leading blanks nor a plus sign, hence the trimming and the
        // skipped character.
        const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
        const char* end = text.data() + text.size();
        T out = 0;
        auto [ptr, ec] = std::from_chars(begin, end, out);
        // The whole text has to be used up. For int, "12.0" stops at the point and is read again
        // as a double, giving 12; "1.5" gives 0, and so does "3000000000", which overflows here
        // and then fails the bounds check as a double.
        if (ec == std::errc() && ptr == end) return out;
        // "12.0" and "1e3" are numbers too: read them by the rule of JSON numbers.
        double d = 0;
        auto [dptr, dec] = std::from_chars(begin, end, d);
        if (dec != std::errc() || dptr != end) return 0;
        return Whole<T>(Json(d));
    }
    return 0;
}

// b has to be lower case already, since only a is folded. The cast matters because tolower is
// undefined for negative char values other than EOF.
bool EqualsNoCase(const std::string& a, const char* b) {
    const std::string_view other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == y;
           });
}

// A bad element becomes 0 and keeps its place, so positions still match: ["5", 2.5, 7] gives 5, 0,
// 7.
std::vector<int64_t> Longs(const Json& array) {
    std::vector<int64_t> out;
    if (!array.is_array()) return out;
    out.reserve(array.size());
    for (const Json& e : array) out.push_back(LongOf(e));
    return out;
}

}  // namespace

// The pointer leads into json and must not outlive it. A key holding null yields a pointer to that
// null, not nullptr.
const Json* Find(const Json& json, const char* key) {
    if (!json.is_object()) return nullptr;
    auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

std::string Text(const Json& json, const char* key) {
    const Json* v = Find(json, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

int IntOf(const Json& value) { return Whole<int32_t>(value); }

std::optional<int64_t> Status(const Json& reply) {
    const Json* status = Find(reply, "status");
    if (!status) return std::nullopt;
    if (status->is_number_unsigned()) {
        const uint64_t v = status->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(v);
    }
    if (status->is_number_integer()) return status->get<int64_t>();
    if (!status->is_string()) return std::nullopt;
    // No plus sign or fraction is accepted here: " 0 " reads as 0, but "+0" and "0.0" give
    // nothing.
    const std::string text = Trimmed(status->get<std::string>());
    int64_t out = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return out;
}

// An empty optional equals no value, so an unreadable status counts as failure.
bool Succeeded(const Json& reply) { return Status(reply) == int64_t{0}; }
int64_t LongOf(const Json& value) { return Whole<int64_t>(value); }

int Int(const Json& json, const char* key) {
    const Json* v = Find(json, key);
    return v ? IntOf(*v) : 0;
}

int64_t Long(const Json& json, const char* key) {
    const Json* v = Find(json, key);
    return v ? LongOf(*v) : 0;
}

float Float(const Json& json, const char* key) {
    const Json* v = Find(json, key);
    if (!v) return 0;
    double d = 0;
    if (v->is_number()) {
        d = v->get<double>();
    } else if (v->is_string()) {
        const std::string text = Trimmed(v->get<std::string>());
        const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
        auto [ptr, ec] = std::from_chars(begin, text.data() + text.size(), d);
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return 0;
    } else {
        return 0;
    }
    // from_chars also reads "inf" and "nan", and casting a double beyond float's range is
    // undefined, so both are caught first; 1e39 gives 0.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(d);
}

bool Bool(const Json& json, const char* key) {
    const Json* v = Find(json, key);
    if (!v || v->is_null()) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) {
        // The text is not trimmed, so " false " counts as true, as do "0" and "no".
        const std::string text = v->get<std::string>();
        if (EqualsNoCase(text, "true")) return true;
        if (EqualsNoCase(text, "false")) return false;
        return !text.empty();
    }
    // Numbers, arrays and objects have a non-empty text.
    return true;
}

const Json* Array(const Json& json, const char* key) {
    const Json* v = Find(json, key);
    return v && v->is_array() ? v : nullptr;
}

std::vector<int64_t> LongArrayOfText(const std::string& text) {
    if (text.empty()) return {};
    return Longs(engine::ReadJson(text));
}

std::vector<int> IntArrayOfText(const std::string& text) {
    std::vector<int> out;
    if (text.empty()) return out;
    const Json array = engine::ReadJson(text);
    if (!array.is_array()) return out;
    out.reserve(array.size());
    for (const Json& e : array) out.push_back(IntOf(e));
    return out;
}

// A real JSON array at key gives an empty list, because Text accepts only a string.
std::vector<int> IntArrayText(const Json& json, const char* key) { return IntArrayOfText(Text(json, key)); }

std::vector<int64_t> LongArrayText(const Json& json, const char* key) {
    return LongArrayOfText(Text(json, key));
}

BonusModel Reward(const std::vector<int64_t>& numbers) {
    if (numbers.empty()) return BonusModel();
    auto bm = BonusModel::ParseBonusPreview(numbers);
    return bm ? *bm : BonusModel();
}

}  // namespace EventJsonReader
