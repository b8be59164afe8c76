// The home ticker: it asks for the world channel when its copy holds fewer than three messages, shows
// the newest three with names and texts neutralised, keeps its own copy (capped, repeats skipped),
// asks again on its timer, hides after its time and while the administration's red dot is lit. The
// chat settings flip the hide-VIP flag and send it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/gates/NotificationManager.h"
#include "guild/ChatDataManager.h"
#include "guild/chat/HotChat.h"
#include "guild/chat/SettingChat.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/models/ChatModel.h"

namespace {

// Names of the host templates registered in SetUp. The last part of the path names the instance,
// so the second one is later found as "SettingChatHost(Clone)".
constexpr const char* kTickerTemplate = "Tests/HotChatHost";
constexpr const char* kSettingTemplate = "Tests/SettingChatHost";

// The sender's id is 500 plus the message id, so different messages come from different users. The
// request time is what the ticker sends back when it next asks for news.
pbdson::ChatMsg Msg(int msgId, int64_t reqTime, std::string name, std::string text) {
    pbdson::ChatMsg m;
    m.set_msgId(msgId);
    m.set_reqTime(reqTime);
    m.set_message(std::move(text));
    pbdson::PbUser user;
    user.set_id(500 + msgId);
    user.set_username(std::move(name));
    m.set_user(std::move(user));
    return m;
}

// The list reply, the single push and the guild's channel all carry this same payload, so a test
// picks the channel by the command it delivers under.
engine::Bytes History(const std::vector<pbdson::ChatMsg>& messages) {
    pbdson::ChatHistory h;
    h.aChat() = messages;
    return NetworkController::Selialize(h);
}

class HotChatTest : public ServerFeedbackFixture {
protected:
    // The widgets are built as children, so each template gives them a root stretched over the
    // whole canvas. The two timers are static and one test shortens them, so they are set anew for
    // each test.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        engine::Templates::Register(kTickerTemplate, [](engine::TreeBuilder& b) {
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            HotChat::BuildChild(b, "HotChat/", {20, 170});
        });
        engine::Templates::Register(kSettingTemplate, [](engine::TreeBuilder& b) {
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            SettingChat::BuildChild(b, "SettingChat/", {0, 0});
            BoxChatSetting::BuildChild(b, "BoxChatSetting/");
        });
        MiscData::m_TimeRefeshHomeChat = 10;
        MiscData::m_TimerHideHomeChat = 20;
    }
    // The chat store and the notifications are shared by the whole process. Without clearing them,
    // messages held or a red dot lit in one test would change what the next ticker shows and asks
    // for.
    void TearDown() override {
        ChatDataManager::Clear();
        NotificationManager::Instance().Reset();
        ServerFeedbackFixture::TearDown();
    }
    // Puts a fresh ticker on the canvas and runs one frame so that it can start. What the store
    // holds must be in place before this call, since a starting ticker decides at once whether to
    // ask.
    HotChat* Ticker() {
        engine::SceneObject* host =
            engine::Instantiate(engine::Resources::LoadTemplate(kTickerTemplate), canvas);
        EXPECT_NE(host, nullptr);
        RunFrames(1);
        return host ? host->FindChild("HotChat")->Get<HotChat>() : nullptr;
    }
    static std::vector<std::string> Lines(const HotChat& ticker) {
        std::vector<std::string> lines;
        for (const auto& t : ticker.m_lstChat) lines.push_back(t ? t->text() : "<none>");
        return lines;
    }
    // Looks at the group's own active flag, not at those of its parents.
    static bool Showing(const HotChat& ticker) {
        return ticker.m_GroupMessage && ticker.m_GroupMessage->activeSelf();
    }
    ChatCategoryData& Hot() { return ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_HOT); }
    // The ticker's line of the newest message.
    engine::Text* Newest(const HotChat& ticker) {
        // Lines fill from the top, so the newest message is on the last used line: index 0 with
        // one message held, index 2 with three or more. With nothing held there is no such line
        // and the result is null.
        const int shown = std::min(Hot().CountChatLine(), HotChat::kLines);
        return shown > 0 ? ticker.m_lstChat[static_cast<size_t>(shown - 1)].get() : nullptr;
    }
};

