#include "guild/ChatDataManager.h"

#include "engine/Time.h"

void ChatCategoryData::MarkNeedRequestChat() {
    m_TimeSetDataAtClient = engine::Clock::UtcNowMs() - kOneHourMs;
}

ChatDataManager& ChatDataManager::Instance() {
    static ChatDataManager instance;
    return instance;
}

void ChatDataManager::Clear() { Instance()._dictChatData.clear(); }

ChatCategoryData& ChatDataManager::GetChatData(ChatCategory chatCat) {
    auto it = _dictChatData.find(chatCat);
    if (it != _dictChatData.end()) return it->second;
    ChatCategoryData& data = _dictChatData[chatCat];
    data.m_ChatCategory = chatCat;
    data.MarkNeedRequestChat();
    return data;
}
