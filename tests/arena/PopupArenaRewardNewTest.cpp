// The server reward table: each type's request, the band texts and medals of the rows, the newbie rows
// with their tier badges and "No Rank", the table kept in the session, and another type's reward reply
// left alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaRewardData.h"
#include "arena/CellArenaRewardNew.h"
#include "arena/PopupArenaRewardNew.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/GameItemWrapper.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

using Longs = std::vector<int64_t>;

// Bands [best, worst, material 3, consumable 1, key 3, amount].
engine::Bytes Bands(const std::vector<std::pair<int, int>>& bands) {
    // The amount is ten times the best place, so the band {6, 10} pays 60 and the rows can be told
    // apart by their reward.
    std::vector<Longs> rows;
    for (auto [best, worst] : bands) rows.push_back({best, worst, 3, 1, 3, 10L * best});
    return nettest::LongLists(std::move(rows));
}

// Opens the reward popup with one registered consumable and gives the tests its visible cells.
class PopupArenaRewardNewTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        GameItemWrapper::RegisterTemplate();
        // Each band's reward names consumable 3, so that item has to exist before a reply is shown
        // in the rows.
        dbfixture::AddConsumable(3, "Magic dust");
        PopupArenaRewardNew::RegisterTemplate();
    }
    // Returns the cells the pool has active, which may be fewer than the rows received. Tests that
    // need a certain later row cannot count on finding it here.
    static std::vector<CellArenaRewardNew*> Cells(const PopupArenaRewardNew& popup) {
        std::vector<CellArenaRewardNew*> cells;
        for (engine::SceneObject* go : popup.m_PoolGroup->getListGoCellActive())
            cells.push_back(go->Get<CellArenaRewardNew>());
        return cells;
    }
};

// Up to a best place of 5 the text is the worst place alone: {4, 5} gives "5" and {5, 9} gives
// "9". From 6 on it is the whole range, so {6, 10} gives "6 - 10".
TEST_F(PopupArenaRewardNewTest, BandTexts) {
    struct Case {
        int min, max;
        const char* text;
    };
    const Case cases[] = {{1, 1, "1"}, {2, 2, "2"}, {4, 5, "5"}, {5, 9, "9"}, {6, 10, "6 - 10"}, {11, 50, "11 - 50"}};
    for (const Case& c : cases) EXPECT_EQ(CellArenaRewardNew::RankText(c.min, c.max), c.text) << c.min;
}

// For each type: one request on opening, no effect from the other three tables, then the rows of
// its own.
TEST_F(PopupArenaRewardNewTest, EachTypeAsksItsTableAndTakesOnlyItsOwnReply) {
    struct Case {
        ArenaType type;
        int reply;
    };
    const Case cases[] = {{ArenaType::CRYSTAL_CROWN, DataSender::ARENA_REWARD},
                          {ArenaType::TRIAL_OF_CHAMPION, DataSender::TRIAL_CHAMP_REWARD_BONUS},
                          {ArenaType::CRYSTAL_CROWN_NEWBIE, DataSender::CRYSTAL_NEWBIE_REWARD_BONUS},
                          {ArenaType::TRIAL_OF_NEWBIE, DataSender::TRIAL_CHAMP_NEWBIE_REWARD_BONUS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Counted before opening, so the check below measures what this popup sent and nothing
        // earlier.
        const int before = CountSent(c.reply);
        PopupArenaRewardNew* popup = PopupArenaRewardNew::ShowUp(c.type);
        ASSERT_NE(popup, nullptr);
        RunFrames(2);
        EXPECT_EQ(CountSent(c.reply), before + 1);
        // Another arena's table does not reach this popup.
        for (const Case& other : cases)
            if (other.reply != c.reply) Deliver(other.reply, Bands({{1, 1}, {2, 2}, {3, 3}}));
        // The other tables have three rows and its own has two, so a table taken by mistake would
        // show here, and one added on top would show in the next count.
        EXPECT_EQ(popup->m_PoolGroup->adapter.size(), 0u);
        Deliver(c.reply, Bands({{1, 1}, {2, 5}}));
        EXPECT_EQ(popup->m_PoolGroup->adapter.size(), 2u);
        popup->ButtonCloseClick();
        // Gives the closed popup time to go before the next type opens, so that it does not answer
        // the next case's replies.
        RunFrames(30);
    }
    // The all-stars league has no such table: nothing is sent.
    const size_t sent = SentActions().size();
    ASSERT_NE(PopupArenaRewardNew::ShowUp(ArenaType::ALL_STARS_LEAGUE), nullptr);
    RunFrames(2);
    EXPECT_EQ(SentActions().size(), sent);
}

// Follows one reply into the session's table and then into the cells, with a gap at place 3 so
// that row number and place differ.
TEST_F(PopupArenaRewardNewTest, RowsOfTheCrystalCrownTable) {
    PopupArenaRewardNew* popup = PopupArenaRewardNew::ShowUp(ArenaType::CRYSTAL_CROWN);
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    Deliver(DataSender::ARENA_REWARD, Bands({{1, 1}, {2, 2}, {4, 5}, {6, 10}}));
    // The table lives in the session, rows numbered from 1.
    const auto& rows = GameContext::GetIntance().m_ListArenaReward;
    ASSERT_EQ(rows.size(), 4u);
    // The fourth row gets id 4 from its position, although its band begins at place 6.
    EXPECT_EQ(rows[3]->m_ID, 4);
    EXPECT_EQ(rows[3]->m_Min, 6);
    EXPECT_EQ(rows[3]->m_Max, 10);
    ASSERT_TRUE(StaticData::m_BonusArenaReward);
    // The shared bonus is that of the last row, so it depends on the order in which the server
    // sends the bands.
    EXPECT_EQ(StaticData::m_BonusArenaReward, rows[3]->m_Bonus);
    auto cells = Cells(*popup);
    ASSERT_EQ(cells.size(), 4u);
    const char* texts[] = {"1", "2", "5", "6 - 10"};
    // The medal follows the place and not the row: the third row begins at place 4 and gets the
    // default tag.
    const bool medal[] = {true, true, false, false};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->m_TextRank->text(), texts[i]);
        EXPECT_EQ(cells[i]->m_ImageTagRank->sceneObject()->activeSelf(), medal[i]);
        // Medal and default tag exclude each other; exactly one of them is visible in each row.
        EXPECT_EQ(cells[i]->m_TagRankDefault->activeSelf(), !medal[i]);
        EXPECT_EQ(cells[i]->m_TransformRewards->childCount(), 1);  // the consumable
    }
}

