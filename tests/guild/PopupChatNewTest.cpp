// The chat window against scripted replies on a driven clock: the first tab, the 20 s freshness of a
// channel and the 1 s load-more countdown, replies for other channels, sending per tab, following the
// end of a list, the row actions (replay, add friend, join a recruiting guild) and closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "guild/ChatDataManager.h"
#include "guild/PopupCreateGuild.h"
#include "guild/chat/ChatItem.h"
#include "guild/chat/PopupChatNew.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "net/proto/BattleMessages.h"
#include "state/context/StaticData.h"
#include "state/models/ChatModel.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;

// The defaults let a test write a plain message as {1, 7}: message 1 from user 7, no extra numbers
// and no guild.
struct Msg {
    int msgId;
    int userId;
    int type = ChatModel::TYPE_MSG_NORMAL;
    Longs info = {};
    int clanId = 0;
};

pbdson::ChatMsg ChatMsgOf(const Msg& m) {
    pbdson::ChatMsg msg;
    msg.set_msgId(m.msgId);
    msg.set_reqTime(1'000'000 + m.msgId);
    msg.set_type(m.type);
    msg.set_message("line " + std::to_string(m.msgId));
    pbdson::PbUser user;
    user.set_id(m.userId);
    user.set_name("user" + std::to_string(m.userId));
    user.set_level(30);
    user.avatar() = {1, 2};
    // A guild id of 0 leaves the guild info unset. Otherwise the id goes in as the first number,
    // which the join test compares with the player's own guild.
    if (m.clanId) {
        pbdson::CommonVector clan;
        clan.aLong() = {m.clanId};
        clan.aString() = {"Moonlit Pride"};
        user.set_clanInfo(clan);
    }
    msg.set_user(user);
    // Empty numbers leave the field unset instead of setting an empty vector. The replay test
    // needs both forms, and builds the second one by hand.
    if (!m.info.empty()) msg.set_info(nettest::Longs(m.info));
    return msg;
}

// Builds the bytes that Deliver hands over as a server reply. An empty list gives a valid history
// with no messages, not empty bytes.
engine::Bytes History(const std::vector<Msg>& messages) {
    pbdson::ChatHistory history;
    for (const Msg& m : messages) history.aChat().push_back(ChatMsgOf(m));
    return NetworkController::Selialize(history);
}

// Consecutive ids, all from user 7: Lines(10, 4) gives messages 10 to 13, so the last time in that
// list is 1'000'013.
std::vector<Msg> Lines(int from, int count) {
    std::vector<Msg> lines;
    for (int i = 0; i < count; ++i) lines.push_back({from + i, 7});
    return lines;
}

// A channel of the store filled with these messages, asked for ageSeconds ago.
void Cache(ChatCategory channel, const std::vector<Msg>& messages, double ageSeconds) {
    std::vector<std::shared_ptr<ChatModel>> models;
    for (const Msg& m : messages) models.push_back(std::make_shared<ChatModel>(ChatMsgOf(m)));
    ChatDataManager& store = ChatDataManager::Instance();
    store.AddChat(channel, models, ChatDataManager::LastReqTimeOf(models, 0));
    // Written after AddChat, so the age asked for is the one that stands. It is counted back from
    // the driven clock: an age of 5 stores the current time minus 5000 ms. Call this only after
    // SetUp has set the clock, and before the popup opens.
    store.GetChatData(channel).m_TimeSetDataAtClient =
        engine::Clock::UtcNowMs() - static_cast<int64_t>(ageSeconds * 1000);
}

