/*
 * Reads and writes a JSON object whose values may be held as text or in their own type. The object
 * lives in one of two forms: its own node, or a row of a parsed table read in place. Getters look
 * a key up through Find, which hides the form behind Found, and convert leniently, falling back to
 * 0, false or empty. Setters go through impl(), which first turns a row into a node, so a table
 * row is copied whole only when it is changed.
 */
#include "battle/JSONClass.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "battle/JSONClassBridge.h"
#include "engine/JsonReader.h"

namespace {

using Node = nlohmann::ordered_json;

// Returns a view into the same characters, so the text must outlive the result.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string FloatText(double value) {
    char buf[64];
    // Writes the shortest text that reads back as the same value, independent of the locale.
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

// A separate overload because widening first would show the float's rounding: 0.1f gives "0.1"
// here, but 0.10000000149011612 as a double.
std::string FloatText(float value) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

// The value's text form: strings as they are, numbers and booleans as written, anything else empty.
std::string ValueText(const Node& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    if (v.is_number_unsigned()) return std::to_string(v.get<uint64_t>());
    if (v.is_number_float()) return FloatText(v.get<double>());
    return {};
}

// A number written as text: the whole text (blanks around it and a leading '+' allowed), finite; else 0.
double TextDouble(std::string_view text) {
    std::string_view s = Trim(text);
    // from_chars does not accept a leading plus, so it is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    // "1.5x" gives 0 because the end is not reached and "1e400" because it is out of range;
    // from_chars also reads "inf" and "nan", which the last test turns away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(d)) return 0;
    return d;
}

// A whole integer written as text (blanks around it allowed), or nothing.
std::optional<int64_t> TextLong(std::string_view text) {
    std::string_view s = Trim(text);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // "12.7" stops at the point and gives nothing, as does a number beyond 64 bits; ValueLong then
    // tries the text as a double.
    if (ec == std::errc() && end == s.data() + s.size()) return n;
    return std::nullopt;
}

// A number cut to an integer, held inside the 64-bit range.
int64_t TruncatedLong(double d) {
    // The upper bound is the largest double below 2^63, since casting 2^63 itself to int64_t is
    // undefined. The input must not be NaN, which clamp would let through.
    return static_cast<int64_t>(std::clamp(std::trunc(d), -9.2233720368547758e18, 9.2233720368547748e18));
}

double ValueDouble(const Node& v) {
    if (v.is_number()) {
        double d = v.get<double>();
        return std::isfinite(d) ? d : 0;
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (!v.is_string()) return 0;
    return TextDouble(v.get_ref<const std::string&>());
}

int64_t ValueLong(const Node& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(v.get<uint64_t>(), INT64_MAX));
    // Read as an integer first because a double holds only 53 bits: "9007199254740993" would lose
    // its last digit. "12.7" goes on to the double and is cut to 12.
    if (v.is_string())
        if (auto n = TextLong(v.get_ref<const std::string&>())) return *n;
    return TruncatedLong(ValueDouble(v));
}

const Node* Find(const Node& node, std::string_view key) {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

// The same rules over a value of a parsed table read in place, giving what its node copy gives (an
// unsigned number reads as the node's 64-bit integer does).
using Cell = tablejson::Value;

std::string_view TextOfString(const Cell& v) { return v.str(); }

std::string ValueText(const Cell& v) {
    switch (v.kind()) {
        case Cell::Kind::String:
            return std::string(v.str());
        case Cell::Kind::Boolean:
            return v.boolean() ? "true" : "false";
        case Cell::Kind::Integer:
        case Cell::Kind::Unsigned:
            return std::to_string(v.integer());
        case Cell::Kind::Float:
            return FloatText(v.number());
        default:
            return {};
    }
}

double ValueDouble(const Cell& v) {
    if (v.is_number()) {
        const double d = v.number();
        return std::isfinite(d) ? d : 0;
    }
    if (v.is_boolean()) return v.boolean() ? 1 : 0;
    if (!v.is_string()) return 0;
    return TextDouble(TextOfString(v));
}

int64_t ValueLong(const Cell& v) {
    if (v.is_number_integer()) return v.integer();
    if (v.is_string())
        if (auto n = TextLong(TextOfString(v))) return *n;
    return TruncatedLong(ValueDouble(v));
}

// A key's value in either form: the node's, or the table row's (the last of a repeated key, as its
// node copy keeps).
struct Found {
    const Node* node = nullptr;
    const Cell* cell = nullptr;
    explicit operator bool() const { return node || cell; }
};

Found Find(const JSONClass::Impl& impl, std::string_view key) {
    if (impl.inPlace) return {nullptr, impl.row->member(key)};
    return {Find(impl.node, key), nullptr};
}

// TextOf, DoubleOf and LongOf read the cell without a check, so test the Found first. IsObject and
// IsArray accept an empty one and give false.
std::string TextOf(const Found& f) { return f.node ? ValueText(*f.node) : ValueText(*f.cell); }
double DoubleOf(const Found& f) { return f.node ? ValueDouble(*f.node) : ValueDouble(*f.cell); }
int64_t LongOf(const Found& f) { return f.node ? ValueLong(*f.node) : ValueLong(*f.cell); }
bool IsObject(const Found& f) { return f.node ? f.node->is_object() : f.cell && f.cell->is_object(); }
bool IsArray(const Found& f) { return f.node ? f.node->is_array() : f.cell && f.cell->is_array(); }

// The object as a node: its own, or a copy of the row it reads in place.
Node NodeOf(const JSONClass::Impl& impl) {
    // Leaves the object in its form, so writing out or copying a row does not turn it into a node.
    return impl.inPlace ? ToOrderedJson(impl.row.value()) : impl.node;
}

}  // namespace

JSONClass::JSONClass() : impl_(std::make_unique<Impl>()) {}

JSONClass JSONClass::InPlace(const engine::jsonindex::Value& object) {
    JSONClass out;
    // Anything but an object gives the same as a default-made JSONClass.
    if (!object.is_object()) return out;
    out.impl_->node = nullptr;  // no empty object made for a row read in place
    out.impl_->row = tablejson::Json(object);
    out.impl_->inPlace = true;
    return out;
}

// The way to a node that can be changed. The copy must be made before the row is cleared, and the
// flag switched last, after which Find looks in the node.
JSONClass::Impl& JSONClass::impl() {
    if (impl_->inPlace) {
        impl_->node = ToOrderedJson(impl_->row.value());
        impl_->row = tablejson::Json();
        impl_->inPlace = false;
    }
    return *impl_;
}

// Converts a row as well, even though it is const. The getters read impl_ directly to avoid that
// copy.
const JSONClass::Impl& JSONClass::impl() const { return const_cast<JSONClass&>(*this).impl(); }
JSONClass::~JSONClass() = default;
JSONClass::JSONClass(const JSONClass& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
JSONClass::JSONClass(JSONClass&& other) noexcept : impl_(std::move(other.impl_)) {
    // impl_ is used everywhere without a null check, so the source gets a fresh one and remains
    // usable after the move.
    other.impl_ = std::make_unique<Impl>();
}
JSONClass& JSONClass::operator=(const JSONClass& other) {
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}
JSONClass& JSONClass::operator=(JSONClass&& other) noexcept {
    // A swap keeps both pointers set; the source is left with this object's former content.
    std::swap(impl_, other.impl_);
    return *this;
}

std::optional<JSONClass> JSONClass::Parse(std::string_view text) {
    Node node = engine::ReadOrderedJson(text);
    if (!node.is_object()) return std::nullopt;
    JSONClass out;
    out.impl_->node = std::move(node);
    return out;
}

std::vector<JSONClass> JSONClass::ParseArray(std::string_view text) {
    Node node = engine::ReadOrderedJson(text);
    std::vector<JSONClass> out;
    if (!node.is_array()) return out;
    for (auto& element : node) {
        // Elements that are not objects are dropped: [{"a":1}, 5, {"b":2}] gives two entries, so
        // positions can differ from the text.
        if (!element.is_object()) continue;
        out.emplace_back().impl_->node = std::move(element);
    }
    return out;
}

std::string JSONClass::ArrayToString(const std::vector<JSONClass>& objects) {
    Node array = Node::array();
    for (const auto& o : objects) array.push_back(NodeOf(*o.impl_));
    return array.dump();
}

std::string JSONClass::ToString() const { return NodeOf(*impl_).dump(); }

bool JSONClass::HasKey(std::string_view key) const { return static_cast<bool>(Find(*impl_, key)); }

std::string JSONClass::GetString(std::string_view key) const {
    const Found v = Find(*impl_, key);
    // An absent key and a value without a text form, such as an array, both give an empty string;
    // use HasKey to tell them apart.
    return v ? TextOf(v) : std::string();
}

float JSONClass::GetFloat(std::string_view key) const {
    const Found v = Find(*impl_, key);
    if (!v) return 0;
    double d = DoubleOf(v);
    // Too large for a float gives 0, not the nearest limit: "1e39" reads as 0.
    if (std::abs(d) > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(d);
}

int32_t JSONClass::GetInt(std::string_view key) const {
    const Found v = Find(*impl_, key);
    if (!v) return 0;
    // Out of range is held at the limit, unlike in GetFloat: "3000000000" reads as 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(LongOf(v), INT32_MIN, INT32_MAX));
}

int64_t JSONClass::GetLong(std::string_view key) const {
    const Found v = Find(*impl_, key);
    return v ? LongOf(v) : 0;
}

bool JSONClass::GetBool(std::string_view key) const {
    const Found v = Find(*impl_, key);
    if (!v) return false;
    std::string text = TextOf(v);
    if (text.empty()) return false;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Any non-empty text other than "false", in any case of letters, is true. That includes the
    // number 0, whose text is "0".
    return lower != "false";
}

std::optional<JSONClass> JSONClass::GetObject(std::string_view key) const {
    const Found v = Find(*impl_, key);
    if (!IsObject(v)) return std::nullopt;
    // A child of a table row is read in place too, without a node copy. In either form, changing
    // the result does not change this object.
    if (v.cell) return InPlace(*v.cell);
    JSONClass out;
    out.impl_->node = *v.node;
    return out;
}

std::vector<JSONClass> JSONClass::GetArray(std::string_view key) const {
    std::vector<JSONClass> out;
    const Found v = Find(*impl_, key);
    if (!IsArray(v)) return out;
    if (v.cell) {
        // An upper bound, as elements that are not objects are skipped.
        out.reserve(v.cell->size());
        for (const Cell& element : *v.cell) {
            if (element.is_object()) out.push_back(InPlace(element));
        }
        return out;
    }
    for (const auto& element : *v.node) {
        if (element.is_object()) out.emplace_back().impl_->node = element;
    }
    return out;
}

bool JSONClass::HasArray(std::string_view key) const { return IsArray(Find(*impl_, key)); }

void JSONClass::Set(std::string_view key, std::string_view text) {
    impl().node[std::string(key)] = std::string(text);
}
void JSONClass::Set(std::string_view key, int32_t value) {
    // Numbers and booleans are stored as JSON strings: 5 becomes "5" when written out, and the
    // getters parse it back.
    impl().node[std::string(key)] = std::to_string(value);
}
void JSONClass::Set(std::string_view key, int64_t value) {
    impl().node[std::string(key)] = std::to_string(value);
}
void JSONClass::Set(std::string_view key, float value) { impl().node[std::string(key)] = FloatText(value); }
void JSONClass::Set(std::string_view key, bool value) {
    impl().node[std::string(key)] = value ? "true" : "false";
}

void JSONClass::SetObject(std::string_view key, const JSONClass& object) {
    // Copied before the key is created, so an object set into itself is stored as it was before
    // the call.
    Node copy = NodeOf(*object.impl_);
    impl().node[std::string(key)] = std::move(copy);
}

void JSONClass::SetArray(std::string_view key, const std::vector<JSONClass>& objects) {
    // Built in full before this object is touched, so the list may contain this object itself.
    Node array = Node::array();
    for (const auto& o : objects) array.push_back(NodeOf(*o.impl_));
    impl().node[std::string(key)] = std::move(array);
}
