#pragma once
// The attack animation over the stage the heroes fight while idle.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SpineObject;

class SpineAttack : public engine::Behaviour {
public:
    static constexpr const char* kAnimation = "attacking_camp";
    static constexpr const char* kSkeletonData = "Spine/Campaign/AttackCamp_SkeletonData";

    // Loops the attack animation.
    void SetAttack();

    engine::Ref<SpineObject> m_SpineObject;
};
