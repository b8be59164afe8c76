#pragma once
// The device's local notifications: channels, and notices scheduled for a moment (UTC milliseconds),
// once or repeating every so many hours. The desktop form records what is scheduled and cancelled.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotice {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int64_t fireTimeMs = 0;  // UTC
    int repeatHours = 0;     // 0: once
    bool operator==(const LocalNotice&) const = default;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAllNotifications() = 0;
    // Returns the notice's id.
    virtual int SendNotification(const LocalNotice& notice, const std::string& channelId) = 0;

    static LocalNotifications& Current();
    // Null restores the desktop form.
    static void Set(std::shared_ptr<LocalNotifications> service);
};

class RecordingLocalNotifications final : public LocalNotifications {
public:
    struct Scheduled {
        int id = 0;
        std::string channelId;
        LocalNotice notice;
    };

    void Initialize() override { ++initializeCount; }
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void CancelAllNotifications() override {
        ++cancelAllCount;
        pending.clear();
    }
    int SendNotification(const LocalNotice& notice, const std::string& channelId) override {
        pending.push_back({++m_lastId, channelId, notice});
        history.push_back(pending.back());
        return m_lastId;
    }

    int initializeCount = 0;
    int cancelAllCount = 0;
    std::vector<NotificationChannel> channels;
    std::vector<Scheduled> pending;  // scheduled since the last cancel
    std::vector<Scheduled> history;  // everything ever scheduled

private:
    int m_lastId = 0;
};

}  // namespace platform
