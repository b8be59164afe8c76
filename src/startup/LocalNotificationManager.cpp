/*
 * Turns reminders from two sources into platform notices: two built-in records filled in Start and
 * a list rebuilt from the server's reply. Start also listens for scene loads; reaching the home
 * scene sends the status request, and replies come back through ProcessKEvent. Losing focus
 * refreshes the built-in fire times and hands the records to the platform, while gaining focus
 * cancels what is pending. Start has to run first, because it registers the channel and claims
 * m_Instance, without which focus changes are ignored.
 */
#include "startup/LocalNotificationManager.h"

#include <chrono>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "platform/LocalNotifications.h"
#include "requests/DataSender.h"
#include "startup/SuggestModel.h"
#include "state/context/GameContext.h"

// Set by the Start that finds it empty and cleared by that same object's OnDestroy. The focus
// handler compares against it, so a duplicate waiting to be destroyed neither schedules nor
// cancels.
LocalNotificationManager* LocalNotificationManager::m_Instance = nullptr;

namespace {

constexpr float kBuiltInTimeLine = 600;

// Replaces the first occurrence of the key; text without the key comes back unchanged.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    const size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

}  // namespace

// The object is marked to persist here and again in Start, so a manager added to some other object
// survives scene changes too.
engine::SceneObject* LocalNotificationManager::CreateHolder() {
    engine::SceneObject* go = engine::SceneObject::Create("LocalNotificationManager");
    go->Add<LocalNotificationManager>();
    engine::DontDestroyOnLoad(go);
    return go;
}

// Shifts UTC to local wall time, cuts it to the day, steps the calendar month and shifts back.
// With an offset of 420 and 18:00 UTC on 31 January, local time is already 01:00 on 1 February, so
// the result is 10:00 local on 1 March, which is 03:00 UTC.
int64_t LocalNotificationManager::NextMonthlyEventTime(int64_t utcMs, int localOffsetMinutes) {
    using namespace std::chrono;
    const sys_days localDay =
        floor<days>(sys_time<milliseconds>(milliseconds(utcMs + localOffsetMinutes * kMinuteMs)));
    const year_month_day ymd(localDay);
    // The addition carries into the year: December plus one month is January of the following
    // year.
    const year_month next = year_month(ymd.year(), ymd.month()) + months(1);
    const sys_days first = sys_days(next / day(1));
    const int64_t localMs = duration_cast<milliseconds>(first.time_since_epoch()).count() + 10 * kHourMs;
    return localMs - localOffsetMinutes * kMinuteMs;
}

