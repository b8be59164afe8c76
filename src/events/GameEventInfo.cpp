/*
 * Checks an event id against the fixed drop list by linear search, and builds an entry from values
 * already read, moving the texts in and keeping of the notice only whether it had any characters.
 */
#include "events/GameEventInfo.h"

#include <algorithm>

bool GameEventInfo::IsEventBreak(int eventId) {
    return std::find(LIST_EVENT_BREAK.begin(), LIST_EVENT_BREAK.end(), eventId) != LIST_EVENT_BREAK.end();
}

GameEventInfo::GameEventInfo(int eventId, int templateId, std::string eventName, int64_t timeLeft,
                             std::string pathIcon, std::string urlNext, std::string group,
                             const std::string& notify)
    : m_EventId(eventId),
      m_TemplateId(templateId),
      m_EventName(std::move(eventName)),
      m_TimeLeftInSec(timeLeft),
      m_PathImageIcon(std::move(pathIcon)),
      m_UrlNext(std::move(urlNext)),
      m_Group(std::move(group)),
      enableNotify(!notify.empty()) {}
