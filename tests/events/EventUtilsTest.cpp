#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "events/EventUtils.h"
#include "events/GameItemWrapper.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/items/ItemConsumable.h"

namespace {

class EventUtilsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        container = engine::SceneObject::CreateUi("Items");
    }

    static ModelObject Consumable(int key, int number) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = key;
        item->m_Number = number;
        return item;
    }

    engine::SceneObject* container = nullptr;
};

TEST_F(EventUtilsTest, FillingReplacesTheContainersChildrenWithOneScaledWrappedCellPerModel) {
    for (bool checkOn : {true, false}) {
        engine::SceneObject::CreateUi("Old1", container);
        engine::SceneObject::CreateUi("Old2", container);
        const std::vector<ModelObject> models{Consumable(1, 5), Consumable(2, 7), Consumable(3, 9)};
        auto cells = EventUtils::FillListItemModelToListGameItem2(models, container, 0.8f, checkOn);
        ASSERT_EQ(cells.size(), 3u);
        ASSERT_EQ(container->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* go = container->GetChild(i);
            auto* wrapper = go->Get<GameItemWrapper>();
            ASSERT_NE(wrapper, nullptr);
            GameItem* cell = cells[static_cast<size_t>(i)].get();
            EXPECT_EQ(wrapper->m_GameItem.get(), cell);
            // The cell is scaled; the wrapper takes the scaled cell's size.
            EXPECT_FLOAT_EQ(cell->sceneObject()->transform()->localScale().x, 0.8f);
            EXPECT_FLOAT_EQ(go->transform()->sizeDelta().x, GameItemWrapper::SIZE_ORIGIN * 0.8f);
            EXPECT_EQ(cell->m_GroupDoneEvent->activeSelf(), checkOn);
            EXPECT_EQ(cell->m_GameItem, models[static_cast<size_t>(i)]);
            EXPECT_TRUE(cell->m_ItemConsumableUI->sceneObject()->activeSelf());
        }
        RunFrames(1);
        EXPECT_EQ(container->childCount(), 3);
    }
}

TEST_F(EventUtilsTest, FillingWithNothingEmptiesTheContainerAndNoContainerGivesNoCells) {
    engine::SceneObject::CreateUi("Old", container);
    EXPECT_TRUE(EventUtils::FillListItemModelToListGameItem2({}, container, 1, false).empty());
    EXPECT_EQ(container->childCount(), 0);
    EXPECT_TRUE(EventUtils::FillListItemModelToListGameItem2({Consumable(1, 1)}, nullptr, 1, false).empty());
}

TEST_F(EventUtilsTest, ANumberListIsReadFromAJsonArrayTextOnly) {
    struct Case {
        const char* text;
        std::vector<int64_t> numbers;
    } cases[] = {
        {"[1, 2, 3]", {1, 2, 3}},
        {"[-5, 9007199254740993]", {-5, 9007199254740993LL}},
        {"[]", {}},
        {"", {}},
        {"   ", {}},
        {"7", {}},
        {"{\"a\": [1]}", {}},
        {"[1, 2", {}},
        {"not json", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(EventUtils::ParseListJSONLong(c.text), c.numbers) << c.text;
}

}  // namespace
