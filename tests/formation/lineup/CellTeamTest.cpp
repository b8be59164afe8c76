// A team cell of the older line-up editor under the real pointer: which button makes a right click,
// the highlight while hovered, and a cell switched off in the middle of its drag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "formation/HeroesFormation.h"
#include "formation/lineup/CellTeam.h"
#include "formation/lineup/HeroRuleModel.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "formation/lineup/PanelLineUp.h"
#include "frame/FeedbackFixture.h"
#include "state/DbFixture.h"

namespace {

// These paths are matched against the names in the panel's hierarchy, so renaming an object there
// breaks the lookups. kCell0 is built from kContent and has to stay below it, as globals in one
// file are initialised in order of definition.
const std::string kContent = "Canvas/PanelLineUp(Clone)/Content";
const std::string kCell0 = kContent + "/PlayerTeam/CellTeam0";

class CellTeamTest : public FeedbackFixture {
protected:
    // The rule and the formation are filled before ShowUp receives them, both for two teams. The
    // cell is looked up only after the panel has had time to build its children.
    void SetUp() override {
        FeedbackFixture::SetUp();
        dbfixture::UseKeyTexts({"LBL_LINEUP"});
        PanelLineUp::RegisterTemplate();
        rule.countTeam = 2;
        formation.m_Team.assign(2, HeroesTeam{});
        panel = PanelLineUp::ShowUp({nullptr, &rule, &formation, &heroes});
        RunFor(0.5f);
        cell = Find(kCell0)->Get<CellTeam>();
    }

    // ShowUp is given the addresses of these three members, so they live in the fixture and
    // outlast each test body.
    HeroesFormationRule rule;
    HeroesFormation formation;
    std::vector<std::shared_ptr<HeroRuleModel>> heroes;
    PanelLineUp* panel = nullptr;
    CellTeam* cell = nullptr;
};

TEST_F(CellTeamTest, OnlyTheRightButtonMakesARightClickEvenOverAHead) {
    struct Case {
        const char* where;
        engine::PointerButton button;
        int events;
    };
    const Case cases[] = {
        {"/Head0", engine::PointerButton::Right, 1},
        {"", engine::PointerButton::Right, 1},
        {"/Head0", engine::PointerButton::Left, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + (c.button == engine::PointerButton::Right ? " right" : " left"));
        int events = 0;
        // The listener captures this pass's counter by reference. It is removed at the end of the
        // pass, or the next click would also write to a counter that no longer exists.
        const auto id = cell->OnRightClickEvent.AddListener([&](CellTeam* from) {
            EXPECT_EQ(from, cell);
            ++events;
        });
        PressAt(CenterOf(kCell0 + c.where) + engine::Vec2{0, c.where[0] ? 0.f : 30.f}, c.button);
        RunFrames(1);
        Release();
        RunFrames(1);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(Shows(kContent + "/DragCell")) << "a right click only places the drag cell";
        cell->OnRightClickEvent.RemoveListener(id);
    }
}

TEST_F(CellTeamTest, TheHighlightShowsWhileThePointerIsOverTheCell) {
    int entered = 0, exited = 0;
    // The listeners sit on the panel while the pointer moves over a cell, so the counts also check
    // that the cell's events are passed on to the panel.
    panel->OnPointerEnterEvent.AddListener([&](CellTeam*) { ++entered; });
    panel->OnPointerExitEvent.AddListener([&](CellTeam*) { ++exited; });
    MoveTo(CenterOf(kCell0) + engine::Vec2{0, 30});
    RunFrames(1);
    EXPECT_TRUE(Shows(kCell0 + "/ImgActive"));
    MoveTo(CenterOf(kContent + "/TextTitle"));
    RunFrames(1);
    EXPECT_FALSE(Shows(kCell0 + "/ImgActive"));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
}

TEST_F(CellTeamTest, ACellSwitchedOffWhileDraggedEndsItsDrag) {
    int ended = 0;
    panel->OnEndDragEvent.AddListener([&](CellTeam* from) {
        EXPECT_EQ(from, cell);
        ++ended;
    });
    // The press lands 30 units above the cell's centre and the move ends 30 below it. A frame runs
    // between the two, so the press is handled before the movement that turns it into a drag.
    const engine::Vec2 from = CenterOf(kCell0) + engine::Vec2{0, 30};
    PressAt(from);
    RunFrames(1);
    MoveTo(from + engine::Vec2{0, -60});
    RunFrames(2);
    // These two must hold first: without a running drag, the checks for a finished one would prove
    // little.
    ASSERT_TRUE(cell->isDragging);
    ASSERT_TRUE(Shows(kContent + "/DragCell"));
    // No frame runs between this call and the checks, so switching the cell off has to end the
    // drag within SetActive itself.
    cell->sceneObject()->SetActive(false);
    EXPECT_FALSE(cell->isDragging);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Shows(kContent + "/DragCell"));
    // The panel must let go of the cell as well, or it would go on treating a switched-off cell as
    // the current one.
    EXPECT_EQ(panel->m_currCell.get(), nullptr);
    // The button is still down at this point; letting go must not raise a second end event.
    Release();
    RunFrames(1);
    EXPECT_EQ(ended, 1) << "the drag ends once";
}

}  // namespace
