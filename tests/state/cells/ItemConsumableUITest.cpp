// The consumable view: the short count forms and the check/lock mark.
#include <gtest/gtest.h>

#include <memory>

#include "content/DbManager.h"
#include "state/ItemCellFixture.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/items/ItemConsumable.h"

namespace {

// Each test gets a fresh view, because gtest builds a new fixture object per test and runs SetUp
// before the body.
class ItemConsumableUITest : public ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        // The pictures must be registered before SetCheckOrLock runs, since the tests read the
        // chosen one back by the name given here.
        engine::Resources::Register("Images/Common/icon_lock", Named("icon_lock"));
        engine::Resources::Register("Images/Common/stick_green_4", Named("stick_green_4"));
        view = m_root->Add<ItemConsumableUI>();
        view->m_ImgItem = NewImage("Item");
        view->m_GoCheck = NewObject("Check");
        view->m_ImageCheck = NewObject("Mark", view->m_GoCheck.get())->Add<engine::Image>();
        view->m_TextNumber = NewText("Number");
    }
    static std::shared_ptr<ItemConsumable> Consumable(int64_t number) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_Number = number;
        return item;
    }

    // Borrowed pointer: the component is added to m_root in SetUp and is not deleted here.
    ItemConsumableUI* view = nullptr;
};

TEST_F(ItemConsumableUITest, CountForms) {
    struct Case {
        int64_t number;
        const char* text;
    };
    // From 10000 up the count is shortened with rounding: 12345 is 12.345 thousand and reads
    // 12.35K, while 999999 rounds up to 1000K and does not move on to M. 9999 stays whole, 0 is
    // still written, and -1 gives an empty text.
    for (const Case& c : {Case{1500000, "1.50M"}, Case{999999, "1000K"}, Case{12345, "12.35K"},
                          Case{9999, "9999"}, Case{0, "0"}, Case{-1, ""}}) {
        view->SetItemConsumable(Consumable(c.number));
        EXPECT_EQ(view->m_TextNumber->text(), c.text) << c.number;
    }
}

// A box whose preview gives three thousand million of a material: whole from the table through the
// reward decoder to the count on the cell.
TEST_F(ItemConsumableUITest, ABigPreviewAmountReachesTheCellWhole) {
    auto& db = DbManager::GetInstance();
    ASSERT_TRUE(db.LoadDbItemConsumable(R"([{"id": "1", "preview": "[3, 1, 7, 3000000000]"}, {"id": "7"}])"));
    auto box = db.GetItemConsumableCopy(1);
    // ASSERT rather than EXPECT, because the lines below dereference both pointers.
    ASSERT_TRUE(box && box->m_BonusPreview);
    auto models = box->m_BonusPreview->ToListModelObject(false);
    ASSERT_EQ(models.size(), 1u);
    auto material = models[0].As<ItemConsumable>();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->m_Number, 3000000000);
    view->SetItemConsumable(material);
    EXPECT_EQ(view->m_TextNumber->text(), "3000M");
}

TEST_F(ItemConsumableUITest, CheckOrLockMark) {
    struct Case {
        int type;
        bool shown;
        const char* picture;
    };
    view->m_GoCheck->SetActive(false);
    // The view is shared by the cases, so type 1 must switch off the mark that type 0 switched on;
    // the lock picture is still in place while hidden.
    for (const Case& c : {Case{0, true, "icon_lock"}, Case{1, false, "icon_lock"},
                          Case{2, true, "stick_green_4"}, Case{7, true, "stick_green_4"}}) {
        view->SetCheckOrLock(c.type);
        EXPECT_EQ(view->m_GoCheck->activeSelf(), c.shown) << c.type;
        EXPECT_EQ(SpriteName(view->m_ImageCheck.get()), c.picture) << c.type;
    }
}

// Type 0 turns the mark on in the test above; without the image the call leaves m_GoCheck as it
// was.
TEST_F(ItemConsumableUITest, NoCheckImageChangesNothing) {
    view->m_ImageCheck = nullptr;
    view->m_GoCheck->SetActive(false);
    view->SetCheckOrLock(0);
    EXPECT_FALSE(view->m_GoCheck->activeSelf());
}

TEST_F(ItemConsumableUITest, TapGivesTheItemShown) {
    auto item = Consumable(3);
    view->SetItemConsumable(item);
    std::shared_ptr<ItemConsumable> tapped;
    view->SetClickCallback([&](std::shared_ptr<ItemConsumable> i) { tapped = std::move(i); });
    view->OnItemClick();
    // Compares pointers, so the callback must receive the same object, not an equal copy.
    EXPECT_EQ(tapped, item);
}

}  // namespace
