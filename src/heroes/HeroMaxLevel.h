#pragma once
// One row of the hero max-level table: the level cap of a star or a tier and what reaching it costs.
#include <memory>
#include <string>
#include <utility>

class HeroMaxLevel {
public:
    HeroMaxLevel() = default;
    HeroMaxLevel(int id, int maxLevel, int star, int tier, std::string type, int cost)
        : m_ID(id),
          m_MaxLevel(maxLevel),
          m_Star(star),
          m_Tier(tier),
          m_TypeCost(std::move(type)),
          m_Cost(cost) {}

    int m_ID = -1;
    int m_MaxLevel = -1;
    int m_Star = -1;
    int m_Tier = -1;
    std::string m_TypeCost;  // "icon_promotion_stone", empty, or a consumable's sprite name
    int m_Cost = -1;

    std::shared_ptr<HeroMaxLevel> Clone() const { return std::make_shared<HeroMaxLevel>(*this); }

    // Paid in promotion stones: the cost type is empty or "icon_promotion_stone".
    bool IsPromotionStoneCost() const;
    // The consumable picture the cost type names ("_Pack2/ItemConsumable/" + type); empty, with an error
    // line, when the type is no plain key (it comes from a downloaded table and becomes a path).
    std::string ConsumableCostPath() const;
};
