/*
 * Passes the game's tracking calls on to the platform's install attribution service with their
 * arguments unchanged. The class also lives as a component on a scene object of its own, which
 * Instance creates on demand.
 */
#include "startup/AppsFlyerHelper.h"

#include "engine/SceneObject.h"

engine::Ref<AppsFlyerHelper> AppsFlyerHelper::_instance;

std::string AppsFlyerHelper::DEV_KEY() { return platform::InstallAttribution::DevKey(); }

// Builds the object on the first call, and again whenever the stored reference tests empty.
// DontDestroyOnLoad keeps the object through scene changes, which would otherwise destroy it.
// Callers get a plain pointer and do not own it.
AppsFlyerHelper* AppsFlyerHelper::Instance() {
    if (!_instance) {
        engine::SceneObject* go = engine::SceneObject::Create(kObjectName);
        engine::DontDestroyOnLoad(go);
        _instance = go->Add<AppsFlyerHelper>();
    }
    return _instance.get();
}

void AppsFlyerHelper::InitSDK() { Service().InitSDK(); }

void AppsFlyerHelper::TrackAppLaunched() { Service().TrackAppLaunched(); }

void AppsFlyerHelper::TrackLogin(const std::string& accountName) { Service().TrackLogin(accountName); }

void AppsFlyerHelper::TrackEnterGame(const std::string& userId) { Service().TrackEnterGame(userId); }

void AppsFlyerHelper::TrackLevelAchieved(const std::string& userId, int level) {
    Service().TrackLevelAchieved(userId, level);
}

void AppsFlyerHelper::TrackMilestoneLevelAchieved(const std::string& userId, int level) {
    Service().TrackMilestoneLevelAchieved(userId, level);
}

void AppsFlyerHelper::TrackPurchasing(const std::string& userId, const std::string& productId,
                                      const std::string& revenue) {
    Service().TrackPurchasing(userId, productId, revenue);
}

void AppsFlyerHelper::AFLogEvent(const std::string& eventName, const std::vector<std::string>& values) {
    Service().LogEvent(eventName, values);
}

std::string AppsFlyerHelper::GetAppsFlyerUID() { return Service().GetInstallId(); }
