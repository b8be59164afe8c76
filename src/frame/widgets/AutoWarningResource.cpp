/*
 * Colours a label by comparing a counter with a required amount. Start, the timer and the setters
 * all go through CheckWarning(), while the overload with an argument only answers.
 */
#include "frame/widgets/AutoWarningResource.h"

#include "engine/Text.h"
#include "engine/Time.h"

void AutoWarningResource::Start() {
    CheckWarning();
    m_ActionUpdate = std::make_unique<ActionRepeatTimer>(kInterval, [this] { CheckWarning(); });
}

void AutoWarningResource::Update() {
    if (m_ActionUpdate) m_ActionUpdate->UpdateTimer(engine::Time::deltaTime());
}

void AutoWarningResource::SetValueRequire(int64_t valueRequire, bool forceCheckWarning) {
    m_ValueRequire = valueRequire;
    // When this is skipped, the colour follows at the next timer tick.
    if (forceCheckWarning) CheckWarning();
}

void AutoWarningResource::ForcCheckWarning() { CheckWarning(); }

void AutoWarningResource::CheckWarning() {
    if (!m_TextValue) return;
    // Holding exactly the price is enough: with a price of 100, 100 is normal and 99 warns.
    bool warn = ResourceCounters::Read(m_ResouceType) < m_ValueRequire;
    m_TextValue->SetColor(warn ? kWarningColor : kEnoughColor);
}

bool AutoWarningResource::CheckWarning(int64_t valueRequire) const {
    if (!m_TextValue) return false;
    return ResourceCounters::Read(m_ResouceType) < valueRequire;
}
