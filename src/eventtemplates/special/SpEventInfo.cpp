/*
 * Fills an event's raw detail URL with its own id.
 */
#include "eventtemplates/special/SpEventInfo.h"

#include "events/LibEvent.h"

std::string SpEventInfo::GetUrlEvent() const {
    return LibEvent::ConvertUrlAllEvents(m_UrlNextRaw, std::to_string(m_EventId), "", "", "", "", "");
}
