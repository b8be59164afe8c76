#include "battle/skills/SkillBodyEffect.h"

#include "battle/BattleResourceHelper.h"
#include "battle/units/PrefabEffectCallBack.h"
#include "engine/AnimationState.h"
#include "engine/Debug.h"
#include "engine/WorldSkeleton.h"

engine::AnimationState* SkillBodyEffect::SpineState() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->state() : nullptr;
}

bool SkillBodyEffect::LoadSpine(const std::string& pathSpine, const std::string& keyToPool) {
    m_ItemIdentity = keyToPool;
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
    state->SetAnimation(0, aniStart, false);
    state->AddAnimation(0, aniLoop, true, 0);
}

void SkillBodyEffect::PlayAnimationLoop(const std::string& aniName) {
    if (engine::AnimationState* state = SpineState()) state->SetAnimation(0, aniName, true);
}

void SkillBodyEffect::SetLayerOrder(int order) {
    if (m_SkeletonAnimation && m_SkeletonAnimation->sortingOrder() != order) {
        m_SkeletonAnimation->SetSortingOrder(order);
    }
}

int SkillBodyEffect::GetLayerOrder() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->sortingOrder() : 0;
}

void SkillBodyEffect::PoolThis() { BattleObject::PoolThis(); }
