/*
 * Creates the hot-fix object when none exists yet and registers the built-in pieces it can fall
 * back on. LoadLuaHotFix prefers the bundle's template and turns to the registered one when the
 * bundle is unusable or yields nothing. RegisterAll supplies that fallback, so it has to run first
 * for the built-in copy to be found.
 */
#include "lua/LuaHotFix.h"

#include <memory>

#include "content/ScriptBundles.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"
#include "lua/LuaBehaviour.h"
#include "lua/LuaEnvStarter.h"
#include "lua/LuaPlaceholder.h"
#include "lua/savedog/SaveDogTemplates.h"

namespace {
// The built-in hot-fix has nothing to mend: it only says it runs.
constexpr const char* kBuiltInHotFix =
    "function start()\n"
    "    print('LuaHotFix: built-in copy running')\n"
    "end\n";
}  // namespace

void LuaHotFix::LoadLuaHotFix() {
    if (engine::SceneObject::Find(kObjectName)) return;
    std::shared_ptr<const engine::Template> tpl;
    if (ScriptBundles::Usable(ScriptBundles::kLuaHotFixBundle))
        tpl = ScriptBundles::Source()->LoadTemplate(ScriptBundles::kLuaHotFixBundle, kBundleTemplate);
    if (!tpl) tpl = engine::Templates::Find(kBuiltInTemplate);
    if (!tpl) {
        engine::Debug::LogError("---- ERRROR: No LuaHotFix found!");
        return;
    }
    engine::SceneObject* go = engine::Instantiate(tpl);
    if (!go) return;
    // The check at the top searches for this very name, so setting it is what makes a later call
    // return early.
    go->SetName(kObjectName);
    engine::DontDestroyOnLoad(go);
}

namespace LuaTemplates {

void RegisterAll() {
    LuaEnvStarter::RegisterTemplate();
    LuaScene::RegisterScene();
    SaveDogTemplates::RegisterAll();
    auto script = engine::TextAsset::FromText("LuaHotFix2", kBuiltInHotFix);
    // Registered ahead of the template, whose builder looks the script up under this same key when
    // it runs.
    engine::Resources::Register<engine::TextAsset>(LuaHotFix::kBuiltInScript, script);
    engine::Templates::Register(LuaHotFix::kBuiltInTemplate, [](engine::TreeBuilder& b) {
        b.Add<LuaBehaviour>([](LuaBehaviour& lua) {
            lua.luaScript = engine::Resources::TryLoad<engine::TextAsset>(LuaHotFix::kBuiltInScript);
        });
    });
}

}  // namespace LuaTemplates
