// The battle unit on a driven clock: figure building, what it accepts on track 0 and when, moves,
// the death walk and revive, and its points. Skeleton tests read a journal of the entries track 0
// starts; animator tests read the clips the figure enters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleObjectsSupport.h"
#include "HeroFigureSupport.h"
#include "battle/record/BattleEffectData.h"
#include "battle/record/BattleEvent.h"
#include "battle/record/HeroBattleEffect.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/EffectInfo.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattleHeroAvatar.h"
#include "battle/units/HealthBar.h"
#include "battle/units/HeroAnimControl.h"
#include "engine/AnimationState.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SortingGroup.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/settings/SettingManager.h"
#include "heroes/PartCat.h"
#include "startup/ClientSortingLayers.h"
#include "state/DbFixture.h"
#include "state/context/Constants.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Doubles as the roster key and the m_SpineKey, so it also builds the resource path the skeleton
// is registered under in SetUp: 301 gives "_PackHeroes/Heroes/301/Hero_301_SkeletonData".
constexpr int kKey = 301;        // a skeleton hero
constexpr int kFigureKey = 302;  // an animated figure
// Animation lengths of the skeleton below; frames are the fixture's 1/64 s.
constexpr float kSwipe = 0.5f, kDead = 0.8f, kSkill = 1.2f;

// The tests depend on these names and numbers. Skill durations are read from the animation
// lengths, the fire point comes from weapon_left at (0.5, 0.75), and "Missing" must stay absent
// for the invalid-animation case to hold. A changed duration also has to be changed in the
// constants above.
constexpr const char* kSkeletonJson = R"({
  "bones": [{"name": "root"}, {"name": "weapon_left", "parent": "root", "x": 0.5, "y": 0.75}],
  "animations": [{"name": "Idling", "duration": 1}, {"name": "Damage", "duration": 0.4},
                 {"name": "swipe", "duration": 0.5}, {"name": "Dead", "duration": 0.8},
                 {"name": "Run", "duration": 0.5}, {"name": "Skill1", "duration": 1.2}]
})";

// The starts of track 0: "name" for a loop, "name!" for a once entry, each with its game time.
class TrackJournal {
public:
    // The listener captures this object's address, so the journal must already sit in its final
    // place when Listen is called. A null state, which a unit has when its skeleton failed to
    // load, leaves the journal empty.
    void Listen(engine::AnimationState* state) {
        if (!state) return;
        state->onStart.AddListener([this](engine::TrackEntry* entry) {
            if (!entry || entry->trackIndex() != 0) return;
            names.push_back(entry->animationName() + (entry->loop() ? "" : "!"));
            times.push_back(engine::Time::time());
        });
    }
    // Both vectors grow together, so names[i] started at times[i]. Tests rely on that when they
    // read the last or last but one time for a start they have just matched by name.
    std::vector<std::string> names;
    std::vector<float> times;
};

class BattleHeroTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        ClientSortingLayers::Define();
        battleobjects::RegisterAll();
        BattleHero::RegisterTemplate();
        HealthBar::RegisterTemplate();
        // The health bar is made under the object with this name, so the canvas has to exist
        // before the first unit is made. One test destroys it to get a unit without a bar.
        engine::SceneObject::CreateUi("CanvasBattle")->Add<engine::Canvas>();
        dbfixture::AddHero(kKey, 1, HeroFaction::DARK)->m_SpineKey = kKey;
        dbfixture::AddHero(kFigureKey, 1, HeroFaction::DARK)->m_SpineKey = kFigureKey;
        const std::string key = std::to_string(kKey);
        engine::Resources::Register<engine::SkeletonData>(
            "_PackHeroes/Heroes/" + key + "/Hero_" + key + "_SkeletonData",
            engine::SkeletonJson::Read(kSkeletonJson, "Hero_" + key));
        auto controller = herofigure::Controller();
        const std::string figureKey = std::to_string(kFigureKey);
        // An animator figure is found as a template at "_PackHeroes/Heroes/302/302", not as
        // skeleton data. The controller is captured by value, so each figure made from the
        // template shares the one controller and keeps it alive.
        engine::Templates::Register(
            "_PackHeroes/Heroes/" + figureKey + "/" + figureKey, [controller](engine::TreeBuilder& b) {
                b.Add<engine::Animator>([controller](engine::Animator& a) { a.SetController(controller); });
                // GetPointFire looks this child up by name, and the fire test later destroys it to
                // reach the fallback.
                b.Child("Arrow", [](engine::TreeBuilder& a) { a.Position({0.3f, 0.4f, 0}); });
            });
        pool = battleobjects::MakePool();
    }

    // The 3.5 s duration matches no animation in the skeleton above, so a test can tell a value
    // that was left alone from one that was read from an animation or replaced by the 1.1 s
    // fallback.
    static std::shared_ptr<BaseSkill> Skill(std::string animation) {
        auto skill = BaseSkill::CreateByType(BaseSkill::SKILL_MELEE);
        skill->m_AnimationName = std::move(animation);
        skill->m_DurationSkill = 3.5f;
        return skill;
    }

    // The numbers are picked so that derived values can be told apart: ranges 1.5 and 4, body 0.8
    // x 1.6, team 1 and slot 2. Tests multiply them by the scale, so a scale of 2 gives ranges 3
    // and 8. One skill, "Skill1", sits at index 0, and tests append more from index 1.
    static std::shared_ptr<HeroBattleInfo> Info(int key, HeroAnimationType type, float scale = 1) {
        auto info = std::make_shared<HeroBattleInfo>(key);
        info->m_AnimationType = type;
        info->m_Scale = scale;
        info->m_TeamId = 1;
        info->m_BattleSlotIndex = 2;
        info->m_SizeBody = {0.8f, 1.6f};
        info->m_AttackRange = 1.5f;
        info->m_AttackRangeSkill = 4;
        info->m_ListHeroSkill->push_back(Skill("Skill1"));
        return info;
    }

    // A unit as battle loading leaves it: made from the template, given the pool and the description,
    // one frame run.
    BattleHero* MakeUnit(std::shared_ptr<HeroBattleInfo> info) {
        // The scene owns the new object. The returned pointer is a plain one and dangles once the
        // unit is destroyed, so a test that destroys its unit holds an engine::Ref as well.
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(BattleHero::PATH_TEMPLATE));
        auto* unit = go->Get<BattleHero>();
        unit->m_PoolObject = engine::Ref<KvPool>(pool);
        unit->SetHeroInfo(std::move(info));
        unit->SetPoolObject(pool);
        // Each unit gets a fresh journal, attached after SetHeroInfo because the animation state
        // exists only then. Starts made while the figure was being built are therefore not in it,
        // and an index taken with Mark for an earlier unit means nothing for the new one.
        journal.emplace();
        journal->Listen(unit->SpineState());
        RunFrames(1);
        return unit;
    }
    BattleHero* MakeSkeletonUnit(float scale = 1) {
        return MakeUnit(Info(kKey, HeroAnimationType::SPINE, scale));
    }

    // Copies the entries from index `from` to the end. `from` must come from Mark on the current
    // journal, since a larger index would put the begin iterator past the end.
    std::vector<std::string> StartsSince(size_t from) const {
        return {journal->names.begin() + static_cast<long>(from), journal->names.end()};
    }
    // Reads through the optional, so at least one unit must have been made before the call.
    size_t Mark() const { return journal->names.size(); }
    // Gives an empty string both for a unit without an animation state and for an empty track, so
    // it can be called on any unit.
    static std::string Track0(const BattleHero& unit) {
        engine::TrackEntry* entry = unit.SpineState() ? unit.SpineState()->GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : "";
    }
    // Stun stands for the freezing effects here: it sets the animation clock to 0 and makes the
    // unit refuse most requests until the effect is removed.
    static void Freeze(BattleHero& unit) {
        unit.AddBodyEffect(HeroBattleEffect::EFFECT_STUN, BattleEffectData());
    }

    KvPool* pool = nullptr;
    std::optional<TrackJournal> journal;
};

