// The quantity purchase dialog driven as a player would: +, -, typing a number and the buy button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/testing/LogCapture.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"

namespace {

using engine::Ref;

// Paths name the opened copy, so two dialogs open at once would share them. Tests that open
// several close one before the next.
const std::string kDialog = "Canvas/PopupBuyItem(Clone)";
const std::string kContent = kDialog + "/Content/";

class PopupBuyItemTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        PopupBuyItem::RegisterTemplate();
        UseWords({{"MSG_POPUP_BUY_ITEM_OVER", "Over the limit"}, {"MSG_NUMBER_ERROR", "Bad number"}});
    }

    // Opens the currency form and waits until its start has run. The number, the limit and the
    // default texts are settled only then, so tests that need the state before the start call
    // ShowUp themselves.
    Ref<PopupBuyItem> Open(int64_t price, int64_t money, int limit = PopupBuyItem::kNoLimit) {
        Ref<PopupBuyItem> popup(PopupBuyItem::ShowUp(nullptr, price, money, ShopCurrencyType::GEM, limit));
        RunFor(0.5f);  // started and slid in
        return popup;
    }
    std::string Number() const { return TextOf(kContent + "InputNumberItem"); }
    // Types text into the number field and ends the edit, as a player tapping elsewhere.
    void TypeNumber(const std::string& text) {
        auto* input = Find(kContent + "InputNumberItem")->Get<engine::InputField>();
        // Cleared first, so that the typed text does not join the number already in the field.
        input->SetText("");
        input->ActivateInputField();
        input->Type(text);
        // Ending the edit is the step after which the tests expect the corrected number and the
        // rewritten texts.
        input->DeactivateInputField();
    }
};

TEST_F(PopupBuyItemTest, LimitAndStartingNumberFollowMoneyAndLimit) {
    struct Case {
        const char* name;
        int64_t price, money;
        int limit;
        int expectedLimit;
        const char* number;
    };
    // The limit is the smaller of the caller's limit and the whole number of goods the money buys.
    // 1000 / 100 is 10, so a limit of 5 stays 5 and one of 20 drops to 10, while 50 / 100 gives 0.
    // A price of 0 also gives 0 and must not reach a division. The number starts at 1 if at least
    // one can be bought, otherwise at 0.
    const Case cases[] = {
        {"money alone limits", 100, 1000, 999, 10, "1"},
        {"limit below what money buys", 100, 1000, 5, 5, "1"},
        {"limit above what money buys", 100, 1000, 20, 10, "1"},
        {"cannot afford one", 100, 50, 999, 0, "0"},
        {"free goods buy nothing", 0, 1000, 999, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<PopupBuyItem> popup = Open(c.price, c.money, c.limit);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->m_Limit, c.expectedLimit);
        EXPECT_EQ(Number(), c.number);
        popup->ButtonCloseClick();
        // Lets the close finish, so that the next case finds its own dialog under the shared path.
        RunFrames(1);
    }
}

TEST_F(PopupBuyItemTest, PlusStopsAtTheLimitWithTheExceedMessage) {
    Open(100, 1000);
    // The number starts at 1, so nine presses bring it to the limit of 10 without a message.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(Click(kContent + "ButtonPlus"));
    EXPECT_EQ(Number(), "10");
    EXPECT_EQ(Toast::ShownCount(), 0);
    // The tenth press is one too many: the number stays and a single toast explains why.
    Click(kContent + "ButtonPlus");
    EXPECT_EQ(Number(), "10");
    EXPECT_EQ(Toast::ShownCount(), 1);
    EXPECT_EQ(Toast::LastText(), "Over the limit");
}

TEST_F(PopupBuyItemTest, TheStartSetsTheExceedMessageAndACallerMessageAfterItIsKept) {
    // Set in the frame of ShowUp, before the start: the start puts the default in its place.
    Ref<PopupBuyItem> popup(PopupBuyItem::ShowUp(nullptr, 100, 100, ShopCurrencyType::GOLD));
    popup->SetMessgeWhenExceedLimit("Only one a day");
    RunFor(0.5f);
    // 100 in hand at a price of 100 makes the limit 1, so the very first press goes over it and
    // shows the message in force.
    Click(kContent + "ButtonPlus");
    EXPECT_EQ(Toast::LastText(), "Over the limit");

    // Set once started: kept.
    popup->SetMessgeWhenExceedLimit("Only one a day");
    Click(kContent + "ButtonPlus");
    EXPECT_EQ(Toast::LastText(), "Only one a day");
}

