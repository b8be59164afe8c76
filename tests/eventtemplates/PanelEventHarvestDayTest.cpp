// The harvest-day panel of the special popup and its rows over their templates: a quest line's steps
// but the last as step rows with bars, the last step's reward as the final reward with its done mark,
// the header from the first line, rows refilled only for another line, and a reply without lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "eventtemplates/DailyPanelsTestSupport.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "eventtemplates/special/daily/CellEventHarvestDay.h"
#include "eventtemplates/special/daily/PanelEventHarvestDay.h"
#include "eventtemplates/special/daily/QuestItemController.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "state/cells/GameItem.h"

namespace {

using P = PanelEventHarvestDay;
constexpr int kEvent = 5642;
// Replies are delivered under this service id together with their address; the id alone does not
// tell which panel they are for.
constexpr int kDetailId = SpEventServiceDefine::SV_LOAD_EVENT_HARVEST_DAY;
const std::string kUrl = "http://ev.test/events/detail/5642?userId=42";

// Progress and goal of one step; {5, 20} is written as "5/20" and fills a quarter of its bar.
struct Step {
    int sum, threshold;
};

// One quest line whose steps are "Step 1".. with progress texts "sum/threshold"; the last step gives
// the final reward.
std::string Line(const std::string& desc, const std::vector<Step>& steps, const std::string& image = "Images/Ev/harvest") {
    // Ids and "Step n" texts count from 1. The last step gets five of item 11 and the others two
    // of item 10, so a mixed-up final reward would show. The title is fixed to "Harvest" and
    // differs from desc, which is the text the header uses.
    std::string rows;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        rows += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i + 1) + R"(,"thresholdDesc":"Step )" +
                std::to_string(i + 1) + R"(","sumDesc":")" + std::to_string(s.sum) + "/" +
                std::to_string(s.threshold) + R"(","reward":")" +
                (i + 1 == steps.size() ? dailytest::kFiveOf11 : dailytest::kTwoOf10) + R"(","sum":)" +
                std::to_string(s.sum) + R"(,"threshold":)" + std::to_string(s.threshold) + "}";
    }
    return R"({"image":")" + image + R"(","title":"Harvest","desc":")" + desc +
           R"(","imgType":"","sum":0,"sumDesc":"","accumulatedRewardList":[)" + rows + "]}";
}
// Wraps the quest lines in the list the panel reads; the first one passed also supplies the
// header.
std::string Detail(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += (all.empty() ? "" : ",") + l;
    return R"({"list":[)" + all + "]}";
}

class PanelEventHarvestDayTest : public dailytest::DailyPanelFixture {
protected:
    void SetUp() override {
        DailyPanelFixture::SetUp();
        AddSprite("Images/Ev/harvest");
        AddSprite("Images/Ev/other");
    }
    // Opening must send exactly the one detail request. The reply is given under both id and
    // address, and one frame is run before the rows are looked at. Returns null when the panel did
    // not open.
    P* OpenWith(const std::string& detail) {
        P* panel = Open<P>(kEvent, kUrl);
        if (!panel) return nullptr;
        EXPECT_EQ(Sent(), std::vector<std::string>{kUrl});
        Reply(kDetailId, detail, kUrl);
        RunFrames(1);
        return panel;
    }
    // Returns the rows from top to bottom. Objects already marked for destruction can still be
    // found among the children and are left out, and sorting by falling y makes the order
    // independent of the order in which the pool holds them.
    static std::vector<CellEventHarvestDay*> Rows(P* panel) {
        std::vector<CellEventHarvestDay*> out;
        for (auto* cell : panel->m_PoolItem->sceneObject()->FindAllInChildren<CellEventHarvestDay>(false))
            if (!cell->sceneObject()->IsDestroying()) out.push_back(cell);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
            return a->sceneObject()->transform()->anchoredPosition().y > b->sceneObject()->transform()->anchoredPosition().y;
        });
        return out;
    }
    // m_ListQuest keeps spare step rows for reuse, so its size says nothing about what is visible;
    // only the active ones are returned.
    static std::vector<QuestItemController*> ShownSteps(CellEventHarvestDay* cell) {
        std::vector<QuestItemController*> out;
        for (const auto& q : cell->m_ListQuest)
            if (q && q->sceneObject()->activeSelf()) out.push_back(q.get());
        return out;
    }
    // Leaves out items that are on their way to being destroyed, so that a refilled row is not
    // counted with its old reward as well.
    static std::vector<GameItem*> Rewards(CellEventHarvestDay* cell) {
        std::vector<GameItem*> out;
        for (auto* item : cell->m_GroupReWard->FindAllInChildren<GameItem>(false))
            if (!item->sceneObject()->IsDestroying()) out.push_back(item);
        return out;
    }
};

