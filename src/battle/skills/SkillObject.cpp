/*
 * Drives a pooled object that flies to a point or stays in place for a while, then returns itself
 * to the pool. LoadSkillData comes first, because layer, speed and rotation are all read from the
 * record it stores. Flights go through Fly, which starts a tween and a timed return; Delay uses
 * the same return without a move. Update runs the timer that keeps the object's layer in step with
 * the heroes around it. SpineReload separately restarts a skeleton's animation whenever its
 * component is enabled.
 */
#include "battle/skills/SkillObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/BattleResourceHelper.h"
#include "battle/units/BattleHero.h"
#include "engine/AnimationState.h"
#include "engine/Debug.h"
#include "engine/Skeleton.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/WorldSkeleton.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"

SkillObject::SkillObject() = default;
SkillObject::~SkillObject() = default;

// Null both without a skeleton component and without a loaded state, so callers need one test.
engine::AnimationState* SkillObject::SpineState() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->state() : nullptr;
}

// A sprite path takes precedence, and the Spine skeleton is loaded only without one. The scale is
// applied in both cases.
void SkillObject::LoadSkillData(const SkillObjectInfo& info) {
    m_SkillObjInfo = info;
    engine::Debug::Log("====================== " + info.m_PathSprite);
    if (Utils::IsStringEmpty(info.m_PathSprite)) {
        m_ItemIdentity = info.m_PathSpineSkeleton;
        BattleResourceHelper::LoadBattleSkillSpine(m_SkeletonAnimation.get(), info.m_PathSpineSkeleton);
        if (!SpineState()) engine::Debug::Log("-- Error load spine obj: " + info.m_PathSpineSkeleton);
    } else if (m_SpriteRender) {
        m_SpriteRender->SetSprite(BattleResourceHelper::LoadBattleSkillSprite(info.m_PathSprite));
    }
    SetScale(info.m_Scale);
}

// Each renderer whose path is set gets the order. GetLayerOrder reads the sprite's first, and with
// both set the two agree after this call.
void SkillObject::SetLayerOrder(int order) {
    if (!m_SkillObjInfo.m_PathSprite.empty() && m_SpriteRender) m_SpriteRender->SetSortingOrder(order);
    if (!m_SkillObjInfo.m_PathSpineSkeleton.empty() && m_SkeletonAnimation) {
        m_SkeletonAnimation->SetSortingOrder(order);
    }
}

int SkillObject::GetLayerOrder() const {
    if (!m_SkillObjInfo.m_PathSprite.empty()) return m_SpriteRender ? m_SpriteRender->sortingOrder() : 0;
    if (!m_SkillObjInfo.m_PathSpineSkeleton.empty() && m_SkeletonAnimation) {
        return m_SkeletonAnimation->sortingOrder();
    }
    return 0;
}

void SkillObject::PlayAnimationLoop(const std::string& aniName) {
    engine::AnimationState* state = SpineState();
    if (!state) {
        engine::Debug::Log("------- NULL spine animation state");
        return;
    }
    // Clears what the previous animation left on the bones and slots, which matters for an object
    // reused from the pool.
    m_SkeletonAnimation->skeleton()->SetToSetupPose();
    state->SetAnimation(0, aniName, true);
}

// Uses the current position, so the object must be placed before this is called. A run of (3, 4)
// is 5 long, and a speed factor of 2 halves the time. Factors of 0 or less count as 1, which keeps
// the division valid.
float SkillObject::FlightTime(engine::Vec2 target) const {
    const engine::Vec2 from = GetPosition();
    const float distance = std::hypot(target.x - from.x, target.y - from.y);
    const float factor = m_SkillObjInfo.m_SpeedFactor > 0 ? m_SkillObjInfo.m_SpeedFactor : 1;
    return distance / (factor * VELOCITY_OBJECT_CAST);
}

float SkillObject::MoveTo(engine::Vec2 target, bool rotate) { return MoveToAfterDelay(0, target, rotate); }

float SkillObject::MoveToAfterDelay(float delay, engine::Vec2 target, bool rotate) {
    const float time = FlightTime(target);
    Fly(delay, target, rotate, time);
    return time + delay;
}

// The caller sets the duration, so the speed factor plays no part.
void SkillObject::MoveTo2(engine::Vec2 target, bool rotate, float duration) {
    Fly(0, target, rotate, duration);
}