// ---- Figure building

TEST_F(BattleHeroTest, ASkeletonUnitTakesItsSkillDurationsFromTheSkeleton) {
    // Three skills take three paths. "Skill1" exists and its 3.5 s becomes 1.2 s, an empty name
    // keeps 3.5 s, and "Missing" logs an error and falls back to 1.1 s.
    auto info = Info(kKey, HeroAnimationType::SPINE, 1.5f);
    info->m_ListHeroSkill->push_back(Skill(""));
    info->m_ListHeroSkill->push_back(Skill("Missing"));
    BattleHero* unit = MakeUnit(info);
    EXPECT_FLOAT_EQ(info->GetSkill(0)->m_DurationSkill, kSkill);
    EXPECT_FLOAT_EQ(info->GetSkill(1)->m_DurationSkill, 3.5f);  // no animation: kept
    EXPECT_FLOAT_EQ(info->GetSkill(2)->m_DurationSkill, 1.1f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- Invalid hero animation: Missing"));
    EXPECT_EQ(Track0(*unit), "Idling");
    EXPECT_FLOAT_EQ(unit->m_HeroScale, 1.5f);
    EXPECT_EQ(unit->m_AnimHeroSpine->transform()->localScale(), (engine::Vec3{1.5f, 1.5f, 1.5f}));
    // The bar sits 0.1 above the body, and the scale applies to the sum: (1.6 + 0.1) * 1.5 = 2.55.
    EXPECT_NEAR(unit->m_PointHealthBar.y, (1.6f + 0.1f) * 1.5f, 1e-5f);
    EXPECT_FALSE(unit->m_IsSelected);
    EXPECT_FALSE(unit->m_GoSelection->activeSelf());
    for (auto* box : {unit->m_BoxBody.get(), unit->m_BoxAttackRange.get(), unit->m_BoxAttackRangeSkill.get()})
        EXPECT_FALSE(box->sceneObject()->activeSelf());
    EXPECT_EQ(info->GetSkill(0)->m_PoolBattleObject.get(), pool);
}

// Counterpart of the skeleton test for a figure driven by an Animator. The skeleton view stays as
// a child of the mesh but is switched off, and skill durations come from clip lengths, with the
// same 1.1 s fallback and error text for an unknown clip.
TEST_F(BattleHeroTest, AnAnimatorUnitHangsItsFigureUnderTheMeshAndTimesSkillsByClip) {
    auto info = Info(kFigureKey, HeroAnimationType::ANIMATOR, 2);
    info->m_ListHeroSkill->push_back(Skill("NoClip"));
    BattleHero* unit = MakeUnit(info);
    ASSERT_TRUE(unit->m_AnimHeroAnimator);
    EXPECT_EQ(unit->m_AnimHeroAnimator->parent(), unit->m_GoMesh.get());
    EXPECT_FALSE(unit->m_AnimHeroSpine->activeSelf());
    // A description scale of 2 gives 2.4 on x and y, which is 1.2 times the scale, and 0 on z.
    // Skeleton figures take the scale unchanged on all three axes.
    EXPECT_EQ(unit->m_AnimHeroAnimator->transform()->localScale(), (engine::Vec3{2.4f, 2.4f, 0}));
    ASSERT_TRUE(unit->m_HeroAnimControl);
    EXPECT_EQ(unit->m_HeroAnimControl->m_BattleHero.get(), unit);
    EXPECT_FLOAT_EQ(info->GetSkill(0)->m_DurationSkill, herofigure::kSkill);
    EXPECT_FLOAT_EQ(info->GetSkill(1)->m_DurationSkill, 1.1f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- Invalid hero animation: NoClip"));
    // A second description replaces the figure.
    engine::Ref<engine::SceneObject> first = unit->m_AnimHeroAnimator;
    // The old figure is followed through a Ref, which turns false once its object is destroyed.
    // The frame lets the destruction take effect before the count; a figure left behind would make
    // three children under the mesh.
    unit->SetHeroInfo(Info(kFigureKey, HeroAnimationType::ANIMATOR));
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(unit->m_AnimHeroAnimator);
    EXPECT_EQ(unit->m_GoMesh->childCount(), 2);  // the skeleton view and one figure
}

// No skeleton is registered for hero 900, so the body has to come from the weapon gene: part 50
// has class "ranger", which leads to "_PackCat/Cat/4/Body_4_1". Skill timing then works on that
// body as on any other skeleton, which is why it reuses the same JSON.
TEST_F(BattleHeroTest, AGeneBuiltUnitLoadsTheCatBodyOfItsWeaponAndDressesIt) {
    PartCat weapon(50, "weapon");
    weapon.mClass = "ranger";
    DbManager::GetInstance().lstGenAll.push_back(weapon);
    engine::Resources::Register<engine::SkeletonData>("_PackCat/Cat/4/Body_4_1_SkeletonData",
                                                      engine::SkeletonJson::Read(kSkeletonJson, "Body_4_1"));
    auto info = Info(900, HeroAnimationType::SPINE_MIX_GEN);
    info->genWeapon = 50;
    // A negative colour index reaches the avatar as 0, as the check on avatar->bodyColor below
    // shows.
    info->bodyColor = -1;
    BattleHero* unit = MakeUnit(info);
    EXPECT_EQ(unit->m_SkeletonAnimation->skeletonData()->name(), "Body_4_1");
    auto* avatar = unit->m_AnimHeroSpine->Get<BattleHeroAvatar>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_TRUE(avatar->isMixGen);
    EXPECT_EQ(avatar->bodyColor, 0);
    EXPECT_EQ(Track0(*unit), "Idling");
    EXPECT_FLOAT_EQ(info->GetSkill(0)->m_DurationSkill, kSkill);
    // Dressing is spread over frames, so the unit is checked after 12 of them, about 0.19 s. By
    // then the avatar must report that it is done and the figure must be visible.
    RunFrames(12);
    EXPECT_FALSE(avatar->IsDressing());
    EXPECT_TRUE(unit->m_AnimHeroSpine->activeSelf());
}

// SetHeroInfo runs three times on one state. If each run added its handler, the count would be 3
// and a single completed animation would be handled three times. The journal listens to onStart,
// so it does not add to this count.
TEST_F(BattleHeroTest, AReloadThatKeepsTheSkeletonAddsNoSecondCompletionHandler) {
    BattleHero* unit = MakeSkeletonUnit();
    engine::AnimationState* state = unit->SpineState();
    // An unknown key loads nothing, so the skeleton and its state stay.
    unit->SetHeroInfo(Info(999, HeroAnimationType::SPINE));
    unit->SetHeroInfo(Info(999, HeroAnimationType::SPINE));
    EXPECT_EQ(unit->SpineState(), state);
    EXPECT_EQ(state->onComplete.listenerCount(), 1u);
}

// With no skeleton data both errors are logged and there is no animation state. Idle and hurt
// requests must then be harmless, while the movement itself still runs: the 0.5 s move has ended
// by 0.6 s.
TEST_F(BattleHeroTest, SkeletonErrorsAreLoggedAndTheUnitRefusesAnimations) {
    BattleHero* unit = MakeUnit(Info(999, HeroAnimationType::SPINE));
    EXPECT_EQ(unit->SpineState(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- ERROR IN LOADING HERO SPINE:999"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- Error load spine skeleton hero: 999"));
    unit->PlayAniIdle();
    unit->PlayAniHurt();
    unit->MoveTo({2, 0}, 0.5f);
    RunFor(0.6f);
    EXPECT_NEAR(unit->GetPosition().x, 2, 1e-4f);
}

TEST_F(BattleHeroTest, TheBarIsMadeOnTheBattleCanvasAndSkippedWithoutOne) {
    BattleHero* unit = MakeSkeletonUnit();
    ASSERT_TRUE(unit->m_HealthBar);
    EXPECT_EQ(unit->m_HealthBar->sceneObject()->parent(), engine::SceneObject::Find("CanvasBattle"));
    EXPECT_EQ(unit->m_HealthBar->m_HeroScript.get(), unit);
    // The values are written straight into the description, and the bar picks them up on its own
    // within the 0.25 s run. HP 250 of 1000 fills 0.25. Rage 1500 of 1000 is one full bar plus
    // half, so the second rage image shows 0.5 and the full-rage effect is on.
    unit->m_HeroBattleInfo->m_HpMax = 1000;
    unit->m_HeroBattleInfo->m_Hp = 250;
    unit->m_HeroBattleInfo->m_RageMax = 1000;
    unit->m_HeroBattleInfo->m_Rage = 1500;
    unit->AddBodyEffect(1, BattleEffectData());  // a counted buff: one icon
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(unit->m_HealthBar->m_ImageHp->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(unit->m_HealthBar->m_ImageRage2->fillAmount(), 0.5f);
    EXPECT_TRUE(unit->m_HealthBar->m_GoSpineRageFull->activeSelf());
    ASSERT_EQ(unit->m_HealthBar->m_GoGroupIconEffect->childCount(), 1);
    EXPECT_EQ(unit->m_HealthBar->m_GoGroupIconEffect->GetChild(0)->name(), "IconEffect_1");

    // With the canvas gone, the next unit gets no bar. The periodic update and the death path both
    // touch the bar, so each is run once to prove it copes with a null one.
    engine::DestroyImmediate(engine::SceneObject::Find("CanvasBattle"));
    BattleHero* bare = MakeSkeletonUnit();
    EXPECT_FALSE(bare->m_HealthBar);
    RunFor(0.2f);  // the bar push is skipped
    bare->PlayAniDie();
}

// ---- Acceptance on track 0

TEST_F(BattleHeroTest, RequestsAreRefusedWhenDeadFrozenOrAlreadyPlaying) {
    // `started` lists what the journal must gain from a single request. Death is accepted while
    // frozen but refused once the unit is dead, so the death animation cannot be restarted.
    struct Case {
        const char* name;
        bool dead, frozen;
        const char* request;
        std::vector<std::string> started;
    };
    const std::vector<Case> cases = {
        {"alive, new animation", false, false, "Run", {"Run"}},
        {"alive, the animation playing", false, false, "Idling", {}},
        {"frozen, new animation", false, true, "Run", {}},
        {"frozen, the death animation", false, true, "Dead", {"Dead"}},
        {"dead", true, false, "Run", {}},
        {"dead, the death animation", true, false, "Dead", {}},
    };
    for (const Case& c : cases) {
        BattleHero* unit = MakeSkeletonUnit();
        if (c.frozen) Freeze(*unit);
        // Setting the flag directly skips PlayAniDie, which would itself start "Dead" and clear
        // the body effects. The mark is taken after both preparations, so the list holds nothing
        // but the effect of the request.
        unit->m_Death = c.dead;
        const size_t from = Mark();
        unit->PlayAnimation(c.request, true);
        EXPECT_EQ(StartsSince(from), c.started) << c.name;
    }
}

TEST_F(BattleHeroTest, AFrozenUnitRefusesIdleRunCastAndRoutineHurtsButTakesADirectHurtAndDeath) {
    BattleHero* unit = MakeSkeletonUnit();
    Freeze(*unit);
    EXPECT_FLOAT_EQ(unit->SpineState()->timeScale(), 0);
    const size_t from = Mark();
    unit->PlayAniRun({3, 0}, 1);
    unit->PlayAnimationOnce("Skill1");
    unit->DelayPlayAniHurt(0.1f);
    unit->DelayPlayAniHurt2(0.1f);
    // Runs well past the 0.1 s delays, so a routine hurt that was merely postponed, not refused,
    // would show up in the journal.
    RunFor(0.3f);
    EXPECT_TRUE(StartsSince(from).empty());
    // A direct hurt plays, and its clock runs again.
    unit->PlayAniHurt();
    // "<empty>" is the name Spine gives its empty animation, so the track is cleared before the
    // hurt starts. The state's clock goes to 1 for this hurt while the unit's stored
    // m_AnimationTimeScale stays 0, which means the unit still counts as frozen.
    EXPECT_THAT(StartsSince(from), ElementsAre("<empty>!", "Damage!"));
    EXPECT_FLOAT_EQ(unit->SpineState()->timeScale(), 1);
    EXPECT_FLOAT_EQ(unit->m_AnimationTimeScale, 0);
    // Removing the last freezing effect plays idle.
    const size_t removed = Mark();
    unit->RemoveBodyEffect(HeroBattleEffect::EFFECT_STUN);
    EXPECT_THAT(StartsSince(removed), ElementsAre("Idling"));
}

TEST_F(BattleHeroTest, ACastPlaysOnceThenIdleTakesOver) {
    BattleHero* unit = MakeSkeletonUnit();
    const size_t from = Mark();
    const float start = engine::Time::time();
    unit->PlayAnimationOnce("Skill1");
    RunFor(kSkill + 0.1f);
    EXPECT_THAT(StartsSince(from), ElementsAre("Skill1!", "Idling"));
    EXPECT_NEAR(journal->times.back() - start, kSkill, 2 * kFrame);
    // On a dead unit: logged, nothing played.
    unit->m_Death = true;
    unit->PlayAnimationOnce("Skill1");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "----- Errror: Play animation Skill1 on death hero"));
    EXPECT_THAT(StartsSince(from), ElementsAre("Skill1!", "Idling"));
}

// The idle delay counts from the start of the hurt, not from its end. A direct "Damage" of 0.4 s
// is cut off by idle at 0.3 s, whereas a routine one is followed by idle 2 s after it began, long
// after the animation has run out.
TEST_F(BattleHeroTest, HurtsHandBackToIdleAfterTheirQueueDelay) {
    struct Case {
        const char* name;
        void (*hurt)(BattleHero&);
        float delay;  // before the hurt starts
        const char* animation;
        float idleAfter;  // after the hurt starts
    };
    const Case cases[] = {
        {"direct", [](BattleHero& u) { u.PlayAniHurt(); }, 0, "Damage!", 0.3f},
        {"routine", [](BattleHero& u) { u.DelayPlayAniHurt(0.25f); }, 0.25f, "Damage!", 2},
        {"routine, second form", [](BattleHero& u) { u.DelayPlayAniHurt2(0.25f); }, 0.25f, "swipe!", 2},
    };
    for (const Case& c : cases) {
        BattleHero* unit = MakeSkeletonUnit();
        const size_t from = Mark();
        const float start = engine::Time::time();
        c.hurt(*unit);
        RunFor(c.delay + c.idleAfter + 0.1f);
        std::vector<std::string> starts = StartsSince(from);
        // A hurt may be preceded by a clearing entry on the track. It is dropped here so that all
        // three forms can be compared with the same two-element list.
        if (!starts.empty() && starts.front() == "<empty>!") starts.erase(starts.begin());
        ASSERT_THAT(starts, ElementsAre(c.animation, "Idling")) << c.name;
        // The list just matched ends with the hurt and its idle, so the last but one time belongs
        // to the hurt. This holds whether or not a clearing entry came first.
        const float hurtAt = journal->times[journal->times.size() - 2];
        EXPECT_NEAR(hurtAt - start, c.delay, 2 * kFrame) << c.name;
        EXPECT_NEAR(journal->times.back() - hurtAt, c.idleAfter, 2 * kFrame) << c.name;
        // A shorter hurt holds its last pose until idle comes.
        if (c.idleAfter > kSwipe) {
            EXPECT_EQ(Track0(*unit), "Idling");
        }
    }
}

// Levels 1 to 3 play at 1 divided by the level, and level 4 falls back to normal speed. The level
// has to be saved before the unit plays something, because the speed is taken from the setting.
TEST_F(BattleHeroTest, AnimationSpeedFollowsTheSavedBattleSpeed) {
    struct Case {
        int level;
        float speed;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 0.5f}, Case{3, 0.33333334f}, Case{4, 1}}) {
        SettingManager::SaveLastTimeScale(c.level);
        BattleHero* unit = MakeSkeletonUnit();
        unit->PlayAnimation("Run", true);
        EXPECT_FLOAT_EQ(unit->SpineState()->timeScale(), c.speed) << c.level;
        EXPECT_FLOAT_EQ(unit->m_AnimationTimeScale, c.speed) << c.level;
        // A pause zeroes the clock of the state, and CheckAnimationTimeScale brings back the speed
        // that belongs to the saved level instead of a plain 1.
        unit->PlayAniPause();
        EXPECT_FLOAT_EQ(unit->SpineState()->timeScale(), 0);
        unit->CheckAnimationTimeScale();
        EXPECT_FLOAT_EQ(unit->SpineState()->timeScale(), c.speed) << c.level;
    }
}

