// The tool team panel through its figures: a team shown and shown again, drops onto empty and taken
// slots, the drop radius, free slots, removal, and slots the team's six entries do not reach.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ToolsFixture.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "formation/HeroesTeam.h"
#include "frame/base/IR7UIEventHandler.h"
#include "frame/base/R7EventData.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "heroes/CanvasHeroPrefab.h"
#include "tools/ToolPanelFormationV2.h"

namespace {

// Counts the AURA_NEW events that the panel's drops send and ignores other ids. The tests read the
// count to see that a drop reported exactly once.
struct AuraCounter : IR7UIEventHandler {
    void ProcessR7Event(const R7EventData& e) override {
        count += e.m_EventId == R7EventId::AURA_NEW ? 1 : 0;
    }
    int count = 0;
};

// SetUp gives the panel its roster and allows removal, but shows no team; each test does that
// through SetHeroFomation. Positions in a team's id list are slot indexes, and 0 stands for an
// empty slot.
class ToolPanelFormationV2Test : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        // Enough heroes to fill all six slots, with one to spare. Id 999, used below, is
        // deliberately absent.
        for (int64_t id : {101, 102, 103, 104, 105, 106, 107}) roster->push_back(ToolHero(id));
        panel =
            engine::Instantiate(engine::Resources::LoadTemplate(ToolPanelFormationV2::kTemplatePath), canvas)
                ->Get<ToolPanelFormationV2>();
        panel->m_AllowRemoveHero = true;
        panel->m_LstAllHeroes = roster;
        R7UIEventController::Instance().RegisterHandler(&aura);
    }
    void TearDown() override {
        // The controller was given the address of a fixture member, so the handler has to be taken
        // out before the fixture is destroyed; otherwise a later event would reach a dead object.
        R7UIEventController::Instance().RemoveHandler(&aura);
        ToolsFixture::TearDown();
    }

    std::shared_ptr<HeroesTeam> Team(std::vector<int64_t> ids) {
        auto team = std::make_shared<HeroesTeam>();
        team->m_LineUpHeroID = std::move(ids);
        return team;
    }
    // The first child of a slot is its empty marker: active while the slot is free, inactive while
    // a figure stands there.
    bool Marker(int slot) const { return panel->m_LstSlot[slot]->GetChild(0)->activeSelf(); }
    std::vector<bool> Markers() const {
        std::vector<bool> out;
        for (int i = 0; i < 6; ++i) out.push_back(Marker(i));
        return out;
    }
    // This is the slot's own anchor, which the tests use as the drop point. A figure at rest
    // stands at GetSlotPosition, 30 higher, so the two must not be mixed up in comparisons.
    engine::Vec2 SlotAnchor(int slot) const {
        return panel->m_LstSlot[slot]->transform()->anchoredPosition();
    }
    engine::Vec2 PositionOf(HeroPrefabDragDrop* f) const { return f->transform()->anchoredPosition(); }
    static bool Near(engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    }

    std::shared_ptr<ToolPanelFormationV2::HeroList> roster =
        std::make_shared<ToolPanelFormationV2::HeroList>();
    ToolPanelFormationV2* panel = nullptr;
    AuraCounter aura;
};

