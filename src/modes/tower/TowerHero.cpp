/*
 * Walks an animated hero figure through a queue of points at constant speed. SetHeroInfo loads the
 * skeleton, scale and facing, and SetListDestination queues points and starts the first leg.
 * MoveToNextPoint prepares each leg, Update advances it, and on arrival Update calls
 * MoveToNextPoint again until the queue is empty. The callback then runs and Stop returns the
 * figure to idle. Positions are local to the parent, with z held at 0.
 */
#include "modes/tower/TowerHero.h"

#include <cmath>

#include "battle/record/HeroBattleInfo.h"
#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WorldSkeleton.h"
#include "frame/gates/GameDirection.h"

namespace {

constexpr float kFigureScale = 1.4f;

}  // namespace

void TowerHero::Awake() { m_Transform = transform(); }

void TowerHero::Start() { TakeState(); }

// The state belongs to the skeleton and is held here as a plain pointer. It is taken in Start and
// again after each skeleton load, so that it matches the current skeleton.
void TowerHero::TakeState() {
    m_AnimationState = m_SkeletonAnimation ? m_SkeletonAnimation->state() : nullptr;
}

void TowerHero::SetHeroInfo(std::shared_ptr<HeroBattleInfo> hi) {
    if (!hi) return;
    if (m_SkeletonAnimation) {
        ResourceHelper::LoadHeroSpine(*m_SkeletonAnimation, hi->m_HeroKey);
        m_Meshrender = engine::Ref<engine::Renderer>(m_SkeletonAnimation.get());
    }
    // Must follow the load and come before the idle animation, which plays through this pointer.
    TakeState();
    if (!m_AnimationState)
        engine::Debug::LogError("----- Error load spine hero: " + std::to_string(hi->m_HeroKey));
    const float s = hi->m_Scale * kFigureScale;
    // Facing right is made by mirroring on x. With m_Scale 1 the size is 1.4, so a right-facing
    // hero gets x -1.4 and y 1.4.
    const float x = hi->m_SpineFacingDirection == GameDirection::RIGHT ? -s : s;
    if (m_Transform) m_Transform->SetLocalScale({x, s, s});
    PlayAnimation(m_StrAniIdle, true);
}

void TowerHero::PlayAniIdle() { PlayAnimation(m_StrAniIdle, true); }
void TowerHero::PlayAniRun() { PlayAnimation(m_StrAniRun, true); }

// Everything plays on track 0, so a new animation replaces the one before it instead of mixing
// with it. Without a state the call does nothing.
void TowerHero::PlayAnimation(const std::string& aniName, bool loop) {
    if (m_AnimationState) m_AnimationState->SetAnimation(0, aniName, loop);
}

// Needs m_Meshrender, which SetHeroInfo takes from the skeleton.
void TowerHero::SetLayerOrder(int layerOrder) {
    if (m_Meshrender) m_Meshrender->SetSortingOrder(layerOrder);
}

void TowerHero::SetPosition(engine::Vec2 position) {
    if (m_Transform) m_Transform->SetLocalPosition({position.x, position.y, 0});
}

// New points go behind those still waiting. If the queue is empty even after this, the reach
// callback runs at once and the figure goes back to idle.
void TowerHero::SetListDestination(const std::vector<engine::Vec2>& lstPointDest) {
    m_LstPointDestination.insert(m_LstPointDestination.end(), lstPointDest.begin(), lstPointDest.end());
    PlayAniRun();
    MoveToNextPoint();
}

void TowerHero::MoveToNextPoint() {
    if (m_LstPointDestination.empty()) {
        if (m_ReachDestinationCallback) m_ReachDestinationCallback();
        Stop();
        return;
    }
    m_State = STATE_MOVE;
    m_PointDestination = m_LstPointDestination.front();
    m_LstPointDestination.erase(m_LstPointDestination.begin());
    const engine::Vec3 p = m_Transform ? m_Transform->localPosition() : engine::Vec3{};
    // Each leg is measured from where the figure stands now, so it need not start on an earlier
    // point.
    m_PointOrigin = {p.x, p.y};
    const float dx = m_PointDestination.x - m_PointOrigin.x, dy = m_PointDestination.y - m_PointOrigin.y;
    m_Distance = std::sqrt(dx * dx + dy * dy);
    m_Travelled = 0;
    const float seconds = m_Distance / SPEED_VALUE;
    // Splits the speed over the axes. From (0, 0) to (3, 4) the distance is 5 and the time 5 /
    // 6.1, about 0.82 seconds, giving velocities of 3.66 and 4.88. A leg of zero length gets zero
    // velocity instead of a division by zero, and the next Update counts it as reached.
    m_VelocityX = seconds > 0 ? dx / seconds : 0;
    m_VelocityY = seconds > 0 ? dy / seconds : 0;
}

void TowerHero::Update() {
    if (m_State != STATE_MOVE || !m_Transform) return;
    const float dt = engine::Time::deltaTime();
    // Arrival by the distance walked, then snapped onto the point: a point straight above or below
    // (same x) is reached too.
    m_Travelled += SPEED_VALUE * dt;
    // At most one point is reached in a frame. Distance walked beyond it is not carried over,
    // since the next leg starts counting from 0.
    if (m_Travelled >= m_Distance) {
        m_Transform->SetLocalPosition({m_PointDestination.x, m_PointDestination.y, 0});
        MoveToNextPoint();
        return;
    }
    const engine::Vec3 p = m_Transform->localPosition();
    m_Transform->SetLocalPosition({p.x + m_VelocityX * dt, p.y + m_VelocityY * dt, 0});
}

// Drops all waiting points and leaves the figure where it is. It does not run the reach callback,
// so a walk cut short by this call is not reported as finished.
void TowerHero::Stop() {
    PlayAnimation(m_StrAniIdle, true);
    m_LstPointDestination.clear();
    m_VelocityX = m_VelocityY = 0;
    m_State = STATE_IDLE;
}

void TowerHero::FaceLeft() {
    if (m_GoMesh) m_GoMesh->transform()->SetLocalScale({-1, 1, 1});
}

void TowerHero::FaceRight() {
    if (m_GoMesh) m_GoMesh->transform()->SetLocalScale({1, 1, 1});
}
