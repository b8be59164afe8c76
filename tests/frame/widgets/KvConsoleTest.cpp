/*
 * Checks an on-screen console that listens to the engine's log and adds a text row for each line
 * it accepts. TurnOn makes a single console from a registered template and keeps it across scene
 * loads. Rows are copies of a hidden template row and sit in the content of a scroll view, where
 * the tests read them back. Pausing or disabling the console stops new rows, and clearing removes
 * the existing ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "frame/widgets/KvConsole.h"

namespace {

class KvConsoleTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The template must be registered before TurnOn, which otherwise logs an error and makes
        // nothing.
        KvConsole::RegisterTemplate();
        for (const char* scene : {"First", "Second"})
            engine::SceneManager::Register(scene, [](engine::SceneBuilder&) {});
        engine::SceneManager::LoadScene("First");
        RunFrames(1);
    }
    // Turned on and started.
    void TurnOn() {
        KvConsole::TurnOn();
        // The console starts in this frame and logs its own size lines. Clearing the log
        // afterwards empties only the fixture's record; those lines remain as rows, so tests count
        // from the present number or clear the console first.
        RunFrames(1);
        log.Clear();
    }
    // The texts of the rows a tester sees, oldest first.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        engine::SceneObject* container = Find("KvConsole/ScrollView/Viewport/Content");
        for (int i = 0; i < container->childCount(); ++i) {
            engine::SceneObject* row = container->GetChild(i);
            // A row being destroyed can still be a child, so it is skipped along with inactive
            // ones.
            if (row->activeSelf() && !row->IsDestroying()) rows.push_back(row->Get<engine::Text>()->text());
        }
        return rows;
    }
    std::string Caption() const { return TextOf("KvConsole/ButtonStopContinue/Text"); }
};

TEST_F(KvConsoleTest, TurnOnMakesOneConsoleThatStaysAcrossScenes) {
    KvConsole::TurnOn();
    KvConsole::TurnOn();
    engine::SceneObject* console = engine::SceneObject::Find("KvConsole");
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->isPersistent());
    int consoles = 0;
    // The comparison adds 1 for each root of that name, so a second console would make the sum 2.
    for (engine::SceneObject* root : engine::SceneObject::AllRoots()) consoles += root->name() == "KvConsole";
    EXPECT_EQ(consoles, 1);

    engine::SceneManager::LoadScene("Second");
    RunFrames(2);
    // Comparing pointers proves that the same console survived the load, not that a new one took
    // its place.
    EXPECT_EQ(engine::SceneObject::Find("KvConsole"), console);
    engine::Debug::Log("after the load");
    EXPECT_EQ(Rows().back(), "after the load");
}

TEST_F(KvConsoleTest, WithoutItsTemplateNothingIsMade) {
    // This undoes the registration made in SetUp.
    engine::Templates::Reset();
    KvConsole::TurnOn();
    EXPECT_EQ(engine::SceneObject::Find("KvConsole"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------- No prefab :Prefabs/_UI/KvConsole"));
}

TEST_F(KvConsoleTest, StartingSizesTheTemplateRowToTheConsoleAndHidesIt) {
    KvConsole::TurnOn();
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "--------- WConsole:1136"));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "--------- SizeDelta:(400, 40)"));
    engine::SceneObject* row = Find("KvConsole/TextLog");
    EXPECT_FALSE(row->activeSelf());
    // The row becomes 40 units narrower than the console, 1136 - 40 = 1096, and keeps its height
    // of 40.
    EXPECT_EQ(row->transform()->sizeDelta(), (engine::Vec2{1096, 40}));
    EXPECT_EQ(Caption(), "Stop");
    // Its own start lines are the first rows.
    EXPECT_EQ(Rows().front(), "--------- WConsole:1136");
}

TEST_F(KvConsoleTest, ShowsInformationAndErrorsWithTheirTraceButNotWarnings) {
    TurnOn();
    // The console's own start lines are cleared first so that the list below can be compared
    // whole.
    ASSERT_TRUE(Click("KvConsole/ButtonClear"));
    RunFrames(1);
    ASSERT_TRUE(Rows().empty());
    engine::Debug::Log("hero list loaded");
    engine::Debug::LogWarning("slow frame");
    engine::Debug::LogAssert("assumption");
    engine::Debug::Write(engine::LogType::Error, "no prefab", "at PopupShop::ShowUp");
    engine::Debug::Write(engine::LogType::Exception, "bad cast", "at Parse");
    // Five lines give three rows: the warning and the assertion are left out. Errors and
    // exceptions put a separator and the trace above the message, while information is shown as it
    // is.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"hero list loaded",
                                                "=================\nat PopupShop::ShowUp\nno prefab",
                                                "=================\nat Parse\nbad cast"}));
    // Each row is a text of its own, as wide as the template row.
    engine::SceneObject* first = Find("KvConsole/ScrollView/Viewport/Content")->GetChild(0);
    EXPECT_EQ(first->transform()->sizeDelta().x, 1096);
}

TEST_F(KvConsoleTest, WhilePausedLinesAreDroppedNotKept) {
    TurnOn();
    size_t before = Rows().size();
    ASSERT_TRUE(Click("KvConsole/ButtonStopContinue"));
    EXPECT_EQ(Caption(), "Cont");
    engine::Debug::Log("while paused");
    engine::Debug::LogError("also while paused");
    EXPECT_EQ(Rows().size(), before);
    ASSERT_TRUE(Click("KvConsole/ButtonStopContinue"));
    EXPECT_EQ(Caption(), "Stop");
    engine::Debug::Log("resumed");
    std::vector<std::string> rows = Rows();
    // Exactly one row is added, so the two lines written during the pause do not turn up on
    // resuming.
    ASSERT_EQ(rows.size(), before + 1);
    EXPECT_EQ(rows.back(), "resumed");
}

TEST_F(KvConsoleTest, ClearRemovesEveryRowButKeepsTheTemplate) {
    TurnOn();
    for (int i = 0; i < 5; ++i) engine::Debug::Log("line " + std::to_string(i));
    ASSERT_TRUE(Click("KvConsole/ButtonClear"));
    // The cleared rows are gone from the content only after a frame, which the child count below
    // relies on.
    RunFrames(1);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Find("KvConsole/ScrollView/Viewport/Content")->childCount(), 0);
    // The template row sits directly under the console, outside the content, so clearing cannot
    // reach it. Without it no further row could be copied.
    ASSERT_NE(Find("KvConsole/TextLog"), nullptr);
    engine::Debug::Log("fresh");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"fresh"}));
}

TEST_F(KvConsoleTest, AFrameAfterARowTheViewShowsTheEnd) {
    TurnOn();
    auto* scroll = Find("KvConsole/ScrollView")->Get<engine::ScrollView>();
    // Sixty rows make the content tall enough to have somewhere to scroll.
    for (int i = 0; i < 60; ++i) engine::Debug::Log("line " + std::to_string(i));
    RunFrames(1);
    // 1 is the top and 0 the bottom, so the view starts at the far end and only a jump to the
    // newest row can bring it to 0.
    scroll->SetVerticalNormalizedPosition(1);
    engine::Debug::Log("last");
    // The jump comes a frame after the row, so one frame would be too early to check.
    RunFrames(2);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_GT(Find("KvConsole/ScrollView/Viewport/Content")->transform()->rect().height, 580);
}

TEST_F(KvConsoleTest, ADisabledConsoleStopsListening) {
    TurnOn();
    size_t before = Rows().size();
    engine::SceneObject::Find("KvConsole")->Get<KvConsole>()->SetEnabled(false);
    engine::Debug::Log("unheard");
    EXPECT_EQ(Rows().size(), before);
    // Listening follows the enabled state, so enabling again is enough to get new rows.
    engine::SceneObject::Find("KvConsole")->Get<KvConsole>()->SetEnabled(true);
    engine::Debug::Log("heard");
    EXPECT_EQ(Rows().back(), "heard");
}

}  // namespace
