// The mastering rows a script-defined screen uses: the milestone's marks by status, its fill and knob
// for the current points, its click, and the quest row with its collect request (273).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/Transform.h"
#include "home/CellHeroMasteringMileStone.h"
#include "home/CellHeroMasteringQuest.h"
#include "home/HeroMasteringMileStone.h"
#include "home/HeroMasteringQuestData.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"

namespace {

// Shows the mastering milestone cell and quest row from their templates and checks what a player
// would see: active marks, texts, fill, knob, reward cells and the collect request. SetUp
// registers both templates and shows one milestone that every test inherits, so the quest tests
// show their own row beside it. Load wraps thresholds, status and rewards into a data object and
// hands it to the cell; the tests then set current points, click or load again. Results are read
// back through child names, so renaming a child in a template breaks these tests.
class MasteringRowsTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        CellHeroMasteringMileStone::RegisterTemplate();
        CellHeroMasteringQuest::RegisterTemplate();
        milestone = Show(CellHeroMasteringMileStone::kTemplatePath);
        RunFrames(1);
    }
    CellHeroMasteringMileStone* Cell() const { return milestone->Get<CellHeroMasteringMileStone>(); }
    void Load(int index, int previous, int points, int status = HeroMasteringMileStone::STT_ON_PROGRESS,
              std::vector<int64_t> reward = {}) {
        // With no rewards listed the data gets a null bonus, not an empty parsed one, so the fill
        // tests also cover a milestone without rewards.
        auto data = std::make_shared<HeroMasteringMileStone>(
            index, previous, points, reward.empty() ? nullptr : BonusModel::ParseBonusPreview(reward));
        // The status is set before LoadData, because the cell is given the finished data in that
        // one call.
        data->m_Status = status;
        Cell()->LoadData(data);
    }
    float Fill() const { return milestone->FindChild("Progress")->Get<engine::Image>()->fillAmount(); }

    engine::SceneObject* milestone = nullptr;
};

// The expected fills fit this rule: row 0 is full at any progress, a later row starts at 0.2 and
// spreads the other 0.8 over its own range. For 100 to 200 at 150 points that is 0.2 + 0.8 * 50 /
// 100 = 0.6; at 99 it is 0, and from 200 on it is 1.
struct FillCase {
    const char* name;
    int index, previous, points, current;
    float fill;
    bool foreground, knob, locked, check;
};

class MilestoneFillTest : public MasteringRowsTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(MilestoneFillTest, FillKnobAndMarks) {
    const FillCase& c = GetParam();
    Load(c.index, c.previous, c.points);
    // SetCurrentPoint gets nothing but the points, so the thresholds must be loaded first. It also
    // moves the marks: Load leaves the status on progress here, yet the lock or the check appears
    // according to the points.
    Cell()->SetCurrentPoint(c.current);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
    EXPECT_EQ(ActiveAt(milestone, "Foreground"), c.foreground);
    EXPECT_EQ(ActiveAt(milestone, "Knob"), c.knob);
    EXPECT_EQ(ActiveAt(milestone, "Locked"), c.locked);
    EXPECT_EQ(ActiveAt(milestone, "CheckCollected"), c.check);
}

