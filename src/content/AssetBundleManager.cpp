/*
 * Drops the registered bundles, takes the listed ones from the engine's cache or downloads them,
 * and answers asset lookups by bundle id and name. DownloadAllAssetBundle goes through a copy of
 * m_LstAssetInfo in two passes: cached bundles are loaded while the others are gathered, then
 * those are downloaded one after another, with progress going to the callbacks. Both passes hand
 * bundles to RegisterBundle, which checks script bundles and fills m_DictAssetBundle; the typed
 * loads only read it. So the asset list has to be set before the routine runs, and a load finds
 * nothing until its bundle is registered.
 */
#include "content/AssetBundleManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "content/BundleIntegrity.h"
#include "engine/AudioClip.h"
#include "engine/Bundle.h"
#include "engine/BundleCache.h"
#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "engine/Url.h"
#include "engine/VideoClip.h"
#include "frame/settings/SettingManager.h"
#include "startup/StartupPace.h"

namespace {

// The list gives sizes in megabytes, rounded: a bundle may pass its figure by half, never reach the cap
// the cache sets for bundles of no known size.
uint64_t MaxBytesOf(const AssetInfo& entry) {
    constexpr double kMegabyte = 1 << 20;
    // Written as a negated comparison so that a NaN size is caught along with zero and negative
    // ones; 0 means the entry sets no bound of its own.
    if (!(entry.m_Size > 0)) return 0;
    // A listed size of 4 gives 6 MB, or 6291456 bytes. A size of 0.2 would give 0.3 MB and is
    // raised to 1 MB, so rounding in the list can't choke a tiny bundle.
    const double bound = std::max(1.0, static_cast<double>(entry.m_Size) * 1.5) * kMegabyte;
    return bound >= static_cast<double>(engine::BundleCache::kMaxDownloadBytes)
               ? 0
               : static_cast<uint64_t>(bound);
}

// A function-local static is built on first use, so the order in which globals are initialised
// doesn't matter.
std::unique_ptr<AssetBundleManager>& Instance() {
    static std::unique_ptr<AssetBundleManager> instance;
    return instance;
}

}  // namespace

// Creates the manager on demand. The returned reference dies with ResetInstance, so don't keep it
// across a shutdown.
AssetBundleManager& AssetBundleManager::GetInstance() {
    auto& instance = Instance();
    if (!instance) {
        // The static flag makes the hook register once per process, even when the manager is reset
        // and then created again.
        static const bool registered = [] {
            engine::RegisterShutdownHook(&AssetBundleManager::ResetInstance);
            return true;
        }();
        (void)registered;
        instance = std::make_unique<AssetBundleManager>();
    }
    return *instance;
}

// A later GetInstance starts from a fresh object: empty asset list, no registered bundles, no
// callbacks or hooks.
void AssetBundleManager::ResetInstance() { Instance().reset(); }

bool AssetBundleManager::IsIgnored(int bundleId) const {
    return std::find(_listAssetBundleIgnoreLoading.begin(), _listAssetBundleIgnoreLoading.end(), bundleId) !=
           _listAssetBundleIgnoreLoading.end();
}

// An unset hook counts as "not current", so the routine also runs without a login scene.
bool AssetBundleManager::LoginSceneIsCurrent() const {
    return m_LoginScene.isCurrentScene && m_LoginScene.isCurrentScene();
}

// Looks at the id alone: an id registered with a null bundle is true here while GetAssetBundle
// gives nullptr for it.
bool AssetBundleManager::IsRegistered(int bundleId) const {
    return std::any_of(m_DictAssetBundle.begin(), m_DictAssetBundle.end(),
                       [&](const auto& entry) { return entry.first == bundleId; });
}

AssetBundleManager::BundlePtr AssetBundleManager::GetAssetBundle(int bundleId) const {
    for (const auto& [id, bundle] : m_DictAssetBundle)
        if (id == bundleId) return bundle;
    return nullptr;
}

