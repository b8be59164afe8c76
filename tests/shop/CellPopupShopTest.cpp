// The row form of the shop's slots: rows of four, a shorter last row, empty rows up to three, and a row
// cell that makes the slot cells it needs and hides the rest.
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "shop/CellPopupShop.h"
#include "shop/ShopItem.h"
#include "shop/ShopTestSupport.h"

namespace {

std::vector<ShopItemInfo> Slots(int n) {
    std::vector<ShopItemInfo> slots;
    // Ids run from 1 through the whole list, so a cell's id tells which slot it shows: row one
    // holds 1 to 4, row two starts at 5.
    for (int i = 0; i < n; ++i) slots.emplace_back(1, i + 1, ModelObject{}, nullptr, 1);
    return slots;
}

class CellPopupShopTest : public shoptest::ShopFixture {};

TEST_F(CellPopupShopTest, SlotsGoInRowsOfFourWithAtLeastThreeRows) {
    struct Case {
        int slots;
        std::vector<size_t> rows;
    };
    // Two slots are padded with two empty rows, nine leave a single slot in the last row, and
    // thirteen need a fourth row, so three is a minimum and not a cap.
    const Case cases[] = {
        {0, {0, 0, 0}}, {2, {2, 0, 0}}, {9, {4, 4, 1}}, {12, {4, 4, 4}}, {13, {4, 4, 4, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        std::vector<size_t> sizes;
        for (const auto& row : CellPopupShopData::MakeRows(Slots(c.slots)))
            sizes.push_back(row.listShopItemData.size());
        EXPECT_EQ(sizes, c.rows);
        // The logged count includes the padding rows: two slots still log 3. The spelling must
        // match the logged text exactly.
        EXPECT_TRUE(
            log.Contains(engine::LogType::Warning, "Count iteam shop " + std::to_string(c.rows.size())));
    }
}

TEST_F(CellPopupShopTest, ARowMakesTheCellsItNeedsAndHidesTheOthers) {
    engine::SceneObject* row = engine::SceneObject::CreateUi("Row", canvas);
    auto* cell = row->Add<CellPopupShop>();
    engine::SceneObject* parent = engine::SceneObject::CreateUi("Items", row);
    engine::SceneObject* prototype = engine::SceneObject::CreateUi("ShopItem", row);
    // The prototype sits beside the parent, not under it, so childCount below counts only the
    // cells the row made.
    cell->_shopItem = engine::Ref<ShopItem>(prototype->Add<ShopItem>());
    cell->_parentItem = engine::Ref<engine::SceneObject>(parent);

    const auto rows = CellPopupShopData::MakeRows(Slots(7));
    cell->SetData(rows[0]);
    ASSERT_EQ(parent->childCount(), 4);
    EXPECT_EQ(cell->_listGoShopItem[3]->m_ShopItemInfo.m_ShopItemId, 4);
    // Three slots after four: the cells are reused, the fourth is hidden, and the first now shows
    // id 5.
    cell->SetData(rows[1]);
    EXPECT_EQ(parent->childCount(), 4);
    EXPECT_TRUE(parent->GetChild(2)->activeSelf());
    EXPECT_FALSE(parent->GetChild(3)->activeSelf());
    EXPECT_EQ(cell->_listGoShopItem[0]->m_ShopItemInfo.m_ShopItemId, 5);
    cell->SetData(rows[2]);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(parent->GetChild(i)->activeSelf()) << i;
}

}  // namespace
