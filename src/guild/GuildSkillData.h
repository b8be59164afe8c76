#pragma once
// Guild skills and their icons (static tables "db_guild_skill", "db_guild_skill_icon"). Places 3, 7, 11
// and 15 hold the main skills (learned or not); the others normal skills with levels.
#include <string>
#include <utility>

enum class GuildSkillType : int { NONE = 0, ATTACK = 1, HP = 2, ARMOR = 3, MAIN = 4 };

class GuildSkillData {
public:
    static constexpr int kSkillCount = 16;
    static constexpr int kLocked = -1;

    GuildSkillData() = default;
    GuildSkillData(int skillId, int skillIndex, GuildSkillType skillType, int skillLevel, int skillMaxLevel,
                   int valueSkill, int costSpirit, int costPromotion, std::string skillName, std::string skillDesc)
        : m_SkillId(skillId), m_SkillIndex(skillIndex), m_GuildSkillType(skillType),
          m_SkillName(std::move(skillName)), m_SkilLDesc(std::move(skillDesc)), m_SkillLevel(skillLevel),
          m_SkillMaxLevel(skillMaxLevel), m_ValueSkill(valueSkill), m_CostSpirit(costSpirit),
          m_CostPromotion(costPromotion) {}
    GuildSkillData(int skillIndex, int skillLevel) : m_SkillIndex(skillIndex), m_SkillLevel(skillLevel) {}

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

    // Every fourth place from 3.
    static bool IsMainIndex(int skillIndex) { return skillIndex >= 0 && skillIndex % 4 == 3; }
    bool IsMain() const { return IsMainIndex(m_SkillIndex); }
    bool IsLocked() const { return m_SkillLevel < 0; }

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
