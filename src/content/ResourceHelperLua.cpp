// Lua-feature content: scripts, templates and pictures from the verified bundle 115, else built in.
#include "content/AssetBundleManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"

namespace {

// Names from scripts and tables are keys: never "..", an absolute path, a backslash or a drive.
bool IsContentKey(const std::string& name) {
    if (engine::Resources::IsSafePath(name)) return true;
    engine::Debug::LogError("---- Refused content name \"" + name + "\"");
    return false;
}

}  // namespace

std::optional<std::string> ResourceHelper::LoadLuaScript(const std::string& fileName) {
    if (!IsContentKey(fileName)) return std::nullopt;
    const auto& bundles = AssetBundleManager::GetInstance();
    if (bundles.GetAssetBundle(AssetBundleManager::BUNDLE_LUA))
        return bundles.LoadText(AssetBundleManager::BUNDLE_LUA, fileName);
    auto file = engine::Resources::TryLoad<engine::TextAsset>("_Pack2/EventLua/LuaScript/" + fileName);
    if (!file) return std::nullopt;
    return file->text();
}

std::shared_ptr<const engine::Template> ResourceHelper::LoadLuaPrefab(const std::string& name) {
    if (!IsContentKey(name)) return nullptr;
    if (auto tpl = AssetBundleManager::GetInstance().LoadLuaPrefab(AssetBundleManager::BUNDLE_LUA, name))
        return tpl;
    // Built-in features under "_GLua/" (the draw-a-line game) and "EventLua" paths load as they are.
    const bool asItIs = name.starts_with("_GLua/") || name.find("EventLua") != std::string::npos;
    const std::string path = asItIs ? name : "_Pack2/EventLua/Prefab/" + name;
    return engine::Resources::TryLoad<engine::Template>(path);
}

ResourceHelper::SpritePtr ResourceHelper::LoadLuaSprite(const std::string& name) {
    if (!IsContentKey(name)) return nullptr;
    if (auto sprite = AssetBundleManager::GetInstance().LoadLuaSprite(AssetBundleManager::BUNDLE_LUA, name))
        return sprite;
    return engine::Resources::TryLoad<engine::Sprite>("_Pack2/EventLua/Image/" + name);
}
