/*
 * Checks a follower that closes 30 percent of the gap to its master plus an offset in each frame,
 * leaves its own z alone and stays still unless both transforms are set.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/GameObjectFollower.h"

namespace {

class GameObjectFollowerTest : public engine::testing::EngineFixture {};

TEST_F(GameObjectFollowerTest, CoversThirtyPercentOfTheRemainingWayEachFrameKeepingZ) {
    auto* master = engine::SceneObject::Create("Hero");
    master->transform()->SetPosition({100, 50, 9});
    auto* pet = engine::SceneObject::Create("Pet");
    pet->transform()->SetPosition({0, 0, -2});
    auto* follower = pet->Add<GameObjectFollower>();
    follower->m_TfMaster = master->transform();
    follower->m_TfFollower = pet->transform();
    follower->SetOffset({-10, 0});

    // The target is (100 - 10, 50) = (90, 50), so the first frame covers 0.3 * 90 = 27 and 0.3 *
    // 50 = 15.
    RunFrames(1);
    engine::Vec3 p = pet->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 27);
    EXPECT_FLOAT_EQ(p.y, 15);
    EXPECT_EQ(p.z, -2);
    RunFrames(1);
    p = pet->transform()->position();
    // The second step is 30 percent of what is left, 90 - 27 = 63 and 50 - 15 = 35, not of the
    // first distance.
    EXPECT_FLOAT_EQ(p.x, 27 + 0.3f * 63);
    EXPECT_FLOAT_EQ(p.y, 15 + 0.3f * 35);
    // The gap shrinks to 0.7 of itself per frame, so it nears zero without a fixed arrival time,
    // hence the tolerance.
    RunFrames(100);
    EXPECT_NEAR(pet->transform()->position().x, 90, 1e-3f);
}

TEST_F(GameObjectFollowerTest, NothingMovesWithoutBothObjects) {
    auto* pet = engine::SceneObject::Create("Pet");
    pet->transform()->SetPosition({4, 4, 0});
    auto* follower = pet->Add<GameObjectFollower>();
    follower->m_TfFollower = pet->transform();
    RunFrames(2);
    EXPECT_EQ(pet->transform()->position(), engine::Vec3(4, 4, 0));
}

}  // namespace
