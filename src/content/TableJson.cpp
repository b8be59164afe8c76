#include "content/TableJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tablejson {
namespace {

// The standard tree builder with a depth check on every object and array it opens.
template <class J>
class DepthLimitedSax {
public:
    explicit DepthLimitedSax(J& root) : m_dom(root, false) {}

    bool null() { return m_dom.null(); }
    bool boolean(bool v) { return m_dom.boolean(v); }
    bool number_integer(J::number_integer_t v) { return m_dom.number_integer(v); }
    bool number_unsigned(J::number_unsigned_t v) { return m_dom.number_unsigned(v); }
    bool number_float(J::number_float_t v, const J::string_t& s) { return m_dom.number_float(v, s); }
    bool string(J::string_t& v) { return m_dom.string(v); }
    bool binary(J::binary_t& v) { return m_dom.binary(v); }
    bool start_object(std::size_t n) { return Enter() && m_dom.start_object(n); }
    bool key(J::string_t& v) { return m_dom.key(v); }
    bool end_object() {
        --m_depth;
        return m_dom.end_object();
    }
    bool start_array(std::size_t n) { return Enter() && m_dom.start_array(n); }
    bool end_array() {
        --m_depth;
        return m_dom.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        m_error = ex.what();
        return false;
    }

    const std::string& error() const { return m_error; }

private:
    bool Enter() {
        if (++m_depth > kMaxDepth) {
            m_error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<J> m_dom;
    int m_depth = 0;
    std::string m_error;
};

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

template <class J>
std::optional<J> TryParseAs(std::string_view text, std::string* error) {
    J root;
    DepthLimitedSax<J> sax(root);
    const bool ok =
        J::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json, true);
    if (!ok || root.is_discarded()) {
        if (error) *error = sax.error().empty() ? "not JSON" : sax.error();
        return std::nullopt;
    }
    return root;
}

}  // namespace

std::optional<Json> TryParse(std::string_view text, std::string* error) {
    return TryParseAs<Json>(text, error);
}

OrderedJson ParseOrdered(std::string_view text) {
    std::string error;
    auto parsed = TryParseAs<OrderedJson>(text, &error);
    if (!parsed) throw TableError(error);
    return std::move(*parsed);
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
