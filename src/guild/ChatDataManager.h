#pragma once
// The chat store: one cache per channel of every message received this session, the server time of the
// newest (sent with each request of the channel) and when the channel was last asked for or filled.
// StaticData::Reset empties it at the login screen.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Types.h"

class ChatModel;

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
    // A channel keeps its newest messages up to this many.
    static constexpr size_t kMaxMessages = 1000;
    // What the chat input takes, in UTF-16 code units (the input field's count); the game server
    // refuses a longer message.
    static constexpr int kMaxTypedLength = 200;
    // What a received message keeps, in characters; a longer one is cut there with an ellipsis.
    static constexpr size_t kMaxReceivedLength = 500;

    ChatCategory m_ChatCategory = ChatCategory::CHAT_WORLD;
    // Every message kept, oldest first.
    std::vector<std::shared_ptr<ChatModel>> m_ListChatModel;
    // Server time of the newest message received; 0 until then.
    int64_t m_LastReqTime = 0;
    // When the channel was last asked for or filled (wall clock, ms).
    int64_t m_TimeSetDataAtClient = 0;

    // Seconds from the last ask or fill to now.
    double ElapsedSecondFromLastChatData() const;
    // Back-dates the channel by one hour so that the next display asks again.
    void MarkNeedRequestChat();
    int CountChatLine() const { return static_cast<int>(m_ListChatModel.size()); }
    // The last count messages, oldest first (fewer when the channel holds fewer).
    std::vector<std::shared_ptr<ChatModel>> GetLastChatLine(int count) const;
};

class ChatDataManager {
public:
    static ChatDataManager& Instance();
    // Empties the chat store of every category.
    static void Clear();

    // The channel's store, made on first use (already an hour old, so it is asked for).
    ChatCategoryData& GetChatData(ChatCategory chatCat);
    // Appends the messages in order (one whose msgId, when not 0, the channel holds already is
    // skipped), drops the oldest beyond the cap, and stamps the channel with lastRequestTime and now.
    void AddChat(ChatCategory chatCat, const std::vector<std::shared_ptr<ChatModel>>& messages,
                 int64_t lastRequestTime);

    // A chat reply (ChatHistory) read: one model per message in order, each message cut to
    // kMaxReceivedLength characters; empty when it does not decode.
    static std::vector<std::shared_ptr<ChatModel>> ReadChatHistory(const engine::Bytes* data);
    // The reqTime of the last message, or fallback when there is none.
    static int64_t LastReqTimeOf(const std::vector<std::shared_ptr<ChatModel>>& messages, int64_t fallback);

private:
    std::map<ChatCategory, ChatCategoryData> _dictChatData;
};
