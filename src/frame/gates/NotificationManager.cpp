/*
 * Keeps the lit ids in two vectors and finds them by linear search. ListFor picks the vector for
 * lookups, additions and removals, while SetListNotifyId replaces the server vector directly,
 * without routing.
 */
#include "frame/gates/NotificationManager.h"

#include <algorithm>
#include <utility>

#include "engine/Shutdown.h"
#include "frame/utils/Utils.h"

NotificationManager& NotificationManager::Instance() {
    static NotificationManager instance;
    // The static initialiser registers the hook on the first call only, after instance has been
    // constructed.
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { instance.Reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}

// 10000 itself still goes to the server list, 10001 to the client list. The const overload has to
// use the same test, or lookups and additions would use different lists.
std::vector<int>& NotificationManager::ListFor(int notifyId) {
    return notifyId > X_10K ? m_ListNotifyIdClient : m_ListNotifyId;
}

const std::vector<int>& NotificationManager::ListFor(int notifyId) const {
    return notifyId > X_10K ? m_ListNotifyIdClient : m_ListNotifyId;
}

bool NotificationManager::ContainsNotifyId(int notifyId) const {
    const auto& list = ListFor(notifyId);
    return std::find(list.begin(), list.end(), notifyId) != list.end();
}

void NotificationManager::EnableNotifyId(int notifyId) {
    if (!ContainsNotifyId(notifyId)) ListFor(notifyId).push_back(notifyId);
}

// After a server list of {5, 5}, one call leaves a 5 behind and ContainsNotifyId(5) stays true.
void NotificationManager::RemoveNotifyId(int notifyId) {
    auto& list = ListFor(notifyId);
    auto it = std::find(list.begin(), list.end(), notifyId);
    if (it != list.end()) list.erase(it);
}

// lstId should hold no id above 10000, because ContainsNotifyId would search the client list for
// it.
void NotificationManager::SetListNotifyId(std::vector<int> lstId) { m_ListNotifyId = std::move(lstId); }

void NotificationManager::SetListNotifyId(std::nullptr_t) { m_ListNotifyId.clear(); }

void NotificationManager::Reset() {
    m_ListNotifyId.clear();
    m_ListNotifyIdClient.clear();
}

void NotificationManager::PrintListNotification() const { Utils::PrintList(m_ListNotifyId); }

void NotificationManager::PrintListNotificationClient() const { Utils::PrintList(m_ListNotifyIdClient); }
