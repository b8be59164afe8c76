#pragma once
// One exchange row of the feast event: what is given and what is received (reward numbers in the
// preview layout), how many exchanges are left, the row's button and its quantity mode.
#include <cstdint>
#include <string>
#include <vector>

class DefineDataType2 {
public:
    int m_Id = 0;
    int m_EventID = 0;
    std::vector<int64_t> m_FromItem;
    std::vector<int64_t> m_ToItem;
    int m_Remain = 0;
    std::string m_SumDesc;
    std::string m_ButtonLabel;
    std::string m_UrlNext;
    // 1: one exchange per press; otherwise the player picks how many.
    int m_quantity = 0;
};
