#pragma once
// A pet: a catalogue pet (a clone of the static pet table with its name, active skill, activation cost
// and passive-buff tables) or one of the player's pets (id, level, tier and power from the pet list).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One buff of one passive-skill level.
class BuffData {
public:
    BuffData() = default;
    BuffData(std::string buffKey, float buffValue) : m_BuffKey(std::move(buffKey)), m_BuffValue(buffValue) {}

    std::string m_BuffKey;  // the buff kind ("atk", "hp", ...)
    float m_BuffValue = 0;
};

// All buffs that one level of one passive skill grants.
class PetPassiveBuff {
public:
    std::vector<BuffData> m_LstBuffData;
};

// Buff values summed by key, and their wording.
class PetBuffDescription {
public:
    // Keys compared exactly; iteration in key order.
    std::map<std::string, float> m_HtbBuff;

    void AddListBuffData(const std::vector<BuffData>& lstBuff);
    void AddHtbBuffData(const std::map<std::string, float>& htb);
    // "MISC_2_BONUS_STRONG", "\n", then "{name} : {value}" per key joined by ", ".
    std::string GetStringDescription() const;
    // By the lower-cased key; an unknown key gives the key itself.
    static std::string GetNameForPetAuraKey(const std::string& key);
    static std::string GetIconForPetAuraKey(const std::string& key);
    static std::string GetStringPointAuraForPet(const std::string& key, float value);
};

class PetModel {
public:
    static constexpr int MAX_TIER = 4;

    PetModel() = default;
    // Note the order: tier before level.
    PetModel(int64_t petId, int64_t tier, int64_t level, int64_t power)
        : m_PetId(static_cast<int>(petId)),
          m_Level(static_cast<int>(level)),
          m_Tier(static_cast<int>(tier)),
          m_Power(static_cast<int>(power)) {}
    PetModel(int petId, std::string name, std::string pathImage, bool activated, int costActivate)
        : m_PetName(std::move(name)),
          m_PetId(petId),
          m_Activated(activated),
          m_PathImage(std::move(pathImage)),
          m_CostActivate(costActivate) {}
    virtual ~PetModel() = default;

    std::string m_PetName;
    int m_PetId = -1;
    bool m_Activated = false;  // the player owns this pet
    int m_Level = 1;
    std::string m_PathImage;
    int m_Tier = 1;
    int m_Power = 0;
    int m_CostActivate = 320;
    float mp_Rage = 0;
    float mp_RageMax = 100;
    int m_ActiveSkillId = 11;  // the active skill at level 1
    // Passive-skill levels; 0 = not open.
    int m_Skill1Level = 1;
    int m_Skill2Level = 0;
    int m_Skill3Level = 0;
    int m_Skill4Level = 0;
    // Ruin levels; 0 = not open.
    int m_Ruin1Level = 0;
    int m_Ruin2Level = 0;
    int m_Ruin3Level = 0;
    // Per passive skill, one entry per level (entry 0 = level 1). Shared by clones.
    using PassiveList = std::shared_ptr<std::vector<PetPassiveBuff>>;
    PassiveList m_ListPassive1Buff = std::make_shared<std::vector<PetPassiveBuff>>();
    PassiveList m_ListPassive2Buff = std::make_shared<std::vector<PetPassiveBuff>>();
    PassiveList m_ListPassive3Buff = std::make_shared<std::vector<PetPassiveBuff>>();
    PassiveList m_ListPassive4Buff = std::make_shared<std::vector<PetPassiveBuff>>();

    // The level cap of a tier: tier x 30 below MAX_TIER, 180 at it.
    static int GetMaxLevel(int tier) { return tier >= MAX_TIER ? 180 : tier * 30; }
    // The level has reached the tier's cap and the tier is below MAX_TIER.
    bool CanEvolve() const { return m_Level >= GetMaxLevel(m_Tier) && m_Tier < MAX_TIER; }
    // Levels of skill 1-4 and ruin 1-3 by number; 0 for another number.
    int GetSkillLevel(int skillId) const;
    void SetSkillLevel(int skillId, int level);
    int GetRuinLevel(int ruinId) const;
    // Ruin 1, 2 or 3; any other id is logged and changes nothing.
    void SetRuinLevel(int ruinId, int ruinLevel);
    bool HasMaxPetSkillBuff() const;
    // Level 1, tier 1, skill 1 at level 1, the other skills and the ruins closed.
    void ResetToNewBornState();
    // The buffs of level skillLevel of passive skill skillIndex (0-3); empty when there is no such level.
    PetBuffDescription GetPassiveBuffDescription(int skillIndex, int skillLevel) const;
    // Member-wise copy: the passive lists stay shared.
    virtual std::shared_ptr<PetModel> Clone() const { return std::make_shared<PetModel>(*this); }
};
