#pragma once
// The client's record of one hero: a static-table template, one of the player's heroes (a clone of
// its template filled from the server's PbHero), or a hero of another team, an enemy or a test battle.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"

namespace pbdson {
class PbBodyPart;
class PbHero;
}  // namespace pbdson

class EpicEquipment;
class ItemArtifact;
class ItemModel;

enum class SkillType : int { NORMAL = 0, LEGEND = 1 };

class HeroModel {
public:
    static constexpr int HERO_KEY_PUPPET_SHADOW_9_STAR = 310;
    static constexpr int HERO_KEY_PUPPET_FORTRESS_9_STAR = 311;
    static constexpr int HERO_KEY_PUPPET_ABYSS_9_STAR = 312;
    static constexpr int HERO_KEY_PUPPET_FOREST_9_STAR = 313;
    static constexpr int HERO_KEY_PUPPET_DARK_9_STAR = 314;
    static constexpr int HERO_KEY_PUPPET_LIGHT_9_STAR = 315;
    static constexpr int HERO_KEY_PUPPET_SHADOW_10_STAR = 322;
    static constexpr int HERO_KEY_PUPPET_FORTRESS_10_STAR = 323;
    static constexpr int HERO_KEY_PUPPET_ABYSS_10_STAR = 324;
    static constexpr int HERO_KEY_PUPPET_FOREST_10_STAR = 325;
    static constexpr int HERO_KEY_PUPPET_DARK_10_STAR = 326;
    static constexpr int HERO_KEY_PUPPET_LIGHT_10_STAR = 327;

    HeroModel() = default;
    HeroModel(const HeroModel&) = default;  // member-wise, lists shared: Clone is the copy to use
    HeroModel& operator=(const HeroModel&) = default;
    virtual ~HeroModel() = default;

    std::shared_ptr<EpicEquipment> epicEquipment;  // null = none
    // Picture-part genes.
    int genEar = -1;
    int genHat = -1;
    int genMouth = -1;
    int genTail = -1;
    int genEye = -1;
    int genWeapon = -1;
    int bodyColor = -1;
    int shirtID = -1;
    bool m_IsHeroNFT = false;
    int m_BreedNum = 0;
    int m_MaxBreedNum = 6;
    int m_HeroKey = -1;  // below 0 an empty model, below 1 an empty slot
    int64_t m_HeroId = -1;
    int m_SpineKey = 0;  // skeleton and avatar id of the hero's art
    std::string m_HeroName;
    std::string m_HeroDesc = "Hero description";
    HeroClass m_Class = HeroClass::UNKNOWN;
    HeroFaction m_Faction = HeroFaction::UNKNOWN;
    std::string m_HeroVillage;  // "-1" for none
    int m_Stamina = -1;
    int m_WeaponKey = -1;  // gear keys: -1 or 0 for none
    int m_ArmorKey = -1;
    int m_ShoesKey = -1;
    int m_AccessoryKey = -1;
    int64_t m_GemSlot1Key = -1;
    int64_t m_GemSlot2Key = -1;
    int64_t m_GemSlot3Key = -1;
    int64_t m_GemSlot4Key = -1;
    int m_Release = 0;  // 1 when released to players
    int m_ArtifactKey = -1;
    int m_ArtifactStar = 1;
    int m_StoneId = -1;
    int m_StoneIndex = 0;  // the chosen amulet option
    int m_Quality = 1;     // 5 and 6 are the epic ranks
    int m_Star = 1;
    int m_Level = 1;
    int m_MaxLevel = 100;
    int m_Tier = 0;
    int m_MaxTier = 6;
    int64_t mp_Attack = 100;
    int64_t mp_Hp = 100;
    int64_t mp_Armor = 100;
    int64_t mp_Speed = 100;
    // Levels of the extra upgrade track; only the first entry is read.
    std::shared_ptr<std::vector<int>> m_ListLevelGerma = std::make_shared<std::vector<int>>();
    bool m_CanGerma = false;
    int64_t mp_PowerFromServer = -1;  // below 1 when not sent
    float mp_SkillDamage = 0;
    float mp_Precision = 0;
    float mp_Block = 0;
    float mp_Crit = 0;
    float mp_CritDamage = 0;
    float mp_ArmorBreak = 0;
    float mp_ControlImmune = 0;
    float mp_ReduceDamage = 0;
    float mp_HolyDamage = 0;
    int m_ExtraTag = -1;  // selection marker: 1 chosen
    float mp_AttackScale = 99.0f;
    float mp_HpScale = 99.0f;
    float mp_ArmorScale = 99.0f;
    float mp_SpeedScale = 99.0f;
    int64_t mp_HpMax = 200;
    int64_t mp_Rage = 1;
    int64_t mp_RageMax = 100;
    bool m_LockedInList = false;
    bool m_LockedCrystalCrown = false;
    bool m_LockedTrialChampion = false;
    bool m_LockedAllStarsLeague = false;
    std::shared_ptr<std::vector<int>> m_ListSkillId = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<float>> lstMaxPoint = std::make_shared<std::vector<float>>();
    int m_Number = 0;  // for screens that list heroes as stacks
    int m_Selected = -1;
    int64_t m_ParentID_1 = -1;
    int64_t m_ParentID_2 = -1;
    int64_t m_TimeCreatedMiliseconds = -1;     // since 1970-01-01
    std::chrono::milliseconds m_TimeAdult{0};  // the hero's age when last imported
    // Active extra skills of heroes above 10 stars. A clone gets its own empty list.
    std::shared_ptr<std::vector<int>> m_ListIndexESkillActive = std::make_shared<std::vector<int>>();
    int m_IDClickHeroToShowSkillDetail = -1;
    int m_teamID = -1;

