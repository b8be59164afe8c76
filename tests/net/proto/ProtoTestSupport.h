/*
 * Turns hex text and test data files into bytes, runs records through the serializer, and walks
 * the fields of a message to fill or inspect them. The walkers take field numbers and member
 * pointers from the field tables and hand them to a callable, and the value helpers pick a branch
 * by member type at compile time. Fill and the two counters recurse through nested messages this
 * way. Fill creates the nested messages it meets, so it would not end on a type that contains
 * itself. A failed read or encode is reported as a test failure and yields empty bytes.
 */
#pragma once

// Helpers of the codec tests: hex and file bytes, and records built from the field tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "net/proto/FieldTables.h"
#include "net/proto/FieldTraits.h"
#include "net/proto/PbMethodSerializer.h"

namespace prototest {

using pbdson::Bytes;

inline Bytes Hex(std::string_view text) {
    Bytes out;
    int high = -1;
    for (char c : text) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        // Separators are skipped without touching the held digit, so "8 0" still gives the byte
        // 80. A last digit without a partner is dropped.
        if (v < 0) continue;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

inline std::string ToHex(std::span<const uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

inline Bytes ReadFile(const std::string& relative) {
    std::ifstream in(std::string(KESTROW_TEST_DATA) + "/proto/" + relative, std::ios::binary);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. A file that did
    // not open then reads as no bytes.
    EXPECT_TRUE(in.good()) << relative;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class T>
Bytes Encode(const T& message) {
    std::string error;
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(message, &error);
    EXPECT_TRUE(bytes.has_value()) << error;
    return bytes.value_or(Bytes{});
}

template <class T>
std::optional<T> Decode(const Bytes& bytes, std::string* error = nullptr) {
    // Unlike Encode, this sets no expectation, so a caller can pass input that is meant to be
    // refused and look at the error.
    return pbdson::PbMethodSerializer::DeserializeBytes<T>(bytes, error);
}

// Calls fn.template operator()<T>() for each of the 54 types, in key order.
template <class Fn, class... T>
void ForEachTypeIn(pbdson::TypeList<T...>, Fn&& fn) {
    (fn.template operator()<T>(), ...);
}
template <class Fn>
void ForEachType(Fn&& fn) {
    ForEachTypeIn(pbdson::KnownTypes{}, fn);
}

// Takes the value type out of a pointer to member: for int32_t C::* it is int32_t.
template <class P>
struct MemberOf;
template <class C, class V>
struct MemberOf<V C::*> {
    using Value = V;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Visits every field of a message as (number, value reference).
template <class M, class Fn, class... F>
void ForEachFieldIn(M& message, Fn&& fn, pbdson::Fields<F...>) {
    (fn(F::number, message.*(F::member)), ...);
}
template <class M, class Fn>
void ForEachField(M& message, Fn&& fn) {
    // The tables are looked up by the plain type, while M is deduced as const for a const message.
    // The const carries over to the value references, so a counter cannot change what it counts.
    ForEachFieldIn(message, fn, typename pbdson::FieldTable<std::remove_const_t<M>>::type{});
}

// The record of fill.py: every field set, values from the field number alone.
inline int32_t Int32Of(int n) { return n % 2 ? -(1000 + n) : 100000 * n; }
// Not zero for any positive field number: 1 gives 500000000007 and 3 gives -1000000000003.
inline int64_t Int64Of(int n) { return n % 3 == 0 ? -(1000000000000LL + n) : 500000000000LL * n + 7; }

// Declared ahead because FillValue and Fill call each other.
template <class M>
void Fill(M& message);

template <class V>
void FillValue(int n, V& value) {
    if constexpr (std::is_same_v<V, int32_t>) {
        value = Int32Of(n);
    } else if constexpr (std::is_same_v<V, int64_t>) {
        value = Int64Of(n);
    } else if constexpr (std::is_same_v<V, bool>) {
        value = true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        // The last two bytes are one UTF-8 letter, so byte length and character count differ.
        value = "v" + std::to_string(n) + "-\xc3\xa4";
    } else if constexpr (pbdson::fieldtraits::kIsBytes<V>) {
        // The bytes test has to come before the optional one: bytes kept in an optional would
        // otherwise be taken for a nested message. Field 2 gets 00 ff 62 32, which holds a zero
        // byte and one that is not valid UTF-8.
        std::string tail = "b" + std::to_string(n);
        Bytes bytes{0x00, 0xFF};
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        value = std::move(bytes);
    } else if constexpr (IsOptional<V>::value) {
        value.emplace();
        Fill(*value);
    } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
        // A zero inside a list is an element and not an absent value, so it must survive a round
        // trip.
        value = {0, Int32Of(n), -1};
    } else if constexpr (std::is_same_v<V, std::vector<int64_t>>) {
        value = {Int64Of(n), 0, -1};
    } else if constexpr (std::is_same_v<V, std::vector<float>>) {
        value = {static_cast<float>(n) + 0.5f, 0.0f, -2.25f};
    } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
        value = {"", "r" + std::to_string(n)};
    } else {
        // The second element keeps its defaults, which puts an empty message into the list.
        // DefaultsIn looks only at the first element for the same reason.
        value.resize(2);
        Fill(value[0]);
    }
}

template <class M>
void Fill(M& message) {
    ForEachField(message, [](int n, auto& value) { FillValue(n, value); });
}

template <class M>
M Filled() {
    M message;
    Fill(message);
    return message;
}

// Counts the fields, in the message and every nested one, that hold their default.
template <class M>
int CountDefaults(const M& message);

template <class V>
int DefaultsIn(const V& value) {
    if constexpr (pbdson::fieldtraits::kIsBytes<V>) {
        return value ? 0 : 1;
    } else if constexpr (IsOptional<V>::value) {
        return value ? CountDefaults(*value) : 1;
    } else if constexpr (IsVector<V>::value) {
        if (value.empty()) return 1;
        if constexpr (std::is_base_of_v<pbdson::Message, typename V::value_type>) {
            return CountDefaults(value.front());
        } else {
            return 0;
        }
    } else {
        return value == V{} ? 1 : 0;
    }
}

template <class M>
int CountDefaults(const M& message) {
    int count = 0;
    ForEachField(message, [&](int, const auto& value) { count += DefaultsIn(value); });
    return count;
}

// Counts the messages, the given one and every nested one, that hold an unknown-field store.
template <class M>
int CountUnknownStores(const M& message);

template <class V>
constexpr bool HoldsMessages() {
    if constexpr (IsOptional<V>::value || IsVector<V>::value) {
        return std::is_base_of_v<pbdson::Message, typename V::value_type>;
    } else {
        return false;
    }
}

template <class V>
int UnknownStoresIn(const V& value) {
    if constexpr (HoldsMessages<V>() && IsOptional<V>::value) {
        return value ? CountUnknownStores(*value) : 0;
    } else if constexpr (HoldsMessages<V>()) {
        int n = 0;
        // Each element is visited here, as an unknown field may sit in any of them.
        for (const auto& e : value) n += CountUnknownStores(e);
        return n;
    } else {
        return 0;
    }
}

template <class M>
int CountUnknownStores(const M& message) {
    int count = message.GetUnknownFields() != nullptr ? 1 : 0;
    ForEachField(message, [&](int, const auto& value) { count += UnknownStoresIn(value); });
    return count;
}

}  // namespace prototest
