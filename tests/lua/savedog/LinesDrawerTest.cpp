/*
 * Moves the pointer over an open play field and checks the stroke that grows from it: the points
 * it takes, its colliders, its change into a falling body on release and its removal with the next
 * level. World positions pass through screen coordinates on the way in, so points are compared
 * with a tolerance. The recording physics decides what a path touches; with no answer function
 * set, its queries find nothing and drawing is free.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SaveDogTestSupport.h"
#include "engine/Collider2D.h"
#include "engine/LineRenderer.h"
#include "engine/Rigidbody2D.h"
#include "lua/savedog/Line.h"
#include "lua/savedog/LineError.h"
#include "lua/savedog/LinesDrawer.h"

namespace {

using savedogtest::Query;

class LinesDrawerTest : public savedogtest::SaveDogFixture {
protected:
    void SetUp() override {
        SaveDogFixture::SetUp();
        game = OpenField();
        ASSERT_TRUE(game);
        drawer = game->LineDrawer.get();
    }
    // Null when no press has started a stroke and again after a tap, so most tests assert it
    // before reading points.
    Line* Stroke() const { return drawer->currentLine.get(); }
    static void ExpectNear(engine::Vec2 a, engine::Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }

    GameSaveDogControll* game = nullptr;
    LinesDrawer* drawer = nullptr;
};

// Distance counts from the last accepted point: 0.05 is dropped, 0.15 kept, 0.2 dropped as only
// 0.05 further on, and 0.3 kept. The three points must turn up alike in the renderer, in the edge
// collider and as one circle each. The body is kinematic, so gravity doesn't pull at a stroke
// still being drawn.
TEST_F(LinesDrawerTest, PointsUnderTheMinimumDistanceAreDropped) {
    PressWorld({0, 2});
    MoveWorld({0.05f, 2});
    MoveWorld({0.15f, 2});
    MoveWorld({0.2f, 2});
    MoveWorld({0.3f, 2});
    ASSERT_TRUE(Stroke());
    ASSERT_EQ(Stroke()->points.size(), 3u);
    ExpectNear(Stroke()->points[1], {0.15f, 2});
    ExpectNear(Stroke()->points[2], {0.3f, 2});
    EXPECT_EQ(Stroke()->lineRenderer->positionCount(), 3);
    EXPECT_EQ(Stroke()->edgeCollider->points().size(), 3u);
    EXPECT_EQ(Stroke()->sceneObject()->GetAll<engine::CircleCollider2D>().size(), 3u);
    EXPECT_EQ(Stroke()->sceneObject()->layer(), LinesDrawer::kStrokeLayer);
    EXPECT_EQ(Stroke()->rigidBody->bodyType(), engine::RigidbodyType2D::Kinematic);
}

TEST_F(LinesDrawerTest, WidthGivesCircleRadiiAndEdgeRadiusOfHalf) {
    PressWorld({0, 2});
    MoveWorld({1, 2});
    ASSERT_TRUE(Stroke());
    EXPECT_FLOAT_EQ(Stroke()->circleColliderRadius, 0.1f);
    EXPECT_FLOAT_EQ(Stroke()->edgeCollider->edgeRadius(), 0.1f);
    for (auto* c : Stroke()->sceneObject()->GetAll<engine::CircleCollider2D>())
        EXPECT_FLOAT_EQ(c->radius(), 0.1f);
    EXPECT_FLOAT_EQ(Stroke()->lineRenderer->startWidth(), 0.2f);
    EXPECT_FLOAT_EQ(Stroke()->lineRenderer->endWidth(), 0.2f);
}

// The faked character covers x above 0.5. (1, 2) is refused without ending the stroke, and (0.3,
// 2.2), about 0.36 from the first point, becomes the second.
TEST_F(LinesDrawerTest, APointOverAForbiddenAreaIsRefused) {
    engine::Collider2D* character = Thing("Forbidden", SaveDogTemplates::kCharacterLayer);
    physics->answer = [character](const Query& q) {
        return q.kind == Query::Circle && q.a.x > 0.5f ? character : nullptr;
    };
    PressWorld({0, 2});
    MoveWorld({1, 2});
    MoveWorld({0.3f, 2.2f});
    ASSERT_EQ(Stroke()->points.size(), 2u);
    ExpectNear(Stroke()->points[1], {0.3f, 2.2f});
    // The forbidden-area test: a circle of a third of the width, without direction, over distance 1.
    const Query q = physics->Of(Query::Circle).back();
    EXPECT_NEAR(q.size, 0.2f / 3, 1e-6f);
    EXPECT_EQ(q.b, engine::Vec2{});
    EXPECT_EQ(q.mask, drawer->cantDrawOverLayer);
}

TEST_F(LinesDrawerTest, CrossingAnObstacleShowsTheErrorLineUntilThePathIsFree) {
    engine::Collider2D* wall = Thing("Wall", SaveDogTemplates::kGroundLayer);
    // An obstacle along x = 1.
    physics->answer = [wall](const Query& q) {
        // A negative product means the ends lie on opposite sides of x = 1: from 0.5 to 1.5 it is
        // -0.5 * 0.5 = -0.25, a hit, and from 0.5 to 0.8 it is -0.5 * -0.2 = 0.1, a free path.
        return q.kind == Query::Line && (q.a.x - 1) * (q.b.x - 1) < 0 ? wall : nullptr;
    };
    PressWorld({0.5f, 2});
    // The second point's cast starts from the first point, not from the origin.
    MoveWorld({1.5f, 2});
    std::vector<Query> casts = physics->Of(Query::Line);
    ASSERT_FALSE(casts.empty());
    ExpectNear(casts.back().a, {0.5f, 2});
    EXPECT_EQ(casts.back().mask, drawer->needDrawAroundLayer);
    ASSERT_EQ(Stroke()->points.size(), 1u);
    ASSERT_TRUE(drawer->lineErr);
    LineError* err = drawer->lineErr.get();
    EXPECT_EQ(err->lineRenderer->positionCount(), 2);
    ExpectNear(err->lineRenderer->GetPosition(0).xy(), {0.5f, 2});
    // While the path is blocked, the error line's end follows the pointer and the stroke keeps its
    // single point.
    MoveWorld({1.8f, 2.5f});
    ExpectNear(err->GetLastPoint(), {1.8f, 2.5f});
    ASSERT_EQ(Stroke()->points.size(), 1u);

    // Back on a free path: the error line goes and drawing goes on from the last accepted point.
    MoveWorld({0.8f, 2.5f});
    EXPECT_FALSE(drawer->lineErr);
    ASSERT_EQ(Stroke()->points.size(), 2u);
    ExpectNear(Stroke()->GetLastPoint(), {0.8f, 2.5f});
}

TEST_F(LinesDrawerTest, ReleaseMakesTheStrokeAFallingBody) {
    PressWorld({-1, 2});
    MoveWorld({0, 2.5f});
    MoveWorld({1, 2});
    ReleaseNow();
    EXPECT_EQ(State(), GameSaveDogState::onPlayIdle);
    ASSERT_TRUE(Stroke());
    EXPECT_EQ(Stroke()->rigidBody->bodyType(), engine::RigidbodyType2D::Dynamic);
    // While drawn, the stroke was on kStrokeLayer; the release moves it to the layer that the
    // drawer refuses to draw over.
    EXPECT_EQ(Stroke()->sceneObject()->layer(), drawer->cantDrawOverLayerIndex);
    EXPECT_FALSE(drawer->canDraw);
    // It falls in the fixed steps.
    RunFor(0.5f);
    EXPECT_LT(Stroke()->transform()->position().y, -0.5f);
    // No second stroke this level.
    PressWorld({2, 2});
    ReleaseNow();
    EXPECT_EQ(engine::SceneObject::FindAll<Line>().size(), 1u);
}

// A single point makes no line, so the release removes the stroke, yet play starts all the same
// and a level can run without any drawing.
TEST_F(LinesDrawerTest, ATapLeavesNoStrokeAndStartsPlay) {
    Tap({0, 2});
    EXPECT_FALSE(Stroke());
    EXPECT_TRUE(engine::SceneObject::FindAll<Line>().empty());
    EXPECT_EQ(State(), GameSaveDogState::onPlayIdle);
}

// canDraw has to stay true, since an ignored press must not use up the level's one stroke. The
// three states share one field, so each pass also meets whatever the pass before it left behind.
TEST_F(LinesDrawerTest, PressesOutsideWaitDrawStartNothing) {
    for (GameSaveDogState s :
         {GameSaveDogState::none, GameSaveDogState::onPlayIdle, GameSaveDogState::done}) {
        GameSaveDogControll::SetState(s);
        PressWorld({0, 2});
        MoveWorld({1, 2});
        ReleaseNow();
        EXPECT_FALSE(Stroke()) << ToString(s);
        EXPECT_TRUE(drawer->canDraw) << ToString(s);
    }
}

// The level changes in the middle of play, with no popup involved. MakeLevel has to give back
// canDraw, which the release cleared, and the frame after it lets the stroke leave the scene.
TEST_F(LinesDrawerTest, NextLevelRemovesTheStroke) {
    PressWorld({-1, 2});
    MoveWorld({1, 2});
    ReleaseNow();
    game->MakeLevel(2);
    RunFrames(1);
    EXPECT_TRUE(engine::SceneObject::FindAll<Line>().empty());
    EXPECT_TRUE(drawer->canDraw);
}

}  // namespace