// Holds the popup of the running case as a plain pointer that owns nothing. A test that destroys
// the popup must call Open again before it uses Row, Rows or Type, since the pointer is not reset.
class PopupChatNewTest : public ServerFeedbackFixture {
protected:
    // The chat store, the tables, the notifications and the game context are reached through
    // shared instances, so whatever an earlier test left there is cleared before a popup can read
    // it.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        FrameTemplates::RegisterAll();
        PopupChatNew::RegisterTemplate();
        PopupCreateGuild::RegisterTemplate();
        UseWords({{"LBL_REPLAY", "Replay"},
                  {"LBL_JOIN_CLAN", "Join guild"},
                  {"MISC_2_MSG_JOINED_OTHER_GUILD", "In another guild"},
                  {"MISC_2_MSG_GUILD_JOINED", "Already in this guild"}});
        ChatDataManager::Clear();
        DbManager::ClearInstance();
        NotificationManager::Instance().Reset();
        // -1 means the player has no guild. The join test sets its own values over this one.
        GameContext::GetIntance().m_GuildId = -1;
        // A fixed start time makes the cache ages exact, which the checks at 19 s and 20 s depend
        // on.
        SetUtcNowMs(1'700'000'000'000);
    }
    // Clears this fixture's shared state while the base fixture is still up, and hands over to the
    // base last, in the reverse order of SetUp.
    void TearDown() override {
        ChatDataManager::Clear();
        DbManager::ClearInstance();
        NotificationManager::Instance().Reset();
        ServerFeedbackFixture::TearDown();
    }

    // Runs two frames before it returns, so a test can check rows and requests straight after the
    // call. The pointer is also kept in popup, which the other helpers read.
    PopupChatNew* Open() {
        popup = PopupChatNew::ShowUp();
        RunFrames(2);
        return popup;
    }
    int Rows() const {
        // -1 stands for a missing popup or list, so that a check for 0 rows cannot pass just
        // because there is no list.
        return popup && popup->scrollView ? static_cast<int>(popup->scrollView->adapter.size()) : -1;
    }
    // The row object shown for item index of the main list.
    ChatItem* Row(int index) const {
        engine::SceneObject* go = popup->scrollView->getGameObject(index);
        // Null when the list has no row object for that index, so tests assert the result before
        // they read from it.
        return go ? go->Get<ChatItem>() : nullptr;
    }
    float ListPosition() const { return popup->scrollView->getScrollRect()->verticalNormalizedPosition(); }
    // The place of the content in its own units. The normalized position is relative to the
    // content's length and changes when rows are added, even if nothing on screen moves, so only
    // this value can show that the list stayed put.
    engine::Vec2 ContentPlace() const {
        return popup->scrollView->getScrollRect()->content->anchoredPosition();
    }
    // Sets the text directly and presses send. The test of the length limit goes through the input
    // field's own typing instead, because the limit is what it checks there.
    void Type(const std::string& text) {
        popup->m_InputChat->SetText(text);
        popup->ButtonSendChatClick();
        RunFrames(2);
    }
    // Counts the three requests that carry a message, not the list fetches. The count runs over
    // everything sent in the test, so callers compare it with a value taken just before.
    int ChatRequests() const {
        int n = 0;
        for (int id : SentIds())
            n += id == DataSender::GLOBAL_CHAT || id == DataSender::CLAN_CHAT ||
                 id == DataSender::CHAT_PRIVATE_SERVER;
        return n;
    }

    PopupChatNew* popup = nullptr;
};

