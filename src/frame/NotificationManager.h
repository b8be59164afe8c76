#pragma once
// The red-dot registry: which dots are lit. Ids up to 10000 are the server's, ids above are the
// client's own; one test (id > 10000) routes every operation to one of the two lists.
// This form holds what the inventory needs; the server-list replacement and the dot widget come with
// the red-dot screens.
#include <vector>

class NotificationManager {
public:
    static constexpr int X_10K = 10000;
    static constexpr int ID_NOTIFY_CAN_FUSE_5_STAR_HERO = 10006;

    // The single registry, made with two empty lists on first use.
    static NotificationManager& Instance();

    bool ContainsNotifyId(int notifyId) const;
    // Appends the id to its list unless that list holds it already.
    void EnableNotifyId(int notifyId);
    // Removes the first occurrence; an absent id is no error.
    void RemoveNotifyId(int notifyId);
    // Empties both lists.
    void Reset();

    std::vector<int> m_ListNotifyId;
    std::vector<int> m_ListNotifyIdClient;

private:
    std::vector<int>& ListFor(int notifyId);
    const std::vector<int>& ListFor(int notifyId) const;
};
