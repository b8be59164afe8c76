/*
 * Checks that an object at (1, 1) turns about z until its up axis faces its target, with one table
 * row for each direction.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "lua/savedog/ScrTest.h"

namespace {

struct TurnCase {
    engine::Vec3 target;
    // Degrees from straight up, counterclockwise positive: seen from (1, 1), a target at (5, 1)
    // lies to the right and gives -90.
    float angle;
};

class ScrTestTurnTest : public engine::testing::EngineFixture,
                        public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ScrTestTurnTest, UpAxisPointsAtTheTarget) {
    const TurnCase c = GetParam();
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    target->transform()->SetPosition(c.target);
    engine::SceneObject* go = engine::SceneObject::Create("Pointer");
    go->transform()->SetPosition({1, 1, 0});
    go->Add<ScrTest>()->target = engine::Ref<engine::SceneObject>(target);
    RunFrames(1);
    float angle = go->transform()->eulerAngles().z;
    // Brings readings above 180 into the table's signed form: 270 becomes -90 and 315 becomes -45.
    if (angle > 180) angle -= 360;
    EXPECT_NEAR(angle, c.angle, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Turns, ScrTestTurnTest,
                         ::testing::Values(TurnCase{{1, 5, 0}, 0}, TurnCase{{5, 1, 0}, -90},
                                           TurnCase{{-3, 1, 0}, 90}, TurnCase{{1, -2, 0}, -180},
                                           TurnCase{{3, 3, 0}, -45}));

}  // namespace
