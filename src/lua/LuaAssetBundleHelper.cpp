/*
 * Answers script requests for bundle contents by checking the bundle id and then passing the
 * request to ScriptBundles::Source(). Media and name look-ups ask IsLoaded, while prefabs and
 * texts ask Usable. A refused id raises no error but gives the empty form of the result, such as
 * null, false or an empty text, so scripts have to test what they receive.
 */
#include "lua/LuaAssetBundleHelper.h"

#include <algorithm>

#include "content/ScriptBundles.h"
#include "engine/AudioClip.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Template.h"
#include "engine/VideoClip.h"

// Pictures, sounds and names come from any loaded bundle; templates and texts, which can carry script,
// only from a verified script bundle.
std::vector<int> LuaAssetBundleHelper::GetListAssetBundle() { return ScriptBundles::Source()->LoadedIds(); }

int LuaAssetBundleHelper::GetAssetBundleId(int bundle) { return GetAssetBundle(bundle); }

int LuaAssetBundleHelper::GetAssetBundle(int bundleId) {
    auto ids = GetListAssetBundle();
    // With 3 and 7 loaded, 7 gives 7 and 5 gives 0. The list is fetched on each call, so the
    // answer follows later loads and unloads.
    return std::find(ids.begin(), ids.end(), bundleId) != ids.end() ? bundleId : 0;
}

std::optional<std::vector<std::string>> LuaAssetBundleHelper::GetAllResourcesDataInBundle(int bundleId) {
    // No value means the bundle is not loaded, which a script can tell apart from a loaded bundle
    // with an empty name list.
    if (!ScriptBundles::IsLoaded(bundleId)) return std::nullopt;
    return ScriptBundles::Source()->AssetNames(bundleId);
}

engine::SceneObject* LuaAssetBundleHelper::LoadPrefab(int bundleId, const std::string& name) {
    // A template can carry a LuaBehaviour, whose script runs in Awake, so this check has to come
    // before the load and the Instantiate.
    if (!ScriptBundles::Usable(bundleId)) return nullptr;
    auto tpl = ScriptBundles::Source()->LoadTemplate(bundleId, name);
    if (!tpl) return nullptr;
    engine::SceneObject* go = engine::Instantiate(tpl);
    if (go) go->SetActive(false);
    return go;
}

std::shared_ptr<const engine::AudioClip> LuaAssetBundleHelper::LoadAudioClip(int bundleId,
                                                                             const std::string& name) {
    // The id comes from a script and may name a bundle that is gone, so the source is asked only
    // about loaded ones. The three media look-ups below keep the same order.
    if (!ScriptBundles::IsLoaded(bundleId)) return nullptr;
    return ScriptBundles::Source()->LoadAudioClip(bundleId, name);
}

std::shared_ptr<const engine::Sprite> LuaAssetBundleHelper::LoadSprite(int bundleId,
                                                                       const std::string& name) {
    if (!ScriptBundles::IsLoaded(bundleId)) return nullptr;
    return ScriptBundles::Source()->LoadSprite(bundleId, name);
}

std::shared_ptr<const engine::SpriteAtlas> LuaAssetBundleHelper::LoadSpriteAtlas(int bundleId,
                                                                                 const std::string& name) {
    if (!ScriptBundles::IsLoaded(bundleId)) return nullptr;
    return ScriptBundles::Source()->LoadSpriteAtlas(bundleId, name);
}

std::shared_ptr<const engine::VideoClip> LuaAssetBundleHelper::LoadVideoClip(int bundleId,
                                                                             const std::string& name) {
    if (!ScriptBundles::IsLoaded(bundleId)) return nullptr;
    return ScriptBundles::Source()->LoadVideoClip(bundleId, name);
}

// Nothing is loaded here despite the name: the bundle's name list is searched for an exact match,
// so a partial name gives false.
bool LuaAssetBundleHelper::LoadAssetObject(int bundleId, const std::string& name) {
    if (!ScriptBundles::IsLoaded(bundleId)) return false;
    auto names = ScriptBundles::Source()->AssetNames(bundleId);
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string LuaAssetBundleHelper::LoadText(int bundleId, const std::string& pathFileText) {
    if (!ScriptBundles::Usable(bundleId)) return {};
    auto text = ScriptBundles::Source()->LoadText(bundleId, pathFileText);
    // An absent text and an asset with no content both come back empty, and the caller cannot tell
    // them apart.
    return text ? *text : std::string();
}
