/*
 * Loads a skeleton into a pooled battle object, plays animations on its track 0 and sends the
 * object back to the pool when a one-shot animation completes. The play calls start nothing until
 * the skeleton has an animation state, which LoadSpine checks for. m_AniNamePlayOne links playing
 * and pooling: PlayAnimationOne sets it, PlayAnimationLoop clears it, and the handler added by
 * Subscribe compares it with the animation that completed.
 */
#include "battle/skills/SkillSpineEffect.h"

#include "battle/BattleResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/Debug.h"
#include "engine/Skeleton.h"
#include "engine/WorldSkeleton.h"
#include "frame/utils/Utils.h"

engine::AnimationState* SkillSpineEffect::SpineState() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->state() : nullptr;
}

void SkillSpineEffect::Start() { Subscribe(); }

// One handler per animation state: loading again makes a new state, which gets its own.
void SkillSpineEffect::Subscribe() {
    engine::AnimationState* state = SpineState();
    // A weak pointer to a destroyed state locks to null, so a new state passes this test. The same
    // state is skipped, otherwise one completion would run PoolThis twice.
    if (!state || m_Subscribed.lock().get() == state) return;
    // The handler may outlive the effect, so it holds a Ref that it can test instead of a bare
    // this.
    state->onComplete.AddListener([self = engine::Ref<SkillSpineEffect>(this)](engine::TrackEntry* entry) {
        // An empty name means a loop is playing; its completed cycles must not pool the object.
        if (!self || !entry || self->m_AniNamePlayOne.empty()) return;
        if (entry->animationName() == self->m_AniNamePlayOne) self->PoolThis();
    });
    m_Subscribed = state->weak_from_this();
}

bool SkillSpineEffect::LoadSpine(const std::string& pathSpine, const std::string& keyToPool) {
    // Set before the load can fail, so the object has its pool key even when false is returned.
    m_ItemIdentity = keyToPool;
    if (!m_SkeletonAnimation)
        m_SkeletonAnimation =
            engine::Ref<engine::WorldSkeleton>(sceneObject()->FindInChildren<engine::WorldSkeleton>(true));
    BattleResourceHelper::LoadBattleSkillSpine(m_SkeletonAnimation.get(), pathSpine);
    if (!SpineState()) {
        engine::Debug::LogError("-- Error load spine eff: " + pathSpine);
        return false;
    }
    Subscribe();
    return true;
}

void SkillSpineEffect::PlayAnimationOne(const std::string& aniName) {
    m_AniNamePlayOne = aniName;
    engine::AnimationState* state = SpineState();
    if (!state) return;
    Subscribe();
    // Back to the setup pose first, so that bones and slots the new animation does not key keep
    // nothing from the last one.
    m_SkeletonAnimation->skeleton()->SetToSetupPose();
    state->SetAnimation(0, aniName, false);
}

void SkillSpineEffect::PlayAnimationLoop(const std::string& aniName) {
    m_AniNamePlayOne.clear();
    engine::AnimationState* state = SpineState();
    if (!state) return;
    m_SkeletonAnimation->skeleton()->SetToSetupPose();
    state->SetAnimation(0, aniName, true);
}

engine::Routine SkillSpineEffect::DelayPlayAnimationOne(std::string aniName, float delay) {
    // The name is a by-value parameter, so the coroutine still owns it after the wait.
    co_await engine::WaitForSeconds{delay};
    PlayAnimationOne(aniName);
}

engine::Routine SkillSpineEffect::DelayPlayAnimationLoop(std::string aniName, float delay) {
    co_await engine::WaitForSeconds{delay};
    PlayAnimationLoop(aniName);
}

void SkillSpineEffect::SetAnimationTimeScale(float speed) {
    if (engine::AnimationState* state = SpineState()) state->SetTimeScale(speed);
}

void SkillSpineEffect::SetSortingLayer(const std::string& layer) {
    if (m_SkeletonAnimation) m_SkeletonAnimation->SetSortingLayer(layer);
}

void SkillSpineEffect::SetLayerOrder(int order) {
    if (!m_SkeletonAnimation) {
        engine::Debug::Log("----- Null MeshRender in Skill Spine Effect");
        return;
    }
    m_SkeletonAnimation->SetSortingOrder(order);
}

int SkillSpineEffect::GetLayerOrder() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->sortingOrder() : 0;
}
