/*
 * Routes access to the device helper through a ServiceSlot whose default is the desktop form.
 */
#include "platform/MakerHelper.h"

#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<MakerHelper, DesktopMakerHelper>;

MakerHelper& MakerHelper::Current() { return Slot::Current(); }

void MakerHelper::Set(std::shared_ptr<MakerHelper> helper) { Slot::Set(std::move(helper)); }

}  // namespace platform
