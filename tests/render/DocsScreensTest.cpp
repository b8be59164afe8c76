// Pictures of the screens the frame code has today, made by the screenshot recorder that
// `kestrow --screenshots DIR` runs: a scene, a message box over it, a toast, the settings popup.
// Written only when asked:
//   KESTROW_DOCS_SCREENS=$PWD/docs/screens ctest -R DocsScreens
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

void Label(SceneObject* parent, engine::Rect r, const std::string& text, int size) {
    auto* t = Box("Text", parent, r)->Add<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
}

class DocsScreensTest : public engine::testing::UiFixture {};

TEST_F(DocsScreensTest, SceneWithPopupsAndAToast) {
    const char* dir = std::getenv("KESTROW_DOCS_SCREENS");
    if (!dir || !*dir) GTEST_SKIP() << "set KESTROW_DOCS_SCREENS=DIR to write the pictures";
    render::testing::DrawingScope drawing;
    ASSERT_TRUE(drawing.ok());
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    SettingsTemplates::RegisterAll();
    engine::SceneManager::Register("SampleScene", [](engine::SceneBuilder& scene) {
        SceneObject* canvas = scene.CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        Box("Background", canvas, {0, 0, 1136, 640})->Add<engine::Image>()->SetColor({0.25f, 0.4f, 0.5f, 1});
        auto* bar = Box("TopBar", canvas, {0, 570, 1136, 70});
        bar->Add<engine::Image>()->SetColor({0.85f, 0.7f, 0.35f, 1});
        Label(bar, {0, 0, 300, 70}, "Gold 12,500", 26);
        for (int i = 0; i < 4; ++i) {
            auto* b = Box("ButtonMode" + std::to_string(i), canvas, {60.f + 260.f * float(i), 60, 220, 90});
            b->Add<engine::Image>()->SetColor({0.6f, 0.85f, 0.6f, 1});
            Label(b, {0, 0, 220, 90}, "Mode " + std::to_string(i + 1), 26);
        }
    });
    OpenedPopups popups;
    render::ScreenshotRecorder recorder(dir, [&] { return popups.TakeNew(); });
    engine::SceneManager::LoadScene("SampleScene");
    RunFor(1);
    PopupMessage::ShowUp("The daily reward is ready. Collect it now?", "Collect", {}, "Later", {}, "Reward");
    RunFor(1);
    Find("Canvas/PopupMessage(Clone)")->SetActive(false);
    Toast::ShowToast("Saved");
    RunFor(0.6f);
    PopupSettings::ShowUp();
    RunFor(1);
    EXPECT_GE(recorder.written().size(), 3u);
}

}  // namespace
