/*
 * Finds or builds the holder of the login background and fills its container from a template. The
 * load is a coroutine that tries the built-in resource first, then the cached bundle named by the
 * saved setting. Calls share one container, one open bundle and the start-up blocker, so a new
 * bundle is opened only after the previous one has been closed. When no template is found, the
 * routine ends without lifting the blocker.
 */
#include "startup/LoginBackground.h"

#include <nlohmann/json.hpp>

#include "content/AssetBundleManager.h"
#include "engine/Bundle.h"
#include "engine/BundleCache.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "startup/LoginScene.h"

// The component is looked up on the scene's own object, so repeated calls share one state. An
// existing container is reused; without a canvas the container reference stays empty.
LoginBackground* LoginBackground::Of(LoginScene& scene) {
    engine::SceneObject* holder = scene.sceneObject();
    if (auto* found = holder->Get<LoginBackground>()) return found;
    auto* background = holder->Add<LoginBackground>();
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    engine::SceneObject* container = canvas ? canvas->FindChild(kContainerName) : nullptr;
    if (canvas && !container) {
        container = engine::SceneObject::CreateUi(kContainerName, canvas);
        container->SetSiblingIndex(0);
    }
    background->m_TfThemeBgrContainer = engine::Ref<engine::SceneObject>(container);
    background->m_GoPanelBlock = scene.m_GoPanelBlock;
    return background;
}

void LoginBackground::OnDestroy() {
    // The scene takes the objects down itself; only the bundle is left to close.
    if (_assetBgrLogin) _assetBgrLogin->Unload(true);
    _assetBgrLogin = nullptr;
}

void LoginBackground::ClearContainer() {
    if (!m_TfThemeBgrContainer) return;
    // The loop relies on the child leaving the container at once; with a deferred destroy the
    // count would not fall and the loop would not end.
    while (m_TfThemeBgrContainer->childCount() > 0)
        engine::DestroyImmediate(m_TfThemeBgrContainer->GetChild(0));
}

void LoginBackground::LoadBackgroundLogin() { StartCoroutine(LoadRoutine()); }

void LoginBackground::UnloadAssetBackgroundTheme() {
    if (!_assetBgrLogin) return;
    // The children go first, because Unload(true) also frees the assets they were built from.
    ClearContainer();
    _assetBgrLogin->Unload(true);
    _assetBgrLogin = nullptr;
}

engine::Routine LoginBackground::LoadRoutine() {
    // Usually absent: the login bundle then brings the background.
    std::shared_ptr<const engine::Template> tpl =
        engine::Resources::TryLoad<const engine::Template>(kBuiltInPath);
    if (!tpl) {
        const std::string stored =
            engine::SettingsStore::Current().GetString(AssetBundleManager::KEY_URL_ASS_LOGIN_BGR, "");
        std::string url;
        int version = -1;
        if (!stored.empty()) {
            const nlohmann::json o = engine::ReadJson(stored);
            // Presence and type are checked before the reads below, since the JSON library throws
            // when a value is fetched as the wrong type.
            if (o.is_object() && o.contains("url") && o["url"].is_string() && o.contains("v") &&
                o["v"].is_number_integer()) {
                url = o["url"].get<std::string>();
                version = o["v"].get<int>();
            } else {
                engine::Debug::LogError("----- Login background setting is not {\"url\", \"v\"}");
            }
        }
        // This test keeps LoadOrDownload below from going to the network: a version missing from
        // the cache ends in the warning.
        if (!url.empty() && engine::BundleCache::IsCached(url, version)) {
            // A second call (the download routine makes one per new bundle and one at its end) takes
            // the place of the first: one background, one open bundle.
            UnloadAssetBackgroundTheme();
            auto load = engine::BundleCache::LoadOrDownload(url, version);
            while (!load->isDone()) co_await engine::NextFrame{};
            _assetBgrLogin = load->bundle();
            if (_assetBgrLogin && _assetBgrLogin->Contains(kTemplateName))
                tpl = _assetBgrLogin->Load<engine::Template>(kTemplateName);
        } else {
            engine::Debug::LogWarning("----- Asset theme not found in caching");
        }
    }
    if (!tpl) {
        engine::Debug::LogWarning("----- Login theme not found in caching!!!!");
        co_return;
    }
    // The built-in template skips the unload above, so an earlier background is removed here.
    ClearContainer();
    engine::Instantiate(tpl, m_TfThemeBgrContainer.get());
    if (m_GoPanelBlock) m_GoPanelBlock->SetActive(false);
}
