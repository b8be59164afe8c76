#pragma once
// The built-in visuals of the battle effect ids and the list of ids that are stat buffs or debuffs.
// One instance for the run; the static-data loader may replace either list wholesale.
#include <memory>
#include <vector>

#include "battle/skills/BattleEffectMapItem.h"

class BattleEffectMapper {
public:
    // The single mapper; made with the built-in lists on first use.
    static BattleEffectMapper& GetInstance();
    // Drops the instance (engine shutdown and tests); the next GetInstance rebuilds the built-in lists.
    static void ResetInstance();

    BattleEffectMapper();

    std::vector<std::shared_ptr<BattleEffectMapItem>> m_LstBodyEffect;
    std::vector<int> m_LstBattleBuffId;

    // The first item whose id equals effectId (callers pass the absolute id); null when none.
    std::shared_ptr<BattleEffectMapItem> GetBattleEffectMapItem(int effectId) const;
    // Whether the (positive) id is a stat buff or debuff.
    bool IsBuffEffect(int effectId) const;
    int CountBattleEffect() const { return static_cast<int>(m_LstBodyEffect.size()); }
    int CountBattleBuff() const { return static_cast<int>(m_LstBattleBuffId.size()); }
    void SetListEffectMapper(std::vector<std::shared_ptr<BattleEffectMapItem>> lst) {
        m_LstBodyEffect = std::move(lst);
    }
    void SetListBattleBuff(std::vector<int> lst) { m_LstBattleBuffId = std::move(lst); }

    void GenListBattleBodyEffect();
    void GenListBattleBuff();
};
