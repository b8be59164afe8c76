#pragma once
// The records of a batch of tool battles: one row per enemy team with its ten battles, whose view
// button opens the team's battles (PopupToolBattleViewRecord).
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Text;
}  // namespace engine
class GridPoolGroup;
class ListBattleData;
class TeamCachedInfor;

// One enemy team of a batch and its battles.
class ToolBattleTestRecordV2 {
public:
    int m_EnemyID = 0;
    std::string m_EnemyName;
    std::vector<std::shared_ptr<ListBattleData>> lstBattleData;
};

class CellToolBattleRecord : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/CellToolBattleRecord";
    static void RegisterTemplate();

    engine::Ref<engine::Text> m_Text;
    std::shared_ptr<const ToolBattleTestRecordV2> m_Record;
    int m_Type = 0;
    std::string m_AtlasName = "Arena";

    void SetData(std::shared_ptr<const ToolBattleTestRecordV2> record);
    void ButtonViewReplayClick();
};

class PopupToolBattleTestRecordV2 : public BasePopup {
public:
    using BattleList = std::vector<std::shared_ptr<ListBattleData>>;
    using TeamList = std::vector<std::shared_ptr<TeamCachedInfor>>;
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/PopupToolBattleTestRecordV2";
    static constexpr int kBattlesPerTeam = 10;

    static PopupToolBattleTestRecordV2* ShowUp(BattleList lstBattle, TeamList lstTeamEnemy);
    static void RegisterTemplate();
    // Rows of ten battles, one per enemy team; only the teams given get a row.
    static std::vector<std::shared_ptr<const ToolBattleTestRecordV2>> Rows(const BattleList& lstBattleData,
                                                                           const TeamList& lstTeamEnemy);

    engine::Ref<GridPoolGroup> m_PoolGroup;
    int m_idOppToBattle = -1;

    void Awake() override;
    void LoadRecord(const BattleList& lstBattleData, const TeamList& lstTeamEnemy);
    void ButtonCloseClick();
};
