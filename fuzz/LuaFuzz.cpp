// Runs arbitrary bytes as a script in the sandbox under a small instruction and memory limit, with the
// client's bindings installed, then one engine frame for what the script left behind (objects, named
// environments, routines). Nothing may crash or hang.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "lua/LuaEnv.h"
#include "lua/LuaHotFix.h"

namespace {

void StartEngine() {
    engine::EngineConfig config;
    config.persistentDataPath = (std::filesystem::temp_directory_path() / "kestrow-lua-fuzz").string();
    engine::Engine::Init(config);
    engine::Debug::SetMinLevel(engine::LogType::Assert);
    LuaTemplates::RegisterAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int runs = 0;
    if (runs++ % 64 == 0) {
        engine::Engine::Shutdown();
        StartEngine();
    }
    LuaEnv::Limits limits;
    limits.instructions = 200'000;
    limits.memory = 8u << 20;
    if (auto env = LuaEnv::Create(limits)) {
        env->Run(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
        env->CollectGarbage();
    }
    engine::Engine::RunFrame(1.f / 64);
    return 0;
}
