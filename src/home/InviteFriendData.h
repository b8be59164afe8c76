#pragma once
// One milestone of the friend-invitation box and its status.
#include <memory>

class BonusModel;

enum class InviteFriendStatus {
    LOCKED = 0,
    NOT_CLAIM = 1,  // reward waiting
    CLAIMED = 2,
};

class InviteFriendData {
public:
    InviteFriendData() = default;
    InviteFriendData(std::shared_ptr<BonusModel> bonus, int point, InviteFriendStatus status)
        : m_Bonus(std::move(bonus)), m_Point(point), m_Status(status) {}

    std::shared_ptr<BonusModel> m_Bonus;
    // The battle points the milestone needs.
    int m_Point = 0;
    InviteFriendStatus m_Status = InviteFriendStatus::LOCKED;
    // Position from 0.
    int m_ItemIndex = 0;
    // The player's battle points when the row was made.
    int m_BattleP = 0;
};
