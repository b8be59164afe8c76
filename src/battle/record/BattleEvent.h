#pragma once
// One replayed action of a battle and its parts: the actor and targets as team and slot (slot 6 is the
// side's pet), the chain of effect lists applied one list after the other, and the kill-streak banners.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "battle/record/HeroBattleEffect.h"

class HeroFieldInfo {
public:
    static constexpr int PET_SLOT = 6;

    HeroFieldInfo() = default;
    HeroFieldInfo(int teamId, int slotIdx) : m_TeamId(teamId), m_SlotIndex(slotIdx) {}

    int m_TeamId = 1;
    int m_SlotIndex = 0;
};

class BattleChainListEffect {
public:
    // Each inner list is applied at once; the lists one after the other.
    std::vector<std::vector<HeroBattleEffect>> m_ListOfListEffect;

    void AddListEffect(std::vector<HeroBattleEffect> lstEffect) {
        m_ListOfListEffect.push_back(std::move(lstEffect));
    }
    int CountNumOfListEffect() const { return static_cast<int>(m_ListOfListEffect.size()); }
    int GetNumChainEffect() const { return CountNumOfListEffect(); }
    // True when some effect's id has that absolute value.
    bool IsContainEffect(int effectId) const {
        for (const auto& list : m_ListOfListEffect) {
            for (const auto& effect : list) {
                if (std::llabs(static_cast<int64_t>(effect.m_EffectId)) == effectId) return true;
            }
        }
        return false;
    }
};

class KillStreakData {
public:
    KillStreakData(int teamId, int heroSlotIdx, int streakValue)
        : m_StreakValue(streakValue), m_TeamId(teamId), m_HeroSlotIdx(heroSlotIdx) {}

    int m_StreakValue = 2;  // 2 to 6
    int m_TeamId = 1;
    int m_HeroSlotIdx = 0;
};

// An attack of the campaign's idle battles.
class BattleAutoEvent {
public:
    BattleAutoEvent(int teamAttackId, int heroAttackIndex, int teamTargetId, int heroTargetIndex)
        : m_TeamAttackId(teamAttackId),
          m_HeroAttackIndex(heroAttackIndex),
          m_TeamTargetId(teamTargetId),
          m_HeroTargetIndex(heroTargetIndex) {}

    int m_TeamAttackId = 1;
    int m_HeroAttackIndex = 0;
    int m_TeamTargetId = 2;
    int m_HeroTargetIndex = 0;
};

class BattleEvent {
public:
    int m_BattleRound = 0;
    HeroFieldInfo m_HeroFieldInfoAction;
    int m_SkillIndex = -1;  // into the actor's HeroBattleInfo::m_ListHeroSkill
    std::vector<HeroFieldInfo> m_LstHeroFieldInfoTarget;
    BattleChainListEffect m_ChainListEffect;
    std::vector<KillStreakData> m_LstKillStreakData;
};
