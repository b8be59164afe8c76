#include "battle/JSONClass.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "battle/JSONClassBridge.h"
#include "engine/JsonReader.h"

namespace {

using Node = nlohmann::ordered_json;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string FloatText(double value) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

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

double ValueDouble(const Node& v) {
    if (v.is_number()) {
        double d = v.get<double>();
        return std::isfinite(d) ? d : 0;
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (!v.is_string()) return 0;
    std::string_view s = Trim(v.get_ref<const std::string&>());
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(d)) return 0;
    return d;
}

int64_t ValueLong(const Node& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(v.get<uint64_t>(), INT64_MAX));
    if (v.is_string()) {
        std::string_view s = Trim(v.get_ref<const std::string&>());
        int64_t n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (ec == std::errc() && end == s.data() + s.size()) return n;
    }
    double d = std::trunc(ValueDouble(v));
    return static_cast<int64_t>(std::clamp(d, -9.2233720368547758e18, 9.2233720368547748e18));
}

const Node* Find(const Node& node, std::string_view key) {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

}  // namespace

JSONClass::JSONClass() : impl_(std::make_unique<Impl>()) {}
JSONClass::~JSONClass() = default;
JSONClass::JSONClass(const JSONClass& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
JSONClass::JSONClass(JSONClass&& other) noexcept : impl_(std::move(other.impl_)) {
    other.impl_ = std::make_unique<Impl>();
}
JSONClass& JSONClass::operator=(const JSONClass& other) {
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}
JSONClass& JSONClass::operator=(JSONClass&& other) noexcept {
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
        if (!element.is_object()) continue;
        out.emplace_back().impl_->node = std::move(element);
    }
    return out;
}

std::string JSONClass::ArrayToString(const std::vector<JSONClass>& objects) {
    Node array = Node::array();
    for (const auto& o : objects) array.push_back(o.impl_->node);
    return array.dump();
}

std::string JSONClass::ToString() const { return impl_->node.dump(); }

bool JSONClass::HasKey(std::string_view key) const { return Find(impl_->node, key) != nullptr; }

std::string JSONClass::GetString(std::string_view key) const {
    const Node* v = Find(impl_->node, key);
    return v ? ValueText(*v) : std::string();
}

float JSONClass::GetFloat(std::string_view key) const {
    const Node* v = Find(impl_->node, key);
    if (!v) return 0;
    double d = ValueDouble(*v);
    if (std::abs(d) > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(d);
}

int32_t JSONClass::GetInt(std::string_view key) const {
    const Node* v = Find(impl_->node, key);
    if (!v) return 0;
    return static_cast<int32_t>(std::clamp<int64_t>(ValueLong(*v), INT32_MIN, INT32_MAX));
}

int64_t JSONClass::GetLong(std::string_view key) const {
    const Node* v = Find(impl_->node, key);
    return v ? ValueLong(*v) : 0;
}

bool JSONClass::GetBool(std::string_view key) const {
    const Node* v = Find(impl_->node, key);
    if (!v) return false;
    std::string text = ValueText(*v);
    if (text.empty()) return false;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower != "false";
}

std::optional<JSONClass> JSONClass::GetObject(std::string_view key) const {
    const Node* v = Find(impl_->node, key);
    if (!v || !v->is_object()) return std::nullopt;
    JSONClass out;
    out.impl_->node = *v;
    return out;
}

std::vector<JSONClass> JSONClass::GetArray(std::string_view key) const {
    std::vector<JSONClass> out;
    const Node* v = Find(impl_->node, key);
    if (!v || !v->is_array()) return out;
    for (const auto& element : *v) {
        if (element.is_object()) out.emplace_back().impl_->node = element;
    }
    return out;
}

bool JSONClass::HasArray(std::string_view key) const {
    const Node* v = Find(impl_->node, key);
    return v && v->is_array();
}

void JSONClass::Set(std::string_view key, std::string_view text) {
    impl_->node[std::string(key)] = std::string(text);
}
void JSONClass::Set(std::string_view key, int32_t value) {
    impl_->node[std::string(key)] = std::to_string(value);
}
void JSONClass::Set(std::string_view key, int64_t value) {
    impl_->node[std::string(key)] = std::to_string(value);
}
void JSONClass::Set(std::string_view key, float value) { impl_->node[std::string(key)] = FloatText(value); }
void JSONClass::Set(std::string_view key, bool value) {
    impl_->node[std::string(key)] = value ? "true" : "false";
}

void JSONClass::SetObject(std::string_view key, const JSONClass& object) {
    impl_->node[std::string(key)] = object.impl_->node;
}

void JSONClass::SetArray(std::string_view key, const std::vector<JSONClass>& objects) {
    Node array = Node::array();
    for (const auto& o : objects) array.push_back(o.impl_->node);
    impl_->node[std::string(key)] = std::move(array);
}
