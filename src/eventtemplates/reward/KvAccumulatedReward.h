#pragma once
// One tier of an accumulated-reward event: its title, the player's amount against the amount it needs,
// the button caption (or the status text once reached), the progress or limit text, the action URL
// template ("topup_screen" for a purchase tier) and the tier id sent back as the button position.
#include <cstdint>
#include <string>
#include <vector>

class KvAccumulatedReward {
public:
    std::string m_Title;
    std::vector<int64_t> m_RewardData;
    int m_AccumulatedValue = 0;
    int m_AccumulatedMax = 0;
    std::string m_StrAction;
    std::string m_SumDesc;
    std::string m_UrlAction;
    int m_IndexReward = -1;

    // The bar's fraction in 0..1; a tier that needs nothing (max 0 or less) is full.
    float Progress() const;
    bool IsReached() const { return m_AccumulatedValue >= m_AccumulatedMax; }
};