std::vector<AssetBundleManager::BundlePtr> AssetBundleManager::GetListAssetBundle() const {
    std::vector<BundlePtr> list;
    for (const auto& entry : m_DictAssetBundle) list.push_back(entry.second);
    return list;
}

int AssetBundleManager::GetAssetBundleId(const BundlePtr& assetBundle) const {
    // Without this early answer a null argument would match the first id that was registered
    // without a bundle.
    if (!assetBundle) return 0;
    for (const auto& [id, bundle] : m_DictAssetBundle)
        if (bundle == assetBundle) return id;
    return 0;
}

// Entries without a bundle are logged and passed over; the list is emptied only after the whole
// walk.
void AssetBundleManager::UnloadAllAssetBundle() {
    engine::Debug::Log("---- CLEAR ALL ASSET BUNDLES");
    for (const auto& [id, bundle] : m_DictAssetBundle) {
        if (!bundle) {
            engine::Debug::LogError("------- NULL ASSET BUNDLE CAN NOT UNLOADED");
            continue;
        }
        bundle->Unload(true);
    }
    m_DictAssetBundle.clear();
}

bool AssetBundleManager::RegisterBundle(int bundleId, BundlePtr bundle, const std::string& bundleName) {
    // A null bundle has nothing to check and goes straight to registration, so the id is then
    // known but empty.
    if (bundle && BundleIntegrity::IsScriptBundle(bundleId)) {
        std::string why;
        int listVersion = 0;
        // Takes the highest version listed for the id: entries with versions 3 and 5 give 5, and
        // an id absent from the list gives 0.
        for (const AssetInfo& entry : m_LstAssetInfo)
            if (entry.m_BundleId == bundleId) listVersion = std::max(listVersion, entry.m_Version);
        if (!BundleIntegrity::Verify(*bundle, bundleId, listVersion, &why)) {
            engine::Debug::LogError(
                fmt::format("---- Bundle {} refused, integrity check failed: {}", bundleId, why));
            bundle->Unload(true);
            // The name is needed to find the cached copy. SetAssetBundle passes none, so refusing
            // a local file leaves the cache alone.
            if (!bundleName.empty()) engine::BundleCache::ClearCachedVersions(bundleName);
            return false;
        }
    }
    // The first bundle of an id wins. When the id is taken the new one is not stored, yet the
    // result is still true, because false is kept for a refused bundle.
    if (!IsRegistered(bundleId)) m_DictAssetBundle.emplace_back(bundleId, std::move(bundle));
    return true;
}

void AssetBundleManager::SetAssetBundle(int bundleId, const std::string& pathAssetBundle) {
    auto bundle = engine::Bundle::LoadFromFile(pathAssetBundle);
    if (!bundle) {
        engine::Debug::LogError("--- ERROR: Error loading asset bundle: " + pathAssetBundle);
        return;
    }
    // Tested before RegisterBundle so that no integrity check is spent on a bundle that would not
    // be stored.
    if (IsRegistered(bundleId)) return;
    RegisterBundle(bundleId, std::move(bundle));
}