// The guild's dot is set in both cases, which shows that it does not influence the choice of the
// first tab and that opening another channel leaves it alone.
TEST_F(PopupChatNewTest, TheFirstTabIsTheAdministrationWhileItsRedDotIsSetElseTheWorld) {
    struct Case {
        bool adminDot;
        int tab;
        int history;
        bool input;
    };
    for (const Case c : {Case{true, PopupChatNew::TAB_ADMIN, DataSender::CHAT_ADMIN, false},
                         Case{false, PopupChatNew::TAB_WORLD, DataSender::GLOBAL_CHAT_LIST, true}}) {
        // Both cases share one store and one set of notifications. They are reset here so that the
        // second case starts without the first one's messages or dots.
        ChatDataManager::Clear();
        NotificationManager& notes = NotificationManager::Instance();
        notes.Reset();
        notes.EnableNotifyId(NotificationManager::ID_NOTIFY_CLAN_CHAT);
        if (c.adminDot) notes.EnableNotifyId(NotificationManager::ID_NOTIFY_CHAT_ADMIN);
        // Requests are counted over the whole test, so each case measures the difference from this
        // value.
        const int before = CountSent(c.history);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(popup->m_CurrentTabId, c.tab);
        EXPECT_EQ(CountSent(c.history), before + 1) << c.tab;
        EXPECT_EQ(popup->m_GroupInput->activeSelf(), c.input);
        EXPECT_EQ(popup->m_GroupInputBlock->activeSelf(), !c.input);
        // Only the main list shows, empty until the reply.
        EXPECT_TRUE(popup->scrollView->sceneObject()->activeSelf());
        EXPECT_FALSE(popup->scrollViewRecruit->sceneObject()->activeSelf());
        // The opened channel's dot and badge are gone; the guild's stay.
        EXPECT_FALSE(notes.ContainsNotifyId(NotificationManager::ID_NOTIFY_CHAT_ADMIN));
        EXPECT_FALSE(popup->m_GoNotifyAdmin->activeSelf());
        EXPECT_TRUE(popup->m_GoNotifyClan->activeSelf());
        EXPECT_TRUE(notes.ContainsNotifyId(NotificationManager::ID_NOTIFY_CLAN_CHAT));
        // The popup of this case has to be gone before the next one opens, or the next case would
        // start with two of them.
        engine::DestroyImmediate(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupChatNewTest,
       AFreshCacheIsShownAndFetchedWhenItTurnsTwentySecondsOldAStaleOneIsClearedAndFetched) {
    struct Case {
        double age;
        int rowsAtOnce;
        bool fetchedAtOnce;
        // Only read for the cases that start fresh. The stale cases fetch at once and leave it 0.
        float quietFor;  // seconds after opening with no fetch yet
    };
    // 19 and 20 stand on both sides of the limit: a list exactly 20 s old already counts as stale,
    // so its three rows are dropped and the fetch goes out on opening.
    for (const Case c :
         {Case{5, 3, false, 14.5f}, Case{19, 3, false, 0.5f}, Case{20, 0, true, 0}, Case{3600, 0, true, 0}}) {
        ChatDataManager::Clear();
        Cache(ChatCategory::CHAT_WORLD, Lines(1, 3), c.age);
        const int before = CountSent(DataSender::GLOBAL_CHAT_LIST);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Rows(), c.rowsAtOnce) << c.age;
        EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT_LIST), before + (c.fetchedAtOnce ? 1 : 0)) << c.age;
        if (!c.fetchedAtOnce) {
            // For age 5 this runs to an age of 19.5 s, and for age 19 also to 19.5 s, just short
            // of the limit.
            RunFor(c.quietFor);
            EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT_LIST), before) << c.age;
            // Both fresh cases are now 21 s old: 5 + 14.5 + 1.5 and 19 + 0.5 + 1.5. The extra
            // second leaves room for a check that runs once a second.
            RunFor(1.5f);
            EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT_LIST), before + 1) << c.age;
            // The fetch carries the channel's last message time.
            EXPECT_EQ(SentPayloads(DataSender::GLOBAL_CHAT_LIST).back().aLong(), Longs{1'000'003});
        }
        // From then on every 20 s.
        const int after = CountSent(DataSender::GLOBAL_CHAT_LIST);
        // No reply is delivered in this test, so the repeated fetch does not depend on an answer.
        // The next one has to fall between 19 s and 20.5 s from here.
        RunFor(19.f);
        EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT_LIST), after) << c.age;
        RunFor(1.5f);
        EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT_LIST), after + 1) << c.age;
        engine::DestroyImmediate(popup->sceneObject());
        RunFrames(1);
    }
}

// A reply is stored under the channel of its request id, whichever tab is open. Different row
// counts, 2 and 4, tell the two channels apart.
TEST_F(PopupChatNewTest, AReplyForAChannelNotOnScreenIsCachedWithoutChangingTheList) {
    ASSERT_NE(Open(), nullptr);
    Deliver(DataSender::GLOBAL_CHAT_LIST, History(Lines(1, 2)));
    RunFrames(1);
    EXPECT_EQ(Rows(), 2);
    // Messages 10 to 13, so the guild channel's last time becomes 1'000'013 while the world
    // channel keeps its own two lines.
    Deliver(DataSender::CLAN_CHAT_LIST, History(Lines(10, 4)));
    RunFrames(1);
    EXPECT_EQ(Rows(), 2);
    const ChatCategoryData& guild = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_GUILD);
    EXPECT_EQ(guild.CountChatLine(), 4);
    EXPECT_EQ(guild.m_LastReqTime, 1'000'013);
    EXPECT_EQ(ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_WORLD).CountChatLine(), 2);

    // The guild tab then shows the cache at once, without asking.
    const int before = CountSent(DataSender::CLAN_CHAT_LIST);
    // Hardly any time has passed since the guild reply came in, so its list is still fresh and the
    // tab has no reason to ask.
    popup->OnTabClick(PopupChatNew::TAB_GUILD);
    RunFrames(1);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(CountSent(DataSender::CLAN_CHAT_LIST), before);
}

