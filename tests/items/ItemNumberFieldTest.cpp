// The number field of the sell, use and summon popups, driven as a player types and presses: one
// table of the shared rules run through each popup, the summon cap, the special one-at-a-time shards,
// the limits from the counts (64-bit counts capped at the largest 32-bit number), and what each popup's
// button sends.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "items/ItemTemplates.h"
#include "items/PopupSellItem.h"
#include "items/PopupSummonShard.h"
#include "items/PopupUseItemConsume.h"
#include "net/NetTestSupport.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemShard.h"

namespace {

// What a row does once its start text is in place: Edit goes through Type, the other two press the
// popup's buttons. RunFieldCases switches on it, so a new value needs a branch there too.
enum class Do { Edit, Plus, Minus };

// One row: the start text, one gesture and the text expected afterwards. The start text is set
// without leaving the field, so it reaches the button as it stands. The row "minus on a
// non-number" depends on that: had "x" already been turned into 5, minus would leave 4 and not 5.
struct FieldCase {
    const char* name;
    std::string start;
    Do what;
    std::string typed;  // for Edit
    std::string after;
};

// The shared rules at limit 5.
const FieldCase kFieldCases[] = {
    {"empty is left alone", "3", Do::Edit, "", ""},
    {"blank is left alone", "3", Do::Edit, "  ", "  "},
    {"zero becomes one", "3", Do::Edit, "0", "1"},
    {"not a number becomes the limit", "3", Do::Edit, "abc", "5"},
    {"above the limit becomes the limit", "3", Do::Edit, "9", "5"},
    {"beyond 32 bits becomes the limit", "3", Do::Edit, "99999999999", "5"},
    {"negative becomes the limit", "3", Do::Edit, "-3", "5"},
    {"a number within the limit stays", "1", Do::Edit, "4", "4"},
    {"plus adds one", "3", Do::Plus, "", "4"},
    {"plus stops at the limit", "5", Do::Plus, "", "5"},
    {"plus on a non-number sets the limit", "x", Do::Plus, "", "5"},
    {"minus takes one", "3", Do::Minus, "", "2"},
    {"minus stops at one", "1", Do::Minus, "", "1"},
    {"minus on a non-number sets the limit", "x", Do::Minus, "", "5"},
};

// Gives the three popups one way to reach their number field and to type into it, on top of the
// network recording of the base fixture.
class ItemNumberFieldTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        ItemTemplates::RegisterAll();
    }

    // Takes the bare template name, since an opened popup hangs under Canvas with "(Clone)" added.
    // The result is null when the popup or its field is absent, so a caller that uses it directly
    // relies on the popup being open at that moment.
    engine::InputField* Field(const std::string& popup) const {
        engine::SceneObject* o = Find("Canvas/" + popup + "(Clone)/Content/InputNumber");
        return o ? o->Get<engine::InputField>() : nullptr;
    }
    // What a player does: focus the field, replace its text and leave it.
    static void Type(engine::InputField* field, const std::string& text) {
        // Focusing and leaving belong to the gesture: the corrections in the table, such as "9"
        // becoming "5", are expected after the field has been left, not after a bare SetText.
        field->ActivateInputField();
        field->SetText(text);
        field->DeactivateInputField();
    }
    // A template because each popup class has its own m_Limit. One popup serves the whole table,
    // so a row must not depend on the text the row before it left behind.
    template <class Popup>
    void RunFieldCases(Popup* popup, const std::string& name) {
        ASSERT_NE(popup, nullptr);
        RunFor(0.5f);
        engine::InputField* field = Field(name);
        ASSERT_NE(field, nullptr);
        // Pins the limit that the table is written for. The three callers also open with counts
        // that lead to 5, the summon popup by 50 shards at 10 each, but the table does not depend
        // on that.
        popup->m_Limit = 5;
        for (const FieldCase& c : kFieldCases) {
            SCOPED_TRACE(name + ": " + c.name);
            field->SetText(c.start);
            switch (c.what) {
                case Do::Edit:
                    Type(field, c.typed);
                    break;
                case Do::Plus:
                    // A failed fatal assertion leaves this function at once, so the rows after it
                    // are not run. Each calling test does nothing after this call, so nothing
                    // there goes on with a half-driven popup.
                    ASSERT_TRUE(Click("Canvas/" + name + "(Clone)/Content/ButtonPlus"));
                    break;
                case Do::Minus:
                    ASSERT_TRUE(Click("Canvas/" + name + "(Clone)/Content/ButtonMinus"));
                    break;
            }
            EXPECT_EQ(field->text(), c.after);
        }
    }
};

