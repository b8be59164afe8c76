#pragma once
// One special event of the popup's list: its tab, its header and the panel of its template.
#include <cstdint>
#include <string>

class SpEventInfo {
public:
    int m_EventId = 0;
    int m_EventTemplate = 1;
    std::string m_EventName;
    std::string m_PathIcon;
    // Seconds left; the popup lowers it once a second while above 0.
    int64_t m_TimeRemain = 0;
    // The detail URL as served, placeholders unfilled.
    std::string m_UrlNextRaw;

    // The detail URL with every placeholder filled: the event id, empty values for the rest.
    std::string GetUrlEvent() const;
};
