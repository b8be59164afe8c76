#pragma once
// The client's one entry point to install attribution: logins, entering the game, level-ups,
// milestone levels, purchases and server-requested events are reported here, and the login requests
// ask it for the install id they send as "afid". A component on its own object that survives scene
// loads; each operation hands on to the platform's attribution service (platform::InstallAttribution),
// whose desktop form sends nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/InstallAttribution.h"

class AppsFlyerHelper : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "AppsFlyerHelper";
    static constexpr std::array<int, 5> ARR_MILESTONE_LEVEL =
        platform::InstallAttribution::ARR_MILESTONE_LEVEL;
    static constexpr const char* TRACK_USERNAME = platform::InstallAttribution::TRACK_USERNAME;
    static constexpr const char* TRACK_USER_ID = platform::InstallAttribution::TRACK_USER_ID;
    static constexpr const char* TRACK_ENTER_GAME = platform::InstallAttribution::TRACK_ENTER_GAME;
    // Read by nothing.
    static inline bool DEBUG_AF = true;
    static inline bool DEBUG_EVENT = true;

    // The service's developer key: a setting (InstallAttribution::KEY_DEV_KEY), none built in.
    static std::string DEV_KEY();

    // The one instance: on first use an object named "AppsFlyerHelper" with this component, kept
    // across scene loads; later calls return the same one.
    static AppsFlyerHelper* Instance();

    void InitSDK();
    void TrackAppLaunched();
    void TrackLogin(const std::string& accountName);
    void TrackEnterGame(const std::string& userId);
    void TrackLevelAchieved(const std::string& userId, int level);
    void TrackMilestoneLevelAchieved(const std::string& userId, int level);
    void TrackPurchasing(const std::string& userId, const std::string& productId, const std::string& revenue);
    // A server-requested event (push 10): its name and value texts.
    void AFLogEvent(const std::string& eventName, const std::vector<std::string>& values);
    // The device's unique identifier, as the engine reports it.
    std::string GetAppsFlyerUID();

private:
    static platform::InstallAttribution& Service() { return platform::InstallAttribution::Current(); }

    static engine::Ref<AppsFlyerHelper> _instance;
};
