// The older line-up editor through its built-in template on a driven clock: the teams it shows (at
// most five), the opposing rows, whole teams swapped by dragging one cell onto another with the real
// pointer, a release outside every cell, and the save question on closing with the ids it hands over.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arena/CellTeamOpp.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/UiGeometry.h"
#include "formation/HeroesFormation.h"
#include "formation/lineup/CellTeam.h"
#include "formation/lineup/CellTeamData.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroRuleModel.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "formation/lineup/LineUpPopupFixture.h"
#include "formation/lineup/PanelLineUp.h"
#include "frame/FeedbackFixture.h"
#include "state/DbFixture.h"
#include "state/models/HeroModel.h"

namespace {

// Instances carry the template's name with (Clone) added. The finders, clicks and text readers
// below work on these full paths, so a renamed node shows up here as a failing test.
const std::string kPanel = "Canvas/PanelLineUp(Clone)";
const std::string kContent = kPanel + "/Content";
const std::string kMessage = "Canvas/PopupMessage(Clone)";

// Cells are numbered from 0 in the path, while their captions count from 1: CellTeam0 reads
// "{LBL_LINEUP} 1".
std::string Cell(int t) { return kContent + "/PlayerTeam/CellTeam" + std::to_string(t); }
std::string Opp(int t) { return kContent + "/OppTeam/CellTeamOpp" + std::to_string(t); }

// The level equals the id, so the level text on a head tells which hero is drawn there.
std::shared_ptr<HeroModel> Hero(int64_t id) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = id;
    hero->m_HeroKey = static_cast<int>(id);
    hero->m_Level = static_cast<int>(id);
    return hero;
}

// The rule, line-up and offered heroes belong to the fixture and the panel gets their addresses,
// so they have to stay alive while it is open. Tests call MakeLineUp first, then Open.
class PanelLineUpTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        dbfixture::UseKeyTexts({"LBL_LINEUP", "MSG_SAVE_LINEUP"});
        PanelLineUp::RegisterTemplate();
    }

    // Team t holds heroes 10t + 1 .. 10t + 3 in its first three slots; the popup offers them all.
    void MakeLineUp(int teams) {
        rule.countTeam = teams;
        // Assigning replaces the earlier teams entirely, so a later loop pass with fewer teams has
        // no leftovers and slots 3 to 5 start empty.
        formation.m_Team.assign(teams, HeroesTeam{});
        for (int t = 0; t < teams; ++t)
            for (int s = 0; s < 3; ++s) {
                // For t = 0 this gives 11, 12, 13 and for t = 2 it gives 31, 32, 33: the tens
                // digit is the team as captioned and the last digit is the slot counted from 1.
                const int64_t id = 10 * (t + 1) + s + 1;
                formation.m_Team[t].m_LineUpHeroID[s] = id;
                // Appends without clearing. A test that calls MakeLineUp more than once empties
                // the list itself at the end of each pass, or the heroes would be offered twice.
                heroes.push_back(std::make_shared<HeroRuleModel>(Hero(id)));
            }
    }

    // Without an argument there is no opponent, and the panel hides the opposing side.
    PanelLineUp* Open(const FormationEnemyData* enemy = nullptr) {
        PanelLineUp* panel = PanelLineUp::ShowUp({enemy, &rule, &formation, &heroes});
        RunFor(0.5f);  // the opening animation has placed the content
        return panel;
    }

    // Writes an empty slot as 0, the same form CollectHeroIds uses, so expected lists look alike
    // in both kinds of check.
    static std::vector<int64_t> Ids(const CellTeam& cell) {
        std::vector<int64_t> ids;
        for (const auto& hero : cell.m_data->arHero) ids.push_back(hero ? hero->m_HeroId : 0);
        return ids;
    }

    CellTeam* CellAt(int t) const { return Find(Cell(t))->Get<CellTeam>(); }

    // The screen point at the centre of a path's rectangle, a little off the heads' line.
    engine::Vec2 Centre(const std::string& path) const { return CenterOf(path) + engine::Vec2{0, 30}; }

    // The team of cell t dragged from its centre to a screen point and released there.
    void DragTeam(int t, engine::Vec2 to) { ASSERT_TRUE(Drag(Cell(t), to - CenterOf(Cell(t)), 4)); }

    HeroesFormationRule rule;
    HeroesFormation formation;
    std::vector<std::shared_ptr<HeroRuleModel>> heroes;
};

