/*
 * Connects callers to the attribution service in use and implements the recording form, whose
 * operations each append one Call to the same list, in call order. The base class supplies the
 * install id from the device and the developer key from the settings store, so an implementation
 * need not provide them.
 */
#include "platform/InstallAttribution.h"

#include "engine/Device.h"
#include "engine/SettingsStore.h"
#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<InstallAttribution, RecordingInstallAttribution>;

InstallAttribution& InstallAttribution::Current() { return Slot::Current(); }

void InstallAttribution::Set(std::shared_ptr<InstallAttribution> service) { Slot::Set(std::move(service)); }

// This default is virtual, so a connected service can return an id of its own.
std::string InstallAttribution::GetInstallId() { return engine::Device::uniqueId(); }

std::string InstallAttribution::DevKey() {
    return engine::SettingsStore::Current().GetString(KEY_DEV_KEY, "");
}

void RecordingInstallAttribution::InitSDK() { calls.push_back({"InitSDK", "", 0, {}}); }

void RecordingInstallAttribution::TrackAppLaunched() { calls.push_back({"TrackAppLaunched", "", 0, {}}); }

void RecordingInstallAttribution::TrackLogin(const std::string& accountName) {
    // The account name takes the userId field, so a reader of the calls must check the name to
    // know which it holds.
    calls.push_back({"TrackLogin", accountName, 0, {}});
}

void RecordingInstallAttribution::TrackEnterGame(const std::string& userId) {
    calls.push_back({"TrackEnterGame", userId, 0, {}});
}

void RecordingInstallAttribution::TrackLevelAchieved(const std::string& userId, int level) {
    calls.push_back({"TrackLevelAchieved", userId, level, {}});
}

void RecordingInstallAttribution::TrackMilestoneLevelAchieved(const std::string& userId, int level) {
    calls.push_back({"TrackMilestoneLevelAchieved", userId, level, {}});
}

void RecordingInstallAttribution::TrackPurchasing(const std::string& userId, const std::string& productId,
                                                  const std::string& revenue) {
    // The order in texts is fixed: product id first, then revenue, kept as the text it came in.
    calls.push_back({"TrackPurchasing", userId, 0, {productId, revenue}});
}

void RecordingInstallAttribution::LogEvent(const std::string& eventName,
                                           const std::vector<std::string>& values) {
    // The event name leads the values: LogEvent("a", {"1", "2"}) records the texts {"a", "1",
    // "2"}.
    std::vector<std::string> texts{eventName};
    texts.insert(texts.end(), values.begin(), values.end());
    calls.push_back({"LogEvent", "", 0, std::move(texts)});
}

}  // namespace platform
