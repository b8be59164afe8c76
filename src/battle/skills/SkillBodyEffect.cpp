/*
 * Keeps a skeleton or template effect attached to a unit. One of the loaders supplies the picture
 * and SetHeroAttachedOn supplies the unit and offsets; from then on Update refreshes the position,
 * while a timer made in Start refreshes the drawing order. Both read the unit anew through
 * m_BattleHero, so clearing that reference in PoolThis stops the following.
 */
#include "battle/skills/SkillBodyEffect.h"

#include "battle/BattleResourceHelper.h"
#include "battle/units/BattleHero.h"
#include "battle/units/PrefabEffectCallBack.h"
#include "engine/AnimationState.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/WorldSkeleton.h"
#include "frame/timers/ActionRepeatTimer.h"

engine::AnimationState* SkillBodyEffect::SpineState() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->state() : nullptr;
}

bool SkillBodyEffect::LoadSpine(const std::string& pathSpine, const std::string& keyToPool) {
    m_ItemIdentity = keyToPool;
    // Looked up among the children only while unset, then kept for later loads.
    if (!m_SkeletonAnimation)
        m_SkeletonAnimation =
            engine::Ref<engine::WorldSkeleton>(sceneObject()->FindInChildren<engine::WorldSkeleton>(true));
    BattleResourceHelper::LoadHeroBodyEffectSpine(m_SkeletonAnimation.get(), pathSpine);
    if (!SpineState()) {
        engine::Debug::LogError("-- Error load hero body spine eff: " + pathSpine);
        return false;
    }
    return true;
}

// A template without a body callback still counts as loaded; it just gets no link back to this
// effect.
bool SkillBodyEffect::LoadPrefabEffect(const std::string& pathPrefab, const std::string& keyToPool) {
    m_ItemIdentity = keyToPool;
    engine::SceneObject* effect = BattleResourceHelper::LoadEffectSkillPrefab(pathPrefab, m_GoScale.get());
    if (!effect) return false;
    if (auto* cb = effect->FindInChildren<PrefabEffectBodyCallback>(true)) {
        cb->mCallBack = engine::Ref<SkillBodyEffect>(this);
    }
    return true;
}

void SkillBodyEffect::PlayAnimationLoop(const std::string& aniStart, const std::string& aniLoop) {
    engine::AnimationState* state = SpineState();
    if (!state) return;
    // Both animations use track 0, so the loop queues behind the start animation instead of
    // playing over it.
    state->SetAnimation(0, aniStart, false);
    state->AddAnimation(0, aniLoop, true, 0);
}

void SkillBodyEffect::PlayAnimationLoop(const std::string& aniName) {
    if (engine::AnimationState* state = SpineState()) state->SetAnimation(0, aniName, true);
}

void SkillBodyEffect::SetLayerOrder(int order) {
    // The timer calls this repeatedly, so the order is written only when it differs. Without a
    // skeleton, as for a template effect, nothing happens.
    if (m_SkeletonAnimation && m_SkeletonAnimation->sortingOrder() != order) {
        m_SkeletonAnimation->SetSortingOrder(order);
    }
}

int SkillBodyEffect::GetLayerOrder() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->sortingOrder() : 0;
}

// Defined here, where ActionRepeatTimer is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
SkillBodyEffect::SkillBodyEffect() = default;
SkillBodyEffect::~SkillBodyEffect() = default;

void SkillBodyEffect::Start() {
    // Capturing this is sound because the effect owns the timer. A unit at order 200 with offset
    // 11 gives 211.
    m_ActionUpdateOrder = std::make_unique<ActionRepeatTimer>(0.01f, [this] {
        if (BattleHero* hero = m_BattleHero.get()) SetLayerOrder(hero->GetLayerOrder() + m_OffsetOrder);
    });
}

void SkillBodyEffect::Update() {
    if (m_ActionUpdateOrder) m_ActionUpdateOrder->UpdateTimer(engine::Time::deltaTime());
    ForceffectAttachToHero();
}

void SkillBodyEffect::SetHeroAttachedOn(BattleHero* hero, engine::Vec2 offset, int offsetOrder) {
    m_BattleHero = engine::Ref<BattleHero>(hero);
    m_OffsetEffect = offset;
    m_OffsetOrder = offsetOrder;
    // A null unit detaches the effect and leaves its facing and position as they were.
    if (hero) SetFacingDirection(hero->GetFacingDirection());
    ForceffectAttachToHero();
}

void SkillBodyEffect::ForceffectAttachToHero() {
    BattleHero* hero = m_BattleHero.get();
    if (!hero) return;
    const engine::Vec2 p = hero->GetPosition();
    // The x offset is written for a unit facing left. With offset 0.5 and the unit at x 3, the
    // effect stands at 3.5 facing left and 2.5 otherwise.
    const float dx = hero->GetFacingDirection() == GameDirection::LEFT ? m_OffsetEffect.x : -m_OffsetEffect.x;
    SetPosition({p.x + dx, p.y + m_OffsetEffect.y});
}

void SkillBodyEffect::PoolThis() {
    BattleObject::PoolThis();
    m_BattleHero = nullptr;
}
