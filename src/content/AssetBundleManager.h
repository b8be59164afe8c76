#pragma once
// The downloaded asset bundles: the asset list, the download routine that takes every bundle from the
// engine's versioned cache or downloads it, the bundles registered by id, and typed loads by bundle id
// and bare asset name. The bundles that carry scripts (115, 124, 500) are registered only after they
// pass BundleIntegrity; one that fails is unloaded, its cache cleared, and its id stays unregistered.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/AssetInfo.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {
class AudioClip;
class Bundle;
class SkeletonData;
class Sprite;
class Template;
class Texture2D;
class VideoClip;
}  // namespace engine

class AssetBundleManager {
public:
    static constexpr int BUNDLE_DB = 1;
    static constexpr int BUNDLE_HERO_HEAD = 2;
    static constexpr int BUNDLE_HERO_SKILL = 4;
    static constexpr int BUNDLE_PET_SPINE = 5;
    static constexpr int BUNDLE_PET_HEAD = 6;
    static constexpr int BUNDLE_ITEM_ARTIFACT = 7;
    static constexpr int BUNDLE_ITEM_CONSUMABLE = 8;
    static constexpr int BUNDLE_ITEM_EQUIPMENT = 9;
    static constexpr int BUNDLE_ITEM_SHARD = 10;
    static constexpr int BUNDLE_SKILL_ICON = 11;
    static constexpr int BUNDLE_EVENT = 12;
    static constexpr int BUNDLE_AVATAR = 13;
    static constexpr int BUNDLE_HERO_BODY_EFFECT = 14;
    static constexpr int BUNDLE_HERO_BUFF_EFFECT = 15;
    static constexpr int BUNDLE_HERO_ART = 16;
    static constexpr int BUNDLE_HERO_THUMB = 17;
    static constexpr int BUNDLE_BGR_LOGIN = 18;
    static constexpr int BUNDLE_SKILL_VIDEO = 19;
    static constexpr int BUNDLE_HERO_SOUND = 46;
    static constexpr int BUNDLE_BATTLE_MODE_BACKGROUND = 50;
    static constexpr int BUNDLE_DB_EX = 101;
    static constexpr int BUNDLE_HERO_HEAD_EX = 102;
    static constexpr int BUNDLE_HERO_SKILL_EX = 104;
    static constexpr int BUNDLE_PET_SPINE_EX = 105;
    static constexpr int BUNDLE_PET_HEAD_EX = 106;
    static constexpr int BUNDLE_ITEM_ARTIFACT_EX = 107;
    static constexpr int BUNDLE_ITEM_CONSUMABLE_EX = 108;
    static constexpr int BUNDLE_ITEM_EQUIPMENT_EX = 109;
    static constexpr int BUNDLE_ITEM_SHARD_EX = 110;
    static constexpr int BUNDLE_SKILL_ICON_EX = 111;
    static constexpr int BUNDLE_EVENT_EX = 112;
    static constexpr int BUNDLE_AVATAR_EX = 113;
    static constexpr int BUNDLE_HERO_BODY_EFFECT_EX = 114;
    static constexpr int BUNDLE_LUA = 115;
    static constexpr int BUNDLE_HERO_ART_EX = 116;
    static constexpr int BUNDLE_HERO_THUMB_EX = 117;
    static constexpr int BUNDLE_SKILL_VIDEO_EX = 118;
    static constexpr int BUNDLE_DB_EN = 120;
    static constexpr int BUNDLE_DB_EN_EX = 121;
    static constexpr int BUNDLE_EVENT_GLOBAL = 122;
    static constexpr int BUNDLE_EVENT_GLOBAL_EX = 123;
    static constexpr int BUNDLE_LUA_MISC = 124;
    static constexpr int BUNDLE_CAT_EX = 201;
    static constexpr int BUNDLE_ITEM_GEM = 210;
    static constexpr int BUNDLE_ITEM_GEM_EX = 211;
    static constexpr int BUNDLE_LUA_COMMON = 500;
    static constexpr int BUNDLE_HERO_SPINE_PACK_STARTER = 10000;