TEST_F(ToolPanelFormationV2Test, ATeamShowsFiguresOnItsHeroesSlotsAndAgainKeepsThem) {
    // Id 999 is not in the roster, so it yields no figure: slot 4 keeps its marker and m_Heroes
    // has two entries, not three.
    auto team = Team({101, 0, 103, 0, 999, 0});
    panel->SetHeroFomation(team);
    EXPECT_EQ(panel->m_team, team);
    ASSERT_EQ(panel->m_Heroes.size(), 2u);
    EXPECT_EQ(panel->m_Heroes[0]->m_HeroId, 101);
    EXPECT_EQ(panel->m_Heroes[1]->m_HeroId, 103);
    EXPECT_EQ(Markers(), (std::vector<bool>{false, true, false, true, true, true}));
    HeroPrefabDragDrop* a = panel->GetHeroHeadAtSlot(0);
    HeroPrefabDragDrop* b = panel->GetHeroHeadAtSlot(2);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(panel->GetHeroHeadAtSlot(4), nullptr);
    EXPECT_TRUE(Near(PositionOf(a), panel->GetSlotPosition(0)));
    EXPECT_FLOAT_EQ(panel->GetSlotPosition(0).y, SlotAnchor(0).y + 30);

    RunFrames(1);
    // Showing the same team again must reuse the figures: the pointers are unchanged and the
    // container still has two children, where a rebuild on top would leave four.
    panel->SetHeroFomation(team);
    EXPECT_EQ(panel->GetHeroHeadAtSlot(0), a);
    EXPECT_EQ(panel->GetHeroHeadAtSlot(2), b);
    EXPECT_EQ(a->m_HeroModel->m_HeroId, 101);
    EXPECT_EQ(panel->m_TransformContainer->childCount(), 2);
}

TEST_F(ToolPanelFormationV2Test, ADropOnAnEmptySlotMovesTheFigureAndExchangesTheTeamIds) {
    panel->SetHeroFomation(Team({101, 102, 0, 0, 0, 0}));
    RunFrames(1);
    HeroPrefabDragDrop* a = panel->GetHeroHeadAtSlot(0);
    // The move onto a free slot takes effect at once, so no time is run before the position is
    // checked. Ids at indexes 0 and 4 change places, 101 for 0, and this does not count as a hero
    // swap.
    a->OnItemDrop(SlotAnchor(4));
    EXPECT_EQ(a->m_SlotIndex, 4);
    EXPECT_TRUE(Near(PositionOf(a), panel->GetSlotPosition(4)));
    EXPECT_EQ(Markers(), (std::vector<bool>{true, false, true, true, false, true}));
    EXPECT_EQ(panel->m_team->m_LineUpHeroID, (std::vector<int64_t>{0, 102, 0, 0, 101, 0}));
    EXPECT_FALSE(panel->m_HasSwapHeroPosition);
    EXPECT_EQ(aura.count, 1);
}

TEST_F(ToolPanelFormationV2Test, InTheTutorialAFigureDroppedOnAnEmptySlotGoesBack) {
    // With this flag a drop on the free slot 2 sends the figure back to slot 0, so the markers end
    // as they began, with slot 0 taken.
    panel->m_OnTutorial = true;
    panel->SetHeroFomation(Team({101, 0, 0, 0, 0, 0}));
    RunFrames(1);
    HeroPrefabDragDrop* a = panel->GetHeroHeadAtSlot(0);
    a->OnItemDrop(SlotAnchor(2));
    EXPECT_EQ(a->m_SlotIndex, 0);
    EXPECT_TRUE(Near(PositionOf(a), panel->GetSlotPosition(0)));
    EXPECT_EQ(Markers(), (std::vector<bool>{true, true, false, true, true, true}));
    EXPECT_EQ(panel->m_team->m_LineUpHeroID, (std::vector<int64_t>{0, 0, 101, 0, 0, 0}));
}