// With seven teams the panel shows five cells and logs it. The ids collected then number 6 * 5 =
// 30, so the teams that are not shown are not part of the result either.
TEST_F(PanelLineUpTest, ShowsOneCellPerTeamUpToFive) {
    struct Case {
        int teams;
        int shown;
        bool logged;
    };
    for (const Case c : {Case{1, 1, false}, Case{3, 3, false}, Case{5, 5, false}, Case{7, 5, true}}) {
        SCOPED_TRACE(c.teams);
        MakeLineUp(c.teams);
        PanelLineUp* panel = Open();
        ASSERT_NE(panel, nullptr);
        for (int t = 0; t < PanelLineUp::kMaxTeamShow; ++t) EXPECT_EQ(Shows(Cell(t)), t < c.shown) << t;
        EXPECT_EQ(log.Contains(engine::LogType::Info, "Number team than more maxteam can show !"), c.logged);
        // Reads the caption of the last cell shown, where the zero-based index and the number on
        // screen differ by one.
        EXPECT_EQ(TextOf(Cell(c.shown - 1) + "/TextCaption"), "{LBL_LINEUP} " + std::to_string(c.shown));
        EXPECT_EQ(panel->CollectHeroIds().size(), 6u * c.shown);
        // Without an enemy the opposing side stays hidden.
        EXPECT_FALSE(Shows(kContent + "/OppTeam"));
        EXPECT_FALSE(Shows(kContent + "/Labels"));
        // Removed at once, because the next pass opens a panel under the same path and the finders
        // must not meet the old one. The log is cleared too, or the message of one pass would
        // count for the next.
        engine::DestroyImmediate(panel->sceneObject());
        log.Clear();
        heroes.clear();
    }
}

TEST_F(PanelLineUpTest, FillsTheOpposingRowOfEachTeamShown) {
    MakeLineUp(2);
    auto enemies = std::make_shared<FormationEnemyData::HeroList>();
    // Nine enemies split into sixes: team 0 gets 500 to 505 and team 1 gets 506 to 508, so row 1
    // fills heads 0 to 2 and head 3 is the first one hidden.
    for (int i = 0; i < 9; ++i) enemies->push_back(Hero(500 + i));
    const FormationEnemyData enemy(enemies, 0, false);
    Open(&enemy);
    EXPECT_TRUE(Shows(kContent + "/OppTeam"));
    for (int t = 0; t < PanelLineUp::kMaxTeamShow; ++t) {
        EXPECT_EQ(Shows(Opp(t)), t < 2) << t;
        EXPECT_EQ(Shows(kContent + "/Labels/Label" + std::to_string(t)), t < 2) << t;
    }
    // Team 1 is entries 6 to 8: three heads, the rest hidden.
    EXPECT_EQ(TextOf(Opp(1) + "/Head0/TextLevel"), "506");
    EXPECT_TRUE(Shows(Opp(1) + "/Head2"));
    EXPECT_FALSE(Shows(Opp(1) + "/Head3"));
}

// A slot can hold an id with no hero among those offered. The cell then keeps a null entry there
// but still draws a head, and saving writes 0 in that slot, not the unknown id.
TEST_F(PanelLineUpTest, ASlotWhoseHeroIsNotOfferedShowsAnEmptyHeadAndSavesAsZero) {
    MakeLineUp(1);
    formation.m_Team[0].m_LineUpHeroID[4] = 999;  // sold, or not offered
    PanelLineUp* panel = Open();
    EXPECT_EQ(TextOf(Cell(0) + "/Head0/TextLevel"), "11");
    EXPECT_EQ(CellAt(0)->m_data->arHero[4], nullptr);
    EXPECT_EQ(TextOf(Cell(0) + "/Head4/TextLevel"), "1") << "the empty-slot hero";
    EXPECT_EQ(panel->CollectHeroIds(), (std::vector<int64_t>{11, 12, 13, 0, 0, 0}));
}

