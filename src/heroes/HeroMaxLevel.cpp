/*
 * Tells whether a max-level row is paid in promotion stones and, for a consumable, turns its
 * checked name into a picture path.
 */
#include "heroes/HeroMaxLevel.h"

#include "engine/Debug.h"
#include "engine/Resources.h"

bool HeroMaxLevel::IsPromotionStoneCost() const {
    return m_TypeCost.empty() || m_TypeCost == "icon_promotion_stone";
}

// Does not test for a stone cost itself; IsPromotionStoneCost answers that.
std::string HeroMaxLevel::ConsumableCostPath() const {
    if (!engine::Resources::IsSafePath(m_TypeCost)) {
        engine::Debug::LogError("---- Refused content name \"" + m_TypeCost + "\" (max level row " +
                                std::to_string(m_ID) + ")");
        return {};
    }
    return "_Pack2/ItemConsumable/" + m_TypeCost;
}
