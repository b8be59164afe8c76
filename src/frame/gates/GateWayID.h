#pragma once
// The features the client can be taken to. Each id's name is the name of the scene its gateway loads
// (SceneNameOf gives it as text).
#include <cstdint>
#include <string_view>

namespace TeleportEx {

enum class GateWayID : int32_t {
    None = 0,
    AllStarsLeagueScene = 1,
    AllStarsResultScene = 2,
    AltarScene = 3,
    ArenaScene = 4,
    BattleScene = 5,
    BraveTrialScene2 = 6,
    CampaignScene = 7,
    CrystalCrownScene = 8,
    CelestialScene = 9,
    DungeonScene = 10,
    ForgeScene = 11,
    FusingHeroScene = 12,
    GuildScene = 13,
    Home2Scene = 14,
    HeroListNewScene = 15,
    ItemListScene = 16,
    LoginScene = 17,
    LuckySpinScene = 18,
    VuzivadidaScene = 19,
    MonsterScene = 20,
    SuperLuckySpinScene = 21,
    SummonOrbScene = 22,
    SummonScrollScene = 23,
    ZirurerScene = 24,
    SealedLand = 25,
    SplashScene = 26,
    ReplaceHeroScene = 27,
    TrialOfChampionScene = 28,
    TarvenScene = 29,
    TowerNewScene = 30,
    WorldScene = 31,
    ToolBattle = 32,
    ToolBattleV2 = 33,
    VillageScene = 34,
    BreedScene = 35,
    CrystalCrownNewbieScene = 36,
    TrialOfNewbieScene = 37,
};

inline constexpr int kGateWayCount = 38;

// The id's name ("ArenaScene"); "None" for ids outside the table.
std::string_view SceneNameOf(GateWayID id);

}  // namespace TeleportEx
