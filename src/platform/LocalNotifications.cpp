/*
 * Routes access to the notification service through a ServiceSlot whose default is the recording
 * form, handing over ownership on Set.
 */
#include "platform/LocalNotifications.h"

#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<LocalNotifications, RecordingLocalNotifications>;

LocalNotifications& LocalNotifications::Current() { return Slot::Current(); }
void LocalNotifications::Set(std::shared_ptr<LocalNotifications> service) { Slot::Set(std::move(service)); }

}  // namespace platform
