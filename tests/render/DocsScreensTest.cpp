// The README's pictures of the frame's own popups, made by the screenshot recorder that
// `kestrow --screenshots DIR` runs: a message box over a scene ("message") and the settings popup
// ("settings"), at half size (DocsPictures.h). Written only when asked:
//   KESTROW_DOCS_SCREENS=$PWD/docs/screens ctest -R DocsScreens
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "DocsPictures.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiBox.h"
#include "engine/testing/UiTesting.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/OpenedPopups.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/PopupSettings.h"
#include "frame/settings/SettingsTemplates.h"
#include "render/Screenshot.h"
#include "render/Screenshots.h"

namespace {

using engine::SceneObject;

using engine::testing::Box;

// Builds a sample scene, opens two popups and a toast over it while a recorder takes pictures,
// then copies the two popup pictures to the docs folder at half size. The recorder writes to a
// temporary folder, which is removed at the end. Nothing is set up unless a docs folder is given.
// The order matters: templates and scene are registered first, then the recorder starts, and only
// then does the scene load.
void Label(SceneObject* parent, engine::Rect r, const std::string& text, int size) {
    auto* t = Box("Text", parent, r)->Add<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
}

class DocsScreensTest : public engine::testing::UiFixture {};

TEST_F(DocsScreensTest, SceneWithPopupsAndAToast) {
    const std::filesystem::path folder = docs::Folder();
    if (folder.empty()) GTEST_SKIP() << "set KESTROW_DOCS_SCREENS=DIR to write the pictures";
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path shots =
        std::filesystem::temp_directory_path() / ("kestrow-docs-" + std::to_string(::getpid()));
    render::testing::DrawingScope drawing;
    ASSERT_TRUE(drawing.ok());
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    SettingsTemplates::RegisterAll();
    // This only stores the builder; the objects are made when the scene is loaded below.
    engine::SceneManager::Register("SampleScene", [](engine::SceneBuilder& scene) {
        SceneObject* canvas = scene.CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        Box("Background", canvas, {0, 0, 1136, 640})->Add<engine::Image>()->SetColor({0.25f, 0.4f, 0.5f, 1});
        auto* bar = Box("TopBar", canvas, {0, 570, 1136, 70});
        bar->Add<engine::Image>()->SetColor({0.85f, 0.7f, 0.35f, 1});
        Label(bar, {0, 0, 300, 70}, "Gold 12,500", 26);
        for (int i = 0; i < 4; ++i) {
            // Buttons are 220 wide at a step of 260, so they start at 60, 320, 580 and 840; the
            // last ends at 1060, inside the 1136 wide background.
            auto* b = Box("ButtonMode" + std::to_string(i), canvas, {60.f + 260.f * float(i), 60, 220, 90});
            b->Add<engine::Image>()->SetColor({0.6f, 0.85f, 0.6f, 1});
            Label(b, {0, 0, 220, 90}, "Mode " + std::to_string(i + 1), 26);
        }
    });
    OpenedPopups popups;
    // The callback refers to the popup watcher, which is declared first and so outlives the
    // recorder.
    render::ScreenshotRecorder recorder(shots.string(), [&] { return popups.TakeNew(); });
    engine::SceneManager::LoadScene("SampleScene");
    RunFor(1);
    PopupMessage::ShowUp("The daily reward is ready. Collect it now?", "Collect", {}, "Later", {}, "Reward");
    RunFor(1);
    // The message box is hidden, not closed, so that it does not show in the settings picture.
    Find("Canvas/PopupMessage(Clone)")->SetActive(false);
    Toast::ShowToast("Saved");
    RunFor(0.6f);
    PopupSettings::ShowUp();
    RunFor(1);
    // A lower bound, so further pictures do not fail the test.
    EXPECT_GE(recorder.written().size(), 3u);
    for (const auto& [screen, name] :
         {std::pair{"PopupMessage", "message"}, std::pair{"PopupSettings", "settings"}}) {
        const auto& written = recorder.written();
        const auto it =
            std::find_if(written.begin(), written.end(), [screen = screen](const std::string& path) {
                // The dash is part of the match: a stem ending in "-PopupMessage" is taken, while
                // one ending in "-OtherPopupMessage" is not.
                return std::filesystem::path(path).stem().string().ends_with(std::string("-") + screen);
            });
        // This failure does not end the test, so the other picture is still tried and the
        // temporary folder is still removed.
        if (it == written.end())
            ADD_FAILURE() << "no picture of " << screen;
        else
            EXPECT_TRUE(docs::CopyHalfSize(*it, folder, name)) << *it;
    }
    std::filesystem::remove_all(shots);
}

}  // namespace
