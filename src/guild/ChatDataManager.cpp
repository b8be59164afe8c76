/*
 * Keeps received chat messages per channel and tells how old each channel's data is.
 * ReadChatHistory turns a reply into shortened models and LastReqTimeOf finds their server time;
 * AddChat takes such a list and time and merges them into the channel. The channels live in one
 * map of a single instance, emptied by Clear or by an engine shutdown.
 */
#include "guild/ChatDataManager.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/Shutdown.h"
#include "engine/TextUtf8.h"
#include "engine/Time.h"
#include "net/NetworkController.h"
#include "state/models/ChatModel.h"

namespace {

// A message past kMaxReceivedLength characters keeps that many and an ellipsis.
void CutReceived(std::string& message) {
    // Every character takes a byte at least: a text of no more bytes than the cap is within it.
    if (message.size() <= ChatCategoryData::kMaxReceivedLength) return;
    // Bytes are no character count: 300 characters of 3 bytes are 900 bytes and stay whole.
    std::u32string characters = engine::utf8::Decode(message);
    if (characters.size() <= ChatCategoryData::kMaxReceivedLength) return;
    characters.resize(ChatCategoryData::kMaxReceivedLength);
    message = engine::utf8::Encode(characters) + "\xE2\x80\xA6";
}

}  // namespace

double ChatCategoryData::ElapsedSecondFromLastChatData() const {
    return static_cast<double>(engine::Clock::UtcNowMs() - m_TimeSetDataAtClient) / 1000.0;
}

// Right after this call ElapsedSecondFromLastChatData gives 3600.
void ChatCategoryData::MarkNeedRequestChat() {
    m_TimeSetDataAtClient = engine::Clock::UtcNowMs() - kOneHourMs;
}

std::vector<std::shared_ptr<ChatModel>> ChatCategoryData::GetLastChatLine(int count) const {
    // A negative count has to leave here: cast to size_t it would become huge and return the whole
    // list.
    if (count <= 0) return {};
    const size_t take = std::min(m_ListChatModel.size(), static_cast<size_t>(count));
    return {m_ListChatModel.end() - static_cast<std::ptrdiff_t>(take), m_ListChatModel.end()};
}

ChatDataManager& ChatDataManager::Instance() {
    static ChatDataManager instance;
    // An engine shutdown forgets the session's chat, as a new session would.
    static const bool hooked = (engine::RegisterShutdownHook([] { instance._dictChatData.clear(); }), true);
    (void)hooked;
    return instance;
}

void ChatDataManager::Clear() { Instance()._dictChatData.clear(); }

// A std::map keeps references to its entries valid when other channels are added, so the result
// can be held until the store is cleared.
ChatCategoryData& ChatDataManager::GetChatData(ChatCategory chatCat) {
    auto it = _dictChatData.find(chatCat);
    if (it != _dictChatData.end()) return it->second;
    ChatCategoryData& data = _dictChatData[chatCat];
    data.m_ChatCategory = chatCat;
    data.MarkNeedRequestChat();
    return data;
}

void ChatDataManager::AddChat(ChatCategory chatCat, const std::vector<std::shared_ptr<ChatModel>>& messages,
                              int64_t lastRequestTime) {
    ChatCategoryData& data = GetChatData(chatCat);
    // held takes in new ids as the loop goes, so a repeat inside the same reply is skipped as well
    // as one already stored.
    std::unordered_set<int> held;
    for (const auto& kept : data.m_ListChatModel) held.insert(kept->msgId);
    for (const auto& message : messages) {
        // A message without an id (0) cannot be told from another, so it is always kept.
        if (!message || (message->msgId != 0 && !held.insert(message->msgId).second)) continue;
        data.m_ListChatModel.push_back(message);
    }
    // With 990 held and 30 added the list has 1020, so the first 20, the oldest, go.
    if (data.m_ListChatModel.size() > ChatCategoryData::kMaxMessages) {
        const auto drop =
            static_cast<std::ptrdiff_t>(data.m_ListChatModel.size() - ChatCategoryData::kMaxMessages);
        data.m_ListChatModel.erase(data.m_ListChatModel.begin(), data.m_ListChatModel.begin() + drop);
    }
    // Both stamps are set even when nothing was added: an empty reply also counts as a fresh
    // answer.
    data.m_LastReqTime = lastRequestTime;
    data.m_TimeSetDataAtClient = engine::Clock::UtcNowMs();
}

std::vector<std::shared_ptr<ChatModel>> ChatDataManager::ReadChatHistory(const engine::Bytes* data) {
    std::vector<std::shared_ptr<ChatModel>> messages;
    auto history = NetworkController::ParsePb<pbdson::ChatHistory>(data);
    if (!history) return messages;
    messages.reserve(history->aChat().size());
    for (const auto& msg : history->aChat()) {
        auto model = std::make_shared<ChatModel>(msg);
        CutReceived(model->message);
        messages.push_back(std::move(model));
    }
    return messages;
}

// Takes the last in the list without comparing times, so the messages have to come oldest first.
int64_t ChatDataManager::LastReqTimeOf(const std::vector<std::shared_ptr<ChatModel>>& messages,
                                       int64_t fallback) {
    return messages.empty() ? fallback : messages.back()->reqTime;
}
