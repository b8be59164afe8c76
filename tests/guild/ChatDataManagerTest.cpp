// The chat store: a channel's data made once on first use, already due for a request, and marked due
// again by back-dating it an hour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "guild/ChatDataManager.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/models/ChatModel.h"

namespace {

class ChatDataManagerTest : public engine::testing::EngineFixture {
protected:
    // The store is reached through a shared instance, so it is emptied here to keep one test's
    // channels out of the next.
    void TearDown() override {
        ChatDataManager::Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(ChatDataManagerTest, AChannelIsMadeOnceOnFirstUseAnHourOld) {
    // The clock is set before the first lookup because a new channel's age is counted back from
    // that moment: 10,000,000 - 3,600,000 = 6,400,000.
    SetUtcNowMs(10'000'000);
    ChatCategoryData& world = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_WORLD);
    EXPECT_EQ(world.m_ChatCategory, ChatCategory::CHAT_WORLD);
    EXPECT_EQ(world.m_LastReqTime, 0);
    EXPECT_EQ(world.m_TimeSetDataAtClient, 10'000'000 - ChatCategoryData::kOneHourMs);

    world.m_LastReqTime = 555;
    // A second lookup returns the same record, so the 555 written through the first reference is
    // seen here.
    EXPECT_EQ(ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_WORLD).m_LastReqTime, 555);
    ChatCategoryData& guild = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_GUILD);
    EXPECT_EQ(guild.m_ChatCategory, ChatCategory::CHAT_GUILD);
    EXPECT_EQ(guild.m_LastReqTime, 0);

    ChatDataManager::Clear();
    // The channel is looked up again and not read through the world reference, which was taken
    // before the store was cleared.
    EXPECT_EQ(ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_WORLD).m_LastReqTime, 0);
}

TEST_F(ChatDataManagerTest, MarkingAChannelBackDatesItAnHourFromNowAndKeepsItsLastRequest) {
    SetUtcNowMs(50'000'000);
    ChatCategoryData& guild = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_GUILD);
    guild.m_LastReqTime = 42;
    // This is one second before the clock's 50,000,000, so the channel counts as fresh until it is
    // marked.
    guild.m_TimeSetDataAtClient = 49'999'000;
    SetUtcNowMs(60'000'000);
    guild.MarkNeedRequestChat();
    // The hour is taken from the clock at the time of marking, not from the old stamp: 60,000,000
    // - 3,600,000 = 56,400,000.
    EXPECT_EQ(guild.m_TimeSetDataAtClient, 60'000'000 - ChatCategoryData::kOneHourMs);
    EXPECT_EQ(guild.m_LastReqTime, 42);
}

}  // namespace

namespace {

// An empty text is replaced by "m" and the id, so Msg(7, 1) says "m7".
std::shared_ptr<ChatModel> Msg(int msgId, int64_t reqTime, std::string text = "") {
    auto m = std::make_shared<ChatModel>();
    m->msgId = msgId;
    m->reqTime = reqTime;
    m->message = text.empty() ? "m" + std::to_string(msgId) : std::move(text);
    return m;
}

// Ids and request times both rise by one: Msgs(981, 30) runs from id 981 at time 1981 to id 1010
// at time 2010. The tests pass that last time to AddChat as the request time.
std::vector<std::shared_ptr<ChatModel>> Msgs(int first, int count) {
    std::vector<std::shared_ptr<ChatModel>> out;
    for (int i = 0; i < count; ++i) out.push_back(Msg(first + i, 1000 + first + i));
    return out;
}

std::vector<int> IdsOf(const std::vector<std::shared_ptr<ChatModel>>& messages) {
    std::vector<int> ids;
    for (const auto& m : messages) ids.push_back(m->msgId);
    return ids;
}

class ChatChannelTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        ChatDataManager::Clear();
        EngineFixture::TearDown();
    }
    // The tests go on using this reference after Clear(), so the instance has to outlive the call.
    ChatDataManager& chat = ChatDataManager::Instance();
};

TEST_F(ChatChannelTest, ANewChannelIsStaleUntilFilledAndFreshAfter) {
    SetUtcNowMs(100'000'000);
    ChatCategoryData& world = chat.GetChatData(ChatCategory::CHAT_WORLD);
    // A new channel is back-dated by 3600 s; comparing with 3599 leaves room for rounding.
    EXPECT_GT(world.ElapsedSecondFromLastChatData(), 3599.0);
    EXPECT_EQ(world.CountChatLine(), 0);
    chat.AddChat(ChatCategory::CHAT_WORLD, Msgs(1, 2), 1002);
    // Adding messages stamps the channel with the current time, which brings its age to zero.
    EXPECT_NEAR(world.ElapsedSecondFromLastChatData(), 0.0, 1e-9);
    SetUtcNowMs(100'005'000);
    EXPECT_NEAR(world.ElapsedSecondFromLastChatData(), 5.0, 1e-9);
    EXPECT_EQ(world.m_LastReqTime, 1002);
    EXPECT_EQ(world.CountChatLine(), 2);
}