TEST_F(PopupChatNewTest, AnEmptyReplyChangesNothingAndAnUnknownTabIsIgnored) {
    ASSERT_NE(Open(), nullptr);
    Deliver(DataSender::GLOBAL_CHAT_LIST, History(Lines(1, 2)));
    RunFrames(1);
    ChatCategoryData& world = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_WORLD);
    const int64_t last = world.m_LastReqTime;
    // The last message time must survive an empty reply, because the next fetch carries it. If it
    // fell back to 0, that fetch would name the wrong starting point.
    Deliver(DataSender::GLOBAL_CHAT_LIST, History({}));
    RunFrames(1);
    EXPECT_EQ(world.m_LastReqTime, last);
    EXPECT_EQ(Rows(), 2);

    // 9 is no tab of the popup, so no channel belongs to it. The current chat data is then null,
    // and code that runs after a tab change has to allow for that.
    popup->OnTabClick(9);
    RunFrames(1);
    EXPECT_EQ(popup->GetCurrentChatData(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "-------- ERRROR: Null chat data for tab 9"));
}

TEST_F(PopupChatNewTest, EachWritableTabSendsItsOwnRequestAndTheReadOnlyTabsNeverSend) {
    struct Case {
        int tab;
        int sent;  // 0: nothing
    };
    ASSERT_NE(Open(), nullptr);
    for (const Case c : {Case{PopupChatNew::TAB_WORLD, DataSender::GLOBAL_CHAT},
                         Case{PopupChatNew::TAB_GUILD, DataSender::CLAN_CHAT},
                         Case{PopupChatNew::TAB_SERVER, DataSender::CHAT_PRIVATE_SERVER},
                         Case{PopupChatNew::TAB_RECRUIT, 0}, Case{PopupChatNew::TAB_ADMIN, 0}}) {
        popup->OnTabClick(c.tab);
        RunFrames(1);
        // A recognisable value in the open tab's own channel. Seeing 777 in the request shows that
        // the time was read from the channel that is on screen.
        ChatDataManager::Instance().GetChatData(popup->GetCurrentChatData()->m_ChatCategory).m_LastReqTime =
            777;
        const int before = ChatRequests();
        Type("  hello there  ");
        // The field is emptied on the read-only tabs too, although nothing was sent there.
        EXPECT_EQ(popup->m_InputChat->text(), "") << c.tab;
        EXPECT_EQ(ChatRequests(), before + (c.sent ? 1 : 0)) << c.tab;
        if (!c.sent) continue;
        const auto sent = SentPayloads(c.sent);
        ASSERT_FALSE(sent.empty());
        // The numbers go in this order: the channel's last message time, then the message type.
        // The text goes separately, with the blanks at both ends removed and the one inside kept.
        EXPECT_EQ(sent.back().aLong(), (Longs{777, ChatModel::TYPE_MSG_NORMAL})) << c.tab;
        EXPECT_EQ(sent.back().aString(), std::vector<std::string>{"hello there"}) << c.tab;
    }
    // Blank input sends nothing.
    popup->OnTabClick(PopupChatNew::TAB_WORLD);
    // The world tab is open again at this point. The loop ended on the administration tab, which
    // never sends, so blank input there would prove nothing.
    const int before = ChatRequests();
    Type("   ");
    EXPECT_EQ(ChatRequests(), before);
}

