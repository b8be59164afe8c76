#include "platform/InstallAttribution.h"

#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<InstallAttribution, RecordingInstallAttribution>;

InstallAttribution& InstallAttribution::Current() { return Slot::Current(); }

void InstallAttribution::Set(std::shared_ptr<InstallAttribution> service) { Slot::Set(std::move(service)); }

void RecordingInstallAttribution::TrackLevelAchieved(const std::string& userId, int level) {
    calls.push_back({"TrackLevelAchieved", userId, level});
}

void RecordingInstallAttribution::TrackMilestoneLevelAchieved(const std::string& userId, int level) {
    calls.push_back({"TrackMilestoneLevelAchieved", userId, level});
}

}  // namespace platform
