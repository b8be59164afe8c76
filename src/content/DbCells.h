#pragma once
// Lenient cell readers for the JSON static tables (for the table parsers' .cpp files only: it brings
// in nlohmann). A row is a JSON object; a cell is read from its text:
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
#include <nlohmann/json.hpp>

#include "content/TableJson.h"
#include <optional>
#include <string>
#include <string_view>

namespace dbcells {

using Json = nlohmann::json;

inline const Json* Cell(const Json& row, std::string_view key) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
}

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

inline std::optional<std::string> CellOptText(const Json& row, std::string_view key) {
    const Json* cell = Cell(row, key);
    if (!cell) return std::nullopt;
    return TextOf(*cell);
}

inline bool IsNullText(const Json& row, std::string_view key) { return CellOptText(row, key) == "null"; }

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

inline Json CellArray(const Json& row, std::string_view key) {
    const Json* cell = Cell(row, key);
    if (!cell) return Json::array();
    if (cell->is_array()) return *cell;
    if (!cell->is_string()) return Json::array();
    auto parsed = tablejson::TryParse(cell->get_ref<const std::string&>());
    return parsed && parsed->is_array() ? std::move(*parsed) : Json::array();
}

// A whole table text as JSON, nested at most tablejson::kMaxDepth deep; throws on malformed text, so the
// parse step fails.
inline Json ParseTable(const std::string& text) { return tablejson::Parse(text); }

}  // namespace dbcells
