#pragma once
// One quest line of the harvest-day event: its header texts and its steps in order (the last step is
// the line's final reward).
#include <string>
#include <utility>
#include <vector>

#include "eventtemplates/accumulatedRewardList.h"

class DataEvenHarvestDay {
public:
    DataEvenHarvestDay() = default;
    DataEvenHarvestDay(std::string image, std::string title, std::string desc, std::string imgType, int sum,
                       std::string sumDesc, std::vector<accumulatedRewardList> list)
        : m_Image(std::move(image)),
          m_Tiltle(std::move(title)),
          m_Desc(std::move(desc)),
          m_ImgType(std::move(imgType)),
          m_Sum(sum),
          m_SumDesc(std::move(sumDesc)),
          m_ListItem(std::move(list)) {}

    std::string m_Image;
    std::string m_Tiltle;
    std::string m_Desc;
    std::string m_ImgType;
    int m_Sum = 0;
    std::string m_SumDesc;
    std::vector<accumulatedRewardList> m_ListItem;
};
