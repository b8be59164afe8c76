/*
 * Reads table JSON under two policies. Structure is strict: Parse, ParseRows and the nested-cell
 * readers throw TableError when a document or cell does not hold the wanted kind. Single values
 * are lenient: the Value, Member and List functions also accept numeric text and give a default
 * instead of throwing. ParseRows yields the rows, NestedArray and NestedObject open the cells of a
 * row, and the value functions read what is inside.
 */
#include "content/TableJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tablejson {

namespace {

std::string_view TrimText(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first. The
// rest must be used up completely: " +42 " gives 42, while "42a", "4.0" and a number too large for
// T give nothing.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = TrimText(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
    text = TrimText(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" as doubles, so the finite test is what turns them
    // away.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T WholeOf(const Value& value, T fallback) {
    if (value.is_number_unsigned()) {
        const uint64_t v = value.unsignedInteger();
        // Compared in unsigned 64 bits before the cast, so a large value cannot wrap: 3000000000
        // gives the fallback as int and stays 3000000000 as int64_t.
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return fallback;
        return static_cast<T>(v);
    }
    if (value.is_number_integer()) {
        const int64_t v = value.integer();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return fallback;
        return static_cast<T>(v);
    }
    if (value.is_string()) return ParseWhole<T>(value.str()).value_or(fallback);
    // Nothing is rounded or converted here: a value that is neither an integer nor text gives the
    // fallback.
    return fallback;
}

// A cell whose value is a text holding JSON of the wanted kind, or that kind itself.
std::optional<Json> NestedCell(const Value& row, std::string_view key, bool wantArray) {
    const Value* cell = row.member(key);
    if (!cell || cell->is_null()) return std::nullopt;
    if (wantArray ? cell->is_array() : cell->is_object()) return Json(*cell);
    const char* kind = wantArray ? "array" : "object";
    if (!cell->is_string()) throw TableError("cell \"" + std::string(key) + "\" holds no JSON " + kind);
    // Must come before the parse: blank text is not JSON and would otherwise fail the load instead
    // of counting as an empty cell.
    if (TrimText(cell->str()).empty()) return std::nullopt;
    std::string error;
    auto parsed = TryParse(cell->str(), &error);
    if (!parsed) throw TableError("cell \"" + std::string(key) + "\": " + error);
    // Valid JSON can still be the wrong kind: with wantArray set, "[1,2]" is returned, while "{}"
    // or "null" throws.
    if (wantArray ? !parsed->is_array() : !parsed->is_object())
        throw TableError("cell \"" + std::string(key) + "\" holds no JSON " + kind);
    return parsed;
}

}  // namespace

std::optional<Json> TryParse(std::string_view text, std::string* error) {
    return engine::jsonindex::Read(text, error);
}

Json Parse(std::string_view text) {
    std::string error;
    auto parsed = TryParse(text, &error);
    if (!parsed) throw TableError(error);
    return std::move(*parsed);
}

Json ParseRows(std::string_view text, std::string_view table) {
    Json rows = Parse(text);
    if (!rows.is_array()) throw TableError(std::string(table) + " is not a JSON array");
    return rows;
}

std::optional<Json> NestedArray(const Value& row, std::string_view key) { return NestedCell(row, key, true); }

std::optional<Json> NestedObject(const Value& row, std::string_view key) {
    return NestedCell(row, key, false);
}

int ValueInt(const Value& value, int fallback) { return WholeOf<int>(value, fallback); }

int64_t ValueLong(const Value& value, int64_t fallback) { return WholeOf<int64_t>(value, fallback); }

// Infinities and NaN give the fallback, whether they come as numbers or as text, so a finite
// fallback guarantees a finite result.
double ValueDouble(const Value& value, double fallback) {
    if (value.is_number()) {
        const double v = value.number();
        return std::isfinite(v) ? v : fallback;
    }
    if (value.is_string()) return ParseDecimal(value.str()).value_or(fallback);
    return fallback;
}

// Null, arrays and objects give empty text, so the result does not tell them from an empty string.
std::string ValueText(const Value& value) {
    if (value.is_string()) return std::string(value.str());
    if (value.is_number()) return NumberText(value);
    if (value.is_boolean()) return value.boolean() ? "true" : "false";
    return std::string();
}

const Value* MemberOf(const Value& object, std::string_view key) { return object.member(key); }

// A member that is present but unreadable gives 0 as well; use MemberOf where absence has to be
// told apart.
int MemberInt(const Value& object, std::string_view key) {
    const Value* v = object.member(key);
    return v ? ValueInt(*v) : 0;
}

std::string MemberText(const Value& object, std::string_view key) {
    const Value* v = object.member(key);
    return v ? ValueText(*v) : std::string();
}

// An unusable element becomes 0 and is not dropped, so positions match the source: [1, "x", "3"]
// gives 1, 0, 3.
std::vector<int> IntList(const Value& array) {
    std::vector<int> out;
    if (!array.is_array()) return out;
    out.reserve(array.size());
    for (const Value& v : array) out.push_back(ValueInt(v));
    return out;
}

// Values beyond int survive here: 3000000000 is kept, where IntList would store 0.
std::vector<int64_t> LongList(const Value& array) {
    std::vector<int64_t> out;
    if (!array.is_array()) return out;
    out.reserve(array.size());
    for (const Value& v : array) out.push_back(ValueLong(v));
    return out;
}

}  // namespace tablejson
