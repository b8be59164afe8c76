#pragma once
// The component that runs the script a stored template carries, in a script table of its own over the
// Lua environment all such components share. Hooks "awake", "start", "update", "ondestroy".
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/TextAsset.h"
#include "lua/LuaFunction.h"

class LuaEnv;

// A variable of the script table: name -> an object of the template.
struct Injection {
    std::string name;
    engine::Ref<engine::LiveObject> value;
};

class LuaBehaviour : public engine::Behaviour {
public:
    static constexpr float GCInterval = 1.0f;

    LuaBehaviour() = default;
    LuaBehaviour(const LuaBehaviour& other);
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

    // The shared environment, made on first use; null only when Lua cannot start.
    static std::shared_ptr<LuaEnv> luaEnv();
    // Puts a new shared environment in place. The old one is closed once no component uses it.
    static void ClearLuaEnv();
    // The shared clean-up clock (seconds of game time).
    static float lastGCTime;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<const engine::TextAsset> luaScript;
    std::vector<Injection> injections;
    // What the script publishes under "context", and a slot scripts set and call.
    LuaTable context;
    LuaFunction doLuaInteract;

    // Script-facing forms of the fields.
    std::string GetLuaScriptName() const { return luaScript ? luaScript->name() : std::string(); }
    std::string GetLuaScriptText() const { return luaScript ? luaScript->text() : std::string(); }
    LuaTable GetContext() const { return context; }
    void SetContext(LuaTable t) { context = std::move(t); }
    LuaFunction GetDoLuaInteract() const { return doLuaInteract; }
    void SetDoLuaInteract(LuaFunction f) { doLuaInteract = std::move(f); }
    std::vector<std::string> GetInjectionNames() const;

    // The environment and script table this instance runs in (tests, the bindings).
    const std::shared_ptr<LuaEnv>& env() const { return m_env; }
    int scriptEnvRef() const { return m_scriptEnv; }

private:
    std::shared_ptr<LuaEnv> m_env;
    int m_scriptEnv = 0;
    LuaFunction luaStart;
    LuaFunction luaUpdate;
    LuaFunction luaOnDestroy;
};
