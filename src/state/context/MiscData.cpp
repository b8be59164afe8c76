/*
 * Defines the tunable values and fills in their defaults through one function. The definitions
 * carry no values of their own: an initialiser at the end of the file calls RestoreInitialValues
 * while the program loads, then registers the same function as a shutdown hook. Both runs
 * therefore give the same state, whatever was written in between.
 */
#include "state/context/MiscData.h"

#include "engine/Shutdown.h"

// From here on the numbers and flags start at zero and the strings empty; the real defaults, such
// as 10 for m_HeroCapacity, arrive only with RestoreInitialValues.
int MiscData::m_CostGemRename;
float MiscData::m_TimeRefeshHomeChat;
float MiscData::m_TimerHideHomeChat;
int MiscData::m_CostBuyHeroCapacity;
int MiscData::m_HeroCapacity;
int MiscData::m_CostCreateGuild;
int MiscData::m_CostBuyTurnTower;
int MiscData::m_CostPelkGuildRename;
int MiscData::m_CostGuildCoinKick;
int MiscData::m_MaxLevelStone;
int MiscData::m_MaxStarHeroAllow;
int MiscData::m_Tower1StageRequireToUnlockTower2;
int64_t MiscData::m_CurrentBraveTrial;
bool MiscData::m_PetRuinOn;
std::string MiscData::m_FbFanpageId;
std::string MiscData::m_FbFanpageIdGlobal;
bool MiscData::m_UpgradeVoidOn;
bool MiscData::m_EpicEquimentOn;
bool MiscData::m_HeroMasteringOn;
bool MiscData::m_FunnyQuizOn;
bool MiscData::m_HeroRegressionOn;
bool MiscData::m_NewEventOn;
std::string MiscData::m_MsgInvalidIap;
std::string MiscData::m_ThachDauDesc;
std::string MiscData::m_LienDauDesc;
std::string MiscData::m_VoDau;
std::string MiscData::m_DonDauNewbieDesc;
std::string MiscData::m_LienDauNewbieDesc;
bool MiscData::m_ToolOpen;
bool MiscData::m_IsOpenGuildSkill;

// Give a new field a line here as well as a definition, or it starts at zero and keeps its last
// value through shutdown.
void MiscData::RestoreInitialValues() {
    m_CostGemRename = 0;
    m_TimeRefeshHomeChat = 10.0f;
    m_TimerHideHomeChat = 20.0f;
    m_CostBuyHeroCapacity = 0;
    m_HeroCapacity = 10;
    m_CostCreateGuild = 0;
    m_CostBuyTurnTower = 10;
    m_CostPelkGuildRename = 0;
    m_CostGuildCoinKick = 0;
    m_MaxLevelStone = 0;
    m_MaxStarHeroAllow = 13;
    m_Tower1StageRequireToUnlockTower2 = 10000;
    m_CurrentBraveTrial = 1;
    m_PetRuinOn = false;
    m_FbFanpageId = "104857262038415";
    m_FbFanpageIdGlobal = "104857262038416";
    m_UpgradeVoidOn = false;
    m_EpicEquimentOn = false;
    m_HeroMasteringOn = false;
    m_FunnyQuizOn = false;
    m_HeroRegressionOn = false;
    m_NewEventOn = false;
    m_MsgInvalidIap = "Invalid products!!!";
    m_ThachDauDesc.clear();
    m_LienDauDesc.clear();
    m_VoDau.clear();
    m_DonDauNewbieDesc.clear();
    m_LienDauNewbieDesc.clear();
    m_ToolOpen = false;
    m_IsOpenGuildSkill = false;
}

namespace {
// Must stay below the definitions: statics of one file are initialised from top to bottom, and
// higher up this would assign to strings not yet constructed. Static initialisers in other files
// may run before it and must not rely on these defaults.
[[maybe_unused]] const bool kInitialValuesSet = [] {
    MiscData::RestoreInitialValues();
    engine::RegisterShutdownHook(&MiscData::RestoreInitialValues);
    return true;
}();
}  // namespace