// The key 31 comes back as the first number of the equipment sale message, so changing it here
// breaks the sell test.
std::shared_ptr<ItemEquipment> Piece(int64_t number) {
    auto piece = std::make_shared<ItemEquipment>();
    piece->m_ItemKey = 31;
    piece->m_ItemName = "Boots";
    piece->m_Number = number;
    return piece;
}

// Type decides how the use popup starts: with 12 items, type 2 starts the field at "12" and type 3
// at "1". The key 14 is checked again in the message that the use button sends.
std::shared_ptr<ItemConsumable> Consumable(int64_t number, int type) {
    auto item = std::make_shared<ItemConsumable>();
    item->m_ItemKey = 14;
    item->m_ItemName = "Scroll";
    item->m_Number = number;
    item->m_TypeConsume = type;
    return item;
}

// The summon limit is the number divided by require, rounded down: 25 shards at 10 give 2. A
// require of 0 is a legal input here and gives the limit 0.
std::shared_ptr<ItemShard> ShardOf(int key, int64_t number, int require,
                                   int type = ItemShard::TYPE_SHARD_HERO) {
    auto shard = std::make_shared<ItemShard>();
    shard->m_ItemKey = key;
    shard->m_ItemName = "Shard";
    shard->m_Number = number;
    shard->m_RequireToMerge = require;
    shard->m_ShardType = type;
    return shard;
}

TEST_F(ItemNumberFieldTest, TheSellPopupFollowsTheFieldRules) {
    RunFieldCases(PopupSellItem::ShowUp(Piece(5), 5, ShopCurrencyType::GOLD, 100), "PopupSellItem");
}

TEST_F(ItemNumberFieldTest, TheUsePopupFollowsTheFieldRules) {
    RunFieldCases(PopupUseItemConsume::ShowUp(Consumable(5, ItemConsumable::TYPE_CONSUME_USE_DIRECTLY)),
                  "PopupUseItemConsume");
}

TEST_F(ItemNumberFieldTest, TheSummonPopupFollowsTheFieldRules) {
    RunFieldCases(PopupSummonShard::ShowUp(ShardOf(501, 50, 10), false), "PopupSummonShard");
}

// Checks two values for each opening that can differ: the limit, which must be set by the time
// ShowUp returns, and the text the field starts with, read one frame later.
TEST_F(ItemNumberFieldTest, LimitsComeFromTheCountsAndLargeCountsAreCapped) {
    struct Case {
        const char* name;
        // A function and not a stored value, so the popup opens when its row runs, after the popup
        // of the row before has been destroyed.
        std::function<int()> open;  // the popup's limit
        std::string popup;
        // The starting text of the field. It can be lower than the limit: 250 shards at 10 allow
        // 25 summons, yet the field starts at the cap of 10.
        std::string number;
    };
    const Case cases[] = {
        {"sell: the number given",
         [] { return PopupSellItem::ShowUp(Piece(7), 7, ShopCurrencyType::GOLD, 3)->m_Limit; },
         "PopupSellItem", "7"},
        {"sell: above 32 bits",
         [] { return PopupSellItem::ShowUp(Piece(1), 5000000000LL, ShopCurrencyType::GOLD, 1)->m_Limit; },
         "PopupSellItem", "2147483647"},
        {"use: the whole number", [] { return PopupUseItemConsume::ShowUp(Consumable(12, 2))->m_Limit; },
         "PopupUseItemConsume", "12"},
        {"use: a choice box starts at one",
         [] { return PopupUseItemConsume::ShowUp(Consumable(12, 3))->m_Limit; }, "PopupUseItemConsume", "1"},
        {"use: above 32 bits",
         [] { return PopupUseItemConsume::ShowUp(Consumable(5000000000LL, 2))->m_Limit; },
         "PopupUseItemConsume", "2147483647"},
        {"summon: 25 with 10 gives 2",
         [] { return PopupSummonShard::ShowUp(ShardOf(501, 25, 10), false)->m_Limit; }, "PopupSummonShard",
         "2"},
        {"summon: 250 starts at the cap",
         [] { return PopupSummonShard::ShowUp(ShardOf(501, 250, 10), false)->m_Limit; }, "PopupSummonShard",
         "10"},
        {"summon: no requirement",
         [] { return PopupSummonShard::ShowUp(ShardOf(501, 25, 0), false)->m_Limit; }, "PopupSummonShard",
         "0"},
        {"summon: above 32 bits",
         [] { return PopupSummonShard::ShowUp(ShardOf(501, 5000000000LL, 1), false)->m_Limit; },
         "PopupSummonShard", "10"},
    };
    // Matched to the rows above by position, so a row added, removed or moved there needs the same
    // change here. The fourth value is 12 although the choice box starts its field at 1, and the
    // seventh is 25 although the field shows 10.
    const int expectedLimits[] = {7, 2147483647, 12, 12, 2147483647, 2, 25, 0, 2147483647};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.open(), expectedLimits[i++]);
        RunFrames(1);
        EXPECT_EQ(Field(c.popup)->text(), c.number);
        // Removed at once, because several rows open the same popup and Field finds it by path; a
        // leftover could be read in place of the next one.
        engine::DestroyImmediate(Find("Canvas/" + c.popup + "(Clone)"));
    }
}

