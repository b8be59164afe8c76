#pragma once
// One listed event of the event host: the host owns the records, its cells and the open panel refer to
// them. The host's one-second tick lowers m_TimeLeftInSec while it is above 0.
#include <string>

class KvEventHeadlineInfo {
public:
    int m_EventId = -1;
    int m_TemplateId = 1;
    std::string m_ImageIcon;
    std::string m_EventName;
    int m_TimeLeftInSec = 0;
    std::string m_UrlNext;
    bool m_NotifyEnable = false;
    bool m_Selected = false;
};