TEST_F(ChatChannelTest, TheLastLinesAreTheNewestOldestFirst) {
    // Asking for more lines than are held gives all of them, and asking for zero or fewer gives
    // none.
    struct Case {
        int held, asked;
        std::vector<int> ids;
    } const cases[] = {
        {0, 3, {}}, {2, 3, {1, 2}}, {3, 3, {1, 2, 3}}, {5, 3, {3, 4, 5}}, {5, 0, {}}, {5, -1, {}},
    };
    for (const Case& c : cases) {
        ChatDataManager::Clear();
        // With nothing held, no message is added and the lookup below makes the empty channel
        // itself.
        if (c.held > 0) chat.AddChat(ChatCategory::CHAT_GUILD, Msgs(1, c.held), 9);
        EXPECT_EQ(IdsOf(chat.GetChatData(ChatCategory::CHAT_GUILD).GetLastChatLine(c.asked)), c.ids)
            << c.held << " held, " << c.asked << " asked";
    }
}

TEST_F(ChatChannelTest, AChannelKeepsItsNewestThousandAndSkipsARepeatedId) {
    chat.AddChat(ChatCategory::CHAT_WORLD, Msgs(1, 990), 1990);
    // Ids 981-990 come again with 20 new ones: only the new ones are added.
    chat.AddChat(ChatCategory::CHAT_WORLD, Msgs(981, 30), 2010);
    ChatCategoryData& world = chat.GetChatData(ChatCategory::CHAT_WORLD);
    // 990 held and 20 new make 1010; the limit of 1000 drops the ten oldest, so the front becomes
    // id 11.
    ASSERT_EQ(world.CountChatLine(), 1000);
    EXPECT_EQ(world.m_ListChatModel.front()->msgId, 11);
    EXPECT_EQ(world.m_ListChatModel.back()->msgId, 1010);
    EXPECT_EQ(world.m_LastReqTime, 2010);
    // A repeat within one reply is skipped too; other channels are untouched.
    chat.AddChat(ChatCategory::CHAT_WORLD, {Msg(2000, 1), Msg(2000, 2)}, 2011);
    EXPECT_EQ(world.m_ListChatModel.back()->msgId, 2000);
    // Time 1 belongs to the first of the two messages with id 2000, so the earlier one is kept.
    EXPECT_EQ(world.m_ListChatModel.back()->reqTime, 1);
    // The line before it is still 1010, so the pair added a single line.
    EXPECT_EQ(world.m_ListChatModel[world.m_ListChatModel.size() - 2]->msgId, 1010);
    EXPECT_EQ(chat.GetChatData(ChatCategory::CHAT_HOT).CountChatLine(), 0);
}

TEST_F(ChatChannelTest, MessagesWithoutAnIdAreAllKept) {
    // These messages share id 0, which must not count as a repeat, or only the first would stay.
    chat.AddChat(ChatCategory::CHAT_SERVER, {Msg(0, 1, "a"), Msg(0, 2, "b")}, 2);
    chat.AddChat(ChatCategory::CHAT_SERVER, {Msg(0, 3, "c")}, 3);
    EXPECT_EQ(chat.GetChatData(ChatCategory::CHAT_SERVER).CountChatLine(), 3);
}

TEST_F(ChatChannelTest, AReplyIsReadInOrderAndAnEmptyOneKeepsTheLastTime) {
    pbdson::ChatHistory history;
    for (int i = 1; i <= 3; ++i) {
        pbdson::ChatMsg m;
        m.set_msgId(i);
        m.set_reqTime(5000 + i);
        m.set_message("line " + std::to_string(i));
        history.aChat().push_back(m);
    }
    const engine::Bytes bytes = NetworkController::Selialize(history);
    auto read = ChatDataManager::ReadChatHistory(&bytes);
    EXPECT_EQ(IdsOf(read), (std::vector<int>{1, 2, 3}));
    // The time comes from the last message read; the second argument, 77, is handed back only when
    // there are no messages.
    EXPECT_EQ(ChatDataManager::LastReqTimeOf(read, 77), 5003);
    EXPECT_EQ(ChatDataManager::LastReqTimeOf({}, 77), 77);
    const engine::Bytes empty = NetworkController::Selialize(pbdson::ChatHistory{});
    EXPECT_TRUE(ChatDataManager::ReadChatHistory(&empty).empty());
    EXPECT_TRUE(ChatDataManager::ReadChatHistory(nullptr).empty());
    // Bytes that cannot be read as a history give an empty list, the same result as a null
    // pointer.
    const engine::Bytes junk{0xff, 0xff, 0xff};
    EXPECT_TRUE(ChatDataManager::ReadChatHistory(&junk).empty());
}

}  // namespace