// ---- Moving

TEST_F(BattleHeroTest, MoveDurationsWalkAtThreeUnitsASecondAndTakeAtLeastAFifth) {
    struct Case {
        float duration;
        float distance;
        float expected;
    };
    for (const Case& c : {Case{-1, 6, 2}, Case{0.1f, 1, 0.2f}, Case{0.5f, 2, 0.5f}, Case{-1, 0.3f, 0.2f}}) {
        BattleHero* unit = MakeSkeletonUnit();
        const size_t from = Mark();
        unit->MoveTo({c.distance, 0}, c.duration);
        EXPECT_THAT(StartsSince(from), ElementsAre("Run"));
        // Looks two frames before the expected arrival and two frames after it. This pins the
        // duration from both sides: a move that is too fast fails the first check and one that is
        // too slow fails the second.
        RunFor(c.expected - 2 * kFrame);
        EXPECT_LT(unit->GetPosition().x, c.distance - 1e-4f) << c.duration << " " << c.distance;
        EXPECT_EQ(Track0(*unit), "Run");
        RunFor(4 * kFrame);
        EXPECT_NEAR(unit->GetPosition().x, c.distance, 1e-4f);
        EXPECT_EQ(Track0(*unit), "Idling");
    }
}

// From home x = 1, a unit facing left steps back to 1 - 5 = -4 and one facing right to 1 + 5 = 6,
// with y unchanged. MoveBack then returns to the home point, so BackDown must not overwrite it.
TEST_F(BattleHeroTest, BackDownStepsFiveBehindTheHomePointByFacing) {
    for (GameDirection facing : {GameDirection::LEFT, GameDirection::RIGHT}) {
        BattleHero* unit = MakeSkeletonUnit();
        unit->SetFacingDirection(facing);
        unit->SetInitPosition({1, 2}, true);
        unit->BackDown(0.5f);
        RunFor(0.6f);
        EXPECT_NEAR(unit->GetPosition().x, facing == GameDirection::LEFT ? -4 : 6, 1e-4f);
        EXPECT_NEAR(unit->GetPosition().y, 2, 1e-4f);
        unit->MoveBack(0.5f);
        RunFor(0.6f);
        EXPECT_NEAR(unit->GetPosition().x, 1, 1e-4f);
    }
}

