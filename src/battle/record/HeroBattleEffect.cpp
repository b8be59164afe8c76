/*
 * Translates a record effect, an id with a list of numbers, into the BattleEffectData that skills
 * apply. GenBattleEffectData works on the id's absolute value and tries revival, rage, HP and stat
 * buffs in turn before looking for a plain table item. BattleEffectMapper decides which ids are
 * buffs and supplies the visuals. The small functions at the end convert between record ids,
 * client ids and names.
 */
#include "battle/record/HeroBattleEffect.h"

#include <cstdlib>

#include "battle/skills/BattleEffectMapper.h"
#include "engine/Debug.h"
#include "frame/utils/Utils.h"

namespace {

// Ordered by effect id starting at 1, so a name's position is its id minus 1; reordering would
// mislabel the stats.
constexpr std::array<const char*, 14> kStatNames = {
    "ATTACK", "ARMOR", "HP",       "SPEED",       "RAGE",           "SKILL DMG",  "PRECISION",
    "BLOCK",  "CRIT",  "CRIT DMG", "ARMOR BREAK", "CONTROL IMMUNE", "REDUCE DMG", "HOLY DMG"};

std::string Pair(int team, int slot) { return "(" + std::to_string(team) + "," + std::to_string(slot) + ")"; }

// The visuals of the table item, when there is one.
void TakeVisuals(BattleEffectData& data, const std::shared_ptr<BattleEffectMapItem>& item) {
    // Without an item the data keeps its defaults: the hero point and an empty visuals list.
    if (!item) return;
    data.m_EffectPosType = item->m_PositionEffect;
    if (!data.m_LstEffectInfo) data.m_LstEffectInfo.emplace();
    data.m_LstEffectInfo->insert(data.m_LstEffectInfo->end(), item->m_ListEffectInfo.begin(),
                                 item->m_ListEffectInfo.end());
    data.m_IsBodyEffect = item->m_IsBodyEffect;
}

}  // namespace

