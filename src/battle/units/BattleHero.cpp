#include "battle/units/BattleHero.h"

#include <cmath>

#include "battle/record/HeroBattleInfo.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/HealthBar.h"
#include "engine/AnimationState.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WorldSkeleton.h"
#include "frame/ActionRepeatTimer.h"
#include "frame/SettingManager.h"

BattleHero::BattleHero() = default;
BattleHero::~BattleHero() = default;

void BattleHero::Start() {
    m_TimerCheckHpAndRage = std::make_unique<ActionRepeatTimer>(0.1f, [this] { UpdateHpAndRageToBar(); });
}

void BattleHero::Update() {
    if (m_TimerCheckHpAndRage) m_TimerCheckHpAndRage->UpdateTimer(engine::Time::deltaTime());
}

engine::Vec2 BattleHero::GetPosition() const {
    const engine::Vec3 p = transform()->position();
    return {p.x, p.y};
}

void BattleHero::SetFacingDirection(GameDirection direction) {
    engine::SceneObject* mesh = m_GoMesh.get();
    if (!mesh) return;
    engine::Vec3 scale = mesh->transform()->localScale();
    scale.x = std::fabs(scale.x);
    if (direction == GameDirection::RIGHT) scale.x = -scale.x;
    mesh->transform()->SetLocalScale(scale);
}

GameDirection BattleHero::GetFacingDirection() const {
    engine::SceneObject* mesh = m_GoMesh.get();
    return mesh && mesh->transform()->localScale().x < 0 ? GameDirection::RIGHT : GameDirection::LEFT;
}

engine::Vec2 BattleHero::GetPointHeathBar() const {
    const engine::Vec2 p = GetPosition();
    return {p.x + m_PointHealthBar.x, p.y + m_PointHealthBar.y};
}

void BattleHero::SetLayerOrder(int order) {
    m_OrderInLayer = order;
    if (m_SkeletonAnimation) m_SkeletonAnimation->SetSortingOrder(order);
}

bool BattleHero::IsDeath() const { return !m_HeroBattleInfo || m_HeroBattleInfo->m_Hp <= 0; }

std::shared_ptr<BaseSkill> BattleHero::GetFirstSkill() const {
    return m_HeroBattleInfo ? m_HeroBattleInfo->GetSkill(0) : nullptr;
}

engine::AnimationState* BattleHero::SpineState() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->state() : nullptr;
}

void BattleHero::PlayAnimation(const std::string& aniName, bool loop) {
    engine::AnimationState* state = SpineState();
    if (m_Death || !state) return;
    engine::TrackEntry* current = state->GetCurrent(0);
    const bool same = current && current->animationName() == aniName;
    if (IsBodyFreezeByEffect() && (same || aniName != m_StrAniDie)) return;
    if (!same) state->SetAnimation(0, aniName, loop);
    SetAnimationTimeScale(1);
}

void BattleHero::PlayAniIdle() { PlayAnimation(m_StrAniIdle, true); }

void BattleHero::SetAnimationTimeScale(float scale) {
    engine::AnimationState* state = SpineState();
    if (!state) return;
    if (scale == 1) {
        switch (SettingManager::GetLastTimeScale()) {
            case 2:
                scale = 0.5f;
                break;
            case 3:
                scale = 0.33333334f;
                break;
            default:
                break;
        }
    }
    m_AnimationTimeScale = scale;
    state->SetTimeScale(scale);
}

void BattleHero::UpdateHpAndRageToBar() {
    HealthBar* bar = m_HealthBar.get();
    if (!bar || !m_HeroBattleInfo) return;
    const HeroBattleInfo& info = *m_HeroBattleInfo;
    // Team-2 units keep maxima of 0: no ratio then.
    bar->SetHeathBarValue(info.m_HpMax > 0 ? info.m_Hp / info.m_HpMax : (info.m_Hp > 0 ? 1.0f : 0.0f));
    bar->SetRageBarValue(info.m_RageMax > 0 ? info.m_Rage / info.m_RageMax : 0.0f);
}
