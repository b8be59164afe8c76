#pragma once
// An enemy or boss line-up shown before a fight: its power, its pet and six hero slots.
#include <memory>
#include <vector>

#include "state/models/HeroModel.h"

class LineupData {
public:
    // Keeps the given list itself.
    LineupData(int power, std::vector<std::shared_ptr<HeroModel>> lstHeroModel)
        : m_Power(power), m_ListHeroModel(std::move(lstHeroModel)) {}

    int m_Power = 0;
    int m_PetId = -1;  // -1: no pet
    std::vector<std::shared_ptr<HeroModel>> m_ListHeroModel;

    // The first hero that is not an empty slot; null when there is none.
    std::shared_ptr<HeroModel> GetFirstHeroModel() const;
    // The truncated average HP percent of the heroes that are not empty slots; 0 when there are none.
    int GetPercentHp() const;
};
