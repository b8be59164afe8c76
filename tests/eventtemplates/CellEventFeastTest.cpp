// The exchange row of the feast panel and of the older event centre's lists: what it shows, its
// button's style by the exchanges left, the plus mark between paid items, and what a press does.
#include <gtest/gtest.h>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Outline.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/testing/EngineFixture.h"
#include "events/LibEvent.h"
#include "eventtemplates/CellEventFeast.h"
#include "eventtemplates/DefineDataType2.h"
#include "eventtemplates/KvEventTemplates.h"
#include "frame/TestWords.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/Toast.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemConsumable.h"

namespace {

// Sets up what a row draws on (cell templates, toast, words, button sprites and two items) and
// offers a hand-built row with data to fill it. The tests then look at the row's widgets after
// SetData, or press its button and watch the owner's callback and the toasts.
class CellEventFeastTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        Toast::RegisterTemplate();
        UseWords({{"MISC_2_OUT_OF_BUY_2", "No exchanges left"}}, "English", "feast_cell_words");
        for (const char* path : {CellEventFeast::kButtonOn, CellEventFeast::kButtonGrey}) {
            auto sprite = std::make_shared<engine::Sprite>();
            // Each sprite is named after its path, so a test can tell which one the button shows
            // by comparing the name with the path constant.
            sprite->SetName(path);
            engine::Resources::Register(path, sprite);
        }
        // Keys 10 and 11 are the ones that appear as the third number of each item in the rows
        // below.
        for (int key : {10, 11}) {
            auto item = std::make_shared<ItemConsumable>();
            item->m_ItemKey = key;
            DbManager::GetInstance().m_ListItemConsumable.push_back(item);
        }
    }
    // The row as the older event centre lays it out by hand.
    CellEventFeast* MakeRow() {
        engine::SceneObject* row = engine::SceneObject::CreateUi("Row");
        engine::SceneObject* button = engine::SceneObject::CreateUi("ButtonExchange", row);
        button->Add<engine::Image>();
        button->Add<engine::Button>();
        engine::SceneObject* caption = engine::SceneObject::CreateUi("Text", button);
        caption->Add<engine::Text>();
        caption->Add<engine::Outline>();
        engine::SceneObject::CreateUi("TextRemain", row)->Add<engine::Text>();
        engine::SceneObject::CreateUi("TextLimit", row)->Add<engine::Text>();
        engine::SceneObject::CreateUi("ImgPlus", row)->Add<engine::Image>();
        engine::SceneObject::CreateUi("GroupFrom", row);
        engine::SceneObject::CreateUi("GroupTo", row);
        // The component goes on last, when the children exist. Nothing here hands it its parts, so
        // it has to find them by the names given above; renaming a child breaks the row.
        return row->Add<CellEventFeast>();
    }
    // The items are flat lists with four numbers for each item, so the list set for m_ToItem is a
    // single cell. An id of 7 is what the owner is later handed.
    static DefineDataType2 Row(int remain, std::vector<int64_t> from, int quantity = 1) {
        DefineDataType2 data;
        data.m_Id = 7;
        data.m_Remain = remain;
        data.m_quantity = quantity;
        data.m_UrlNext = "/x";
        data.m_ButtonLabel = "Swap";
        data.m_SumDesc = "Limit 5";
        data.m_FromItem = std::move(from);
        data.m_ToItem = {3, 1, 11, 4};
        return data;
    }
};

// Two groups of four numbers are two paid items, the case that shows the plus mark; kOnePaid has
// one group and no mark.
const std::vector<int64_t> kTwoPaid = {3, 1, 10, 2, 3, 1, 11, 1};
const std::vector<int64_t> kOnePaid = {3, 1, 10, 2};

