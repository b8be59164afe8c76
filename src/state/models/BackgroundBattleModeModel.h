#pragma once
// The battle background of a play mode (a static-table row).
#include <string>
#include <utility>

#include "formation/ModePlay.h"

class BackgroundBattleModeModel {
public:
    BackgroundBattleModeModel() = default;
    BackgroundBattleModeModel(ModePlay modeId, std::string nameM, std::string bgrname)
        : m_ModeID(modeId), m_ModeName(std::move(nameM)), m_BackgroundID(std::move(bgrname)) {}

    ModePlay m_ModeID = ModePlay::NONE;
    std::string m_ModeName;
    std::string m_BackgroundID;  // the background's name
};
