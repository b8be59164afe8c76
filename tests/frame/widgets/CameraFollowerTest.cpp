/*
 * Checks a camera that copies the x and y of the object it follows and keeps its own z. Once edges
 * are set, the camera's centre is held within limits derived from those edges and the size of the
 * view. The fixture fixes the screen and the camera size so that these limits come out as round
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/CameraFollower.h"

namespace {

class CameraFollowerTest : public engine::testing::EngineFixture {
protected:
    // A main camera of size 5 on a 1000 x 500 screen (half view 10 x 5) at z -10, following "Hero".
    void SetUp() override {
        EngineFixture::SetUp();
        // The 2 to 1 screen is what turns the camera size of 5 into a half width of 10; another
        // shape would change the left and right limits.
        SetScreen(1000, 500);
        auto* cameraGo = engine::SceneObject::Create("Main Camera");
        camera = cameraGo->Add<engine::Camera>();
        camera->SetIsMain(true);
        cameraGo->transform()->SetPosition({0, 0, -10});
        hero = engine::SceneObject::Create("Hero");
        follower = cameraGo->Add<CameraFollower>();
        follower->m_Camera = camera;
        follower->SetMaster(hero->transform());
    }

    // A single frame is enough because the follower jumps to its target without smoothing.
    engine::Vec3 CameraAfterHeroAt(engine::Vec3 at) {
        hero->transform()->SetPosition(at);
        RunFrames(1);
        return camera->transform()->position();
    }

    engine::Camera* camera = nullptr;
    engine::SceneObject* hero = nullptr;
    CameraFollower* follower = nullptr;
};

TEST_F(CameraFollowerTest, FollowsFreelyUntilEdgesAreSetKeepingItsZ) {
    EXPECT_EQ(CameraAfterHeroAt({30, -40, 5}), engine::Vec3(30, -40, -10));
}

TEST_F(CameraFollowerTest, EdgesKeepTheViewInside) {
    // The edges are given as left, right, top, bottom, and each limit lies half a view inside its
    // edge: -50 + 10 = -40, 50 - 10 = 40, 20 - 5 = 15 and -20 + 5 = -15.
    follower->SetEdgeLimit(-50, 50, 20, -20);
    EXPECT_FLOAT_EQ(follower->_limitLeft, -40);
    EXPECT_FLOAT_EQ(follower->_limitRight, 40);
    EXPECT_FLOAT_EQ(follower->_limitTop, 15);
    EXPECT_FLOAT_EQ(follower->_limitBottom, -15);
    const struct {
        engine::Vec3 hero, camera;
    } cases[] = {
        {{0, 0}, {0, 0, -10}},         {{39, 14}, {39, 14, -10}},    {{45, 30}, {40, 15, -10}},
        {{-60, -16}, {-40, -15, -10}}, {{-41, 100}, {-40, 15, -10}},
    };
    // Each axis is clamped on its own: a hero at (45, 30) gives (40, 15), while (-41, 100) passes
    // the left and top limits at once.
    for (const auto& c : cases) EXPECT_EQ(CameraAfterHeroAt(c.hero), c.camera) << c.hero.x << "," << c.hero.y;
}

TEST_F(CameraFollowerTest, EdgesNarrowerThanTheViewPinTheCameraToTheRightAndTopLimits) {
    follower->SetEdgeLimit(-4, 4, 2, -2);  // left 6 > right -6, bottom 3 > top -3
    for (engine::Vec3 at : {engine::Vec3(-100, -100), engine::Vec3(0, 0), engine::Vec3(100, 100)})
        EXPECT_EQ(CameraAfterHeroAt(at), engine::Vec3(-6, -3, -10));
}

TEST_F(CameraFollowerTest, NothingFollowedNothingMovesAndNoMainCameraNoEdges) {
    follower->SetMaster(nullptr);
    EXPECT_EQ(CameraAfterHeroAt({7, 7}), engine::Vec3(0, 0, -10));
    // The limits need a main camera to measure the view, even though m_Camera is still assigned.
    camera->SetIsMain(false);
    follower->SetEdgeLimit(-4, 4, 2, -2);
    EXPECT_FALSE(follower->_setLimited);
}

}  // namespace
