#pragma once
// The first-purchase event as the store's first-purchase popup reads it: its reward tiers, each with
// the reward numbers as the text of a JSON array. The event centre fills it from the event's detail.
#include <string>
#include <vector>

class accumulatedRewardList {
public:
    int m_Id = 0;
    int m_Sum = 0;
    std::string m_SumDesc;
    int m_Threshold = 0;
    std::string m_ThresholdDesc;
    // The JSON array of reward numbers, as text ("[2, 0, 100]").
    std::string m_Reward;
    std::string ButtonLabel;
    std::string m_UrlNext;
};

class GameFirstPurchaseEvent {
public:
    std::string m_title;
    std::string m_imgType;
    std::string m_sumDesc;
    std::string m_UrlNExt;
    std::vector<accumulatedRewardList> lstAcc;
};
