#pragma once
// The Lua environment the Lua behaviours share. This form holds the environment only; the behaviours
// and their bindings come with the Lua host.
struct lua_State;

class LuaBehaviour {
public:
    // The shared environment, made on first use.
    static lua_State* LuaEnv();
    // Replaces the shared environment with a new one (the old one is closed).
    static void ClearLuaEnv();
};
