#include <gtest/gtest.h>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/EngineFixture.h"
#include "events/LibEvent.h"
#include "eventtemplates/CellEventFeast.h"
#include "eventtemplates/DefineDataType2.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemConsumable.h"

namespace {

class CellEventFeastTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        for (int key : {10, 11}) {
            auto item = std::make_shared<ItemConsumable>();
            item->m_ItemKey = key;
            DbManager::GetInstance().m_ListItemConsumable.push_back(item);
        }
    }
    // The row as the feast template lays it out.
    CellEventFeast* MakeRow() {
        engine::SceneObject* row = engine::SceneObject::CreateUi("Row");
        engine::SceneObject* button = engine::SceneObject::CreateUi("ButtonExchange", row);
        button->Add<engine::Button>();
        engine::SceneObject::CreateUi("Text", button)->Add<engine::Text>();
        engine::SceneObject::CreateUi("TextRemain", row)->Add<engine::Text>();
        engine::SceneObject::CreateUi("TextLimit", row)->Add<engine::Text>();
        engine::SceneObject::CreateUi("GroupFrom", row);
        engine::SceneObject::CreateUi("GroupTo", row);
        return row->Add<CellEventFeast>();
    }
};

TEST_F(CellEventFeastTest, ARowShowsItsExchange) {
    CellEventFeast* cell = MakeRow();
    const struct {
        int remain;
        const char* url;
        bool pressable;
    } cases[] = {{2, "/x", true}, {0, "/x", false}, {3, "", false}};
    for (const auto& c : cases) {
        DefineDataType2 data;
        data.m_Remain = c.remain;
        data.m_UrlNext = c.url;
        data.m_ButtonLabel = "Swap";
        data.m_SumDesc = "Limit 5";
        data.m_FromItem = {3, 1, 10, 2, 3, 1, 11, 1};
        data.m_ToItem = {3, 1, 11, 4};
        cell->SetData(data);
        EXPECT_EQ(cell->m_TextButton->text(), "Swap");
        EXPECT_EQ(cell->m_TextRemain->text(), std::to_string(c.remain));
        EXPECT_EQ(cell->m_TextLimit->text(), "Limit 5");
        EXPECT_EQ(cell->m_Button->interactable(), c.pressable) << c.remain << c.url;
        EXPECT_EQ(cell->m_ItemsFrom.size(), 2u);
        EXPECT_EQ(cell->m_ItemsTo.size(), 1u);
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
    pool->cellDataCallback(cell->sceneObject(), PoolItem(7));
    pool->cellDataCallback(nullptr, PoolItem(data));
    EXPECT_EQ(cell->m_TextRemain->text(), "4");
}

}  // namespace
