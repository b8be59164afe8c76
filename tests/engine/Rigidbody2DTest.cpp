/*
 * Builds small physics scenes, runs them through the engine's frame loop and checks where the
 * bodies end up. Helper functions create named objects, and At reads their positions back by name,
 * so names that are read are distinct within a scene. Scenes that need just a final position sit
 * in a table run by one parameterized test. The separate tests look at velocity, rotation and
 * repeatability, or change something between two runs, such as the body type or the ground.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// A collider without a Rigidbody2D, which makes it static ground. The position is the centre, so
// the default ground has its top at y = 0.5.
SceneObject* Ground(Vec2 at = {0, 0}, Vec2 size = {20, 1}, int layer = 0) {
    SceneObject* o = SceneObject::Create("Ground");
    o->transform()->SetPosition(at);
    o->SetLayer(layer);
    o->Add<BoxCollider2D>()->SetSize(size);
    return o;
}

// A 1 x 1 box centred on the given position. The body is returned so that a caller can set
// velocity or gravity scale before the first step.
Rigidbody2D* Box(const char* name, Vec2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetPosition(at);
    o->SetLayer(layer);
    o->Add<BoxCollider2D>()->SetSize({1, 1});
    auto* body = o->Add<Rigidbody2D>();
    body->SetBodyType(type);
    return body;
}

// A drawn stroke: a chain with its edge radius and one circle per point, on one body.
Rigidbody2D* Stroke(Vec2 at, const std::vector<Vec2>& points, float radius, RigidbodyType2D type) {
    SceneObject* o = SceneObject::Create("Stroke");
    o->transform()->SetPosition(at);
    auto* edge = o->Add<EdgeCollider2D>();
    edge->SetPoints(points);
    edge->SetEdgeRadius(radius);
    for (Vec2 p : points) {
        auto* c = o->Add<CircleCollider2D>();
        c->SetOffset(p);
        c->SetRadius(radius);
    }
    auto* body = o->Add<Rigidbody2D>();
    body->SetBodyType(type);
    return body;
}

// Leaves the body type at its default, which the scenes need to be dynamic: the ball has to fall
// onto a stroke.
Rigidbody2D* Ball(const char* name, Vec2 at, float radius) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetPosition(at);
    o->Add<CircleCollider2D>()->SetRadius(radius);
    return o->Add<Rigidbody2D>();
}

// World position, so a child's reading includes its parent's movement. The object must exist, as
// the result of Find is used directly.
Vec2 At(const char* name) { return SceneObject::Find(name)->transform()->position().xy(); }

class Rigidbody2DTest : public engine::testing::EngineFixture {};

// build is a function because the table is made before any test runs, while objects may be created
// only once the fixture is up. Tolerances are wider where a contact settles (0.02) than where a
// body moves freely or stays put.
struct SceneCase {
    const char* name;
    std::function<void()> build;
    float seconds;
    const char* object;
    Vec2 expected;
    float tolerance;
};

const SceneCase kScenes[] = {
    {"a box falling onto static ground rests on it",
     [] {
         // The ground's top is at 0.5 and the box is half a unit from centre to edge, so it rests
         // at y = 1.
         Ground();
         Box("Box", {0, 4});
     },
     3,
     "Box",
     {0, 1},
     0.02f},
    {"a kinematic body does not fall and moves by its velocity",
     [] {
         Box("Box", {0, 4}, RigidbodyType2D::Kinematic)->SetVelocity({2, 0});
     },
     1,
     "Box",
     {2, 4},
     0.001f},
    {"a kinematic body passes through static ground",
     [] {
         // From 2 at -4 per second the box is at -2 after one second; had the ground stopped it,
         // it would be at 1.
         Ground();
         Box("Box", {0, 2}, RigidbodyType2D::Kinematic)->SetVelocity({0, -4});
     },
     1,
     "Box",
     {0, -2},
     0.001f},
    {"gravity scale 0 hangs",
     [] {
         Ground();
         Box("Box", {0, 4})->SetGravityScale(0);
     },
     2,
     "Box",
     {0, 4},
     0.0001f},
    {"a static body stays whatever its velocity",
     [] {
         Box("Box", {1, 4}, RigidbodyType2D::Static)->SetVelocity({3, 3});
     },
     1,
     "Box",
     {1, 4},
     0.0001f},
    {"a dynamic body falls freely by gravity times its scale",
     [] {
         // With n = 64 this gives 19.62 * 2080 / 4096, about -9.963. The continuous formula would
         // give -9.81, far outside the tolerance, so the case also fixes the integration method
         // and step length.
         Box("Box", {0, 0})->SetGravityScale(2);
     },
     // Semi-implicit Euler over 64 steps of 1/64 s: y = -g * scale * dt^2 * n(n+1)/2.
     1,
     "Box",
     {0, -9.81f * 2 * (64.f * 65 / 2) / (64 * 64)},
     0.001f},
    {"layers left out of the matrix pass through",
     [] {
         // The ground would have held the box at 1; falling through, it reaches about 2 - 4.98 =
         // -2.98.
         Physics2D::IgnoreLayerCollision(8, 9);
         Ground({0, 0}, {20, 1}, 9);
         Box("Box", {0, 2}, RigidbodyType2D::Dynamic, 8);
     },
     1,
     "Box",
     {0, 2 - 9.81f * (64.f * 65 / 2) / (64 * 64)},
     0.001f},
    {"other layers still collide with an ignored pair",
     [] {
         // The ground's layer is in the ignored pair but the box's is not, which shows that the
         // pair is switched off and not the whole of layer 9.
         Physics2D::IgnoreLayerCollision(8, 9);
         Ground({0, 0}, {20, 1}, 9);
         Box("Box", {0, 4}, RigidbodyType2D::Dynamic, 7);
     },
     3,
     "Box",
     {0, 1},
     0.02f},
    {"a collider on a child moves with its parent's body",
     [] {
         Ground();
         // The parent has the body and no collider, the child the collider and no body. The child
         // keeps its offset of 2 in x while the parent falls.
         SceneObject* parent = SceneObject::Create("Parent");
         parent->transform()->SetPosition({0, 4, 0});
         parent->Add<Rigidbody2D>();
         SceneObject* child = SceneObject::Create("Box", parent);
         child->transform()->SetLocalPosition({2, 0, 0});
         child->Add<BoxCollider2D>()->SetSize({1, 1});
     },
     3,
     "Box",
     {2, 1},
     0.02f},
    {"a ball rests on a box's edge radius stroke",
     [] {
         // The ground is moved out of the way. At x = 0.5 the ball is clear of the circle at 0
         // (distance 0.5 against radii of 0.4), so the edge's own radius has to carry it: 0.1 +
         // 0.3 = 0.4.
         Ground({0, -10});
         Stroke({0, 0}, {{-3, 0}, {0, 0}, {3, 0}}, 0.1f, RigidbodyType2D::Kinematic);
         Ball("Ball", {0.5f, 2}, 0.3f);
     },
     3,
     "Ball",
     {0.5f, 0.4f},
     0.02f},
};

class Rigidbody2DSceneTest : public Rigidbody2DTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(Rigidbody2DSceneTest, EndsWhereExpected) {
    const SceneCase& c = GetParam();
    c.build();
    RunFor(c.seconds);
    Vec2 p = At(c.object);
    // The case name goes into the message because the generated test names carry just an index.
    EXPECT_NEAR(p.x, c.expected.x, c.tolerance) << c.name;
    EXPECT_NEAR(p.y, c.expected.y, c.tolerance) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, Rigidbody2DSceneTest, ::testing::ValuesIn(kScenes));

TEST_F(Rigidbody2DTest, BodyAtRestHasNoVelocityLeft) {
    Ground();
    Rigidbody2D* box = Box("Box", {0, 4});
    RunFor(3);
    // The fall of 3 units takes about 0.8 s, which leaves the contact some two seconds to settle.
    EXPECT_NEAR(box->velocity().x, 0, 0.01f);
    EXPECT_NEAR(box->velocity().y, 0, 0.01f);
}

TEST_F(Rigidbody2DTest, StrokeSwitchedToDynamicFallsAndCarriesTheCharacter) {
    Ground({0, -5}, {40, 1});
    Rigidbody2D* stroke =
        Stroke({0, 0}, {{-2, 0}, {-1, 0.1f}, {0, 0}, {1, 0.1f}, {2, 0}}, 0.1f, RigidbodyType2D::Kinematic);
    Ball("Character", {0, 1}, 0.3f);
    RunFor(1);
    // Held up by the kinematic stroke, which does not move.
    EXPECT_NEAR(At("Stroke").y, 0, 1e-5f);
    // The character sits in the shallow dip at the middle point: 0.1 + 0.3 = 0.4, and slightly
    // more because of the slopes on both sides.
    EXPECT_NEAR(At("Character").y, 0.4f, 0.03f);

    stroke->SetBodyType(RigidbodyType2D::Dynamic);
    RunFor(3);
    // Both fell; the stroke lies on the ground and the character on the stroke.
    EXPECT_LT(At("Stroke").y, -4.0f);
    // The ground's top is at -4.5, so a stroke lying flat has its origin near -4.4.
    EXPECT_GT(At("Stroke").y, -4.6f);
    const float above = At("Character").y - At("Stroke").y;
    // On the stroke the difference is about 0.4. A character that had slipped through to the
    // ground would be at -4.2, just 0.2 above the stroke's origin.
    EXPECT_GT(above, 0.3f);
    EXPECT_LT(above, 0.7f);
}

TEST_F(Rigidbody2DTest, AngularVelocityTurnsTheObject) {
    Rigidbody2D* box = Box("Box", {0, 0}, RigidbodyType2D::Kinematic);
    // The rate is in degrees per second, so one second makes a quarter turn.
    box->SetAngularVelocity(90);
    RunFor(1);
    EXPECT_NEAR(box->transform()->eulerAngles().z, 90, 0.01f);
    EXPECT_NEAR(box->angularVelocity(), 90, 0.01f);
}

TEST_F(Rigidbody2DTest, InactiveBodyStaysAndResumesWhereItWas) {
    Rigidbody2D* box = Box("Box", {0, 4});
    RunFor(0.25f);
    const float y = At("Box").y;
    box->sceneObject()->SetActive(false);
    RunFor(1);
    // Compared exactly: an inactive body must not have its position written at all, not even by a
    // rounding error.
    EXPECT_EQ(box->transform()->position().y, y);
    box->sceneObject()->SetActive(true);
    RunFor(0.25f);
    EXPECT_LT(At("Box").y, y);
}

TEST_F(Rigidbody2DTest, ObjectMovedByCodeCarriesItsBody) {
    Ground();
    Rigidbody2D* box = Box("Box", {0, 4});
    RunFor(3);
    // A body that kept its own position would put the box back at rest near y = 1. One step of
    // fall is 9.81 / 4096, about 0.002, well inside the bounds below.
    box->transform()->SetPosition({5, 10, 0});
    RunFrames(1);
    // Moved, then one step of free fall from there (beyond the ground's end).
    EXPECT_NEAR(At("Box").x, 5, 1e-4f);
    EXPECT_LT(At("Box").y, 10);
    EXPECT_GT(At("Box").y, 9.9f);
}

TEST_F(Rigidbody2DTest, DestroyedGroundLetsTheBoxFall) {
    SceneObject* ground = Ground();
    Box("Box", {0, 4});
    RunFor(3);
    // The box has settled by now, so this also shows that a resting body starts to move again when
    // its support goes.
    Destroy(ground);
    RunFor(1);
    EXPECT_LT(At("Box").y, -1);
}

TEST_F(Rigidbody2DTest, TurnedGroundTurnsTheRestingBox) {
    SceneObject* ground = Ground({0, 0}, {20, 1});
    ground->transform()->SetLocalEulerAngles({0, 0, 10});
    Box("Box", {0, 3});
    RunFor(2);
    // Touching the slope turns the box towards it.
    float angle = SceneObject::Find("Box")->transform()->eulerAngles().z;
    // Folds the angle around zero: 350 becomes -10, so a box turned the wrong way fails the check
    // instead of passing it.
    if (angle > 180) angle -= 360;
    EXPECT_GT(angle, 1);
}

// Two runs from the same state give the same positions, bit for bit.
TEST_F(Rigidbody2DTest, SameSceneSteppedTwiceGivesTheSamePositions) {
    auto run = [this] {
        Ground();
        for (int i = 0; i < 6; ++i) {
            // The boxes are 1 wide but shifted by 0, 0.3 or 0.6, so they land on one another off
            // centre and the balls fall among them. That makes many contacts, where a changing
            // order of work would show in the positions.
            Box(("Box" + std::to_string(i)).c_str(), {0.3f * float(i % 3), 2.f + 1.2f * float(i)});
            Ball(("Ball" + std::to_string(i)).c_str(), {-2 + 0.7f * float(i), 6.f + float(i)}, 0.4f);
        }
        RunFor(2);
        std::vector<Vec3> out;
        for (int i = 0; i < 6; ++i) {
            out.push_back(SceneObject::Find("Box" + std::to_string(i))->transform()->position());
            out.push_back(SceneObject::Find("Ball" + std::to_string(i))->transform()->position());
        }
        // The positions are copied out first. Without the shutdown the second run would meet the
        // bodies of the first, and the names would no longer be unique.
        Engine::Shutdown();
        return out;
    };
    const std::vector<Vec3> first = run();
    const std::vector<Vec3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact equality on purpose; a tolerance would hide small differences between the runs.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
    }
}

}  // namespace
