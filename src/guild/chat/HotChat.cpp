/*
 * Shows the latest chat lines in a small ticker and keeps them fresh without input from the
 * player. Start draws the stored lines when there are enough of them and otherwise asks the
 * server. Update counts the time to the next request and to hiding the group. Replies arrive in
 * ProcessKEvent, go into ChatDataManager under CHAT_HOT, and ShowChat redraws from that store.
 * BuildChild creates the text lines and links them into m_lstChat, which ShowChat walks by index.
 */
#include "guild/chat/HotChat.h"

#include <algorithm>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/TextUtf8.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/gates/NotificationManager.h"
#include "frame/texts/PlayerText.h"
#include "guild/ChatDataManager.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/models/ChatModel.h"

namespace {

constexpr engine::Vec2 kSize{420, 96};
constexpr float kLineHeight = 30;

// The line of the message on text, its message cut short with an ellipsis where the whole line would
// run past the ticker's width. The longest start that fits is found in steps that double and then
// halve, so a line costs a few dozen measures of no more than twice what fits, however long the
// message; the whole line is measured only when every start tried fits.
void ShowFitted(engine::Text& text, const ChatModel& model) {
    // With no width yet there is nothing to fit against, so the line is written whole.
    const float width = text.transform()->rect().width;
    if (width <= 0) {
        text.SetText(HotChat::LineOf(model));
        return;
    }
    // The cut counts code points, not bytes, so it cannot split a UTF-8 sequence. It is made
    // before LineOf escapes the message, so it cannot fall inside an escape or the closing color
    // tag either.
    const std::u32string message = engine::utf8::Decode(model.message);
    ChatModel shortened = model;
    auto fits = [&](size_t kept) {
        shortened.message = engine::utf8::Encode(std::u32string_view(message).substr(0, kept)) +
                            "\xE2\x80\xA6";  // an ellipsis
        text.SetText(HotChat::LineOf(shortened));
        return text.preferredWidth() <= width;
    };
    // fits(low) holds (or low is 0) and fits(high) does not, or high is the whole message.
    size_t low = 0;
    // With ten characters of which five fit, 1, 2 and 4 fit and 8 does not, leaving low 4 and high
    // 8. Then 6 fails, 5 fits, and the search ends at 5.
    size_t high = 1;
    while (high < message.size() && fits(high)) {
        low = high;
        high = std::min(message.size(), high * 2);
    }
    // Reached when the doubling runs up to the end, and at once for a message of zero or one
    // character. The whole line carries no ellipsis, so it gets a measure of its own.
    if (high >= message.size()) {
        text.SetText(HotChat::LineOf(model));
        if (message.empty() || text.preferredWidth() <= width) return;
        high = message.size();
    }
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle;
    }
    // Each probe writes its candidate into text and the last one may have been too long, so the
    // chosen start is written again. With low at 0 the line is the sender and the ellipsis.
    fits(low);
}

}  // namespace

void HotChat::BuildChild(engine::TreeBuilder& parent, const std::string& path, engine::Vec2 position) {
    parent.Child("HotChat", [&](engine::TreeBuilder& h) {
        h.Rect({0, 0}, {0, 0}, {0, 0}, position, kSize).Add<HotChat>();
        h.Ref(&HotChat::m_GroupMessage, path + "GroupMessage");
        h.Child("GroupMessage", [&](engine::TreeBuilder& g) {
            g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
            // The lines hang from the group's top at 0, -30 and -60, taking 90 of the 96 units of
            // height.
            for (int i = 0; i < kLines; ++i) {
                const std::string name = "TextLine" + std::to_string(i);
                g.Child(name, [i](engine::TreeBuilder& t) {
                    t.Rect({0, 1}, {1, 1}, {0, 1}, {0, -i * kLineHeight}, {0, kLineHeight});
                    t.Add<engine::Text>([](engine::Text& text) {
                        text.SetFontSize(20);
                        text.SetAlignment(engine::TextAnchor::MiddleLeft);
                        text.SetRaycastTarget(false);
                        text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
                    });
                });
                h.Link(path + "GroupMessage/" + name, [owner = h.object()](engine::SceneObject* target) {
                    auto* ticker = owner->Get<HotChat>();
                    auto* text = target->Get<engine::Text>();
                    if (!ticker || !text) return false;
                    // ShowChat pairs entries with messages by index, so the order in which these
                    // links run decides which line a message lands on.
                    ticker->m_lstChat.emplace_back(text);
                    return true;
                });
            }
        });
    });
}

// Name and message are escaped separately, so the color tag added here is the line's own markup: "
// name<color='#674F2C'>: message</color>".
std::string HotChat::LineOf(const ChatModel& model) {
    return " " + PlayerText::Escape(model.nameInfo) + "<color='" + kMessageColor +
           "'>: " + PlayerText::Escape(model.message) + "</color>";
}

void HotChat::Start() {
    MonoEventHandler::Start();
    ChatCategoryData& hot = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_HOT);
    if (hot.CountChatLine() < kLines) {
        RequestChat();
        return;
    }
    ShowChat();
    _timerReload = 0;
}

// Sends the CHAT_HOT mark, not the one of CHAT_WORLD, as the two channels advance separately.
// Without a sender the call does nothing.
void HotChat::RequestChat() {
    auto sender = m_DataSender ? m_DataSender : GameContext::GetIntance().dataSender;
    if (!sender) return;
    sender->getHistoryChatWorld(
        ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_HOT).m_LastReqTime);
}

// Acts on a change of state alone, which lets Update call it each frame.
void HotChat::SetGroupShown(bool on) {
    if (m_GroupMessage && m_GroupMessage->activeSelf() != on) m_GroupMessage->SetActive(on);
}

void HotChat::ShowChat() {
    SetGroupShown(true);
    const auto lines =
        ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_HOT).GetLastChatLine(kLines);
    for (size_t i = 0; i < m_lstChat.size(); ++i) {
        engine::Text* text = m_lstChat[i].get();
        if (!text) continue;
        // Rich text goes on before ShowFitted measures, because the line holds a color tag.
        text->SetRichText(true);
        if (i < lines.size() && lines[i])
            ShowFitted(*text, *lines[i]);
        else
            text->SetText(std::string());
    }
    _timerHideMessage = 0;
}

void HotChat::Update() {
    // The return comes before both timers advance, so reloading and hiding pause while this
    // notification is present.
    if (NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_CHAT_ADMIN)) {
        SetGroupShown(false);
        return;
    }
    const float dt = engine::Time::deltaTime();
    _timerReload += dt;
    if (_timerReload > MiscData::m_TimeRefeshHomeChat) {
        _timerReload = 0;
        RequestChat();
    }
    _timerHideMessage += dt;
    // Past the hide time the group stays hidden until the next showing restarts the timer.
    SetGroupShown(_timerHideMessage <= MiscData::m_TimerHideHomeChat);
}

void HotChat::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GLOBAL_CHAT && eventId != DataSender::GLOBAL_CHAT_LIST) return;
    auto messages = ChatDataManager::ReadChatHistory(data);
    ChatDataManager& chat = ChatDataManager::Instance();
    if (!messages.empty())
        chat.AddChat(
            ChatCategory::CHAT_HOT, messages,
            ChatDataManager::LastReqTimeOf(messages, chat.GetChatData(ChatCategory::CHAT_HOT).m_LastReqTime));
    // Runs for an empty reply too, so any handled reply restarts the hide time, and the next
    // request is timed from the reply.
    ShowChat();
    _timerReload = 0;
}