void LocalNotificationManager::Start() {
    MonoEventHandler::Start();
    // A second manager leaves before it cancels notices or subscribes. Its OnDestroy then finds
    // m_Listening false and m_Instance pointing elsewhere, so the first manager is left
    // undisturbed.
    if (m_Instance && m_Instance != this) {
        engine::Destroy(sceneObject());
        return;
    }
    m_Instance = this;
    // 10 minutes times 60,000 gives 600,000 ms, the shortest gap between two status requests in
    // OnSceneLoaded.
    m_DelayTimeTosendRequest = m_MinuteDelay * kMinuteMs;
    auto& library = platform::LocalNotifications::Current();
    library.Initialize();
    // ScheduleNotification sends to this same channel id, so the channel is registered before a
    // notice can go out.
    library.RegisterChannel(
        {m_ChannelId, kChannelName, kChannelDescription, platform::NotificationImportance::Default});
    library.CancelAllNotifications();

    engine::DontDestroyOnLoad(sceneObject());
    engine::Ref<LocalNotificationManager> self(this);
    // The listener tests its Ref, so a scene event that arrives after destruction does nothing.
    // The returned id is what OnDestroy needs to unsubscribe.
    m_SceneLoadedId = engine::SceneManager::sceneLoaded().AddListener([self](engine::Scene scene) {
        if (self) self->OnSceneLoaded(scene.name());
    });
    m_Listening = true;

    const int64_t now = engine::Clock::UtcNowMs();
    m_NotificationComeBack.m_Index = kIndexComeBack;
    m_NotificationComeBack.m_Tiitle = "Remind";
    m_NotificationComeBack.m_Message =
        "Hello, we are missing you very much. There are many missions waiting for your team to participate.";
    m_NotificationComeBack.m_TimeRepeat = 24;
    m_NotificationComeBack.m_TimeToSendNotify = m_MinuteDelay * 60;
    m_NotificationComeBack.m_TimeLineGetFromServer = kBuiltInTimeLine;
    // Provisional: ScheduleAll counts the delay again from the moment focus is lost.
    m_NotificationComeBack.m_TimeSendNotify = now + m_DelayTimeTosendRequest;
    m_NotificationMonthlyEvent.m_Index = kIndexMonthlyEvent;
    m_NotificationMonthlyEvent.m_Tiitle = "Mothly event";
    m_NotificationMonthlyEvent.m_Message = "New month event is here!";
    m_NotificationMonthlyEvent.m_TimeRepeat = 0;
    m_NotificationMonthlyEvent.m_TimeLineGetFromServer = kBuiltInTimeLine;
    nextMonthlyEventTime = NextMonthlyEventTime(now, engine::Clock::LocalOffsetMinutes());
    m_NotificationMonthlyEvent.m_TimeSendNotify = nextMonthlyEventTime;
    m_NotificationMonthlyEvent.m_TimeToSendNotify = (nextMonthlyEventTime - now) / 1000;
}

void LocalNotificationManager::OnDestroy() {
    if (m_Listening) engine::SceneManager::sceneLoaded().RemoveListener(m_SceneLoadedId);
    m_Listening = false;
    if (m_Instance == this) m_Instance = nullptr;
    MonoEventHandler::OnDestroy();
}

void LocalNotificationManager::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName != kHomeScene) return;
    GameContext& context = GameContext::GetIntance();
    const int64_t now = engine::Clock::UtcNowMs();
    // The time of the last request is kept in GameContext. A visit 9 minutes later (540,000 ms) is
    // skipped; one at exactly 10 minutes passes.
    if (now - context.lastTimeSendRequest < m_DelayTimeTosendRequest) return;
    context.lastTimeSendRequest = now;
    if (DataSender* sender = context.dataSender.get()) sender->LocalNotificationGetStatus();
}

void LocalNotificationManager::OnApplicationFocus(bool focused) {
    if (m_Instance != this) return;
    if (focused) {
        platform::LocalNotifications::Current().CancelAllNotifications();
        return;
    }
    ScheduleAll();
}

void LocalNotificationManager::ScheduleAll() {
    const int64_t now = engine::Clock::UtcNowMs();
    // Both built-in fire times are set afresh because ScheduleNotification may move a record's
    // time in place. A repeating server record keeps its moved time, which still lies a whole
    // number of intervals from the original.
    m_NotificationComeBack.m_TimeSendNotify = now + m_MinuteDelay * kMinuteMs;
    ScheduleNotification(m_NotificationComeBack);
    m_NotificationMonthlyEvent.m_TimeSendNotify = nextMonthlyEventTime;
    ScheduleNotification(m_NotificationMonthlyEvent);
    for (auto& noti : lstDbSendNoti) ScheduleNotification(noti);
}