    static constexpr const char* KEY_URL_ASS_LOGIN_BGR = "key_url_ass_login_bgr";

    using BundlePtr = std::shared_ptr<engine::Bundle>;
    // (display name, progress 0..1, "i/n").
    using ProgressCallback = std::function<void(const std::string&, float, const std::string&)>;
    using DoneCallback = std::function<void(bool hasError)>;

    // What content loading asks of the login scene (it sets them when it starts); unset members are
    // skipped.
    struct LoginSceneHooks {
        std::function<bool()> isCurrentScene;
        std::function<void()> unloadBackground;
        std::function<void()> loadBackground;
        std::function<void()> showBoxServers;
        std::function<void()> showBoxLogin;
    };

    static AssetBundleManager& GetInstance();
    static void ResetInstance();

    std::vector<AssetInfo> m_LstAssetInfo;
    // Registered bundles in registration order; an id may hold no bundle when the cache gave none.
    std::vector<std::pair<int, BundlePtr>> m_DictAssetBundle;
    ProgressCallback m_DownloadAssetProgressCallback;
    DoneCallback m_DownloadAssetDoneCallback;
    std::vector<int> _listAssetBundleIgnoreLoading{BUNDLE_BGR_LOGIN};
    LoginSceneHooks m_LoginScene;
    // Shows the download panel's progress bar when something is to be downloaded.
    std::function<void()> m_ShowProgressBar;

    void SetListAssetBundleInfo(std::vector<AssetInfo> lstAssetInfo) {
        m_LstAssetInfo = std::move(lstAssetInfo);
    }
    // The download routine; run it on a scene component.
    engine::Routine DownloadAllAssetBundle();
    void UnloadAllAssetBundle();

    bool IsRegistered(int bundleId) const;
    BundlePtr GetAssetBundle(int bundleId) const;
    std::vector<BundlePtr> GetListAssetBundle() const;
    // The first registered id holding that bundle; 0 when none.
    int GetAssetBundleId(const BundlePtr& assetBundle) const;
    // Loads a bundle from a local file and registers it (unless the id is taken); a script bundle only
    // when it passes its integrity check.
    void SetAssetBundle(int bundleId, const std::string& pathAssetBundle);
    // Registers a loaded bundle under an id as the download routine does: script bundles only after the
    // integrity check (false when refused), never over an id already registered.
    bool RegisterBundle(int bundleId, BundlePtr bundle, const std::string& bundleName = "");

    // Typed loads. An unregistered id gives nothing; so does an id without a bundle, a bundle lacking
    // the name or an asset of another type, except that LoadText then gives "" (nothing only for an
    // unregistered id).
    std::shared_ptr<const engine::Template> LoadPrefab(int bundleId, const std::string& name) const;
    std::shared_ptr<engine::AudioClip> LoadAudioClip(int bundleId, const std::string& name) const;
    std::shared_ptr<engine::Sprite> LoadSprite(int bundleId, const std::string& name) const;
    std::shared_ptr<engine::Texture2D> LoadTexture2D(int bundleId, const std::string& name) const;
    std::shared_ptr<engine::SkeletonData> LoadSkeletonData(int bundleId, const std::string& name) const;
    std::shared_ptr<engine::VideoClip> LoadVideo(int bundleId, const std::string& name) const;
    std::shared_ptr<const engine::Template> LoadLuaPrefab(int bundleId, const std::string& name) const;
    std::shared_ptr<engine::Sprite> LoadLuaSprite(int bundleId, const std::string& name) const;
    std::optional<std::string> LoadText(int bundleId, const std::string& name) const;
    std::optional<engine::Bytes> LoadBinary(int bundleId, const std::string& name) const;
    std::shared_ptr<void> LoadObject(int bundleId, const std::string& name) const;

private:
    bool IsIgnored(int bundleId) const;
    bool LoginSceneIsCurrent() const;
};
