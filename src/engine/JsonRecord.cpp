#include "engine/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/JsonReader.h"

namespace engine::json::detail {

namespace {

using Json = nlohmann::json;

const Json& Value(const void* p) { return *static_cast<const Json*>(p); }

template <class F>
void WriteNumber(std::string& out, F value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buf[32];
    // Without a format, to_chars gives the shortest text that reads back to exactly this value.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

}  // namespace

void WriteBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void WriteInt(std::string& out, int64_t value) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

void WriteFloat(std::string& out, float value) { WriteNumber(out, value); }

void WriteDouble(std::string& out, double value) { WriteNumber(out, value); }

void WriteString(std::string& out, std::string_view value) {
    // Invalid UTF-8 becomes U+FFFD, so what is written always parses.
    out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Node::Kind Node::kind() const {
    switch (Value(m_value).type()) {
        case Json::value_t::boolean:
            return Kind::Bool;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return Kind::Integer;
        case Json::value_t::number_float:
            return Kind::Float;
        case Json::value_t::string:
            return Kind::String;
        case Json::value_t::array:
            return Kind::Array;
        case Json::value_t::object:
            return Kind::Object;
        default:
            return Kind::Null;
    }
}

bool Node::AsBool() const { return Value(m_value).get<bool>(); }

bool Node::AsInt64(int64_t& out) const {
    const Json& v = Value(m_value);
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    out = v.get<int64_t>();
    return true;
}

double Node::AsDouble() const { return Value(m_value).get<double>(); }

std::string Node::AsString() const { return Value(m_value).get<std::string>(); }

size_t Node::size() const { return Value(m_value).size(); }

Node Node::operator[](size_t index) const { return Node(&Value(m_value)[index]); }

std::optional<Node> Node::Find(std::string_view name) const {
    const Json& v = Value(m_value);
    auto it = v.find(name);
    if (it == v.end()) return std::nullopt;
    return Node(&*it);
}

struct Document::Impl {
    Json value;
};

Document::Document(std::string_view text, bool arrayTop) : m_impl(std::make_unique<Impl>()) {
    std::string error;
    m_impl->value = ReadJson(text, &error);
    if (m_impl->value.is_discarded()) {
        Fail("", "not valid JSON: " + error);
        m_impl.reset();
        return;
    }
    if (arrayTop ? !m_impl->value.is_array() : !m_impl->value.is_object()) {
        Fail("", "the top level is " + std::string(KindName(root().kind())) + ", not " +
                     (arrayTop ? "an array" : "an object"));
        m_impl.reset();
    }
}

Document::~Document() = default;

bool Document::ok() const { return m_impl != nullptr; }

Node Document::root() const { return Node(&m_impl->value); }

bool Fail(const std::string& path, std::string_view what) {
    Debug::LogWarning("JsonRecord: " + (path.empty() ? std::string() : path + ": ") + std::string(what));
    return false;
}

std::string_view KindName(Node::Kind kind) {
    switch (kind) {
        case Node::Kind::Null:
            return "null";
        case Node::Kind::Bool:
            return "a boolean";
        case Node::Kind::Integer:
            return "an integer";
        case Node::Kind::Float:
            return "a fractional number";
        case Node::Kind::String:
            return "a string";
        case Node::Kind::Array:
            return "an array";
        case Node::Kind::Object:
            return "an object";
    }
    return "?";
}

}  // namespace engine::json::detail