// Plays the drag step by step, not through DragTeam, so that the state halfway can be checked
// before the release.
TEST_F(PanelLineUpTest, DraggingTeamOneOntoTeamThreeSwapsTheirHeroesNotTheirCaptions) {
    MakeLineUp(3);
    PanelLineUp* panel = Open();
    const engine::Vec2 from = Centre(Cell(0));
    const engine::Vec2 to = Centre(Cell(2));

    PressAt(from);
    RunFrames(1);
    // Stops halfway with the button still held. The frames that follow let the panel take up the
    // drag and place the drag cell before it is inspected.
    MoveTo(from + (to - from) * 0.5f);
    RunFrames(2);
    // While dragged: the cell lights up and the drag cell, filled with team 1, sits under the finger.
    EXPECT_TRUE(CellAt(0)->isDragging);
    EXPECT_TRUE(Shows(Cell(0) + "/ImgActive"));
    ASSERT_TRUE(Shows(kContent + "/DragCell"));
    EXPECT_EQ(TextOf(kContent + "/DragCell/Head0/TextLevel"), "11");
    const engine::Vec2 dragAt = engine::Ui::ScreenCenterOf(*Find(kContent + "/DragCell")->transform());
    const engine::Vec2 finger = from + (to - from) * 0.5f;
    // Half a pixel of tolerance absorbs rounding in the conversion between layout and screen
    // coordinates.
    EXPECT_NEAR(dragAt.x, finger.x, 0.5f);
    EXPECT_NEAR(dragAt.y, finger.y, 0.5f);
    MoveTo(to);
    RunFrames(1);
    Release();
    RunFrames(1);

    // The two teams trade their whole slot arrays, empty slots included, and the team between them
    // stays as it was.
    EXPECT_EQ(Ids(*CellAt(0)), (std::vector<int64_t>{31, 32, 33, 0, 0, 0}));
    EXPECT_EQ(Ids(*CellAt(1)), (std::vector<int64_t>{21, 22, 23, 0, 0, 0}));
    EXPECT_EQ(Ids(*CellAt(2)), (std::vector<int64_t>{11, 12, 13, 0, 0, 0}));
    // The ids above come from the cell data; these texts check that both cells were redrawn after
    // the swap as well.
    EXPECT_EQ(TextOf(Cell(0) + "/Head0/TextLevel"), "31");
    EXPECT_EQ(TextOf(Cell(2) + "/Head0/TextLevel"), "11");
    EXPECT_EQ(TextOf(Cell(0) + "/TextCaption"), "{LBL_LINEUP} 1");
    EXPECT_EQ(TextOf(Cell(2) + "/TextCaption"), "{LBL_LINEUP} 3");
    EXPECT_FALSE(Shows(kContent + "/DragCell"));
    EXPECT_FALSE(CellAt(0)->isDragging);
    // A finished drag must leave no current cell behind, or the panel would still refer to the
    // team that was dropped.
    EXPECT_EQ(panel->m_currCell.get(), nullptr);
}

TEST_F(PanelLineUpTest, ReleasingADraggedTeamOutsideEveryCellChangesNothing) {
    // The target is a function and not a point, because the rectangles it measures exist only once
    // the panel of that pass is open.
    struct Case {
        const char* where;
        std::function<engine::Vec2()> at;
        // True for the empty space between the columns, where the release writes the log line. An
        // opposing row and the dragged cell itself also change nothing, but without the message.
        bool onDropArea;
    };
    const Case cases[] = {
        {"between the columns",
         [this] {
             return CenterOf(kContent + "/Labels") + engine::Vec2{0, -280};
         },
         true},
        {"on an opposing row", [this] { return Centre(Opp(0)); }, false},
        {"its own cell", [this] { return Centre(Cell(1)); }, false},
    };
    // Twelve entries fill both opposing rows, so there is a row to release on. They share one
    // hero, since who is drawn there does not matter to this test.
    auto enemies = std::make_shared<FormationEnemyData::HeroList>(12, Hero(700));
    const FormationEnemyData enemy(enemies, 0, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        MakeLineUp(2);
        PanelLineUp* panel = Open(&enemy);
        // Drags the second team, so in the last case the release lands on the very cell the drag
        // began from.
        DragTeam(1, c.at());
        EXPECT_EQ(Ids(*CellAt(0)), (std::vector<int64_t>{11, 12, 13, 0, 0, 0}));
        EXPECT_EQ(Ids(*CellAt(1)), (std::vector<int64_t>{21, 22, 23, 0, 0, 0}));
        EXPECT_EQ(log.Contains(engine::LogType::Info, "Drop Ra ngoai roi !"), c.onDropArea);
        EXPECT_FALSE(Shows(kContent + "/DragCell"));
        // Dropping without a swap has to clean up just as a swap does: the drag cell is hidden and
        // no cell stays current.
        EXPECT_EQ(panel->m_currCell.get(), nullptr);
        engine::DestroyImmediate(panel->sceneObject());
        log.Clear();
        heroes.clear();
    }
}

