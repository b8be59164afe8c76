#pragma once
// The install-attribution service: level-up and milestone reports. The client reports through
// Current(); the desktop form sends nothing and records each call, so tests can read what was reported.
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class InstallAttribution {
public:
    // The levels reported as milestones as well.
    static constexpr std::array<int, 5> ARR_MILESTONE_LEVEL = {5, 10, 20, 30, 40};

    virtual ~InstallAttribution() = default;
    virtual void TrackLevelAchieved(const std::string& userId, int level) = 0;
    virtual void TrackMilestoneLevelAchieved(const std::string& userId, int level) = 0;

    // The service in use: the recording desktop form until Set replaces it.
    static InstallAttribution& Current();
    // Null restores the desktop form.
    static void Set(std::shared_ptr<InstallAttribution> service);
};

class RecordingInstallAttribution final : public InstallAttribution {
public:
    struct Call {
        std::string name;  // the operation's name
        std::string userId;
        int level = 0;
        bool operator==(const Call&) const = default;
    };

    void TrackLevelAchieved(const std::string& userId, int level) override;
    void TrackMilestoneLevelAchieved(const std::string& userId, int level) override;

    std::vector<Call> calls;
};

}  // namespace platform
