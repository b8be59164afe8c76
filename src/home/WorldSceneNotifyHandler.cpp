/*
 * Collects the red-dot states for the world map. Start sends four status requests through
 * RequestNotification, after lighting the island dot from local time alone. Each reply is logged
 * by ProcessKEvent; the event-raid and sealed-land replies also switch their dots on or off, while
 * the arena and dungeon replies go no further here.
 */
#include "home/WorldSceneNotifyHandler.h"

#include <chrono>
#include <string>

#include "engine/Debug.h"
#include "frame/gates/NotificationManager.h"
#include "frame/settings/SettingManager.h"
#include "frame/utils/Utils.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"

namespace {

// The red dots reply 355 sets, one per village, by position.
constexpr int kVillageDots[] = {NotificationManager::ID_NOTIFY_EVENTRAID_1,
                                NotificationManager::ID_NOTIFY_EVENTRAID_2,
                                NotificationManager::ID_NOTIFY_EVENTRAID_3};

void SetDot(int id, bool lit) {
    if (lit)
        NotificationManager::Instance().EnableNotifyId(id);
    else
        NotificationManager::Instance().RemoveNotifyId(id);
}

}  // namespace

void WorldSceneNotifyHandler::Start() {
    MonoEventHandler::Start();
    RequestNotification();
}

void WorldSceneNotifyHandler::RequestNotification() {
    const auto elapsed = SettingManager::GetTimeElapsedFromLastTimeVisitCelesIsland();
    // Strictly more than 240 minutes: a visit exactly four hours ago does not light the dot, one a
    // second earlier does. This method does not clear it, and it is set before the sender check
    // because it needs no server.
    if (elapsed > std::chrono::minutes(kIslandMinutes))
        NotificationManager::Instance().EnableNotifyId(NotificationManager::ID_NOTIFY_CELESTIAL_ISLAND);
    if (!m_DataSender) return;
    m_DataSender->NotifyArenaRequest();
    m_DataSender->NotifyEventRaidRequest();
    m_DataSender->NotifySealedLandRequest();
    m_DataSender->NotifyAspenDungeonRequest();
}

void WorldSceneNotifyHandler::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    const char* label = nullptr;
    switch (eventId) {
        case DataSender::NOTIFY_EVENT_RAID_STATUS:
            label = "---- Data notify event_raid:";
            break;
        case DataSender::NOTIFY_ARENA_STATUS:
            label = "---- Data notify arena:";
            break;
        case DataSender::NOTIFY_SEALED_LAND_STATUS:
            label = "---- Data notify sealedLand:";
            break;
        case DataSender::NOTIFY_ASPEND_DUNGEON_STATUS:
            label = "---- Data notify aspenDungeon:";
            break;
        default:
            // Other events stop here, so below this point label is set and the payload is known to
            // be a CommonVector.
            return;
    }
    // An unreadable reply is treated as an empty one, which turns the dots of that feature off
    // rather than leaving them as they were.
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    pbdson::CommonVector empty;
    const pbdson::CommonVector& v = reply ? *reply : empty;
    engine::Debug::Log(label + Utils::JoinTexts(v.aLong()));
    // Absent values read as 0, so a reply clears the dots it does not light.
    if (eventId == DataSender::NOTIFY_EVENT_RAID_STATUS) {
        // The position in the reply picks the village: values 1, 0, 1 light the first and third
        // dots and clear the second.
        for (int i = 0; i < 3; ++i) SetDot(kVillageDots[i], Utils::GetListValue(v.aLong(), i) == 1);
    } else if (eventId == DataSender::NOTIFY_SEALED_LAND_STATUS) {
        SetDot(NotificationManager::ID_NOTIFY_SEALED_LAND, Utils::GetListValue(v.aLong(), 0) == 1);
    }
}
