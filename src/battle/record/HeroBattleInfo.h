#pragma once
// How a unit is drawn and animated in battle (its own skeleton, an animator figure or a cat composed from
// genes), its skills, and once placed, its side, slot and stats. The JSON form (ToJSONObject /
// ImportFromJSONObject) is the row of "db_battle_heroes" and "db_hand_skill":
//   {"key", "name", "gender", "sizex", "sizey", "atk_range", "atk_range_skill", "scale",
//    "animation_type", "gen_weapon", "skills": [skill objects]}
// A table loader makes one per row with HeroBattleInfo(JSONClass) (see battle/JSONClass.h for building
// the JSONClass from a row's text or a parsed row).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/JSONClass.h"
#include "engine/Types.h"
#include "frame/gates/GameDirection.h"
#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"

namespace pbdson {
class PbBattleHero;
class PbBodyPart;
}  // namespace pbdson
class BaseSkill;
class EffectInfo;
class HeroModel;
class SkillObjectInfo;

enum class HeroAnimationType : int { SPINE = 0, ANIMATOR = 1, SPINE_MIX_GEN = 2 };
enum class HeroGender : int { MALE = 1, FEMALE = 2 };

class HeroBattleInfo {
public:
    using SkillList = std::vector<std::shared_ptr<BaseSkill>>;
    static constexpr float CAT_BATTLE_SCALE = 0.45f;

    HeroBattleInfo();
    explicit HeroBattleInfo(const JSONClass& jsonObject);
    explicit HeroBattleInfo(int heroKey);
    HeroBattleInfo(int heroKey, std::string heroName);
    HeroBattleInfo(int heroKey, int battleSlotIndex);
    ~HeroBattleInfo();
    // Member-wise: a copy shares the skill list with its source (ShallowClone).
    HeroBattleInfo(const HeroBattleInfo&);
    HeroBattleInfo& operator=(const HeroBattleInfo&);

    HeroAnimationType m_AnimationType = HeroAnimationType::SPINE;
    int m_HeroKey = 0;
    int genWeapon = 0;
    bool isNFTHeroes = false;
    int genEar = -1;
    int genHat = -1;
    int genMouth = -1;
    int genTail = -1;
    int genEye = -1;
    int bodyColor = -1;
    int shirtID = -1;
    std::string m_HeroName;
    std::shared_ptr<SkillList> m_ListHeroSkill = std::make_shared<SkillList>();
    HeroGender m_Gender = HeroGender::MALE;
    HeroFaction m_Faction = HeroFaction::UNKNOWN;
    HeroClass m_Class = HeroClass::UNKNOWN;
    int m_BattleSlotIndex = -1;
    int m_TeamId = -1;
    engine::Vec2 m_SizeBody{0.84f, 1.6f};
    float m_AttackRange = 1.4f;
    float m_AttackRangeSkill = 1.4f;
    float m_Scale = 1;
    GameDirection m_SpineFacingDirection = GameDirection::LEFT;
    float m_HpMax = 1000;
    float m_Hp = 500;
    float m_RageMax = 1000;
    float m_Rage = 500;
    int64_t mp_Attack = 100;
    int64_t mp_Armor = 100;
    int64_t mp_Speed = 100;
    float mp_SkillDamage = 0;
    float mp_Precision = 0;
    float mp_Block = 0;
    float mp_Crit = 0;
    float mp_CritDamage = 0;
    float mp_ArmorBreak = 0;
    float mp_ControlImmune = 0;
    float mp_ReduceDamage = 0;
    float mp_HolyDamage = 0;
    int m_HeroLevel = 1;

    std::shared_ptr<HeroBattleInfo> ShallowClone() const { return std::make_shared<HeroBattleInfo>(*this); }
    void SetAnimation(HeroAnimationType type) { m_AnimationType = type; }
    // The skill at index in the skill list; null outside it.
    std::shared_ptr<BaseSkill> GetSkill(int index) const;

    void ImportFromJSONObject(const JSONClass& jsonObj);
    JSONClass ToJSONObject() const;
    // Stats (by index, see the .cpp), name "Zubo <id>" and genes from a unit of the battle record.
    void ImportFromPbBattleHero(const pbdson::PbBattleHero& pbHero);
    // A record figure cut to a whole number: NaN reads 0, a value past the 64-bit range (infinities
    // included) the largest or smallest one.
    static int64_t WholeOf(float value);
    // Genes from the record; nothing for none or a weapon gene of 0.
    void SetBodyPart(const pbdson::PbBodyPart* bodyPart);
    // Genes, faction and class from a hero model; the cat scale.
    void SetBodyPart(const HeroModel& mHero);
    // The description of a gene-composed cat: the hand-skill description of the model's weapon gene (or,
    // without one, of its static hero's), drawn as SPINE_MIX_GEN. Null when no hand-skill description
    // can be found.
    static std::shared_ptr<HeroBattleInfo> Convert(const HeroModel& hi);

    // Empty lists: skill visuals are prepared from the skills themselves.
    std::vector<std::shared_ptr<EffectInfo>> GetHeroSpineSkillEffectInfo() const { return {}; }
    std::vector<std::shared_ptr<SkillObjectInfo>> GetHeroSpineSkillObjectInfo() const { return {}; }
};
