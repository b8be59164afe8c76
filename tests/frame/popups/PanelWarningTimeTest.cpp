// The warning strip slides in from its hidden point and the panel goes 3.5 s after it started.
#include <gtest/gtest.h>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/FeedbackFixture.h"
#include "frame/popups/PanelWarningTime.h"

namespace {

using engine::Ref;

class PanelWarningTimeTest : public FeedbackFixture {};

TEST_F(PanelWarningTimeTest, StripSlidesInFromItsHiddenPointAndThePanelGoes) {
    Ref<PanelWarningTime> panel(PanelWarningTime::ShowUp());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->sceneObject()->parent(), canvas);
    engine::Transform* strip = panel->m_GoWarning->transform();
    engine::Vec3 shown = strip->localPosition();
    engine::Vec3 hidden = panel->m_GoPointHide->transform()->position();
    ASSERT_NE(strip->position().y, hidden.y);

    RunFrames(1);  // started: at the hidden point
    EXPECT_FLOAT_EQ(strip->position().y, hidden.y);
    RunFor(0.15f);  // linear: half way
    EXPECT_NEAR(strip->localPosition().y, (strip->parent()->InverseTransformPoint(hidden).y + shown.y) / 2,
                3.f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(strip->localPosition().y, shown.y);
    EXPECT_FLOAT_EQ(strip->localPosition().x, shown.x);

    RunFor(3.0f);  // 3.35 s after the start
    EXPECT_TRUE(panel);
    RunFor(0.2f);
    EXPECT_FALSE(panel);
}

TEST_F(PanelWarningTimeTest, EachCallMakesItsOwnPanel) {
    Ref<PanelWarningTime> first(PanelWarningTime::ShowUp());
    RunFor(1.f);
    Ref<PanelWarningTime> second(PanelWarningTime::ShowUp());
    RunFor(2.6f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

}  // namespace
