// The chat store: a channel's data made once on first use, already due for a request, and marked due
// again by back-dating it an hour.
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "guild/ChatDataManager.h"

namespace {

class ChatDataManagerTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        ChatDataManager::Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(ChatDataManagerTest, AChannelIsMadeOnceOnFirstUseAnHourOld) {
    SetUtcNowMs(10'000'000);
    ChatCategoryData& world = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_WORLD);
    EXPECT_EQ(world.m_ChatCategory, ChatCategory::CHAT_WORLD);
    EXPECT_EQ(world.m_LastReqTime, 0);
    EXPECT_EQ(world.m_TimeSetDataAtClient, 10'000'000 - ChatCategoryData::kOneHourMs);

    world.m_LastReqTime = 555;
    EXPECT_EQ(ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_WORLD).m_LastReqTime, 555);
    ChatCategoryData& guild = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_GUILD);
    EXPECT_EQ(guild.m_ChatCategory, ChatCategory::CHAT_GUILD);
    EXPECT_EQ(guild.m_LastReqTime, 0);

    ChatDataManager::Clear();
    EXPECT_EQ(ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_WORLD).m_LastReqTime, 0);
}

TEST_F(ChatDataManagerTest, MarkingAChannelBackDatesItAnHourFromNowAndKeepsItsLastRequest) {
    SetUtcNowMs(50'000'000);
    ChatCategoryData& guild = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_GUILD);
    guild.m_LastReqTime = 42;
    guild.m_TimeSetDataAtClient = 49'999'000;
    SetUtcNowMs(60'000'000);
    guild.MarkNeedRequestChat();
    EXPECT_EQ(guild.m_TimeSetDataAtClient, 60'000'000 - ChatCategoryData::kOneHourMs);
    EXPECT_EQ(guild.m_LastReqTime, 42);
}

}  // namespace