TEST_F(PopupChatNewTest, TheInputTakesAMessageUpToItsLimitAndSendsNoMore) {
    ASSERT_NE(Open(), nullptr);
    // The cases below take their lengths from the constant, so the field has to use that same
    // constant before they mean anything.
    ASSERT_EQ(popup->m_InputChat->characterLimit(), ChatCategoryData::kMaxTypedLength);
    const size_t limit = static_cast<size_t>(ChatCategoryData::kMaxTypedLength);
    struct Case {
        const char* name;
        std::string typed;
        std::string sent;
    };
    const std::string e = "\xC3\xA9";  // two bytes, one UTF-16 unit
    std::string accents;
    // Fifty letters more than fit, each two bytes long. The limit counts letters here, not bytes,
    // so the expected text is cut at limit * 2 bytes. A cut by bytes would keep only half as many
    // letters.
    for (size_t i = 0; i < limit + 50; ++i) accents += e;
    const std::vector<Case> cases = {
        {"at the limit", std::string(limit, 'a'), std::string(limit, 'a')},
        {"far past it", std::string(20'000, 'b'), std::string(limit, 'b')},
        {"two-byte letters", accents, accents.substr(0, limit * e.size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The field is made active first, because the text then goes in through its typing path,
        // where the limit applies.
        popup->m_InputChat->ActivateInputField();
        popup->m_InputChat->Type(c.typed);
        popup->ButtonSendChatClick();
        RunFrames(1);
        const auto sent = SentPayloads(DataSender::GLOBAL_CHAT);
        ASSERT_FALSE(sent.empty());
        // Each case uses a different letter, so a payload left from the case before cannot match
        // by accident.
        EXPECT_EQ(sent.back().aString(), std::vector<std::string>{c.sent});
    }
}

TEST_F(PopupChatNewTest, ACommandTextIsNeverSentAndOrdinaryTextIs) {
    ASSERT_NE(Open(), nullptr);
    // The three texts cover a plain command, one with blanks around it and mixed case, and an
    // arbitrary name. What decides is the start "kv_" after trimming, in either case, not a list
    // of known commands.
    for (const char* text : {"kv_limbeq", "  KV_Trame_Up ", "kv_anything"}) {
        Type(text);
        EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT), 0) << text;
    }
    // The same two letters without the underscore are ordinary text and go out, which brings the
    // count from 0 to 1.
    Type("kv is fine");
    EXPECT_EQ(CountSent(DataSender::GLOBAL_CHAT), 1);
}

TEST_F(PopupChatNewTest, TheSendsReplyIsShownAsTheChannelsNewMessages) {
    ASSERT_NE(Open(), nullptr);
    Deliver(DataSender::GLOBAL_CHAT_LIST, History(Lines(1, 2)));
    RunFrames(1);
    Type("my line");
    // The answer to a send holds only the new message and is added to the two lines already there,
    // giving three rows. Sender 42 has to be the player's own id, or the row would take the other
    // template.
    Deliver(DataSender::GLOBAL_CHAT, History({{3, 42}}));
    RunFrames(1);
    ASSERT_EQ(Rows(), 3);
    ASSERT_NE(Row(2), nullptr);
    EXPECT_EQ(Row(2)->modelCache->msgId, 3);
    // The player's own message takes the own row template.
    EXPECT_EQ(popup->scrollView->getElementPrefab(2)->name(), "ChatItemMine");
    EXPECT_EQ(popup->scrollView->getElementPrefab(0)->name(), "ChatItem");
}

TEST_F(PopupChatNewTest, EachRowTakesTheHeightItsMeasuringRowGivesIt) {
    pbdson::ChatMsg shortLine = ChatMsgOf({1, 7});
    pbdson::ChatMsg longLine = ChatMsgOf({2, 7});
    std::string words;
    // Sixty times five characters gives 300, well past one line.
    for (int i = 0; i < 60; ++i) words += "word ";
    longLine.set_message(words);
    pbdson::ChatMsg battle = ChatMsgOf({3, 7, ChatModel::TYPE_MSG_SHARE_BATTLE, {5}});
    Cache(ChatCategory::CHAT_WORLD, {}, 1);
    // The store was first filled with nothing at an age of 1 s, so these messages count as fresh
    // and the popup shows them on opening without waiting for a reply. The last argument is the
    // channel's last message time.
    ChatDataManager::Instance().AddChat(
        ChatCategory::CHAT_WORLD,
        {std::make_shared<ChatModel>(shortLine), std::make_shared<ChatModel>(longLine),
         std::make_shared<ChatModel>(battle)},
        3);
    ASSERT_NE(Open(), nullptr);
    const auto& sizes = popup->scrollView->listCellSize;
    ASSERT_EQ(sizes.size(), 3u);
    // A text past the row's limit wraps onto more lines; a shared battle makes room for its button.
    EXPECT_GT(sizes[0].y, 0);
    EXPECT_GT(sizes[1].y, sizes[0].y);
    // The battle's text is as short as the first line's, so the extra height can only come from
    // what a shared battle adds to the row.
    EXPECT_GT(sizes[2].y, sizes[0].y);
}

TEST_F(PopupChatNewTest, ScrolledUpAReplyAddsRowsWithoutMovingWithinTheLastFiveHundredthsItFollows) {
    // Thirty rows, so that the list is longer than its window and has somewhere to scroll.
    Cache(ChatCategory::CHAT_WORLD, Lines(1, 30), 1);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Rows(), 30);
    // Position 0 is the end of the list, where the newest message stands. The popup opens there.
    EXPECT_LT(ListPosition(), 0.001f);

    struct Case {
        float position;
        bool follows;
    };
    // The id of the next message to deliver. Ids start at 1 without gaps, so the row count is
    // always next - 1: after the first reply next is 36 and there are 35 rows.
    int next = 31;
    for (const Case c : {Case{0.5f, false}, Case{0.2f, false}, Case{0.04f, true}, Case{0.0f, true}}) {
        popup->scrollView->getScrollRect()->SetNormalizedPosition({0, c.position});
        // Lets the scroll settle before the place is recorded, so that a later difference can only
        // come from the reply.
        RunFrames(1);
        const engine::Vec2 place = ContentPlace();
        Deliver(DataSender::GLOBAL_CHAT_LIST, History(Lines(next, 5)));
        RunFrames(1);
        next += 5;
        EXPECT_EQ(Rows(), next - 1) << c.position;
        if (c.follows) {
            EXPECT_LT(ListPosition(), 0.001f) << c.position;
        } else {
            EXPECT_FLOAT_EQ(ContentPlace().y, place.y) << c.position;
            // The list must also stay outside the range in which it follows. Otherwise the next
            // reply would pull a reader who had scrolled up down to the end.
            EXPECT_GT(ListPosition(), PopupChatNew::kFollowBelow) << c.position;
        }
    }
}

TEST_F(PopupChatNewTest, ASharedBattlesReplayAsksForTheBattleAndPlaysItBackToTheHub) {
    // Row 0 is a battle with its id, row 1 a battle without any numbers, and row 2 an ordinary
    // line.
    Cache(
        ChatCategory::CHAT_WORLD,
        {{1, 7, ChatModel::TYPE_MSG_SHARE_BATTLE, {97001}}, {2, 7, ChatModel::TYPE_MSG_SHARE_BATTLE}, {3, 7}},
        1);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Rows(), 3);
    ChatItem* battle = Row(0);
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(battle->action1CB);
    ASSERT_TRUE(battle->btn_Act1);
    EXPECT_TRUE(battle->btn_Act1->activeSelf());
    EXPECT_EQ(battle->m_TextAct1->text(), "Replay");
    // A plain row has no replay.
    ASSERT_NE(Row(2), nullptr);
    EXPECT_FALSE(Row(2)->btn_Act1->activeSelf());

    // Without battle data nothing is asked.
    ASSERT_NE(Row(1), nullptr);
    ASSERT_TRUE(Row(1)->action1CB);
    Row(1)->action1CB(Row(1)->modelCache);
    // A copy, so that the message in the store keeps its state. Its numbers are present but empty
    // here, whereas row 1 never had them set. Both forms have to end in the log entry and not in a
    // request.
    auto empty = std::make_shared<ChatModel>(*Row(1)->modelCache);
    empty->otherInfo = pbdson::CommonVector();
    popup->ReplayClick(empty);
    RunFrames(1);
    EXPECT_EQ(CountSent(DataSender::BATTLE_REPLAY), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Data Null!"));

    // The request carries the battle id from the message's numbers and nothing else.
    battle->action1CB(battle->modelCache);
    RunFrames(1);
    ASSERT_EQ(SentPayloads(DataSender::BATTLE_REPLAY).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::BATTLE_REPLAY)[0].aLong(), Longs{97001});

    pbdson::PbListBattleResult record;
    record.set_battleMode(1);
    record.set_teamWin(1);
    // One empty battle is enough for a record that can be played back.
    record.aBattle().emplace_back();
    Deliver(DataSender::BATTLE_REPLAY, NetworkController::Selialize(record));
    RunFrames(1);
    ASSERT_TRUE(StaticData::m_ListBattleData);
    EXPECT_TRUE(StaticData::m_ListBattleData->m_IsReplay);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "Home2Scene");
}

