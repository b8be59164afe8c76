#pragma once
// Paid purchases waiting for the game server's reward, oldest first, each with its own transaction,
// and the ask for the reward push while any waits. The store hears one confirmed only once the
// server's reward for it arrived.
#include <deque>
#include <memory>

#include "platform/InAppPurchasing.h"
#include "shop/store/RewardPushPoll.h"

class PendingPurchases {
public:
    // Keeps a copy of the product as paid and starts asking for the reward.
    void Add(const platform::Product& paid);
    // The server granted the oldest: it is confirmed to the store; the asking ends with the last.
    void ConfirmOldest(platform::StoreController* controller);
    bool Empty() const { return m_Purchases.empty(); }
    // Advances the asking by dt; true when a 116 is due now.
    bool Tick(float dt) { return m_Poll.Tick(dt); }

private:
    std::deque<std::shared_ptr<platform::Product>> m_Purchases;
    RewardPushPoll m_Poll;
};