TEST_F(BattleHeroTest, AKnockBackPushesAgainstTheFacingAndReturns) {
    BattleHero* unit = MakeSkeletonUnit();
    unit->SetInitPosition({0, 0}, true);
    // k = 0.6 of a body 0.8 wide, out over 0.5 s, back 1.3 s after the push over 0.4 s.
    engine::Random::Script({0.6, 0.5, 0.4});
    unit->KnockBack();
    RunFor(0.5f + kFrame);
    EXPECT_NEAR(unit->GetPosition().x, -0.6f, 1e-4f);
    // About 1.22 s after the push, just before the return begins at 1.3 s, so the unit must still
    // be at the far point. The last run ends near 1.82 s, after the return has finished at 1.7 s.
    RunFor(0.7f);
    EXPECT_NEAR(unit->GetPosition().x, -0.6f, 1e-4f);
    RunFor(0.6f);
    EXPECT_NEAR(unit->GetPosition().x, 0, 1e-4f);
}

// ---- Death and revive

TEST_F(BattleHeroTest, AUnitNearHomeDiesAtOnceAndHidesWhenTheDeathAnimationEnds) {
    BattleHero* unit = MakeSkeletonUnit();
    unit->SetInitPosition({0, 0}, true);
    unit->transform()->SetPosition({1.0f, 0, 0});
    // Put on to show that a freeze does not hold up dying: "Dead" must be accepted, run to its end
    // and hide the mesh.
    unit->AddBodyEffect(HeroBattleEffect::EFFECT_FREEZE, BattleEffectData());
    const size_t from = Mark();
    unit->PlayAniDie();
    EXPECT_TRUE(unit->m_Death);
    EXPECT_TRUE(unit->m_HtbBodyEffect.empty());
    EXPECT_FALSE(unit->m_HealthBar->sceneObject()->activeSelf());
    EXPECT_THAT(StartsSince(from), ElementsAre("Dead"));
    RunFor(kDead + 2 * kFrame);
    // Completion of "Dead" starts idle like any other once entry, so the hidden unit is already in
    // its idle pose when a revive shows it again.
    EXPECT_THAT(StartsSince(from), ElementsAre("Dead", "Idling"));
    EXPECT_FALSE(unit->m_GoMesh->activeSelf());
}

