/*
 * Builds shop notices from JSON text and checks the event fields and the reward preview. The
 * rewards arrive as a JSON array inside a string, so they are parsed separately and can fail while
 * the rest of the notice stands. Whatever cannot be read keeps its default: -1 for the numbers,
 * null for the preview.
 */
#include <gtest/gtest.h>

#include "state/DbFixture.h"
#include "state/bonus/BonusModel.h"
#include "state/context/ShopNotification.h"

namespace {

using engine::LogType;

class ShopNotificationTest : public DbFixture {};

TEST_F(ShopNotificationTest, ReadsTheNoticeAndItsRewardPreview) {
    // The event type is accepted as quoted text. The items are read in groups of differing length:
    // 1,500 gives a consumable with amount 500, and 6,2001,3 gives one piece of equipment.
    ShopNotification notice(
        R"({"eventId":12,"eventType":"3","image":"http://img/x.png","imgTxt":"Sale","items":"[1,500,6,2001,3]"})");

    EXPECT_EQ(notice.m_DataEventId, 12);
    EXPECT_EQ(notice.m_DataEventType, 3);
    EXPECT_EQ(notice.urlImage, "http://img/x.png");
    EXPECT_EQ(notice.m_TextBanner, "Sale");
    ASSERT_NE(notice.bm, nullptr);
    ASSERT_EQ(notice.bm->m_LstBonusConsumable.size(), 1u);
    EXPECT_EQ(notice.bm->m_LstBonusConsumable[0].m_NumberAdd, 500);
    ASSERT_EQ(notice.bm->m_LstBonusEquipment.size(), 1u);
    EXPECT_EQ(notice.bm->m_LstBonusEquipment[0].m_IndexReward, 1);
}

TEST_F(ShopNotificationTest, EmptyItemsGiveAnEmptyPreview) {
    ShopNotification notice(R"({"eventId":1,"items":"[]"})");
    // An empty list still creates a preview, whereas a missing one leaves the pointer null.
    ASSERT_NE(notice.bm, nullptr);
    EXPECT_TRUE(notice.bm->IsEmpty());
    EXPECT_EQ(notice.bm->GetTotalItemForIterate(), 0);
}

TEST_F(ShopNotificationTest, MissingOrBrokenPartsKeepTheDefaults) {
    ShopNotification noItems(R"({"image":"a"})");
    EXPECT_EQ(noItems.m_DataEventId, -1);
    EXPECT_EQ(noItems.m_DataEventType, -1);
    EXPECT_EQ(noItems.urlImage, "a");
    EXPECT_EQ(noItems.bm, nullptr);

    ShopNotification broken("{not json");
    EXPECT_EQ(broken.m_DataEventId, -1);
    EXPECT_TRUE(log.Contains(LogType::Error, "---- Invalid shop notification"));

    ShopNotification badItems(R"({"eventId":2,"items":"[1,\"x\"]"})");
    EXPECT_EQ(badItems.m_DataEventId, 2);
    EXPECT_EQ(badItems.bm, nullptr);
}

TEST_F(ShopNotificationTest, NumbersBeyondTheirTypeAreRefusedNotConverted) {
    // Each would be undefined or cut to its low bits if converted as it stands.
    for (const char* items : {"[1e300]", "[-1e300]", "[9.3e18]", "[18446744073709551615]", "[1,2,1e19]"}) {
        // One bad number discards the whole list, even after good ones such as 1 and 2.
        SCOPED_TRACE(items);
        log.Clear();
        ShopNotification notice(std::string(R"({"eventId":4,"items":")") + items + "\"}");
        EXPECT_EQ(notice.bm, nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, "---- Invalid shop notification items"));
    }
    // Fractions within range are accepted and cut: 500.9 becomes 500.
    ShopNotification cut(R"({"items":"[1,500.9,6,2001,3.5]"})");
    ASSERT_NE(cut.bm, nullptr);
    ASSERT_EQ(cut.bm->m_LstBonusConsumable.size(), 1u);
    EXPECT_EQ(cut.bm->m_LstBonusConsumable[0].m_NumberAdd, 500);

    // The first value is 2^32 + 1 and would read as 1 in its low 32 bits; the second would read as
    // 0.
    ShopNotification wide(R"({"eventId":4294967297,"eventType":-4294967296})");
    EXPECT_EQ(wide.m_DataEventId, -1);
    EXPECT_EQ(wide.m_DataEventType, -1);
}

}  // namespace