TEST_F(ToolPanelFormationV2Test, ADropOnATakenSlotGlidesBothAndKeepsTheMarkers) {
    panel->SetHeroFomation(Team({101, 102, 0, 0, 0, 0}));
    RunFrames(1);
    HeroPrefabDragDrop* a = panel->GetHeroHeadAtSlot(0);
    HeroPrefabDragDrop* b = panel->GetHeroHeadAtSlot(1);
    // About 11 units off the centre of slot 1, well within the drop radius, so a figure need not
    // be dropped exactly on the anchor.
    a->OnItemDrop(SlotAnchor(1) + engine::Vec2{10, -5});
    EXPECT_EQ(a->m_SlotIndex, 1);
    EXPECT_EQ(b->m_SlotIndex, 0);
    // The slot indexes change at once, but both figures glide, so their positions are compared
    // only after the glide has had time to finish.
    RunFor(0.3f);
    EXPECT_TRUE(Near(PositionOf(a), panel->GetSlotPosition(1)));
    EXPECT_TRUE(Near(PositionOf(b), panel->GetSlotPosition(0)));
    // Both slots are still taken after the exchange, so neither marker may come back.
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false, true, true, true, true}));
    EXPECT_EQ(panel->m_team->m_LineUpHeroID, (std::vector<int64_t>{102, 101, 0, 0, 0, 0}));
    EXPECT_TRUE(panel->m_HasSwapHeroPosition);
    EXPECT_EQ(aura.count, 1);
}

