#pragma once
// Lenient cell readers for the JSON static tables (for the table parsers' .cpp files). A row is a JSON
// object; a cell is read from its text:
// - CellText: a string's content, a number's decimal text, "true"/"false", "null" for a JSON null; the
//   empty text when the key is missing or the cell holds an array or an object (or the row is no object).
// - CellOptText: the same, but no text at all when the key is missing.
// - CellInt / CellLong: the cell's text as a whole number in range ("12" and 12 read 12; "12.5", 12.5,
//   "x", a missing key read 0). CellDecimal: "." as the decimal point, 0 when missing or unparsable.
// - CellArray: a JSON array, or a text holding one (parsed a second time); an empty, missing or
//   unparsable cell gives an empty array.
// - IsNullText: the cell's text is exactly "null" (a missing key is not).
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "content/TableJson.h"

namespace dbcells {

using Json = tablejson::Json;
using Value = tablejson::Value;

inline const Value* Cell(const Value& row, std::string_view key) { return row.member(key); }

inline std::string TextOf(const Value& cell) {
    switch (cell.kind()) {
        case Value::Kind::String:
            return std::string(cell.str());
        case Value::Kind::Integer:
        case Value::Kind::Unsigned:
        case Value::Kind::Float:
            return tablejson::NumberText(cell);
        case Value::Kind::Boolean:
            return cell.boolean() ? "true" : "false";
        case Value::Kind::Null:
            return "null";
        default:
            return {};
    }
}

inline std::string CellText(const Value& row, std::string_view key) {
    const Value* cell = Cell(row, key);
    return cell ? TextOf(*cell) : std::string();
}

inline std::optional<std::string> CellOptText(const Value& row, std::string_view key) {
    const Value* cell = Cell(row, key);
    if (!cell) return std::nullopt;
    return TextOf(*cell);
}

inline bool IsNullText(const Value& row, std::string_view key) {
    const Value* cell = Cell(row, key);
    return cell && (cell->is_null() || (cell->is_string() && cell->str() == "null"));
}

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

inline std::optional<double> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A number cell as a whole number of type T, as its text reads: a whole number in range, else none (a
// decimal's text always has a point or an exponent).
template <class T>
std::optional<T> WholeOfNumber(const Value& cell) {
    if (cell.is_number_unsigned()) {
        const uint64_t u = cell.unsignedInteger();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(u);
    }
    if (cell.is_number_integer()) {
        const int64_t i = cell.integer();
        if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(i);
    }
    return std::nullopt;
}

// A string cell's text read in place; a number by its value, as its text would read; anything else
// (true, false, null, arrays and objects) as no number.
template <class T>
T CellWhole(const Value& row, std::string_view key, T fallback) {
    const Value* cell = Cell(row, key);
    if (!cell) return fallback;
    if (cell->is_string()) return ParseWhole<T>(cell->str()).value_or(fallback);
    if (cell->is_number()) return WholeOfNumber<T>(*cell).value_or(fallback);
    return fallback;
}

inline int CellInt(const Value& row, std::string_view key, int fallback = 0) {
    return CellWhole<int>(row, key, fallback);
}

inline int64_t CellLong(const Value& row, std::string_view key, int64_t fallback = 0) {
    return CellWhole<int64_t>(row, key, fallback);
}

// A number's value is what its written text reads back as (the text round-trips).
inline double CellDecimal(const Value& row, std::string_view key, double fallback = 0) {
    const Value* cell = Cell(row, key);
    if (!cell) return fallback;
    if (cell->is_string()) return ParseDecimal(cell->str()).value_or(fallback);
    if (cell->is_number()) return cell->number();
    return fallback;
}

inline float CellFloat(const Value& row, std::string_view key, float fallback = 0) {
    return static_cast<float>(CellDecimal(row, key, fallback));
}

inline Json CellArray(const Value& row, std::string_view key) {
    const Value* cell = Cell(row, key);
    if (!cell) return Json::array();
    if (cell->is_array()) return Json(*cell);
    if (!cell->is_string()) return Json::array();
    auto parsed = tablejson::TryParse(cell->str());
    return parsed && parsed->is_array() ? std::move(*parsed) : Json::array();
}

// A whole table text as JSON, nested at most tablejson::kMaxDepth deep; throws on malformed text, so the
// parse step fails.
inline Json ParseTable(const std::string& text) { return tablejson::Parse(text); }

}  // namespace dbcells