// With 250 shards at 10 each the limit is 25, so numbers from 11 to 25 pass the limit and are
// stopped by the separate cap of ten.
TEST_F(ItemNumberFieldTest, TheSummonButtonRefusesMoreThanTenAndResetsTheField) {
    PopupSummonShard* popup = PopupSummonShard::ShowUp(ShardOf(501, 250, 10), false);
    RunFor(0.5f);
    engine::InputField* field = Field("PopupSummonShard");
    // Plus past the cap sets the cap.
    ASSERT_TRUE(Click("Canvas/PopupSummonShard(Clone)/Content/ButtonPlus"));
    // The field already started at 10, so one more would be 11. That is within the limit of 25,
    // and the text stays at 10 because of the cap.
    EXPECT_EQ(field->text(), "10");
    // Set without leaving the field, which puts 11 in front of the button's own check.
    field->SetText("11");
    ASSERT_TRUE(Click("Canvas/PopupSummonShard(Clone)/Content/ButtonSummon"));
    EXPECT_EQ(Toast::LastText(), "Number item to summon must be less than 10!");
    // The refused press has already put 10 back, so the second press goes through with no typing
    // in between.
    EXPECT_EQ(field->text(), "10");
    EXPECT_TRUE(SentPayloads(DataSender::ITEM_SUMMON).empty());
    ASSERT_TRUE(Click("Canvas/PopupSummonShard(Clone)/Content/ButtonSummon"));
    RunFor(0.5f);
    auto sent = SentPayloads(DataSender::ITEM_SUMMON);
    ASSERT_EQ(sent.size(), 1u);
    // The numbers are the shard type, the key and the count of summons. The last is 10 summons,
    // not the 100 shards they use up.
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{ItemShard::TYPE_SHARD_HERO, 501, 10}));
    EXPECT_FALSE(Shows("Canvas/PopupSummonShard(Clone)"));
    (void)popup;
}

TEST_F(ItemNumberFieldTest, TheSpecialShardsSummonOneAtATime) {
    // The first two keys are the special ones; 40016 is an ordinary neighbour that shows where the
    // rule ends.
    for (int key : {40014, 40015, 40016}) {
        SCOPED_TRACE(key);
        PopupSummonShard::ShowUp(ShardOf(key, 80, 10), false);
        RunFrames(1);
        const bool single = key != 40016;
        const std::string popup = "Canvas/PopupSummonShard(Clone)/Content/";
        EXPECT_EQ(Shows(popup + "ButtonPlus"), !single);
        EXPECT_EQ(Shows(popup + "ButtonMinus"), !single);
        EXPECT_EQ(Field("PopupSummonShard")->interactable(), !single);
        // 80 shards at 10 each allow 8, as the ordinary key shows. The special keys start at 1
        // with the same count.
        EXPECT_EQ(Field("PopupSummonShard")->text(), single ? "1" : "8");
        engine::DestroyImmediate(Find("Canvas/PopupSummonShard(Clone)"));
    }
}

