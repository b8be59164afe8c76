/*
 * Runs a template's script inside the engine's component life cycle. Awake builds a private script
 * table, runs the chunk in it and keeps the hooks it defined; Start, Update and OnDestroy then
 * call those hooks. Each instance holds its own pointer to the environment it woke in, so
 * replacing the shared one does not disturb running components. The garbage collection clock is
 * shared by all instances.
 */
#include "lua/LuaBehaviour.h"

#include <lua.hpp>

#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"
#include "lua/LuaBind.h"
#include "lua/LuaEnv.h"

namespace {

std::shared_ptr<LuaEnv>& Shared() {
    static std::shared_ptr<LuaEnv> env;
    // The static initialiser registers the hook once, on first use. The hook releases the slot's
    // hold on Lua at engine shutdown and rewinds the collection clock for a later start.
    static const bool registered = [] {
        engine::RegisterShutdownHook([] {
            env.reset();
            LuaBehaviour::lastGCTime = 0;
        });
        return true;
    }();
    (void)registered;
    return env;
}

// Reads scriptEnv[name] as a function (empty when the script does not define one).
LuaFunction ReadFunction(const std::shared_ptr<LuaEnv>& env, int tableRef, const char* name) {
    env->Push(tableRef);
    return LuaFunction::TakeField(env, name);
}

}  // namespace

float LuaBehaviour::lastGCTime = 0;

// Copies only the script and the injections. Environment, script table and hooks start empty, so
// the copy has to go through its own Awake.
LuaBehaviour::LuaBehaviour(const LuaBehaviour& other)
    : engine::Behaviour(other), luaScript(other.luaScript), injections(other.injections) {}

std::unique_ptr<engine::Component> LuaBehaviour::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<LuaBehaviour>(*this);
    // The copied entries still refer to the source's objects; the map gets each one to redirect it
    // to its clone.
    for (Injection& injection : copy->injections) map.Remap(injection.value);
    return copy;
}

std::shared_ptr<LuaEnv> LuaBehaviour::luaEnv() {
    auto& env = Shared();
    if (!env) env = LuaEnv::Create();
    return env;
}

void LuaBehaviour::ClearLuaEnv() { Shared() = LuaEnv::Create(); }

std::vector<std::string> LuaBehaviour::GetInjectionNames() const {
    std::vector<std::string> names;
    for (const Injection& injection : injections) names.push_back(injection.name);
    return names;
}

void LuaBehaviour::Awake() {
    m_env = luaEnv();
    if (!m_env) return;
    lua_State* L = m_env->state();
    // The script's own top-level names stay in scriptEnv; others are read from the globals.
    lua_newtable(L);
    lua_newtable(L);
    lua_pushglobaltable(L);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    luabind::PushLive(L, this);
    lua_setfield(L, -2, "self");
    // Filled in before the chunk runs, because its top-level code may already use these names. A
    // later entry replaces an earlier one of the same name, including "self".
    for (const Injection& injection : injections) {
        luabind::PushLive(L, injection.value.get());
        lua_setfield(L, -2, injection.name.c_str());
    }
    m_scriptEnv = m_env->Ref();

    const std::string chunk = luaScript ? luaScript->name() : std::string("LuaBehaviour");
    if (luaScript) m_env->Run(luaScript->text(), chunk, m_scriptEnv);

    // Hooks can be read only after the chunk has defined them.
    LuaFunction awake = ReadFunction(m_env, m_scriptEnv, "awake");
    luaStart = ReadFunction(m_env, m_scriptEnv, "start");
    luaUpdate = ReadFunction(m_env, m_scriptEnv, "update");
    luaOnDestroy = ReadFunction(m_env, m_scriptEnv, "ondestroy");
    m_env->Push(m_scriptEnv);
    m_env->PGetField("context");
    if (lua_istable(L, -1))
        context = LuaTable(m_env, m_env->Ref());
    else
        lua_pop(L, 1);
    // Called last, so a hook or context that awake itself assigns in the script table is not
    // picked up.
    if (awake) awake.Call(chunk + ".awake");
}

void LuaBehaviour::Start() {
    if (luaStart) luaStart.Call(GetLuaScriptName() + ".start");
}

void LuaBehaviour::Update() {
    if (luaUpdate) luaUpdate.Call(GetLuaScriptName() + ".update");
    if (!m_env) return;
    float now = engine::Time::time();
    // One instance collects and moves the shared clock, so the others updating in that frame skip
    // it. With the last run at 3.5, an update at 4.6 collects and one at 4.4 does not.
    if (now - lastGCTime > GCInterval) {
        m_env->CollectGarbage();
        lastGCTime = now;
    }
}

void LuaBehaviour::OnDestroy() {
    // The hook runs first, while its table and environment still exist. m_env goes last, since
    // this instance may be the final owner of a replaced environment.
    if (luaOnDestroy) luaOnDestroy.Call(GetLuaScriptName() + ".ondestroy");
    luaStart = {};
    luaUpdate = {};
    luaOnDestroy = {};
    if (m_env && m_scriptEnv) m_env->Unref(m_scriptEnv);
    m_scriptEnv = 0;
    injections.clear();
    context = {};
    doLuaInteract = {};
    m_env.reset();
}
