#pragma once
// The one registry of what scripts reach: a table of (class, member, C++ function) rows and the table
// of client types that boxes carry. Install puts every class into a new state as a global table.
#include <lua.hpp>
#include <string>
#include <typeindex>
#include <vector>

enum class LuaMember { Function, Getter, Setter, StaticGetter, StaticSetter };

struct LuaBinding {
    const char* cls;
    const char* name;
    lua_CFunction fn;
    LuaMember kind = LuaMember::Function;
};

struct LuaClass {
    std::type_index type;
    const char* name;
    const char* base;  // members not found on the class are looked up here ("" for none)
};

namespace LuaBindings {
void Install(lua_State* L);
const std::vector<LuaBinding>& All();
const std::vector<LuaClass>& Classes();
}  // namespace LuaBindings
