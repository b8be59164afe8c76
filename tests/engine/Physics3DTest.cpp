/*
 * Casts rays into a small scene of boxes and compares the box hit, the distance, the point and the
 * normal with expected values. The fixture builds the scene again for each test, and a table of
 * ray cases runs through one parameterised test body. The boxes are spaced so that a ray meets the
 * ones its case is about, so moving one can change the result of several rows.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Physics3D.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class Physics3DTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Make("Near", {0, 0, 5}, {2, 2, 2});
        Make("Far", {0, 0, 10}, {2, 2, 2});
        Make("Wide", {10, 0, 0}, {1, 1, 1})->transform()->SetLocalScale({4, 1, 1});
        Make("Turned", {0, 10, 0}, {2, 2, 2})->transform()->SetLocalEulerAngles({0, 0, 45});
        Make("Offset", {-10, 0, 0}, {1, 1, 1})->Get<BoxCollider>()->SetCenter({0, 2, 0});
        Make("Layered", {0, -10, 0}, {2, 2, 2}, 6);
        // This box and the next lie across the z axis in front of Near, at z 1.5 to 2.5 and 2.5 to
        // 3.5. Were either counted, the ray from z = -5 would stop at 6.5 or 7.5 instead of 9.
        Make("Disabled", {0, 0, 2}, {8, 8, 1})->Get<BoxCollider>()->SetEnabled(false);
        Make("Inactive", {0, 0, 3}, {8, 8, 1})->SetActive(false);
    }

    static SceneObject* Make(const char* name, Vec3 at, Vec3 size, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition(at);
        o->SetLayer(layer);
        o->Add<BoxCollider>()->SetSize(size);
        return o;
    }
};

struct RayCase {
    const char* name;
    Ray ray;
    float maxDistance;
    uint32_t mask;
    const char* hit;  // "" for none
    float distance;
    Vec3 normal;
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr uint32_t kAll = Physics3D::kAllLayers;

const RayCase kRays[] = {
    {"nearest first", {{0, 0, -5}, {0, 0, 1}}, kInf, kAll, "Near", 9, {0, 0, -1}},
    {"from behind, the far box first", {{0, 0, 20}, {0, 0, -1}}, kInf, kAll, "Far", 9, {0, 0, 1}},
    {"short of the box", {{0, 0, -5}, {0, 0, 1}}, 8.9f, kAll, "", 0, {}},
    {"a direction of any length", {{0, 0, -5}, {0, 0, 7}}, kInf, kAll, "Near", 9, {0, 0, -1}},
    {"miss beside", {{3, 0, -5}, {0, 0, 1}}, kInf, kAll, "", 0, {}},
    {"pointing away", {{0, 0, -5}, {0, 0, -1}}, kInf, kAll, "", 0, {}},
    {"inside hits at distance 0", {{0, 0, 5}, {1, 0, 0}}, kInf, kAll, "Near", 0, {-1, 0, 0}},
    {"scaled box", {{0, 0, 0}, {1, 0, 0}}, kInf, kAll, "Wide", 8, {-1, 0, 0}},
    {"turned box: its slanted face",
     {{-5, 10.5f, 0}, {1, 0, 0}},
     kInf,
     kAll,
     "Turned",
     4.0857864f,
     {-0.70710678f, 0.70710678f, 0}},
    {"centre offset", {{-10, 5, 0}, {0, -1, 0}}, kInf, kAll, "Offset", 2.5f, {0, 1, 0}},
    {"mask selects the layer", {{0, -10, -5}, {0, 0, 1}}, kInf, 1u << 6, "Layered", 4, {0, 0, -1}},
    {"mask leaves the layer out", {{0, -10, -5}, {0, 0, 1}}, kInf, 1u << 0, "", 0, {}},
    {"zero direction hits nothing", {{0, 0, 5}, {0, 0, 0}}, kInf, kAll, "", 0, {}},
};

class Physics3DRayTest : public Physics3DTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Physics3DRayTest, HitsAsExpected) {
    const RayCase& c = GetParam();
    RaycastHit hit = Physics3D::Raycast(c.ray, c.maxDistance, c.mask);
    ASSERT_EQ(hit ? hit.collider->sceneObject()->name() : std::string(), c.hit) << c.name;
    // The zero direction row ends here, before its length is divided by.
    if (!hit) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    // Distance is in world units whatever the direction's length: with {0, 0, 7} the expected
    // point is still at z = -5 + 9 = 4.
    Vec3 dir = c.ray.direction * (1 / c.ray.direction.magnitude());
    Vec3 point = c.ray.origin + dir * c.distance;
    EXPECT_NEAR(hit.point.x, point.x, 1e-4f) << c.name;
    EXPECT_NEAR(hit.point.y, point.y, 1e-4f) << c.name;
    EXPECT_NEAR(hit.point.z, point.z, 1e-4f) << c.name;
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f) << c.name;
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f) << c.name;
    EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rays, Physics3DRayTest, ::testing::ValuesIn(kRays));

TEST_F(Physics3DTest, DestroyedBoxIsNoLongerHit) {
    Destroy(SceneObject::Find("Near"));
    // The same ray that hits Near in the table now goes on to Far behind it.
    RaycastHit hit = Physics3D::Raycast({{0, 0, -5}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->sceneObject()->name(), "Far");
}

}  // namespace
