#pragma once
// One accumulated-reward row of the newer event host (and of the first-purchase event): the reward
// list is kept as the text of its JSON array ("[2, 0, 100]").
#include <string>

class accumulatedRewardList {
public:
    accumulatedRewardList() = default;
    accumulatedRewardList(int id, int sum, std::string sumDesc, int threshold, std::string thresholdDesc,
                          std::string reward, std::string buttonLabel, std::string urlNext)
        : m_Id(id),
          m_Sum(sum),
          m_SumDesc(std::move(sumDesc)),
          m_Threshold(threshold),
          m_ThresholdDesc(std::move(thresholdDesc)),
          m_Reward(std::move(reward)),
          ButtonLabel(std::move(buttonLabel)),
          m_UrlNext(std::move(urlNext)) {}

    int m_Id = 0;
    int m_Sum = 0;
    std::string m_SumDesc;
    int m_Threshold = 0;
    std::string m_ThresholdDesc;
    std::string m_Reward;
    std::string ButtonLabel;
    std::string m_UrlNext;
};
