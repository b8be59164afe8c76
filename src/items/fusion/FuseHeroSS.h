#pragma once
// The SS fusion status the server sends in reply 810: the renewal countdown and one entry per target.
#include <cstdint>
#include <memory>
#include <vector>

#include "items/fusion/FuseHeroSSModel.h"

namespace pbdson {
class ListCommonVector;
}

class FuseHeroSS {
public:
    FuseHeroSS() = default;
    // Vector 0 holds the countdown; each later vector [key, fused, max, (food key, number)...] is a target.
    // A missing or empty reply logs "Null" and stays empty; a target vector shorter than three numbers is
    // skipped and an unpaired last number dropped, each with a log line.
    explicit FuseHeroSS(const pbdson::ListCommonVector* lcv);

    // The first entry of that key, or null.
    FuseHeroSSModel* GetInfoHeroFuse(int64_t key);
    const FuseHeroSSModel* GetInfoHeroFuse(int64_t key) const;
    // That entry's food list, or null.
    const FuseHeroSSModel::FoodList* GetFoodOfHero(int64_t key) const;

    std::vector<FuseHeroSSModel> m_lstFuse;
    int m_countDown = 0;
};
