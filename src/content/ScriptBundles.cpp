/*
 * Gives scripts one view of the loaded bundles through a replaceable source, and assembles sprite
 * atlases from that source's sprites. Source() hands out what Slot() holds and falls back to
 * ManagerSource, which forwards to AssetBundleManager. Usable() asks that source first for the
 * loaded ids and then for verification. The load methods here make no such check themselves, so
 * callers have to ask Usable() before they load. LoadSpriteAtlas is built on AssetNames and
 * LoadSprite, so a source that supplies those two gets atlases without code of its own.
 */
#include "content/ScriptBundles.h"

#include <algorithm>

#include "content/AssetBundleManager.h"
#include "content/BundleIntegrity.h"
#include "engine/AudioClip.h"
#include "engine/Bundle.h"
#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Template.h"
#include "engine/VideoClip.h"

namespace {

// The bundle manager registers a script bundle only once it passed the integrity check, so a
// registered script bundle is a verified one.
class ManagerSource final : public ScriptBundleSource {
public:
    std::vector<int> LoadedIds() const override {
        std::vector<int> ids;
        // An id whose bundle pointer is null is left out, so IsLoaded reports it as absent.
        for (const auto& [id, bundle] : AssetBundleManager::GetInstance().m_DictAssetBundle)
            if (bundle) ids.push_back(id);
        return ids;
    }
    bool IsVerified(int bundleId) const override {
        // Registration alone is not enough: without the id test, another kind of bundle held by
        // the manager would pass as verified.
        return BundleIntegrity::IsScriptBundle(bundleId) &&
               AssetBundleManager::GetInstance().IsRegistered(bundleId);
    }
    std::vector<std::string> AssetNames(int bundleId) const override {
        auto bundle = AssetBundleManager::GetInstance().GetAssetBundle(bundleId);
        return bundle ? bundle->AssetNames() : std::vector<std::string>{};
    }
    std::optional<std::string> LoadText(int bundleId, const std::string& name) const override {
        return AssetBundleManager::GetInstance().LoadText(bundleId, name);
    }
    std::shared_ptr<const engine::Template> LoadTemplate(int bundleId,
                                                         const std::string& name) const override {
        return AssetBundleManager::GetInstance().LoadPrefab(bundleId, name);
    }
    std::shared_ptr<const engine::Sprite> LoadSprite(int bundleId, const std::string& name) const override {
        return AssetBundleManager::GetInstance().LoadSprite(bundleId, name);
    }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(int bundleId,
                                                           const std::string& name) const override {
        return AssetBundleManager::GetInstance().LoadAudioClip(bundleId, name);
    }
    std::shared_ptr<const engine::VideoClip> LoadVideoClip(int bundleId,
                                                           const std::string& name) const override {
        return AssetBundleManager::GetInstance().LoadVideo(bundleId, name);
    }
};

// The second static registers the shutdown hook a single time, on the first use of the slot. Once
// the hook has emptied the slot, Source() answers with the manager again.
std::shared_ptr<ScriptBundleSource>& Slot() {
    static std::shared_ptr<ScriptBundleSource> source;
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { source.reset(); });
        return true;
    }();
    (void)registered;
    return source;
}
}  // namespace

std::shared_ptr<const engine::VideoClip> ScriptBundleSource::LoadVideoClip(int, const std::string&) const {
    return nullptr;
}

std::shared_ptr<const engine::SpriteAtlas> ScriptBundleSource::LoadSpriteAtlas(
    int bundleId, const std::string& name) const {
    if (name.empty()) return nullptr;
    // The slash keeps similar names apart: for atlas "ui", asset "ui/ok" becomes entry "ok",
    // "ui2/ok" does not match, and a bare "ui/" is skipped because it leaves no name.
    const std::string prefix = name + "/";
    auto atlas = std::make_shared<engine::SpriteAtlas>(name);
    for (const std::string& asset : AssetNames(bundleId)) {
        if (!asset.starts_with(prefix) || asset.size() == prefix.size()) continue;
        auto sprite = LoadSprite(bundleId, asset);
        if (!sprite) continue;
        // The atlas names its sprites without the atlas part.
        auto entry = std::make_shared<engine::Sprite>(*sprite);
        // The rename is done on a copy, since the loaded sprite is const and must keep its full
        // asset name.
        entry->SetName(asset.substr(prefix.size()));
        atlas->Add(std::move(entry));
    }
    if (atlas->spriteCount() == 0) return nullptr;
    return atlas;
}

namespace ScriptBundles {

void SetSource(std::shared_ptr<ScriptBundleSource> source) { Slot() = std::move(source); }

// Does not return null, as the static manager stands in for an empty slot. The pointer is borrowed
// from the slot, so fetch it again after SetSource instead of keeping it.
ScriptBundleSource* Source() {
    static ManagerSource manager;
    ScriptBundleSource* set = Slot().get();
    return set ? set : &manager;
}

bool IsLoaded(int bundleId) {
    ScriptBundleSource* source = Source();
    if (!source) return false;
    auto ids = source->LoadedIds();
    return std::find(ids.begin(), ids.end(), bundleId) != ids.end();
}

bool Usable(int bundleId) {
    // Tested first so that a bundle which simply is not loaded gives false without an error line.
    if (!IsLoaded(bundleId)) return false;
    if (Source()->IsVerified(bundleId)) return true;
    engine::Debug::LogError("--- ERROR: bundle " + std::to_string(bundleId) +
                            " is not a verified script bundle; no script is taken from it");
    return false;
}

}  // namespace ScriptBundles