TEST_F(HotChatTest, FewerThanThreeAskAndThreeShowAtOnce) {
    struct Case {
        int held;
        int asked;
    } const cases[] = {{0, 1}, {2, 1}, {3, 0}};
    // With none held the ticker asks from time 0. With two held it asks from 102, the time of the
    // newer one. With three it has enough to show and asks nothing.
    for (const Case& c : cases) {
        ChatDataManager::Clear();
        std::vector<std::shared_ptr<ChatModel>> held;
        for (int i = 1; i <= c.held; ++i)
            held.push_back(std::make_shared<ChatModel>(Msg(i, 100 + i, "n", "t")));
        if (!held.empty()) ChatDataManager::Instance().AddChat(ChatCategory::CHAT_HOT, held, 100 + c.held);
        // The count so far is kept for each case, because the earlier cases have already sent
        // requests of their own.
        const int before = CountSent(DataSender::GLOBAL_CHAT_LIST);
        HotChat* ticker = Ticker();
        ASSERT_NE(ticker, nullptr);
        RunFrames(1);
        EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT_LIST) - before, c.asked) << c.held;
        if (c.asked) {
            auto payloads = SentPayloads(DataSender::GLOBAL_CHAT_LIST);
            ASSERT_FALSE(payloads.empty());
            EXPECT_EQ(payloads.back().aLong(), (std::vector<int64_t>{c.held ? 100 + c.held : 0})) << c.held;
            // While the answer is awaited the lines stay empty, even though two messages are
            // already held.
            EXPECT_EQ(Lines(*ticker)[0], "") << c.held;
        } else {
            EXPECT_EQ(Lines(*ticker)[0], " n<color='#674F2C'>: t</color>");
        }
    }
}

// Each "<" a player typed is turned into "<lt>", so "<b>" comes out as "<lt>b>" and prints as
// letters. Rich text has to stay on, because the ticker's own colour tag around the message needs
// it.
TEST_F(HotChatTest, AReplyShowsTheNewestThreeAsPlainPlayerText) {
    HotChat* ticker = Ticker();
    ASSERT_NE(ticker, nullptr);
    Deliver(DataSender::GLOBAL_CHAT_LIST,
            History({Msg(1, 11, "a", "one"), Msg(2, 12, "<b>b</b>", "two <color=red>x</color>")}));
    EXPECT_EQ(Lines(*ticker),
              (std::vector<std::string>{
                  " a<color='#674F2C'>: one</color>",
                  " <lt>b>b<lt>/b><color='#674F2C'>: two <lt>color=red>x<lt>/color></color>", ""}));
    EXPECT_TRUE(ticker->m_lstChat[0]->richText());
    // The newest message's time is kept as the starting point of the next request.
    EXPECT_EQ(Hot().m_LastReqTime, 12);
    // The push makes four messages held, so the lines move on by one: message 2 goes from the
    // second line to the first, and message 4 takes the last.
    Deliver(DataSender::GLOBAL_CHAT, History({Msg(3, 13, "c", "three"), Msg(4, 14, "d", "four")}));
    EXPECT_EQ(Lines(*ticker)[0], " <lt>b>b<lt>/b><color='#674F2C'>: two <lt>color=red>x<lt>/color></color>");
    EXPECT_EQ(Lines(*ticker)[2], " d<color='#674F2C'>: four</color>");
    // Another channel's reply is not the ticker's.
    Deliver(DataSender::CLAN_CHAT_LIST, History({Msg(9, 99, "z", "guild")}));
    EXPECT_EQ(Hot().CountChatLine(), 4);
}

