// The battle test board through its heads: drops within and beyond the 80-unit reach, ties, swaps,
// free slots with a full board and a spare slot object, removal and the records it hands out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ToolsFixture.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "heroes/HeroHeadUI.h"
#include "tools/BattleHeroTest.h"
#include "tools/PanelFormationTest.h"

namespace {

// Places heads on a fresh board for each test and moves them by calling the board's drop handler
// directly, so no real dragging is involved.
class PanelFormationTestTest : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        board = engine::Instantiate(engine::Resources::LoadTemplate(PanelFormationTest::kTemplatePath), canvas)
                    ->Get<PanelFormationTest>();
    }
    std::shared_ptr<HeroModel> Head(int64_t id) { return ToolHero(id); }
    // The hero in slot n gets id 100 + n, so an id read later tells where its head started: 101
    // was put in slot 1.
    void Fill(const std::vector<int>& slots) {
        for (int slot : slots) board->SetHero(Head(100 + slot), slot);
    }
    engine::Vec2 Slot(int i) const { return board->GetSlotPosition(i); }
    static engine::Vec2 At(const HeroHeadDragDrop* h) { return h->transform()->anchoredPosition(); }
    static bool Near(engine::Vec2 a, engine::Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

    PanelFormationTest* board = nullptr;
};

TEST_F(PanelFormationTestTest, ADropReachesOnlySlotsStrictlyCloserThanEightyUnits) {
    struct Case {
        const char* what;
        int from;
        engine::Vec2 offsetFromSlot4;  // the drop point, from slot 4's place
        int landsIn;
    };
    // The limit itself is out of reach: 79 units from slot 4 lands there, while exactly 80 sends
    // the head back to slot 5.
    const Case cases[] = {
        {"79 units left of free slot 4", 5, {-79, 0}, 4},
        {"80 units left of every slot", 5, {-80, 0}, 5},
        {"far away", 5, {500, 500}, 5},
        {"on slot 4 itself", 0, {0, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the board and runs a frame, so the head of the previous case is gone before the
        // next one is placed.
        board->removeHeroV2();
        RunFrames(1);
        board->SetHero(Head(1), c.from);
        HeroHeadDragDrop* head = board->GetHeroHeadAtSlot(c.from);
        ASSERT_NE(head, nullptr);
        const engine::Vec2 drop = Slot(4) + c.offsetFromSlot4;
        // Moves the head to the drop point first, as a drag would leave it. The position check
        // below then shows that a refused drop really brings the head back.
        head->transform()->SetAnchoredPosition(drop);
        board->OnHeroDropClick(head, drop);
        EXPECT_EQ(head->m_SlotIndex, c.landsIn);
        EXPECT_TRUE(Near(At(head), Slot(c.landsIn)));
    }
}

TEST_F(PanelFormationTestTest, AtEqualDistancesTheFirstSlotInListOrderWins) {
    Fill({5});
    HeroHeadDragDrop* head = board->GetHeroHeadAtSlot(5);
    // Halfway between slots 0 and 1, 60 units from each.
    const engine::Vec2 drop{(Slot(0).x + Slot(1).x) / 2, (Slot(0).y + Slot(1).y) / 2};
    // Both slots are within reach, so only the tie decides: an equal distance does not replace the
    // slot found earlier.
    board->OnHeroDropClick(head, drop);
    EXPECT_EQ(head->m_SlotIndex, 0);
}

TEST_F(PanelFormationTestTest, ADropOnATakenSlotSwapsBothHeadsWithTheBoardsMove) {
    Fill({0, 3});
    HeroHeadDragDrop* a = board->GetHeroHeadAtSlot(0);
    HeroHeadDragDrop* b = board->GetHeroHeadAtSlot(3);
    // The offset is about 14 units, well within reach of slot 3.
    board->OnHeroDropClick(a, Slot(3) + engine::Vec2{10, 10});
    EXPECT_EQ(a->m_SlotIndex, 3);
    EXPECT_EQ(b->m_SlotIndex, 0);
    // The slot indices change at once, but the heads travel to their places, so positions are
    // compared only after the move has had time to end.
    RunFor(0.3f);
    EXPECT_TRUE(Near(At(a), Slot(3)));
    EXPECT_TRUE(Near(At(b), Slot(0)));
}

TEST_F(PanelFormationTestTest, AHeadWithoutASlotIsIgnored) {
    Fill({2});
    HeroHeadDragDrop* head = board->GetHeroHeadAtSlot(2);
    // Minus one stands for no slot. The drop aims exactly at the free slot 0, so only the missing
    // slot can stop it.
    head->m_SlotIndex = -1;
    board->OnHeroDropClick(head, Slot(0));
    EXPECT_EQ(head->m_SlotIndex, -1);
    EXPECT_TRUE(Near(At(head), Slot(2)));
}

TEST_F(PanelFormationTestTest, TheFreeSlotIsTheLowestEmptyOneUntilTheBoardHoldsItsMaximum) {
    Fill({0, 1, 3, 4, 5});
    EXPECT_EQ(board->GetFreeSlot(), 2);
    Fill({2});
    EXPECT_EQ(board->GetFreeSlot(), -1);
    // A spare seventh slot object does not lift the maximum of six.
    engine::SceneObject* spare = engine::SceneObject::CreateUi("Slot6", board->sceneObject());
    board->m_LstSlot.emplace_back(spare);
    board->SetMaxHero(6);
    EXPECT_EQ(board->m_MaxHero, 6);
    EXPECT_EQ(board->GetFreeSlot(), -1);
    // The maximum is capped at the number of slot objects: 9 becomes 7, and only then does the
    // spare slot 6 count as free.
    board->SetMaxHero(9);
    EXPECT_EQ(board->m_MaxHero, 7);
    EXPECT_EQ(board->GetFreeSlot(), 6);
}

TEST_F(PanelFormationTestTest, ClicksReportTheHeadIdAndRemovalTakesOnlyThatHead) {
    std::vector<int64_t> clicked;
    board->SetHeroRemoveCallback([&](int64_t id) { clicked.push_back(id); });
    Fill({0, 1});
    // A click only reports the id through the callback. The head stays on the board, as the record
    // for 101 further down shows.
    board->OnHeroHeadClick(board->GetHeroHeadAtSlot(1));
    EXPECT_EQ(clicked, (std::vector<int64_t>{101}));
    board->removeHero(100);
    RunFrames(1);
    EXPECT_EQ(board->CountHeroInFormation(), 1);
    EXPECT_EQ(board->GetHeroHeadAtSlot(0), nullptr);
    const std::vector<BattleHeroTest> records = board->GetHeroesFormation();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].heroId, 101);
    EXPECT_EQ(records[0].pos, 1);
    board->removeHeroV2();
    EXPECT_EQ(board->CountHeroInFormation(), 0);
}

TEST_F(PanelFormationTestTest, PlacesPastTheSlotsAreTheZeroVector) {
    EXPECT_TRUE(Near(Slot(6), {0, 0}));
    EXPECT_TRUE(Near(Slot(-1), {0, 0}));
    // Shows that a real slot does not lie at zero, so the two results above are not slot places by
    // chance.
    EXPECT_FALSE(Near(Slot(5), {0, 0}));
}

}  // namespace
