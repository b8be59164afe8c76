#pragma once
// Lua callables the client keeps: a function, or a table used as an interface (its functions called
// with the table itself first). Each holds a registry reference of its own state, released when the
// last copy goes; a call after the state is gone does nothing and reports false.
#include <memory>
#include <string>
#include <string_view>

#include "lua/LuaAny.h"

class LuaEnv;

namespace luabind {
struct RefHolder {
    std::weak_ptr<LuaEnv> env;
    int ref = 0;
    ~RefHolder();
};
}  // namespace luabind

class LuaFunction {
public:
    LuaFunction() = default;
    LuaFunction(const std::shared_ptr<LuaEnv>& env, int ref);
    // Pops the table on top of env's stack and gives its field name as a function; empty when that
    // field holds none.
    static LuaFunction TakeField(const std::shared_ptr<LuaEnv>& env, const char* name);

    explicit operator bool() const { return m_ref != nullptr; }
    bool operator==(const LuaFunction& o) const;
    std::shared_ptr<LuaEnv> env() const;
    int ref() const;

    // Protected calls; false when empty, gone or failed (logged).
    bool Call(std::string_view what = "callback") const;
    bool Call(std::string_view what, const LuaAny& a) const;
    bool Call(std::string_view what, const LuaAny& a, const LuaAny& b) const;

private:
    std::shared_ptr<luabind::RefHolder> m_ref;
};

class LuaTable {
public:
    LuaTable() = default;
    LuaTable(const std::shared_ptr<LuaEnv>& env, int ref);

    explicit operator bool() const { return m_ref != nullptr; }
    // Same Lua table (raw identity).
    bool operator==(const LuaTable& o) const;
    std::shared_ptr<LuaEnv> env() const;
    int ref() const;

    // table.name(table, a, b); a missing function fails with "no such function " + name (logged).
    bool CallMethod(const std::string& name, const LuaAny& a, const LuaAny& b) const;

private:
    std::shared_ptr<luabind::RefHolder> m_ref;
};