TEST_F(ToolPanelFormationV2Test, TheDropRadiusIsBelowEightyAndATieGoesToTheEarlierSlot) {
    struct Case {
        float offset;  // from slot 3 along x, away from the other column
        int target;    // -1: back to slot 0
    };
    // Slot 3 stands at x -80: offsets to the left move away from every other slot.
    const Case cases[] = {{-79, 3}, {-80, -1}, {0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // Puts the hero back on slot 0 before each case. The event count is not reset, hence the
        // difference from the value stored before the drop.
        panel->SetHeroFomation(Team({101, 0, 0, 0, 0, 0}));
        RunFrames(1);
        HeroPrefabDragDrop* a = panel->GetHeroHeadAtSlot(0);
        const int before = aura.count;
        a->OnItemDrop(SlotAnchor(3) + engine::Vec2{c.offset, 0});
        EXPECT_EQ(a->m_SlotIndex, c.target < 0 ? 0 : c.target);
        EXPECT_TRUE(Near(PositionOf(a), panel->GetSlotPosition(c.target < 0 ? 0 : c.target)));
        EXPECT_EQ(aura.count, before + 1);  // sent whether or not the figure moved
    }
    // Halfway between slots 0 and 1 (60 from each): slot 0 comes first in the list.
    panel->SetHeroFomation(Team({0, 0, 101, 0, 0, 0}));
    RunFrames(1);
    HeroPrefabDragDrop* b = panel->GetHeroHeadAtSlot(2);
    // The slots are 120 apart, so the midpoint is 60 from both and within either radius. Slot 0
    // wins because an equal distance does not replace the earlier match.
    b->OnItemDrop((SlotAnchor(0) + SlotAnchor(1)) * 0.5f);
    EXPECT_EQ(b->m_SlotIndex, 0);
}

TEST_F(ToolPanelFormationV2Test, FreeSlotsAreTheLowestUnderTheMaximum) {
    struct Case {
        std::vector<int64_t> team;
        int maxHero;
        int free;
    };
    // A full team and a team at its maximum both give -1. With 101, 102 and 104 placed, slot 2 is
    // the lowest gap when six are allowed, but with a maximum of 3 the same team has no free slot,
    // although three places are empty.
    const Case cases[] = {
        {{101, 102, 103, 104, 105, 106}, 6, -1},
        {{0, 0, 0, 0, 0, 0}, 6, 0},
        {{101, 102, 0, 104, 0, 0}, 6, 2},
        {{101, 102, 0, 104, 0, 0}, 3, -1},
    };
    for (const Case& c : cases) {
        panel->SetMaxHero(c.maxHero);
        panel->SetHeroFomation(Team(c.team));
        EXPECT_EQ(panel->GetFreeSlot(), c.free);
        RunFrames(1);
    }
}

TEST_F(ToolPanelFormationV2Test, AClickTakesTheHeroOutUnlessRemovalIsOff) {
    std::vector<std::pair<int64_t, int>> removed;
    panel->SetHeroRemoveCallback([&removed](int64_t id, int slot) { removed.emplace_back(id, slot); });
    panel->SetHeroFomation(Team({101, 0, 103, 0, 0, 0}));
    RunFrames(1);
    // A click removes the hero and reports its id together with the slot it stood on, here 103 and
    // 2.
    panel->GetHeroHeadAtSlot(2)->OnItemClick();
    EXPECT_EQ(removed, (std::vector<std::pair<int64_t, int>>{{103, 2}}));
    EXPECT_EQ(panel->GetHeroHeadAtSlot(2), nullptr);
    EXPECT_TRUE(Marker(2));
    // Removal by a direct call succeeds without running the callback: the final size of 1 counts
    // just the click on hero 103.
    EXPECT_TRUE(panel->RemoveHeroFromFormation(101));
    EXPECT_TRUE(Marker(0));
    EXPECT_EQ(panel->CountHeroInFormation(), 0);

    panel->SetHeroFomation(Team({101, 0, 0, 0, 0, 0}));
    // Switched off after the team is shown, so the figure is in place and the refusal must come at
    // the moment of removal. Both the click and the direct call have to leave the hero where it
    // is.
    panel->m_AllowRemoveHero = false;
    RunFrames(1);
    panel->GetHeroHeadAtSlot(0)->OnItemClick();
    EXPECT_FALSE(panel->RemoveHeroFromFormation(101));
    EXPECT_EQ(panel->CountHeroInFormation(), 1);
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(ToolPanelFormationV2Test, SlotsPastTheTeamsSixEntriesAreRefusedWithALogLine) {
    // A layout with more slots than the team has entries.
    for (int i = 6; i < 12; ++i) {
        // The extra slots stand at x 400, 600 and so on up to 1400. Being 200 apart, they cannot
        // compete for a drop within the radius of 80.
        engine::SceneObject* extra =
            engine::SceneObject::CreateUi("Extra" + std::to_string(i), panel->sceneObject());
        extra->transform()->SetAnchoredPosition({400.f + 200 * (i - 6), 0});
        // Every slot needs a first child, since that is where the marker is looked up.
        engine::SceneObject::CreateUi("Empty", extra);
        panel->m_LstSlot.emplace_back(extra);
    }
    panel->SetHeroFomation(Team({101, 102, 0, 0, 0, 0}));
    RunFrames(1);
    HeroPrefabDragDrop* a = panel->GetHeroHeadAtSlot(0);
    // Index 6 is the first one past the six team entries. The drop is refused before anything
    // changes: figure and ids stay, the log names index and size as 6/6, and the aura event is
    // still sent once.
    a->OnItemDrop(SlotAnchor(6));
    EXPECT_EQ(a->m_SlotIndex, 0);
    EXPECT_EQ(panel->m_team->m_LineUpHeroID, (std::vector<int64_t>{101, 102, 0, 0, 0, 0}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- Hero slot past the team: 6/6"));
    EXPECT_EQ(aura.count, 1);

    // Twelve slots are enough for this row move to start, but it runs into slot 11, beyond the
    // team, and leaves the figure on slot 0.
    panel->MoveFormation1Down();
    EXPECT_EQ(panel->GetHeroHeadAtSlot(0), a);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- Hero slot past the team: 11/6"));
}

TEST_F(ToolPanelFormationV2Test, RowMovesNeedTwelveOrEighteenSlotsSoSixDoNothing) {
    // With the template's own six slots there is no second row to exchange with, so all four moves
    // must leave both heroes in place.
    panel->SetHeroFomation(Team({101, 102, 0, 0, 0, 0}));
    RunFrames(1);
    panel->MoveFormation1Down();
    panel->MoveFormation2Down();
    panel->MoveFormation2Up();
    panel->MoveFormation3Up();
    EXPECT_EQ(panel->GetHeroHeadAtSlot(0)->m_HeroModel->m_HeroId, 101);
    EXPECT_EQ(panel->GetHeroHeadAtSlot(1)->m_HeroModel->m_HeroId, 102);
}

}  // namespace
