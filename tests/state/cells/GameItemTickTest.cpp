// The pick-list cell: tick for picked open entries, lock for closed ones (picked or not), and the reason
// of a closed entry as a toast.
#include "state/cells/GameItemTick.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/popups/Toast.h"
#include "state/ItemCellFixture.h"
#include "state/cells/GameItem.h"
#include "state/cells/GameItemTickData.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/items/ItemConsumable.h"

namespace {

// A pick-list cell wired by hand: an inner GameItem with just a consumable view, and a tick object
// that holds the picture. The tick object gives the visibility, its child image the picture.
class GameItemTickTest : public ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        auto common = std::make_shared<engine::SpriteAtlas>("Common");
        common->Add(Named("stick_green_4"));
        common->Add(Named("icon_lock_3"));
        // Registered under the path before any SetItem call, so that both sprite names in the test
        // table can be found.
        engine::Resources::Register("SpriteAtlas/Common", common);
        tick = m_root->Add<GameItemTick>();
        auto* cell = NewObject("GameItem")->Add<GameItem>();
        cell->m_ItemConsumableUI = NewObject("Consumable", cell->sceneObject())->Add<ItemConsumableUI>();
        tick->m_GameItemUI = cell;
        tick->m_GoTick = NewObject("Tick");
        // A child of the tick object, so hiding m_GoTick hides the picture too, without its sprite
        // being cleared.
        mark = NewObject("Mark", tick->m_GoTick.get())->Add<engine::Image>();
    }
    // The open flag and the reason go in through the constructor, while the pick is set afterwards
    // on m_Picked.
    std::shared_ptr<GameItemTickData> Entry(bool isOpen, bool picked) {
        auto data = std::make_shared<GameItemTickData>(3, ModelObject(std::make_shared<ItemConsumable>()), isOpen,
                                                       "Reach level 20");
        data->m_Picked = picked;
        return data;
    }

    GameItemTick* tick = nullptr;
    engine::Image* mark = nullptr;
};

// Covers all four combinations. Picked matters only for open entries: closed ones show the lock
// either way.
TEST_F(GameItemTickTest, MarkFollowsOpenAndPicked) {
    struct Case {
        bool isOpen;
        bool picked;
        bool shown;
        const char* picture;
    };
    for (const Case& c : {Case{true, false, false, ""}, Case{true, true, true, "stick_green_4"},
                          Case{false, false, true, "icon_lock_3"}, Case{false, true, true, "icon_lock_3"}}) {
        // Clears the picture of the row before. Without this the last row would pass on the lock
        // left by the third.
        mark->SetSprite(nullptr);
        tick->SetItem(Entry(c.isOpen, c.picked), 0);
        EXPECT_EQ(tick->m_GoTick->activeSelf(), c.shown) << c.isOpen << c.picked;
        EXPECT_EQ(SpriteName(mark), c.picture) << c.isOpen << c.picked;
        // The inner cell shows its item in all four cases, whatever the mark does.
        EXPECT_TRUE(tick->m_GameItemUI->m_ItemConsumableUI->sceneObject()->activeSelf());
    }
}

TEST_F(GameItemTickTest, ClosedEntryToastsItsReason) {
    Toast::RegisterTemplate();
    // The toast is looked up as a child of this object, so its name must stay "Canvas".
    engine::SceneObject::CreateUi("Canvas");
    // The open entry goes first, while no toast exists yet, so finding none proves that this click
    // made none.
    tick->SetItem(Entry(true, false), 0);
    tick->OnClickPreview();
    EXPECT_EQ(Find("Canvas/Toast(Clone)"), nullptr);
    tick->SetItem(Entry(false, false), 0);
    tick->OnClickPreview();
    engine::SceneObject* toast = Find("Canvas/Toast(Clone)");
    ASSERT_NE(toast, nullptr);
    bool found = false;
    // Searches all the texts found in the toast, so the check does not depend on which one carries
    // the reason.
    for (auto* text : toast->FindAllInChildren<engine::Text>(true)) found = found || text->text() == "Reach level 20";
    EXPECT_TRUE(found);
}

}  // namespace
