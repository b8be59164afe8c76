// The boss sweep dialog: the number lives in its text, bounded by 0 and the total.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/popups/Toast.h"

namespace {

using engine::Ref;

// Drives the boss sweep dialog by clicking its buttons and reads the number back from its text.
// Open shows the dialog and lets half a second pass before clicks begin. Sweeping at zero, or with
// text that is no number, raises a toast and keeps the callback silent, while a valid number
// reaches the callback and closes the dialog.
const std::string kContent = "Canvas/PopupSmashBoss(Clone)/Content/";

class PopupSmashBossTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        PopupSmashBoss::RegisterTemplate();
        UseWords({{"MSG_NUMBER_ERROR", "Bad number"}});
    }
    Ref<PopupSmashBoss> Open(int total) {
        Ref<PopupSmashBoss> popup(PopupSmashBoss::ShowUp(std::shared_ptr<const engine::Sprite>(), total));
        RunFor(0.5f);
        return popup;
    }
    std::string Number() const { return TextOf(kContent + "TextNumberTurn"); }
};

TEST_F(PopupSmashBossTest, NoTurnsLeftStartsAtZeroAndRefusesToSweep) {
    Ref<PopupSmashBoss> popup = Open(0);
    EXPECT_EQ(Number(), "0");
    Click(kContent + "ButtonPlus");
    EXPECT_EQ(Number(), "0");
    int calls = 0;
    // The callback is set before the click, so a count of 0 means a refusal and not a missing
    // callback.
    popup->SetSmashClickCallback([&](int) { ++calls; });
    Click(kContent + "ButtonSmash");
    EXPECT_EQ(Toast::LastText(), "Bad number");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(popup);
}

TEST_F(PopupSmashBossTest, StepsStayWithinZeroAndTheTotal) {
    // The number starts at 1 with a total of 2: two pluses give 2 and stay there, then three
    // minuses go 1, 0, 0.
    Open(2);
    EXPECT_EQ(Number(), "1");
    EXPECT_EQ(TextOf(kContent + "TextTotalTurn"), "2");
    Click(kContent + "ButtonPlus");
    Click(kContent + "ButtonPlus");
    EXPECT_EQ(Number(), "2");
    for (int i = 0; i < 3; ++i) Click(kContent + "ButtonMinus");
    EXPECT_EQ(Number(), "0");
}

TEST_F(PopupSmashBossTest, UnreadableNumberIsLeftAloneAndCountsAsZero) {
    Ref<PopupSmashBoss> popup = Open(5);
    // Writing straight into the label works because the dialog parses this text on a click instead
    // of keeping a separate count.
    popup->m_TextNumberTurn->SetText("x");
    Click(kContent + "ButtonPlus");
    EXPECT_EQ(Number(), "x");
    int calls = 0;
    popup->SetSmashClickCallback([&](int) { ++calls; });
    Click(kContent + "ButtonSmash");
    EXPECT_EQ(Toast::LastText(), "Bad number");
    EXPECT_EQ(calls, 0);
}

TEST_F(PopupSmashBossTest, SweepHandsTheNumberAndCloses) {
    Ref<PopupSmashBoss> popup = Open(5);
    std::vector<int> swept;
    popup->SetSmashClickCallback([&](int n) { swept.push_back(n); });
    Click(kContent + "ButtonPlus");
    Click(kContent + "ButtonSmash");
    // One plus takes the starting 1 to 2. Comparing the whole vector also proves that the callback
    // ran once.
    EXPECT_EQ(swept, std::vector<int>{2});
    EXPECT_FALSE(popup);
}

}  // namespace
