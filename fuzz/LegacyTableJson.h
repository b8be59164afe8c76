/*
 * Parses JSON text into nlohmann trees and reads typed values out of them, under two sets of
 * rules. The outer functions convert by the JSON type of the value, while those in the nested
 * namespace first turn a cell into text and then parse that text, so the same cell can read
 * differently in each and the two sets can't be merged. Parsing in both goes through the engine's
 * reader, whose discarded root means failure, passed on as nullopt or as a TableError. No state is
 * kept between calls.
 */
#pragma once
// The table readers' former form over nlohmann's tree, kept as the reference the differential fuzz target
// holds the current readers to: the same cell rules, parse and depth limit as they stood.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonReader.h"

namespace legacy {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Thrown for text that doesn't parse or holds the wrong kind of JSON; the scalar readers answer a
// bad value with a fallback instead.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Declared early because NestedCell calls TryParse before its definition. The default arguments
// belong here alone, since C++ doesn't allow the definitions to repeat them.
inline std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);
inline int ValueInt(const Json& value, int fallback = 0);
inline int64_t ValueLong(const Json& value, int64_t fallback = 0);
inline double ValueDouble(const Json& value, double fallback = 0);
inline std::string ValueText(const Json& value);

// Also strips form feed and vertical tab, which cells::Trimmed leaves in place. The result is a
// view into the caller's text and must not outlive it.
inline std::string_view Trim(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Accepts the text only if the number fills it: " +7 " gives 7, while "12a" stops at the "a" and
// gives nullopt, as do blank and out-of-range texts. The plus is removed by hand because
// from_chars doesn't take one.
template <class T>
inline std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Same rules as ParseWhole, with exponents allowed, so "1e3" is 1000. The finite check is needed
// because from_chars also reads "inf" and "nan".
inline std::optional<double> ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T WholeOf(const Json& value, T fallback) {
    if (value.is_number_integer()) {
        // nlohmann counts unsigned numbers as integers too, so they are split off first: one above
        // the int64_t maximum would turn negative if read as signed. For int, 3000000000 exceeds
        // 2147483647 and gives the fallback.
        if (value.is_number_unsigned()) {
            const auto v = value.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return fallback;
            return static_cast<T>(v);
        }
        const auto v = value.get<int64_t>();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return fallback;
        return static_cast<T>(v);
    }
    if (value.is_string()) {
        auto parsed = ParseWhole<T>(value.get_ref<const std::string&>());
        return parsed ? *parsed : fallback;
    }
    return fallback;
}

// Points into the row, so the result is good only while the row lives and isn't changed. Null
// means the key is missing or the row is no object; a JSON null is still returned as a cell.
inline const Json* Find(const Json& row, std::string_view key) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
}

inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// A cell whose value is a text holding JSON of the wanted kind, or that kind itself.
inline std::optional<Json> NestedCell(const Json& row, std::string_view key, bool wantArray) {
    const Json* cell = Find(row, key);
    // A missing cell, a JSON null and a blank text all count as absent and give nullopt; a cell of
    // the wrong kind throws instead.
    if (!cell || cell->is_null()) return std::nullopt;
    if (wantArray ? cell->is_array() : cell->is_object()) return *cell;
    if (!cell->is_string())
        throw TableError("cell \"" + std::string(key) + "\" holds no JSON " +
                         (wantArray ? "array" : "object"));
    const auto& text = cell->get_ref<const std::string&>();
    if (IsBlank(text)) return std::nullopt;
    std::string error;
    auto parsed = TryParse(text, &error);
    if (!parsed) throw TableError("cell \"" + std::string(key) + "\": " + error);
    // The text may be valid JSON and still the wrong kind: "{}" throws when an array is wanted.
    if (wantArray ? !parsed->is_array() : !parsed->is_object())
        throw TableError("cell \"" + std::string(key) + "\" holds no JSON " +
                         (wantArray ? "array" : "object"));
    return parsed;
}

// A discarded root is the reader's sign of failure, kept apart from a valid JSON null, which comes
// back as a value. The error pointer may be left null.
inline std::optional<Json> TryParse(std::string_view text, std::string* error) {
    Json root = engine::ReadJson(text, error);
    if (root.is_discarded()) return std::nullopt;
    return root;
}

// Keeps the members in the order of the text, where the plain Json type sorts them by key.
inline OrderedJson ParseOrdered(std::string_view text) {
    std::string error;
    OrderedJson root = engine::ReadOrderedJson(text, &error);
    if (root.is_discarded()) throw TableError(error.empty() ? "not JSON" : error);
    return root;
}

inline Json Parse(std::string_view text) {
    std::string error;
    auto parsed = TryParse(text, &error);
    if (!parsed) throw TableError(error);
    // The move is written out because the tree sits inside the optional and would otherwise be
    // copied.
    return std::move(*parsed);
}

// Checks the root alone; the rows inside may be of any kind. The table name appears only in the
// message for a root that isn't an array.
inline Json ParseRows(std::string_view text, std::string_view table) {
    Json rows = Parse(text);
    if (!rows.is_array()) throw TableError(std::string(table) + " is not a JSON array");
    return rows;
}

