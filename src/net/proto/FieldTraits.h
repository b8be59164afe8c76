#pragma once

// What a field table entry (FieldTables.h) points at, for the code that walks the tables: the class
// and value type of its member, and the kinds of value a field can hold.

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/proto/Message.h"
#include "net/proto/SharedBytes.h"

namespace pbdson::fieldtraits {

template <class T>
struct OptionalOf {
    using type = void;
};
template <class T>
struct OptionalOf<std::optional<T>> {
    using type = T;
};
template <class T>
struct VectorOf {
    using type = void;
};
template <class T>
struct VectorOf<std::vector<T>> {
    using type = T;
};

template <class P>
struct MemberPointer;
template <class C, class V>
struct MemberPointer<V C::*> {
    using Class = C;
    using Value = V;
};

template <class F>
using ClassOf = typename MemberPointer<std::remove_const_t<decltype(F::member)>>::Class;
template <class F>
using ValueOf = typename MemberPointer<std::remove_const_t<decltype(F::member)>>::Value;

template <class T>
inline constexpr bool kIsMessage = std::is_base_of_v<Message, T>;
template <class T>
inline constexpr bool kIsInteger = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>;
// A payload field: bytes of its own, or a slice of the input it was read from.
template <class T>
inline constexpr bool kIsBytes =
    std::is_same_v<T, std::optional<Bytes>> || std::is_same_v<T, std::optional<SharedBytes>>;
template <class T>
inline constexpr bool kIsNumber = kIsInteger<T> || std::is_same_v<T, float>;

// The field's name as the message tables give it: its member's name without the trailing "_", read at
// compile time from the function's own signature (GCC and Clang both spell the member pointer out).
template <auto Member>
constexpr std::string_view MemberName() {
    std::string_view s = __PRETTY_FUNCTION__;
    const size_t start = s.find("Member = ");
    std::string_view name = s.substr(start, s.find_first_of(";]", start) - start);
    name = name.substr(name.rfind("::") + 2);
    if (!name.empty() && name.back() == '_') name.remove_suffix(1);
    return name;
}

}  // namespace pbdson::fieldtraits
