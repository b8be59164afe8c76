#pragma once
// One effect of the battle record on one unit: team, slot, effect id (negative: the lasting effect of
// that id is removed) and the effect's numbers. The named ids and the conversion to the client form.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/record/BattleEffectData.h"

class HeroBattleEffect {
public:
    static constexpr int EFFECT_ALTER_ATTACK = 1;
    static constexpr int EFFECT_ALTER_ARMOR = 2;
    static constexpr int EFFECT_ALTER_HP = 3;
    static constexpr int EFFECT_ALTER_SPEED = 4;
    static constexpr int EFFECT_ALTER_RAGE = 5;
    static constexpr int EFFECT_ALTER_SKILL_DMG = 6;
    static constexpr int EFFECT_ALTER_PRECISION = 7;
    static constexpr int EFFECT_ALTER_BLOCK = 8;
    static constexpr int EFFECT_ALTER_CRIT = 9;
    static constexpr int EFFECT_ALTER_CRIT_DMG = 10;
    static constexpr int EFFECT_ALTER_ARMOR_BREAK = 11;
    static constexpr int EFFECT_ALTER_CONTROL_IMMUNE = 12;
    static constexpr int EFFECT_ALTER_REDUCE_DMG = 13;
    static constexpr int EFFECT_ALTER_HOLY_DMG = 14;
    static constexpr int EFFECT_STUN = 50;
    static constexpr int EFFECT_SILENCE = 51;
    static constexpr int EFFECT_DOT_BURN = 52;
    static constexpr int EFFECT_DOT_BLEED = 53;
    static constexpr int EFFECT_DOT_POISON = 54;
    static constexpr int EFFECT_ROUND_MARK = 58;
    static constexpr int EFFECT_LIGHTING_MARK_DIVERO = 59;
    static constexpr int EFFECT_PETRIFY = 60;
    static constexpr int EFFECT_REVINE = 61;
    static constexpr int EFFECT_FREEZE = 62;
    static constexpr int EFFECT_CRIT_STRIKE_MARK = 63;
    static constexpr int EFFECT_TAKE_MORE_DMG_MARK = 64;
    static constexpr int EFFECT_CONTINUOUS_HEALING = 65;
    static constexpr int EFFECT_WEAKEN = 66;
    static constexpr int EFFECT_DIRECT_DOT_BURN = 67;
    static constexpr int EFFECT_DIRECT_DOT_BLEED = 68;
    static constexpr int EFFECT_DIRECT_DOT_POISON = 69;
    static constexpr int EFFECT_IMMUNE_DAMAGE = 70;
    static constexpr int EFFECT_MARK5 = 71;
    static constexpr int EFFECT_FEAR = 72;
    static constexpr int EFFECT_DISABLED = 73;
    static constexpr int EFFECT_ENERGY_SEAL = 75;
    static constexpr int EFFECT_TRUYSAT = 76;
    static constexpr int EFFECT_SUY_NHUOC = 77;
    static constexpr int EFFECT_COUNTER_SHIELD = 78;
    static constexpr int EFFECT_MIEN_NHIEM = 79;
    static constexpr int EFFECT_FORCE_SHIELD = 83;
    static constexpr int EFFECT_KILL_STREAK = 84;
    static constexpr int EFFECT_THOI_MIEN = 85;
    static constexpr int EFFECT_DEADLY_FLOWER = 87;
    static constexpr int EFFECT_BLOCK_ATTACK = 100;
    static constexpr int EFFECT_ROUND_MARK2 = 104;

    // Added to a stat buff's id for its second (falling) client id.
    static constexpr int CLIENT_BUFF_SECOND_ID = 10000;

    HeroBattleEffect() = default;
    HeroBattleEffect(int teamId, int slotIndex, int effectId, std::vector<int64_t> effectData)
        : m_TeamId(teamId),
          m_SlotIndex(slotIndex),
          m_EffectId(effectId),
          m_EffectData(std::move(effectData)) {}

    int m_TeamId = 1;
    int m_SlotIndex = 0;
    int m_EffectId = 0;
    std::vector<int64_t> m_EffectData;

    // The client form of the effect; none (logged) for an effect the visuals table does not list that is
    // neither HP, rage, revival nor a stat buff.
    static std::optional<BattleEffectData> GenBattleEffectData(const HeroBattleEffect& battleEffect,
                                                               bool debug);
    // [absEffectId, absEffectId + 10000].
    static std::array<int, 2> GetClientCoupleBuffEffectId(int absEffectId);
    // Whether the client id, made positive and taken modulo 10000, is a stat buff.
    static bool IsHeroBuffEffect(int clientEffectId);
    // "ATTACK" ... "HOLY DMG" for ids 1 to 14; any other id as its number.
    static std::string getStrEffect(int id);
};
