#pragma once
// Cat-part content: bundle 201 (assets named by their full lower-case project path), then the built-in
// "_PackCat2/", then "_PackCat/". Where each asset came from is logged when the setting "key_debug_cat"
// is 1 (read once, at first use). Main thread only.
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class ZuboResourceHelper {
public:
    static constexpr const char* PATH_RES_PREFIX = "Assets/Resources/";
    static constexpr int BUNDLE_CAT_EX = 201;

    // pathInput with every "_PackCat/" replaced by "_PackCat2/".
    static std::string GetPathPackCartEx(const std::string& pathInput);
    // The name of a path's asset in bundle 201: prefix + newer path + suffix, lower case.
    static std::string BundleAssetName(const std::string& path, const std::string& suffix);

    static std::shared_ptr<engine::Sprite> LoadSpriteByPath(const std::string& path);
    static std::shared_ptr<engine::Texture2D> LoadTextureByPath(const std::string& path);
    // An asset of any type; extension names its file type in the bundle ("asset", "mat", "prefab").
    static std::shared_ptr<void> LoadObjectByPath(const std::string& path, const std::string& extension);
    // "" when none is found (or the one found is empty).
    static std::string LoadTextContentByPath(const std::string& path);

    static void Log(const std::string& msg);
    static bool LOG_LOAD_RESULT();
    // Forgets the flag so the next use reads the setting again (engine shutdown).
    static void Reset();
};
