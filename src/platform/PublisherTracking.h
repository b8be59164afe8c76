#pragma once
// The publisher's event tracking: standard events with a level and named custom events with a JSON
// text. The client reports through Current(); the desktop form records each call.
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Standard events, by the numbers the publisher's tracking call takes.
enum class PublisherEvent : int {
    START_TRIAL = 0,
    TUTORIAL_COMPLETION = 1,
    LEVEL_ACHIEVED = 2,
    ACHIEVEMENT_UNLOCKED = 3,
    SPENT_CREDIT = 4,
};

class PublisherTracking {
public:
    virtual ~PublisherTracking() = default;
    virtual void TrackingEvent(PublisherEvent type, const std::string& level) = 0;
    virtual void TrackingEventCustom(const std::string& eventName, const std::string& jsonContent) = 0;

    // The service in use: the recording desktop form until Set replaces it.
    static PublisherTracking& Current();
    // Null restores the desktop form.
    static void Set(std::shared_ptr<PublisherTracking> service);
};

class RecordingPublisherTracking final : public PublisherTracking {
public:
    struct Call {
        std::string eventName;  // custom events only
        std::string text;       // the level of a standard event, the JSON of a custom one
        int type = -1;          // standard events only
        bool operator==(const Call&) const = default;
    };

    void TrackingEvent(PublisherEvent type, const std::string& level) override;
    void TrackingEventCustom(const std::string& eventName, const std::string& jsonContent) override;

    std::vector<Call> calls;
};

}  // namespace platform