// Bars lists one value for each step but the last. Going past the goal, 40 of 30, gives a full bar
// and not 1.33, and a goal of 0 counts as reached. With a single step there are no step rows at
// all, only the final reward.
TEST_F(PanelEventHarvestDayTest, ALineShowsAllButItsLastStepAsRowsAndTheLastAsTheFinalReward) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<float> bars;
        // True when the last step has reached its goal: 30 of 30 is done, 29 of 30 is not.
        bool done;
    } cases[] = {
        {"four steps", {{10, 10}, {40, 30}, {5, 20}, {29, 30}}, {1.0f, 1.0f, 0.25f}, false},
        {"final reached", {{10, 10}, {30, 30}}, {1.0f}, true},
        {"one step", {{30, 30}}, {}, true},
        {"threshold 0", {{0, 0}, {0, 50}}, {1.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P* panel = OpenWith(Detail({Line("Gather the harvest", c.steps)}));
        ASSERT_NE(panel, nullptr);
        const auto rows = Rows(panel);
        ASSERT_EQ(rows.size(), 1u);
        const auto steps = ShownSteps(rows[0]);
        // Has to stop the test on a mismatch, since the loop below uses the same index for the
        // bars and the expected steps.
        ASSERT_EQ(steps.size(), c.bars.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(steps[i]->m_TextDesc->text(), "Step " + std::to_string(i + 1));
            EXPECT_EQ(steps[i]->m_SumDesc->text(),
                      std::to_string(c.steps[i].sum) + "/" + std::to_string(c.steps[i].threshold));
            EXPECT_TRUE(steps[i]->m_Slider->sceneObject()->activeSelf());
            EXPECT_FLOAT_EQ(steps[i]->m_Slider->value(), c.bars[i]);
        }
        // The final reward is the last step's: 5 of item 11.
        const auto rewards = Rewards(rows[0]);
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_TRUE(rewards[0]->sceneObject()->activeSelf());
        // The mark must exist even when it is not shown; done only switches it on or off.
        ASSERT_TRUE(rewards[0]->m_GroupDoneEvent);
        EXPECT_EQ(rewards[0]->m_GroupDoneEvent->activeSelf(), c.done);
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

// The second line has another text, another image and one more step, so header values or rows
// taken from the wrong line would be noticed.
TEST_F(PanelEventHarvestDayTest, TheHeaderComesFromTheFirstLineAndEachLineHasItsRow) {
    P* panel = OpenWith(Detail({Line("First line", {{1, 2}, {0, 5}}), Line("Second line", {{1, 2}, {2, 2}, {3, 9}}, "Images/Ev/other")}));
    ASSERT_NE(panel, nullptr);
    // The header text is the line's desc; its title, "Harvest", is not shown here.
    EXPECT_EQ(panel->m_TextTiltle->text(), "First line");
    EXPECT_EQ(SpriteOf(panel->m_ImgTiltle.get()), "harvest");
    ASSERT_EQ(panel->listItem.size(), 2u);
    const auto rows = Rows(panel);
    ASSERT_EQ(rows.size(), 2u);
    // One row fewer than the line has steps: 2 steps give 1 row and 3 steps give 2.
    EXPECT_EQ(ShownSteps(rows[0]).size(), 1u);
    EXPECT_EQ(ShownSteps(rows[1]).size(), 2u);
    EXPECT_TRUE(log.Contains("------- Load harvest day detail: " + kUrl));
}

TEST_F(PanelEventHarvestDayTest, ARowRefillsOnlyForAnotherLineAndHidesStepsItNoLongerNeeds) {
    P* panel = OpenWith(Detail({Line("Line", {{1, 4}, {2, 4}, {3, 4}, {0, 4}})}));
    ASSERT_NE(panel, nullptr);
    CellEventHarvestDay* cell = Rows(panel).at(0);
    // Four steps make three step rows; the fourth is the final reward.
    ASSERT_EQ(cell->m_ListQuest.size(), 3u);

    // The same line again changes nothing, even a row changed by hand.
    cell->m_ListQuest[0]->m_TextDesc->SetText("touched");
    cell->SetData(cell->dataItem);
    EXPECT_EQ(cell->m_ListQuest[0]->m_TextDesc->text(), "touched");

    // A fresh detail with a shorter line: the rows are kept, the extra ones hidden.
    panel->LoadEventDetail(kUrl);
    // Drops the request sent by the reload, as its address is not what is tested here.
    Sent();
    Reply(kDetailId, Detail({Line("Line", {{4, 4}, {4, 4}})}), kUrl);
    RunFrames(1);
    // The row is fetched again because the reload may have given the line another cell.
    cell = Rows(panel).at(0);
    // The new line needs one step row, but the three made before are still there, with two of them
    // hidden.
    EXPECT_EQ(cell->m_ListQuest.size(), 3u);
    const auto steps = ShownSteps(cell);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]->m_TextDesc->text(), "Step 1");
    // The last step went from 0 of 4 to 4 of 4, so the done mark must follow the new line.
    EXPECT_EQ(Rewards(cell).at(0)->m_GroupDoneEvent->activeSelf(), true);
}

// The panel first gets a good line. Each unusable reply must then be logged and leave header, data
// and row alone, so the cases can share one panel in any order.
TEST_F(PanelEventHarvestDayTest, AReplyWithoutLinesIsLoggedAndLeavesThePanelAsItWas) {
    P* panel = OpenWith(Detail({Line("Kept", {{1, 2}, {0, 5}})}));
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"an empty list", R"({"list":[]})"},
        {"no list", R"({"status":0})"},
        {"rows that are no objects", R"({"list":[1,"x",null]})"},
        {"not json", "<html>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, or the message of the case before would satisfy the check.
        log.Clear();
        panel->LoadEventDetail(kUrl);
        Sent();
        Reply(kDetailId, c.body, kUrl);
        RunFrames(1);
        EXPECT_TRUE(log.Contains("Harvest day detail holds no quest line"));
        EXPECT_EQ(panel->m_TextTiltle->text(), "Kept");
        ASSERT_EQ(panel->listItem.size(), 1u);
        EXPECT_EQ(Rows(panel).size(), 1u);
    }
}