TEST_F(ItemNumberFieldTest, TheSellButtonSendsByKindAndSaysConsumablesAreNotSupported) {
    auto artifact = std::make_shared<ItemArtifact>();
    artifact->m_ItemKey = 8;
    artifact->m_Star = 3;
    struct Case {
        const char* name;
        std::shared_ptr<ItemModel> item;
        // 0 stands for a kind that sends no message and shows a toast instead.
        int action;
        std::vector<int64_t> numbers;
    };
    // The last number, 4, is the amount passed to ShowUp: the artifact is never given a count of
    // its own. An artifact also sends its star between key and amount.
    const Case cases[] = {
        {"equipment", Piece(4), DataSender::ITEM_SELL_EQUIPMENT, {31, 4}},
        {"artifact", artifact, DataSender::ITEM_SELL_ARTIFACT, {8, 3, 4}},
        {"consumable", Consumable(4, 2), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t sentBefore = SentActions().size();
        // Messages of earlier rows stay in the record, so each row compares with the counts taken
        // before its own press. There is no action to look up for the consumable.
        const size_t sameBefore = c.action ? SentPayloads(c.action).size() : 0;
        const int toasts = Toast::ShownCount();
        PopupSellItem::ShowUp(c.item, 4, ShopCurrencyType::GOLD, 250);
        RunFor(0.5f);
        // Four pieces at 250 make 1000. Passing the total through FormatK keeps the check
        // independent of how that helper writes it.
        EXPECT_EQ(TextOf("Canvas/PopupSellItem(Clone)/Content/TextSellValue"), Utils::FormatK(1000));
        ASSERT_TRUE(Click("Canvas/PopupSellItem(Clone)/Content/ButtonSell"));
        RunFor(0.5f);
        if (c.action == 0) {
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            // Vietnamese for "not supported yet", compared letter by letter, so the accents in
            // this file must be kept.
            EXPECT_EQ(Toast::LastText(), "Chưa hỗ trợ");
            EXPECT_EQ(SentActions().size(), sentBefore);
        } else {
            auto sent = SentPayloads(c.action);
            ASSERT_EQ(sent.size(), sameBefore + 1);
            EXPECT_EQ(sent.back().aLong(), c.numbers);
        }
        // The popup stays open until the reply.
        EXPECT_TRUE(Shows("Canvas/PopupSellItem(Clone)"));
        // No reply is delivered in this loop, so the popup would otherwise still be there when the
        // next kind opens.
        engine::DestroyImmediate(Find("Canvas/PopupSellItem(Clone)"));
    }
}

TEST_F(ItemNumberFieldTest, AnEmptyFieldSellsNothingAndTheReplyClosesThePopup) {
    PopupSellItem::ShowUp(Piece(4), 4, ShopCurrencyType::GOLD, 10);
    RunFor(0.5f);
    // An empty text is left alone when the field is left, so the button meets an empty field and
    // not the limit of 4.
    Type(Field("PopupSellItem"), "");
    ASSERT_TRUE(Click("Canvas/PopupSellItem(Clone)/Content/ButtonSell"));
    RunFor(0.5f);
    EXPECT_TRUE(SentActions().empty());
    // The reply arrives although nothing was sent, which shows that the popup closes on the
    // message itself and not on having made a request.
    Deliver(DataSender::ITEM_SELL_EQUIPMENT, NetworkController::Selialize(nettest::Longs({})));
    RunFor(0.5f);
    EXPECT_FALSE(Shows("Canvas/PopupSellItem(Clone)"));
}

TEST_F(ItemNumberFieldTest, TheUseButtonSendsOrHandsTheNumberOver) {
    PopupUseItemConsume::ShowUp(Consumable(6, 2));
    RunFor(0.5f);
    Type(Field("PopupUseItemConsume"), "4");
    ASSERT_TRUE(Click("Canvas/PopupUseItemConsume(Clone)/Content/ButtonUse"));
    RunFor(0.5f);
    auto sent = SentPayloads(DataSender::ITEM_SUMMON);
    ASSERT_EQ(sent.size(), 1u);
    // Using a consumable goes out under the summon action: after the leading 1 come the item key
    // 14 and the typed 4.
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{1, 14, 4}));
    EXPECT_FALSE(Shows("Canvas/PopupUseItemConsume(Clone)"));

    int handed = 0;
    // The callback writes to a local by reference, so handed has to outlive the popup that holds
    // it.
    PopupUseItemConsume::ShowUp(Consumable(6, 3), [&](int n) { handed = n; });
    RunFor(0.5f);
    Type(Field("PopupUseItemConsume"), "");
    ASSERT_TRUE(Click("Canvas/PopupUseItemConsume(Clone)/Content/ButtonUse"));
    EXPECT_EQ(Toast::LastText(), "Invalid number");
    EXPECT_TRUE(Shows("Canvas/PopupUseItemConsume(Clone)"));
    // The empty text counts as a non-number, so plus sets the limit of 6 and not 1. That is why 6
    // is handed over below.
    ASSERT_TRUE(Click("Canvas/PopupUseItemConsume(Clone)/Content/ButtonPlus"));
    ASSERT_TRUE(Click("Canvas/PopupUseItemConsume(Clone)/Content/ButtonUse"));
    EXPECT_EQ(handed, 6);
    // Still the one message from the first half: with a callback the number is handed over and
    // nothing is sent.
    EXPECT_EQ(SentPayloads(DataSender::ITEM_SUMMON).size(), 1u);
}

}  // namespace
