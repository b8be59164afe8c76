// Lines drawn by the software renderer, compared exactly with a stored picture. Refresh it after an
// intended change of the drawing with: KESTROW_UPDATE_GOLDEN=1 ctest -R LineRendererDraw
#include <gtest/gtest.h>

#include <string>

#include "BuildPaths.h"
#include "engine/Camera.h"
#include "engine/Gradient.h"
#include "engine/LineRenderer.h"
#include "engine/SceneObject.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "render/Screenshot.h"

namespace {

using engine::Color;
using engine::SceneObject;

const std::string kGolden = std::string(KESTROW_TEST_DATA) + "/golden/";

class LineRendererDrawTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SetScreen(80, 48);
        SceneObject* cam = SceneObject::Create("Camera");
        auto* camera = cam->Add<engine::Camera>();
        camera->SetIsMain(true);
        camera->SetOrthographicSize(2.4f);  // 48 px high: 10 px per unit
        cam->transform()->SetPosition({0, 0, -10});
    }

    static engine::LineRenderer* Line(const char* name, std::vector<engine::Vec3> points, float w0, float w1,
                                      engine::Gradient g) {
        auto* line = SceneObject::Create(name)->Add<engine::LineRenderer>();
        line->SetPositions(std::move(points));
        line->SetStartWidth(w0);
        line->SetEndWidth(w1);
        line->SetColorGradient(std::move(g));
        return line;
    }
};

TEST_F(LineRendererDrawTest, MatchesThePicture) {
    render::testing::DrawingScope drawing;
    ASSERT_TRUE(drawing.ok()) << "no DejaVu fonts";
    // A bent stroke narrowing from 0.8 to 0.2 units, red to blue along its length.
    Line("Bent", {{-3.5f, -1.5f, 0}, {0, 1.5f, 0}, {3.5f, -1.5f, 0}}, 0.8f, 0.2f,
         engine::Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 1}));
    // In its object's space, moved up and drawn after: half-transparent green over the stroke.
    auto* local = Line("Local", {{-3, 0, 0}, {3, 0, 0}}, 0.4f, 0.4f,
                       engine::Gradient::Between({0, 1, 0, 0.5f}, {0, 1, 0, 0.5f}));
    local->SetUseWorldSpace(false);
    local->transform()->SetPosition({0, 0.5f, 0});
    local->SetSortingOrder(1);
    // One position draws nothing.
    Line("Single", {{0, -2, 0}}, 1, 1, engine::Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 1}));
    RunFrames(1);
    auto shot = render::testing::Screenshot();
    auto result = render::testing::MatchesGolden(*shot, kGolden + "line_renderer.png", 0, 0);
    EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
