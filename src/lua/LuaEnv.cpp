#include "lua/LuaEnv.h"

#include <cstdlib>
#include <lua.hpp>
#include <string>

#include "engine/Debug.h"
#include "lua/LuaBindings.h"

namespace {

constexpr int kHookEvery = 1000;
constexpr int kCallCost = 10;
constexpr int kHookMask = LUA_MASKCOUNT | LUA_MASKCALL;
constexpr size_t kHostReserve = 4u << 20;
constexpr const char* kLimitMessage = "instruction limit reached";

// print goes to the log, one line per call, values joined by tabs.
int Print(lua_State* L) {
    int n = lua_gettop(L);
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) luaL_addchar(&b, '\t');
        luaL_tolstring(L, i, nullptr);
        luaL_addvalue(&b);
    }
    luaL_pushresult(&b);
    engine::Debug::Log(lua_tostring(L, -1));
    return 0;
}

// load(chunk [, chunkname [, mode [, env]]]) with the mode forced to text.
int LoadText(lua_State* L) {
    int n = lua_gettop(L);
    lua_getfield(L, LUA_REGISTRYINDEX, "kv.load");
    lua_pushvalue(L, 1);
    if (n >= 2)
        lua_pushvalue(L, 2);
    else
        lua_pushnil(L);
    lua_pushliteral(L, "t");
    if (n >= 4) lua_pushvalue(L, 4);
    lua_call(L, n >= 4 ? 4 : 3, LUA_MULTRET);
    return lua_gettop(L) - n;
}

