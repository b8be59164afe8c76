// The sweep dialog: its bounds on + and -, the cost row, and the sweep button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupSmash.h"
#include "frame/popups/Toast.h"

namespace {

using engine::Ref;

// Opens the sweep dialog with and without a cost and checks its turn text, cost row and buttons.
// Plus and minus move the number between 0 and the maximum, and the cost text is recomputed from
// it. Tests wait half a second after ShowUp before clicking.
const std::string kContent = "Canvas/PopupSmash(Clone)/Content/";

class PopupSmashTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        PopupSmash::RegisterTemplate();
        UseWords({{"MSG_NUMBER_ERROR", "Bad number"}});
    }
    std::string Turn() const { return TextOf(kContent + "TextTurn"); }
};

TEST_F(PopupSmashTest, PlusAndMinusStayWithinZeroAndTheMaximum) {
    // The two numbers are the maximum and the starting number. This form sets no cost, so the row
    // stays hidden and the cost per turn reads -1.
    Ref<PopupSmash> popup(PopupSmash::ShowUp(3, 0));
    RunFor(0.5f);
    EXPECT_EQ(Turn(), "0/3");
    EXPECT_FALSE(Shows(kContent + "GroupCost"));
    Click(kContent + "ButtonMinus");
    EXPECT_EQ(Turn(), "0/3");
    for (int i = 0; i < 4; ++i) Click(kContent + "ButtonPlus");
    EXPECT_EQ(Turn(), "3/3");
    EXPECT_EQ(popup->m_CostPerTurn, -1);
}

TEST_F(PopupSmashTest, CostRowFollowsTheNumber) {
    // Cost 20, maximum 5, start 2: the row shows 20 * 2 = 40, and after one plus 20 * 3 = 60.
    PopupSmash::ShowUp(nullptr, 20, 5, 2);
    RunFor(0.5f);
    EXPECT_TRUE(Shows(kContent + "GroupCost"));
    EXPECT_EQ(TextOf(kContent + "GroupCost/TextCost"), "40");
    Click(kContent + "ButtonPlus");
    EXPECT_EQ(TextOf(kContent + "GroupCost/TextCost"), "60");
    EXPECT_EQ(Turn(), "3/5");
}

TEST_F(PopupSmashTest, SweepRefusesZeroThenHandsTheNumberAndCloses) {
    Ref<PopupSmash> popup(PopupSmash::ShowUp(3, 0));
    RunFor(0.5f);
    Click(kContent + "ButtonSmash");  // no callback yet: nothing
    EXPECT_EQ(Toast::ShownCount(), 0);
    std::vector<int> swept;
    // The same click at 0 raised no toast while the callback was unset, so the number is judged
    // only once a callback exists.
    popup->SetSmashClickCallback([&](int n) { swept.push_back(n); });
    Click(kContent + "ButtonSmash");
    EXPECT_EQ(Toast::LastText(), "Bad number");
    EXPECT_TRUE(popup);
    Click(kContent + "ButtonPlus");
    Click(kContent + "ButtonPlus");
    Click(kContent + "ButtonSmash");
    EXPECT_EQ(swept, std::vector<int>{2});
    EXPECT_FALSE(popup);
}

TEST_F(PopupSmashTest, CloseDestroysWithoutCallback) {
    // Starting at 1 gives a number that could be swept, so the silent callback is due to closing.
    Ref<PopupSmash> popup(PopupSmash::ShowUp(3, 1));
    int calls = 0;
    popup->SetSmashClickCallback([&](int) { ++calls; });
    RunFor(0.5f);
    Click(kContent + "ButtonClose");
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls, 0);
}

}  // namespace