TEST_F(HotChatTest, ALongMessageIsCutShortWithAnEllipsisToStayWithinTheTicker) {
    HotChat* ticker = Ticker();
    ASSERT_NE(ticker, nullptr);
    // Two hundred letters are far more than the line can hold, while the short message before it
    // must stay whole.
    const std::string longText(200, 'x');
    Deliver(DataSender::GLOBAL_CHAT_LIST, History({Msg(1, 11, "a", "short"), Msg(2, 12, "b", longText)}));
    EXPECT_EQ(Lines(*ticker)[0], " a<color='#674F2C'>: short</color>");
    engine::Text* line = ticker->m_lstChat[1].get();
    const float width = line->transform()->rect().width;
    ASSERT_GT(width, 0);
    EXPECT_LE(line->preferredWidth(), width);
    const std::string shown = line->text();
    EXPECT_TRUE(shown.starts_with(" b<color='#674F2C'>: xxx")) << shown;
    // The three bytes are the ellipsis in UTF-8. It stands before the closing tag, so it keeps the
    // text's colour and the cut never loses the tag.
    EXPECT_TRUE(shown.ends_with("x\xE2\x80\xA6</color>")) << shown;
    // As long as fits: one more letter would run past the width.
    EXPECT_GT(line->preferredWidth() + engine::TextMetrics::Advance(U'x', line->fontSize()), width);
}

TEST_F(HotChatTest, AReceivedMessageKeepsUpToItsCapAndAnEllipsis) {
    HotChat* ticker = Ticker();
    ASSERT_NE(ticker, nullptr);
    // The cap counts letters, not bytes: cap letters of two bytes each are twice as many bytes and
    // are still kept whole. Three letters more are cut back to the cap, and the ellipsis is added
    // on top of it.
    const size_t cap = ChatCategoryData::kMaxReceivedLength;
    const std::string e = "\xC3\xA9";  // one letter of two bytes
    auto repeated = [](const std::string& letter, size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i) text += letter;
        return text;
    };
    struct Case {
        const char* name;
        std::string received;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"at the cap", std::string(cap, 'x'), std::string(cap, 'x')},
        {"one past it", std::string(cap + 1, 'x'), std::string(cap, 'x') + "\xE2\x80\xA6"},
        {"two-byte letters at the cap", repeated(e, cap), repeated(e, cap)},
        {"two-byte letters past it", repeated(e, cap + 3), repeated(e, cap) + "\xE2\x80\xA6"},
        {"900,000 letters", std::string(900'000, 'y'), std::string(cap, 'y') + "\xE2\x80\xA6"},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ids and times rise from case to case, so no message is skipped as a repeat and each
        // becomes the newest one.
        Deliver(DataSender::GLOBAL_CHAT_LIST, History({Msg(id, 10 + id, "a", c.received)}));
        ++id;
        ASSERT_FALSE(Hot().m_ListChatModel.empty());
        EXPECT_EQ(Hot().m_ListChatModel.back()->message, c.kept);
        const engine::Text* line = Newest(*ticker);
        ASSERT_NE(line, nullptr);
        // Even the message at the cap, stored without an ellipsis, ends in one here. The line is
        // cut a second time, to its width, independently of the cap on what is stored.
        EXPECT_TRUE(line->text().ends_with("\xE2\x80\xA6</color>")) << line->text().substr(0, 200);
        EXPECT_LE(line->preferredWidth(), line->transform()->rect().width);
    }
}