TEST_F(PopupChatNewTest, AddFriendFromARowSendsTheSendersId) {
    Cache(ChatCategory::CHAT_WORLD, {{1, 7}}, 1);
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Row(0), nullptr);
    // An unset callback would throw when called, so it is asserted before use. The same holds for
    // the row callbacks in the other tests.
    ASSERT_TRUE(Row(0)->addFriendCB);
    Row(0)->addFriendCB(Row(0)->modelCache->userId);
    RunFrames(1);
    ASSERT_EQ(SentPayloads(DataSender::FRIEND_APPLY).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::FRIEND_APPLY)[0].aLong(), Longs{7});
}

TEST_F(PopupChatNewTest, JoiningARecruitingGuildDependsOnThePlayersGuild) {
    // Filled once for all four cases. Each case runs only a few frames, so the message stays fresh
    // and is on screen whenever the tab opens.
    Cache(ChatCategory::CHAT_RECRUIT, {{1, 7, ChatModel::TYPE_MSG_CLAN_RECRUIT, {}, 7001}}, 1);
    struct Case {
        int guildId;
        const char* toast;  // null: the guild search opens
    };
    // The recruiting guild is 7001. A player in guild 5 is in another one, a player in 7001 is
    // already a member, and both -1 and 0 count as having no guild.
    for (const Case c : {Case{5, "MISC_2_MSG_JOINED_OTHER_GUILD"}, Case{7001, "MISC_2_MSG_GUILD_JOINED"},
                         Case{-1, nullptr}, Case{0, nullptr}}) {
        GameContext::GetIntance().m_GuildId = c.guildId;
        ASSERT_NE(Open(), nullptr);
        popup->OnTabClick(PopupChatNew::TAB_RECRUIT);
        RunFrames(1);
        EXPECT_TRUE(popup->scrollViewRecruit->sceneObject()->activeSelf());
        EXPECT_FALSE(popup->scrollView->sceneObject()->activeSelf());
        ASSERT_EQ(popup->scrollViewRecruit->adapter.size(), 1u);
        // Recruiting messages have a list of their own, so the row is taken from there and not
        // through Row, which reads the main list.
        engine::SceneObject* go = popup->scrollViewRecruit->getGameObject(0);
        ASSERT_NE(go, nullptr);
        ChatItem* row = go->Get<ChatItem>();
        ASSERT_TRUE(row && row->action1CB);
        EXPECT_EQ(row->m_TextAct1->text(), "Join guild");
        const int toasts = Toast::ShownCount();
        row->action1CB(row->modelCache);
        RunFrames(2);
        engine::SceneObject* search = engine::SceneObject::Find("PopupCreateGuild(Clone)");
        if (c.toast) {
            EXPECT_EQ(Toast::ShownCount(), toasts + 1) << c.guildId;
            EXPECT_EQ(Toast::LastText(), I2LanguagesHelper::GetTranslation(c.toast)) << c.guildId;
            EXPECT_EQ(search, nullptr) << c.guildId;
        } else {
            EXPECT_EQ(Toast::ShownCount(), toasts) << c.guildId;
            ASSERT_NE(search, nullptr) << c.guildId;
            // The next case looks for the search popup by name and would otherwise find this one.
            engine::DestroyImmediate(search);
        }
        engine::DestroyImmediate(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupChatNewTest, AHeroSharesDetailsShowTheStaticHeroWithTheSharedLevelStarAndStats) {
    PopupHeroBriefInfo::RegisterTemplate();
    auto known = std::make_shared<HeroModel>();
    // The key under which the shared hero is looked up. The message names it as hero id 3, while
    // 77101 is the id of the sender's own copy.
    known->m_HeroKey = 3;
    known->m_HeroName = "Mira";
    DbManager::GetInstance().m_ListHeroModel.push_back(known);

    pbdson::ChatMsg msg = ChatMsgOf({1, 7, ChatModel::TYPE_MSG_SHOW_HERO});
    pbdson::PbTeamHeroInfo hero;
    hero.set_id(77101);
    hero.set_heroId(3);
    hero.set_level(120);
    hero.set_star(8);
    // Index 4 is not a stat; the list stops before 14 entries.
    hero.point() = {5200, 1400, 38000, 210, 999, 35, 120, 80, 150, 180, 40, 12, 25};
    msg.set_hero(hero);
    Cache(ChatCategory::CHAT_WORLD, {}, 1);
    ChatDataManager::Instance().AddChat(ChatCategory::CHAT_WORLD, {std::make_shared<ChatModel>(msg)}, 1);
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Row(0), nullptr);
    ASSERT_TRUE(Row(0)->actionTextCB);
    Row(0)->actionTextCB(Row(0)->modelCache);
    RunFrames(2);
    auto* brief = engine::SceneObject::FindFirst<PopupHeroBriefInfo>();
    ASSERT_NE(brief, nullptr);
    ASSERT_TRUE(brief->m_HeroModel);
    const HeroModel& shown = *brief->m_HeroModel;
    // The popup must show a copy. Writing the shared level and stats into the table's model would
    // change that hero everywhere it is used.
    EXPECT_NE(&shown, known.get());
    EXPECT_EQ(shown.m_HeroKey, 3);
    EXPECT_EQ(shown.m_HeroId, 77101);
    EXPECT_EQ(shown.m_Level, 120);
    EXPECT_EQ(shown.m_Star, 8);
    // Indexes 0 to 3 of the shared list give these four stats in order. The 999 at index 4 is
    // passed over, and index 5 gives the skill damage of 35.
    EXPECT_EQ(shown.mp_Attack, 5200);
    EXPECT_EQ(shown.mp_Armor, 1400);
    EXPECT_EQ(shown.mp_Hp, 38000);
    EXPECT_EQ(shown.mp_Speed, 210);
    EXPECT_FLOAT_EQ(shown.mp_SkillDamage, 35);
    EXPECT_FLOAT_EQ(shown.mp_Crit, 150);
    // None of the thirteen shared numbers reaches this stat, so it has to read 0 without the list
    // being read past its end.
    EXPECT_FLOAT_EQ(shown.mp_HolyDamage, 0);
    EXPECT_FLOAT_EQ(shown.mp_ReduceDamage, 25);
    // The static model is left as it was.
    EXPECT_EQ(known->m_Level, 1);

    // A hero the tables do not know shows nothing.
    engine::Destroy(brief->sceneObject());
    // The first popup has to be gone by the last check, which looks for any popup of this type.
    RunFrames(1);
    auto unknown = std::make_shared<ChatModel>(*Row(0)->modelCache);
    unknown->infoHero->set_heroId(4040);
    popup->ActionTextClick(unknown);
    RunFrames(2);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupHeroBriefInfo>(), nullptr);
}

