#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/UICurveRender.h"

namespace {

class UICurveRenderTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UICurveRender::RegisterTemplate();
        parent = engine::SceneObject::CreateUi("Canvas");
        curve = UICurveRender::InstanceOne(parent);
        // When this fails, GoogleTest skips the test body, so the tests can use curve without
        // checking it.
        ASSERT_NE(curve, nullptr);
        sprite =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
    }

    // Dot positions of a straight line 100 long from (0, 0) to (100, 0) (B(t) = (100 t, 0)).
    std::vector<float> DotsOfLine(float gap) {
        curve->SetConfig(gap, 8, sprite);
        // The last point is the control point. At the middle of the line it gives x = 2(1 - t)t *
        // 50 + t * t * 100 = 100 t.
        curve->DrawCurve({0, 0}, {100, 0}, {50, 0});
        std::vector<float> xs;
        for (int i = 0; i < curve->sceneObject()->childCount(); ++i)
            xs.push_back(curve->sceneObject()->GetChild(i)->transform()->anchoredPosition().x);
        return xs;
    }

    engine::SceneObject* parent = nullptr;
    UICurveRender* curve = nullptr;
    std::shared_ptr<engine::Sprite> sprite;
};

TEST_F(UICurveRenderTest, ACurveShorterThanFourGapsGetsThreeDots) {
    // 100 / 40 = 2.5 and 100 / 26 = 3.8 are both under four gaps; a zero or negative gap gets the
    // same dots, at t = 0, 1/3 and 2/3.
    for (float gap : {40.f, 26.f, 0.f, -5.f}) {
        // Drawing adds to the dots already there, so each gap needs a new instance.
        curve = UICurveRender::InstanceOne(parent);
        std::vector<float> xs = DotsOfLine(gap);
        ASSERT_EQ(xs.size(), 3u) << gap;
        EXPECT_NEAR(xs[0], 0, 1e-3f);
        EXPECT_NEAR(xs[1], 100.f / 3, 1e-3f);
        EXPECT_NEAR(xs[2], 200.f / 3, 1e-3f);
    }
}

TEST_F(UICurveRenderTest, DotsSitAGapApartUpToButNotAtTheEnd) {
    std::vector<float> xs = DotsOfLine(10);
    // Ten gaps give dots at 0, 10 and so on up to 90, with none at 100.
    ASSERT_EQ(xs.size(), 10u);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 10.f * static_cast<float>(i), 1e-3f);
}

TEST_F(UICurveRenderTest, AtMost101DotsSoALongCurveIsCoveredOnlyToAboutItsMiddle) {
    std::vector<float> xs = DotsOfLine(0.5f);  // 200 gaps
    ASSERT_EQ(xs.size(), 101u);
    // The 101st dot is 100 gaps from the start: 100 * 0.5 = 50.
    EXPECT_NEAR(xs.back(), 50, 1e-2f);
}

TEST_F(UICurveRenderTest, EachDotIsASpriteImageOfTheDotSize) {
    DotsOfLine(40);
    engine::SceneObject* dot = curve->sceneObject()->GetChild(1);
    EXPECT_EQ(dot->name(), "Dot");
    ASSERT_NE(dot->Get<engine::Image>(), nullptr);
    EXPECT_EQ(dot->Get<engine::Image>()->sprite(), sprite);
    EXPECT_EQ(dot->transform()->rect().size(), engine::Vec2(8, 8));
    EXPECT_EQ(dot->transform()->localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(UICurveRenderTest, DrawingAgainAddsDots) {
    DotsOfLine(40);
    curve->DrawCurve();
    EXPECT_EQ(curve->sceneObject()->childCount(), 6);
}

TEST_F(UICurveRenderTest, TheLengthFollowsTheBend) {
    curve->DrawCurve({0, 0}, {100, 100}, {0, 100});
    // The exact arc is 162.32; straight pieces 0.01 apart in t fall a little short.
    EXPECT_NEAR(curve->CalculateCurveLength(), 162.32f, 0.05f);
    // The sides are 3 and 4, so the length is 5.
    EXPECT_FLOAT_EQ(UICurveRender::LengthLine(1, 2, 4, 6), 5);
    EXPECT_FLOAT_EQ(UICurveRender::Pow2(-3), 9);
}

TEST_F(UICurveRenderTest, InstancesComeFromTheStoredTemplate) {
    EXPECT_EQ(curve->sceneObject()->parent(), parent);
    engine::Templates::Reset();
    EXPECT_EQ(UICurveRender::InstanceOne(parent), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------- No prefab :Prefabs/_UI/UICurveRender"));
}

}  // namespace
