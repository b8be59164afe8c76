#pragma once
// The six factions of the sealed land in wheel order (index 1-6), with what each one shows and keeps.
#include <array>

#include "state/models/HeroFaction.h"

struct SealedLandFactionRow {
    HeroFaction faction;
    int serverId;
    const char* picture;
    const char* idleAnimation;
    const char* activeAnimation;
    const char* lineUpKey;
};

namespace SealedLandFactions {

inline constexpr int kCount = 6;
inline constexpr std::array<SealedLandFactionRow, kCount> kRows = {{
    {HeroFaction::ABYSS, 1, "Images/SealedLand/StaticData/b_1", "Red_idle", "Red_active",
     "KEY_LINEUP_SEAL_LAND_ABYSS"},
    {HeroFaction::SHADOW, 2, "Images/SealedLand/StaticData/b_2", "Blue_idle", "Blue_active",
     "KEY_LINEUP_SEAL_LAND_SHADOW"},
    {HeroFaction::FORTRESS, 3, "Images/SealedLand/StaticData/b_3", "Yellow_idle", "Yellow_active",
     "KEY_LINEUP_SEAL_LAND_FORTRESS"},
    {HeroFaction::FOREST, 4, "Images/SealedLand/StaticData/b_4", "Green_idle", "Green_active",
     "KEY_LINEUP_SEAL_LAND_FOREST"},
    {HeroFaction::DARK, 5, "Images/SealedLand/StaticData/b_6", "Cyan_idle", "Cyan_active",
     "KEY_LINEUP_SEAL_LAND_DARK"},
    {HeroFaction::LIGHT, 6, "Images/SealedLand/StaticData/b_5", "Magentas_idle", "Magentas_active",
     "KEY_LINEUP_SEAL_LAND_LIGHT"},
}};

// The row of a wheel index 1-6 (clamped).
inline const SealedLandFactionRow& AtIndex(int index) {
    return kRows[static_cast<size_t>(index < 1 ? 0 : index > kCount ? kCount - 1 : index - 1)];
}

// The server's faction number: 1 for any faction outside the table.
inline int ConvertHeroFactionToServerFactionId(HeroFaction faction) {
    for (const auto& row : kRows)
        if (row.faction == faction) return row.serverId;
    return 1;
}

// The saved line-up key; a faction outside the table keeps the abyss key.
inline const char* LineUpKeyOf(HeroFaction faction) {
    for (const auto& row : kRows)
        if (row.faction == faction) return row.lineUpKey;
    return kRows[0].lineUpKey;
}

}  // namespace SealedLandFactions
