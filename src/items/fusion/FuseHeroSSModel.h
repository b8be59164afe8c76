#pragma once
// One SS fusion target of the server's status: how often it was made this period, how often it may be,
// and the heroes one fusion consumes (hero key -> number, in the server's order).
#include <cstdint>
#include <utility>
#include <vector>

class FuseHeroSSModel {
public:
    using FoodList = std::vector<std::pair<int64_t, int>>;

    int64_t m_id = 0;
    int m_number = 0;
    int m_maxnumber = 0;
    FoodList m_lstFood;
};
