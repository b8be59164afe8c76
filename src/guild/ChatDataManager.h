#pragma once
// The chat store of every chat category: the time of each channel's last request, which every chat
// request sends first. StaticData::Reset empties it at the login screen.
#include <cstdint>
#include <map>

enum class ChatCategory {
    CHAT_WORLD = 0,
    CHAT_SERVER = 1,
    CHAT_RECRUIT = 2,
    CHAT_GUILD = 3,
    CHAT_ADMIN = 4,
    CHAT_HOT = 5
};

class ChatCategoryData {
public:
    static constexpr int64_t kOneHourMs = 3600LL * 1000;

    ChatCategory m_ChatCategory = ChatCategory::CHAT_WORLD;
    // Server time of the newest message received; 0 until then.
    int64_t m_LastReqTime = 0;
    // When the channel was last asked for or filled (wall clock, ms).
    int64_t m_TimeSetDataAtClient = 0;

    // Back-dates the channel by one hour so that the next display asks again.
    void MarkNeedRequestChat();
};

class ChatDataManager {
public:
    static ChatDataManager& Instance();
    // Empties the chat store of every category.
    static void Clear();

    // The channel's store, made on first use (already an hour old, so it is asked for).
    ChatCategoryData& GetChatData(ChatCategory chatCat);

private:
    std::map<ChatCategory, ChatCategoryData> _dictChatData;
};