INSTANTIATE_TEST_SUITE_P(
    Points, MilestoneFillTest,
    ::testing::Values(FillCase{"FirstRowHalfway", 0, 0, 100, 50, 1.0f, false, true, true, false},
                      FillCase{"LaterRowHalfway", 1, 100, 200, 150, 0.6f, false, true, true, false},
                      FillCase{"LaterRowAtItsStart", 1, 100, 200, 100, 0.2f, false, true, true, false},
                      FillCase{"BelowThePrevious", 1, 100, 200, 99, 0.f, false, false, true, false},
                      FillCase{"Reached", 1, 100, 200, 200, 1.f, true, false, false, true},
                      FillCase{"Beyond", 2, 200, 300, 900, 1.f, true, false, false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(MasteringRowsTest, TheKnobSitsWhereTheFillEnds) {
    Load(1, 100, 200);
    Cell()->SetCurrentPoint(150);
    engine::Transform* fill = milestone->FindChild("Progress")->transform();
    const engine::Vec2 at = fill->anchoredPosition();
    const float h = fill->rect().height;
    const engine::Vec2 knob = milestone->FindChild("Knob")->transform()->anchoredPosition();
    EXPECT_FLOAT_EQ(knob.x, 2 * at.x);
    // The fill is 0.6 at 150 points and is measured down from the top edge, h / 2 above the
    // middle. With h = 100 that part is 50 - 60 = -10, and the bar's own offset counts twice in
    // both axes.
    EXPECT_FLOAT_EQ(knob.y, 2 * at.y + h / 2 - 0.6f * h);
}

struct MarkCase {
    int status;
    const char* shown;  // null: none
};

class MilestoneMarkTest : public MasteringRowsTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MilestoneMarkTest, OneMarkByStatus) {
    Load(0, 0, 1000, GetParam().status, {1, 500, 2, 5});
    EXPECT_EQ(TextAt(milestone, "TextPoint"), "1000");
    // A null expectation makes all three comparisons false; the null check has to come first,
    // because the string comparison would read through the pointer.
    for (const char* mark : {"CheckCollected", "Locked", "TagRewardAvail"})
        EXPECT_EQ(ActiveAt(milestone, mark), GetParam().shown && std::string(mark) == GetParam().shown)
            << mark;
    engine::SceneObject* rewards = milestone->FindChild("Rewards");
    // The four numbers make two rewards, one cell each. The count is asserted because the next
    // check takes child 0.
    ASSERT_EQ(rewards->childCount(), 2);
    EXPECT_FLOAT_EQ(rewards->GetChild(0)->transform()->localScale().x,
                    CellHeroMasteringMileStone::kRewardScale);
}

INSTANTIATE_TEST_SUITE_P(Statuses, MilestoneMarkTest,
                         ::testing::Values(MarkCase{HeroMasteringMileStone::STT_ON_PROGRESS, nullptr},
                                           MarkCase{HeroMasteringMileStone::STT_REWARD_AVAIL,
                                                    "TagRewardAvail"},
                                           MarkCase{HeroMasteringMileStone::STT_COLLECTED, "CheckCollected"},
                                           MarkCase{HeroMasteringMileStone::STT_NOT_REACHED, "Locked"}),
                         [](const auto& info) { return "Status" + std::to_string(info.param.status); });

TEST_F(MasteringRowsTest, AClickReportsTheMilestoneIndexWhenACallbackIsSet) {
    Load(3, 0, 10);
    ASSERT_TRUE(Click(milestone->path()));  // no callback: nothing
    std::vector<int> clicked;
    // The list must end up with one entry, which also shows that the earlier click without a
    // callback was not kept and replayed.
    Cell()->m_CellClickCb = [&](int index) { clicked.push_back(index); };
    ASSERT_TRUE(Click(milestone->path()));
    EXPECT_EQ(clicked, (std::vector<int>{3}));
}

TEST_F(MasteringRowsTest, ReloadingReusesTheRewardCells) {
    Load(0, 0, 10, 0, {1, 500, 2, 5});
    Load(0, 0, 10, 0, {1, 500});
    engine::SceneObject* rewards = milestone->FindChild("Rewards");
    // The second load needs one cell, but both stay as children and the spare one is switched off.
    // Code that counts rewards must therefore look at active cells, not at childCount.
    ASSERT_EQ(rewards->childCount(), 2);
    EXPECT_TRUE(rewards->GetChild(0)->activeSelf());
    EXPECT_FALSE(rewards->GetChild(1)->activeSelf());
}

struct QuestCase {
    int status;
    bool collect;
    bool check;
};

class MasteringQuestTest : public MasteringRowsTest, public ::testing::WithParamInterface<QuestCase> {};

// Status 0 shows neither mark, 1 the collect button, 2 the check, and 9 stands for a larger value
// that gets the check as well.
TEST_P(MasteringQuestTest, CollectButtonOrCheckByStatus) {
    engine::SceneObject* row = Show(CellHeroMasteringQuest::kTemplatePath);
    auto q = std::make_shared<HeroMasteringQuestData>();
    q->m_QuestStt = GetParam().status;
    q->m_QuestTitle = "Win 5 battles";
    q->m_Point = 30;
    q->m_QuestId = 7;
    q->m_HeroKey = 1205;
    q->m_BonusRewards = BonusModel::ParseBonusPreview({1, 500});
    row->Get<CellHeroMasteringQuest>()->SetQuestData(q);
    EXPECT_EQ(TextAt(row, "TextTitle"), "Win 5 battles");
    EXPECT_EQ(TextAt(row, "TextPoint"), "30");
    // 2 of 5 gives 0.4 on the slider; neither number is set on the data above.
    EXPECT_EQ(TextAt(row, "TextProgress"), "2/5");
    EXPECT_FLOAT_EQ(SliderAt(row, "SliderProgress"), 0.4f);
    EXPECT_EQ(ActiveAt(row, "ButtonCollect"), GetParam().collect);
    EXPECT_EQ(ActiveAt(row, "Check"), GetParam().check);
    EXPECT_EQ(row->FindChild("Rewards")->childCount(), 1);
    // The rest needs a visible button to click, so it runs for status 1 alone.
    if (!GetParam().collect) return;

    ASSERT_TRUE(Click(row->path() + "/ButtonCollect"));
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ collect quest reward : 1205 , 7"));
    auto sent = SentPayloads(DataSender::MASTERING_HERO_COLLECT_REWARD);
    ASSERT_EQ(sent.size(), 1u);
    // The order matters: hero key first, then quest id, the same as in the log line.
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{1205, 7}));
}

INSTANTIATE_TEST_SUITE_P(Statuses, MasteringQuestTest,
                         ::testing::Values(QuestCase{0, false, false}, QuestCase{1, true, false},
                                           QuestCase{2, false, true}, QuestCase{9, false, true}),
                         [](const auto& info) { return "Status" + std::to_string(info.param.status); });

}  // namespace
