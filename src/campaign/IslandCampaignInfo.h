/*
 * Holds plain marker values for one stage, with defaults that describe an unlocked level 1 stage
 * that is not being fought.
 */
#pragma once
// The marker data of one campaign stage as a plain record.
#include <string>
#include <utility>

class IslandCampaignInfo {
public:
    IslandCampaignInfo() = default;
    // Leaves m_DisableClick, m_OnTutorial and m_IsLastestStage at false; a caller that needs them
    // sets them afterwards.
    IslandCampaignInfo(std::string name, int levelId, int requireLevel, bool locked, bool onAuto)
        : m_IslandName(std::move(name)),
          m_IsLocked(locked),
          m_LevelId(levelId),
          m_RequireLevel(requireLevel),
          m_OnAuto(onAuto) {}

    std::string m_IslandName;
    bool m_IsLocked = false;
    int m_LevelId = 1;
    int m_RequireLevel = 1;
    bool m_OnAuto = false;
    bool m_DisableClick = false;
    bool m_OnTutorial = false;
    bool m_IsLastestStage = false;
};