TEST_F(PopupBuyItemTest, MinusNeverGoesBelowOne) {
    Open(100, 1000);
    Click(kContent + "ButtonPlus");
    Click(kContent + "ButtonMinus");
    EXPECT_EQ(Number(), "1");
    // The number is already 1 here, so this press has nothing to take away. Zero is kept for a
    // dialog that cannot buy, not reached by counting down.
    Click(kContent + "ButtonMinus");
    EXPECT_EQ(Number(), "1");
}

TEST_F(PopupBuyItemTest, TypedNumbersAreBroughtWithinBounds) {
    struct Case {
        const char* typed;
        int limit;
        const char* shown;
    };
    // With 1000 in hand at 100 each the money allows 10, so the limit of 5 decides only in the
    // first two rows. 11 would cost 1100 and falls back to 10. A number below one becomes 1, but
    // text that is no number becomes 0, the value the buy button refuses.
    const Case cases[] = {
        {"8", 5, "5"},      // above the limit
        {"3", 5, "3"},      // within
        {"11", 999, "10"},  // costs more than the money held
        {"-3", 999, "1"},   // cost below 1
        {"0", 999, "1"},    // zero
        {"abc", 999, "0"},  // not a number
        {" 4 ", 999, "4"},  // blanks around a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Ref<PopupBuyItem> popup = Open(100, 1000, c.limit);
        TypeNumber(c.typed);
        EXPECT_EQ(Number(), c.shown);
        popup->ButtonCloseClick();
        RunFrames(1);
    }
}

TEST_F(PopupBuyItemTest, TextsShowCostMoneyAndGoods) {
    Ref<PopupBuyItem> popup = Open(100, 1000);
    // Set before the edit, because the texts are worked out when the number is entered: 3
    // purchases of 10 make 30 goods, at a cost of 3 x 100 = 300 out of 1000.
    popup->m_NumItemPerPurchase = 10;
    TypeNumber("3");
    EXPECT_EQ(TextOf(kContent + "FrameItem/TextNumberItem"), "30");
    EXPECT_EQ(TextOf(kContent + "GroupCurrency/TextCost"), "300/1000");
    popup->m_NumItemPerPurchase = 1;
    TypeNumber("3");
    // With one item per purchase the goods text is empty instead of repeating the 3.
    EXPECT_EQ(TextOf(kContent + "FrameItem/TextNumberItem"), "");
}

TEST_F(PopupBuyItemTest, CostTextUsesTheShortForms) {
    Open(2000, 5000000);
    // 3 x 2000 makes a cost of 6000, shown in thousands, beside 5000000 in hand, shown in
    // millions.
    TypeNumber("3");
    EXPECT_EQ(TextOf(kContent + "GroupCurrency/TextCost"),
              Utils::FormatK(6000) + "/" + Utils::FormatM(5000000));
    // The line before builds its text with the same formatters, so it would also pass if they
    // returned plain digits. This check rules that out.
    EXPECT_NE(TextOf(kContent + "GroupCurrency/TextCost"), "6000/5000000");
}

TEST_F(PopupBuyItemTest, BuyHandsTheNumberAndCloses) {
    engine::testing::LogCapture log;
    Ref<PopupBuyItem> popup = Open(100, 1000);
    std::vector<int> bought;
    popup->SetBuyClickCallback("Buy now", [&](int n) { bought.push_back(n); });
    EXPECT_EQ(TextOf(kContent + "ButtonBuy/TextBuy"), "Buy now");
    Click(kContent + "ButtonPlus");
    Click(kContent + "ButtonBuy");
    // Comparing the whole list proves both the number, 1 raised to 2 by the plus button, and that
    // the callback ran just once.
    EXPECT_EQ(bought, std::vector<int>{2});
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Purchase number: 2"));
    EXPECT_FALSE(popup);
}

