#pragma once
// One campaign stage (a static-table row) with its enemy waves and first-clear reward, plus the
// stage-map state its button shows.
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One enemy wave: monster ids and their slots, index by index.
class CampaignEnemyTeam {
public:
    std::vector<int> m_LstMonsterId;
    std::vector<int> m_LstMonsterPosition;
};

// The reward for clearing a stage the first time.
class CampaignBeatingLevelReward {
public:
    int m_Exp = 0;
    int m_Gold = 0;
    int m_Spirit = 0;
    int m_ItemId = -1;
    int m_ItemShardId = -1;
};

class CampaignLevelInfo {
public:
    CampaignLevelInfo() = default;
    // The stage buttons of the campaign map.
    CampaignLevelInfo(std::string name, int levelId, int requireLevel, bool locked, bool onAuto)
        : m_LevelId(levelId),
          m_RequireLevel(requireLevel),
          m_IsLocked(locked),
          m_OnAuto(onAuto),
          m_IslandName(std::move(name)) {}

    int m_LevelId = 1;
    int m_RequireLevel = 1;
    std::vector<CampaignEnemyTeam> lstTeamMonster;
    // What the stage can drop.
    std::vector<int> m_LstItemEquipmentKey;
    std::vector<int> m_LstItemConsumableKey;
    std::vector<int> m_LstItemShardHeroKey;
    std::vector<int> m_LstItemShardArtifactKey;
    std::vector<int> m_LstArtifactKey;
    int m_powerLimit = 0;
    int m_powerMonster = 0;
    // Idle income per 5 seconds.
    int m_GoldPer5s = 1;
    int m_ExpPer5s = 1;
    int m_SpiritPer5s = 1;
    std::string m_StageName;
    bool m_IsLocked = false;
    bool m_OnAuto = false;
    bool m_DisableClick = false;
    bool m_OnTutorial = false;
    bool m_IsLastestStage = false;
    std::string m_Background;
    std::string m_IslandName;                                          // the chapter
    std::shared_ptr<CampaignBeatingLevelReward> m_RewardBeatingLevel;  // null = none

    // Member-wise copy: the first-clear reward stays shared.
    std::shared_ptr<CampaignLevelInfo> Clone() const { return std::make_shared<CampaignLevelInfo>(*this); }
};
