#pragma once
// The panel component of a special panel whose behaviour lives in its scripts: it ignores the event id
// and the detail URL the popup passes.
#include <string>

#include "eventtemplates/special/SpEventPanelBase.h"

class ScriptExtendBaseEventUseForLua : public SpEventPanelBase {
public:
    void GetEventId(int) override {}
    void LoadEventDetail(const std::string&) override {}
};
