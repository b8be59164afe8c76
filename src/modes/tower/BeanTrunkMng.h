#pragma once
// The trunk art of the two tower maps: the one shown is drawn on top and fades in.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class AlphaController;

class BeanTrunk : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.4f;

    void FadeIn();

    engine::Ref<AlphaController> m_AlphaController;
};

class BeanTrunkMng : public engine::Behaviour {
public:
    void SwitchTrunkEasy();
    void SwitchTrunkHard();
    void SetTrunkEasy();
    void SetTrungHard();

    engine::Ref<BeanTrunk> m_TrunkEasy;
    engine::Ref<BeanTrunk> m_TrunkHard;

private:
    static void Switch(BeanTrunk* shown, BeanTrunk* hidden);
};
