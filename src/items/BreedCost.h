#pragma once
// The breeding fees of one breed count (a row of the breeding-cost table).
#include <string>
#include <utility>

class BreedCost {
public:
    BreedCost() = default;
    BreedCost(int id_, int breedNum, int cost1, int cost2, std::string typeCostName1,
              std::string typeCostName2)
        : id(id_),
          m_BreedNum(breedNum),
          m_Cost1(cost1),
          m_Cost2(cost2),
          m_TypeCost1Name(std::move(typeCostName1)),
          m_TypeCost2Name(std::move(typeCostName2)) {}

    int id = 0;
    int m_BreedNum = 0;  // how many times the hero has bred
    int m_Cost1 = 0;
    int m_Cost2 = 0;
    std::string m_TypeCost1Name;  // item key of the first fee, as text
    std::string m_TypeCost2Name;
};