// A coroutine that gives up the frame at each co_await, so scene, list and callbacks can change in
// between; hooks and callbacks are therefore tested again right before each use.
engine::Routine AssetBundleManager::DownloadAllAssetBundle() {
    co_await engine::NextFrame{};
    while (!engine::BundleCache::IsReady()) co_await engine::NextFrame{};
    bool hasError = false;
    try {
        UnloadAllAssetBundle();
    } catch (const std::exception&) {
        engine::Debug::LogError("------- Error Unload Assets Bundles");
    }
    // Needed when the unload threw before reaching its own clear: ids left behind would make
    // RegisterBundle keep the old bundles.
    m_DictAssetBundle.clear();

    // The list may be replaced while this runs; work on the one it started with.
    const std::vector<AssetInfo> list = m_LstAssetInfo;
    std::vector<AssetInfo> toDownload;
    for (const AssetInfo& entry : list) {
        engine::Debug::Log("------- RUN HERE : " + engine::LoggedUrl(entry.m_AssetUrl));
        if (!engine::BundleCache::IsCached(entry.m_AssetUrl, entry.m_Version)) {
            // Reached when the listed version isn't cached. Copies of other versions go first,
            // under the name without its query part.
            const bool cleared = engine::BundleCache::ClearCachedVersions(entry.GetBundleName());
            engine::Debug::Log(fmt::format("------- Clear cache of bundle {0} success: {1}",
                                           entry.GetBundleName(), cleared));
            toDownload.push_back(entry);
        } else if (IsIgnored(entry.m_BundleId)) {
            // stays in the cache; its user loads it by itself
        } else {
            engine::Debug::Log("------ Load caching asset: " + engine::LoggedUrl(entry.m_AssetUrl));
            auto load =
                engine::BundleCache::LoadOrDownload(entry.m_AssetUrl, entry.m_Version, MaxBytesOf(entry));
            while (!load->isDone()) co_await engine::NextFrame{};
            RegisterBundle(entry.m_BundleId, load->bundle(), entry.GetBundleName());
        }
    }

    // Remembers whether the login background is among the downloads; the hooks below run only
    // then, so a background that hasn't changed isn't touched.
    const bool theme = std::any_of(toDownload.begin(), toDownload.end(),
                                   [](const AssetInfo& e) { return e.m_BundleId == BUNDLE_BGR_LOGIN; });
    if (theme && LoginSceneIsCurrent() && m_LoginScene.unloadBackground) m_LoginScene.unloadBackground();

    if (!toDownload.empty()) {
        if (m_ShowProgressBar) m_ShowProgressBar();
        const size_t n = toDownload.size();
        for (size_t i = 0; i < n; ++i) {
            const AssetInfo& entry = toDownload[i];
            // With three downloads the callback sees "1/3", "2/3" and "3/3".
            const std::string count = std::to_string(i + 1) + "/" + std::to_string(n);
            engine::Debug::Log("------ Download asset url: " + engine::LoggedUrl(entry.m_AssetUrl));
            auto load =
                engine::BundleCache::LoadOrDownload(entry.m_AssetUrl, entry.m_Version, MaxBytesOf(entry));
            while (!load->isDone()) {
                if (m_DownloadAssetProgressCallback)
                    m_DownloadAssetProgressCallback(entry.m_AssetName, load->progress(), count);
                co_await engine::NextFrame{};
            }
            // The first failure ends the loop: later entries aren't tried, while bundles
            // registered earlier stay usable.
            if (!load->error().empty()) {
                engine::Debug::LogError("-------- Error downloading assset: " + load->error());
                hasError = true;
                break;
            }
            engine::Debug::Log(" ------ Size resources " + std::to_string(load->downloadedBytes()));
            // A load that reports no error but brought no bytes counts as a failure too.
            if (load->downloadedBytes() == 0) {
                hasError = true;
                break;
            }
            engine::Debug::Log("--------- download aseset done");
            if (entry.m_BundleId == BUNDLE_BGR_LOGIN) {
                // Stores address and version together as one JSON text, so a reader of the setting
                // gets a matching pair.
                const std::string stored =
                    nlohmann::json{{"url", entry.m_AssetUrl}, {"v", entry.m_Version}}.dump();
                SettingManager::SaveStringValue(KEY_URL_ASS_LOGIN_BGR, stored);
                engine::Debug::Log("----- Update data for URL asset login bgr: " + stored);
                if (theme && LoginSceneIsCurrent() && m_LoginScene.loadBackground)
                    m_LoginScene.loadBackground();
            }
            if (m_DownloadAssetProgressCallback)
                m_DownloadAssetProgressCallback(entry.m_AssetName, 1.f, count);
            // The full bar stays a second in sight (a frame at a quick start).
            co_await engine::WaitForSeconds{StartupPace::Seconds(1.f)};
            // An ignored bundle was loaded only to bring it into the cache. It is unloaded again
            // and gets no id here.
            if (IsIgnored(entry.m_BundleId)) {
                if (load->bundle()) load->bundle()->Unload(true);
            } else {
                RegisterBundle(entry.m_BundleId, load->bundle(), entry.GetBundleName());
            }
        }
    }

    // Also reached after a failed download, so the login scene is asked for its background again
    // whether or not the new one arrived.
    if (theme && LoginSceneIsCurrent() && m_LoginScene.loadBackground) m_LoginScene.loadBackground();
    co_await engine::WaitForSeconds{StartupPace::Seconds(0.1f)};
    // hasError is set by the download loop alone; a script bundle that was refused shows only as
    // an unregistered id.
    if (m_DownloadAssetDoneCallback) m_DownloadAssetDoneCallback(hasError);
}

