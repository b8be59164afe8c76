#pragma once
// A named Lua environment: a persistent object made from "_GLua/CS/LuaEnv" whose LuaEnvStarter owns a
// Lua state of its own and runs the script's globals "MainStart", "MainUpdate", "MainOnDestroy".
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "lua/LuaAny.h"
#include "lua/LuaFunction.h"

class LuaEnv;

// What the starter of an environment hands to its script as the global "luaPassingData".
class LuaPassingData {
public:
    // An empty name is refused: logged "Invalid param value!!!!" and thrown (scripts get a Lua error).
    LuaPassingData(std::string luaEnvName, LuaAny luaParam);

    std::string m_LuaEnvName;
    LuaAny m_LuaParam;
};

class LuaEnvStarter : public engine::Behaviour {
public:
    static constexpr float GCInterval = 1.0f;
    static constexpr const char* kTemplatePath = "_GLua/CS/LuaEnv";

    // Instantiates the environment template under envName, persistent, with the script and data.
    static engine::SceneObject* InstantiateOne(const std::string& envName, const std::string& luaScript,
                                               std::shared_ptr<LuaPassingData> passingData);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<LuaPassingData> m_luaPassingData;
    std::string m_luaScript;
    LuaFunction m_luaEnvDestroyCompleteCb;

    const std::shared_ptr<LuaEnv>& env() const { return _luaEnv; }

    // Script-facing forms.
    std::shared_ptr<LuaPassingData> GetPassingData() const { return m_luaPassingData; }
    void SetPassingData(std::shared_ptr<LuaPassingData> d) { m_luaPassingData = std::move(d); }
    std::string GetLuaScript() const { return m_luaScript; }
    void SetLuaScript(std::string s) { m_luaScript = std::move(s); }
    LuaFunction GetDestroyCompleteCb() const { return m_luaEnvDestroyCompleteCb; }
    void SetDestroyCompleteCb(LuaFunction f) { m_luaEnvDestroyCompleteCb = std::move(f); }

private:
    std::shared_ptr<LuaEnv> _luaEnv;
    LuaFunction _luaStart;
    LuaFunction _luaUpdate;
    LuaFunction _luaOnDestroy;
    float _lastGCTime = 0;
};
