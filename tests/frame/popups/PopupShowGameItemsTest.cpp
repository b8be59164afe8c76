// The plain item list: which template a list takes, its cells, and centring a short row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ScrollView.h"
#include "frame/RevealFixture.h"
#include "frame/popups/PopupShowGameItems.h"

namespace {

using engine::Ref;
using namespace revealtest;

// Opens the item popup with lists of chosen length and checks which of two templates it builds,
// how the cells are filled and where the row ends up. Both templates share one component type, so
// the tests tell them apart by scene path. Cases run in a loop within one scene, so each popup is
// closed before the next opens.
const std::string kRow = "Canvas/PopupShowGameItems(Clone)";
const std::string kGrid = "Canvas/PopupShowGameItems2(Clone)";
const std::string kList = "/Content/ScrollView/Viewport/Content";

std::vector<ModelObject> Items(int n) {
    std::vector<ModelObject> items;
    // Keys run from 1, so the last item's key equals the length of the list.
    for (int i = 0; i < n; ++i) items.push_back(Consumable(i + 1));
    return items;
}

class PopupShowGameItemsTest : public RevealFixture {
protected:
    // Destroys the popup and runs a frame, so that the next case does not find the old object
    // under the same path.
    void Close(const Ref<PopupShowGameItems>& popup) {
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
};

TEST_F(PopupShowGameItemsTest, SevenItemsOrMoreTakeTheSecondTemplate) {
    struct Case {
        int items;
        // A reference is enough because the path strings live at namespace scope and outlast the
        // cases.
        const std::string& path;
    };
    const Case cases[] = {{1, kRow}, {6, kRow}, {7, kGrid}, {14, kGrid}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Ref<PopupShowGameItems> popup(PopupShowGameItems::ShowUp("Loot", Items(c.items)));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->sceneObject(), Find(c.path));
        EXPECT_EQ(TextOf(c.path + "/Content/TextTitle"), "Loot");
        std::vector<GameItem*> cells = CellsUnder(Find(c.path + kList));
        ASSERT_EQ(static_cast<int>(cells.size()), c.items);
        EXPECT_EQ(cells.back()->m_GameItem.As<ItemConsumable>()->m_ItemKey, c.items);
        EXPECT_FLOAT_EQ(cells.back()->transform()->localScale().x, 1);
        Close(popup);
    }
}

TEST_F(PopupShowGameItemsTest, ForcedCentringCentresARowNarrowerThanItsView) {
    // The row's view is 600 wide; cells are 100 wide, 10 apart: 5 make 540, 6 make 650.
    struct Case {
        int items;
        bool force;
        bool scrolls;
        float x;
    };
    // With 5 cells the free space is 600 - 540 = 60, half of which gives x = 30, and scrolling is
    // turned off. With 6 cells the row is wider than the view, so force changes nothing.
    const Case cases[] = {{5, true, false, 30}, {6, true, true, 0}, {5, false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << (c.force ? " forced" : ""));
        Ref<PopupShowGameItems> popup(PopupShowGameItems::ShowUp("", Items(c.items), c.force));
        ASSERT_TRUE(popup);
        auto* scroll = popup->m_GoScrollView->Get<engine::ScrollView>();
        EXPECT_EQ(scroll->enabled(), c.scrolls);
        EXPECT_FLOAT_EQ(popup->m_TransformContainer->anchoredPosition().x, c.x);
        Close(popup);
    }
}

TEST_F(PopupShowGameItemsTest, ForcedCentringOfTheGrid) {
    Ref<PopupShowGameItems> popup(PopupShowGameItems::ShowUp("", Items(7), true));
    ASSERT_TRUE(popup);
    auto* scroll = popup->m_GoScrollView->Get<engine::ScrollView>();
    const float view = scroll->viewport->rect().width;
    const float content = popup->m_TransformContainer->rect().width;
    // Without room to spare there would be nothing to centre, so the test stops here rather than
    // compare against a negative offset.
    ASSERT_LT(content, view);
    EXPECT_FALSE(scroll->enabled());
    EXPECT_FLOAT_EQ(popup->m_TransformContainer->anchoredPosition().x, (view - content) * 0.5f);
}

}  // namespace
