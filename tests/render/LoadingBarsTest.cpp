// The loading bars as a player sees them: the asset download panel's and the initial load's bars fill
// from the left as far as their value, drawn over their dark track.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/PanelLoadingAsset.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "frame/TestWords.h"
#include "frame/widgets/SliderRunner.h"
#include "render/Screenshot.h"
#include "startup/PanelInitData.h"

namespace {

using engine::SceneObject;

// Opens each loading panel under a shared canvas, drives its slider to several values, and
// measures the drawn result from screenshot pixels as well as from the slider's own value. SetUp
// registers the panel templates and builds the canvas, which Open needs before it can instantiate
// anything. The test then runs both panels through one loop, with a pair of callbacks hiding how
// each is opened and fed.
class LoadingBarsTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UseWords({{"LBL_UPDATE_DATA", "Updating {0}"}});
        PanelLoadingAsset::RegisterTemplate();
        PanelInitData::RegisterTemplate();
        canvas = SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
    }
    SceneObject* Open(const char* path) {
        SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(path), canvas);
        RunFrames(2);
        return go;
    }
    // The share of the bar's lower rows (under its labels) drawn in the fill's colour: warm pixels
    // against the dark blue-grey track.
    double FilledShare(const engine::Slider& bar) const {
        // Corners 0 and 2 are opposite, and both are used directly as screenshot pixels. The inset
        // keeps the bar's edge columns out of the count: a bar from x = 10 to x = 110 is sampled
        // from 11 to 108.
        const auto corners = bar.sceneObject()->transform()->WorldCorners();
        const int x0 = static_cast<int>(corners[0].x) + 1, x1 = static_cast<int>(corners[2].x) - 1;
        const int y0 = static_cast<int>(corners[0].y) + 1, y1 = y0 + 4;
        auto shot = render::testing::Screenshot();
        int warm = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const auto c = shot->GetPixel32(x, y);
                // Red must also lead blue by more than 30, so a bright grey such as (200, 200,
                // 200) is not counted as fill.
                if (c.r > 60 && c.r > c.b + 30) ++warm;
            }
        // A bar too narrow to leave a column inside the inset gives 0 instead of a division by
        // zero.
        return all ? double(warm) / all : 0;
    }

    SceneObject* canvas = nullptr;
};

TEST_F(LoadingBarsTest, BothBarsFillAsFarAsTheirValue) {
    render::testing::DrawingScope drawing;
    ASSERT_TRUE(drawing.ok());
    struct Bar {
        const char* name;
        std::function<engine::Slider*()> open;
        std::function<void(float)> show;
    };
    // The callbacks capture these by reference: open assigns them and show reads them, so open has
    // to run first for each bar.
    PanelLoadingAsset* assets = nullptr;
    PanelInitData* load = nullptr;
    SceneObject* root = nullptr;
    const Bar bars[] = {
        {"download panel",
         [&] {
             root = Open(PanelLoadingAsset::kTemplatePath);
             assets = root->Get<PanelLoadingAsset>();
             assets->ShowSlider();
             return assets->m_SliderProgress.get();
         },
         [&](float v) { assets->DownloadProgress("heroes", v, "1/3"); }},
        {"initial load",
         [&] {
             root = Open(PanelInitData::kTemplatePath);
             load = root->Get<PanelInitData>();
             load->m_GoImageBottomBar->SetActive(true);
             load->m_SliderProgress->sceneObject()->SetActive(true);
             return load->m_SliderProgress.get();
         },
         [&](float v) { load->m_SliderRunner->RunSliderValue(v); }},
    };
    for (const Bar& bar : bars) {
        SCOPED_TRACE(bar.name);
        engine::Slider* slider = bar.open();
        ASSERT_NE(slider, nullptr);
        ASSERT_TRUE(slider->fillRect) << "a fill rectangle wired to the bar";
        RunFrames(1);
        EXPECT_LT(FilledShare(*slider), 0.02) << "empty at 0";
        for (float value : {0.3f, 0.75f, 1.f}) {
            bar.show(value);
            // A second of frames lets a bar that moves gradually reach its value before it is
            // measured.
            RunFor(1.f);
            EXPECT_NEAR(slider->value(), value, 1e-3);
            EXPECT_NEAR(FilledShare(*slider), value, 0.03) << value;
        }
        // Both panels share the canvas, so this one must be gone before the next is opened and
        // photographed.
        engine::DestroyImmediate(root);
    }
}

}  // namespace