TEST_F(PopupChatNewTest, TheSettingsBoxOpensFromItsButtonAndClosesFromItsBackground) {
    ASSERT_NE(Open(), nullptr);
    // Lets the opening slide finish, so that the clicks below reach their buttons.
    RunFor(0.5f);
    const std::string box = "Canvas/PopupChatNew(Clone)/Content/BoxChatSetting";
    EXPECT_FALSE(Shows(box));
    ASSERT_TRUE(Click("Canvas/PopupChatNew(Clone)/Content/ButtonSetting"));
    EXPECT_TRUE(Shows(box));
    ASSERT_TRUE(Click(box + "/Background"));
    EXPECT_FALSE(Shows(box));
}

TEST_F(PopupChatNewTest, ClosingSlidesOutAndDestroysThePopupOnceASecondCloseDoesNothing) {
    ASSERT_NE(Open(), nullptr);
    RunFor(0.5f);
    // A reference that turns false when its object is destroyed. The plain pointer cannot tell,
    // and must not be used after that.
    engine::Ref<PopupChatNew> ref(popup);
    popup->ButtonCloseClick();
    // Both calls come in the same frame, while the popup still exists, so the second one meets a
    // close that is already under way.
    popup->ButtonCloseClick();
    // After 0.2 s the popup is still sliding and alive. After 0.4 s in all it is gone.
    RunFor(0.2f);
    EXPECT_TRUE(ref);
    RunFor(0.2f);
    EXPECT_FALSE(ref);
}

}  // namespace
