#pragma once
// Guild skills and their icons (static tables "db_guild_skill", "db_guild_skill_icon").
#include <string>

enum class GuildSkillType : int { NONE = 0, ATTACK = 1, HP = 2, ARMOR = 3, MAIN = 4 };

class GuildSkillData {
public:
    int m_SkillId = -1;
    int m_SkillIndex = -1;  // which guild skill
    GuildSkillType m_GuildSkillType = GuildSkillType::NONE;
    std::string m_SkillName;
    std::string m_SkilLDesc;
    int m_SkillLevel = -1;
    int m_SkillMaxLevel = 30;
    int m_ValueSkill = -1;
    int m_CostSpirit = -1;
    int m_CostPromotion = -1;

    // The table's skill type number: 1 ATTACK, 2 ARMOR, 3 HP, 4 MAIN, others NONE.
    static GuildSkillType TypeOfTableValue(int value) {
        switch (value) {
            case 1:
                return GuildSkillType::ATTACK;
            case 2:
                return GuildSkillType::ARMOR;
            case 3:
                return GuildSkillType::HP;
            case 4:
                return GuildSkillType::MAIN;
            default:
                return GuildSkillType::NONE;
        }
    }
};

class GuildSkillIcon {
public:
    int m_SkillIndex = -1;
    std::string m_PathSkillOn;
    std::string m_PathSkillOff;
};
