#pragma once
// The red-dot registry: which dots are lit. Ids up to 10000 are the server's (the reply to the
// notification request replaces that list), ids above are the client's own, lit and cleared by the
// screens' checks; one test (id > 10000) routes every operation to one of the two lists.
// Main thread only; it lives for the whole run (the login scene empties it).
#include <cstddef>
#include <vector>

class NotificationManager {
public:
    // Server ids the client knows.
    static constexpr int ID_NOTIFY_TAVERN = 1;
    static constexpr int ID_NOTIFY_DUNGEON = 2;
    static constexpr int ID_NOTIFY_TRAINNING = 3;
    static constexpr int ID_NOTIFY_SUMMON = 4;
    static constexpr int ID_NOTIFY_MAIL = 5;
    static constexpr int ID_NOTIFY_QUEST = 6;
    static constexpr int ID_NOTIFY_CHALLENGES = 7;
    static constexpr int ID_NOTIFY_HAND_OF_MIDAS = 8;
    static constexpr int ID_NOTIFY_GUILD_ORDER_COMPLETED = 9;
    static constexpr int ID_NOTIFY_GUILD_ROLL_CALL = 10;
    static constexpr int ID_NOTIFY_GUILD_WAR = 11;
    static constexpr int ID_NOTIFY_GUILD_APPLICATION_WAIT_APPROVAL = 12;
    static constexpr int ID_NOTIFY_CHECK_IN = 13;
    static constexpr int ID_NOTIFY_FRIEND = 14;
    static constexpr int ID_NOTIFY_CHAT = 15;
    static constexpr int ID_NOTIFY_BOSS_GUILD_FREE = 16;
    static constexpr int ID_NOTIFY_CLAN_CHAT = 17;
    static constexpr int ID_NOTIFY_RECRUIT_CHAT = 18;
    static constexpr int ID_NOTIFY_DON_DAU = 19;
    static constexpr int ID_NOTIFY_LIEN_DAU = 20;
    static constexpr int ID_NOTIFY_CHAT_ADMIN = 21;
    static constexpr int ID_NOTIFY_CHAT_PRIVATE_SERVER = 22;
    static constexpr int ID_NOTIFY_MASTERING_HEROES = 23;
    static constexpr int ID_NOTIFY_CROSS_WORD = 24;
    static constexpr int ID_NOTIFY_VUZIVADIDA = 26;
    static constexpr int ID_NOTIFY_INVITE_FRIEND = 28;
    // The boundary: ids above it are the client's.
    static constexpr int X_10K = 10000;
    // Client ids.
    static constexpr int ID_NOTIFY_EVENTRAID_1 = 10001;
    static constexpr int ID_NOTIFY_EVENTRAID_2 = 10002;
    static constexpr int ID_NOTIFY_EVENTRAID_3 = 10003;
    static constexpr int ID_NOTIFY_SEALED_LAND = 10004;
    static constexpr int ID_NOTIFY_CELESTIAL_ISLAND = 10005;
    static constexpr int ID_NOTIFY_CAN_FUSE_5_STAR_HERO = 10006;

    // The single registry, made with two empty lists on first use.
    static NotificationManager& Instance();

    bool ContainsNotifyId(int notifyId) const;
    // Appends the id to its list unless that list holds it already.
    void EnableNotifyId(int notifyId);
    // Removes the first occurrence; an absent id is no error.
    void RemoveNotifyId(int notifyId);
    // The server's list becomes the server list as given (duplicates kept); null empties it. The
    // client list is untouched.
    void SetListNotifyId(std::vector<int> lstId);
    void SetListNotifyId(std::nullptr_t);
    // Empties both lists.
    void Reset();
    // One log line of the ids joined by ",".
    void PrintListNotification() const;
    void PrintListNotificationClient() const;

    // Lit server ids in the order received or added (an id may appear twice).
    std::vector<int> m_ListNotifyId;
    // Lit client ids, each once.
    std::vector<int> m_ListNotifyIdClient;

private:
    std::vector<int>& ListFor(int notifyId);
    const std::vector<int>& ListFor(int notifyId) const;
};