// Returns no value only for an id that is neither handled specially, nor a buff, nor in the
// mapper's table. Missing numbers do not make it fail.
std::optional<BattleEffectData> HeroBattleEffect::GenBattleEffectData(const HeroBattleEffect& effect,
                                                                      bool debug) {
    const BattleEffectMapper& mapper = BattleEffectMapper::GetInstance();
    const std::vector<int64_t>& numbers = effect.m_EffectData;
    // INT_MIN has no positive form; it can only be an unlisted effect.
    int64_t wide = std::llabs(static_cast<int64_t>(effect.m_EffectId));
    // Widening to 64 bits first makes the absolute value of INT_MIN representable; it exceeds
    // INT32_MAX, becomes -1 and so skips the mapper look-ups below.
    int a = wide > INT32_MAX ? -1 : static_cast<int>(wide);
    BattleEffectData data;
    data.m_EffectId = effect.m_EffectId;

    if (a == EFFECT_REVINE) {
        data.m_PointHpNew = Utils::GetListValue(numbers, 0);
        if (debug) engine::Debug::Log(" - Effect Revine");
        engine::Debug::Log("-------- Aa Hero " + Pair(effect.m_TeamId, effect.m_SlotIndex) +
                           " got REVINE with hp:" + std::to_string(data.m_PointHpNew));
        TakeVisuals(data, mapper.GetBattleEffectMapItem(a));
        return data;
    }
    if (a == EFFECT_ALTER_RAGE) {
        // Exactly two numbers are expected, new rage then change; any other count gives the fixed
        // pair 100 and -100.
        if (numbers.size() == 2) {
            data.m_PointRageNew = static_cast<int32_t>(numbers[0]);
            data.m_PointRageChanged = static_cast<int32_t>(numbers[1]);
        } else {
            data.m_PointRageNew = 100;
            data.m_PointRageChanged = -100;
        }
        if (debug)
            engine::Debug::Log(
                " - Effect alter RAGE - rageChanged/rageNew:" + std::to_string(data.m_PointRageChanged) +
                "/" + std::to_string(data.m_PointRageNew));
        TakeVisuals(data, mapper.GetBattleEffectMapItem(a));
        return data;
    }
    if (a == EFFECT_ALTER_HP) {
        if (numbers.size() >= 2) {
            data.m_PointHpNew = numbers[0];
            data.m_PointHpChanged = numbers[1];
        } else {
            data.m_PointHpNew = 100;
            data.m_PointHpChanged = -100;
        }
        if (debug)
            engine::Debug::Log(" - Hero " + Pair(effect.m_TeamId, effect.m_SlotIndex) +
                               " Changed HP - hpChanged/hpNew:" + std::to_string(data.m_PointHpChanged) +
                               "/" + std::to_string(data.m_PointHpNew));
        // A loss takes no visuals from the table and moves to the hit point. A gain, or a change
        // of 0, uses the table item.
        if (data.m_PointHpChanged < 0) {
            data.m_EffectPosType = EffectPositionType::HIT_POINT;
            // The kind of loss is read only when there are exactly three numbers; otherwise it
            // stays NORMAL. Data {250, -80, 2} means 250 HP left after a critical loss of 80.
            if (numbers.size() == 3) {
                switch (numbers[2]) {
                    case 1:
                        data.m_HpLostType = HpLostType::FACTION_RESTRAIN;
                        break;
                    case 2:
                        data.m_HpLostType = HpLostType::CRIT;
                        break;
                    case 3:
                        data.m_HpLostType = HpLostType::END_ROUND;
                        break;
                    default:
                        data.m_HpLostType = HpLostType::NORMAL;
                }
            }
        } else {
            TakeVisuals(data, mapper.GetBattleEffectMapItem(a));
        }
        // Has to follow TakeVisuals, which may have set the flag from the table item.
        data.m_IsBodyEffect = false;
        return data;
    }
    if (a >= 0 && mapper.IsBuffEffect(a)) {
        if (numbers.empty())
            engine::Debug::LogError("---------- ERROR: null data for effect:" +
                                    std::to_string(effect.m_EffectId));
        int64_t value = Utils::GetListValue(numbers, 0);
        // The value's sign picks the icon and the id's sign marks removal. For a buff id 3, a
        // value of 20 gives 3 and -20 gives 10003; with id -3 and value -20 the result is -10003.
        int clientId = value >= 1 ? a : a + CLIENT_BUFF_SECOND_ID;
        if (effect.m_EffectId < 1) clientId = -clientId;
        data.m_EffectId = clientId;
        // No list at all, as distinct from an empty one, marks an effect shown by its icon only.
        data.m_LstEffectInfo.reset();
        data.m_IsBodyEffect = true;
        return data;
    }
    auto item = a >= 0 ? mapper.GetBattleEffectMapItem(a) : nullptr;
    if (!item) {
        engine::Debug::LogError("--- ERROR - Unkown effect battle :" + std::to_string(wide));
        return std::nullopt;
    }
    TakeVisuals(data, item);
    return data;
}

// For id 5 this gives 5 for the rise and 10005 for the fall.
std::array<int, 2> HeroBattleEffect::GetClientCoupleBuffEffectId(int absEffectId) {
    return {absEffectId, absEffectId + CLIENT_BUFF_SECOND_ID};
}

bool HeroBattleEffect::IsHeroBuffEffect(int clientEffectId) {
    int64_t positive = std::llabs(static_cast<int64_t>(clientEffectId));
    // The remainder undoes the offset for a fall, so -10005 and 5 both test buff id 5.
    return BattleEffectMapper::GetInstance().IsBuffEffect(static_cast<int>(positive % CLIENT_BUFF_SECOND_ID));
}

std::string HeroBattleEffect::getStrEffect(int id) {
    // Id 1 gives "ATTACK" and 14 "HOLY DMG"; an id outside that range is returned as its number.
    if (id >= 1 && id <= static_cast<int>(kStatNames.size())) return kStatNames[static_cast<size_t>(id - 1)];
    return std::to_string(id);
}