// ---- Typed loads

namespace {

// Shared by the typed loads below. An unknown id, an id without a bundle and a failed lookup in
// the bundle end in the same nullptr.
template <class T>
std::shared_ptr<T> LoadTyped(const AssetBundleManager& manager, int bundleId, const std::string& name) {
    auto bundle = manager.GetAssetBundle(bundleId);
    return bundle ? bundle->Load<T>(name) : nullptr;
}

}  // namespace

std::shared_ptr<const engine::Template> AssetBundleManager::LoadPrefab(int bundleId,
                                                                       const std::string& name) const {
    return LoadTyped<engine::Template>(*this, bundleId, name);
}
std::shared_ptr<engine::AudioClip> AssetBundleManager::LoadAudioClip(int bundleId,
                                                                     const std::string& name) const {
    return LoadTyped<engine::AudioClip>(*this, bundleId, name);
}
std::shared_ptr<engine::Sprite> AssetBundleManager::LoadSprite(int bundleId, const std::string& name) const {
    return LoadTyped<engine::Sprite>(*this, bundleId, name);
}
std::shared_ptr<engine::Texture2D> AssetBundleManager::LoadTexture2D(int bundleId,
                                                                     const std::string& name) const {
    return LoadTyped<engine::Texture2D>(*this, bundleId, name);
}
std::shared_ptr<engine::SkeletonData> AssetBundleManager::LoadSkeletonData(int bundleId,
                                                                           const std::string& name) const {
    return LoadTyped<engine::SkeletonData>(*this, bundleId, name);
}
std::shared_ptr<engine::VideoClip> AssetBundleManager::LoadVideo(int bundleId,
                                                                 const std::string& name) const {
    return LoadTyped<engine::VideoClip>(*this, bundleId, name);
}
// The two Lua variants go through the plain loads, so both kinds of caller get the same result for
// the same id and name.
std::shared_ptr<const engine::Template> AssetBundleManager::LoadLuaPrefab(int bundleId,
                                                                          const std::string& name) const {
    return LoadPrefab(bundleId, name);
}
std::shared_ptr<engine::Sprite> AssetBundleManager::LoadLuaSprite(int bundleId,
                                                                  const std::string& name) const {
    return LoadSprite(bundleId, name);
}

std::optional<std::string> AssetBundleManager::LoadText(int bundleId, const std::string& name) const {
    // LoadTyped's nullptr can't tell a missing bundle from a missing text, so the id is tested
    // first to keep nullopt apart from "".
    if (!IsRegistered(bundleId)) return std::nullopt;
    auto asset = LoadTyped<engine::TextAsset>(*this, bundleId, name);
    return asset ? asset->text() : std::string();
}

std::optional<engine::Bytes> AssetBundleManager::LoadBinary(int bundleId, const std::string& name) const {
    auto asset = LoadTyped<engine::TextAsset>(*this, bundleId, name);
    // Unlike LoadText, a missing asset gives nullopt here, which keeps it distinct from one that
    // exists but is empty.
    if (!asset) return std::nullopt;
    return asset->bytes();
}

// The result carries no type, so the caller has to know what the name refers to before casting it.
std::shared_ptr<void> AssetBundleManager::LoadObject(int bundleId, const std::string& name) const {
    auto bundle = GetAssetBundle(bundleId);
    return bundle ? bundle->LoadAny(name) : nullptr;
}