// Closing first hides the panel and puts up a message with the question. The callback runs after
// the accepting button, with the ids of both cells in team order, six for each team and zeros for
// the empty slots.
TEST_F(PanelLineUpTest, ClosingAsksWhetherToSaveAndOnlyAcceptingHandsOverTheIds) {
    // The called flag is kept apart from the ids, because an empty list by itself could not tell a
    // callback that never ran from one given nothing.
    struct Case {
        bool swap;
        const char* answer;
        std::vector<int64_t> handed;
        bool called;
    };
    const Case cases[] = {
        {false, "ButtonAction2", {}, false},
        {false, "ButtonAction1", {11, 12, 13, 0, 0, 0, 21, 22, 23, 0, 0, 0}, true},
        {true, "ButtonAction1", {21, 22, 23, 0, 0, 0, 11, 12, 13, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.swap ? " after a swap" : ""));
        MakeLineUp(2);
        PanelLineUp* panel = Open();
        bool called = false;
        std::vector<int64_t> handed;
        // Set before the close button is clicked. It captures this pass's locals by reference, so
        // it has to run before the pass ends.
        panel->m_CloseCB = [&](const std::vector<int64_t>& ids) {
            called = true;
            handed = ids;
        };
        // Swapping the two teams puts ids 21 to 23 in front, which shows that the ids handed over
        // come from the cells as edited and not from the line-up passed in.
        if (c.swap) DragTeam(0, Centre(Cell(1)));
        ASSERT_TRUE(Click(kContent + "/ButtonClose"));
        // Gives the closing animation time to end, so the panel is gone and the question is up
        // before the answer is clicked.
        RunFor(0.5f);
        EXPECT_FALSE(Shows(kPanel));
        ASSERT_TRUE(Shows(kMessage));
        EXPECT_EQ(TextOf(kMessage + "/Content/TextMessage"), "{MSG_SAVE_LINEUP}");
        ASSERT_TRUE(Click(kMessage + "/Content/" + c.answer));
        RunFrames(1);
        EXPECT_FALSE(Shows(kMessage));
        EXPECT_EQ(called, c.called);
        EXPECT_EQ(handed, c.handed);
        // The caller's line-up is not touched: only the ids go back.
        EXPECT_EQ(formation.m_Team[0].m_LineUpHeroID[0], 11);
        heroes.clear();
    }
}

// Over the real line-up popup: the editor reads the popup's line-up after the popup cleaned it, its
// judged heroes and its enemy.
class PanelLineUpOverPopupTest : public LineUpPopupFixture {
protected:
    using engine::testing::UiFixture::TextOf;
};

TEST_F(PanelLineUpOverPopupTest, ShowsThePopupsCleanedLineUpAndItsEnemy) {
    PanelLineUp::RegisterTemplate();
    dbfixture::UseKeyTexts({"LBL_LINEUP", "MSG_SAVE_LINEUP"});
    // The levels 41 and 42 differ from the ids, so the head texts checked below prove that the
    // heroes come from the player's inventory.
    Own(11, HeroFaction::DARK, 41);
    Own(21, HeroFaction::DARK, 42);
    auto enemies = std::make_shared<FormationEnemyData::HeroList>();
    for (int i = 0; i < 7; ++i) enemies->push_back(Hero(800 + i));
    // The line-up lists may be shorter than six and the rest stays 0. Hero 21 is in slot 1 of the
    // second team, so it is expected at index 6 + 1 = 7 of the collected ids.
    PopupFormationDynamic* popup = Started(PopupFormationDynamic::ShowUp(
        LineUp({{11, 99}, {0, 21}}), std::make_shared<FormationEnemyData>(enemies, 0, false), Rule(2),
        nullptr));
    ASSERT_NE(popup, nullptr);
    PanelLineUp* panel = PanelLineUp::ShowUp(popup);
    ASSERT_NE(panel, nullptr);
    RunFor(0.5f);
    EXPECT_EQ(panel->CollectHeroIds(), (std::vector<int64_t>{11, 0, 0, 0, 0, 0, 0, 21, 0, 0, 0, 0}))
        << "hero 99 is not the player's: the popup cleared its slot";
    EXPECT_EQ(TextOf(Cell(0) + "/Head0/TextLevel"), "41");
    EXPECT_EQ(TextOf(Cell(1) + "/Head1/TextLevel"), "42");
    EXPECT_TRUE(Shows(Opp(1)));
    // Seven enemies leave a single one for the second row: entry 6, whose id and level are 806.
    EXPECT_EQ(TextOf(Opp(1) + "/Head0/TextLevel"), "806");
    EXPECT_FALSE(Shows(Cell(2)));
    // A null popup is answered with null and no panel. The cast gives the argument the popup's
    // pointer type, so the overload that takes a popup is the one called.
    EXPECT_EQ(PanelLineUp::ShowUp(static_cast<PopupFormationDynamic*>(nullptr)), nullptr);
}

}  // namespace
