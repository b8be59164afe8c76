// The screenshot recorder: one PNG per scene load and per reported opening, named by the frame it
// opened on and what opened, written once the opening has settled; file names stay inside the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Png.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/UiTesting.h"
#include "render/Screenshot.h"
#include "render/Screenshots.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, named by process id and test name, so programs running side by
// side do not mix their pictures. The tests fill opened to play the part of the game reporting
// what it opened.
class ScreenshotRecorderTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        dir = fs::temp_directory_path() / ("kestrow-shots-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is removed but not created, so a recorder that writes into it has to make it
        // first.
        fs::remove_all(dir);
        engine::SceneManager::Register("Home", [](engine::SceneBuilder& scene) {
            engine::SceneObject* canvas = scene.CreateUi("Canvas");
            canvas->Add<engine::Canvas>();
            canvas->Add<engine::Image>()->SetColor({0.3f, 0.5f, 0.3f, 1});
        });
    }
    void TearDown() override {
        fs::remove_all(dir);
        UiFixture::TearDown();
    }

    fs::path dir;
    // As a member it is attached before SetUp and stays so until after TearDown, which covers
    // every frame a test runs.
    render::testing::DrawingScope drawing;
    std::vector<std::string> opened;
};

TEST_F(ScreenshotRecorderTest, ASceneAndAPopupEachGiveOnePictureOnceSettled) {
    // The exchange hands over the reported names and leaves the list empty, so one opening is
    // reported once and not again at the next poll.
    render::ScreenshotRecorder recorder(
        dir.string(), [this] { return std::exchange(opened, {}); }, 0.5f);
    RunFrames(2);
    engine::SceneManager::LoadScene("Home");
    RunFrames(1);
    // The expected file name carries the number one above the count read here.
    const int sceneFrame = engine::Time::frameCount() + 1;
    // The settle time is 0.5 s: after 0.3 s there must be no picture yet, and after 0.7 s in all
    // there must be exactly one.
    RunFor(0.3f);
    EXPECT_TRUE(recorder.written().empty());  // still settling
    RunFor(0.4f);
    ASSERT_EQ(recorder.written().size(), 1u);
    char name[32];
    // The frame number is padded to six digits, so frame 4 would give 000004-Home.png.
    std::snprintf(name, sizeof name, "%06d-Home.png", sceneFrame);
    EXPECT_EQ(fs::path(recorder.written()[0]).filename().string(), name);

    opened = {"PopupMessage", "../../evil name"};
    RunFor(0.7f);
    ASSERT_EQ(recorder.written().size(), 3u);
    EXPECT_NE(recorder.written()[1].find("-PopupMessage.png"), std::string::npos);
    // A name is never a path: it stays a file in the folder.
    EXPECT_EQ(fs::path(recorder.written()[2]).parent_path(), dir);
    // Dots, slashes and the space each become one underscore: the six characters of "../../" give
    // six of them, and "evil name" gives evil_name.
    EXPECT_NE(recorder.written()[2].find("-______evil_name.png"), std::string::npos);
    // Real pictures of the screen.
    for (const auto& path : recorder.written()) {
        auto size = engine::Png::ReadFileSize(path);
        ASSERT_TRUE(size.has_value()) << path;
        EXPECT_EQ(size->width, 1136);
        EXPECT_EQ(size->height, 640);
    }
}

TEST_F(ScreenshotRecorderTest, TwoOpeningsOfOneNameInOneFrameEachKeepTheirPicture) {
    render::ScreenshotRecorder recorder(
        dir.string(), [this] { return std::exchange(opened, {}); }, 0);
    RunFrames(1);
    opened = {"PopupMessage", "PopupMessage", "PopupReward"};
    RunFrames(2);
    ASSERT_EQ(recorder.written().size(), 3u);
    const std::string first = fs::path(recorder.written()[0]).filename().string();
    EXPECT_TRUE(first.ends_with("-PopupMessage.png")) << first;
    // Cutting four characters takes off ".png", so a first picture 000002-PopupMessage.png asks
    // for a second named 000002-PopupMessage-2.png. PopupReward, a different name in the same
    // frame, gets no number.
    EXPECT_EQ(recorder.written()[1],
              recorder.written()[0].substr(0, recorder.written()[0].size() - 4) + "-2.png");
    EXPECT_TRUE(recorder.written()[2].ends_with("-PopupReward.png"));
    for (const auto& path : recorder.written()) EXPECT_TRUE(fs::exists(path)) << path;
}

TEST_F(ScreenshotRecorderTest, AnUnwritableFolderIsLoggedNotFatal) {
    fs::create_directories(dir);
    // A plain file stands where a parent folder would have to be, so the folder "sub" cannot be
    // made under it. The callback reports a popup at every call, and still no path may be listed
    // as written.
    const fs::path file = dir / "plain-file";
    { std::ofstream(file.string()) << "x"; }
    render::ScreenshotRecorder recorder((file / "sub").string(),
                                        [] { return std::vector<std::string>{"Popup"}; }, 0);
    RunFrames(2);
    EXPECT_TRUE(recorder.written().empty());
    EXPECT_TRUE(log.Contains("Screenshot: cannot"));
}

}  // namespace