TEST_F(PopupBuyItemTest, BuyRefusesZeroAndDoesNothingWithoutCallback) {
    // 50 in hand at a price of 100 leaves the number at 0, the only state in which the refusal can
    // show.
    Ref<PopupBuyItem> popup = Open(100, 50);
    Click(kContent + "ButtonBuy");
    EXPECT_EQ(Toast::ShownCount(), 0);  // no callback: nothing
    EXPECT_TRUE(popup);
    int calls = 0;
    // The callback is looked at before the number: without one the click gave no toast, and with
    // one the zero is refused by a toast, the callback is not run and the dialog stays open for
    // another try.
    popup->SetBuyClickCallback([&](int) { ++calls; });
    Click(kContent + "ButtonBuy");
    EXPECT_EQ(Toast::LastText(), "Bad number");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(popup);
}

TEST_F(PopupBuyItemTest, ItemFormShowsTheCellAndKeepsTheLimitRule) {
    struct Case {
        int limit;
        int expectedLimit;
    };
    // The same rule as in the currency form: the smaller of the limit and 1000 / 100 = 10.
    const Case cases[] = {{999, 10}, {5, 5}, {20, 10}};
    BonusModel goods;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // This overload takes the goods and the money, and shows an item cell in place of the
        // frame. An empty bonus is enough to choose that form.
        Ref<PopupBuyItem> popup(PopupBuyItem::ShowUp(goods, 100, 1000, nullptr, c.limit));
        ASSERT_TRUE(popup);
        RunFor(0.5f);
        EXPECT_EQ(popup->m_Limit, c.expectedLimit);
        EXPECT_EQ(Number(), "1");
        EXPECT_TRUE(Shows(kContent + "IconItemBuy"));
        EXPECT_FALSE(Shows(kContent + "FrameItem"));
        popup->ButtonCloseClick();
        RunFrames(1);
    }
    // Back to the currency form, where the two parts change places: the frame shows and the item
    // cell is hidden.
    PopupBuyItem::ShowUp(nullptr, 100, 1000, ShopCurrencyType::GEM);
    RunFor(0.5f);
    EXPECT_FALSE(Shows(kContent + "IconItemBuy"));
    EXPECT_TRUE(Shows(kContent + "FrameItem"));
}

// The exchange and the stamina purchase open the item form without a title of their own.
TEST_F(PopupBuyItemTest, ItemFormShowsTheGoodsWithTheirAmountUnderTheDefaultTitleAndCaptions) {
    UseWords({{"LBL_POPUP_BUY_ITEM_TITLE", "How many?"}, {"LBL_BUY", "Buy"}, {"LBL_CLOSE", "Close"}});
    auto stamina = std::make_shared<ItemConsumable>();
    stamina->m_ItemKey = 24;
    stamina->m_Number = 5;
    BonusModel goods;
    // The cell is filled from this list, and the amount of 5 set above is what its number text
    // must read.
    goods.SetListObjectModelExtra({stamina});
    Ref<PopupBuyItem> popup(PopupBuyItem::ShowUp(goods, 100, 1000, nullptr, 999));
    RunFor(0.5f);
    EXPECT_EQ(TextOf(kContent + "TextTitle"), "How many?");
    EXPECT_TRUE(Shows(kContent + "IconItemBuy/ItemConsumableUI"));
    EXPECT_EQ(TextOf(kContent + "IconItemBuy/ItemConsumableUI/TextNumber"), "5");
    // Every button reads without art.
    EXPECT_EQ(TextOf(kContent + "ButtonBuy/TextBuy"), "Buy");
    EXPECT_EQ(TextOf(kContent + "ButtonClose/TextClose"), "Close");
    EXPECT_EQ(TextOf(kContent + "ButtonMinus/Text"), "-");
    EXPECT_EQ(TextOf(kContent + "ButtonPlus/Text"), "+");
    // Title and buy caption can both be replaced after the start has put in the defaults, and the
    // new texts show without running a frame.
    popup->SetTitle("Buy turns");
    EXPECT_EQ(TextOf(kContent + "TextTitle"), "Buy turns");
    popup->SetBuyClickCallback("Exchange", [](int) {});
    EXPECT_EQ(TextOf(kContent + "ButtonBuy/TextBuy"), "Exchange");
}

TEST_F(PopupBuyItemTest, CloseDestroysWithoutCallback) {
    Ref<PopupBuyItem> popup = Open(100, 1000);
    int calls = 0;
    popup->SetBuyClickCallback([&](int) { ++calls; });
    Click(kContent + "ButtonClose");
    EXPECT_FALSE(popup);
    // Closing is not a purchase, so the callback must stay untouched even though it is set.
    EXPECT_EQ(calls, 0);
}

}  // namespace
