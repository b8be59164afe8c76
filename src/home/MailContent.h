#pragma once
// One mail of the mail box: the localized title, the raw body, when it was sent (display text), its
// rewards and who sent it (above 0 a player, 0 the system, below 0 a guild).
#include <cstdint>
#include <memory>
#include <string>

#include "state/bonus/BonusModel.h"

class MailContent {
public:
    int m_MailId = -1;
    std::string m_Title;
    std::string m_Content;
    // Read and, when it has rewards, collected.
    bool m_DoneProcessed = false;
    std::string m_TimeSent;
    std::shared_ptr<BonusModel> m_BonusModel;
    int64_t m_SenderId = -1;
    // The mail shown on the right.
    bool m_Active = false;

    bool HasBonusAttachment() const {
        return m_BonusModel && !m_BonusModel->ToListModelObject(false).empty();
    }
    bool HasUncollectedBonus() const { return !m_DoneProcessed && HasBonusAttachment(); }
};
