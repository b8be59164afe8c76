#pragma once
// The simple record serializer: a record lists its members once, in declaration order, and is written as
// compact JSON in that order or read back by member name.
//
//   struct HeroesTeam {
//       std::vector<int64_t> m_LineUpHeroID = std::vector<int64_t>(6);
//       int32_t m_PetId = 0;
//       static auto JsonFields() {
//           return std::tuple(json::Field("m_LineUpHeroID", &HeroesTeam::m_LineUpHeroID),
//                             json::Field("m_PetId", &HeroesTeam::m_PetId));
//       }
//   };
//   // {"m_LineUpHeroID":[0,0,0,0,0,0],"m_PetId":0}
//   std::string text = json::Record<HeroesTeam>::ToJson(HeroesTeam());
//   bool ok = json::Record<HeroesTeam>::FromJson(text, team);
//
// Member types: bool, 32- and 64-bit signed integers, float, double, std::string, nested records and
// std::vector of any of these. Numbers are written in their shortest form that reads back to the same
// value; a float or double that is not finite is written as null (JSON has no such number), which does
// not read back. Reading accepts only a top-level object, ignores unknown members, keeps the current
// value of absent ones, and on any error (bad JSON, a value of the wrong type, an integer out of range)
// logs a warning, leaves the record untouched and returns false.
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine::json {

template <class T, class M>
struct FieldDef {
    const char* name;
    M T::*member;
};

// One member of a record's field table.
template <class T, class M>
constexpr FieldDef<T, M> Field(const char* name, M T::*member) {
    return {name, member};
}

// A record: a type with a static JsonFields() returning a tuple of Field(...).
template <class T>
concept Described = requires {
    T::JsonFields();
};

namespace detail {

void WriteBool(std::string& out, bool value);
void WriteInt(std::string& out, int64_t value);
void WriteFloat(std::string& out, float value);
void WriteDouble(std::string& out, double value);
void WriteString(std::string& out, std::string_view value);

// A read-only view of one value of a parsed document; the parser itself stays in JsonRecord.cpp.
class Node {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };
    Kind kind() const;
    bool AsBool() const;
    // Integer kind only: false when the value does not fit.
    bool AsInt64(int64_t& out) const;
    // Integer or Float kind.
    double AsDouble() const;
    std::string AsString() const;
    // Array kind.
    size_t size() const;
    Node operator[](size_t index) const;
    // Object kind: the member of that name, if any.
    std::optional<Node> Find(std::string_view name) const;

private:
    friend class Document;
    explicit Node(const void* value) : m_value(value) {}
    const void* m_value;
};

// Parses text; a parse failure or a top level other than an object (an array with arrayTop) is logged
// and leaves ok() false.
class Document {
public:
    explicit Document(std::string_view text, bool arrayTop = false);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    bool ok() const;
    Node root() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Logs "JsonRecord: <path>: <what>" as a warning; returns false for the caller to pass on.
bool Fail(const std::string& path, std::string_view what);
std::string_view KindName(Node::Kind kind);

template <class V>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class V>
constexpr bool kSignedInt = std::signed_integral<V> && (sizeof(V) == 4 || sizeof(V) == 8);

template <class V>
void Write(std::string& out, const V& value);

template <Described T>
void WriteRecord(std::string& out, const T& obj) {
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                if (!first) out += ',';
                first = false;
                WriteString(out, f.name);
                out += ':';
                Write(out, obj.*(f.member));
            };
            (one(field), ...);
        },
        T::JsonFields());
    out += '}';
}

template <class V>
void Write(std::string& out, const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        WriteBool(out, value);
    } else if constexpr (kSignedInt<V>) {
        WriteInt(out, value);
    } else if constexpr (std::is_same_v<V, float>) {
        WriteFloat(out, value);
    } else if constexpr (std::is_same_v<V, double>) {
        WriteDouble(out, value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        WriteString(out, value);
    } else if constexpr (IsVector<V>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            Write(out, static_cast<const typename V::value_type&>(element));
        }
        out += ']';
    } else if constexpr (Described<V>) {
        WriteRecord(out, value);
    } else {
        static_assert(sizeof(V) == 0, "json::Record: unsupported member type");
    }
}

template <class V>
bool Read(const Node& node, V& out, const std::string& path);

template <Described T>
bool ReadRecord(const Node& node, T& obj, const std::string& path) {
    if (node.kind() != Node::Kind::Object)
        return Fail(path, "expected an object, found " + std::string(KindName(node.kind())));
    return std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                std::optional<Node> member = node.Find(f.name);
                return !member || Read(*member, obj.*(f.member), path.empty() ? f.name : path + "." + f.name);
            };
            return (one(field) && ...);
        },
        T::JsonFields());
}

template <class V>
bool Read(const Node& node, V& out, const std::string& path) {
    using Kind = Node::Kind;
    auto mismatch = [&](std::string_view expected) {
        return Fail(path,
                    "expected " + std::string(expected) + ", found " + std::string(KindName(node.kind())));
    };
    if constexpr (std::is_same_v<V, bool>) {
        if (node.kind() != Kind::Bool) return mismatch("a boolean");
        out = node.AsBool();
        return true;
    } else if constexpr (kSignedInt<V>) {
        if (node.kind() != Kind::Integer) return mismatch("an integer");
        int64_t value = 0;
        if (!node.AsInt64(value) || value < int64_t(std::numeric_limits<V>::min()) ||
            value > int64_t(std::numeric_limits<V>::max()))
            return Fail(path, "integer out of range");
        out = static_cast<V>(value);
        return true;
    } else if constexpr (std::is_floating_point_v<V>) {
        if (node.kind() != Kind::Integer && node.kind() != Kind::Float) return mismatch("a number");
        out = static_cast<V>(node.AsDouble());
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (node.kind() != Kind::String) return mismatch("a string");
        out = node.AsString();
        return true;
    } else if constexpr (IsVector<V>::value) {
        if (node.kind() != Kind::Array) return mismatch("an array");
        V result;
        result.reserve(node.size());
        for (size_t i = 0; i < node.size(); ++i) {
            typename V::value_type element{};
            if (!Read(node[i], element, path + "[" + std::to_string(i) + "]")) return false;
            result.push_back(std::move(element));
        }
        out = std::move(result);
        return true;
    } else if constexpr (Described<V>) {
        return ReadRecord(node, out, path);
    } else {
        static_assert(sizeof(V) == 0, "json::Record: unsupported member type");
    }
}

}  // namespace detail

template <Described T>
struct Record {
    // Compact JSON, members in table order.
    static std::string ToJson(const T& obj) {
        std::string out;
        detail::WriteRecord(out, obj);
        return out;
    }

    // Reads members by name into obj; false (warning logged, obj untouched) on any error.
    static bool FromJson(std::string_view text, T& obj) {
        detail::Document doc(text);
        if (!doc.ok()) return false;
        T result = obj;
        if (!detail::ReadRecord(doc.root(), result, "")) return false;
        obj = std::move(result);
        return true;
    }

    // A top-level array of records, each read by member name from one parse of the text; false
    // (warning logged, out untouched) on any error.
    static bool ListFromJson(std::string_view text, std::vector<T>& out) {
        detail::Document doc(text, true);
        if (!doc.ok()) return false;
        std::vector<T> result;
        if (!detail::Read(doc.root(), result, "")) return false;
        out = std::move(result);
        return true;
    }
};

}  // namespace engine::json