// At 1.5 units the unit first walks home, and _waitingToPlayDie marks the gap in which it is
// doomed but m_Death is still false. It is home after 0.5 s, idles briefly, and the death starts
// at 0.6 s. The checks at about 0.52 s and 0.67 s sit on either side of that moment.
TEST_F(BattleHeroTest, AUnitAwayFromHomeWalksBackAndStartsDyingAfterSixTenths) {
    BattleHero* unit = MakeSkeletonUnit();
    unit->SetInitPosition({0, 0}, true);
    unit->transform()->SetPosition({1.5f, 0, 0});
    const size_t from = Mark();
    const float start = engine::Time::time();
    unit->PlayAniDie();
    EXPECT_FALSE(unit->m_Death);
    EXPECT_TRUE(unit->_waitingToPlayDie);
    RunFor(0.5f + kFrame);
    EXPECT_NEAR(unit->GetPosition().x, 0, 1e-4f);
    EXPECT_FALSE(unit->m_Death);
    RunFor(0.15f);
    EXPECT_TRUE(unit->m_Death);
    EXPECT_THAT(StartsSince(from), ElementsAre("Run", "Idling", "Dead"));
    EXPECT_NEAR(journal->times.back() - start, 0.6f, 2 * kFrame);
}

// The revive comes at 0.3 s, before the death due at 0.6 s, and must cancel it: at 0.8 s the
// journal still has no "Dead". The bar returns 1.5 s after the revive, at 1.8 s, so it is hidden
// at 0.8 s and visible at 1.9 s.
TEST_F(BattleHeroTest, AReviveInsideTheWalkHomeKeepsTheUnitAliveAndShowsItIdleLater) {
    BattleHero* unit = MakeSkeletonUnit();
    unit->SetInitPosition({0, 0}, true);
    unit->transform()->SetPosition({3, 0, 0});
    const size_t from = Mark();
    unit->PlayAniDie();
    RunFor(0.3f);
    unit->Revine();
    RunFor(0.5f);
    EXPECT_FALSE(unit->m_Death);
    EXPECT_THAT(StartsSince(from), ElementsAre("Run", "Idling"));
    EXPECT_FALSE(unit->m_HealthBar->sceneObject()->activeSelf());
    RunFor(1.1f);
    EXPECT_TRUE(unit->m_HealthBar->sceneObject()->activeSelf());
    EXPECT_TRUE(unit->m_GoMesh->activeSelf());
    EXPECT_EQ(Track0(*unit), "Idling");
}

