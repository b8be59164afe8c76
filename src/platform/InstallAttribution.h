#pragma once
// The install-attribution service: the one place the client reports logins, entering the game,
// level-ups, milestone levels, purchases and server-requested events, and where the login requests
// get the install id they send. The client reports through Current(), one instance for the whole run;
// the desktop form sends nothing and records each call, so tests can read what would be reported.
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class InstallAttribution {
public:
    // The levels reported as milestones as well.
    static constexpr std::array<int, 5> ARR_MILESTONE_LEVEL = {5, 10, 20, 30, 40};
    // Event keys of the service.
    static constexpr const char* TRACK_USERNAME = "username";
    static constexpr const char* TRACK_USER_ID = "user_id";
    static constexpr const char* TRACK_ENTER_GAME = "ft_enter_game";
    // Settings key of the service's developer key. Nothing is built in: a deployment that connects
    // a service stores its key there; empty means none.
    static constexpr const char* KEY_DEV_KEY = "key_attribution_dev_key";

    virtual ~InstallAttribution() = default;

    virtual void InitSDK() = 0;
    virtual void TrackAppLaunched() = 0;
    virtual void TrackLogin(const std::string& accountName) = 0;
    virtual void TrackEnterGame(const std::string& userId) = 0;
    virtual void TrackLevelAchieved(const std::string& userId, int level) = 0;
    virtual void TrackMilestoneLevelAchieved(const std::string& userId, int level) = 0;
    virtual void TrackPurchasing(const std::string& userId, const std::string& productId,
                                 const std::string& revenue) = 0;
    // A server-requested event (push 10): its name and value texts.
    virtual void LogEvent(const std::string& eventName, const std::vector<std::string>& values) = 0;
    // The install id the guest and account logins send as "afid": the device's unique identifier.
    virtual std::string GetInstallId();

    // The developer key from the settings store; empty when none is stored.
    static std::string DevKey();

    // The service in use: the recording desktop form until Set replaces it.
    static InstallAttribution& Current();
    // Null restores the desktop form.
    static void Set(std::shared_ptr<InstallAttribution> service);
};

class RecordingInstallAttribution final : public InstallAttribution {
public:
    struct Call {
        std::string name;    // the operation's name
        std::string userId;  // the user id, or the account name of TrackLogin
        int level = 0;
        std::vector<std::string> texts =
            {};  // the other texts: product id and revenue; event name and values
        bool operator==(const Call&) const = default;
    };

    void InitSDK() override;
    void TrackAppLaunched() override;
    void TrackLogin(const std::string& accountName) override;
    void TrackEnterGame(const std::string& userId) override;
    void TrackLevelAchieved(const std::string& userId, int level) override;
    void TrackMilestoneLevelAchieved(const std::string& userId, int level) override;
    void TrackPurchasing(const std::string& userId, const std::string& productId,
                         const std::string& revenue) override;
    void LogEvent(const std::string& eventName, const std::vector<std::string>& values) override;

    std::vector<Call> calls;
};

}  // namespace platform
