#pragma once
// The scouting tab of the friends popup: the scout status, the player's boss and its reward.
#include "frame/base/MonoEventHandler.h"

class PanelScout : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Friend/PanelScout";

    static void RegisterTemplate();
    // Forgets the shown boss and asks for the scout status.
    void FillData();
};
