// The purchase confirmation: what it shows, and its confirm and close controls.
#include <gtest/gtest.h>

#include <string>

#include "engine/Ref.h"
#include "frame/FeedbackFixture.h"
#include "frame/popups/PopupBuyConfirm.h"

namespace {

using engine::Ref;

const std::string kContent = "Canvas/PopupBuyConfirm(Clone)/Content/";

class PopupBuyConfirmTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        // ShowUp builds the popup from this template, so it has to be registered before a test
        // opens one.
        PopupBuyConfirm::RegisterTemplate();
    }
};

TEST_F(PopupBuyConfirmTest, ShowsMessageCostCaptionAndTitle) {
    Ref<PopupBuyConfirm> popup(PopupBuyConfirm::ShowUp("Buy 5 keys?", "Buy", 1234567, ShopCurrencyType::GOLD));
    ASSERT_TRUE(popup);
    popup->SetTitle("Shop");
    RunFor(0.5f);
    EXPECT_EQ(TextOf(kContent + "TextMessage"), "Buy 5 keys?");
    // The cost appears as plain digits, without separators or the short forms the quantity dialog
    // uses.
    EXPECT_EQ(TextOf(kContent + "TextCost"), "1234567");
    EXPECT_EQ(TextOf(kContent + "ButtonOk/TextAction"), "Buy");
    EXPECT_EQ(TextOf(kContent + "TextTitle"), "Shop");
    EXPECT_EQ(popup->m_CurrencyType, ShopCurrencyType::GOLD);
}

TEST_F(PopupBuyConfirmTest, ConfirmWithoutCallbackDoesNothing) {
    Ref<PopupBuyConfirm> popup(PopupBuyConfirm::ShowUp("m", "Buy", 10, ShopCurrencyType::GEM));
    RunFor(0.5f);
    Click(kContent + "ButtonOk");
    // One second is the time the next test gives the closing animation, so a popup still alive
    // after it was not closing.
    RunFor(1);
    EXPECT_TRUE(popup);
}

TEST_F(PopupBuyConfirmTest, ConfirmRunsCallbackThenCloses) {
    Ref<PopupBuyConfirm> popup(PopupBuyConfirm::ShowUp("m", "Buy", 10, ShopCurrencyType::PELK));
    int calls = 0;
    popup->SetConfirmCallback([&] { ++calls; });
    RunFor(0.5f);
    Click(kContent + "ButtonOk");
    // Checked before time is run on: the callback belongs to the click itself and does not wait
    // for the animation to end.
    EXPECT_EQ(calls, 1);
    RunFor(1);  // the closing animation
    EXPECT_FALSE(popup);
}

TEST_F(PopupBuyConfirmTest, CloseDestroysWithoutCallback) {
    Ref<PopupBuyConfirm> popup(PopupBuyConfirm::ShowUp("m", "Buy", 10, ShopCurrencyType::GEM));
    int calls = 0;
    popup->SetConfirmCallback([&] { ++calls; });
    RunFor(0.5f);
    Click(kContent + "ButtonClose");
    // No time is run between the click and this check. The close button destroys the popup without
    // the closing wait that a confirm needs.
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls, 0);
}

}  // namespace
