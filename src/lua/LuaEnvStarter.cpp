/*
 * Ties a Lua state to the life of a scene object. InstantiateOne copies the template and leaves
 * the script and data on its starter; Awake opens the state, Start runs the script and picks up
 * its entry points, and Update calls into it. The env stays null when no state could be opened, so
 * Start and Update test it first.
 */
#include "lua/LuaEnvStarter.h"

#include <lua.hpp>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "lua/LuaBind.h"
#include "lua/LuaEnv.h"

namespace {

constexpr const char* kBanner =
    "print('==========================================')\n"
    "print('Init LUA Environment!')\n"
    "print(' LuaVersion: ' .. _VERSION)\n"
    "print('==========================================')\n";

LuaFunction ReadGlobal(const std::shared_ptr<LuaEnv>& env, const char* name) {
    lua_pushglobaltable(env->state());
    return LuaFunction::TakeField(env, name);
}

}  // namespace

LuaPassingData::LuaPassingData(std::string luaEnvName, LuaAny luaParam)
    : m_LuaEnvName(std::move(luaEnvName)), m_LuaParam(std::move(luaParam)) {
    // Tests the member, because the parameter has already been moved from.
    if (m_LuaEnvName.empty()) {
        engine::Debug::LogError("Invalid param value!!!!");
        throw std::invalid_argument("Invalid param value!!!!");
    }
}

void LuaEnvStarter::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) { b.Add<LuaEnvStarter>(); });
}

engine::SceneObject* LuaEnvStarter::InstantiateOne(const std::string& envName, const std::string& luaScript,
                                                   std::shared_ptr<LuaPassingData> passingData) {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!tpl) return nullptr;
    // Awake only opens the state; the script and the data are read when it starts.
    engine::SceneObject* go = engine::Instantiate(tpl);
    if (!go) return nullptr;
    go->SetName(envName);
    engine::DontDestroyOnLoad(go);
    if (auto* starter = go->Get<LuaEnvStarter>()) {
        starter->m_luaPassingData = std::move(passingData);
        starter->m_luaScript = luaScript;
    }
    return go;
}

void LuaEnvStarter::Awake() {
    _luaEnv = LuaEnv::Create();
    if (_luaEnv) _luaEnv->Run(kBanner, "chunk");
}

void LuaEnvStarter::Start() {
    if (!_luaEnv) return;
    const std::string envName = sceneObject() ? sceneObject()->name() : std::string();
    _luaEnv->Run(m_luaScript, "chunk");
    // Looked up after the run because the chunk defines these globals. The functions are held from
    // here on, so a MainUpdate assigned later does not change what Update calls.
    _luaStart = ReadGlobal(_luaEnv, "MainStart");
    _luaUpdate = ReadGlobal(_luaEnv, "MainUpdate");
    _luaOnDestroy = ReadGlobal(_luaEnv, "MainOnDestroy");
    // Set after the chunk has run, so its top-level code does not see this global yet but
    // MainStart does.
    if (m_luaPassingData) {
        luabind::Value<std::shared_ptr<LuaPassingData>>::Push(_luaEnv->state(), m_luaPassingData);
        _luaEnv->PSetGlobal("luaPassingData");
    }
    if (_luaStart) _luaStart.Call(envName + ".MainStart");
}

void LuaEnvStarter::Update() {
    if (!_luaEnv) return;
    if (_luaUpdate) _luaUpdate.Call("MainUpdate");
    float now = engine::Time::time();
    // With the last collection at 3.0, a frame at 4.0 does not collect and one at 4.5 does; the
    // next interval counts from 4.5.
    if (now - _lastGCTime > GCInterval) {
        _luaEnv->CollectGarbage();
        _lastGCTime = now;
    }
}

void LuaEnvStarter::OnDestroy() {
    if (_luaOnDestroy) _luaOnDestroy.Call("MainOnDestroy");
    if (m_luaEnvDestroyCompleteCb) m_luaEnvDestroyCompleteCb.Call("luaEnvDestroyCompleteCb");
    // The handles go before the env, while the state they refer to is still held.
    _luaStart = {};
    _luaUpdate = {};
    _luaOnDestroy = {};
    m_luaEnvDestroyCompleteCb = {};
    _luaEnv.reset();
}
