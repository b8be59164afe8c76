// The named reward cell and the item toast: what they fill, and that the fade removes them on its last
// frame (20 frames from 1.0 in steps of 0.05; 5 frames from 0.5 in steps of 0.1).
#include "state/cells/ItemBonusShow.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Template.h"
#include "state/ItemCellFixture.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/cells/ItemShowToast.h"
#include "state/items/ItemConsumable.h"

namespace {

class ItemBonusShowTest : public ItemCellFixture {
protected:
    // These values come back in the checks: key 31 and "Scroll" in the log line, 4 as the count
    // text.
    std::shared_ptr<ItemConsumable> Item() {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = 31;
        item->m_ItemName = "Scroll";
        item->m_Number = 4;
        return item;
    }
    // Wires just the consumable view and its number, which is all that Item() needs. The cell
    // hangs under the given parent, so it goes away together with the object that fades.
    GameItem* NewCell(engine::SceneObject* parent) {
        auto* cell = engine::SceneObject::CreateUi("GameItem", parent)->Add<GameItem>();
        auto* view = engine::SceneObject::CreateUi("Consumable", cell->sceneObject())->Add<ItemConsumableUI>();
        view->m_TextNumber = engine::SceneObject::CreateUi("Number", view->sceneObject())->Add<engine::Text>();
        cell->m_ItemConsumableUI = view;
        return cell;
    }
};

// The fade starts at 1.0 and loses 0.05 per frame once HiddenAllUI is called. The object must
// survive frame 19 and be gone after frame 20.
TEST_F(ItemBonusShowTest, FillsCellAndNameThenFadesAwayOnTheTwentiethFrame) {
    auto* show = m_root->Add<ItemBonusShow>();
    show->m_GameItem = NewCell(m_root);
    show->m_TextName = NewText("Name");
    show->FillData(Item());
    EXPECT_EQ(show->m_TextName->text(), "Scroll");
    EXPECT_EQ(show->m_GameItem->m_ItemConsumableUI->m_TextNumber->text(), "4");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "=========Item Key: 31==========Name Item: Scroll"));

    // The Ref turns false when the object is destroyed, so it can be tested after the fade. The
    // raw m_root and show pointers must not be used from then on.
    engine::Ref<engine::SceneObject> root(m_root);
    RunFrames(3);
    EXPECT_FLOAT_EQ(show->percent, 1.f);  // nothing fades until asked
    show->HiddenAllUI();
    // Nineteen steps leave 1.0 - 19 * 0.05 = 0.05, so the object must still exist here. The next
    // frame brings it to zero.
    RunFrames(19);
    ASSERT_TRUE(root);
    // A tolerance is used because repeated float subtraction does not land exactly on 0.05.
    EXPECT_NEAR(show->percent, 0.05f, 1e-5f);
    RunFrames(1);
    EXPECT_FALSE(root);
}

TEST_F(ItemBonusShowTest, ToastShowsUpUnderTheCanvasAndFadesAwayOnTheFifthFrame) {
    // Has to stay ahead of the registration below: without a template ShowUp returns null instead
    // of a toast.
    EXPECT_EQ(ItemShowToast::ShowUp(Item()), nullptr);  // no template yet
    // This template holds a bare ItemShowToast without a cell, so ShowUp has to cope with an unset
    // m_GameItem. The test attaches a cell later and fills the toast a second time.
    engine::Templates::Register(ItemShowToast::kTemplatePath,
                                [](engine::TreeBuilder& b) { b.Add<ItemShowToast>(); });
    engine::SceneObject::CreateUi("Canvas");
    ItemShowToast* toast = ItemShowToast::ShowUp(Item());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->sceneObject()->parent()->name(), "Canvas");
    // The line is expected before the test calls FillData itself, so ShowUp has already passed the
    // item on.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "=========Item Key: 31==========Name Item: Scroll"));

    engine::Ref<engine::SceneObject> go(toast->sceneObject());
    toast->m_GameItem = NewCell(toast->sceneObject());
    toast->FillData(Item());
    EXPECT_EQ(toast->m_GameItem->m_ItemConsumableUI->m_TextNumber->text(), "4");
    toast->HiddenAllUI();
    // Four steps of 0.1 take 0.5 down to 0.1, so the toast is still there. The fifth frame removes
    // it.
    RunFrames(4);
    ASSERT_TRUE(go);
    RunFrames(1);
    EXPECT_FALSE(go);
}

}  // namespace
