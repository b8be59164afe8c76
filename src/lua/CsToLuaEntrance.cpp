/*
 * Starts Lua environments as named scene objects, remembers which scene each should return to, and
 * ends them. GoToLua draws a fresh name, records the return scene under it and has LuaEnvManager
 * build the object; BackToCS later looks the scene up by that name and loads it. Two maps keyed by
 * name are involved: the manager's holds the objects, the entrance's the return scenes, and each
 * is cleared separately. A checker object ends its environment from OnDestroy, dropping the return
 * scene and destroying the object found by name.
 */
#include "lua/CsToLuaEntrance.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "lua/LuaEnvStarter.h"

// LuaEnvManager

LuaEnvStarter* LuaEnvManager::StartLuaEnv(const std::string& envName, const std::string& luaScript,
                                          LuaAny luaParam) {
    if (envName.empty()) {
        engine::Debug::LogError("--- ERROR:Failed to start - Empty lua env name");
        return nullptr;
    }
    // Tests the scene by name instead of _dictLuaEnv, so an object made elsewhere under this name
    // blocks the start too, while an old map entry alone does not.
    if (engine::SceneObject::Find(envName)) {
        engine::Debug::LogError("--- ERROR:Failed to start - Env already existed: " + envName);
        return nullptr;
    }
    if (luaScript.empty()) {
        engine::Debug::LogError(fmt::format("--- ERROR:Failed to start {0} - LuaScript empty", envName));
        return nullptr;
    }
    auto passing = std::make_shared<LuaPassingData>(envName, std::move(luaParam));
    engine::SceneObject* go = LuaEnvStarter::InstantiateOne(envName, luaScript, passing);
    if (!go) return nullptr;
    // A stale entry of the same name (its object already destroyed) is replaced.
    _dictLuaEnv[envName] = engine::Ref<engine::SceneObject>(go);
    return go->Get<LuaEnvStarter>();
}

void LuaEnvManager::DisposeLuaEnv(const std::string& envName) {
    auto it = _dictLuaEnv.find(envName);
    if (it == _dictLuaEnv.end()) {
        engine::Debug::LogError("--- ERROR: Lua Enviroment not exist: " + envName);
        return;
    }
    engine::Destroy(it->second.get());
    _dictLuaEnv.erase(it);
}

void LuaEnvManager::Reset() { _dictLuaEnv.clear(); }

// CsToLuaEntrance

namespace {
std::unique_ptr<CsToLuaEntrance>& Slot() {
    static std::unique_ptr<CsToLuaEntrance> instance;
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { CsToLuaEntrance::ResetInstance(); });
        return true;
    }();
    (void)registered;
    return instance;
}

void LogInvalidName(const std::string& name) {
    engine::Debug::LogError("--- ERROR: Invalid Lua EnvName " + name);
}
}  // namespace

CsToLuaEntrance& CsToLuaEntrance::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<CsToLuaEntrance>();
    return *slot;
}

void CsToLuaEntrance::ResetInstance() { Slot().reset(); }

// The counter rises before it is read, so the first name is KvLua1, and every call uses up a
// number even when no environment follows.
std::string CsToLuaEntrance::GetEnvName() {
    ++_luaEnvId;
    return LUA_ENV_NAME + std::to_string(_luaEnvId);
}

LuaEnvStarter* CsToLuaEntrance::GoToLua(const std::string& sceneNameBack, const std::string& luaScript,
                                        LuaAny luaParam) {
    std::string name = GetEnvName();
    // Recorded before the start, so the return scene can be looked up while the environment is
    // being set up.
    _dictEnvNameToSceneCS[name] = sceneNameBack;
    PrintStatus();
    return _luaEnvMng.StartLuaEnv(name, luaScript, std::move(luaParam));
}

// An empty return scene is allowed and means no scene is loaded. The entry stays in the map;
// RemoveLuaEnv takes it out.
void CsToLuaEntrance::BackToCS(const std::string& luaEnvName) {
    auto it = _dictEnvNameToSceneCS.find(luaEnvName);
    if (luaEnvName.empty() || it == _dictEnvNameToSceneCS.end()) return LogInvalidName(luaEnvName);
    engine::Debug::Log(fmt::format("------ Call back to CS: {0} -> {1}", luaEnvName, it->second));
    if (!it->second.empty()) engine::SceneManager::LoadScene(it->second);
}

std::string CsToLuaEntrance::GetSceneNameGoBack(const std::string& luaEnvName) const {
    auto it = _dictEnvNameToSceneCS.find(luaEnvName);
    if (luaEnvName.empty() || it == _dictEnvNameToSceneCS.end()) {
        LogInvalidName(luaEnvName);
        return {};
    }
    return it->second;
}

// The name is fixed, so one such environment can run at a time. It gets no return scene, so
// BackToCS refuses its name.
void CsToLuaEntrance::LoadLuaStatic(const std::string& luaScript) {
    if (engine::SceneObject::Find(LUA_STATIC_ENV_NAME)) {
        engine::Debug::LogError(fmt::format("----- ERROR: There is one {0} running", LUA_STATIC_ENV_NAME));
        return;
    }
    _luaEnvMng.StartLuaEnv(LUA_STATIC_ENV_NAME, luaScript, LuaAny());
}

// Drops the return scene only; the environment's object is left to the caller, which OnDestroy of
// the checker destroys itself.
void CsToLuaEntrance::RemoveLuaEnv(const std::string& luaEnvName) {
    if (_dictEnvNameToSceneCS.erase(luaEnvName) == 0)
        engine::Debug::LogError("------ ERROR: Lua EnvName not existed - " + luaEnvName);
    PrintStatus();
}

void CsToLuaEntrance::Reset() { _luaEnvMng.Reset(); }

void CsToLuaEntrance::PrintStatus() const {
    engine::Debug::Log("=========== LUA Running Enviorment - Count: " +
                       std::to_string(_dictEnvNameToSceneCS.size()));
    for (const auto& [name, scene] : _dictEnvNameToSceneCS)
        engine::Debug::Log(fmt::format("------ LUA Running {0} - sceneGoBack: {1}", name, scene));
    engine::Debug::Log(std::string(45, '='));
}

// CsLuaEnvDestroyChecker

CsLuaEnvDestroyChecker* CsLuaEnvDestroyChecker::GenOneChecker(const std::string& envName) {
    engine::SceneObject* go = engine::SceneObject::Create("LuaToDestroy_" + envName);
    auto* checker = go->Add<CsLuaEnvDestroyChecker>();
    checker->SetEnvName(envName);
    return checker;
}

void CsLuaEnvDestroyChecker::DisposeLuaEnv() { engine::Destroy(sceneObject()); }

void CsLuaEnvDestroyChecker::OnDestroy() {
    engine::SceneObject* env = m_EnvName.empty() ? nullptr : engine::SceneObject::Find(m_EnvName);
    // The environment may be gone or on its way out already, for instance when both objects go
    // down together, so it is not destroyed twice.
    if (!env || env->IsDestroying()) {
        engine::Debug::LogWarning("-- LuaEnvDestroyChecker: Error - Env has been disposed!");
        return;
    }
    engine::Debug::Log("-- LuaEnvDestroyChecker: Destroy lua " + m_EnvName + " successfully!");
    CsToLuaEntrance::Instance().RemoveLuaEnv(m_EnvName);
    engine::Destroy(env);
}
