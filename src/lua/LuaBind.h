#pragma once
// The binding layer between the client and Lua: host objects as userdata ("boxes"), conversions of
// C++ values to and from Lua (Value<T>), callables kept by the client (LuaFunction, LuaTable), values
// that cross states (LuaAny), and Fn<&F>, which binds a free function, a static or a member function
// as a lua_CFunction from its signature alone. Included by the lua folder only.
#include <cstdint>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "lua/LuaAny.h"
#include "lua/LuaEnv.h"
#include "lua/LuaFunction.h"

namespace luabind {

// A conversion failure; becomes a Lua error of the calling script.
struct ArgError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kBoxMeta = "kv.box";

// A host object handed to a script: a scene object or component (weak: reads nil once destroyed) or a
// shared value of a client type.
struct Box {
    engine::Ref<engine::LiveObject> live;
    std::shared_ptr<void> value;
    std::type_index type = typeid(void);
    std::string cls;
};

Box* TestBox(lua_State* L, int idx);
// nil for null. The class is the registered name of the object's dynamic type.
void PushLive(lua_State* L, engine::LiveObject* obj);
void PushValueBox(lua_State* L, std::shared_ptr<void> value, std::type_index type);
// Names of registered client types ("" when the type is not one).
std::string ClassName(std::type_index type);

std::string TypeNameAt(lua_State* L, int idx);

template <typename T, typename = void>
struct Value;

template <typename T>
struct Value<T, std::enable_if_t<std::is_same_v<T, bool>>> {
    static T Get(lua_State* L, int i) { return lua_toboolean(L, i) != 0; }
    static void Push(lua_State* L, T v) { lua_pushboolean(L, v); }
};

template <typename T>
struct Value<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T Get(lua_State* L, int i) {
        int isNum = 0;
        lua_Integer v = lua_tointegerx(L, i, &isNum);
        if (!isNum) {
            if (lua_type(L, i) == LUA_TNUMBER) return static_cast<T>(lua_tonumber(L, i));
            throw ArgError("argument " + std::to_string(i) + ": integer expected, got " + TypeNameAt(L, i));
        }
        return static_cast<T>(v);
    }
    static void Push(lua_State* L, T v) { lua_pushinteger(L, static_cast<lua_Integer>(v)); }
};

template <typename T>
struct Value<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T Get(lua_State* L, int i) {
        int isNum = 0;
        lua_Number v = lua_tonumberx(L, i, &isNum);
        if (!isNum)
            throw ArgError("argument " + std::to_string(i) + ": number expected, got " + TypeNameAt(L, i));
        return static_cast<T>(v);
    }
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
};

template <>
struct Value<std::string> {
    // nil reads as empty text (a missing value of a script).
    static std::string Get(lua_State* L, int i) {
        int t = lua_type(L, i);
        if (t == LUA_TNIL || t == LUA_TNONE) return {};
        if (t != LUA_TSTRING && t != LUA_TNUMBER)
            throw ArgError("argument " + std::to_string(i) + ": string expected, got " + TypeNameAt(L, i));
        size_t len = 0;
        const char* s = lua_tolstring(L, i, &len);
        return std::string(s, len);
    }
    static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <>
struct Value<char> {
    static char Get(lua_State* L, int i) {
        std::string s = Value<std::string>::Get(L, i);
        if (s.size() != 1) throw ArgError("argument " + std::to_string(i) + ": one character expected");
        return s[0];
    }
    static void Push(lua_State* L, char c) { lua_pushlstring(L, &c, 1); }
};

float FieldNumber(lua_State* L, int i, const char* key, int pos);

template <>
struct Value<engine::Vec2> {
    static engine::Vec2 Get(lua_State* L, int i) {
        return {FieldNumber(L, i, "x", 1), FieldNumber(L, i, "y", 2)};
    }
    static void Push(lua_State* L, engine::Vec2 v);
};

template <>
struct Value<engine::Vec3> {
    static engine::Vec3 Get(lua_State* L, int i) {
        return {FieldNumber(L, i, "x", 1), FieldNumber(L, i, "y", 2), FieldNumber(L, i, "z", 3)};
    }
    static void Push(lua_State* L, engine::Vec3 v);
};

// Scene objects and components: weak boxes.
template <typename T>
struct Value<T*, std::enable_if_t<std::is_base_of_v<engine::LiveObject, T>>> {
    static T* Get(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) return nullptr;
        Box* box = TestBox(L, i);
        if (!box || box->value) throw ArgError("argument " + std::to_string(i) + ": object expected");
        engine::LiveObject* obj = box->live.get();
        if (!obj) return nullptr;
        T* t = dynamic_cast<T*>(obj);
        if (!t) throw ArgError("argument " + std::to_string(i) + ": wrong kind of object (" + box->cls + ")");
        return t;
    }
    static void Push(lua_State* L, T* v) { PushLive(L, v); }
};

