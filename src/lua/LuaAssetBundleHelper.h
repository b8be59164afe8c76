#pragma once
// Bundle look-ups for scripts, by content id; a bundle stands for itself by its id. Templates and texts
// come only from verified script bundles.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class SceneObject;
class Sprite;
class SpriteAtlas;
class VideoClip;
}  // namespace engine

class LuaAssetBundleHelper {
public:
    static std::vector<int> GetListAssetBundle();
    // The id of a listed bundle, else 0.
    static int GetAssetBundleId(int bundle);
    // The bundle (its id) or 0 when not loaded.
    static int GetAssetBundle(int bundleId);
    // Null (nil) when the bundle is not loaded.
    static std::optional<std::vector<std::string>> GetAllResourcesDataInBundle(int bundleId);
    // A new inactive instance of the bundle's template, for the script to place (nil when missing).
    static engine::SceneObject* LoadPrefab(int bundleId, const std::string& name);
    static std::shared_ptr<const engine::AudioClip> LoadAudioClip(int bundleId, const std::string& name);
    static std::shared_ptr<const engine::Sprite> LoadSprite(int bundleId, const std::string& name);
    // The bundle's sprites named "<name>/<sprite>" as the atlas name (nil when it has none).
    static std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(int bundleId, const std::string& name);
    static std::shared_ptr<const engine::VideoClip> LoadVideoClip(int bundleId, const std::string& name);
    // Whether the bundle holds an asset of that name.
    static bool LoadAssetObject(int bundleId, const std::string& name);
    // Empty when the bundle, the name or the asset is missing.
    static std::string LoadText(int bundleId, const std::string& pathFileText);
};
