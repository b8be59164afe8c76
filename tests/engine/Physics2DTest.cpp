/*
 * Runs the 2D physics queries against one fixed scene of named colliders, built afresh before each
 * test. Casts and overlaps are driven by tables whose rows give a query and the collider,
 * distance, point and normal it should report. The expected numbers follow from the positions and
 * sizes in SetUp, and ties are settled by the order in which it makes the colliders, so a change
 * there shifts the tables. The last test adds a camera and click receivers off to the right, clear
 * of that scene, to check how a click picks its collider.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "engine/PointerEvents.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Distance from the centre of a box of side 2 to its corner; a box of side 1 has half of it.
constexpr float kRoot2 = 1.41421356f;

class Physics2DTest : public engine::testing::UiFixture {
protected:
    // The object is placed and given its layer before the component is added. A collider on layer
    // n answers to mask bit 1u << n.
    template <typename T>
    T* Make(const char* name, Vec3 at, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition(at);
        o->SetLayer(layer);
        return o->Add<T>();
    }

    // The scene every query case runs against.
    void SetUp() override {
        UiFixture::SetUp();
        // Along the x axis a ray going right meets Scaled at -6, BoxA at -1, BoxB at 4 and Edge at
        // 10.
        Make<BoxCollider2D>("BoxA", {0, 0})->SetSize({2, 2});
        Make<BoxCollider2D>("BoxB", {5, 0}, 1)->SetSize({2, 2});
        Make<CircleCollider2D>("Circle", {0, 5})->SetRadius(1);
        // The object stands at the origin, so the points read as world positions: an upright line
        // at x = 10.
        Make<EdgeCollider2D>("Edge", {0, 0}, 2)->SetPoints({{10, -1}, {10, 1}});
        // Twin1 and Twin2 cover exactly the same area, so that only creation order can tell them
        // apart.
        Make<BoxCollider2D>("Twin1", {0, -5})->SetSize({2, 2});
        Make<BoxCollider2D>("Twin2", {0, -5})->SetSize({2, 2});
        auto* turned = Make<BoxCollider2D>("Turned", {5, 5});
        turned->SetSize({2, 2});
        // Turned into a diamond around (5, 5), with its corners 1.414 from the centre along the
        // axes.
        turned->transform()->SetLocalEulerAngles({0, 0, 45});
        auto* scaled = Make<CircleCollider2D>("Scaled", {-5, 0});
        scaled->SetRadius(0.5f);
        // Scale 2 makes the radius 0.5 * 2 = 1 in the world, so the circle spans x from -6 to -4.
        scaled->transform()->SetLocalScale({2, 2, 1});
        auto* off = Make<BoxCollider2D>("Off", {-5, -5});
        off->SetSize({1, 1});
        // The offset puts the centre at (-5, -4), so the top face lies at y = -3.5.
        off->SetOffset({0, 1});
        // Neither of these counts: they would cover every case around the origin.
        auto* disabled = Make<BoxCollider2D>("Disabled", {0, 0});
        disabled->SetSize({10, 10});
        disabled->SetEnabled(false);
        auto* inactive = Make<BoxCollider2D>("Inactive", {0, 0});
        inactive->SetSize({10, 10});
        inactive->sceneObject()->SetActive(false);
    }

    // No collider gives the empty name, which is how the tables write a miss.
    static std::string NameOf(const Collider2D* c) { return c ? c->sceneObject()->name() : ""; }
    // Keeps the order of the query, so comparing the names checks the order too.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> names;
        for (auto* c : cs) names.push_back(NameOf(c));
        return names;
    }
};

// The name is compared first. On a miss the numbers are skipped, so rows that expect none can
// leave them at zero, and an unexpected miss reports one failure instead of six.
void ExpectHit(const Hit2D& hit, const char* name, float distance, Vec2 point, Vec2 normal) {
    EXPECT_EQ(hit.collider ? hit.collider->sceneObject()->name() : "", name);
    if (!hit) return;
    EXPECT_NEAR(hit.distance, distance, 1e-4f);
    EXPECT_NEAR(hit.point.x, point.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, point.y, 1e-4f);
    EXPECT_NEAR(hit.normal.x, normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, normal.y, 1e-4f);
}

enum class Shape { Ray, Circle, Box, Line };

// One row of the cast table. Fields a shape does not use stay zero, such as the distance of a
// Line, whose length comes from its end points.
struct CastCase {
    const char* name;
    Shape shape;
    Vec2 origin, direction;  // Line: direction is the end point
    float distance;
    uint32_t mask;
    Vec2 size;    // Circle: x is the radius; Box: the size
    float angle;  // Box
    const char* hit;
    // How far the origin of the shape travels before contact, while point is where the collider is
    // touched. A start already inside gives 0 and the origin as the point, with the normal facing
    // back along the direction, or zero without a direction.
    float hitDistance;
    Vec2 point, normal;
};

constexpr float kInf = Physics2D::kInfinity;
constexpr uint32_t kAll = Physics2D::kAllLayers;

// clang-format off
const CastCase kCasts[] = {
    {"ray to the nearest of two", Shape::Ray, {-10, 0}, {1, 0}, kInf, kAll, {}, 0, "Scaled", 4, {-6, 0}, {-1, 0}},
    {"ray between them", Shape::Ray, {-3, 0}, {1, 0}, kInf, kAll, {}, 0, "BoxA", 2, {-1, 0}, {-1, 0}},
    {"direction need not be unit", Shape::Ray, {-3, 0}, {7, 0}, kInf, kAll, {}, 0, "BoxA", 2, {-1, 0}, {-1, 0}},
    {"mask skips what is in reach", Shape::Ray, {-3, 0}, {1, 0}, 8, 1u << 2, {}, 0, "", 0, {}, {}},
    {"mask picks layer 1", Shape::Ray, {-3, 0}, {1, 0}, kInf, 1u << 1, {}, 0, "BoxB", 7, {4, 0}, {-1, 0}},
    {"too short", Shape::Ray, {-3, 0}, {1, 0}, 1.5f, kAll, {}, 0, "", 0, {}, {}},
    {"just long enough", Shape::Ray, {-3, 0}, {1, 0}, 2, kAll, {}, 0, "BoxA", 2, {-1, 0}, {-1, 0}},
    {"starting inside", Shape::Ray, {0.5f, 0}, {1, 0}, kInf, kAll, {}, 0, "BoxA", 0, {0.5f, 0}, {-1, 0}},
    {"zero direction is a point test", Shape::Ray, {0.5f, 0.5f}, {0, 0}, kInf, kAll, {}, 0, "BoxA", 0,
     {0.5f, 0.5f}, {0, 0}},
    {"zero direction over nothing", Shape::Ray, {3, 3}, {0, 0}, kInf, kAll, {}, 0, "", 0, {}, {}},
    {"tie goes to the first made", Shape::Ray, {0, -2}, {0, -1}, kInf, kAll, {}, 0, "Twin1", 2, {0, -4}, {0, 1}},
    {"edge from the front", Shape::Ray, {8, 0}, {1, 0}, kInf, kAll, {}, 0, "Edge", 2, {10, 0}, {-1, 0}},
    {"edge from behind", Shape::Ray, {12, 0.5f}, {-1, 0}, kInf, kAll, {}, 0, "Edge", 2, {10, 0.5f}, {1, 0}},
    {"turned box", Shape::Ray, {6, 10}, {0, -1}, kInf, kAll, {}, 0, "Turned", 10 - (5 + kRoot2 - 1),
     {6, 4 + kRoot2}, {0.70710678f, 0.70710678f}},
    {"offset box", Shape::Ray, {-5, -2}, {0, -1}, kInf, kAll, {}, 0, "Off", 1.5f, {-5, -3.5f}, {0, 1}},
    {"circle cast onto a face", Shape::Circle, {-3, 0}, {1, 0}, kInf, kAll, {0.5f, 0}, 0, "BoxA", 1.5f, {-1, 0},
     {-1, 0}},
    {"circle cast round a corner", Shape::Circle, {-3, 1.4f}, {1, 0}, kInf, kAll, {0.5f, 0}, 0, "BoxA", 1.7f,
     {-1, 1}, {-0.6f, 0.8f}},
    {"circle cast passing by", Shape::Circle, {-3, 1.6f}, {1, 0}, 5, kAll, {0.5f, 0}, 0, "", 0, {}, {}},
    {"circle cast onto a circle", Shape::Circle, {0, 8}, {0, -1}, kInf, kAll, {1, 0}, 0, "Circle", 1, {0, 6},
     {0, 1}},
    {"circle overlap at the start", Shape::Circle, {0, 3.1f}, {0, 0}, kInf, kAll, {1, 0}, 0, "Circle", 0,
     {0, 3.1f}, {0, 0}},
    {"box cast", Shape::Box, {-3, 0}, {1, 0}, kInf, kAll, {1, 1}, 0, "BoxA", 1.5f, {-1, 0}, {-1, 0}},
    {"box cast turned 45", Shape::Box, {-3, 0}, {1, 0}, kInf, kAll, {1, 1}, 45, "BoxA", 2 - kRoot2 / 2, {-1, 0},
     {-1, 0}},
    {"wide box cast ties", Shape::Box, {0, -2}, {0, -1}, kInf, kAll, {4, 1}, 0, "Twin1", 1.5f, {0, -4}, {0, 1}},
    {"line short of the box", Shape::Line, {-3, 0}, {-2, 0}, 0, kAll, {}, 0, "", 0, {}, {}},
    {"line into the box", Shape::Line, {-3, 0}, {0, 0}, 0, kAll, {}, 0, "BoxA", 2, {-1, 0}, {-1, 0}},
    {"line of no length", Shape::Line, {0.25f, 0}, {0.25f, 0}, 0, kAll, {}, 0, "BoxA", 0, {0.25f, 0}, {0, 0}},
};
// clang-format on

TEST_F(Physics2DTest, CastsHitTheNearestColliderFirst) {
    for (const CastCase& c : kCasts) {
        SCOPED_TRACE(c.name);
        Hit2D hit;
        switch (c.shape) {
            case Shape::Ray:
                // The direction is scaled to unit length, so {7, 0} still gives 2 to BoxA, and a
                // ray of length exactly 2 reaches it. For the turned box, the ray down x = 6 meets
                // the slanted side at y = 5 + 1.414 - 1 = 5.414, which is 4.586 below its start at
                // 10.
                hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
                break;
            case Shape::Circle:
                // In the corner row the centre moves along y = 1.4, 0.4 above the corner (-1, 1).
                // With radius 0.5 they touch when it is 0.3 to the left, at x = -1.3, so the
                // distance is 1.7 and the normal (-0.3, 0.4) / 0.5 = (-0.6, 0.8).
                hit = Physics2D::CircleCast(c.origin, c.size.x, c.direction, c.distance, c.mask);
                break;
            case Shape::Box:
                // Turned by 45 degrees, the unit box leads with a corner 0.707 ahead of its
                // centre, so it touches the face 2 away after 1.293; unturned it leads by 0.5 and
                // travels 1.5.
                hit = Physics2D::BoxCast(c.origin, c.size, c.angle, c.direction, c.distance, c.mask);
                break;
            case Shape::Line:
                // Here direction holds the end point, and no distance is passed. The line to (-2,
                // 0) ends before the face at -1; the one to (0, 0) crosses it after 2.
                hit = Physics2D::Linecast(c.origin, c.direction, c.mask);
                break;
        }
        ExpectHit(hit, c.hit, c.hitDistance, c.point, c.normal);
    }
}

TEST_F(Physics2DTest, RaycastAllListsEveryHitNearestFirst) {
    std::vector<std::string> names;
    for (const Hit2D& h : Physics2D::RaycastAll({-10, 0}, {1, 0})) names.push_back(NameOf(h.collider));
    EXPECT_THAT(names, ElementsAre("Scaled", "BoxA", "BoxB", "Edge"));
    names.clear();
    // Length 12 reaches up to y = 2, so Circle, which begins at y = 4, is left out. The twins tie
    // at distance 4 and come in creation order.
    for (const Hit2D& h : Physics2D::RaycastAll({0, -10}, {0, 1}, 12)) names.push_back(NameOf(h.collider));
    EXPECT_THAT(names, ElementsAre("Twin1", "Twin2", "BoxA"));
}

struct OverlapCase {
    const char* name;
    Vec2 point;
    float radius;  // < 0: a point test
    uint32_t mask;
    std::vector<std::string> found;
};

TEST_F(Physics2DTest, OverlapsFindWhatCoversThePoint) {
    const OverlapCase cases[] = {
        {"box corner inclusive", {1, 1}, -1, kAll, {"BoxA"}},
        {"just past the corner", {1.01f, 1}, -1, kAll, {}},
        {"twins in creation order", {0, -5}, -1, kAll, {"Twin1", "Twin2"}},
        {"offset box", {-5, -4}, -1, kAll, {"Off"}},
        {"inside the turned box", {5 + 1.4f, 5}, -1, kAll, {"Turned"}},
        {"outside the turned box, inside its unturned one", {5.95f, 5.95f}, -1, kAll, {}},
        {"scaled circle", {-5.95f, 0}, -1, kAll, {"Scaled"}},
        {"on an edge", {10, 0.5f}, -1, kAll, {"Edge"}},
        {"beside an edge", {10.01f, 0.5f}, -1, kAll, {}},
        {"mask without the layer", {0, 0}, -1, 1u << 1, {}},
        {"circle reaching a circle", {0, 3.2f}, 1, kAll, {"Circle"}},
        {"circle reaching two boxes", {2.5f, 0}, 1.6f, kAll, {"BoxA", "BoxB"}},
        {"circle short of both", {2.5f, 0}, 1.4f, kAll, {}},
        {"circle with a mask", {2.5f, 0}, 1.6f, 1u << 1, {"BoxB"}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The slanted row has its point 0.95 from the centre of Turned on both axes: within the
        // unturned square, but 0.95 + 0.95 = 1.9 is beyond the diamond's 1.414.
        if (c.radius < 0) {
            EXPECT_EQ(Names(Physics2D::OverlapPointAll(c.point, c.mask)), c.found);
            // The single query must agree with the first entry of the full list.
            EXPECT_EQ(NameOf(Physics2D::OverlapPoint(c.point, c.mask)), c.found.empty() ? "" : c.found[0]);
        } else {
            // From x = 2.5 the faces of BoxA and BoxB, at 1 and 4, are both 1.5 away: radius 1.6
            // reaches the two, 1.4 neither.
            EXPECT_EQ(Names(Physics2D::OverlapCircleAll(c.point, c.radius, c.mask)), c.found);
            EXPECT_EQ(NameOf(Physics2D::OverlapCircle(c.point, c.radius, c.mask)),
                      c.found.empty() ? "" : c.found[0]);
        }
    }
}

TEST_F(Physics2DTest, TriggersCountAndDestroyedCollidersDoNot) {
    auto* boxA = Find("BoxA")->Get<BoxCollider2D>();
    boxA->SetIsTrigger(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), boxA);
    Destroy(boxA->sceneObject());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);  // marked: out of the queries at once
    RunFrames(1);
    // With BoxA gone the ray runs on to the face of BoxB, from -3 to 4.
    ExpectHit(Physics2D::Raycast({-3, 0}, {1, 0}), "BoxB", 7, {4, 0}, {-1, 0});
}

// Notes who received a click. The list must be set before a click arrives, as it is written to
// unchecked, and it has to outlive the clicks.
class ClickProbe : public Behaviour, public ClickReceiver {
public:
    std::vector<std::string>* clicks = nullptr;
    void OnPointerClick(const PointerEvent&) override { clicks->push_back(name()); }
};

TEST_F(Physics2DTest, AWorldClickGoesToTheReceiverOfTheColliderNearestTheCamera) {
    SetScreen(1000, 500);
    auto* camera = SceneObject::Create("Main Camera")->Add<Camera>();
    // Looks along +z from z = -10, so Near at z = 1 is 11 deep and Far at z = 5 is 15 deep.
    camera->transform()->SetPosition({20, 0, -10});
    camera->SetIsMain(true);
    std::vector<std::string> clicks;
    auto probe = [&](const char* name, Vec3 at) {
        auto* box = Make<BoxCollider2D>(name, at);
        box->sceneObject()->Add<ClickProbe>()->clicks = &clicks;
        return box;
    };
    probe("Far", {20, 0, 5});
    probe("Near", {20.5f, 0, 1});
    probe("Behind", {20, 0, -20});  // behind the camera: never clicked
    SceneObject* unit = SceneObject::Create("Unit");
    // Unit has a receiver but no collider, and Hitbox the reverse, so the click has to climb from
    // child to parent.
    unit->Add<ClickProbe>()->clicks = &clicks;
    SceneObject* hitbox = SceneObject::Create("Hitbox", unit);
    hitbox->transform()->SetPosition({23, 0, 0});
    hitbox->Add<CircleCollider2D>();

    EXPECT_TRUE(ClickWorld("Near"));
    EXPECT_FALSE(ClickWorld("Far"));         // its centre lies under Near, which is nearer the camera
    EXPECT_TRUE(ClickWorld("Unit/Hitbox"));  // the receiver above the collider
    // The second Near comes from the click aimed at Far: the call returned false, yet the click
    // went to the collider in front.
    EXPECT_THAT(clicks, ElementsAre("Near", "Near", "Unit"));

    // A UI panel over the world swallows the press.
    uitest::Panel("Veil", uitest::RootCanvas(), {0, 0, 1136, 640});
    EXPECT_FALSE(ClickWorld("Near"));
    // The blocked click reached no receiver, so the list has not grown.
    EXPECT_EQ(clicks.size(), 3u);

    DestroyImmediate(camera->sceneObject());
    EXPECT_FALSE(ClickWorld("Near"));
    // The panel is still up, so a false result alone would not show that the camera was the
    // reason; the warning does.
    EXPECT_TRUE(log.Contains(LogType::Warning, "no main camera"));
}

}  // namespace
