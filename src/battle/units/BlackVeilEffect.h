#pragma once
// The darkening veil over the field while a unit casts its second skill: "BlackVeilAni" for the show
// time, then "BlackSkillEnd", whose end event gives the veil back to the pool.
#include <functional>

#include "battle/screens/MonoPoolItem.h"

namespace engine {
class Animator;
}

class BlackVeilEffect : public MonoPoolItem {
public:
    engine::Ref<engine::Animator> m_Animator;
    float tmpTime = 0;
    float m_TimeShow = 0;  // 0: no end pending

    void Awake() override;
    void Update() override;
    void PlayAnimation(float timeshow);
    void AnimationDone();
};

// Passes an animation's end event on to its owner.
class AnimatorListener : public engine::Behaviour {
public:
    std::function<void()> m_AnimationDoneCb;

    void Awake() override;
    void AnimationDone();
};
