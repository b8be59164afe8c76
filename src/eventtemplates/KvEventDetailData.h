#pragma once
// A generic event-detail header; the template panels parse their details into records of their own.
#include <string>

class KvEventDetailData {
public:
    std::string m_ImageBanner;
    int m_TimeLeftInSec = 0;
    std::string m_EventTitle;
    std::string m_Desc;
    int m_TemplateId = -1;
    int m_EventId = -1;
    int m_CurrentFeatValue = 1;
    std::string m_PathImageFeat;
    std::string m_FeatDesc;
    std::string m_TimeLeftCaption;
};
