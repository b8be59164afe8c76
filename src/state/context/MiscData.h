#pragma once
// Values the server tunes at start-up (client and data configuration replies); built-in defaults until then.
#include <cstdint>
#include <string>

class MiscData {
public:
    static int m_CostGemRename;
    static float m_TimeRefeshHomeChat;
    static float m_TimerHideHomeChat;
    static int m_CostBuyHeroCapacity;
    static int m_HeroCapacity;
    static int m_CostCreateGuild;
    static int m_CostBuyTurnTower;
    static int m_CostPelkGuildRename;
    static int m_CostGuildCoinKick;
    static int m_MaxLevelStone;
    static int m_MaxStarHeroAllow;
    static int m_Tower1StageRequireToUnlockTower2;
    static int64_t m_CurrentBraveTrial;
    static bool m_PetRuinOn;
    static std::string m_FbFanpageId;
    static std::string m_FbFanpageIdGlobal;
    static bool m_UpgradeVoidOn;
    static bool m_EpicEquimentOn;
    static bool m_HeroMasteringOn;
    static bool m_FunnyQuizOn;
    static bool m_HeroRegressionOn;
    static bool m_NewEventOn;
    static std::string m_MsgInvalidIap;
    static std::string m_ThachDauDesc;
    static std::string m_LienDauDesc;
    static std::string m_VoDau;
    static std::string m_DonDauNewbieDesc;
    static std::string m_LienDauNewbieDesc;
    static bool m_ToolOpen;
    static bool m_IsOpenGuildSkill;

    // Puts every value back to its built-in default (run at start-up and by engine shutdown).
    static void RestoreInitialValues();
};
