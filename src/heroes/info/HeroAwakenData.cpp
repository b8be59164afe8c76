/*
 * Holds the promotion stone cost of reaching star 6 or 7 in one shared, read-only object.
 */
#include "heroes/info/HeroAwakenData.h"

HeroAwakenData::HeroAwakenData() {
    m_SetCondition6Star.m_PromotionStoneCost = 1000;
    m_SetCondition7Star.m_PromotionStoneCost = 2000;
}

const HeroAwakenData& HeroAwakenData::GetInstance() {
    static const HeroAwakenData instance;
    return instance;
}

// The pointer refers to a member of this object, so the caller must not delete it.
const AwakenConditionSet* HeroAwakenData::GetSetAwakenCondition(int starAwaken) const {
    switch (starAwaken) {
        case 7:
            return &m_SetCondition7Star;
        case 6:
            return &m_SetCondition6Star;
        default:
            return nullptr;
    }
}
