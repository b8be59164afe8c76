#pragma once
// Android-style local notices scheduled by the client itself while it is in the background: a daily
// come-back reminder, the start of next month's event and the delays the game server sends (130). Each
// focus loss schedules a fresh set, each focus gain cancels everything. One manager per run, on an
// object kept across scene loads; a second copy destroys itself.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
}

// One notice to schedule. Times are UTC milliseconds.
class DbSendNoti {
public:
    int m_Index = 0;
    int64_t m_TimeToSendNotify = 0;  // seconds from the moment the record was made
    float m_TimeLineGetFromServer = 0;
    std::string m_Tiitle;
    std::string m_Message;
    int64_t m_TimeSendNotify = 0;
    int m_TimeRepeat = 0;  // hours; 0 once
};

class LocalNotificationManager : public MonoEventHandler {
public:
    static constexpr const char* m_ChannelId = "Kestrow_noti_default";
    static constexpr const char* kChannelName = "Kestrow";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr const char* kSmallIcon = "icon_small";
    static constexpr const char* kLargeIcon = "icon_large_normal";
    static constexpr const char* kHomeScene = "Home2Scene";
    static constexpr int kIndexComeBack = 100;
    static constexpr int kIndexMonthlyEvent = 101;
    static constexpr int64_t kMinuteMs = 60'000;
    static constexpr int64_t kHourMs = 3'600'000;

    static LocalNotificationManager* m_Instance;

    // The object that carries the manager, kept across scene loads (the app makes it before the first
    // scene).
    static engine::SceneObject* CreateHolder();

    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // The scene-load step: asks 130 on the home hub at most once per 10 minutes.
    void OnSceneLoaded(const std::string& sceneName);
    // Focus loss: the reminder 10 minutes ahead, the monthly notice, then the server's notices.
    void ScheduleAll();
    // Sends one notice, or drops it when it is less than a minute ahead and does not repeat; a
    // repeating one is moved on by whole intervals until it is at least a minute ahead.
    void ScheduleNotification(DbSendNoti& noti);

    // 10:00:00 local time on the first day of the month after the one holding utcMs.
    static int64_t NextMonthlyEventTime(int64_t utcMs, int localOffsetMinutes);

    int m_MinuteDelay = 10;
    int64_t m_DelayTimeTosendRequest = 0;  // ms
    int64_t m_MiniumTimeOfflineToSendNotify = kMinuteMs;
    DbSendNoti m_NotificationComeBack;
    DbSendNoti m_NotificationMonthlyEvent;
    int64_t nextMonthlyEventTime = 0;
    std::vector<DbSendNoti> lstDbSendNoti;
    std::vector<DbSendNoti> m_LstDefaultNotification;

private:
    void ReadNotificationStatus(const engine::Bytes* data);
    void ReadCampaignStatus(const engine::Bytes* data);
    uint64_t m_SceneLoadedId = 0;
    bool m_Listening = false;
};