// Other client types: shared values, read as the exact registered type.
template <typename T>
struct Value<std::shared_ptr<T>, std::enable_if_t<!std::is_base_of_v<engine::LiveObject, T>>> {
    using U = std::remove_const_t<T>;
    static std::shared_ptr<T> Get(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) return nullptr;
        Box* box = TestBox(L, i);
        if (!box || !box->value || box->type != std::type_index(typeid(U)))
            throw ArgError("argument " + std::to_string(i) + ": " + ClassName(typeid(U)) + " expected");
        return std::static_pointer_cast<U>(box->value);
    }
    static void Push(lua_State* L, const std::shared_ptr<T>& v) {
        if (!v) return lua_pushnil(L);
        PushValueBox(L, std::const_pointer_cast<U>(v), typeid(U));
    }
};

// The object behind a method call on a value box.
template <typename T>
struct Value<T*, std::enable_if_t<!std::is_base_of_v<engine::LiveObject, T> && std::is_class_v<T>>> {
    static T* Get(lua_State* L, int i) { return Value<std::shared_ptr<T>>::Get(L, i).get(); }
};

template <typename T>
struct Value<std::vector<T>> {
    static std::vector<T> Get(lua_State* L, int i) {
        std::vector<T> out;
        if (lua_isnoneornil(L, i)) return out;
        if (!lua_istable(L, i)) throw ArgError("argument " + std::to_string(i) + ": table expected");
        int abs = lua_absindex(L, i);
        lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, abs));
        for (lua_Integer k = 1; k <= n; ++k) {
            lua_rawgeti(L, abs, k);
            try {
                out.push_back(Value<T>::Get(L, -1));
            } catch (...) {
                lua_pop(L, 1);
                throw;
            }
            lua_pop(L, 1);
        }
        return out;
    }
    static void Push(lua_State* L, const std::vector<T>& v) {
        lua_createtable(L, static_cast<int>(v.size()), 0);
        for (size_t k = 0; k < v.size(); ++k) {
            Value<T>::Push(L, v[k]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(k + 1));
        }
    }
};

template <typename T>
struct Value<std::optional<T>> {
    static std::optional<T> Get(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) return std::nullopt;
        return Value<T>::Get(L, i);
    }
    static void Push(lua_State* L, const std::optional<T>& v) {
        if (!v) return lua_pushnil(L);
        Value<T>::Push(L, *v);
    }
};

template <>
struct Value<LuaFunction> {
    static LuaFunction Get(lua_State* L, int i);
    static void Push(lua_State* L, const LuaFunction& f);
};

template <>
struct Value<LuaTable> {
    static LuaTable Get(lua_State* L, int i);
    static void Push(lua_State* L, const LuaTable& t);
};

template <>
struct Value<LuaAny> {
    static LuaAny Get(lua_State* L, int i);
    static void Push(lua_State* L, const LuaAny& v);
};

// Signature traits of what Fn binds.
template <typename F>
struct Traits;
template <typename R, typename... A>
struct Traits<R (*)(A...)> {
    using Ret = R;
    using Args = std::tuple<std::decay_t<A>...>;
    using Self = void;
};
template <typename R, typename C, typename... A>
struct Traits<R (C::*)(A...)> {
    using Ret = R;
    using Args = std::tuple<std::decay_t<A>...>;
    using Self = C;
};
template <typename R, typename C, typename... A>
struct Traits<R (C::*)(A...) const> : Traits<R (C::*)(A...)> {};

template <typename Tuple, size_t... I>
Tuple ReadArgs([[maybe_unused]] lua_State* L, [[maybe_unused]] int first, std::index_sequence<I...>) {
    return Tuple{Value<std::tuple_element_t<I, Tuple>>::Get(L, first + static_cast<int>(I))...};
}

template <typename T>
int PushResult(lua_State* L, T&& v) {
    Value<std::decay_t<T>>::Push(L, std::forward<T>(v));
    return 1;
}