TEST_F(CellEventFeastTest, ARowShowsItsExchangeAndStylesItsButtonByWhatIsLeft) {
    // One row serves all the cases, so each SetData must also undo the last: the button goes from
    // normal to grey and back, and the paid cells from two to one and back to two.
    CellEventFeast* cell = MakeRow();
    const struct {
        int remain;
        std::vector<int64_t> from;
        const char* sprite;
        engine::Color caption;
        bool outline;
        bool plus;
        size_t paidCells;
    } cases[] = {
        {2, kTwoPaid, CellEventFeast::kButtonOn, {109 / 255.f, 57 / 255.f, 1 / 255.f, 1}, true, true, 2},
        {0, kOnePaid, CellEventFeast::kButtonGrey, {50 / 255.f, 50 / 255.f, 50 / 255.f, 1}, false, false, 1},
        // Only exactly 0 is sold out.
        {-1, kTwoPaid, CellEventFeast::kButtonOn, {109 / 255.f, 57 / 255.f, 1 / 255.f, 1}, true, true, 2},
    };
    for (const auto& c : cases) {
        cell->SetData(Row(c.remain, c.from));
        EXPECT_EQ(cell->m_TextButton->text(), "Swap");
        EXPECT_EQ(cell->m_TextRemain->text(), std::to_string(c.remain));
        EXPECT_EQ(cell->m_TextLimit->text(), "Limit 5");
        ASSERT_TRUE(cell->m_ImgButtonAttack->sprite());
        EXPECT_EQ(cell->m_ImgButtonAttack->sprite()->name(), c.sprite) << c.remain;
        EXPECT_EQ(cell->m_TextButton->color(), c.caption) << c.remain;
        EXPECT_EQ(cell->m_OutlineButton->enabled(), c.outline) << c.remain;
        if (c.outline) {
            EXPECT_EQ(cell->m_OutlineButton->effectColor(), (engine::Color{216 / 255.f, 183 / 255.f, 75 / 255.f, 1}));
        }
        EXPECT_EQ(cell->m_ImgPlus->activeSelf(), c.plus) << c.remain;
        size_t shown = 0;
        // Cells of an earlier fill may remain in the list as hidden or null entries, so its size
        // is not the number shown.
        for (const auto& item : cell->m_ListGoGameItemFrom) shown += item && item->sceneObject()->activeSelf();
        EXPECT_EQ(shown, c.paidCells);
        // Checked after each fill: a refill must not add a second cell for the same received item.
        EXPECT_EQ(cell->m_ListGoGameItemTo.size(), 1u);
    }
}

// A press needs both an exchange left and an owner; if either is missing it ends in the toast and
// hands nothing over. The second number handed over is the row's quantity and not what remains:
// with 3 left and a quantity of 5 it is 5.
TEST_F(CellEventFeastTest, APressHandsTheRowToItsOwnerOnlyWhileExchangesAreLeft) {
    CellEventFeast* cell = MakeRow();
    const struct {
        int remain;
        int quantity;
        bool owner;
        bool handed;
    } cases[] = {{2, 1, true, true}, {3, 5, true, true}, {0, 1, true, false}, {2, 1, false, false}};
    for (const auto& c : cases) {
        cell->SetData(Row(c.remain, kOnePaid, c.quantity));
        std::vector<std::pair<int, int>> handed;
        // The callback captures this round's list by reference, so the previous one must be
        // dropped before the row is pressed again. It also makes the case without an owner real.
        cell->m_TabItemClick = nullptr;
        if (c.owner) cell->m_TabItemClick = [&](int id, int limit) { handed.emplace_back(id, limit); };
        const int toasts = Toast::ShownCount();
        // Goes through the button's own event, so it also proves that the row connected its
        // handler.
        cell->m_Button->onClick.Invoke();
        if (c.handed) {
            EXPECT_EQ(handed, (std::vector<std::pair<int, int>>{{7, c.quantity}}));
            EXPECT_EQ(Toast::ShownCount(), toasts);
        } else {
            EXPECT_TRUE(handed.empty());
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), "No exchanges left");
        }
    }
}

TEST_F(CellEventFeastTest, ThePoolCallbackFillsFeastRowsOnly) {
    engine::SceneObject* list = engine::SceneObject::CreateUi("List");
    auto* pool = list->Add<VerticalPoolGroup>();
    LibEvent::PoolItem(pool);
    ASSERT_TRUE(pool->cellDataCallback);
    CellEventFeast* cell = MakeRow();
    DefineDataType2 data;
    data.m_Remain = 4;
    pool->cellDataCallback(cell->sceneObject(), PoolItem(data));
    EXPECT_EQ(cell->m_TextRemain->text(), "4");
    // An item that holds a number instead of row data, and then a null object, are both ignored;
    // the row keeps the 4 of the first fill.
    pool->cellDataCallback(cell->sceneObject(), PoolItem(7));
    pool->cellDataCallback(nullptr, PoolItem(data));
    EXPECT_EQ(cell->m_TextRemain->text(), "4");
}

TEST_F(CellEventFeastTest, TheBuiltInRowFindsEveryPart) {
    // Registration has to come before LoadTemplate, which finds the row by its path.
    KvEventTemplates::RegisterFeastPanels();
    auto tpl = engine::Resources::LoadTemplate(CellEventFeast::kTemplatePath);
    ASSERT_TRUE(tpl);
    engine::SceneObject* go = engine::Instantiate(tpl, engine::SceneObject::CreateUi("Canvas"));
    auto* cell = go->Get<CellEventFeast>();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->m_TextButton && cell->m_TextLimit && cell->m_Button && cell->m_ImgButtonAttack &&
                cell->m_OutlineButton && cell->m_ImgPlus && cell->m_GoParentFrom && cell->m_GoParentTo);
    // Nothing left together with two paid items: the button turns grey and the plus mark stays, so
    // the mark depends on the items and not on the exchanges left.
    cell->SetData(Row(0, kTwoPaid));
    EXPECT_EQ(cell->m_ImgButtonAttack->sprite()->name(), CellEventFeast::kButtonGrey);
    EXPECT_TRUE(cell->m_ImgPlus->activeSelf());
}

}  // namespace
