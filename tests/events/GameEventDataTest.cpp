#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/testing/EngineFixture.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"

namespace {

class GameEventDataTest : public engine::testing::EngineFixture {};

TEST_F(GameEventDataTest, ListEntriesKnowTheBreakIdsAndTheNoticeMark) {
    for (int id : {1926, 1927, 1928}) EXPECT_TRUE(GameEventInfo::IsEventBreak(id)) << id;
    for (int id : {1925, 1929, -1, 0}) EXPECT_FALSE(GameEventInfo::IsEventBreak(id)) << id;
    const struct {
        const char* notice;
        bool on;
    } cases[] = {{"", false}, {"1", true}, {"0", true}, {" ", true}};
    for (const auto& c : cases) {
        GameEventInfo info(5, 2, "Name", 90, "icon", "/next", "g", c.notice);
        EXPECT_EQ(info.enableNotify, c.on) << '"' << c.notice << '"';
        EXPECT_EQ(info.m_TimeLeftInSec.Time(), 90);
        EXPECT_FALSE(info.isGrouped);
    }
    const GameEventInfo fresh;
    EXPECT_EQ(fresh.m_EventId, -1);
    EXPECT_EQ(fresh.m_TemplateId, 1);
}

TEST_F(GameEventDataTest, AFreshDetailHasNoIdsAndProgressOne) {
    const GameEventData data;
    EXPECT_EQ(data.m_TemplateId, -1);
    EXPECT_EQ(data.m_EventId, -1);
    EXPECT_EQ(data.m_CurrentFeatValue, 1);
    EXPECT_EQ(data.m_TimeLeft.Time(), 0);
    EXPECT_FALSE(data.isSub);
    const GameFightBossEvent boss;
    EXPECT_EQ(boss.m_TotalHp, 100);
    EXPECT_EQ(boss.m_LostHp, 10);
    EXPECT_FLOAT_EQ(boss.m_DurationEffect, 1.5f);
}

TEST_F(GameEventDataTest, CheckInDaysAreFutureClaimableOrWaiting) {
    const struct {
        const char* caption;
        const char* url;
        int64_t countdown;
        bool future, claimable, waiting;
    } cases[] = {
        {"", "", 0, true, false, false},
        {"", "/claim", 0, false, true, false},
        {"Received", "/claim", 0, false, true, false},
        {"Received", "", 0, false, false, false},
        {"", "", 30, true, false, true},
    };
    for (const auto& c : cases) {
        const CheckinReward day(1, {1, 1}, c.caption, c.url, c.countdown);
        SCOPED_TRACE(std::string(c.caption) + "|" + c.url);
        EXPECT_EQ(day.BeAvailCheckInInFuture(), c.future);
        EXPECT_EQ(day.AvaiableToCheckIn(), c.claimable);
        EXPECT_EQ(day.CheckInWaiting(), c.waiting);
    }
}

TEST_F(GameEventDataTest, SampleEventsCarryTheirIdAndRows) {
    // A sample and its row count.
    using Sample = std::pair<std::shared_ptr<GameEventData>, size_t>;
    auto sample = [](auto data, size_t rows) { return Sample(std::move(data), rows); };
    const struct {
        const char* name;
        std::function<Sample()> make;
        size_t rows;
    } cases[] = {
        {"top racing",
         [&] {
             auto e = GameTopRacingEvent::GenTestData(11);
             return sample(e, e->m_LstRewardData.size());
         },
         10},
        {"accumulated",
         [&] {
             auto e = GameAccumulatedEvent::GenTestData(11);
             return sample(e, e->m_LstRewardData.size());
         },
         20},
        {"exchange",
         [&] {
             auto e = GameExchangeItemEvent::GenTestData(11);
             return sample(e, e->m_LstExchangeReward.size());
         },
         20},
        {"seven days",
         [&] {
             auto e = Game7DaysLoginEvent::GenTestData(11);
             return sample(e, e->m_LstRewardData.size());
         },
         20},
        {"discount",
         [&] {
             auto e = GameDiscountItemEvent::GenTestData(11);
             return sample(e, e->m_LstRewardData.size());
         },
         0},
        {"packs",
         [&] {
             auto e = GamePackValueEvent::GenTestData(11);
             return sample(e, e->m_ListPackData.size());
         },
         10},
        {"check-in",
         [&] {
             auto e = GameCheckinEvent::GenTestData(11);
             return sample(e, e->m_LstRewardData.size());
         },
         30},
        {"month card", [&] { return sample(GameMonthCardEvent::GenTestData(11), 0); }, 0},
        {"gems",
         [&] {
             auto e = GameExchangeGemEvent::GenTestData(11);
             return sample(e, e->m_ListReward.size());
         },
         10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [data, rows] = c.make();
        EXPECT_EQ(data->m_EventId, 11);
        EXPECT_EQ(rows, c.rows);
    }
    auto acc = GameAccumulatedEvent::GenTestData(3);
    EXPECT_EQ(acc->m_LstRewardData[4].m_Title, "Reward 4");
    EXPECT_EQ(acc->m_LstRewardData[4].m_AccumulatedFeat, 500);
    EXPECT_EQ(acc->m_LstRewardData[4].m_AccumulateReq, 5000);
    EXPECT_EQ(acc->m_LstRewardData[4].m_UrlAction, "url_action");
    EXPECT_EQ(acc->m_LstRewardData[5].m_UrlAction, "");
    auto packs = GamePackValueEvent::GenTestData(3);
    EXPECT_EQ(packs->m_ListPackData[0].m_quantity, -1);
    EXPECT_EQ(packs->m_ListPackData[9].m_VipExp, "20");
    auto checkin = GameCheckinEvent::GenTestData(3);
    EXPECT_TRUE(checkin->m_LstRewardData[0].AvaiableToCheckIn());
    EXPECT_TRUE(checkin->m_LstRewardData[1].BeAvailCheckInInFuture());
    auto top = GameTopRacingEvent::GenTestData(3);
    EXPECT_EQ(top->m_LstRewardData[9].m_RewardData.size(), 3u);
    EXPECT_EQ(top->m_EventTitle, "Su kien tich luy");
    EXPECT_EQ(top->m_TimeLeft.Time(), 12345);
}

}  // namespace
