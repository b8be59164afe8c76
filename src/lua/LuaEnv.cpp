#include "lua/LuaEnv.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <lua.hpp>
#include <string>

#include "engine/Debug.h"
#include "lua/LuaBindings.h"
#include "lua/LuaPatterns.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kHookEvery = 1000;
// Work in instruction units: bytes copied, and bytes allocated, per unit (library loops count their
// elements).
constexpr int64_t kBytesPerUnit = 4;
constexpr int64_t kAllocatedBytesPerUnit = 16;
// An allocation this large (a long string made by one instruction) looks at the budget at once.
constexpr size_t kLargeAllocation = 256u << 10;
constexpr int kCallCost = 10;
constexpr int kHookMask = LUA_MASKCOUNT | LUA_MASKCALL;
constexpr size_t kHostReserve = 4u << 20;
// What a new state needs to start, kept free of the scripts' share.
constexpr size_t kStateHeadroom = 1u << 20;
constexpr const char* kInstructionStop = "instruction limit reached";
constexpr const char* kTimeStop = "time limit reached";

// The call from the client that is running, over every state: calls into other states made while it
// runs spend what it has left.
struct CallBudget {
    int depth = 0;
    int64_t left = 0;
    Clock::time_point deadline;
    const char* stop = nullptr;  // why it was stopped
    bool logged = false;         // the stop was logged
};
CallBudget g_call;
size_t g_totalUsed = 0;
int g_states = 0;
int g_bridge = 0;

// Sets the stop when the running call has spent its instructions or its time.
bool Spent() {
    if (g_call.depth == 0) return false;
    if (!g_call.stop) {
        if (g_call.left <= 0)
            g_call.stop = kInstructionStop;
        else if (Clock::now() >= g_call.deadline)
            g_call.stop = kTimeStop;
    }
    return g_call.stop != nullptr;
}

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

