// The tick list: its height by the number of entries and one filled tick cell per entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LayoutElement.h"
#include "frame/RevealFixture.h"
#include "frame/popups/PopupShowTickItems.h"
#include "state/cells/GameItemTick.h"
#include "state/cells/GameItemTickData.h"
#include "state/cells/ItemConsumableUI.h"

namespace {

using namespace revealtest;

// Opens the tick list with generated entries and checks its height and its cells. The popup is
// looked up by path after ShowUp, so an earlier one must be gone before the next case opens. The
// height is checked twice, as the layout's preferred value straight away and as the real rectangle
// once a frame has laid it out.
const std::string kPopup = "Canvas/PopupShowGameItemsSpecial(Clone)";
const std::string kView = kPopup + "/Content/ScrollView";

std::vector<std::shared_ptr<GameItemTickData>> Entries(int n) {
    std::vector<std::shared_ptr<GameItemTickData>> entries;
    // Indexes start at 0 but item keys at 1, so entry 0 holds key 1.
    for (int i = 0; i < n; ++i) entries.push_back(std::make_shared<GameItemTickData>(i, Consumable(i + 1)));
    return entries;
}

class PopupShowGameItemSpecialTest : public RevealFixture {};

TEST_F(PopupShowGameItemSpecialTest, OneRowHighBelowSevenEntriesElseTaller) {
    struct Case {
        int entries;
        float height;
    };
    // 6 and 7 sit on either side of the change in height, and 0 shows that an empty list keeps the
    // height of one row.
    for (const Case& c : {Case{0, 140}, Case{6, 140}, Case{7, 350}, Case{12, 350}}) {
        SCOPED_TRACE(c.entries);
        PopupShowGameItemSpecial::ShowUp("Pick one", Entries(c.entries));
        auto* popup = Find(kPopup)->Get<PopupShowGameItemSpecial>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_layout->preferredHeight(), c.height);
        RunFrames(1);  // laid out
        EXPECT_FLOAT_EQ(Find(kView)->transform()->rect().height, c.height);
        EXPECT_EQ(TextOf(kPopup + "/Content/TextTitle"), "Pick one");
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupShowGameItemSpecialTest, EveryEntryGetsItsOwnFilledTickCell) {
    auto entries = Entries(3);
    // Picking the middle entry alone exposes a tick that lands on a neighbour or on all three
    // cells.
    entries[1]->m_Picked = true;
    PopupShowGameItemSpecial::ShowUp("", entries);
    auto* popup = Find(kPopup)->Get<PopupShowGameItemSpecial>();
    ASSERT_NE(popup, nullptr);
    engine::SceneObject* rewards = popup->m_tfRewards->sceneObject();
    ASSERT_EQ(rewards->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* cell = rewards->GetChild(i)->Get<GameItemTick>();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->sceneObject()->activeInHierarchy());
        // These are shared pointers, so the cell must hold the very entry passed in, not an equal
        // copy.
        EXPECT_EQ(cell->m_GameItemTickData, entries[i]);
        ASSERT_TRUE(cell->m_GameItemUI);
        EXPECT_EQ(cell->m_GameItemUI->m_GameItem, entries[i]->m_ItemObject);
        EXPECT_TRUE(cell->m_GameItemUI->m_ItemConsumableUI->sceneObject()->activeSelf());
        EXPECT_EQ(cell->m_GoTick->activeSelf(), i == 1);
    }
    // The template's own cell stays hidden and unfilled.
    EXPECT_FALSE(popup->m_GameItem->sceneObject()->activeSelf());
    // A null entry here shows that the rows were made beside the template's cell, without writing
    // the first entry into it.
    EXPECT_EQ(popup->m_GameItem->m_GameItemTickData, nullptr);
}

}  // namespace
