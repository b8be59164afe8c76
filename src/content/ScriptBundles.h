#pragma once
// The loaded asset bundles as scripts may use them: only the signed script bundles (115, 124, 500) that
// passed their integrity check. Any other bundle counts as absent here, so nothing from it runs as
// script. The source is the bundle manager unless a test sets another.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
class SpriteAtlas;
class Template;
class VideoClip;
}  // namespace engine

class ScriptBundleSource {
public:
    virtual ~ScriptBundleSource() = default;
    // Ids of the loaded bundles, verified or not.
    virtual std::vector<int> LoadedIds() const = 0;
    // Whether the bundle passed the signature check (only script bundles can).
    virtual bool IsVerified(int bundleId) const = 0;
    virtual std::vector<std::string> AssetNames(int bundleId) const = 0;
    virtual std::optional<std::string> LoadText(int bundleId, const std::string& name) const = 0;
    virtual std::shared_ptr<const engine::Template> LoadTemplate(int bundleId,
                                                                 const std::string& name) const = 0;
    virtual std::shared_ptr<const engine::Sprite> LoadSprite(int bundleId, const std::string& name) const = 0;
    virtual std::shared_ptr<const engine::AudioClip> LoadAudioClip(int bundleId,
                                                                   const std::string& name) const = 0;
    // None unless the source carries video clips.
    virtual std::shared_ptr<const engine::VideoClip> LoadVideoClip(int bundleId,
                                                                   const std::string& name) const;
    // A bundle's atlas is its sprites named "<atlas>/<sprite>", as a built-in atlas is a folder of
    // pictures; null when the bundle has none of them.
    std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(int bundleId, const std::string& name) const;
};

namespace ScriptBundles {
inline constexpr int kLuaContentBundle = 115;
inline constexpr int kLuaHotFixBundle = 124;

// Null puts the bundle manager back.
void SetSource(std::shared_ptr<ScriptBundleSource> source);
ScriptBundleSource* Source();
// Loaded and verified. A loaded bundle that failed the check logs an error line and counts as absent.
bool Usable(int bundleId);
bool IsLoaded(int bundleId);
}  // namespace ScriptBundles