// However long a message the ticker holds (a store filled without the cap), its line is cut to the
// longest start that fits: one more letter would run past the width.
TEST_F(HotChatTest, ALineOfAnyLengthIsCutToTheLongestStartThatFits) {
    HotChat* ticker = Ticker();
    ASSERT_NE(ticker, nullptr);
    const std::string e = "\xC3\xA9";
    struct Case {
        const char* name;
        std::string message;
        std::string letter;
    };
    std::string accents;
    // Forty thousand letters of two bytes make 80,000 bytes, so a cut made at any byte could land
    // in the middle of a letter.
    for (int i = 0; i < 40'000; ++i) accents += e;
    const std::vector<Case> cases = {
        {"a hundred letters", std::string(100, 'x'), "x"},
        {"40,000 letters", std::string(40'000, 'x'), "x"},
        {"40,000 two-byte letters", accents, e},
        {"900,000 letters", std::string(900'000, 'w'), "w"},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<ChatModel>(Msg(id, 10 + id, "b", "m"));
        // The text is replaced after the model is built and the model goes straight into the
        // store, so the cap on received messages does not shorten it.
        model->message = c.message;
        ++id;
        ChatDataManager::Instance().AddChat(ChatCategory::CHAT_HOT, {model}, model->reqTime);
        // No reply arrives in this test, so the lines are redrawn by hand.
        ticker->ShowChat();
        engine::Text* line = Newest(*ticker);
        ASSERT_NE(line, nullptr);
        const float width = line->transform()->rect().width;
        ASSERT_GT(width, 0);
        const std::string shown = line->text();
        const std::string head = " b<color='#674F2C'>: ";
        const std::string tail = "\xE2\x80\xA6</color>";
        ASSERT_TRUE(shown.starts_with(head) && shown.ends_with(tail)) << shown.substr(0, 200);
        // What remains between the ticker's own opening and its ellipsis is the part of the
        // message that was kept.
        const std::string kept = shown.substr(head.size(), shown.size() - head.size() - tail.size());
        EXPECT_TRUE(c.message.starts_with(kept));
        // A remainder would mean that a two-byte letter had been split, leaving broken UTF-8
        // before the ellipsis.
        EXPECT_EQ(kept.size() % c.letter.size(), 0u);
        EXPECT_LE(line->preferredWidth(), width);
        // One more letter would not fit.
        line->SetText(head + kept + c.letter + tail);
        // The line was overwritten with one more letter to measure it; the next case's ShowChat
        // writes it again.
        EXPECT_GT(line->preferredWidth(), width) << kept.size();
    }
}

TEST_F(HotChatTest, AnEmptyReplyKeepsBothTimes) {
    HotChat* ticker = Ticker();
    ASSERT_NE(ticker, nullptr);
    // The clock is moved between the two replies, so a time stamped anew by the empty one would
    // show up as a different value.
    SetUtcNowMs(1'000'000);
    Deliver(DataSender::GLOBAL_CHAT_LIST, History({Msg(1, 11, "a", "one")}));
    const int64_t setAt = Hot().m_TimeSetDataAtClient;
    SetUtcNowMs(2'000'000);
    Deliver(DataSender::GLOBAL_CHAT_LIST, History({}));
    // An empty reply has no newest message to take a time from. The old one must stay, since the
    // next request is sent with it.
    EXPECT_EQ(Hot().m_LastReqTime, 11);
    EXPECT_EQ(Hot().m_TimeSetDataAtClient, setAt);
    EXPECT_EQ(Hot().CountChatLine(), 1);
}

TEST_F(HotChatTest, TheTickersCopyIsCappedAndSkipsRepeats) {
    HotChat* ticker = Ticker();
    ASSERT_NE(ticker, nullptr);
    std::vector<pbdson::ChatMsg> many;
    // Five more than the store holds. The oldest five are dropped, so the first one left has id 6.
    for (int i = 1; i <= 1005; ++i) many.push_back(Msg(i, 1000 + i, "n", "m" + std::to_string(i)));
    Deliver(DataSender::GLOBAL_CHAT_LIST, History(many));
    EXPECT_EQ(Hot().CountChatLine(), 1000);
    EXPECT_EQ(Hot().m_ListChatModel.front()->msgId, 6);
    // The same newest message again is skipped; the lines stay the newest three.
    Deliver(DataSender::GLOBAL_CHAT_LIST, History({Msg(1005, 2005, "n", "m1005")}));
    // Message 1005 comes a second time with the same id, time and text. Had it been added, the
    // last two lines would both read m1005 instead of m1004 and m1005.
    EXPECT_EQ(Hot().CountChatLine(), 1000);
    EXPECT_EQ(Lines(*ticker)[2], " n<color='#674F2C'>: m1005</color>");
    EXPECT_EQ(Lines(*ticker)[1], " n<color='#674F2C'>: m1004</color>");
}

TEST_F(HotChatTest, ItAsksAgainOnItsTimerAndHidesAfterItsTime) {
    // The times are shortened before the ticker is made. Counted from the first reply, nothing is
    // asked by 3.5 seconds, one request has gone out by 4.5, and the group is hidden by 6.5
    // because no reply came.
    MiscData::m_TimeRefeshHomeChat = 4;
    MiscData::m_TimerHideHomeChat = 6;
    HotChat* ticker = Ticker();
    ASSERT_NE(ticker, nullptr);
    Deliver(DataSender::GLOBAL_CHAT_LIST, History({Msg(1, 11, "a", "one")}));
    // Counted after the first reply, so the request the empty ticker sent on starting is left out.
    const int before = CountSent(DataSender::GLOBAL_CHAT_LIST);
    RunFor(3.5f);
    EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT_LIST), before);
    RunFor(1.0f);
    EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT_LIST), before + 1);
    auto payloads = SentPayloads(DataSender::GLOBAL_CHAT_LIST);
    EXPECT_EQ(payloads.back().aLong(), (std::vector<int64_t>{11}));
    EXPECT_TRUE(Showing(*ticker));
    // No reply comes: past the hide time the group hides and stays hidden.
    RunFor(2.0f);
    EXPECT_FALSE(Showing(*ticker));
    RunFor(1.0f);
    EXPECT_FALSE(Showing(*ticker));
    // The next reply shows it again.
    Deliver(DataSender::GLOBAL_CHAT_LIST, History({}));
    RunFrames(1);
    // An empty reply is enough to show the group again: it is the answer that counts, not new
    // messages in it.
    EXPECT_TRUE(Showing(*ticker));
}

TEST_F(HotChatTest, TheAdministrationsRedDotHidesTheTicker) {
    HotChat* ticker = Ticker();
    ASSERT_NE(ticker, nullptr);
    Deliver(DataSender::GLOBAL_CHAT_LIST, History({Msg(1, 11, "a", "one")}));
    EXPECT_TRUE(Showing(*ticker));
    NotificationManager::Instance().EnableNotifyId(NotificationManager::ID_NOTIFY_CHAT_ADMIN);
    const int asked = CountSent(DataSender::GLOBAL_CHAT_LIST);
    // Fifteen seconds lies between the two timers. It is past the 10 after which a request would
    // be due, and short of the 20 after which the group hides by itself, so both results can only
    // come from the red dot.
    RunFor(15.0f);
    EXPECT_FALSE(Showing(*ticker));
    // While hidden by the red dot the ticker neither asks nor counts.
    EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT_LIST), asked);
    NotificationManager::Instance().RemoveNotifyId(NotificationManager::ID_NOTIFY_CHAT_ADMIN);
    // One frame after the dot is gone the group is back, without waiting for a reply.
    RunFrames(1);
    EXPECT_TRUE(Showing(*ticker));
}

