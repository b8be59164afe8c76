// The all-stars reward popup: the points-per-hour rows by place (medal, tag, background, colour), the
// three tabs each filling the list from its table, and the cell templates hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaTierFixture.h"
#include "arena/CellAllStarsKnockOutRewards.h"
#include "arena/CellAllStarsPointPerHour.h"
#include "arena/CellAllStarsSeasonRewards.h"
#include "arena/CellTopArena.h"
#include "arena/PopupAllStarsReward.h"
#include "content/DbManager.h"
#include "content/DbTableRecords.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"

namespace {

// Compares a colour of floats from 0 to 1 with one of bytes by scaling the floats to 255 and
// allowing less than half a step, so 107 / 255 matches 107 but not 108. Alpha is left out.
bool SameColour(engine::Color a, engine::Color32 b) {
    auto near = [](float x, uint8_t y) { return std::abs(x * 255 - y) < 0.5f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

// Fills the three reward tables and opens the popup in SetUp, so each test begins with the
// points-per-hour tab already listed.
class PopupAllStarsRewardTest : public FeedbackFixture {
protected:
    // The tables are filled before ShowUp because the popup builds its first list from them as it
    // opens. Rows added afterwards would not be in that list.
    void SetUp() override {
        FeedbackFixture::SetUp();
        // The placeholder takes the row's points: 50 becomes "+50 per hour".
        UseWords({{"MSG_CALL_ALL_STAR_POINT_PER_HOUR_ADD_SCORE", "+{0} per hour"}});
        // The prefixes give the registered sprites names such as "tag_0" and "cell_3", which the
        // expectations below are written in.
        arenatest::RegisterSpriteTable(CellTopArena::kTagRankTablePath, "tag_");
        arenatest::RegisterSpriteTable(CellTopArena::kCellRankTablePath, "cell_");
        DbManager& db = DbManager::GetInstance();
        // Places 1 and 2 should get medals, "12" is a single place below them and "4-10" a band.
        // They are not sorted, so the test also shows that the list keeps the table's order.
        for (auto [range, points] : {std::pair{"1", 50}, {"2", 40}, {"12", 10}, {"4-10", 20}}) {
            auto row = std::make_shared<AllStarsPointPerHour>();
            row->m_RankRange = range;
            row->m_PointPerHour = points;
            db.m_ListAllStarsPointPerHour.push_back(row);
        }
        for (const char* title : {"Final", "Semi-final"}) {
            auto row = std::make_shared<AllStarsKnockOutRewards>();
            row->m_Title = title;
            db.m_ListAllStarKnockOutRewards.push_back(row);
        }
        auto season = std::make_shared<AllStarsSeasonRewards>();
        season->m_PointRange = "1000-2000";
        db.m_ListAllStarsSeasonRewards.push_back(season);
        PopupAllStarsReward::RegisterTemplate();
        popup = PopupAllStarsReward::ShowUp();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // the popup without checking it again.
        ASSERT_TRUE(popup);
        RunFrames(1);
    }

    // Collects the listed rows that carry the wanted cell type, in child order. A row of another
    // tab's type is passed over, so an empty result means that tab's list is gone.
    template <class Cell>
    std::vector<Cell*> Cells() const {
        std::vector<Cell*> cells;
        engine::SceneObject* content = popup->m_ScrollContent.get();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::SceneObject* child = content->GetChild(i);
            // Rows of the previous tab can still hang under the content while they wait to be
            // destroyed. The tests look right after switching tabs, without a frame between, so
            // such rows must not count.
            if (!child->IsDestroying())
                if (auto* cell = child->Get<Cell>()) cells.push_back(cell);
        }
        return cells;
    }

    // Set by SetUp and owned by the scene; the fixture just borrows it.
    PopupAllStarsReward* popup = nullptr;
};

// Checks each kind of place once. The expectations, ranges and points are parallel to the table
// rows of SetUp, so a new row there needs an entry in all three arrays.
TEST_F(PopupAllStarsRewardTest, PointsPerHourRowsByPlace) {
    struct Expect {
        bool rankText;
        bool tag;
        bool medal;
        const char* medalSprite;
        const char* background;
        engine::Color32 colour;
    };
    // The medal rows hide the rank text and take pictures numbered from 0, so place 1 has "tag_0".
    // Other places share "cell_3" and one colour. The tag goes with the single place "12" and not
    // with the band "4-10".
    const Expect expects[] = {
        {false, false, true, "tag_0", "cell_0", {107, 65, 25, 255}},
        {false, false, true, "tag_1", "cell_1", {22, 17, 54, 255}},
        {true, true, false, nullptr, "cell_3", {26, 24, 64, 255}},
        {true, false, false, nullptr, "cell_3", {26, 24, 64, 255}},
    };
    auto cells = Cells<CellAllStarsPointPerHour>();
    // Has to stop the test on a mismatch, as the loop indexes the arrays by the number of cells.
    ASSERT_EQ(cells.size(), 4u);
    const char* ranges[] = {"1", "2", "12", "4-10"};
    const char* points[] = {"+50 per hour", "+40 per hour", "+10 per hour", "+20 per hour"};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(ranges[i]);
        const Expect& e = expects[i];
        CellAllStarsPointPerHour& cell = *cells[i];
        EXPECT_TRUE(cell.sceneObject()->activeSelf());
        // The rank text is filled in for medal rows too; there it is hidden, not empty.
        EXPECT_EQ(cell.m_TextRank->text(), ranges[i]);
        EXPECT_EQ(cell.m_TextRank->sceneObject()->activeSelf(), e.rankText);
        EXPECT_EQ(cell.m_GoRankTag->activeSelf(), e.tag);
        EXPECT_EQ(cell.m_ImageTopRank->sceneObject()->activeSelf(), e.medal);
        // Rows without a medal have a null name here, so the comparison is skipped for them.
        if (e.medal) {
            EXPECT_EQ(arenatest::SpriteName(*cell.m_ImageTopRank), e.medalSprite);
        }
        EXPECT_EQ(arenatest::SpriteName(*cell.m_ImageCell), e.background);
        EXPECT_TRUE(SameColour(cell.m_TextPoint->color(), e.colour));
        EXPECT_EQ(cell.m_TextPoint->text(), points[i]);
    }
}

// Switches from the opening tab to the other two. Each switch must bring the new table's rows and
// leave none of the previous tab's.
TEST_F(PopupAllStarsRewardTest, EachTabFillsTheListFromItsTable) {
    // The templates stay hidden while the rows copied from them are active, otherwise an extra
    // blank row would show.
    EXPECT_FALSE(popup->m_CellPointPerHour->activeSelf());
    EXPECT_FALSE(popup->m_CellKnockOutRewards->activeSelf());
    EXPECT_FALSE(popup->m_CellSeasonRewards->activeSelf());

    popup->OnTabActive(0, PopupAllStarsReward::TAB_BUTTON_KNOCK_OUT_REWARDS);
    auto knockOut = Cells<CellAllStarsKnockOutRewards>();
    ASSERT_EQ(knockOut.size(), 2u);
    EXPECT_EQ(knockOut[0]->m_TextTitle->text(), "Final");
    EXPECT_EQ(knockOut[1]->m_TextTitle->text(), "Semi-final");
    // Called without a frame in between: the old rows have to be gone or marked for destruction by
    // the time OnTabActive returns.
    EXPECT_TRUE(Cells<CellAllStarsPointPerHour>().empty());
    // The background image of the rewards is looked at after one more frame, not directly after
    // the switch.
    RunFrames(1);
    EXPECT_FALSE(knockOut[0]->m_Rewards->Get<engine::Image>()->enabled());

    popup->OnTabActive(0, PopupAllStarsReward::TAB_BUTTON_SEASON_REWARDS);
    auto season = Cells<CellAllStarsSeasonRewards>();
    ASSERT_EQ(season.size(), 1u);
    EXPECT_EQ(season[0]->m_TextTitle->text(), "1000-2000");
    EXPECT_TRUE(Cells<CellAllStarsKnockOutRewards>().empty());
}

}  // namespace
