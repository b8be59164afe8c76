/*
 * Queues paid purchases and confirms them oldest first, one for each call, with the reward poll
 * running from Add until the queue is empty.
 */
#include "shop/store/PendingPurchases.h"

void PendingPurchases::Add(const platform::Product& paid) {
    m_Purchases.push_back(std::make_shared<platform::Product>(paid));
    m_Poll.Start();
}

void PendingPurchases::ConfirmOldest(platform::StoreController* controller) {
    if (m_Purchases.empty()) return;
    if (controller) controller->ConfirmPendingPurchase(m_Purchases.front());
    m_Purchases.pop_front();
    if (m_Purchases.empty()) m_Poll.Stop();
}
