/*
 * Checks a helper beside a drop-down that finds the opened list, moves its canvas to a chosen
 * sorting layer and closes it when a touch leaves. The helper holds the list only while it is
 * open, so getDropDownList is null before the click and after the closing.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/SortingLayers.h"
#include "frame/InputWidgetsFixture.h"
#include "frame/widgets/DropdownSolution.h"

namespace {

class DropdownSolutionTest : public inputtest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        engine::SortingLayers::Define({"Default", "UI"});
        auto* go = MakeWidget("Language", {200, 30});
        dropdown = go->Add<engine::Dropdown>();
        dropdown->AddOptions({"English", "Tiếng Việt", "Deutsch"});
        fix = go->Add<DropdownSolution>();
        fix->m_SortingLayer = "UI";
        // This widget gives the touch a place that is outside both the drop-down and its list.
        MakeWidget("Elsewhere", {50, 50})->transform()->SetAnchoredPosition({400, 200});
        RunFrames(1);
    }

    engine::Dropdown* dropdown = nullptr;
    DropdownSolution* fix = nullptr;
};

TEST_F(DropdownSolutionTest, AClickRemembersTheOpenListAndMovesItToTheLayer) {
    EXPECT_EQ(fix->self(), dropdown);
    // The list object exists only after the drop-down is opened, so there is nothing to remember
    // yet.
    EXPECT_EQ(fix->getDropDownList(), nullptr);
    ASSERT_TRUE(Click("Canvas/Language"));
    ASSERT_NE(fix->getDropDownList(), nullptr);
    EXPECT_EQ(fix->getDropDownList(), dropdown->list());
    EXPECT_EQ(fix->getDropDownList()->Get<engine::Canvas>()->sortingLayer(), "UI");
}

TEST_F(DropdownSolutionTest, TheListStaysOnATouchInsideAndClosesOnATouchElsewhere) {
    ASSERT_TRUE(Click("Canvas/Language"));
    // One touch held while it slides from the drop-down over the list and out.
    PressAt(CenterOf("Canvas/Language"));
    RunFrames(1);
    EXPECT_NE(fix->getDropDownList(), nullptr);
    MoveTo(CenterOf("Canvas/Dropdown List"));
    RunFrames(1);
    // The touch has left the drop-down itself but is over the list, which counts as inside.
    EXPECT_NE(fix->getDropDownList(), nullptr);
    EXPECT_TRUE(dropdown->IsExpanded());

    MoveTo(CenterOf("Canvas/Elsewhere"));
    RunFrames(2);
    Release();
    RunFrames(1);
    // Both the remembered pointer and the object in the scene must be gone, or the helper would go
    // on holding a destroyed list.
    EXPECT_EQ(fix->getDropDownList(), nullptr);
    EXPECT_EQ(Find("Canvas/Dropdown List"), nullptr);
}

}  // namespace
