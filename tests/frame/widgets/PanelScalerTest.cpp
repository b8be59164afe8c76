/*
 * Runs the scaler on one canvas of height 1000 with panels of several heights, and compares the
 * scale each panel ends up with.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/PanelScaler.h"

namespace {

class PanelScalerTest : public engine::testing::EngineFixture {};

TEST_F(PanelScalerTest, APanelTallerThanTheCanvasShrinksWithAMargin) {
    auto* canvas = engine::SceneObject::CreateUi("Frame");
    canvas->transform()->SetSizeDelta({1600, 1000});
    // Height 1200 gives 1000 / 1200 - 0.1, about 0.733, and 2000 gives 0.5 - 0.1 = 0.4. A panel of
    // exactly 1000 still fits, so no margin is taken off.
    const struct {
        float height, scale;
    } cases[] = {{1200, 1000.f / 1200 - 0.1f}, {2000, 0.4f}, {1000, 1}, {900, 1}};
    for (const auto& c : cases) {
        auto* panel = engine::SceneObject::CreateUi("BoxLogin", canvas);
        panel->transform()->SetSizeDelta({500, c.height});
        auto* scaler = canvas->Add<PanelScaler>();
        scaler->m_GoBoxLogin = panel;
        scaler->m_GoCanvas = canvas;
        scaler->SetPanelScale();
        EXPECT_FLOAT_EQ(panel->transform()->localScale().x, c.scale) << c.height;
        EXPECT_FLOAT_EQ(panel->transform()->localScale().y, c.scale) << c.height;
        EXPECT_EQ(panel->transform()->localScale().z, 1) << c.height;
    }
}

}  // namespace