TEST_F(BattleHeroTest, ADeadUnitComesBackOneAndAHalfSecondsAfterARevive) {
    BattleHero* unit = MakeSkeletonUnit();
    unit->PlayAniDie();
    RunFor(kDead + 0.1f);
    ASSERT_FALSE(unit->m_GoMesh->activeSelf());
    unit->Revine();
    EXPECT_FALSE(unit->m_Death);
    RunFor(1.4f);
    EXPECT_FALSE(unit->m_GoMesh->activeSelf());
    RunFor(0.15f);
    EXPECT_TRUE(unit->m_GoMesh->activeSelf());
    EXPECT_EQ(Track0(*unit), "Idling");
}

// ---- Animator units

TEST_F(BattleHeroTest, AnAnimatorUnitRunsAndIdlesThroughItsControllerEvenWhenFrozen) {
    BattleHero* unit = MakeUnit(Info(kFigureKey, HeroAnimationType::ANIMATOR));
    herofigure::ClipJournal clips(unit->m_HeroAnimControl->mAnim.get());
    Freeze(*unit);
    unit->MoveTo({2, 0}, 0.6f);
    // Steps frame by frame, because the journal sees just the clip current at each sample and a
    // longer stride could miss a short one. 80 frames are 1.25 s, enough for the 0.6 s move and
    // the change to idle.
    for (int i = 0; i < 80; ++i) {
        RunFrames(1);
        clips.Sample();
    }
    EXPECT_THAT(clips.names, ElementsAre("C_run1_1", "C_run1_2", "C_run1_3", "C_idle"));
    // Hurts and deaths by their clip names.
    unit->RemoveBodyEffect(HeroBattleEffect::EFFECT_STUN);
    unit->PlayAniHurt();
    EXPECT_EQ(unit->m_HeroAnimControl->GetCurrentAnimation(), "D_stand_behit1");
    // Two units from home: it runs back (toward -x) before the dead pose.
    unit->PlayAniDie();
    EXPECT_EQ(unit->m_HeroAnimControl->GetCurrentAnimation(), "C_run2_1");
    RunFor(0.6f + kFrame);
    EXPECT_EQ(unit->m_HeroAnimControl->GetCurrentAnimation(), "C_dead");
    EXPECT_TRUE(unit->m_Death);
    RunFor(1);
    EXPECT_EQ(unit->m_HeroAnimControl->mAnim->currentClip()->name(), "C_dead");
    EXPECT_TRUE(unit->m_GoMesh->activeSelf());
}