inline std::optional<Json> NestedArray(const Json& row, std::string_view key) {
    return NestedCell(row, key, true);
}

inline std::optional<Json> NestedObject(const Json& row, std::string_view key) {
    return NestedCell(row, key, false);
}

inline int ValueInt(const Json& value, int fallback) { return WholeOf<int>(value, fallback); }

inline const Json* MemberOf(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A missing member and one that doesn't convert both read as 0, so the caller can't tell them
// apart.
inline int MemberInt(const Json& object, std::string_view key) {
    const Json* v = MemberOf(object, key);
    return v ? ValueInt(*v) : 0;
}

inline std::string MemberText(const Json& object, std::string_view key) {
    const Json* v = MemberOf(object, key);
    return v ? ValueText(*v) : std::string();
}

inline int64_t ValueLong(const Json& value, int64_t fallback) { return WholeOf<int64_t>(value, fallback); }

// Takes any JSON number, whole ones included, or a decimal text; a value that isn't finite gives
// the fallback.
inline double ValueDouble(const Json& value, double fallback) {
    if (value.is_number()) {
        const double v = value.get<double>();
        return std::isfinite(v) ? v : fallback;
    }
    if (value.is_string()) {
        auto parsed = ParseDecimal(value.get_ref<const std::string&>());
        return parsed ? *parsed : fallback;
    }
    return fallback;
}

// Null, arrays and objects give an empty text, unlike cells::TextOf, which spells null out.
inline std::string ValueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::string();
}

// Each element keeps its place, with 0 for one that doesn't convert: [1, "x", "3"] becomes 1, 0,
// 3. Anything but an array gives an empty list.
inline std::vector<int> IntList(const Json& array) {
    std::vector<int> out;
    if (!array.is_array()) return out;
    out.reserve(array.size());
    for (const auto& v : array) out.push_back(ValueInt(v));
    return out;
}

inline std::vector<int64_t> LongList(const Json& array) {
    std::vector<int64_t> out;
    if (!array.is_array()) return out;
    out.reserve(array.size());
    for (const auto& v : array) out.push_back(ValueLong(v));
    return out;
}

// ---- Cells
namespace cells {

inline const Json* Cell(const Json& row, std::string_view key) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
}

// Null becomes the word "null", so it can't be told from a string with that content; arrays and
// objects become empty text.
inline std::string TextOf(const Json& cell) {
    switch (cell.type()) {
        case Json::value_t::string:
            return cell.get_ref<const std::string&>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
        case Json::value_t::boolean:
            return cell.dump();
        case Json::value_t::null:
            return "null";
        default:
            return {};
    }
}

inline std::string CellText(const Json& row, std::string_view key) {
    const Json* cell = Cell(row, key);
    return cell ? TextOf(*cell) : std::string();
}

// Nullopt stands for a missing cell only; an empty string or a nested array gives an empty text.
inline std::optional<std::string> CellOptText(const Json& row, std::string_view key) {
    const Json* cell = Cell(row, key);
    if (!cell) return std::nullopt;
    return TextOf(*cell);
}

// False for a missing cell, since an empty optional doesn't equal any text.
inline bool IsNullText(const Json& row, std::string_view key) { return CellOptText(row, key) == "null"; }

// For " 5 " the first and last kept positions are both 1, so the length is 1 - 1 + 1 = 1.
inline std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The text as a whole number of type T; nullopt when it is none or out of range.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Has no finite check, so "inf" is read as a value here, while the outer ParseDecimal gives
// nullopt.
inline std::optional<double> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Reads through the cell's text, so 12 and "12" both give 12, while 1.0 becomes "1.0" and falls
// back, as do true and null.
inline int CellInt(const Json& row, std::string_view key, int fallback = 0) {
    return ParseWhole<int>(CellText(row, key)).value_or(fallback);
}

inline int64_t CellLong(const Json& row, std::string_view key, int64_t fallback = 0) {
    return ParseWhole<int64_t>(CellText(row, key)).value_or(fallback);
}

inline double CellDecimal(const Json& row, std::string_view key, double fallback = 0) {
    return ParseDecimal(CellText(row, key)).value_or(fallback);
}

inline float CellFloat(const Json& row, std::string_view key, float fallback = 0) {
    return static_cast<float>(CellDecimal(row, key, fallback));
}

// Gives an empty array wherever NestedArray would report absence or throw: missing cell, wrong
// kind or malformed text. Callers can loop over the result without a check.
inline Json CellArray(const Json& row, std::string_view key) {
    const Json* cell = Cell(row, key);
    if (!cell) return Json::array();
    if (cell->is_array()) return *cell;
    if (!cell->is_string()) return Json::array();
    auto parsed = TryParse(cell->get_ref<const std::string&>());
    return parsed && parsed->is_array() ? std::move(*parsed) : Json::array();
}

// A whole table text as JSON, nested at most kMaxDepth deep; throws on malformed text, so the
// parse step fails.
inline Json ParseTable(const std::string& text) { return Parse(text); }

}  // namespace cells

}  // namespace legacy
