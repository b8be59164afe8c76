// Runs arbitrary bytes as a script in the sandbox under a small instruction and memory limit, with a
// registry of engine bindings (objects made, found, activated, destroyed), then one engine frame for
// what the script left behind. Nothing may crash or hang.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/SceneObject.h"
#include "lua/LuaBind.h"
#include "lua/LuaBindings.h"
#include "lua/LuaEnv.h"

namespace {

// The functions here become script bindings: luabind::Fn wraps them in kBindings, and
// LuaBindings::All and Classes hand the tables out. Each input gets an environment of its own
// through LuaEnv::Create, while the engine itself is shared and carries its state from one input
// to the next until the periodic restart.
engine::SceneObject* New(const std::string& name) { return engine::SceneObject::Create(name); }
engine::SceneObject* Find(const std::string& name) { return engine::SceneObject::Find(name); }
void Destroy(engine::SceneObject* go) { engine::Destroy(go); }
void SetActive(engine::SceneObject* go, bool active) { luabind::Need(go).SetActive(active); }
void SetParent(engine::SceneObject* go, engine::SceneObject* parent) { luabind::Need(go).SetParent(parent); }
std::string Name(engine::SceneObject* go) { return luabind::Need(go).name(); }
// The mask keeps the count between 0 and 15 whatever the script passes: 20 gives 4 and -1 gives
// 15. Unmasked, a negative n would turn into a huge size_t and the vector's constructor would
// throw.
std::vector<std::string> Split(const std::string& s, int n) { return std::vector<std::string>(n & 15, s); }
LuaAny Echo(LuaAny v) { return v; }

const std::vector<LuaBinding> kBindings = {
    {"GameObject", "New", luabind::Fn<&New>},
    {"GameObject", "Find", luabind::Fn<&Find>},
    {"GameObject", "Destroy", luabind::Fn<&Destroy>},
    {"GameObject", "SetActive", luabind::Fn<&SetActive>},
    {"GameObject", "SetParent", luabind::Fn<&SetParent>},
    {"GameObject", "name", luabind::Fn<&Name>, LuaMember::Getter},
    {"Fuzz", "Split", luabind::Fn<&Split>},
    {"Fuzz", "Echo", luabind::Fn<&Echo>},
};
const std::vector<LuaClass> kClasses = {{typeid(engine::SceneObject), "GameObject", ""}};

void StartEngine() {
    engine::EngineConfig config;
    config.persistentDataPath = fuzzsupport::DataFolder();
    engine::Engine::Init(config);
    engine::Debug::SetStderr(false);
}

}  // namespace

namespace LuaBindings {
const std::vector<LuaBinding>& All() { return kBindings; }
const std::vector<LuaClass>& Classes() { return kClasses; }
}  // namespace LuaBindings

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int runs = 0;
    // The counter is tested before it grows, so the very first input starts the engine and the
    // 257th restarts it; Shutdown therefore also runs once before any start.
    if (runs++ % 256 == 0) {
        engine::Engine::Shutdown();
        StartEngine();
    }
    LuaEnv::Limits limits;
    limits.instructions = 200'000;
    limits.memory = 8u << 20;
    // env goes out of scope at the end of this block, before the frame below is run.
    if (auto env = LuaEnv::Create(limits)) {
        env->Run(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
        env->CollectGarbage();
    }
    engine::Engine::RunFrame(1.f / 64);
    return 0;
}