// The order goes to a different component for each kind of unit: the SortingGroup on an animator
// figure, the skeleton renderer otherwise. The selection mark of the skeleton unit is placed one
// below it, 100 under 101, so it is drawn behind the body.
TEST_F(BattleHeroTest, AnAnimatorUnitSortsThroughItsFigureGroup) {
    BattleHero* unit = MakeUnit(Info(kFigureKey, HeroAnimationType::ANIMATOR));
    unit->SetLayerOrder(201);
    EXPECT_EQ(unit->m_AnimHeroAnimator->Get<engine::SortingGroup>()->sortingOrder(), 201);
    BattleHero* skeleton = MakeSkeletonUnit();
    skeleton->SetLayerOrder(101);
    EXPECT_EQ(skeleton->m_SkeletonAnimation->sortingOrder(), 101);
    EXPECT_EQ(skeleton->m_GoSelection->Get<engine::Renderer>()->sortingOrder(), 100);
}

// ---- Points and questions

TEST_F(BattleHeroTest, HitAndFirePointsAreMirroredByFacing) {
    struct Case {
        GameDirection facing;
        float sign;
    };
    for (const Case& c : {Case{GameDirection::LEFT, 1}, Case{GameDirection::RIGHT, -1}}) {
        BattleHero* unit = MakeSkeletonUnit(2);
        unit->SetInitPosition({1, 1}, true);
        unit->SetFacingDirection(c.facing);
        unit->m_GoPointGotHit->transform()->SetLocalPosition({0.2f, 0.9f, 0});
        const engine::Vec2 hit = unit->GetPointGotHit(EffectImpactPosition::BODY);
        EXPECT_NEAR(hit.x, 1 + c.sign * 0.2f, 1e-5f);
        EXPECT_NEAR(hit.y, 1.9f, 1e-5f);
        EXPECT_EQ(unit->GetPointGotHit(EffectImpactPosition::GROUND), (engine::Vec2{1, 1}));
        // The weapon bone wins over the fire marker, scaled by the unit.
        const engine::Vec2 fire = unit->GetPointFire();
        EXPECT_NEAR(fire.x, 1 + c.sign * 0.5f * 2, 1e-5f);
        EXPECT_NEAR(fire.y, 1 + 0.75f * 2, 1e-5f);
        EXPECT_EQ(unit->GetBattleSide(),
                  c.facing == GameDirection::LEFT ? GameDirection::RIGHT : GameDirection::LEFT);
    }
}

TEST_F(BattleHeroTest, AnAnimatorUnitFiresFromItsArrowOrElseItsMarker) {
    BattleHero* unit = MakeUnit(Info(kFigureKey, HeroAnimationType::ANIMATOR));
    unit->SetInitPosition({2, 0}, true);
    const engine::Vec3 arrow = unit->m_AnimHeroAnimator->FindChild("Arrow")->transform()->position();
    EXPECT_EQ(unit->GetPointFire(), (engine::Vec2{arrow.x, arrow.y}));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Arrowww Arrow"));
    // Destroyed immediately, so the lookup in the same frame no longer finds the arrow. The marker
    // is then used and mirrored for a unit facing right: 2 - 0.5 = 1.5.
    engine::DestroyImmediate(unit->m_AnimHeroAnimator->FindChild("Arrow"));
    unit->SetFacingDirection(GameDirection::RIGHT);
    unit->m_GoPointFire->transform()->SetLocalPosition({0.5f, 0.8f, 0});
    EXPECT_EQ(unit->GetPointFire(), (engine::Vec2{1.5f, 0.8f}));
}

// Index 1 and SKILL_2 select the skill range, 4 * 2 = 8. The other values tried, among them 0 and
// -1, fall back to the plain range, 1.5 * 2 = 3. Skill lookups outside the list give null.
TEST_F(BattleHeroTest, RangesSizesSlotsAndSkillsFollowTheDescription) {
    BattleHero* unit = MakeSkeletonUnit(2);
    EXPECT_FLOAT_EQ(unit->GetHeroAttackRange(1), 8);
    EXPECT_FLOAT_EQ(unit->GetHeroAttackRange(SkillNumber::SKILL_2), 8);
    EXPECT_FLOAT_EQ(unit->GetHeroAttackRange(SkillNumber::SKILL_3), 3);
    for (int index : {0, 2, -1}) EXPECT_FLOAT_EQ(unit->GetHeroAttackRange(index), 3) << index;
    EXPECT_EQ(unit->GetHeroSize(), (engine::Vec2{1.6f, 3.2f}));
    EXPECT_TRUE(unit->CheckIsOnSlotBattleField(1, 2));
    EXPECT_FALSE(unit->CheckIsOnSlotBattleField(2, 2));
    EXPECT_TRUE(unit->CheckIsOnSlotBattleField(HeroFieldInfo(1, 2)));
    EXPECT_NE(unit->GetHeroSkill(0), nullptr);
    EXPECT_EQ(unit->GetHeroSkill(1), nullptr);
    EXPECT_EQ(unit->GetHeroSkill(-1), nullptr);
    EXPECT_EQ(unit->GetStrDebugInfo(), "HeroKey: 301 Battle slot:2");
    // IsDeath answers from the hit points, whereas m_Death is set by the death sequence. The two
    // can differ, as they do here.
    unit->m_HeroBattleInfo->m_Hp = 0;
    EXPECT_TRUE(unit->IsDeath());
    EXPECT_FALSE(unit->m_Death);
}