// Both replies carry the same service id and differ only in the address, which is therefore what
// decides.
TEST_F(PanelEventHarvestDayTest, ADetailMeantForAnotherPanelIsNotTaken) {
    P* panel = Open<P>(kEvent, kUrl);
    ASSERT_NE(panel, nullptr);
    Sent();
    Reply(kDetailId, Detail({Line("Not mine", {{1, 2}})}), "http://ev.test/events/detail/9999?userId=42");
    EXPECT_TRUE(panel->listItem.empty());
    // The foreign reply did not use up the request: the panel still waits for its own and takes it
    // when it comes.
    Reply(kDetailId, Detail({Line("Mine", {{1, 2}})}), kUrl);
    ASSERT_EQ(panel->listItem.size(), 1u);
    EXPECT_EQ(panel->m_TextTiltle->text(), "Mine");
}

// Needs no panel, as Progress is static. 15 of 30 gives 0.5, and results outside the range are
// cut, 40 of 30 to 1 and -5 of 30 to 0. A maximum of 0 or less counts as full and has to be caught
// before dividing: 3 of 0 has no quotient, and 3 of -2 would be cut to 0 instead of giving 1.
TEST(QuestItemControllerProgress, TheBarStaysWithinItsRange) {
    const struct {
        int current, maximum;
        float bar;
    } cases[] = {{0, 30, 0.0f}, {15, 30, 0.5f}, {30, 30, 1.0f}, {40, 30, 1.0f}, {-5, 30, 0.0f}, {3, 0, 1.0f}, {3, -2, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.maximum));
        EXPECT_FLOAT_EQ(QuestItemController::Progress(c.current, c.maximum), c.bar);
    }
}

}  // namespace