TEST_F(HotChatTest, BothChatSettingsFlipHideVipAndSendIt) {
    GameContext::GetIntance().m_HideVIP = 1;
    engine::SceneObject* host =
        engine::Instantiate(engine::Resources::LoadTemplate(kSettingTemplate), canvas);
    ASSERT_NE(host, nullptr);
    RunFrames(1);
    auto* setting = host->FindChild("SettingChat")->Get<SettingChat>();
    ASSERT_NE(setting, nullptr);
    ASSERT_TRUE(setting->m_ModeHideVIP);
    EXPECT_TRUE(setting->m_ModeHideVIP->isOn());
    // Setting the toggle from code acts like a player's change: the flag in the context is updated
    // and the new value is sent.
    setting->m_ModeHideVIP->SetIsOn(false);
    RunFrames(1);
    EXPECT_EQ(GameContext::GetIntance().m_HideVIP, 0);
    auto* box = host->FindChild("BoxChatSetting")->Get<BoxChatSetting>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->sceneObject()->activeSelf());
    box->ShowBoxChat();
    RunFrames(1);
    ASSERT_TRUE(box->m_ModeHideVIP);
    // The box was built while the flag was still 1, yet it shows the 0 set through the other
    // widget. It must therefore take its state from the context when it is opened.
    EXPECT_FALSE(box->m_ModeHideVIP->isOn());
    box->m_ModeHideVIP->SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(GameContext::GetIntance().m_HideVIP, 1);
    auto sent = SentPayloads(DataSender::CHAT_HIDE_VIP);
    // One request for each of the two changes. Had bringing the box's toggle up to date on opening
    // counted as a change, there would be a third.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{0}));
    EXPECT_EQ(sent[1].aLong(), (std::vector<int64_t>{1}));
    // A click on the background closes the box.
    EXPECT_TRUE(Click("Canvas/SettingChatHost(Clone)/BoxChatSetting/Background"));
    RunFrames(1);
    EXPECT_FALSE(box->sceneObject()->activeSelf());
}

}  // namespace
