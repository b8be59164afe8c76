/*
 * Tests the registry of lit notification ids, which keeps ids up to 10000 in a server list and
 * higher ones in a client list. Enabling, removing and looking up an id choose the list by that
 * same comparison, while SetListNotifyId replaces the server list alone. The tests read both list
 * fields directly, so order and duplicates are checked as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/testing/EngineFixture.h"
#include "frame/gates/NotificationManager.h"

namespace {

class NotificationManagerTest : public engine::testing::EngineFixture {
protected:
    NotificationManager& dots = NotificationManager::Instance();
};

TEST_F(NotificationManagerTest, OneTestAboveTenThousandPicksTheClientList) {
    for (int id : {1, 9999, 10000}) {
        dots.EnableNotifyId(id);
        EXPECT_TRUE(dots.ContainsNotifyId(id)) << id;
    }
    for (int id : {10001, 10006, 20000}) {
        dots.EnableNotifyId(id);
        EXPECT_TRUE(dots.ContainsNotifyId(id)) << id;
    }
    EXPECT_EQ(dots.m_ListNotifyId, (std::vector<int>{1, 9999, 10000}));
    EXPECT_EQ(dots.m_ListNotifyIdClient, (std::vector<int>{10001, 10006, 20000}));

    // The same id in the wrong list is not seen.
    dots.m_ListNotifyId.push_back(10001);
    dots.m_ListNotifyIdClient.push_back(10000);
    // 10000 is looked for in the server list and 10001 in the client list, so each removal takes
    // the copy stored in the right place. The misplaced copies stay behind, and the lookups below
    // do not find them.
    dots.RemoveNotifyId(10000);
    dots.RemoveNotifyId(10001);
    EXPECT_EQ(dots.m_ListNotifyId, (std::vector<int>{1, 9999, 10001}));
    EXPECT_EQ(dots.m_ListNotifyIdClient, (std::vector<int>{10006, 20000, 10000}));
    EXPECT_FALSE(dots.ContainsNotifyId(10000));
    EXPECT_FALSE(dots.ContainsNotifyId(10001));
}

TEST_F(NotificationManagerTest, AServerListHoldingAnIdTwiceStaysLitAfterOneRemoval) {
    dots.SetListNotifyId(std::vector<int>{5, 7, 5});
    // Enabling an id that is already listed adds nothing, yet the duplicate that came with the
    // list is kept.
    dots.EnableNotifyId(5);
    EXPECT_EQ(dots.m_ListNotifyId, (std::vector<int>{5, 7, 5}));
    // Removal takes the first match only: 5,7,5 becomes 7,5 and the id is still lit.
    dots.RemoveNotifyId(5);
    EXPECT_TRUE(dots.ContainsNotifyId(5));
    EXPECT_EQ(dots.m_ListNotifyId, (std::vector<int>{7, 5}));
    dots.RemoveNotifyId(5);
    dots.RemoveNotifyId(5);  // absent: no error
    EXPECT_FALSE(dots.ContainsNotifyId(5));
}

TEST_F(NotificationManagerTest, TheServerListIsReplacedAndANullListEmptiesItWithoutTouchingClientIds) {
    dots.EnableNotifyId(3);
    dots.EnableNotifyId(10004);
    dots.SetListNotifyId(std::vector<int>{12, 19});
    EXPECT_EQ(dots.m_ListNotifyId, (std::vector<int>{12, 19}));
    EXPECT_FALSE(dots.ContainsNotifyId(3));
    EXPECT_TRUE(dots.ContainsNotifyId(10004));

    dots.SetListNotifyId(nullptr);
    EXPECT_TRUE(dots.m_ListNotifyId.empty());
    EXPECT_EQ(dots.m_ListNotifyIdClient, (std::vector<int>{10004}));

    // Unlike a null server list, a reset clears the client ids too.
    dots.Reset();
    EXPECT_TRUE(dots.m_ListNotifyIdClient.empty());
}

TEST_F(NotificationManagerTest, PrintsEachListAsOneLineOfIds) {
    dots.SetListNotifyId(std::vector<int>{5, 15, 5});
    dots.EnableNotifyId(10002);
    dots.EnableNotifyId(10005);
    dots.PrintListNotification();
    dots.PrintListNotificationClient();
    // Read from the end because the log may hold earlier lines; the two prints must be the last
    // two, in call order.
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[log.Lines().size() - 2].text, "5,15,5");
    EXPECT_EQ(log.Lines().back().text, "10002,10005");
}

TEST_F(NotificationManagerTest, EngineShutdownLeavesNoDotLit) {
    dots.EnableNotifyId(5);
    dots.EnableNotifyId(10001);
    engine::Engine::Shutdown();
    // Fetched again so that the check does not rest on the reference taken before the shutdown.
    EXPECT_TRUE(NotificationManager::Instance().m_ListNotifyId.empty());
    EXPECT_TRUE(NotificationManager::Instance().m_ListNotifyIdClient.empty());
}

}  // namespace