// The arguments of a T-shaped function read from index first on, fn called with them and its result
// pushed; the count of results.
template <typename T, typename Callable>
int ApplyAndPush(lua_State* L, int first, Callable&& fn) {
    using Args = typename T::Args;
    Args args = ReadArgs<Args>(L, first, std::make_index_sequence<std::tuple_size_v<Args>>{});
    if constexpr (std::is_void_v<typename T::Ret>) {
        std::apply(fn, std::move(args));
        return 0;
    } else {
        return PushResult(L, std::apply(fn, std::move(args)));
    }
}

// The message of the last failed call, kept outside any C++ object so that Fn can raise it after
// every C++ frame of the call has ended.
void KeepError(const char* what);
// Raises the kept message as the calling script's Lua error.
int RaiseKept(lua_State* L);

// The call itself: conversions and the C++ function, exceptions turned into the kept message (-1),
// so that no C++ frame is alive when Fn raises the Lua error. Its allocations use the host reserve.
template <auto F>
int Call(lua_State* L) {
    LuaEnv::BridgeScope bridge;
    try {
        using T = Traits<decltype(F)>;
        if constexpr (std::is_void_v<typename T::Self>) {
            return ApplyAndPush<T>(L, 1, F);
        } else {
            using C = typename T::Self;
            C* self = Value<C*>::Get(L, 1);
            if (!self) throw ArgError("method called on nil or a destroyed object");
            return ApplyAndPush<T>(L, 2, [self](auto&&... a) -> decltype(auto) {
                return (self->*F)(std::forward<decltype(a)>(a)...);
            });
        }
    } catch (const std::exception& e) {
        KeepError(e.what());
        return -1;
    }
}

template <auto F>
int Fn(lua_State* L) {
    int n = Call<F>(L);
    if (n < 0) return RaiseKept(L);
    return n;
}

// A method M of the single instance Inst() (a function returning a reference), callable as
// Class.Method(...), Class:Method(...) and Class.Instance():Method(...).
bool IsClassTable(lua_State* L, int idx);
// Instance() of a single-instance class: its class table (bound as the closure's upvalue), whose
// members act on the instance.
int ClassInstance(lua_State* L);

template <auto Inst, auto M>
int SCall(lua_State* L) {
    LuaEnv::BridgeScope bridge;
    try {
        auto& self = Inst();
        int first = IsClassTable(L, 1) ? 2 : 1;
        return ApplyAndPush<Traits<decltype(M)>>(L, first, [&self](auto&&... a) -> decltype(auto) {
            return (self.*M)(std::forward<decltype(a)>(a)...);
        });
    } catch (const std::exception& e) {
        KeepError(e.what());
        return -1;
    }
}

template <auto Inst, auto M>
int SFn(lua_State* L) {
    int n = SCall<Inst, M>(L);
    if (n < 0) return RaiseKept(L);
    return n;
}

// The object a bound free function acts on: nil or a destroyed object is a Lua error.
template <typename T>
T& Need(T* self) {
    if (!self) throw ArgError("called on nil or a destroyed object");
    return *self;
}

// Read and write of a data member M of a boxed object: (self) -> value, (self, value).
template <typename M>
struct MemberTraits;
template <typename C, typename V>
struct MemberTraits<V C::*> {
    using Class = C;
    using Type = V;
};

template <auto M>
typename MemberTraits<decltype(M)>::Type FieldRead(typename MemberTraits<decltype(M)>::Class* self) {
    if (!self) throw ArgError("field read on nil or a destroyed object");
    return self->*M;
}

template <auto M>
void FieldWrite(typename MemberTraits<decltype(M)>::Class* self, typename MemberTraits<decltype(M)>::Type v) {
    if (!self) throw ArgError("field write on nil or a destroyed object");
    self->*M = std::move(v);
}

template <auto M>
int GetField(lua_State* L) {
    return Fn<&FieldRead<M>>(L);
}

template <auto M>
int SetField(lua_State* L) {
    return Fn<&FieldWrite<M>>(L);
}

// Read and write of a static variable V.
template <auto* V>
int GetStatic(lua_State* L) {
    LuaEnv::BridgeScope bridge;
    Value<std::decay_t<decltype(*V)>>::Push(L, *V);
    return 1;
}

template <auto* V>
bool StoreStatic(lua_State* L) {
    LuaEnv::BridgeScope bridge;
    try {
        *V = Value<std::decay_t<decltype(*V)>>::Get(L, 1);
        return true;
    } catch (const std::exception& e) {
        KeepError(e.what());
        return false;
    }
}

template <auto* V>
int SetStatic(lua_State* L) {
    if (!StoreStatic<V>(L)) return RaiseKept(L);
    return 0;
}

}  // namespace luabind
