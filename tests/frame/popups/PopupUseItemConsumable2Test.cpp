// The consumable-needed dialog: the consumable's cell, the held count against the need in red or
// green, and the action that closes it only once enough are held.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/DbManager.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/popups/PopupUseItemConsumable2.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

using engine::Ref;

const std::string kDialog = "Canvas/PopupUseItemConsumable2(Clone)";
const std::string kContent = kDialog + "/Content/";
constexpr int kKey = 31;

class PopupUseItemConsumable2Test : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        PopupUseItemConsumable2::RegisterTemplate();
        auto table = std::make_shared<ItemConsumable>();
        table->m_ItemKey = kKey;
        // The table list becomes this single row, so a lookup of key 31 has one possible answer.
        DbManager::GetInstance().m_ListItemConsumable = {table};
    }

    // Sets the held count rather than adding to it: the inventory gets a new one-row list on each
    // call, so Own(2) followed by Own(3) leaves 3 held.
    static void Own(int64_t number) {
        auto held = std::make_shared<ItemConsumable>();
        held->m_ItemKey = kKey;
        held->m_Number = number;
        PlayerInventory::GetInstance().SetItemConsumableModels({held});
    }
    engine::Color CountColour() const { return Find(kContent + "Text")->Get<engine::Text>()->color(); }
};

TEST_F(PopupUseItemConsumable2Test, ShowsTheConsumableAndTheCountInRedWhileShort) {
    Own(2);
    Ref<PopupUseItemConsumable2> popup(PopupUseItemConsumable2::ShowUp(kKey, 3, "Need keys", "Get keys"));
    ASSERT_TRUE(popup);
    RunFor(0.5f);
    EXPECT_EQ(TextOf(kContent + "TextTitle"), "Need keys");
    EXPECT_EQ(TextOf(kContent + "ButtonAction/TextAction"), "Get keys");
    EXPECT_EQ(TextOf(kContent + "Text"), "2/3");
    EXPECT_EQ(CountColour(), (engine::Color{1, 0, 0, 1}));
    // The cell is expected to carry the database row, not the inventory's separately made row with
    // the same key.
    EXPECT_EQ(popup->m_GameItem->m_GameItem.As<ItemConsumable>(),
              DbManager::GetInstance().GetItemConsumable(kKey));

    // Refills the open dialog with a need of 2. Holding exactly the need counts as enough, so 2/2
    // turns green.
    popup->SetData(kKey, 2, "", "", nullptr);
    EXPECT_EQ(TextOf(kContent + "Text"), "2/2");
    EXPECT_EQ(CountColour(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(PopupUseItemConsumable2Test, TheActionClosesOnlyOnceEnoughAreHeld) {
    Own(2);
    int actions = 0;
    int64_t gained = 0;
    // The lambda captures by reference, so a later change to gained reaches the next click: it
    // first sets 2 + 0 held, then 2 + 1.
    Ref<PopupUseItemConsumable2> popup(PopupUseItemConsumable2::ShowUp(kKey, 3, "", "", [&] {
        ++actions;
        Own(2 + gained);
    }));
    RunFor(0.5f);

    ASSERT_TRUE(Click(kContent + "ButtonAction"));  // still short: stays
    RunFor(0.5f);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(Shows(kDialog));
    EXPECT_EQ(TextOf(kContent + "Text"), "2/3");

    gained = 1;
    ASSERT_TRUE(Click(kContent + "ButtonAction"));  // now 3 of 3: closes through its animation
    // No frame runs between the click and these checks: the callback raises the count before the
    // dialog compares it with the need, and the label is still readable because the closing
    // animation has yet to finish.
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(TextOf(kContent + "Text"), "3/3");
    RunFor(1.f);
    EXPECT_FALSE(Shows(kDialog));
}

TEST_F(PopupUseItemConsumable2Test, WithoutACallbackTheActionClosesWhenAlreadyEnough) {
    Own(5);
    // No callback is passed, so the count cannot change during the click. The 5 already held cover
    // the need of 3.
    PopupUseItemConsumable2::ShowUp(kKey, 3);
    RunFor(0.5f);
    ASSERT_TRUE(Click(kContent + "ButtonAction"));
    RunFor(1.f);
    EXPECT_FALSE(Shows(kDialog));
}

}  // namespace
