#pragma once
// The first-purchase event (template 602): its reward tiers as the store's first-purchase popup reads
// them.
#include <string>
#include <vector>

#include "events/GameEventData.h"

class GameFirstPurchaseEvent : public GameEventData {
public:
    std::string m_title;
    std::string m_imgType;
    std::string m_sumDesc;
    std::string m_UrlNExt;
    std::vector<accumulatedRewardList> lstAcc;
};
