#pragma once
// The battle-record list of the second battle tool. This form opens with the records and enemy teams
// it is given; the list itself comes with the battle tools.
#include <memory>
#include <vector>

#include "frame/base/BasePopup.h"

class ListBattleData;
class TeamCachedInfor;

class PopupToolBattleTestRecordV2 : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/PopupToolBattleTestRecordV2";

    static PopupToolBattleTestRecordV2* ShowUp(std::vector<std::shared_ptr<ListBattleData>> lstBattle,
                                               std::vector<std::shared_ptr<TeamCachedInfor>> lstTeamEnemy);
    static void RegisterTemplate();

    std::vector<std::shared_ptr<ListBattleData>> m_LstBattle;
    std::vector<std::shared_ptr<TeamCachedInfor>> m_LstTeamEnemy;
};
