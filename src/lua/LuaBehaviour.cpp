#include "lua/LuaBehaviour.h"

#include <lua.hpp>
#include <memory>

#include "engine/Shutdown.h"

namespace {

using LuaEnvPtr = std::unique_ptr<lua_State, decltype(&lua_close)>;

LuaEnvPtr NewEnv() {
    LuaEnvPtr env(luaL_newstate(), &lua_close);
    if (env) luaL_openlibs(env.get());
    return env;
}

LuaEnvPtr& Env() {
    static LuaEnvPtr env(nullptr, &lua_close);
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { env.reset(); });
        return true;
    }();
    (void)registered;
    return env;
}

}  // namespace

lua_State* LuaBehaviour::LuaEnv() {
    if (!Env()) Env() = NewEnv();
    return Env().get();
}

void LuaBehaviour::ClearLuaEnv() { Env() = NewEnv(); }
