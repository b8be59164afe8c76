#pragma once
// The visuals of one battle effect id: where they go on the unit, whether they stay on its body while
// the effect lasts, and the effect descriptions drawn in order.
#include <memory>
#include <vector>

class EffectInfo;
class JSONClass;

enum class EffectPositionType : int { HIT_POINT = 1, HERO_POINT = 2 };

class BattleEffectMapItem {
public:
    explicit BattleEffectMapItem(int effectId) : m_EffectId(effectId) {}
    explicit BattleEffectMapItem(const JSONClass& json);

    int m_EffectId = 0;
    EffectPositionType m_PositionEffect = EffectPositionType::HERO_POINT;
    bool m_IsBodyEffect = false;
    std::vector<std::shared_ptr<EffectInfo>> m_ListEffectInfo;

    JSONClass ToJSONObject() const;
    void ImportFromJSONObject(const JSONClass& json);
};
