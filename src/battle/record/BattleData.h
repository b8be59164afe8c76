#pragma once
// One decoded battle: both sides' units as battle descriptions, the pets, the auras, the statistics and
// the events in replay order. Built once from the record by ParsePbBattleInfo and then only read.
#include <memory>
#include <vector>

#include "battle/record/BattleEvent.h"
#include "battle/record/BattlePointDetail.h"

namespace pbdson {
class PbBattleResult;
}
class HeroBattleInfo;
class PetModel;

class BattleData {
public:
    BattleData();
    ~BattleData();

    int m_Number = 1;
    int m_TeamIdWin = 0;
    int m_AuraTeam1 = -1;
    int m_AuraTeam2 = -1;
    std::shared_ptr<PetModel> m_PetModel_T1;
    std::shared_ptr<PetModel> m_PetModel_T2;
    std::vector<std::shared_ptr<HeroBattleInfo>> m_LstHeroInfo_T1;
    std::vector<std::shared_ptr<HeroBattleInfo>> m_LstHeroInfo_T2;
    std::vector<BattleEvent> m_LstBattleEvent;
    std::shared_ptr<BattlePointDetail> m_PointDetail = std::make_shared<BattlePointDetail>();

    // Decodes one battle of the record. A unit whose hero key no table knows, or that has neither a hero
    // key nor a weapon gene, is left out with an error line (its events still name its slot).
    static std::shared_ptr<BattleData> ParsePbBattleInfo(const pbdson::PbBattleResult& pbResult);
    // A made-up battle of random cats for the developer battle test; no events and no statistics.
    static std::shared_ptr<BattleData> GenTestBattleData(int weaponId);

    bool IsTeam1Win() const { return m_TeamIdWin == 1; }
    void SetShowTotalDamage() {
        if (m_PointDetail) m_PointDetail->m_ShowTotalDamage = true;
    }
};
