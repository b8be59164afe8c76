#include "content/TableJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/JsonReader.h"

namespace tablejson {
namespace {

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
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

const Json* Find(const Json& row, std::string_view key) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// A cell whose value is a text holding JSON of the wanted kind, or that kind itself.
std::optional<Json> NestedCell(const Json& row, std::string_view key, bool wantArray) {
    const Json* cell = Find(row, key);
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
    if (wantArray ? !parsed->is_array() : !parsed->is_object())
        throw TableError("cell \"" + std::string(key) + "\" holds no JSON " +
                         (wantArray ? "array" : "object"));
    return parsed;
}

}  // namespace

std::optional<Json> TryParse(std::string_view text, std::string* error) {
    Json root = engine::ReadJson(text, error);
    if (root.is_discarded()) return std::nullopt;
    return root;
}

OrderedJson ParseOrdered(std::string_view text) {
    std::string error;
    OrderedJson root = engine::ReadOrderedJson(text, &error);
    if (root.is_discarded()) throw TableError(error.empty() ? "not JSON" : error);
    return root;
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

std::optional<Json> NestedArray(const Json& row, std::string_view key) { return NestedCell(row, key, true); }

std::optional<Json> NestedObject(const Json& row, std::string_view key) {
    return NestedCell(row, key, false);
}

int ValueInt(const Json& value, int fallback) { return WholeOf<int>(value, fallback); }

const Json* MemberOf(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int MemberInt(const Json& object, std::string_view key) {
    const Json* v = MemberOf(object, key);
    return v ? ValueInt(*v) : 0;
}

std::string MemberText(const Json& object, std::string_view key) {
    const Json* v = MemberOf(object, key);
    return v ? ValueText(*v) : std::string();
}

int64_t ValueLong(const Json& value, int64_t fallback) { return WholeOf<int64_t>(value, fallback); }

double ValueDouble(const Json& value, double fallback) {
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

std::string ValueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::string();
}

std::vector<int> IntList(const Json& array) {
    std::vector<int> out;
    if (!array.is_array()) return out;
    out.reserve(array.size());
    for (const auto& v : array) out.push_back(ValueInt(v));
    return out;
}

std::vector<int64_t> LongList(const Json& array) {
    std::vector<int64_t> out;
    if (!array.is_array()) return out;
    out.reserve(array.size());
    for (const auto& v : array) out.push_back(ValueLong(v));
    return out;
}

}  // namespace tablejson
