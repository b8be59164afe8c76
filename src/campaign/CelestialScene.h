#pragma once
// The home island: its buildings, farm, mines and pits, and next to it the raid zone (IslandScene).
#include "frame/base/BaseScene.h"

class CelestialScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "CelestialScene";

    // The scene and its layout with the popups it opens.
    static void RegisterScene();

    // Sweep-all button of the island: sweeps the whole raid zone (421).
    void SmashClick();

    int m_PlayerVipLevelRequireToSmash = 10;
    int m_TowerMainLevelRequireToSmash = 10;
    // The VIP level read when the scene woke.
    int m_PlayerVipLevel = 0;
};