// Library functions whose C loops run without Lua instructions, so the hook cannot stop them, are
// wrapped with bounds first. The originals are the upvalue of each wrapper.
int CallOriginal(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

int BoundedRep(lua_State* L) {
    size_t l = 0, lsep = 0;
    luaL_checklstring(L, 1, &l);
    lua_Integer n = luaL_checkinteger(L, 2);
    luaL_optlstring(L, 3, "", &lsep);
    if (n <= 0 || l + lsep == 0) {
        lua_pushliteral(L, "");
        return 1;
    }
    LuaEnv* env = LuaEnv::From(L);
    double total = static_cast<double>(n) * static_cast<double>(l + lsep);
    if (total > static_cast<double>(env ? LuaEnv::kMemoryLimit : 0))
        return luaL_error(L, "resulting string too large");
    return CallOriginal(L);
}

int BoundedMove(lua_State* L) {
    lua_Integer f = luaL_checkinteger(L, 2);
    lua_Integer e = luaL_checkinteger(L, 3);
    constexpr lua_Integer kMaxMove = 4'000'000;
    if (e >= f && (f <= 0 ? e > kMaxMove : e - f >= kMaxMove))
        return luaL_error(L, "too many elements to move");
    return CallOriginal(L);
}

// Backtracking patterns can take time far past any instruction limit on long subjects; the cost grows
// about as length^(quantifiers + 1), which is capped.
int BoundedPattern(lua_State* L) {
    size_t n = 0, m = 0;
    const char* subject = lua_tolstring(L, 1, &n);
    const char* pattern = lua_tolstring(L, 2, &m);
    bool plain = lua_toboolean(L, 4) && lua_tointeger(L, lua_upvalueindex(2)) == 1;
    if (subject && pattern && !plain) {
        int quantifiers = 0;
        for (size_t i = 0; i < m; ++i) {
            if (pattern[i] == '%') {
                ++i;
                continue;
            }
            if (pattern[i] == '*' || pattern[i] == '+' || pattern[i] == '-' || pattern[i] == '?')
                ++quantifiers;
        }
        double cost = 1;
        for (int q = 0; q <= quantifiers && cost <= 1e11; ++q) cost *= static_cast<double>(n) + 1;
        if (quantifiers > 0 && cost > 1e11)
            return luaL_error(L, "pattern too complex for a subject this long");
    }
    return CallOriginal(L);
}

// Finalizers run with hooks off, so the limit could not stop one; scripts get none.
int NoFinalizers(lua_State* L) {
    if (lua_istable(L, 2)) {
        lua_pushliteral(L, "__gc");
        bool hasGc = lua_rawget(L, 2) != LUA_TNIL;
        lua_pop(L, 1);
        if (hasGc) return luaL_error(L, "__gc metamethods are not allowed");
    }
    return CallOriginal(L);
}

void Wrap(lua_State* L, const char* lib, const char* name, lua_CFunction wrapper, int extra = -1) {
    lua_getglobal(L, lib);
    lua_getfield(L, -1, name);
    int upvalues = 1;
    if (extra >= 0) {
        lua_pushinteger(L, extra);
        upvalues = 2;
    }
    lua_pushcclosure(L, wrapper, upvalues);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

// Reached only by an error outside any protected call, which the host avoids; the process ends after.
int Panic(lua_State* L) {
    const char* msg = lua_tostring(L, -1);
    engine::Debug::LogError(std::string("--- ERROR: Lua panic: ") + (msg ? msg : "?"));
    return 0;
}

int MessageHandler(lua_State* L) {
    const char* msg = lua_tostring(L, 1);
    if (!msg) msg = luaL_tolstring(L, 1, nullptr);
    luaL_traceback(L, L, msg, 1);
    return 1;
}

int GetFieldThunk(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

int SetGlobalThunk(lua_State* L) {
    lua_pushglobaltable(L);
    lua_insert(L, 1);
    lua_settable(L, 1);
    return 0;
}

}  // namespace

std::shared_ptr<LuaEnv> LuaEnv::Create() { return Create(Limits{}); }

std::shared_ptr<LuaEnv> LuaEnv::Create(Limits limits) {
    std::shared_ptr<LuaEnv> env(new LuaEnv(limits));
    if (!env->m_L) {
        engine::Debug::LogError("--- ERROR: Lua state could not be created");
        return nullptr;
    }
    return env;
}

LuaEnv* LuaEnv::From(lua_State* L) {
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    return static_cast<LuaEnv*>(ud);
}

LuaEnv::LuaEnv(Limits limits) : m_limits(limits) {
    m_L = lua_newstate(&LuaEnv::Alloc, this);
    if (!m_L) return;
    lua_atpanic(m_L, Panic);
    OpenSandbox();
    LuaBindings::Install(m_L);
    lua_settop(m_L, 0);
}

LuaEnv::~LuaEnv() {
    if (!m_L) return;
    // Finalizers of the scripts run during the close, under a fresh budget.
    m_budget = m_limits.instructions;
    m_limitHit = false;
    lua_sethook(m_L, &LuaEnv::CountHook, kHookMask, kHookEvery);
    lua_close(m_L);
}

void* LuaEnv::Alloc(void* ud, void* ptr, size_t osize, size_t nsize) {
    auto* self = static_cast<LuaEnv*>(ud);
    size_t old = ptr ? osize : 0;
    if (nsize == 0) {
        std::free(ptr);
        self->m_used -= old;
        return nullptr;
    }
    // Between calls the client's own pushes get a reserve above the cap, so they do not fail.
    size_t cap = self->m_limits.memory + (self->m_depth > 0 ? 0 : kHostReserve);
    if (nsize > old && self->m_used - old + nsize > cap) return nullptr;
    void* p = std::realloc(ptr, nsize);
    if (p) self->m_used = self->m_used - old + nsize;
    return p;
}

void LuaEnv::CountHook(lua_State* L, lua_Debug* ar) {
    LuaEnv* self = From(L);
    if (!self->m_limitHit) {
        // Calls count too: C functions called in a loop from C (metamethods) run no instructions.
        self->m_budget -= ar->event == LUA_HOOKCOUNT ? kHookEvery : kCallCost;
        if (self->m_budget > 0) return;
        self->m_limitHit = true;
        // From now on every instruction fails, so a pcall inside the script cannot swallow the stop.
        lua_sethook(L, &LuaEnv::CountHook, kHookMask, 1);
    }
    luaL_error(L, kLimitMessage);
}

void LuaEnv::OpenSandbox() {
    static const luaL_Reg kLibs[] = {{LUA_GNAME, luaopen_base},          {LUA_TABLIBNAME, luaopen_table},
                                     {LUA_STRLIBNAME, luaopen_string},   {LUA_MATHLIBNAME, luaopen_math},
                                     {LUA_COLIBNAME, luaopen_coroutine}, {LUA_UTF8LIBNAME, luaopen_utf8},
                                     {LUA_OSLIBNAME, luaopen_os}};
    for (const luaL_Reg& lib : kLibs) {
        luaL_requiref(m_L, lib.name, lib.func, 1);
        lua_pop(m_L, 1);
    }
    // The package library is not opened, so require, package.loadlib and searchers do not exist.
    for (const char* name : {"dofile", "loadfile", "require"}) {
        lua_pushnil(m_L);
        lua_setglobal(m_L, name);
    }
    // os keeps only what reads the clock.
    lua_getglobal(m_L, LUA_OSLIBNAME);
    lua_newtable(m_L);
    for (const char* name : {"time", "clock", "date", "difftime"}) {
        lua_getfield(m_L, -2, name);
        lua_setfield(m_L, -2, name);
    }
    lua_setglobal(m_L, LUA_OSLIBNAME);
    lua_pop(m_L, 1);
    lua_getglobal(m_L, LUA_STRLIBNAME);
    lua_pushnil(m_L);
    lua_setfield(m_L, -2, "dump");
    lua_pop(m_L, 1);
    Wrap(m_L, LUA_STRLIBNAME, "rep", BoundedRep);
    lua_pushglobaltable(m_L);
    lua_getfield(m_L, -1, "setmetatable");
    lua_pushcclosure(m_L, NoFinalizers, 1);
    lua_setfield(m_L, -2, "setmetatable");
    lua_pop(m_L, 1);
    Wrap(m_L, LUA_TABLIBNAME, "move", BoundedMove);
    Wrap(m_L, LUA_STRLIBNAME, "find", BoundedPattern, 1);
    for (const char* name : {"match", "gmatch", "gsub"}) Wrap(m_L, LUA_STRLIBNAME, name, BoundedPattern, 0);
    lua_getglobal(m_L, LUA_COLIBNAME);
    lua_getfield(m_L, -1, "resume");
    lua_setfield(m_L, LUA_REGISTRYINDEX, "kv.resume");
    lua_pop(m_L, 1);
    lua_getglobal(m_L, "load");
    lua_setglobal(m_L, "__kv_load");
    lua_pushcfunction(m_L, LoadText);
    lua_setglobal(m_L, "load");
    lua_pushcfunction(m_L, Print);
    lua_setglobal(m_L, "print");
    // Not reachable by name from scripts once the sandbox is up.
    lua_getglobal(m_L, "__kv_load");
    lua_setfield(m_L, LUA_REGISTRYINDEX, "kv.load");
    lua_pushnil(m_L);
    lua_setglobal(m_L, "__kv_load");
}

bool LuaEnv::Run(std::string_view text, const std::string& chunkName, int envRef) {
    // Chunk names from content are shown as given ("=name"), never read as file names.
    std::string name = "=" + chunkName;
    int status = luaL_loadbufferx(m_L, text.data(), text.size(), name.c_str(), "t");
    if (status != LUA_OK) {
        engine::Debug::LogError("--- ERROR: Lua load " + chunkName + ": " +
                                std::string(lua_tostring(m_L, -1) ? lua_tostring(m_L, -1) : "?"));
        lua_pop(m_L, 1);
        return false;
    }
    if (envRef) {
        Push(envRef);
        if (!lua_setupvalue(m_L, -2, 1)) lua_pop(m_L, 1);
    }
    return PCall(0, 0, chunkName);
}

bool LuaEnv::PCall(int nargs, int nresults, std::string_view what) {
    if (m_depth == 0) {
        m_budget = m_limits.instructions;
        m_limitHit = false;
        lua_sethook(m_L, &LuaEnv::CountHook, kHookMask, kHookEvery);
    }
    int base = lua_gettop(m_L) - nargs;
    lua_pushcfunction(m_L, MessageHandler);
    lua_insert(m_L, base);
    ++m_depth;
    int status = lua_pcall(m_L, nargs, nresults, base);
    --m_depth;
    lua_remove(m_L, base);
    // The hook stays on between calls, so finalizers that run later cannot loop forever either.
    bool limitHit = m_limitHit;
    if (status == LUA_OK) return true;
    const char* msg = lua_tostring(m_L, -1);
    std::string text = msg ? msg : "(error object is not a string)";
    lua_pop(m_L, 1);
    if (limitHit)
        engine::Debug::LogError("--- ERROR: Lua script stopped, instruction limit reached: " +
                                std::string(what));
    else if (status == LUA_ERRMEM)
        engine::Debug::LogError("--- ERROR: Lua script stopped, out of memory: " + std::string(what));
    engine::Debug::LogError("--- ERROR: Lua " + std::string(what) + ": " + text);
    return false;
}

void LuaEnv::PGetField(const char* name) {
    lua_pushcfunction(m_L, GetFieldThunk);
    lua_insert(m_L, -2);
    lua_pushstring(m_L, name);
    if (!PCall(2, 1, name)) lua_pushnil(m_L);
}

bool LuaEnv::PSetGlobal(const char* name) {
    lua_pushcfunction(m_L, SetGlobalThunk);
    lua_insert(m_L, -2);
    lua_pushstring(m_L, name);
    lua_insert(m_L, -2);
    return PCall(2, 0, name);
}

int LuaEnv::Ref() { return luaL_ref(m_L, LUA_REGISTRYINDEX); }

void LuaEnv::Push(int ref) const { lua_rawgeti(m_L, LUA_REGISTRYINDEX, ref); }

void LuaEnv::Unref(int ref) {
    if (ref > 0) luaL_unref(m_L, LUA_REGISTRYINDEX, ref);
}

void LuaEnv::CollectGarbage() {
    lua_gc(m_L, LUA_GCCOLLECT);
    ++m_gcRuns;
}
