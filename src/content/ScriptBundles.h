#pragma once
// The loaded asset bundles as scripts may use them. A bundle that did not pass the signature check
// counts as absent here: nothing from it runs as script. The bundle manager installs the source;
// without one no bundle is loaded and every loader takes its built-in copy.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
class Template;
}  // namespace engine

class ScriptBundleSource {
public:
    virtual ~ScriptBundleSource() = default;
    // Ids of the loaded bundles, verified or not.
    virtual std::vector<int> LoadedIds() const = 0;
    // Whether the bundle's bytes passed the signature check.
    virtual bool IsVerified(int bundleId) const = 0;
    virtual std::vector<std::string> AssetNames(int bundleId) const = 0;
    virtual std::optional<std::string> LoadText(int bundleId, const std::string& name) const = 0;
    virtual std::shared_ptr<const engine::Template> LoadTemplate(int bundleId,
                                                                 const std::string& name) const = 0;
    virtual std::shared_ptr<const engine::Sprite> LoadSprite(int bundleId, const std::string& name) const = 0;
    virtual std::shared_ptr<const engine::AudioClip> LoadAudioClip(int bundleId,
                                                                   const std::string& name) const = 0;
};

namespace ScriptBundles {
inline constexpr int kLuaContentBundle = 115;
inline constexpr int kLuaHotFixBundle = 124;

void SetSource(std::shared_ptr<ScriptBundleSource> source);
ScriptBundleSource* Source();
// Loaded and verified. A loaded bundle that failed the check logs an error line and counts as absent.
bool Usable(int bundleId);
bool IsLoaded(int bundleId);
}  // namespace ScriptBundles
