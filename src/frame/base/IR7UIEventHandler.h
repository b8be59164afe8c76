#pragma once
// A receiver of the UI bus: it sees every event and picks the ids it knows.
#include "frame/base/R7EventData.h"

class IR7UIEventHandler {
public:
    virtual ~IR7UIEventHandler() = default;
    virtual void ProcessR7Event(const R7EventData& eventData) = 0;
};
