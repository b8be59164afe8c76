#pragma once
// The client-wide go-to target a screen checks when it opens (the seven-day event sets it); in this
// form only the target itself, back to NONE at shutdown.
#include "items/DropPositionType.h"

class Popup7Days {
public:
    static DropPositionType m_PositonTarget;
};
