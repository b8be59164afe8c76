#pragma once
// A static stat set of a hero; the static tables fill every field.

class HeroPoint {
public:
    int m_Hp = 0;
    int m_Attack = 0;
    int m_Armor = 0;
    int m_Speed = 0;
    float m_SkillDamage = 0;
    float m_Precision = 0;
    float m_Block = 0;
    float m_Crit = 0;
    float m_CritDamage = 0;
    float m_ArmorBreak = 0;
    float m_ControlImmune = 0;
    float m_ReduceDamage = 0;
    float m_HolyDamage = 0;
};
