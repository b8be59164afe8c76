#pragma once
// The client form of one battle effect, as the skills apply it to a unit: new HP or rage and their
// changes, the kind of HP loss, the visuals to play, and the client effect id (stat buffs have two: the
// id for a rise and the id + 10000 for a fall; negative for a removal).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/skills/BattleEffectMapItem.h"

class EffectInfo;

enum class HpLostType : int { NORMAL = 1, CRIT = 2, FACTION_RESTRAIN = 3, END_ROUND = 4 };

class BattleEffectData {
public:
    EffectPositionType m_EffectPosType = EffectPositionType::HERO_POINT;
    int64_t m_PointHpChanged = 0;
    int64_t m_PointRageChanged = 0;
    HpLostType m_HpLostType = HpLostType::NORMAL;
    int64_t m_PointHpNew = 0;
    int64_t m_PointRageNew = 0;
    // None for stat buffs (they show an icon only).
    std::optional<std::vector<std::shared_ptr<EffectInfo>>> m_LstEffectInfo{std::in_place};
    int m_EffectId = 1;
    bool m_IsBodyEffect = false;

    std::string ToString() const { return " - EffectId: " + std::to_string(m_EffectId); }
};