// In the newbie arenas a row stands for a tier, which is the row number plus 2: row 1 is tier 3,
// row 8 is tier 10 and row 9 is tier 11, the one without a rank.
TEST_F(PopupArenaRewardNewTest, NewbieRowsShowTierBadgesThenNoRank) {
    for (ArenaType type : {ArenaType::CRYSTAL_CROWN_NEWBIE, ArenaType::TRIAL_OF_NEWBIE}) {
        SCOPED_TRACE(static_cast<int>(type));
        PopupArenaRewardNew* popup = PopupArenaRewardNew::ShowUp(type);
        ASSERT_NE(popup, nullptr);
        RunFrames(2);
        std::vector<std::pair<int, int>> bands;
        // Nine bands of one place each, enough to reach both the last badge and the row after it.
        for (int i = 1; i <= 9; ++i) bands.emplace_back(i, i);
        Deliver(PopupArenaRewardNew::RewardReplyOf(type), Bands(bands));
        auto cells = Cells(*popup);
        ASSERT_FALSE(cells.empty());
        // The first row is tier 3, shown by its badge.
        EXPECT_TRUE(cells[0]->m_ImageTagRank->sceneObject()->activeSelf());
        EXPECT_FALSE(cells[0]->m_TextRank->sceneObject()->activeSelf());
        // Rows 8 and 9 on row cells of the popup's template.
        auto make = [&] {
            // The pool need not have a cell for the late rows, so two cells are made from the same
            // template and filled by hand.
            engine::SceneObject* go = engine::Instantiate(
                engine::Resources::LoadTemplate(CellArenaRewardNew::kTemplatePath), canvas);
            return go->Get<CellArenaRewardNew>();
        };
        CellArenaRewardNew* row8 = make();
        CellArenaRewardNew* row9 = make();
        const auto& rows = GameContext::GetIntance().m_ListArenaReward;
        // Stops before the two lines below, which index the eighth and ninth rows.
        ASSERT_EQ(rows.size(), 9u);
        row8->SetDataNewbie(type, *rows[7]);
        row9->SetDataNewbie(type, *rows[8]);
        // Row 8 is tier 10: its badge, no rank text, no default tag.
        EXPECT_TRUE(row8->m_ImageTagRank->sceneObject()->activeSelf());
        EXPECT_FALSE(row8->m_TextRank->sceneObject()->activeSelf());
        EXPECT_FALSE(row8->m_TagRankDefault->activeSelf());
        // The trial's badges are shown at 0.35 of their size and the crystal crown's at full size.
        // The scale is set on the image itself, so it is read from there.
        const float scale = type == ArenaType::TRIAL_OF_NEWBIE ? 0.35f : 1.0f;
        EXPECT_FLOAT_EQ(row8->m_ImageTagRank->sceneObject()->transform()->localScale().x, scale);
        // Row 9 is tier 11: "No Rank" with the default tag.
        EXPECT_FALSE(row9->m_ImageTagRank->sceneObject()->activeSelf());
        EXPECT_TRUE(row9->m_TagRankDefault->activeSelf());
        EXPECT_TRUE(row9->m_TextRank->sceneObject()->activeSelf());
        EXPECT_EQ(row9->m_TextRank->text(), "No Rank");
        // Closed before the second type opens, which stores its own table in the same session
        // list.
        popup->ButtonCloseClick();
        RunFrames(30);
    }
}

}  // namespace
