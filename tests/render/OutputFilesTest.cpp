// What the screenshot recorder and the layout check write when the disk refuses: an error line naming
// the file and the reason, nothing left behind that looks written, and the recorder marked failed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "render/LayoutCheck.h"
#include "render/Screenshot.h"
#include "render/Screenshots.h"

namespace {

namespace fs = std::filesystem;

// Bytes come back unchanged; a file that cannot be opened reads as an empty string, the same as an
// empty file.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives each test its own directory and a coloured canvas to draw. The drawing member is
// constructed before SetUp and destroyed after TearDown, so the renderer is attached for the whole
// test.
class OutputFilesTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The process id and the test's name keep test processes that run side by side out of each
        // other's directories.
        dir = fs::temp_directory_path() / ("kestrow-output-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::Image>()->SetColor({0.3f, 0.5f, 0.3f, 1});
    }
    void TearDown() override {
        // The forced error is set through a static call and would outlast this test, so it is
        // switched off for the tests that follow in the same process.
        engine::Files::FailWritesForTesting(0);
        fs::remove_all(dir);
        UiFixture::TearDown();
    }
    // Hands the names over and leaves the list empty, so a popup put in opened is reported to one
    // poll and not again in the next frame.
    std::vector<std::string> Opened() { return std::exchange(opened, {}); }

    fs::path dir;
    engine::SceneObject* canvas = nullptr;
    render::testing::DrawingScope drawing;
    std::vector<std::string> opened;
};

TEST_F(OutputFilesTest, APictureTheDiskRefusesIsNamedAsFailedAndLeavesNoFile) {
    struct Case {
        int err;
        std::string reason;
    };
    // A used-up quota (EDQUOT) is reported in the same words as a full disk; EIO comes with the
    // system's own text.
    for (const Case& c :
         {Case{ENOSPC, "disk full"}, Case{EDQUOT, "disk full"}, Case{EIO, "Input/output error"}}) {
        SCOPED_TRACE(c.reason);
        log.Clear();
        // A new recorder for each error, so that failed() and written() carry nothing over from
        // the case before.
        render::ScreenshotRecorder recorder(
            dir.string(), [this] { return Opened(); }, 0);
        engine::Files::FailWritesForTesting(c.err);
        opened = {"PopupMessage"};
        RunFrames(2);
        EXPECT_TRUE(recorder.written().empty());
        EXPECT_TRUE(recorder.failed());
        // The message is checked in two halves because the part of the file name before
        // "-PopupMessage.png" is not fixed here.
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Screenshot: cannot write " + dir.string() + "/"));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "-PopupMessage.png: " + c.reason)) << c.reason;
        // Differs from the error line only by its small first letter, so the error itself does not
        // match.
        EXPECT_FALSE(log.Contains("screenshot: "));
        EXPECT_TRUE(fs::is_empty(dir)) << "no empty or cut picture may stay";
    }

    // Written again once the disk takes it.
    engine::Files::FailWritesForTesting(0);
    log.Clear();
    render::ScreenshotRecorder recorder(
        dir.string(), [this] { return Opened(); }, 0);
    opened = {"PopupMessage"};
    RunFrames(2);
    ASSERT_EQ(recorder.written().size(), 1u);
    EXPECT_FALSE(recorder.failed());
    EXPECT_GT(fs::file_size(recorder.written()[0]), 1000u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(OutputFilesTest, ALayoutCheckTheDiskRefusesIsNamedAsFailedAndItsFindingsAreWrittenLater) {
    // The line already in the file must outlive both the refused write and the later one that
    // succeeds.
    const fs::path file = dir / "layout.txt";
    { std::ofstream(file) << "# before\n"; }
    // A control half off the screen: one finding.
    engine::SceneObject* button = engine::SceneObject::CreateUi("ButtonOff", canvas);
    // With anchors and pivot at the lower-left corner, the button spans x 1100 to 1220. On a
    // screen 1136 px wide, 84 of its 120 px lie past the right edge.
    engine::Transform* t = button->transform();
    t->SetAnchorMin({0, 0});
    t->SetAnchorMax({0, 0});
    t->SetPivot({0, 0});
    t->SetSizeDelta({120, 60});
    t->SetAnchoredPosition({1100, 100});
    button->Add<engine::Image>();
    button->Add<engine::Button>();
    engine::SceneObject::CreateUi("Text", button)->Add<engine::Text>()->SetText("Go");

    render::LayoutCheckRecorder recorder(
        file.string(), [this] { return Opened(); }, [] { return render::LayoutScope{}; }, 0);
    engine::Files::FailWritesForTesting(ENOSPC);
    opened = {"PopupFirst"};
    RunFor(0.5f);
    // A check counts even when its result could not be written.
    ASSERT_EQ(recorder.checks(), 1);
    EXPECT_TRUE(recorder.failed());
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "layout check: cannot write " + file.string() + ": disk full"));
    EXPECT_EQ(ReadText(file), "# before\n");

    engine::Files::FailWritesForTesting(0);
    opened = {"PopupSecond"};
    RunFor(0.5f);
    ASSERT_EQ(recorder.checks(), 2);
    const std::string text = ReadText(file);
    // The second check's header follows the old line directly: the refused check left no header or
    // partial text between them.
    EXPECT_TRUE(text.starts_with("# before\n# checked PopupSecond\n")) << text;
    EXPECT_NE(text.find("| off screen | Canvas/ButtonOff |"), std::string::npos)
        << "the finding the full disk took is written with the next check\n"
        << text;
    EXPECT_TRUE(recorder.failed()) << "a run that lost a check stays failed";
}

// A pipe put where the file was is refused at once: a check never waits for a reader.
TEST_F(OutputFilesTest, ALayoutCheckFileReplacedByAPipeIsRefusedWithoutWaiting) {
    const fs::path file = dir / "layout.txt";
    // Nothing opens the pipe for reading. On POSIX a blocking open for writing would then wait
    // without end, and RunFor would not return.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    render::LayoutCheckRecorder recorder(
        file.string(), [this] { return Opened(); }, [] { return render::LayoutScope{}; }, 0);
    opened = {"PopupFirst"};
    RunFor(0.5f);
    ASSERT_EQ(recorder.checks(), 1);
    EXPECT_TRUE(recorder.failed());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "layout check: cannot write " + file.string() + ": "));
}

}  // namespace
