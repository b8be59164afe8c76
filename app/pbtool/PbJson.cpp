/*
 * Converts protocol messages to JSON text and back by walking each message type's compile-time
 * field table. Decode and Encode resolve the type name to a key, and WithType uses it to pick the
 * C++ type for which the templates run. From there both directions recurse: a message passes
 * through its fields, a field passes single values or list elements on, and a nested message
 * starts again at the message level. Nothing is shared between calls, and failures travel as
 * exceptions, those about a JSON value carrying the path to it.
 */
#include "PbJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "net/proto/FieldTables.h"
#include "net/proto/FieldTraits.h"
#include "net/proto/PbMethodSerializer.h"

namespace pbjson {

namespace {

using namespace pbdson::fieldtraits;
using Json = nlohmann::ordered_json;

constexpr std::string_view kUnknownKey = "_unknown";
// A character's position is its 6-bit value; Base64 indexes by it and FromBase64 searches for it.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Being noreturn lets a function such as BytesFromJson end in a call to it without returning a
// value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// ---- Message to JSON.

template <class M>
Json ToJson(const M& message);

// The JSON library dumps non-finite numbers as null, which would lose them, so they become the
// strings that FloatFromJson accepts. Widening to double is exact: 0.1f prints as
// 0.10000000149011612 and narrows back to the same float.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

template <class E>
Json ElementToJson(const E& value) {
    if constexpr (std::is_same_v<E, float>) {
        return FloatToJson(value);
    } else if constexpr (kIsMessage<E>) {
        return ToJson(value);
    } else {
        return value;
    }
}

// The kind of field decides what counts as absent: bytes and messages test for presence, lists for
// emptiness, and the rest compare with a default value. NaN differs from 0, so it is written.
template <class F, class M>
void FieldToJson(const M& message, Json& out) {
    constexpr std::string_view name = MemberName<F::member>();
    using V = ValueOf<F>;
    const V& value = message.*(F::member);
    const std::string key(name);
    if constexpr (kIsBytes<V>) {
        if (value) out[key] = Base64(*value);
    } else if constexpr (kIsMessage<typename OptionalOf<V>::type>) {
        if (value) out[key] = ToJson(*value);
    } else if constexpr (!std::is_void_v<typename VectorOf<V>::type>) {
        if (value.empty()) return;
        Json list = Json::array();
        for (const auto& element : value) list.push_back(ElementToJson(element));
        out[key] = std::move(list);
    } else if (value != V{}) {
        out[key] = ElementToJson(value);
    }
}

// The fold visits fields in table order and ordered_json keeps insertion order, so the keys come
// out in table order.
template <class M, class... F>
void FieldsToJson(const M& message, Json& out, pbdson::Fields<F...>) {
    (FieldToJson<F>(message, out), ...);
}

template <class M>
Json ToJson(const M& message) {
    Json out = Json::object();
    FieldsToJson(message, out, typename pbdson::FieldTable<M>::type{});
    // Tests the pointer, not the size, so a store that exists but is empty still gives "_unknown":
    // "".
    if (const pbdson::Bytes* unknown = message.GetUnknownFields())
        out[std::string(kUnknownKey)] = Base64(*unknown);
    return out;
}

// ---- JSON to message. where names the value being read, as "PbHero.bodyPart.mouth".

template <class M>
void FromJson(const Json& json, M& message, const std::string& where);

// A number with a fraction part, even 1.0, parses as a float and is refused.
template <class I>
I IntegerFromJson(const Json& json, const std::string& where) {
    if (!json.is_number_integer()) Fail(where, "expected an integer");
    // Parsed non-negative integers are held as unsigned, and one above the int64_t maximum would
    // wrap in the conversion below, so this test comes first. For int32_t, 3000000000 fails here
    // and -3000000000 fails at the second test.
    if (json.is_number_unsigned() &&
        json.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<I>::max()))
        Fail(where, "integer out of range");
    const auto value = json.get<int64_t>();
    if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max())
        Fail(where, "integer out of range");
    return static_cast<I>(value);
}

float FloatFromJson(const Json& json, const std::string& where) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    // Any other string also ends up here and is refused. Integers pass, so 1 is as good as 1.0.
    if (!json.is_number()) Fail(where, "expected a number");
    const auto wide = json.get<double>();
    const auto narrow = static_cast<float>(wide);
    // A finite double can be too large for float: 1e39 narrows to infinity. Infinity is accepted
    // only through its string form.
    if (std::isinf(narrow)) Fail(where, "number out of float range");
    return narrow;
}

template <class E>
E ElementFromJson(const Json& json, const std::string& where) {
    if constexpr (kIsInteger<E>) {
        return IntegerFromJson<E>(json, where);
    } else if constexpr (std::is_same_v<E, float>) {
        return FloatFromJson(json, where);
    } else if constexpr (std::is_same_v<E, bool>) {
        if (!json.is_boolean()) Fail(where, "expected true or false");
        return json.get<bool>();
    } else if constexpr (std::is_same_v<E, std::string>) {
        if (!json.is_string()) Fail(where, "expected a string");
        return json.get<std::string>();
    } else {
        // Whatever matched no branch above is taken to be a message. It starts from its defaults,
        // so keys missing from the JSON leave default values.
        E message;
        FromJson(json, message, where);
        return message;
    }
}

