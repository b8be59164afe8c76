/*
 * Times the veil: PlayAnimation arms the timer, Update starts the closing animation, and its end
 * event comes back through a named receiver. AnimatorListener hands the same event to a callback
 * instead.
 */
#include "battle/units/BlackVeilEffect.h"

#include "engine/Animator.h"
#include "engine/Time.h"

void BlackVeilEffect::Awake() {
    AddReceiver("AnimationDone", [this](const engine::ReceiverArg&) { AnimationDone(); });
}

void BlackVeilEffect::PlayAnimation(float timeshow) {
    tmpTime = 0;
    m_TimeShow = timeshow;
    if (m_Animator) m_Animator->Play("BlackVeilAni");
}

void BlackVeilEffect::Update() {
    if (m_TimeShow == 0) return;
    tmpTime += engine::Time::deltaTime();
    if (tmpTime < m_TimeShow) return;
    // Disarms the timer, so the closing animation starts once.
    m_TimeShow = 0;
    if (m_Animator) m_Animator->Play("BlackSkillEnd");
}

void BlackVeilEffect::AnimationDone() { PoolThis(); }

void AnimatorListener::Awake() {
    AddReceiver("AnimationDone", [this](const engine::ReceiverArg&) { AnimationDone(); });
}

void AnimatorListener::AnimationDone() {
    if (m_AnimationDoneCb) m_AnimationDoneCb();
}
