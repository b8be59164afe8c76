// A chat reply on arbitrary bytes: read as a ChatHistory into messages, added to a channel and the
// ticker's copy (cap and repeated ids), shown by the home ticker and bound to a bare chat row.
#include "FuzzSupport.h"
#include "engine/SceneObject.h"
#include "guild/ChatDataManager.h"
#include "guild/chat/ChatItem.h"
#include "guild/chat/HotChat.h"
#include "state/models/ChatModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Restart();
    const engine::Bytes body = fuzzsupport::Bytes(data, size);
    auto messages = ChatDataManager::ReadChatHistory(&body);
    ChatDataManager& chat = ChatDataManager::Instance();
    if (!messages.empty()) {
        // Twice, so every message also arrives as a repeat.
        for (int pass = 0; pass < 2; ++pass)
            chat.AddChat(ChatCategory::CHAT_WORLD, messages, ChatDataManager::LastReqTimeOf(messages, 0));
        (void)chat.GetChatData(ChatCategory::CHAT_WORLD).GetLastChatLine(3);
    }
    HotChat* ticker = engine::SceneObject::CreateUi("Ticker")->Add<HotChat>();
    ticker->ProcessKEvent(103, &body);
    ChatItem* row = engine::SceneObject::CreateUi("Row")->Add<ChatItem>();
    for (const auto& m : messages) {
        (void)HotChat::LineOf(*m);
        row->initData(m);
        (void)row->ProfileActions();
    }
    ChatDataManager::Clear();
    fuzzsupport::Stop();
    return 0;
}
