// The daily and season arena reward panels: the reset countdown around the reset hour, the countdown
// running on a driven clock, the rank texts, the reward rows built once, and a rank without a row.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/ArenaRecords.h"
#include "arena/PanelDailyReward.h"
#include "arena/PanelSeasonReward.h"
#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "state/context/Constants.h"

namespace {

// Checks the daily and season reward panels against a small reward table and a clock set by the
// tests. The fixture fills the shared DbManager lists with three daily rows and one season row and
// fixes the reset hour at 21. Most tests then instantiate a panel and call FillData with a rank,
// which sets the rank text, the rows and the countdown; where the countdown matters, the clock is
// set before that call.
constexpr int64_t kDayMs = 86400LL * 1000;
// Some midnight UTC.
constexpr int64_t kMidnightMs = 20000LL * kDayMs;

class PanelDailyRewardTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        UseWords({{"MISC_2_MSG_CURR_RANK_ARENA", "Current rank:"},
                  {"MSG_ARENA_TITLE_REWARD", "Daily rewards"},
                  {"MSG_ARENA_TITLE_SEASON_REWARD", "Season rewards"}});
        // The expressions with 21 * 3600 in the tests are this hour in seconds and have to change
        // along with it.
        Constants::daily_Time_Up = 21;
        DbManager& db = DbManager::GetInstance();
        // The limit is the last rank a row covers, and the first row whose limit reaches the rank
        // applies: 2 falls in 2-3, 8 falls in 4-10, and 11 lies beyond the table.
        for (auto [rank, limit] : {std::pair{"1", 1}, {"2-3", 3}, {"4-10", 10}}) {
            auto row = std::make_shared<RewardArenaModel>();
            row->rank = rank;
            row->limitRank = limit;
            db.listDailyReward.push_back(row);
        }
        auto season = std::make_shared<RewardArenaModel>();
        season->rank = "1-10";
        season->limitRank = 10;
        db.listSeasonReward.push_back(season);
        PanelDailyReward::RegisterTemplate();
        PanelSeasonReward::RegisterTemplate();
    }

    template <class T>
    T* Make(const char* path) {
        engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(path), canvas);
        return go ? go->Get<T>() : nullptr;
    }

    // The rank texts of the table's rows, in order.
    static std::vector<std::string> RowTexts(engine::SceneObject* table) {
        std::vector<std::string> texts;
        for (int i = 0; i < table->childCount(); ++i)
            texts.push_back(table->GetChild(i)->FindChild("TextRank")->Get<engine::Text>()->text());
        return texts;
    }
};

TEST_F(PanelDailyRewardTest, CountdownToTheResetHourInUtc) {
    struct Case {
        int64_t sinceMidnight;
        int64_t remain;
    };
    // At the reset second the remainder is 0; one second later it counts to the next day's reset,
    // 86400 - 1 = 86399. One second before midnight it is that second plus the 21 hours of the new
    // day.
    const Case cases[] = {
        {0, 21 * 3600}, {21 * 3600, 0}, {21 * 3600 + 1, 86399}, {21 * 3600 - 1, 1}, {86399, 21 * 3600 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceMidnight);
        SetUtcNowMs(kMidnightMs + c.sinceMidnight * 1000);
        EXPECT_EQ(PanelDailyReward::GetTimeCountdownUTC(), c.remain);
    }
}

TEST_F(PanelDailyRewardTest, FillsRankTextsCountdownAndTheTableOnce) {
    // 3662 seconds before the reset is 3600 + 60 + 2, hence 01:01:02 below.
    SetUtcNowMs(kMidnightMs + (21 * 3600 - 3662) * 1000LL);
    auto* panel = Make<PanelDailyReward>(PanelDailyReward::kTemplatePath);
    ASSERT_TRUE(panel);
    panel->FillData(2);
    EXPECT_EQ(panel->m_TextCurrRank->text(), "Current rank: 2-3");
    EXPECT_EQ(panel->m_TextTitle->text(), "Daily rewards");
    EXPECT_EQ(panel->m_TextCountdown->text(), "01:01:02");
    EXPECT_EQ(RowTexts(panel->m_RewardTable.get()), (std::vector<std::string>{"1", "2-3", "4-10"}));
    EXPECT_FALSE(panel->m_RowTemplate->activeSelf());

    RunFor(1.0f);
    EXPECT_EQ(panel->m_TextCountdown->text(), "01:01:01");
    // A second fill with another rank must change the rank text without appending the rows again,
    // so the child count stays at three.
    panel->FillData(8);
    EXPECT_EQ(panel->m_TextCurrRank->text(), "Current rank: 4-10");
    EXPECT_EQ(panel->m_RewardTable->childCount(), 3);
}

TEST_F(PanelDailyRewardTest, CountdownStopsAtZero) {
    SetUtcNowMs(kMidnightMs + (21 * 3600 - 1) * 1000LL);
    auto* panel = Make<PanelDailyReward>(PanelDailyReward::kTemplatePath);
    panel->FillData(1);
    EXPECT_EQ(panel->m_TextCountdown->text(), "00:00:01");
    // Runs a second past the reset: the text has to hold at zero and neither turn negative nor
    // jump to the next day's countdown.
    RunFor(2.0f);
    EXPECT_EQ(panel->m_TextCountdown->text(), "00:00:00");
    // The stored remainder may end at or below zero; only the displayed text is pinned to an exact
    // value.
    EXPECT_LE(panel->m_TimeRemain, 0);
}

TEST_F(PanelDailyRewardTest, RankWithoutARowLeavesThePanelsEmpty) {
    auto* daily = Make<PanelDailyReward>(PanelDailyReward::kTemplatePath);
    auto* season = Make<PanelSeasonReward>(PanelSeasonReward::kTemplatePath);
    // Rank 11 is past the last limit, 10, in both tables. With no matching row, the panels leave
    // the rank text blank and build no reward rows, even though the tables have some.
    daily->FillData(11);
    season->FillData(11);
    EXPECT_EQ(daily->m_TextCurrRank->text(), "");
    EXPECT_EQ(daily->m_RewardTable->childCount(), 0);
    EXPECT_EQ(season->m_RewardTable->childCount(), 0);
}

TEST_F(PanelDailyRewardTest, SeasonPanelTakesTheDailyRankTextAndTheSeasonRows) {
    auto* season = Make<PanelSeasonReward>(PanelSeasonReward::kTemplatePath);
    ASSERT_TRUE(season);
    season->FillData(1);
    // The text tells the two tables apart: rank 1 is "1" in the daily rows but "1-10" in the
    // season rows.
    EXPECT_EQ(season->m_TextCurrRank->text(), "Current rank: 1");
    EXPECT_EQ(season->m_TextTitle->text(), "Season rewards");
    EXPECT_EQ(RowTexts(season->m_RewardTable.get()), std::vector<std::string>{"1-10"});
}

}  // namespace