void LocalNotificationManager::ScheduleNotification(DbSendNoti& noti) {
    const int64_t earliest = engine::Clock::UtcNowMs() + m_MiniumTimeOfflineToSendNotify;
    if (noti.m_TimeSendNotify < earliest) {
        // Leaving here for a one-time notice also guarantees that the interval used as a divisor
        // below is positive.
        if (noti.m_TimeRepeat <= 0) return;
        // Whole intervals, as many as it takes: one step may still leave it in the past.
        const int64_t interval = noti.m_TimeRepeat * kHourMs;
        // Division rounded up. A notice 30 hours behind the earliest time with a 24-hour repeat
        // takes 2 steps and lands 18 hours after it; one exactly 24 hours behind takes 1 step and
        // lands on it.
        const int64_t steps = (earliest - noti.m_TimeSendNotify + interval - 1) / interval;
        noti.m_TimeSendNotify += steps * interval;
    }
    platform::LocalNotice notice;
    notice.title = noti.m_Tiitle;
    notice.text = noti.m_Message;
    notice.smallIcon = kSmallIcon;
    notice.largeIcon = kLargeIcon;
    notice.fireTimeMs = noti.m_TimeSendNotify;
    notice.repeatHours = noti.m_TimeRepeat > 0 ? noti.m_TimeRepeat : 0;
    platform::LocalNotifications::Current().SendNotification(notice, m_ChannelId);
}

void LocalNotificationManager::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::LOCAL_NOTIFICATION)
        ReadNotificationStatus(data);
    else if (eventId == DataSender::CAMPAIGN_STATUS)
        ReadCampaignStatus(data);
}

void LocalNotificationManager::ReadNotificationStatus(const engine::Bytes* data) {
    // Emptied before the parse, so an unreadable reply leaves no server notices instead of the old
    // ones.
    lstDbSendNoti.clear();
    auto msg = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!msg) return;
    const auto& longs = msg->aLong();
    const auto& rows = DbManager::GetInstance().lstDbNotification;
    const int64_t now = engine::Clock::UtcNowMs();
    const float sinceStart = static_cast<float>(engine::Time::realtimeSinceStartup());
    // The bound keeps the whole triple in range and ignores a trailing remainder: with 7 values, p
    // takes 0 and 3.
    for (size_t p = 0; p + 2 < longs.size(); p += 3) {
        // The row is found by the triple's position; the triple's first value is not read.
        const NotificationInfor* row = nullptr;
        for (const auto& r : rows)
            if (r && r->m_Id == static_cast<int>(p)) row = r.get();
        if (!row) continue;
        const int64_t delay = longs[p + 1];
        const int repeat = longs[p + 2] >= 1 ? static_cast<int>(longs[p + 2]) : 0;
        std::string line =
            "notification data----> "
            "ID:{0}--timeToPlay:{1}--timeGetFromSever:{2}--Title:{3}--msg:{4}--timeRepeat:{5}";
        line = Replace(line, "{0}", std::to_string(p));
        line = Replace(line, "{1}", std::to_string(delay));
        line = Replace(line, "{2}", std::to_string(sinceStart));
        line = Replace(line, "{3}", row->m_Name);
        line = Replace(line, "{4}", row->m_Message);
        line = Replace(line, "{5}", std::to_string(repeat));
        engine::Debug::Log(line);
        DbSendNoti noti;
        noti.m_Index = static_cast<int>(p);
        noti.m_TimeToSendNotify = delay;
        noti.m_TimeLineGetFromServer = sinceStart;
        noti.m_Tiitle = row->m_Name;
        noti.m_Message = row->m_Message;
        noti.m_TimeRepeat = repeat;
        // The server's delay counts in seconds from the arrival of this reply: 90 becomes now +
        // 90,000 ms.
        noti.m_TimeSendNotify = now + delay * 1000;
        lstDbSendNoti.push_back(std::move(noti));
    }
}

void LocalNotificationManager::ReadCampaignStatus(const engine::Bytes* data) {
    auto msg = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!msg || msg->aVector().empty()) return;
    const auto& longs = msg->aVector()[0].aLong();
    // The values at indexes 7 and 8 are read below, so at least nine must be present.
    if (longs.size() < 9) return;
    const int64_t left = longs[8] - longs[7];
    // Every focus loss puts the monthly time back first, so this time never reaches a notice.
    m_NotificationMonthlyEvent.m_TimeSendNotify =
        engine::Clock::UtcNowMs() + (left < 60 ? kHourMs : left * 1000);
}
