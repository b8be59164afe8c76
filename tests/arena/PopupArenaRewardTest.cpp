// The static arena reward popups: the current-rank row picked by limit (limits 1, 3, 10, 50 with rank 7
// take the row of 10), the tabs of the crystal crown, the trial's table without tabs, a rank beyond
// every row, and the trial season popup opened twice on one object without duplicate rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaRecords.h"
#include "arena/CellArenaReward.h"
#include "arena/PopupArenaReward.h"
#include "arena/PopupTrailOfChampionReward.h"
#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/GameItemWrapper.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "state/bonus/BonusModel.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

// A row whose reward is `items` consumables (keys 3, 4, ...), so the current-rank row tells the rows apart.
std::shared_ptr<RewardArenaModel> Row(const std::string& rank, int limit, int64_t amount, int items = 1) {
    auto row = std::make_shared<RewardArenaModel>();
    row->rank = rank;
    row->limitRank = limit;
    std::vector<int64_t> preview;
    for (int i = 0; i < items; ++i) preview.insert(preview.end(), {3, 1, 3 + i, amount});
    row->bonus = BonusModel::ParseBonusPreview(preview);
    return row;
}

class PopupArenaRewardTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        UseWords({{"MSG_POPUP_ARENA_REWARD_DESC", "Your rank {0}:"},
                  {"MISC_2_MSG_CURR_RANK_ARENA", "Current rank:"},
                  {"MSG_ARENA_TITLE_SEASON_REWARD", "Season rewards"}});
        ItemCellTemplates::RegisterAll();
        GameItemWrapper::RegisterTemplate();
        for (int key : {3, 4, 5}) dbfixture::AddConsumable(key, "Item " + std::to_string(key));
        PopupArenaReward::RegisterTemplate();
        PopupTrailOfChampionReward::RegisterTemplate();
        DbManager& db = DbManager::GetInstance();
        db.listDailyReward = {Row("1", 1, 100), Row("2-3", 3, 80), Row("4-10", 10, 60, 3), Row("11-50", 50, 40, 2)};
        db.listSeasonReward = {Row("1", 1, 1000), Row("2-10", 10, 500)};
        db.listTrailOfChampionReward = {Row("1", 1, 300), Row("2-5", 5, 200), Row("6-20", 20, 100)};
    }
    static std::vector<std::string> Shown(const PopupArenaReward& popup) {
        std::vector<std::string> texts;
        for (const auto& cell : popup.m_ListCell)
            if (cell && cell->sceneObject()->activeSelf()) texts.push_back(cell->m_TextRank->text());
        return texts;
    }
    // The item cells of the current-rank row's reward.
    static int Items(const PopupArenaReward& popup) {
        return popup.m_PrefabCellPossibleReward->m_TransformRewards->childCount();
    }
};

TEST_F(PopupArenaRewardTest, TheCurrentRankTakesTheSmallestLimitAtLeastTheRank) {
    const auto& daily = DbManager::GetInstance().listDailyReward;
    struct Case {
        int rank;
        int row;  // -1: none
    };
    const Case cases[] = {{1, 0}, {2, 1}, {3, 1}, {7, 2}, {10, 2}, {11, 3}, {50, 3}, {51, -1}};
    for (const Case& c : cases) {
        auto row = PopupArenaReward::RowForRank(daily, c.rank);
        EXPECT_EQ(row, c.row < 0 ? nullptr : daily[c.row]) << c.rank;
    }
    // Equal limits: the first row wins.
    auto tie = std::vector{Row("a", 5, 1), Row("b", 5, 2)};
    EXPECT_EQ(PopupArenaReward::RowForRank(tie, 4), tie[0]);
}

TEST_F(PopupArenaRewardTest, CrystalCrownTabsAndTheTrialTable) {
    PopupArenaReward* popup = PopupArenaReward::ShowUp(ArenaType::CRYSTAL_CROWN, 7);
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    EXPECT_TRUE(popup->m_GoTabCrystal->activeSelf());
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"1", "2-3", "4-10", "11-50"}));
    EXPECT_EQ(popup->m_PrefabCellPossibleReward->m_TextReward->text(), "Your rank 7:");
    EXPECT_EQ(Items(*popup), 3);  // the row of limit 10
    // Medals for the whole numbers 1 to 3 only.
    EXPECT_TRUE(popup->m_ListCell[0]->m_ImageTagRank->sceneObject()->activeSelf());
    EXPECT_FALSE(popup->m_ListCell[1]->m_ImageTagRank->sceneObject()->activeSelf());
    EXPECT_TRUE(popup->m_ListCell[1]->m_TagRankDefault->activeSelf());
    // The season tab: two rows shown, the others hidden, none made anew.
    popup->OnTabActive(0, PopupArenaReward::TAB_BUTTON_SEASON_CRYSTAL);
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"1", "2-10"}));
    EXPECT_EQ(popup->m_ListCell.size(), 4u);
    popup->OnTabActive(0, PopupArenaReward::TAB_BUTTON_DAILY_CRYSTAL);
    EXPECT_EQ(Shown(*popup).size(), 4u);

    PopupArenaReward* trial = PopupArenaReward::ShowUp(ArenaType::TRIAL_OF_CHAMPION, 99);
    ASSERT_NE(trial, nullptr);
    RunFrames(2);
    EXPECT_FALSE(trial->m_GoTabCrystal->activeSelf());
    EXPECT_EQ(Shown(*trial), (std::vector<std::string>{"1", "2-5", "6-20"}));
    // Beyond every row: the text, no reward, the table still shown.
    EXPECT_EQ(trial->m_PrefabCellPossibleReward->m_TextReward->text(), "Your rank 99:");
    EXPECT_EQ(Items(*trial), 0);
}

TEST_F(PopupArenaRewardTest, TheTrialSeasonPopupBuildsItsRowsOnce) {
    PopupTrailOfChampionReward* popup = PopupTrailOfChampionReward::ShowUp(0);
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    // No rank given: the default stands beyond every daily row, and nothing is shown.
    EXPECT_EQ(popup->currRank, 999999);
    EXPECT_EQ(popup->m_PanelReward->childCount(), 0);
    popup->InitData(7);
    EXPECT_EQ(popup->m_Rank->text(), "Current rank: 4-10");
    EXPECT_EQ(popup->m_TitleReward->text(), "Season rewards");
    ASSERT_EQ(popup->m_PanelReward->childCount(), 3);
    popup->InitData(2);
    EXPECT_EQ(popup->m_Rank->text(), "Current rank: 2-3");
    ASSERT_EQ(popup->m_PanelReward->childCount(), 3);
    engine::SceneObject* second = popup->m_PanelReward->GetChild(1);
    EXPECT_EQ(second->FindChild("TextRank")->Get<engine::Text>()->text(), "2-5");
    EXPECT_EQ(second->FindChild("Items")->childCount(), 1);
}

}  // namespace
