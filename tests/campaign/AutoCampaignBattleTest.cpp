/*
 * Plays the campaign's automatic battle show from its template and checks its timeline, its
 * figures and its end. The set-up fills the content tables and the list of battle heroes that the
 * show draws on, and registers a skeleton with known animation lengths from which the expected
 * times follow. Tests of the show place it and run a few frames so that it can create its figures,
 * then wait for its states or drive a figure directly. The show moves through its states by itself
 * as frames pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "campaign/AutoCampaignBattle.h"
#include "campaign/AutoGround.h"
#include "campaign/CampaignShowTemplates.h"
#include "campaign/HeroCampaignControl.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonJson.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WorldSkeleton.h"
#include "engine/testing/EngineFixture.h"
#include "startup/ClientSortingLayers.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace {

// Idle 1 s (looped), Run 0.5 s, Attack 0.6 s, Hit 0.4 s, Die 0.8 s.
constexpr const char* kFigureJson = R"({
  "bones": [{"name": "root"}],
  "animations": [{"name": "Idle", "duration": 1}, {"name": "Run", "duration": 0.5},
                 {"name": "Attack", "duration": 0.6}, {"name": "Hit", "duration": 0.4},
                 {"name": "Die", "duration": 0.8}]
})";

class AutoCampaignBattleTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ClientSortingLayers::Define();
        CampaignShowTemplates::RegisterAll();
        // The expected times rest on the lengths in this skeleton: a hit with fight-back takes 0.4
        // + 0.6 = 1.0 s. Changing a duration means changing those checks too.
        engine::Resources::Register<engine::SkeletonData>(ResourceHelper::PATH_CAT_BODY_DEFAULT,
                                                          engine::SkeletonJson::Read(kFigureJson, "Figure"));
        auto* camera = engine::SceneObject::Create("MainCamera")->Add<engine::Camera>();
        camera->SetIsMain(true);
        DbManager& db = DbManager::GetInstance();
        // Key 2 is the player's hero and key 5 the boss's figure. The boss is reached through a
        // chain of ids: stage 1 names monster 900, whose hero link is 5. Keep these numbers in
        // step when changing the data.
        for (int key : {2, 5}) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroKey = key;
            hero->m_SpineKey = key;
            db.m_ListHeroModel.push_back(hero);
        }
        DbBattleHeroes::GetInstance().addHero(std::make_shared<HeroBattleInfo>(2));
        auto monster = std::make_shared<MonsterModel>();
        monster->m_MonsterId = 900;
        monster->m_HeroLink = 5;
        db.m_ListMonsterModel.push_back(monster);
        auto stage = std::make_shared<CampaignLevelInfo>();
        stage->m_LevelId = 1;
        stage->lstTeamMonster.push_back({{900}, {1}});
        db.m_ListCampaignLevelInfo.push_back(stage);
    }

    // No frame has run when this returns, so a caller has to run some before it reads the show's
    // figures.
    AutoCampaignBattle* Place() {
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(AutoCampaignBattle::kTemplatePath));
        return go->Get<AutoCampaignBattle>();
    }

    static engine::AnimationState* StateOf(HeroCampaignControl* figure) {
        // Null for a missing figure as well as for one without a skeleton, so a caller that
        // dereferences the result needs a figure that is set up.
        return figure && figure->m_HeroSkele ? figure->m_HeroSkele->state() : nullptr;
    }
};

TEST_F(AutoCampaignBattleTest, TheDelayAfterAnAnimationIsFourTenthsUpTo265AndHalfAbove) {
    struct Case {
        float time;
        float delay;
    } cases[] = {{2.65f, 1.06f}, {3, 1.5f}, {1, 0.4f}, {0, 0}, {2.66f, 1.33f}};
    for (const Case& c : cases)
        EXPECT_NEAR(AutoCampaignBattle::GetTimeDelayAnim(c.time), c.delay, 1e-5f) << c.time;
}

// Hero 2 runs on the turning wheel while the boss of stage 1 runs in; when the wheel stops they trade
// ten turns, one a second, and the show rests for good.
TEST_F(AutoCampaignBattleTest, TheShowRunsInFightsTenTurnsAndThenRestsForGood) {
    AutoCampaignBattle* show = Place();
    RunFrames(3);
    ASSERT_EQ(show->m_LstGoAutoHero.size(), 1u);
    HeroCampaignControl* hero = show->m_LstGoAutoHero[0].get();
    HeroCampaignControl* boss = show->m_GoAutoBoss.get();
    ASSERT_TRUE(boss);
    EXPECT_EQ(hero->sceneObject()->name(), "Hero_0");
    EXPECT_EQ(boss->sceneObject()->name(), "Boss");
    EXPECT_FLOAT_EQ(hero->transform()->position().x, show->m_GoPointHeroStart->transform()->position().x);
    // The sign of the x scale is the facing: the boss is mirrored so that the two look at each
    // other.
    EXPECT_GT(hero->transform()->localScale().x, 0);
    EXPECT_LT(boss->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(boss->transform()->position().x, show->m_GoPointEnemySpawn->transform()->position().x);
    // The stopping point is hidden but still in use: its position is where the boss comes to a
    // halt further down.
    EXPECT_FALSE(show->m_GoPointEnemy->activeSelf());
    EXPECT_TRUE(log.Contains("-------- Num campaign boss 1"));

    int heroAttacks = 0;
    // Added before the fight because the first attack starts together with it. Only track 1
    // counts; an attack that answers a hit plays on track 2 and would distort the number of turns.
    StateOf(hero)->onStart.AddListener([&](engine::TrackEntry* e) {
        if (e->trackIndex() == 1 && e->animationName() == "Attack") ++heroAttacks;
    });

    // The limits are frames at 64 a second: 200 is a little over three seconds, and the later ones
    // are ten and fifteen seconds.
    ASSERT_TRUE(
        RunUntil([&] { return show->m_AutoState == AutoCampaignBattle::STATE_MOVE_TO_NEXT_BOSS; }, 200));
    EXPECT_EQ(StateOf(boss)->GetCurrent(1)->animationName(), "Run");
    EXPECT_TRUE(show->m_AutoGround->startSpin);
    ASSERT_TRUE(RunUntil([&] { return show->m_AutoState == AutoCampaignBattle::STATE_FIGHT_BOSS; }, 64 * 10));
    // The boss stopped on its point; the wheel turned 30 degrees and brought its back segment to the front.
    EXPECT_FLOAT_EQ(boss->transform()->position().x, show->m_GoPointEnemy->transform()->position().x);
    EXPECT_NEAR(show->m_AutoGround->transform()->localEulerAngles().z, 30, 1e-3f);
    std::vector<std::string> segments;
    for (const auto& segment : show->m_AutoGround->lstPool)
        segments.push_back(segment->sceneObject()->name());
    EXPECT_EQ(segments, (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_NEAR(show->m_AutoGround->lstPool[0]->transform()->localEulerAngles().z, -90, 1e-3f);
    // The first attack is already playing when the state changes, so turn one falls at second 0 of
    // the fight.
    EXPECT_EQ(StateOf(hero)->GetCurrent(1)->animationName(), "Attack");

    const float fight = engine::Time::time();
    ASSERT_TRUE(
        RunUntil([&] { return show->m_AutoState == AutoCampaignBattle::STATE_REST_AFTER_FIGHT; }, 64 * 15));
    // Ten turns one second apart have nine gaps between them, so the rest begins at 9 s, not 10.
    EXPECT_NEAR(engine::Time::time() - fight, 9, 0.05f);
    EXPECT_EQ(heroAttacks, 10);
    // Long enough for ten more turns, so a show that started over would raise the count.
    RunFor(10);
    EXPECT_EQ(heroAttacks, 10);
    EXPECT_EQ(show->m_AutoState, AutoCampaignBattle::STATE_REST_AFTER_FIGHT);
    // The first turn's chain: the hero's attack, the boss hit fighting back, the hero hit.
    for (const char* step : {"vao==>1", "vao==>2", "vao==>3", "Hero_0==> AttackCB"})
        EXPECT_TRUE(log.Contains(step)) << step;
}

// A boss hit with fight-back is the hit, then the attack, then idle; the figure is idle again after both.
TEST_F(AutoCampaignBattleTest, AHitWithFightBackQueuesTheAttackAndCallsBackWhenIdle) {
    AutoCampaignBattle* show = Place();
    RunFrames(3);
    HeroCampaignControl* boss = show->m_GoAutoBoss.get();
    ASSERT_TRUE(boss);
    bool idle = false;
    // The returned time covers both animations, 0.4 for the hit and 0.6 for the attack, but not
    // the idle that follows.
    EXPECT_NEAR(boss->PlayAniHeroBeHit(true, [&] { idle = true; }), 1.0f, 1e-5f);
    EXPECT_EQ(StateOf(boss)->GetCurrent(1)->animationName(), "Hit");
    // The attack runs from 0.4 to 1.0 s, so this lands inside it. Each step has its own track: hit
    // on 1, attack on 2, idle on 3.
    RunFor(0.5f);
    ASSERT_TRUE(StateOf(boss)->GetCurrent(2));
    EXPECT_EQ(StateOf(boss)->GetCurrent(2)->animationName(), "Attack");
    EXPECT_FALSE(idle);
    // Now at 1.1 s, just after the attack has ended.
    RunFor(0.6f);
    EXPECT_EQ(StateOf(boss)->GetCurrent(3)->animationName(), "Idle");
    // Leaves time for the callback, which must not have run during the attack but has to be done
    // by 2.1 s.
    RunFor(1.0f);
    EXPECT_TRUE(idle);
    // Without fight-back only the hit counts, and the callback can be left out.
    EXPECT_NEAR(boss->PlayAniHeroBeHit(false), 0.4f, 1e-5f);
    EXPECT_TRUE(log.Contains("timeAttack==> 1.0"));
}

TEST_F(AutoCampaignBattleTest, AFigureWithoutAnimationStateDoesNothing) {
    // Made straight from the template, without a show to give it a hero, so it has no animation
    // state.
    auto* figure = engine::Instantiate(engine::Resources::LoadTemplate(HeroCampaignControl::kTemplatePath))
                       ->Get<HeroCampaignControl>();
    bool called = false;
    // The callback is dropped, not run at once. A caller can tell from the returned 0 that nothing
    // will play, and must not wait for the call.
    EXPECT_EQ(figure->PlayAniAttack([&] { called = true; }), 0);
    EXPECT_EQ(figure->PlayAniHeroBeHit(true, [&] { called = true; }), 0);
    figure->PlayAniRun([&] { called = true; });
    // Without a state, dying does not switch the figure off either.
    figure->PlayAniDie();
    RunFor(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(figure->sceneObject()->activeSelf());
}

TEST_F(AutoCampaignBattleTest, TheShowsStaticGoesWithIt) {
    AutoCampaignBattle* show = Place();
    RunFrames(1);
    EXPECT_EQ(AutoCampaignBattle::m_Instance.get(), show);
    // The static reference has to be empty after the next frame, or later users would reach a show
    // that is gone.
    engine::Destroy(show->sceneObject());
    RunFrames(1);
    EXPECT_FALSE(AutoCampaignBattle::m_Instance);
    // Keeps the frames going after the show is destroyed, so that a step it still had pending
    // would come due within the test.
    RunFor(3);
}

}  // namespace
