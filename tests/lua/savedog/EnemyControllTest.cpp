/*
 * Follows enemies from the pool through their two waypoints to the attack on the target. The pool
 * releases them one by one while the shared static game state is in play; each then moves to its
 * points and, once attacking, sets its speed by the drawn stroke that a ray towards the target
 * meets. Because the state is static, tests set it before they spawn or steer. Timing is checked
 * by running frames for set spans, steering by a single direct FixedUpdate with scripted physics
 * answers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SaveDogTestSupport.h"
#include "engine/Rigidbody2D.h"
#include "engine/Time.h"
#include "lua/savedog/EnemyControll.h"
#include "lua/savedog/EnemyPool.h"

namespace {

using savedogtest::Alive;
using savedogtest::Popup;
using savedogtest::Popups;

using savedogtest::Query;
using S = GameSaveDogState;

class EnemyTest : public savedogtest::SaveDogFixture {
protected:
    // A pool of the built-in enemy with n spawn points, chasing a target at (0, 0).
    EnemyPool* Pool(int spawnPoints) {
        engine::SceneObject* go = engine::SceneObject::Create("Pool");
        auto* pool = go->Add<EnemyPool>();
        pool->enemyPrefab = engine::Templates::Find(SaveDogTemplates::kEnemy);
        auto* move = engine::SceneObject::Create("Move", go);
        // The shared first waypoint of the pool's enemies; the second is each enemy's own spawn
        // point.
        move->transform()->SetPosition({-3, 3, 0});
        pool->currMovePoint = engine::Ref<engine::SceneObject>(move);
        for (int i = 0; i < spawnPoints; ++i) {
            auto* p = engine::SceneObject::Create("Spawn" + std::to_string(i), go);
            // Spawn point i stands at (-2, i), so the second enemy, with i = 1, has (-2, 1) as its
            // second waypoint.
            p->transform()->SetPosition({-2, float(i), 0});
            pool->enemySpawnTf.emplace_back(p);
        }
        pool->SetTarget(engine::SceneObject::Create("Target"));
        return pool;
    }
    // One enemy in attack, 5 units left of the target, with base speed 1.
    EnemyControll* Attacker() {
        auto* target = engine::SceneObject::Create("Target");
        engine::SceneObject* go = engine::Instantiate(engine::Templates::Find(SaveDogTemplates::kEnemy));
        go->transform()->SetPosition({-5, 0, 0});
        auto* e = go->Get<EnemyControll>();
        e->speed = 1;
        e->SetTarget(target);
        RunFrames(1);  // Start
        // Set only after Start has run, so that nothing Start does can replace the attack state.
        e->state = S::attack;
        return e;
    }
};

// The number spawned is the smaller of the two others: 3 points and 6 asked give 3, 10 points and
// 4 asked give 4.
struct CapCase {
    int spawnPoints, asked, spawned;
};

class EnemyPoolCapTest : public EnemyTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(EnemyPoolCapTest, SpawnsAtMostOnePerSpawnPoint) {
    const CapCase c = GetParam();
    GameSaveDogControll::SetState(S::onPlayIdle);
    EnemyPool* pool = Pool(c.spawnPoints);
    pool->SpawnEnemy(c.asked);
    // Ample time: six enemies a fifth of a second apart are all out after about one second.
    RunFor(3);
    EXPECT_EQ(Alive(pool), c.spawned);
    if (c.spawnPoints == 0) {
        EXPECT_TRUE(log.Contains("no spawn points"));
    }
    for (const auto& e : pool->enemyControlls) EXPECT_EQ(e->sceneObject()->layer(), EnemyPool::kEnemyLayer);
}

INSTANTIATE_TEST_SUITE_P(Caps, EnemyPoolCapTest,
                         ::testing::Values(CapCase{3, 6, 3}, CapCase{10, 4, 4}, CapCase{0, 6, 0},
                                           CapCase{6, 6, 6}));

TEST_F(EnemyTest, EnemiesLeaveAFifthOfASecondApartForTheirWaypoints) {
    GameSaveDogControll::SetState(S::onPlayIdle);
    EnemyPool* pool = Pool(4);
    pool->SpawnEnemy(4);
    RunFrames(1);
    // The first enemy leaves at once. The second follows after 0.2 s, and by 0.6 s the fourth is
    // out.
    EXPECT_EQ(Alive(pool), 1);
    RunFor(0.2f);
    EXPECT_EQ(Alive(pool), 2);
    RunFor(0.4f);
    EXPECT_EQ(Alive(pool), 4);
    EnemyControll* second = pool->enemyControlls[1].get();
    EXPECT_EQ(second->targetPoint1, (engine::Vec3{-3, 3, 0}));
    EXPECT_EQ(second->targetPoint2, (engine::Vec3{-2, 1, 0}));
    EXPECT_EQ(second->target.get(), pool->target.get());
}

TEST_F(EnemyTest, LeavingPlaySkipsTheRest) {
    GameSaveDogControll::SetState(S::onPlayIdle);
    EnemyPool* pool = Pool(6);
    pool->SpawnEnemy(6);
    // Enemies leave at 0 and 0.2 s and the third is due at 0.4 s, so 0.3 s falls between two
    // departures.
    RunFor(0.3f);
    ASSERT_EQ(Alive(pool), 2);
    GameSaveDogControll::SetState(S::done);
    // Long enough for the other four, had they only been delayed; they are dropped, while the two
    // already out stay until ClearEnemy.
    RunFor(2);
    EXPECT_EQ(Alive(pool), 2);
    pool->ClearEnemy();
    RunFrames(1);
    EXPECT_EQ(Alive(pool), 0);
}

// Play ended and a new round began while enemies were still leaving: none of the old round comes.
TEST_F(EnemyTest, ClearingStopsTheEnemiesStillToLeave) {
    GameSaveDogControll::SetState(S::onPlayIdle);
    EnemyPool* pool = Pool(6);
    pool->SpawnEnemy(6);
    RunFor(0.3f);
    ASSERT_EQ(Alive(pool), 2);
    // Clearing has to remove the two enemies that are out and also cancel the four still waiting;
    // otherwise those would appear once play resumes below.
    pool->ClearEnemy();
    GameSaveDogControll::SetState(S::done);
    RunFrames(1);
    GameSaveDogControll::SetState(S::onPlayIdle);
    RunFor(2);
    EXPECT_EQ(Alive(pool), 0);
    pool->SpawnEnemy(6);
    RunFor(0.3f);
    // A second spawn replaces the waiting part of the first but keeps the enemies already out: 2 +
    // 6 = 8, not 12.
    pool->SpawnEnemy(6);
    RunFor(3);
    EXPECT_EQ(Alive(pool), 8) << "two of the first spawn, then six";
}

struct SteerCase {
    const char* name;
    bool strokeOnRay;
    float strokeDistance;  // from the enemy, along the ray
    float speedBefore;
    float speedAfter;
    // True if the step must leave the body's velocity as it was, false if it must point at the
    // target with speedAfter.
    bool velocityKept;
};

// The rising speed gains 0.5 per second, so one step takes 1.2 to 1.2 + 0.5 / 64 = 1.2078125.
const float kStep = 1.f / 64;
// The bands go by the squared distance d2 to the stroke: above 4 three times the base speed, above
// 1 and up to 4 rising, up to 1 unchanged. The limits belong to the nearer band, hence the cases
// at exactly 2 and 1 units; 2.5 units gives d2 = 6.25.
const SteerCase kSteer[] = {
    {"no stroke on the ray: twice the speed", false, 0, 1, 2, false},
    {"stroke 3 units away: three times", true, 3, 1, 3, false},
    {"stroke 2.5 units away: three times", true, 2.5f, 1, 3, false},
    {"stroke 1.5 units away: rising", true, 1.5f, 1.2f, 1.2f + kStep * 0.5f, false},
    {"stroke 2 units away (d2 = 4): rising", true, 2, 1.2f, 1.2f + kStep * 0.5f, false},
    {"stroke 0.5 units away: velocity kept", true, 0.5f, 1.2f, 1.2f, true},
    {"stroke 1 unit away (d2 = 1): velocity kept", true, 1, 1.2f, 1.2f, true},
};

class EnemySteerTest : public EnemyTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(EnemySteerTest, SpeedFollowsTheStrokeOnTheRay) {
    const SteerCase& c = GetParam();
    EnemyControll* e = Attacker();
    engine::Collider2D* stroke = Thing("Stroke", 12);
    physics->answer = [&](const Query& q) {
        return q.kind == Query::Ray && c.strokeOnRay ? stroke : nullptr;
    };
    // The enemy at (-5, 0) looks along +x to the target at the origin, so a stroke 3 units away is
    // hit at (-2, 0).
    physics->hitPoint = [&](const Query& q) { return q.a + engine::Vec2(c.strokeDistance, 0); };
    GameSaveDogControll::SetState(S::onPlayIdle);
    e->currSpeed = c.speedBefore;
    // This velocity is at right angles to the way to the target, so a kept velocity cannot be
    // confused with a newly computed one.
    e->rb->SetVelocity({0, 7});
    // Called directly and without running a frame, so exactly one step acts on the speed set
    // above.
    e->FixedUpdate();
    EXPECT_NEAR(e->currSpeed, c.speedAfter, 1e-5f) << c.name;
    if (c.velocityKept) {
        EXPECT_EQ(e->rb->velocity(), (engine::Vec2{0, 7})) << c.name;
    } else {
        EXPECT_NEAR(e->rb->velocity().x, c.speedAfter, 1e-5f) << c.name;
        EXPECT_NEAR(e->rb->velocity().y, 0, 1e-5f) << c.name;
    }
    const Query ray = physics->Of(Query::Ray).back();
    EXPECT_EQ(ray.mask, 1u << 12) << c.name;
    EXPECT_NEAR(ray.size, 5, 1e-4f) << c.name;  // as long as the distance to the target
}

INSTANTIATE_TEST_SUITE_P(Steering, EnemySteerTest, ::testing::ValuesIn(kSteer));

TEST_F(EnemyTest, AttacksAfterTwoSecondsShortOfAWaypoint) {
    GameSaveDogControll::SetState(S::onPlayIdle);
    EnemyPool* pool = Pool(1);
    pool->currMovePoint->transform()->SetPosition({-300, 0, 0});  // too far to reach in 2 s
    pool->SpawnEnemy(1);
    RunFor(1.9f);
    EnemyControll* e = pool->enemyControlls[0].get();
    EXPECT_EQ(e->state, S::moveToPoint);
    RunFor(0.3f);
    EXPECT_EQ(e->state, S::attack);
}

TEST_F(EnemyTest, ReachesBothWaypointsThenAttacks) {
    GameSaveDogControll::SetState(S::onPlayIdle);
    EnemyPool* pool = Pool(1);
    // Both waypoints are within easy reach, in contrast to the test before.
    pool->currMovePoint->transform()->SetPosition({0.5f, 0, 0});
    pool->enemySpawnTf[0]->transform()->SetPosition({0.5f, 0.6f, 0});
    pool->SpawnEnemy(1);
    RunFor(0.5f);
    EnemyControll* e = pool->enemyControlls[0].get();
    // The enemy may be on its way to the second waypoint or already attacking, so only the first
    // leg is ruled out.
    EXPECT_NE(e->state, S::moveToPoint);
    RunFor(1);
    // About 1.5 s have passed, less than the two-second limit, so the attack comes from reaching
    // the waypoints and not from the timeout.
    EXPECT_EQ(e->state, S::attack);
}

TEST_F(EnemyTest, EveryEnemyIsFrozenOutsidePlay) {
    EnemyControll* e = Attacker();
    GameSaveDogControll::SetState(S::onPlayIdle);
    RunFrames(3);
    EXPECT_GT(e->rb->velocity().x, 0);
    GameSaveDogControll::SetState(S::done);
    RunFrames(1);
    // Leaving play stops the body within one frame, though the enemy is still in attack; the
    // position check then shows that it does not drift.
    EXPECT_EQ(e->rb->velocity(), engine::Vec2{});
    const engine::Vec3 at = e->transform()->position();
    RunFrames(10);
    EXPECT_NEAR(e->transform()->position().x, at.x, 1e-4f);
}

TEST_F(EnemyTest, StorageSelfTestWritesOnlyItsFileInTheDataFolder) {
    EnemyPool* pool = Pool(0);
    pool->WriteString();
    // The second write adds to the file instead of replacing it, so the log shows the line twice.
    pool->WriteString();
    EXPECT_TRUE(log.Contains("Test\nTest\n"));
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(dataPath()))
        files.push_back(f.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"test.txt"});
}

}  // namespace
