#pragma once
// Named Lua environments: CsToLuaEntrance names them ("KvLua1", "KvLua2", ...) and remembers the scene
// to return to, LuaEnvManager keeps their objects by name, CsLuaEnvDestroyChecker ends one with the
// scene that uses it.
#include <map>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "lua/LuaAny.h"

class LuaEnvStarter;

class LuaEnvManager {
public:
    // Refused (logged, none): an empty name, a name an object already wears, an empty script.
    LuaEnvStarter* StartLuaEnv(const std::string& envName, const std::string& luaScript, LuaAny luaParam);
    void DisposeLuaEnv(const std::string& envName);
    // Forgets every entry; the objects stay.
    void Reset();
    size_t count() const { return _dictLuaEnv.size(); }

private:
    std::map<std::string, engine::Ref<engine::SceneObject>> _dictLuaEnv;
};

class CsToLuaEntrance {
public:
    static constexpr const char* LUA_ENV_NAME = "KvLua";
    static constexpr const char* LUA_STATIC_ENV_NAME = "KvLuaStatic";

    static CsToLuaEntrance& Instance();
    // Drops the instance (engine shutdown).
    static void ResetInstance();

    LuaEnvStarter* GoToLua(const std::string& sceneNameBack, const std::string& luaScript, LuaAny luaParam);
    void BackToCS(const std::string& luaEnvName);
    std::string GetSceneNameGoBack(const std::string& luaEnvName) const;
    void LoadLuaStatic(const std::string& luaScript);
    void RemoveLuaEnv(const std::string& luaEnvName);
    std::string GetEnvName();
    void Reset();
    void PrintStatus() const;

    LuaEnvManager& envManager() { return _luaEnvMng; }

private:
    LuaEnvManager _luaEnvMng;
    int32_t _luaEnvId = 0;
    std::map<std::string, std::string> _dictEnvNameToSceneCS;
};

class CsLuaEnvDestroyChecker : public engine::Behaviour {
public:
    static CsLuaEnvDestroyChecker* GenOneChecker(const std::string& envName);
    void SetEnvName(const std::string& envName) { m_EnvName = envName; }
    // Destroys the checker's own object, which ends the environment.
    void DisposeLuaEnv();
    void OnDestroy() override;

    std::string m_EnvName;
};
