#pragma once
// One event of the UI bus: its id (an R7EventId constant) and a payload whose type sender and
// receivers agree on per id (an array of values, a list, or nothing: empty).
#include <any>

class R7EventData {
public:
    R7EventData() = default;
    R7EventData(int eventId, std::any eventData) : m_EventId(eventId), m_EventData(std::move(eventData)) {}

    int m_EventId = 0;
    std::any m_EventData;
};
