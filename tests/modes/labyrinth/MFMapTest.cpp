// The floor view on a driven clock: the diagonal geometry, the update of rows after a move, the draw
// order, the camera's drag and centring, and the end of a pending update.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "frame/ServerFeedbackFixture.h"
#include "modes/labyrinth/MFMap.h"
#include "modes/labyrinth/MFMapData.h"

namespace {

using T = MFSlotObjectType;

// Builds one slot of the floor data. Row and index are stored in the slot itself, so they must
// match its place in the lists. Floor gets this right by passing its own loop counters, and it
// leaves canMove at false.
std::shared_ptr<MFSlotData> Slot(int row, int index, T type, bool canMove = false) {
    auto slot = std::make_shared<MFSlotData>();
    slot->m_RowIndex = row;
    slot->m_SlotIndex = index;
    slot->m_SlotObjectType = type;
    slot->m_CanMoveTo = canMove;
    return slot;
}

// Rows of the given types; the player on (row, slot).
std::shared_ptr<MFMapData> Floor(const std::vector<std::vector<T>>& rows, int row = 0, int slot = 0,
                                 bool portal = true) {
    auto map = std::make_shared<MFMapData>();
    for (size_t r = 0; r < rows.size(); ++r) {
        // Rows may differ in length, and the number of slots in a row decides where each of them
        // lies on the diagonal, so the test data fixes the geometry as well as the types.
        std::vector<std::shared_ptr<MFSlotData>> slots;
        for (size_t s = 0; s < rows[r].size(); ++s)
            slots.push_back(Slot(static_cast<int>(r), static_cast<int>(s), rows[r][s]));
        map->m_ListRowData.push_back(std::make_shared<MFRowData>(std::move(slots)));
    }
    map->m_CurrentRowIndex = row;
    map->m_CurrentSlotIndex = slot;
    map->m_HasPortal = portal;
    return map;
}

// Holds one view per test. Map() creates it on the first call and returns the same pointer
// afterwards, so a test can lay out, update and clear a single view.
class MFMapTest : public ServerFeedbackFixture {
protected:
    MFMap* Map() {
        if (!map) map = engine::SceneObject::Create("MFMap")->Add<MFMap>();
        return map;
    }
    MFMap* map = nullptr;
};

// A single slot sits at (3, 1.5). The portal lies one row step further, at (3 + 2.5980762, 1.5 +
// 1.5), and the right camera limit is 3 less than the portal's x, so 2.5980762. That is below the
// left limit of 3, which makes the two limits cross.
TEST_F(MFMapTest, OneRowWithAPortalKeepsTheCameraAtTheRightLimit) {
    MFMap* view = Map();
    view->LayoutMap(Floor({{T::ITEM_HEAL}}));
    EXPECT_FLOAT_EQ(MFMap::RowPoint(0).x, 0);
    EXPECT_FLOAT_EQ(MFMap::RowPoint(0).y, 0);
    ASSERT_EQ(view->m_ListMFRow.size(), 1u);
    const engine::Vec2 centre = view->m_ListMFRow[0].m_ListMFSlot[0].m_Position;
    EXPECT_FLOAT_EQ(centre.x, 3);
    EXPECT_FLOAT_EQ(centre.y, 1.5f);
    ASSERT_TRUE(view->m_PortalPosition);
    EXPECT_NEAR(view->m_PortalPosition->x, 5.5980762, 1e-5);
    EXPECT_NEAR(view->m_PortalPosition->y, 3, 1e-5);
    EXPECT_NEAR(view->_limitCamMasterRight, 2.5980762, 1e-5);
    EXPECT_FLOAT_EQ(view->_limitCamMasterLeft, 3);
    // The right limit wins when the limits cross, after a drag and a centring alike.
    EXPECT_NEAR(view->m_CameraPoint.x, 2.5980762, 1e-5);
    // 10 is beyond both limits, so the result shows which clamp has the last word: a camera at 3
    // would mean the left one.
    view->SetCamMasterObjectPosition(10);
    EXPECT_NEAR(view->m_CameraPoint.x, 2.5980762, 1e-5);
    EXPECT_TRUE(view->m_PortalOpen) << "the player stands on the last row";
}

TEST_F(MFMapTest, SlotsOfARowAreCentredOnTheDiagonal) {
    struct Case {
        int count;
        std::vector<engine::Vec2> positions;
    };
    const std::vector<Case> cases = {
        {1, {{3, 1.5f}}},
        {2, {{2.2205771f, 1.95f}, {3.7794229f, 1.05f}}},
        {3, {{1.4411543f, 2.4f}, {3, 1.5f}, {4.5588457f, 0.6f}}},
        {4, {{0.6617314f, 2.85f}, {2.2205771f, 1.95f}, {3.7794229f, 1.05f}, {5.3382686f, 0.15f}}},
    };
    for (const Case& c : cases)
        for (int j = 0; j < c.count; ++j) {
            // The table holds row 0 positions. Asking for row 2 adds two row steps of (2.5980762,
            // 1.5), so the row offset is checked together with the spread.
            const engine::Vec2 p = MFMap::SlotPosition(2, j, c.count);
            EXPECT_NEAR(p.x, c.positions[static_cast<size_t>(j)].x + 2 * 2.5980762, 1e-4)
                << c.count << "/" << j;
            EXPECT_NEAR(p.y, c.positions[static_cast<size_t>(j)].y + 2 * 1.5, 1e-4) << c.count << "/" << j;
        }
}

// The update treats rows by their distance from the player's new row: that row is emptied, the
// next two take over the new data, and anything further away stays as it was drawn.
TEST_F(MFMapTest, AnUpdateClearsTheNewRowAndUpdatesTheNextTwo) {
    MFMap* view = Map();
    view->LayoutMap(Floor({{T::ITEM_PASSED},
                           {T::ENEMY_MINION_1, T::ITEM_HEAL, T::ENEMY_BOSS},
                           {T::ITEM_REVINE, T::ENEMY_MINION_2},
                           {T::ITEM_HEAL, T::ITEM_HEAL},
                           {T::ENEMY_BOSS}}));
    // Objects of the first layout appear without the spawn effect. This baseline gives the flag a
    // meaning later, when only a changed type may set it.
    for (const MFSlot& slot : view->m_ListMFRow[2].m_ListMFSlot) EXPECT_FALSE(slot.m_ObjectSpawnedWithEffect);
    // The player steps on row 1 slot 0; row 2 keeps one type and changes one; row 3 becomes passed.
    auto next = Floor({{T::ITEM_PASSED},
                       {T::ENEMY_MINION_1, T::ITEM_HEAL, T::ENEMY_BOSS},
                       {T::ITEM_REVINE, T::ITEM_CALL_SUPPORT},
                       {T::ITEM_PASSED, T::ITEM_HEAL},
                       {T::ITEM_INVISIBLE}},
                      1, 0);
    view->UpdateMap(next, 0);
    // The walk and the row changes take time, so the clock has to run before the rows are read.
    RunFor(0.6f);
    const auto& row1 = view->m_ListMFRow[1].m_ListMFSlot;
    EXPECT_TRUE(row1[0].m_LastObjectDied) << "the player's slot dies";
    EXPECT_FALSE(row1[2].m_LastObjectDied) << "another slot's enemy goes without a death";
    // Row 1 has the same types in the old and the new data, so its slots become empty because the
    // player stands on the row, not because the data says so.
    for (const MFSlot& slot : row1) {
        EXPECT_EQ(slot.m_ObjectKind, MFSlotObjectKind::None);
        EXPECT_EQ(slot.m_Look, MFSlot::Look::Inactive);
    }
    const auto& row2 = view->m_ListMFRow[2].m_ListMFSlot;
    EXPECT_EQ(row2[0].m_ObjectKind, MFSlotObjectKind::PotionRevine);
    EXPECT_FALSE(row2[0].m_ObjectSpawnedWithEffect) << "the same type keeps its object";
    EXPECT_EQ(row2[1].m_ObjectKind, MFSlotObjectKind::PotionSupport);
    EXPECT_TRUE(row2[1].m_ObjectSpawnedWithEffect);
    // ITEM_HEAL turned into ITEM_PASSED here. A passed slot loses its object and goes inactive,
    // but with no death, since the player did not step on it.
    const auto& row3 = view->m_ListMFRow[3].m_ListMFSlot;
    EXPECT_EQ(row3[0].m_ObjectKind, MFSlotObjectKind::None);
    EXPECT_EQ(row3[0].m_Look, MFSlot::Look::Inactive);
    EXPECT_FALSE(row3[0].m_LastObjectDied);
    // The new data has ITEM_INVISIBLE in row 4, yet the old enemy is still shown: three rows ahead
    // of the player is out of the update's reach.
    EXPECT_EQ(view->m_ListMFRow[4].m_ListMFSlot[0].m_ObjectKind, MFSlotObjectKind::Enemy)
        << "row 4 is beyond";
    // The walk ended on the slot.
    EXPECT_FLOAT_EQ(view->m_HeroPlayer->GetMFObjectPosition().x, MFMap::SlotPosition(1, 0, 3).x);
}

// An update still waiting when the floor is cleared must not act on the floor laid out next.
// Otherwise it would empty row 1 and walk the new figure there.
TEST_F(MFMapTest, ClearMapEndsAPendingUpdate) {
    MFMap* view = Map();
    view->LayoutMap(Floor({{T::ITEM_PASSED}, {T::ENEMY_BOSS}}));
    view->UpdateMap(Floor({{T::ITEM_PASSED}, {T::ENEMY_BOSS}}, 1, 0), 1);
    view->ClearMap();
    EXPECT_FALSE(view->HasLayoutMap());
    EXPECT_TRUE(view->m_ListMFRow.empty());
    EXPECT_EQ(view->m_HeroPlayer, nullptr);
    // The next floor laid out at once is not touched by the old update.
    view->LayoutMap(Floor({{T::ITEM_PASSED}, {T::ENEMY_BOSS}}));
    // Two seconds give the old update time to show itself. The enemy on row 1 and the figure at x
    // = 3 prove that it never ran.
    RunFor(2);
    EXPECT_EQ(view->m_ListMFRow[1].m_ListMFSlot[0].m_ObjectKind, MFSlotObjectKind::Enemy);
    EXPECT_FLOAT_EQ(view->m_HeroPlayer->GetMFObjectPosition().x, MFMap::SlotPosition(0, 0, 1).x);
}

// The heights are 3.45 and 2.55 for the two slots of row 1 and 1.5 for the player, so they get 0,
// 5 and 10 in that order. The passed slot of row 0 has no object and takes no order.
TEST_F(MFMapTest, ObjectsSortByHeightHigherFirstInStepsOfFive) {
    MFMap* view = Map();
    view->LayoutMap(Floor({{T::ITEM_PASSED}, {T::ENEMY_BOSS, T::ITEM_HEAL}}, 0, 0, false));
    RunFor(0.15f);
    // The player (row 0) and two objects of row 1: slot 0 sits higher than slot 1.
    ASSERT_EQ(view->m_SortedOrders, (std::vector<int>{0, 5, 10}));
    for (size_t i = 1; i < view->m_SortedPositions.size(); ++i)
        EXPECT_GE(view->m_SortedPositions[i - 1].y, view->m_SortedPositions[i].y);
    EXPECT_LT(view->m_ListMFRow[1].m_ListMFSlot[0].m_SortingOrder,
              view->m_ListMFRow[1].m_ListMFSlot[1].m_SortingOrder);
}

TEST_F(MFMapTest, DraggingMapsCanvasToWorldAndClampsAndGoCenterAddsOffset) {
    MFMap* view = Map();
    std::vector<std::vector<T>> rows(10, std::vector<T>{T::ITEM_HEAL});
    view->LayoutMap(Floor(rows, 2, 0));
    const float right = view->_limitCamMasterRight;
    // The camera starts 3.9 to the right of the player's slot: 3 + 2 * 2.5980762 + 3.9, about
    // 12.096.
    EXPECT_NEAR(view->m_CameraPoint.x, MFMap::SlotPosition(2, 0, 1).x + 3.9f, 1e-4);
    // The pointer goes down at 0 but the drag begins at 100, and distances count from 100. Moving
    // to -28 is therefore 128 canvas units to the left, which shifts the camera right by a tenth
    // of the view's width.
    view->OnPointerDown({0, 0});
    view->OnBeginDrag({100, 0});
    const float start = view->m_CameraPoint.x;
    struct Case {
        float canvasX;
        float expected;
    };
    const float width = view->_sizeViewPortInWorld.x;
    // Each expected value is measured from the same start, not from the previous case, because a
    // drag is computed from where it began. The two huge distances end on the left and right
    // limits.
    for (const Case& c : {Case{-28, start + width * 128 / 1280}, Case{740, start - width * 640 / 1280},
                          Case{100000, 3}, Case{-100000, right}}) {
        view->OnDrag({c.canvasX, 0});
        EXPECT_NEAR(view->m_CameraPoint.x, c.expected, 1e-3) << c.canvasX;
        // The camera slides along a line, so y follows from x even where x was clamped.
        EXPECT_NEAR(view->m_CameraPoint.y, (view->m_CameraPoint.x) * MFMap::kCameraSlope, 1e-3);
    }
    // The last drag left the camera on the right limit, so it has a real way to go back to the
    // player's slot.
    view->GoCenter(true);
    RunFor(0.6f);
    EXPECT_NEAR(view->m_CameraPoint.x, MFMap::SlotPosition(2, 0, 1).x + 3.9f, 1e-4);
}

}  // namespace
