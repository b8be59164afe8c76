/*
 * Does the type-independent work behind the record templates: writers append one scalar as JSON
 * text, and Document and Node expose a parsed index for reading. A Document parses its text once
 * and hands out a root Node, from which the templates descend by index or name. Nodes are bare
 * pointers into that document and must not outlive it. ok() has to be true before root() is
 * called, as a failed parse leaves nothing to point at.
 */
#include "engine/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/JsonIndex.h"

namespace engine::json::detail {

namespace {

using Json = nlohmann::json;

// Kept generic so a float is formatted as a float: 0.1f gives 0.1, where widening it to double
// first would give 0.10000000149011612.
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
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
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

// The header holds the pointer untyped; each Node is built from a jsonindex::Value pointer in this
// file, which makes the cast valid.
static const jsonindex::Value& ValueOf(const void* p) { return *static_cast<const jsonindex::Value*>(p); }

Node::Kind Node::kind() const {
    using K = jsonindex::Value::Kind;
    switch (ValueOf(m_value).kind()) {
        case K::Boolean:
            return Kind::Bool;
        case K::Integer:
        case K::Unsigned:
            return Kind::Integer;
        case K::Float:
            return Kind::Float;
        case K::String:
            return Kind::String;
        case K::Array:
            return Kind::Array;
        case K::Object:
            return Kind::Object;
        default:
            return Kind::Null;
    }
}

bool Node::AsBool() const { return ValueOf(m_value).boolean(); }

// An unsigned 9223372036854775808 is one above the int64_t maximum, so it returns false and leaves
// out unchanged. Narrower members get their own range check in the caller.
bool Node::AsInt64(int64_t& out) const {
    const jsonindex::Value& v = ValueOf(m_value);
    if (v.is_number_unsigned()) {
        const uint64_t u = v.unsignedInteger();
        if (u > uint64_t(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    out = v.integer();
    return true;
}

double Node::AsDouble() const { return ValueOf(m_value).number(); }

std::string Node::AsString() const { return std::string(ValueOf(m_value).str()); }

size_t Node::size() const { return ValueOf(m_value).size(); }

Node Node::operator[](size_t index) const { return Node(&ValueOf(m_value)[index]); }

std::optional<Node> Node::Find(std::string_view name) const {
    const jsonindex::Value* member = ValueOf(m_value).member(name);
    // Absent differs from null: a null member yields a Node of Kind::Null, which the typed reads
    // reject as a mismatch.
    if (!member) return std::nullopt;
    return Node(member);
}

struct Document::Impl {
    jsonindex::Json value;
};

Document::Document(std::string_view text, bool arrayTop) : m_impl(std::make_unique<Impl>()) {
    std::string error;
    auto parsed = jsonindex::Read(text, &error);
    if (!parsed) {
        Fail("", "not valid JSON: " + error);
        m_impl.reset();
        return;
    }
    m_impl->value = std::move(*parsed);
    if (arrayTop ? !m_impl->value.is_array() : !m_impl->value.is_object()) {
        // root() reads through m_impl, so the message must be built before the reset below.
        Fail("", "the top level is " + std::string(KindName(root().kind())) + ", not " +
                     (arrayTop ? "an array" : "an object"));
        m_impl.reset();
    }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Document::~Document() = default;

bool Document::ok() const { return m_impl != nullptr; }

Node Document::root() const { return Node(&m_impl->value.value()); }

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
