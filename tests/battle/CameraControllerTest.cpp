/*
 * Drives the battle camera's controller through its two queues, one of zooming and following
 * records and one of shakes, on a clock that advances by fixed frames. The fixture nests a camera
 * in a shaking object inside a translate object, the same three references the controller works
 * on. A request fills its queue, frames then run the records in order, and tests read the queue,
 * the camera size and the shaking object's position. Zooms are measured from an origin size that
 * the controller takes one second after it starts, so the time already run matters in most
 * expectations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/camera/CameraController.h"
#include "battle/camera/CameraFollowingController.h"
#include "battle/camera/CameraShakingController.h"
#include "battle/skills/FollowingCameraInfo.h"
#include "battle/skills/ShakeCameraInfo.h"
#include "battle/units/BattleHero.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

using engine::LogType;
using engine::SceneObject;
using engine::Vec3;

namespace {

using Follows = std::vector<std::shared_ptr<FollowingCameraInfo>>;
using Shakes = std::vector<std::shared_ptr<ShakeCameraInfo>>;

class CameraControllerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        translate = SceneObject::Create("CameraTranslate");
        shaking = SceneObject::Create("CameraShaking", translate);
        shaking->transform()->SetLocalPosition(kRest);
        camera = SceneObject::Create("MainCamera", shaking)->Add<engine::Camera>();
        // Set before the controller's first frame, so 4 is the initial size that zooms are divided
        // from.
        camera->SetOrthographicSize(4);
        controller = SceneObject::Create("CameraController")->Add<CameraController>();
        controller->m_Camera = engine::Ref<engine::Camera>(camera);
        controller->m_GoShaking = engine::Ref<SceneObject>(shaking);
        controller->m_GoTranslate = engine::Ref<SceneObject>(translate);
        // Lets the controller start, so that it knows the rest position and the initial size
        // before a test sends requests.
        RunFrames(1);
    }

    // Delay and duration are in seconds of game time; zoom divides the origin size, so a larger
    // zoom means a smaller view.
    static std::shared_ptr<FollowingCameraInfo> Follow(
        float delay, float duration, float zoom, CameraMasterObject subject = CameraMasterObject::NONE) {
        auto info = std::make_shared<FollowingCameraInfo>(delay, duration, zoom);
        info->m_MasterSubject = subject;
        return info;
    }
    static std::shared_ptr<ShakeCameraInfo> Shake(float delay, float duration, int count) {
        auto info = std::make_shared<ShakeCameraInfo>(delay, duration);
        info->m_ShakeCount = count;
        return info;
    }
    // A unit whose mesh faces the given way.
    static SceneObject* Unit(const char* name, GameDirection facing, Vec3 position) {
        SceneObject* go = SceneObject::Create(name);
        auto* hero = go->Add<BattleHero>();
        // The mesh has to be linked before the facing is set, because the facing is applied to it.
        hero->m_GoMesh = engine::Ref<SceneObject>(SceneObject::Create("Mesh", go));
        hero->SetFacingDirection(facing);
        go->transform()->SetPosition(position);
        return go;
    }

    // Deliberately not zero: a shake that ended by resetting its object to the origin would be
    // told apart from one that restores the rest position.
    static constexpr Vec3 kRest{0.5f, -0.25f, 0};
    SceneObject* translate = nullptr;
    SceneObject* shaking = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, FollowingRecordsRunOneAfterAnotherEachDelayCountedFromItsTurn) {
    controller->DoCameraFollowing(nullptr, nullptr, {Follow(0, 0.25f, 2), Follow(0.25f, 0.25f, 4)});
    ASSERT_EQ(controller->_listCamFollowingController.size(), 2u);
    // Kept as a pointer because the record moves to the front of the queue when the first one is
    // removed, while the object itself stays the same.
    CameraFollowingController* second = controller->_listCamFollowingController[1].get();

    // The first runs its 0.25 s; the second only waits while it is queued.
    ASSERT_TRUE(RunUntil([&] { return controller->_listCamFollowingController.size() == 1; }, 200));
    // Origin 4 over zoom 2 gives 2; the second record then runs on to 4 / 4 = 1.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2);
    EXPECT_FALSE(second->IsExecuted());
    // The delay is counted from this moment. Had it been counted from the request, its 0.25 s
    // would already be over and the second would start at once.
    float secondTurn = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return second->IsExecuted(); }, 200));
    // A frame is 1/64 s, so this allows two frames of difference.
    EXPECT_NEAR(engine::Time::time() - secondTurn, 0.25f, 2.0f / 64);
    ASSERT_TRUE(RunUntil([&] { return controller->_listCamFollowingController.empty(); }, 200));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 1);
}

TEST_F(CameraControllerTest, ANewRequestReplacesItsQueueAndAnEmptyOneChangesNothing) {
    controller->DoCameraFollowing(nullptr, nullptr, {Follow(0, 1, 2), Follow(0, 1, 2)});
    controller->DoCameraShaking({Shake(0, 1, 10)});
    RunFrames(10);
    // Proves the shake has moved its object, without which the check for the rest position at the
    // end would mean nothing.
    EXPECT_NE(shaking->transform()->localPosition().x, kRest.x);

    // Skills without camera records send empty lists, and those must not cut off an effect that is
    // still running.
    controller->DoCameraFollowing(nullptr, nullptr, {});
    controller->DoCameraShaking({});
    EXPECT_EQ(controller->_listCamFollowingController.size(), 2u);
    EXPECT_EQ(controller->_listCamShakingController.size(), 1u);

    controller->DoCameraFollowing(nullptr, nullptr, {Follow(0, 1, 4)});
    // A delay of 2 s keeps the new shake from moving anything yet, so the position checked below
    // shows the old one being cleaned up.
    controller->DoCameraShaking({Shake(2, 1, 4)});
    EXPECT_EQ(controller->_listCamFollowingController.size(), 1u);
    EXPECT_EQ(controller->_listCamShakingController.size(), 1u);
    // The target comes from the origin, 4 / 4 = 1, and not from the size the interrupted zoom had
    // reached.
    EXPECT_FLOAT_EQ(controller->_listCamFollowingController[0]->orthographicValueRunTo(), 1);
    // The dropped shake leaves its object at rest, not where its last movement had it.
    EXPECT_EQ(shaking->transform()->localPosition(), kRest);
}

TEST_F(CameraControllerTest, FollowingAndShakingRunSideBySideAtEachBattleSpeed) {
    RunFor(1.1f);  // the origin size 4 is taken
    for (float scale : {1.f, 2.f, 3.f}) {
        engine::Time::SetTimeScale(scale);
        RunFrames(1);
        // The previous pass left the camera at 2, so each speed starts again from the same size.
        camera->SetOrthographicSize(4);
        // Following ends at 0.5 + 0.5 = 1 s and shaking at 0.5 + 0.3 = 0.8 s. Run side by side
        // they need 1 s; one after the other they would need 1.8 s.
        controller->DoCameraFollowing(nullptr, nullptr, {Follow(0.5f, 0.5f, 2)});
        controller->DoCameraShaking({Shake(0.5f, 0.3f, 6)});
        float start = engine::Time::time();
        ASSERT_TRUE(RunUntil(
            [&] {
                return controller->_listCamFollowingController.empty() &&
                       controller->_listCamShakingController.empty();
            },
            1000));
        // The longer of the two, 1 s of game time, however fast the game runs.
        EXPECT_NEAR(engine::Time::time() - start, 1.0f, 2 * scale / 64) << scale;
        EXPECT_FLOAT_EQ(camera->orthographicSize(), 2) << scale;
        EXPECT_EQ(shaking->transform()->localPosition(), kRest) << scale;
    }
}

TEST_F(CameraControllerTest, TheOriginSizeIsTakenOneSecondAfterStart) {
    // Changed inside the first second, so the controller must still go by the 4 it started with.
    camera->SetOrthographicSize(6);
    // Zoom 1 runs the size to the origin, the initial 4 within the first second.
    controller->DoCameraFollowing(nullptr, nullptr, {Follow(0, 0.5f, 1)});
    EXPECT_FLOAT_EQ(controller->_listCamFollowingController[0]->orthographicValueRunTo(), 4);
    RunFor(0.5f);
    // Set back to 6 after the zoom has run and before the 1 s mark, so that this is the size found
    // when the origin is taken.
    camera->SetOrthographicSize(6);

    // Brings the total to about 1.1 s, just past the moment the origin is taken.
    RunFor(0.6f);
    camera->SetOrthographicSize(5);
    controller->DoCameraFollowing(nullptr, nullptr, {Follow(0, 0.5f, 2)});
    // 6 was the size at 1 s; later changes are not taken.
    EXPECT_FLOAT_EQ(controller->_listCamFollowingController[0]->orthographicValueRunTo(), 3);
}

TEST_F(CameraControllerTest, SubjectsAndTheAttackersFacing) {
    SceneObject* attacker = Unit("Attacker", GameDirection::LEFT, {-2, 0, 0});
    SceneObject* target = Unit("Target", GameDirection::RIGHT, {2, 0, 0});
    // Changes the record in place and hands it back, so it can be used inside the braced lists
    // below.
    auto offset = [](std::shared_ptr<FollowingCameraInfo> info) {
        info->SetSubjectOffset({1, 0.5f});
        return info;
    };
    controller->DoCameraFollowing(attacker, target,
                                  {offset(Follow(0, 1, 1, CameraMasterObject::HERO_ATTACK)),
                                   offset(Follow(0, 1, 1, CameraMasterObject::HERO_TARGET)),
                                   offset(Follow(0, 1, 1, CameraMasterObject::NONE))});
    // A reference to the controller's own queue, so it shows the new records after each later
    // request without being fetched again.
    auto& queue = controller->_listCamFollowingController;
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0]->m_FollowSubject.get(), attacker);
    EXPECT_EQ(queue[1]->m_FollowSubject.get(), target);
    // NONE follows nobody even though both an attacker and a target were passed.
    EXPECT_EQ(queue[2]->m_FollowSubject.get(), nullptr);
    // An attacker facing LEFT keeps the offset as drawn.
    EXPECT_FLOAT_EQ(queue[0]->offsetSubject().x, 1);

    controller->DoCameraFollowing(Unit("Mirrored", GameDirection::RIGHT, {}), nullptr,
                                  {offset(Follow(0, 1, 1, CameraMasterObject::HERO_TARGET))});
    // The offset is drawn for an attacker facing LEFT, so for RIGHT its x is mirrored, from 1 to
    // -1.
    EXPECT_FLOAT_EQ(queue[0]->offsetSubject().x, -1);
    EXPECT_EQ(queue[0]->m_FollowSubject.get(), nullptr);
    // No attacker counts as RIGHT.
    controller->DoCameraFollowing(nullptr, nullptr, {offset(Follow(0, 1, 1))});
    EXPECT_FLOAT_EQ(queue[0]->offsetSubject().x, -1);
    // A target-following record without a target still runs to its end.
    ASSERT_TRUE(RunUntil([&] { return queue.empty(); }, 200));
}

TEST_F(CameraControllerTest, MissingSceneObjectsIgnoreEveryRequest) {
    // One missing reference is enough to make the controller invalid, although the camera and the
    // shaking object are still there.
    controller->m_GoTranslate = {};
    EXPECT_FALSE(controller->IsValid());
    controller->DoCameraFollowing(nullptr, nullptr, {Follow(0, 1, 2)});
    controller->DoCameraShaking({Shake(0, 1, 4)});
    // Refused requests must leave nothing queued, or frames would later run records against the
    // missing object.
    EXPECT_TRUE(controller->_listCamFollowingController.empty());
    EXPECT_TRUE(controller->_listCamShakingController.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "-------- ERROR: Null camera. Ignore following effect!"));
    EXPECT_TRUE(log.Contains(LogType::Error, "-------- ERROR: Null camera. Ignore shaking effect!"));
}

}  // namespace