// The bar lives under the canvas and not under the unit, so destroying the unit does not remove it
// by itself; DestroyHero has to. Refs are used because the plain pointers are dead after the
// frame.
TEST_F(BattleHeroTest, DestroyHeroTakesTheBarAndTheBodyEffectsAlong) {
    BattleHero* unit = MakeSkeletonUnit();
    auto info = std::make_shared<EffectInfo>(battleobjects::SpineEffect(battleobjects::kIce));
    info->m_AnimationName = "loop";
    BattleEffectData data;
    data.m_LstEffectInfo->push_back(info);
    unit->AddBodyEffect(HeroBattleEffect::EFFECT_FREEZE, data);
    engine::Ref<HealthBar> bar = unit->m_HealthBar;
    engine::Ref<BattleHero> ref(unit);
    unit->DestroyHero();
    RunFrames(1);
    EXPECT_FALSE(bar);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(pool->m_TransformPool->childCount() >= 1);
}

// ---- Developer placing

class RecordingSide : public IHeroDragDropListener {
public:
    void OnHeroDrag(engine::SceneObject* goHero) override { calls.push_back("drag " + goHero->name()); }
    void OnHeroDrop(engine::SceneObject* goHero) override { calls.push_back("drop " + goHero->name()); }
    void ClearHeroSelected() override { calls.push_back("clear"); }
    std::vector<std::string> calls;
};

TEST_F(BattleHeroTest, InDeveloperBattlesAUnitIsDraggedByItsBodyAndDroppedOnItsSide) {
    engine::SceneObject* cameraGo = engine::SceneObject::Create("MainCamera");
    cameraGo->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraGo->Add<engine::Camera>();
    camera->SetIsMain(true);
    camera->SetOrthographicSize(3.2f);  // 100 px a unit on the 1136 x 640 screen
    // The flag is needed while the units are made and is put back right after; the drag below
    // still works without it. It is a static, so leaving it set would carry over into later tests.
    Constants::DEBUG_BATTLE = true;
    BattleHero* unit = MakeSkeletonUnit();
    BattleHero* other = MakeSkeletonUnit();
    Constants::DEBUG_BATTLE = false;
    unit->sceneObject()->SetName("Hero_2");
    // The press has to hit this box. With the unit at x = 1 it spans 0.5 to 1.5, and the pointer
    // lands at 1.2.
    unit->sceneObject()->Add<engine::BoxCollider2D>()->SetSize({1, 2});
    other->SetInitPosition({-3, 0}, true);
    RecordingSide side;
    unit->m_HeroDragDropListener = &side;
    other->m_HeroDragDropListener = &side;
    unit->SetInitPosition({1, 0}, true);

    // Pressed 0.2 right of the unit's centre, moved by (1, 0.5), released.
    engine::Input::FeedPress({568 + 120, 320});
    RunFrames(1);
    // The old selection is cleared before the drag is reported, so a side never has two units
    // selected.
    EXPECT_THAT(side.calls, ElementsAre("clear", "drag Hero_2"));
    EXPECT_TRUE(unit->m_IsSelected);
    EXPECT_TRUE(unit->m_GoSelection->activeSelf());
    EXPECT_FALSE(other->m_IsSelected);
    // The pointer is now at (2.2, 0.5) in the world. The 0.2 between pointer and centre at the
    // press is kept, so the unit goes to x = 2 and does not jump to the pointer.
    engine::Input::FeedMove({568 + 220, 370});
    RunFrames(1);
    EXPECT_NEAR(unit->GetPosition().x, 2, 1e-4f);
    EXPECT_NEAR(unit->GetPosition().y, 0.5f, 1e-4f);
    engine::Input::FeedRelease();
    RunFrames(1);
    EXPECT_THAT(side.calls, ElementsAre("clear", "drag Hero_2", "drop Hero_2"));
    EXPECT_FALSE(unit->m_OnMouseDown);
    EXPECT_EQ(other->GetPosition(), (engine::Vec2{-3, 0}));
}

// The press falls on the screen centre, right over a unit with a collider, so the lack of a
// reaction is due to the mode in which the unit was made and not to a missed hit.
TEST_F(BattleHeroTest, OutsideDeveloperBattlesThePointerMovesNothing) {
    engine::SceneObject::Create("MainCamera")->Add<engine::Camera>()->SetIsMain(true);
    BattleHero* unit = MakeSkeletonUnit();
    unit->sceneObject()->Add<engine::BoxCollider2D>();
    RecordingSide side;
    unit->m_HeroDragDropListener = &side;
    engine::Input::FeedPress({568, 320});
    RunFrames(1);
    engine::Input::FeedMove({700, 400});
    RunFrames(1);
    EXPECT_TRUE(side.calls.empty());
    EXPECT_EQ(unit->GetPosition(), (engine::Vec2{0, 0}));
}

}  // namespace
