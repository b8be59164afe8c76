#include <memory>
#include <string>

#include "content/ResourceHelper.h"
#include "content/ScriptBundles.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "lua/LuaBehaviour.h"

namespace {
constexpr const char* kPrefabFolder = "_Pack2/EventLua/Prefab/";
constexpr const char* kScriptFolder = "_Pack2/EventLua/LuaScript/";
constexpr const char* kImageFolder = "_Pack2/EventLua/Image/";
}  // namespace

std::shared_ptr<const engine::Template> ResourceHelper::LoadLuaPrefab(const std::string& name) {
    if (ScriptBundles::Usable(ScriptBundles::kLuaContentBundle)) {
        if (auto tpl = ScriptBundles::Source()->LoadTemplate(ScriptBundles::kLuaContentBundle, name))
            return tpl;
    }
    std::string path = name.find("EventLua") != std::string::npos ? name : kPrefabFolder + name;
    if (!engine::Resources::IsSafePath(path)) return nullptr;
    return engine::Templates::Find(path);
}

std::string ResourceHelper::LoadLuaScript(const std::string& fileName) {
    if (ScriptBundles::Usable(ScriptBundles::kLuaContentBundle)) {
        if (auto text = ScriptBundles::Source()->LoadText(ScriptBundles::kLuaContentBundle, fileName))
            return *text;
    }
    auto asset = engine::Resources::TryLoad<LuaScriptAsset>(kScriptFolder + fileName);
    return asset ? asset->text : std::string();
}

ResourceHelper::SpritePtr ResourceHelper::LoadLuaSprite(const std::string& name) {
    if (ScriptBundles::Usable(ScriptBundles::kLuaContentBundle)) {
        if (auto sprite = ScriptBundles::Source()->LoadSprite(ScriptBundles::kLuaContentBundle, name))
            return sprite;
    }
    return engine::Resources::TryLoad<engine::Sprite>(kImageFolder + name);
}