// Decoder errors know nothing of their place, so they are caught and raised again with the path.
// The kind check stays outside the try so that its text does not get the path twice.
pbdson::Bytes BytesFromJson(const Json& json, const std::string& where) {
    if (!json.is_string()) Fail(where, "expected a base64 string");
    try {
        return FromBase64(json.get_ref<const std::string&>());
    } catch (const std::exception& e) {
        Fail(where, e.what());
    }
}

// False means only that the key belongs to another field; a bad value for the matching field
// raises instead.
template <class F, class M>
bool FieldFromJson(const std::string& key, const Json& json, M& message, const std::string& where) {
    constexpr std::string_view name = MemberName<F::member>();
    if (key != name) return false;
    using V = ValueOf<F>;
    V& value = message.*(F::member);
    const std::string at = where + "." + key;
    if constexpr (kIsBytes<V>) {
        value = BytesFromJson(json, at);
    } else if constexpr (kIsMessage<typename OptionalOf<V>::type>) {
        value = ElementFromJson<typename OptionalOf<V>::type>(json, at);
    } else if constexpr (!std::is_void_v<typename VectorOf<V>::type>) {
        using E = typename VectorOf<V>::type;
        if (!json.is_array()) Fail(at, "expected an array");
        // The list ends up equal to the array whatever it held before, and [] gives the same
        // result as leaving the key out.
        value.clear();
        value.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i)
            value.push_back(ElementFromJson<E>(json[i], at + "[" + std::to_string(i) + "]"));
    } else {
        value = ElementFromJson<V>(json, at);
    }
    return true;
}

template <class M, class... F>
bool FieldsFromJson(const std::string& key, const Json& json, M& message, const std::string& where,
                    pbdson::Fields<F...>) {
    // Stops at the first field that takes the key. With an empty table the fold is false, so such
    // a message refuses every field key.
    return (FieldFromJson<F>(key, json, message, where) || ...);
}

template <class M>
void FromJson(const Json& json, M& message, const std::string& where) {
    if (!json.is_object()) Fail(where, "expected an object");
    for (const auto& [key, value] : json.items()) {
        // Handled before the table lookup because the store is not a table field; passing true
        // asks for a store to write into.
        if (key == kUnknownKey) {
            *message.GetUnknownFields(true) = BytesFromJson(value, where + "." + key);
            continue;
        }
        if (!FieldsFromJson(key, value, message, where, typename pbdson::FieldTable<M>::type{}))
            Fail(where, "no field named \"" + key + "\"");
    }
}

// ---- By type name.

// Runs fn with a default T of the type whose key is given.
template <class Fn, class... T>
void WithType(int32_t key, Fn&& fn, pbdson::TypeList<T...>) {
    // The fold stops at the first matching key. The comma with true makes a match count whatever
    // fn returns. Without a match fn does not run, so callers get the key from KeyOf, which raises
    // on unknown names.
    static_cast<void>(((key == T::kTypeKey ? (fn(T{}), true) : false) || ...));
}

int32_t KeyOf(std::string_view typeName) {
    const int32_t key = pbdson::PbMethodSerializer::KeyOfName(typeName);
    if (key < 0) throw std::runtime_error("no message type named \"" + std::string(typeName) + "\"");
    return key;
}

}  // namespace

std::string Decode(std::string_view typeName, std::span<const uint8_t> bytes) {
    const int32_t key = KeyOf(typeName);
    std::string out;
    WithType(
        key,
        [&](auto blank) {
            using T = decltype(blank);
            std::string error;
            const auto message = pbdson::PbMethodSerializer::DeserializeBytes<T>(bytes, &error);
            if (!message) throw std::runtime_error(error);
            try {
                // Dumping raises if a string field is not valid UTF-8; the handler adds the type
                // name to that text.
                out = ToJson(*message).dump(2);
            } catch (const nlohmann::json::exception& e) {
                throw std::runtime_error(std::string(typeName) + ": " + e.what());
            }
        },
        pbdson::KnownTypes{});
    return out;
}

// The type name is resolved before the JSON is parsed, so an unknown type is reported even when
// the text is malformed too.
pbdson::Bytes Encode(std::string_view typeName, std::string_view json) {
    const int32_t key = KeyOf(typeName);
    Json document;
    try {
        document = Json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(e.what());
    }
    pbdson::Bytes out;
    WithType(
        key,
        [&](auto message) {
            FromJson(document, message, std::string(typeName));
            std::string error;
            auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(message, &error);
            if (!bytes) throw std::runtime_error(error);
            out = std::move(*bytes);
        },
        pbdson::KnownTypes{});
    return out;
}

std::string Base64(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        // n input bytes fill n + 1 digits and the rest is padding. The single byte 0x4D gives
        // group 0x4D0000, whose top digits are 19 and 16, hence "TQ==".
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

pbdson::Bytes FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw std::runtime_error("base64 length is not a multiple of 4");
    pbdson::Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        size_t padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only in the last two places of the last group; elsewhere '=' falls
            // through to the alphabet search and is refused.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const size_t at = kAlphabet.find(c);
            // The padding test refuses a digit after '=', as in "TQ=A".
            if (at == std::string_view::npos || padding > 0) throw std::runtime_error("not base64");
            group = group << 6 | static_cast<uint32_t>(at);
        }
        // Padding tells how many bytes are real. "TQ==" rebuilds 0x4D0000 with padding 2, so only
        // 0x4D is stored.
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(group));
    }
    return out;
}

}  // namespace pbjson
