#include "events/Popup7Days.h"

#include "engine/Shutdown.h"

DropPositionType Popup7Days::m_PositonTarget = DropPositionType::NONE;

namespace {
const bool kReset =
    (engine::RegisterShutdownHook([] { Popup7Days::m_PositonTarget = DropPositionType::NONE; }), true);
}  // namespace
