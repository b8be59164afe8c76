#pragma once
// What the network controller hands every received action to.
#include "engine/Types.h"

class INetEventHandler {
public:
    virtual ~INetEventHandler() = default;
    // eventId: the action id; data: its payload bytes, null when the action carries none.
    virtual void ProcessKEvent(int eventId, const engine::Bytes* data) = 0;
};
