#pragma once
// A developer test battle's settings: the weapon the generated teams carry and a control effect the
// first two left test buttons add. The battle settings popup hands one to the battle scene.

class BattleTestConfig {
public:
    static constexpr int UNSET = -1;

    int m_WeaponId = UNSET;
    int m_ControlEffectId = UNSET;
};