    // Member-wise copy: the active extra-skill list is new and empty; every other list and the epic
    // equipment stay shared with this hero.
    virtual std::shared_ptr<HeroModel> Clone() const;
    std::shared_ptr<std::vector<int>> GetListIndexESkill() const { return m_ListIndexESkillActive; }

    // An empty slot: id -1, key -1, star 1, level 1.
    static std::shared_ptr<HeroModel> GenNullHeroModel();
    bool IsModelNull() const { return m_HeroKey < 0; }
    bool IsNullHeroModel() const { return m_HeroKey < 1; }
    static bool IsPuppetHero(int heroKey);
    bool IsEligibleForEpicEquipment() const { return m_Quality == 5 || m_Quality == 6; }
    bool IsDeath() const { return mp_Hp < 1; }

    bool IsHeroLock() const;
    void UnlockAll();
    // The translated reasons of the set lock flags, one per line.
    std::string GetLockDescription() const;

    // Shows remaining HP as a percentage: maximum 100, HP = percent.
    void SetHpPercent(int percent);
    int GetHpPercent() const;
    float GetHpRate() const;
    // The server's power when sent, else attack + armor + maximum HP / 6.
    int64_t GetPower() const;

    void EquipArtifact(int artKey, int artStar);
    void CopyHeroEquipmentAndStone(const HeroModel& other);
    // Equipment keys above 0 in weapon, armor, shoes, accessory order.
    std::vector<int> GetListEquipmentKey() const;
    // Null when no artifact is worn.
    std::shared_ptr<ItemArtifact> GetArtifact() const;
    // Takes every piece of gear off and gives it back to the player's inventory; lists static copies of
    // what came off: equipment in weapon, armor, shoes, accessory order, then the artifact at its star.
    std::vector<std::shared_ptr<ItemModel>> ReturnEquipmentAndArtifact();

    void SetStar(int star);
    void SetTier(int tier);
    void CalculateMaxLevelByStarAndTier();
    // Takes the static maxima: stats from the list, the level cap, and the level at the cap.
    void CalculateMaxHero(std::shared_ptr<std::vector<float>> lstMaxPoint);
    int GetTier() const { return m_Tier; }
    // The maximum level of the static row of that tier (star); when no row has it, logs and gives
    // fallback, so a caller passing its current cap keeps it. A star below the table's lowest star
    // takes that row's cap.
    static int GetMaxLevelByTier(int tier, int fallback = -1);
    static int GetMaxLevelByStar(int star, int fallback = -1);

    // Static-table names, lower-cased first.
    static SkillType SetSkillType(const std::string& typeName);
    static HeroClass SetClassSkill(const std::string& className);
    void SetClass(const std::string& className);
    void SetFaction(const std::string& factionName);

    // Server numbers; ASSASSIN (class) and LIGHT (faction) outside their ranges.
    static HeroClass ConvertServerHeroClassToClient(int classId);
    static HeroFaction ConvertServerHeroFactionToClient(int factionId);

    // Genes, name, faction and class from the server's body part; null or a weapon gene of 0 changes nothing.
    void SetBodyPart(const pbdson::PbBodyPart* bodyPart);
    // Colour, shirt, ear, hat, mouth, tail, eye, weapon.
    void ParseBodyPartFromDb(const std::vector<int>& lstBodyPart);
    // Random genes for test battles; hero keys 1-5 get fixed ones (but the hat).
    void RandomGen();

    void ImportFromPbHero(const pbdson::PbHero& pbHero);

protected:
    // The clone's own step: a new active extra-skill list.
    void CloneData();

private:
    // Stats by index from a server or static list of at least 20 entries.
    void ApplyStatList(const std::vector<float>& points);
};
