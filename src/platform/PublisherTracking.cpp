/*
 * Reaches the tracking service through its shared slot; on the desktop, records standard and
 * custom events together in one list, in call order.
 */
#include "platform/PublisherTracking.h"

#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<PublisherTracking, RecordingPublisherTracking>;

PublisherTracking& PublisherTracking::Current() { return Slot::Current(); }

void PublisherTracking::Set(std::shared_ptr<PublisherTracking> service) { Slot::Set(std::move(service)); }

void RecordingPublisherTracking::TrackingEvent(PublisherEvent type, const std::string& level) {
    // The enum's number is stored: LEVEL_ACHIEVED with "5" records {"", "5", 2}.
    calls.push_back({"", level, static_cast<int>(type)});
}

void RecordingPublisherTracking::TrackingEventCustom(const std::string& eventName,
                                                     const std::string& jsonContent) {
    calls.push_back({eventName, jsonContent, -1});
}

}  // namespace platform
