#pragma once
// The home hub's hot-fix object and the Lua host's built-in templates and scene.
class LuaHotFix {
public:
    static constexpr const char* kObjectName = "LuaHotFix";
    static constexpr const char* kBundleTemplate = "LuaHotFix2";
    static constexpr const char* kBuiltInTemplate = "_Pack2/EventLua/LuaMisc/Prefabs/LuaHotFix2";
    static constexpr const char* kBuiltInScript = "_Pack2/EventLua/LuaMisc/LuaHotFix2";

    // The home hub's Home2Scene::LoadLuaHotFix: nothing when "LuaHotFix" exists; else the template from
    // the verified bundle 124, else the built-in copy, instantiated as "LuaHotFix" and kept across
    // scenes; with neither "---- ERRROR: No LuaHotFix found!".
    static void LoadLuaHotFix();
};

namespace LuaTemplates {
// The environment template, the built-in hot-fix template and script, and the scene "LuaScene".
void RegisterAll();
}  // namespace LuaTemplates