void SkillObject::MoveToAfterDelay2(float delay, engine::Vec2 target, bool rotate, float duration) {
    Fly(delay, target, rotate, duration);
}

void SkillObject::Fly(float delay, engine::Vec2 target, bool rotate, float duration) {
    StartCoroutine(HideMeshFor(delay));
    const engine::Vec2 from = GetPosition();
    if (rotate) {
        const float angle =
            std::atan2(target.y - from.y, target.x - from.x) * 180 / std::numbers::pi_v<float>;
        // The initial rotation makes up for the way the art points. Flying from (0, 0) to (-2, 2)
        // is 135 degrees, and an initial 10 makes it 145.
        SetRotation(m_SkillObjInfo.m_RotationInitDegree + angle);
    }
    engine::Transform* t = transform();
    const engine::Transform* parent = t->parent();
    // The tween moves the local position, so a target in world coordinates is first converted to
    // the parent's space. Without a parent the two are the same.
    const engine::Vec3 local =
        parent ? parent->InverseTransformPoint({target.x, target.y, 0}) : engine::Vec3{target.x, target.y, 0};
    // Linear easing keeps the speed constant, as FlightTime assumes.
    engine::tween::LocalMove(t, local, duration).SetEase(engine::Ease::Linear);
    PoolAfter(duration);
}

engine::Routine SkillObject::HideMeshFor(float delay) {
    engine::SceneObject* mesh = m_GoMesh.get();
    if (mesh) mesh->SetActive(false);
    co_await engine::WaitForSeconds{delay};
    // Fetched again after the wait, because the mesh may have gone in the meantime.
    if (engine::SceneObject* again = m_GoMesh.get()) again->SetActive(true);
}

void SkillObject::Delay(float seconds) {
    StartCoroutine(HideMeshFor(0));
    PoolAfter(seconds);
}

void SkillObject::PoolAfter(float seconds) { StartCoroutine(PoolAfterRoutine(seconds)); }

engine::Routine SkillObject::PoolAfterRoutine(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    PoolThis();
}

void SkillObject::SetListHeroToCheckLayerOrder(const std::vector<BattleHero*>& heroes, float duration) {
    std::vector<BattleHero*> sorted;
    for (BattleHero* hero : heroes) {
        if (hero) sorted.push_back(hero);
    }
    // Highest y first, so that in the timer's loop the last hero that matches is the nearest one
    // above the object.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](BattleHero* a, BattleHero* b) { return a->GetPosition().y > b->GetPosition().y; });
    m_ListHeroCheckOrder.assign(sorted.begin(), sorted.end());
    // Replaces any earlier timer. The callback captures this, and the timer is held by the object
    // itself.
    m_ActionCheckLayerOrder = std::make_unique<ActionRepeatTimer>(
        0.01f, duration,
        [this] {
            // Starts from the current order, which stays if no hero stands higher. With heroes at
            // y 3, 2 and 1 on layers 10, 20 and 30, an object at 1.5 ends on 21: in front of the
            // second hero and behind the third.
            int order = GetLayerOrder();
            const float y = GetPosition().y;
            for (const auto& hero : m_ListHeroCheckOrder) {
                if (hero && hero->GetPosition().y > y) order = hero->GetLayerOrder() + 1;
            }
            SetLayerOrder(order);
        },
        ActionRepeatTimer::MyAction{});
}

void SkillObject::Update() {
    if (m_ActionCheckLayerOrder) m_ActionCheckLayerOrder->UpdateTimer(engine::Time::deltaTime());
}

void SkillObject::OnGoIntoPool() {
    BattleObject::OnGoIntoPool();
    // A tween left running would go on moving the object after it is taken from the pool again.
    engine::Tweens::KillAll(transform());
}

void SpineReload::OnEnable() {
    engine::AnimationState* state = anim ? anim->state() : nullptr;
    if (!state) return;
    engine::TrackEntry* current = state->GetCurrent(0);
    // Copied before Initialize, which rebuilds the state and drops its tracks. With nothing
    // playing, the starting animation is used instead.
    const std::string name = current ? current->animationName() : anim->startingAnimation();
    anim->Initialize();
    // The state is fetched anew because the earlier pointer belongs to the time before Initialize.
    // The animation restarts on track 0 without looping, and an empty name starts nothing.
    if (engine::AnimationState* fresh = anim->state(); fresh && !name.empty()) {
        fresh->SetAnimation(0, name, false);
    }
}