// Library functions whose C loops run without Lua instructions, so the hook cannot stop them, charge
// their work to the call's budget first (or refuse what cannot fit). The originals are the upvalue of
// each wrapper.
int CallOriginal(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

constexpr int64_t kUnitsPerElement = 4;

int64_t Count(lua_Integer first, lua_Integer last) {
    if (last < first) return 0;
    lua_Integer n = last - first;
    return n >= INT64_MAX / kUnitsPerElement ? INT64_MAX : (n + 1) * kUnitsPerElement;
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
    double total = static_cast<double>(n) * static_cast<double>(l + lsep);
    if (total > static_cast<double>(LuaEnv::MemoryLeft(L)))
        return luaL_error(L, "resulting string too large");
    LuaEnv::Spend(L, static_cast<int64_t>(total) / kBytesPerUnit);
    return CallOriginal(L);
}

int BoundedMove(lua_State* L) {
    LuaEnv::Spend(L, Count(luaL_checkinteger(L, 2), luaL_checkinteger(L, 3)));
    return CallOriginal(L);
}

int BoundedConcat(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_Integer first = luaL_optinteger(L, 3, 1);
    lua_Integer last = lua_isnoneornil(L, 4) ? luaL_len(L, 1) : luaL_checkinteger(L, 4);
    LuaEnv::Spend(L, Count(first, last));
    return CallOriginal(L);
}

int BoundedUnpack(lua_State* L) {
    lua_Integer first = luaL_optinteger(L, 2, 1);
    lua_Integer last = lua_isnoneornil(L, 3) ? luaL_len(L, 1) : luaL_checkinteger(L, 3);
    LuaEnv::Spend(L, Count(first, last));
    return CallOriginal(L);
}

int BoundedSort(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_Integer n = luaL_len(L, 1);
    int64_t depth = 1;
    for (lua_Integer k = n; k > 1; k >>= 1) ++depth;
    if (n > 1) LuaEnv::Spend(L, n > (int64_t{1} << 48) ? INT64_MAX : n * depth * kUnitsPerElement);
    return CallOriginal(L);
}

// format's widths are already capped at two digits by the library; its output grows with its
// string arguments, which are charged.
int BoundedFormat(lua_State* L) {
    int64_t bytes = 0;
    for (int i = 1, n = lua_gettop(L); i <= n; ++i) {
        size_t len = 0;
        if (lua_type(L, i) == LUA_TSTRING) lua_tolstring(L, i, &len);
        bytes += static_cast<int64_t>(len);
    }
    LuaEnv::Spend(L, bytes / kBytesPerUnit);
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

constexpr const char* kLocked = "kv.locked";
constexpr const char* kLockedMessage = "library tables are read-only";

bool IsLocked(lua_State* L, int idx) {
    if (!lua_istable(L, idx)) return false;
    int abs = lua_absindex(L, idx);
    lua_getfield(L, LUA_REGISTRYINDEX, kLocked);
    lua_pushvalue(L, abs);
    bool locked = lua_rawget(L, -2) != LUA_TNIL;
    lua_pop(L, 2);
    return locked;
}

// rawset would put a field on a locked library's face table, past its __newindex.
int NoRawsetOnLibraries(lua_State* L) {
    if (IsLocked(L, 1)) return luaL_error(L, kLockedMessage);
    return CallOriginal(L);
}

int RefuseWrite(lua_State* L) { return luaL_error(L, kLockedMessage); }

// pairs over a locked library walks the library itself.
int PairsOfLibrary(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushnil(L);
    return 3;
}

void Wrap(lua_State* L, const char* lib, const char* name, lua_CFunction wrapper) {
    lua_getglobal(L, lib);
    lua_getfield(L, -1, name);
    lua_pushcclosure(L, wrapper, 1);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

void Replace(lua_State* L, const char* lib, const char* name, lua_CFunction fn) {
    lua_getglobal(L, lib);
    lua_pushcfunction(L, fn);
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
    if (g_states >= kMaxStates) {
        engine::Debug::LogError("--- ERROR: Lua state refused, " + std::to_string(kMaxStates) +
                                " states are open");
        return nullptr;
    }
    if (g_totalUsed + kStateHeadroom > kMemoryLimit) {
        engine::Debug::LogError("--- ERROR: Lua state refused, the scripts' memory is spent");
        return nullptr;
    }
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

size_t LuaEnv::TotalMemoryUsed() { return g_totalUsed; }

int LuaEnv::LiveStates() { return g_states; }

LuaEnv::BridgeScope::BridgeScope() { ++g_bridge; }

LuaEnv::BridgeScope::~BridgeScope() { --g_bridge; }

LuaEnv::LuaEnv(Limits limits) : m_limits(limits) {
    m_L = lua_newstate(&LuaEnv::Alloc, this);
    if (!m_L) return;
    ++g_states;
    lua_atpanic(m_L, Panic);
    OpenSandbox();
    LuaBindings::Install(m_L);
    LockLibraries();
    lua_settop(m_L, 0);
}

LuaEnv::~LuaEnv() {
    if (!m_L) return;
    // Nothing of the scripts runs during the close: they cannot set finalizers.
    lua_sethook(m_L, nullptr, 0, 0);
    lua_close(m_L);
    --g_states;
}

void* LuaEnv::Alloc(void* ud, void* ptr, size_t osize, size_t nsize) {
    auto* self = static_cast<LuaEnv*>(ud);
    size_t old = ptr ? osize : 0;
    if (nsize == 0) {
        std::free(ptr);
        self->m_used -= old;
        g_totalUsed -= old;
        return nullptr;
    }
    // Between calls and inside the bridge the client's own pushes get a reserve above the caps, so
    // they do not fail.
    size_t reserve = (self->m_depth == 0 || g_bridge > 0) ? kHostReserve : 0;
    if (nsize > old) {
        size_t grow = nsize - old;
        if (self->m_used + grow > self->m_limits.memory + reserve) return nullptr;
        if (g_totalUsed + grow > kMemoryLimit + reserve) return nullptr;
    }
    void* p = std::realloc(ptr, nsize);
    if (!p) return p;
    self->m_used = self->m_used - old + nsize;
    g_totalUsed = g_totalUsed - old + nsize;
    // What a script allocates is work too: one instruction can copy megabytes.
    if (g_call.depth > 0 && g_bridge == 0 && nsize > old) {
        g_call.left -= static_cast<int64_t>((nsize - old) / kAllocatedBytesPerUnit);
        if (nsize - old >= kLargeAllocation && Spent())
            lua_sethook(self->m_L, &LuaEnv::CountHook, kHookMask, 1);
    }
    return p;
}

size_t LuaEnv::MemoryLeft(lua_State* L) {
    LuaEnv* self = From(L);
    size_t own = self->m_limits.memory > self->m_used ? self->m_limits.memory - self->m_used : 0;
    size_t all = kMemoryLimit > g_totalUsed ? kMemoryLimit - g_totalUsed : 0;
    return own < all ? own : all;
}

void LuaEnv::CountHook(lua_State* L, lua_Debug* ar) {
    if (g_call.depth == 0) return;
    if (!g_call.stop) {
        // Calls count too: C functions called in a loop from C (metamethods) run no instructions.
        if (ar->event == LUA_HOOKCOUNT) {
            int every = lua_gethookcount(L);
            g_call.left -= every;
            // A coroutine left stepping one by one by an earlier stop.
            if (every != kHookEvery) lua_sethook(L, &LuaEnv::CountHook, kHookMask, kHookEvery);
        } else {
            g_call.left -= kCallCost;
        }
        if (!Spent()) return;
    }
    // From now on every instruction fails, so a pcall inside the script cannot swallow the stop.
    lua_sethook(L, &LuaEnv::CountHook, kHookMask, 1);
    luaL_error(L, "%s", g_call.stop);
}

void LuaEnv::Spend(lua_State* L, int64_t units) {
    if (g_call.depth == 0) return;
    g_call.left -= units;
    if (!Spent()) return;
    lua_sethook(L, &LuaEnv::CountHook, kHookMask, 1);
    luaL_error(L, "%s", g_call.stop);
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
    Wrap(m_L, LUA_STRLIBNAME, "format", BoundedFormat);
    Replace(m_L, LUA_STRLIBNAME, "find", luapatterns::Find);
    Replace(m_L, LUA_STRLIBNAME, "match", luapatterns::Match);
    Replace(m_L, LUA_STRLIBNAME, "gmatch", luapatterns::GMatch);
    Replace(m_L, LUA_STRLIBNAME, "gsub", luapatterns::GSub);
    Wrap(m_L, LUA_TABLIBNAME, "move", BoundedMove);
    Wrap(m_L, LUA_TABLIBNAME, "concat", BoundedConcat);
    Wrap(m_L, LUA_TABLIBNAME, "unpack", BoundedUnpack);
    Wrap(m_L, LUA_TABLIBNAME, "sort", BoundedSort);
    lua_pushglobaltable(m_L);
    lua_getfield(m_L, -1, "setmetatable");
    lua_pushcclosure(m_L, NoFinalizers, 1);
    lua_setfield(m_L, -2, "setmetatable");
    lua_getfield(m_L, -1, "rawset");
    lua_pushcclosure(m_L, NoRawsetOnLibraries, 1);
    lua_setfield(m_L, -2, "rawset");
    lua_pop(m_L, 1);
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

// Each library name becomes an empty face table that reads through to the library and refuses
// writes; strings' metatable is hidden, and its __index is the library itself, which scripts can no
// longer reach. So no script replaces a library function another script of the state calls.
void LuaEnv::LockLibraries() {
    lua_newtable(m_L);
    lua_setfield(m_L, LUA_REGISTRYINDEX, kLocked);
    for (const char* name :
         {LUA_STRLIBNAME, LUA_TABLIBNAME, LUA_MATHLIBNAME, LUA_COLIBNAME, LUA_UTF8LIBNAME, LUA_OSLIBNAME}) {
        lua_getglobal(m_L, name);
        if (!lua_istable(m_L, -1)) {
            lua_pop(m_L, 1);
            continue;
        }
        lua_newtable(m_L);  // the face
        lua_newtable(m_L);  // its metatable
        lua_pushvalue(m_L, -3);
        lua_setfield(m_L, -2, "__index");
        lua_pushcfunction(m_L, RefuseWrite);
        lua_setfield(m_L, -2, "__newindex");
        lua_pushvalue(m_L, -3);
        lua_getglobal(m_L, "next");
        lua_pushcclosure(m_L, PairsOfLibrary, 2);
        lua_setfield(m_L, -2, "__pairs");
        lua_pushboolean(m_L, 0);
        lua_setfield(m_L, -2, "__metatable");
        lua_setmetatable(m_L, -2);
        lua_getfield(m_L, LUA_REGISTRYINDEX, kLocked);
        lua_pushvalue(m_L, -2);
        lua_pushboolean(m_L, 1);
        lua_rawset(m_L, -3);
        lua_pop(m_L, 1);
        lua_setglobal(m_L, name);
        lua_pop(m_L, 1);
    }
    lua_pushliteral(m_L, "");
    if (lua_getmetatable(m_L, -1)) {
        lua_pushboolean(m_L, 0);
        lua_setfield(m_L, -2, "__metatable");
        lua_pop(m_L, 1);
    }
    lua_pop(m_L, 1);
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
    bool outermost = g_call.depth == 0;
    if (outermost) {
        g_call = CallBudget{};
        g_call.left = m_limits.instructions;
        g_call.deadline = Clock::now() + std::chrono::milliseconds(m_limits.deadlineMs);
    } else if (g_call.stop) {
        // Called from a script whose budget is spent: nothing more runs.
        lua_pop(m_L, nargs + 1);
        return false;
    }
    lua_sethook(m_L, &LuaEnv::CountHook, kHookMask, kHookEvery);
    int base = lua_gettop(m_L) - nargs;
    lua_pushcfunction(m_L, MessageHandler);
    lua_insert(m_L, base);
    // Scripts called back from inside the bridge get no share of its reserve.
    int bridge = g_bridge;
    g_bridge = 0;
    ++m_depth;
    ++g_call.depth;
    int status = lua_pcall(m_L, nargs, nresults, base);
    --g_call.depth;
    --m_depth;
    g_bridge = bridge;
    lua_remove(m_L, base);
    // The hook stays on between calls; outside a call it counts nothing.
    const char* stop = g_call.stop;
    bool logStop = stop && !g_call.logged;
    if (logStop) {
        g_call.logged = true;
        engine::Debug::LogError("--- ERROR: Lua script stopped, " + std::string(stop) + ": " +
                                std::string(what));
    }
    if (status == LUA_OK) return true;
    const char* msg = lua_tostring(m_L, -1);
    std::string text = msg ? msg : "(error object is not a string)";
    lua_pop(m_L, 1);
    if (stop) return false;
    if (status == LUA_ERRMEM)
        engine::Debug::LogError("--- ERROR: Lua script stopped, out of memory: " + std::string(what) + ": " +
                                text);
    else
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
