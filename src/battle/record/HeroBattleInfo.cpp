/*
 * Fills the battle description of a unit from three sources: a JSON table row, a unit of the
 * battle record, or a hero model. A row sets the look, ranges and skills, while
 * ImportFromPbBattleHero sets the stats and name and ends with SetBodyPart, which can turn the
 * unit into a gene-composed cat. Convert starts from a hand-skill description held by DbManager
 * and may lay the model's genes over it. Copies share one skill list, so a change to that list
 * shows in each of them.
 */
#include "battle/record/HeroBattleInfo.h"

#include <cmath>
#include <string>

#include "battle/skills/BaseSkill.h"
#include "content/DbManager.h"
#include "frame/utils/Utils.h"
#include "net/proto/BattleMessages.h"
#include "state/models/BodyGenes.h"
#include "state/models/HeroModel.h"

namespace {

float Stat(const std::vector<float>& points, int index) { return Utils::GetListValue(points, index); }

// HP as the record gives it, cut to a whole number: NaN reads 0 and an infinity stays one, so the trace
// shows it as such rather than as the 64-bit limit.
float WholeFigure(float value) {
    if (std::isnan(value)) return 0;
    return std::trunc(value);
}

}  // namespace

// Cuts toward zero: 12.9 gives 12 and -12.9 gives -12.
int64_t HeroBattleInfo::WholeOf(float value) {
    if (std::isnan(value)) return 0;
    // Float to double is exact, so the limit tests below see the same number the record gave.
    const double d = std::trunc(static_cast<double>(value));
    // 2^63 itself is past the largest value: the comparisons come before any conversion.
    if (d >= 9.2233720368547758e18) return INT64_MAX;
    // Converting a floating value outside the int64_t range is undefined in C++, so only values
    // strictly between the two limits reach the cast.
    if (d <= -9.2233720368547758e18) return INT64_MIN;
    return static_cast<int64_t>(d);
}

HeroBattleInfo::HeroBattleInfo() = default;
HeroBattleInfo::HeroBattleInfo(const JSONClass& jsonObject) { ImportFromJSONObject(jsonObject); }
HeroBattleInfo::HeroBattleInfo(int heroKey) : m_HeroKey(heroKey) {}
HeroBattleInfo::HeroBattleInfo(int heroKey, std::string heroName)
    : m_HeroKey(heroKey), m_HeroName(std::move(heroName)) {}
HeroBattleInfo::HeroBattleInfo(int heroKey, int battleSlotIndex)
    : m_HeroKey(heroKey), m_BattleSlotIndex(battleSlotIndex) {}
HeroBattleInfo::~HeroBattleInfo() = default;
HeroBattleInfo::HeroBattleInfo(const HeroBattleInfo&) = default;
HeroBattleInfo& HeroBattleInfo::operator=(const HeroBattleInfo&) = default;

std::shared_ptr<BaseSkill> HeroBattleInfo::GetSkill(int index) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (!m_ListHeroSkill || index < 0 || static_cast<size_t>(index) >= m_ListHeroSkill->size())
        return nullptr;
    return (*m_ListHeroSkill)[static_cast<size_t>(index)];
}

JSONClass HeroBattleInfo::ToJSONObject() const {
    JSONClass json;
    json.Set("key", static_cast<int32_t>(m_HeroKey));
    json.Set("name", m_HeroName);
    json.Set("gender", static_cast<int32_t>(m_Gender));
    json.Set("sizex", m_SizeBody.x);
    json.Set("sizey", m_SizeBody.y);
    json.Set("atk_range", m_AttackRange);
    json.Set("atk_range_skill", m_AttackRangeSkill);
    json.Set("scale", m_Scale);
    json.Set("animation_type", static_cast<int32_t>(m_AnimationType));
    json.Set("gen_weapon", static_cast<int32_t>(genWeapon));
    std::vector<JSONClass> skills;
    if (m_ListHeroSkill) {
        for (const auto& skill : *m_ListHeroSkill) {
            // Null entries are left out, so later skills move down when the row is read back: [a,
            // null, b] returns as [a, b].
            if (skill) skills.push_back(skill->ToJSONObject());
        }
    }
    json.SetArray("skills", skills);
    return json;
}

void HeroBattleInfo::ImportFromJSONObject(const JSONClass& jsonObj) {
    m_HeroKey = jsonObj.GetInt("key");
    m_HeroName = jsonObj.GetString("name");
    m_Gender = static_cast<HeroGender>(jsonObj.GetInt("gender"));
    m_SizeBody = {jsonObj.GetFloat("sizex"), jsonObj.GetFloat("sizey")};
    m_AttackRange = jsonObj.GetFloat("atk_range");
    m_AttackRangeSkill = jsonObj.GetFloat("atk_range_skill");
    m_Scale = jsonObj.GetFloat("scale");
    m_AnimationType = static_cast<HeroAnimationType>(jsonObj.GetInt("animation_type"));
    genWeapon = jsonObj.GetInt("gen_weapon");
    // A row without "skills" keeps the present list, while an empty array empties it.
    if (jsonObj.HasKey("skills")) {
        if (!m_ListHeroSkill) m_ListHeroSkill = std::make_shared<SkillList>();
        // The list is refilled in place, so copies that share it see the new skills too.
        m_ListHeroSkill->clear();
        for (const JSONClass& element : jsonObj.GetArray("skills"))
            m_ListHeroSkill->push_back(BaseSkill::CreateFromJSON(element));
    }
}

void HeroBattleInfo::ImportFromPbBattleHero(const pbdson::PbBattleHero& pbHero) {
    const std::vector<float>& p = pbHero.point();
    // Stats are picked by position in the point list. Positions 4, 14, 15, 17 and 18 are not read,
    // and m_Rage keeps the value it had.
    mp_Attack = WholeOf(Stat(p, 0));
    mp_Armor = WholeOf(Stat(p, 1));
    m_Hp = WholeFigure(Stat(p, 2));
    mp_Speed = WholeOf(Stat(p, 3));
    mp_SkillDamage = Stat(p, 5);
    mp_Precision = Stat(p, 6);
    mp_Block = Stat(p, 7);
    mp_Crit = Stat(p, 8);
    mp_CritDamage = Stat(p, 9);
    mp_ArmorBreak = Stat(p, 10);
    mp_ControlImmune = Stat(p, 11);
    mp_ReduceDamage = Stat(p, 12);
    mp_HolyDamage = Stat(p, 13);
    m_HpMax = WholeFigure(Stat(p, 16));
    // WholeOf caps the figure before it returns to float, so an infinite rage maximum becomes
    // about 9.22e18, unlike the HP figures, which stay infinite.
    m_RageMax = static_cast<float>(WholeOf(Stat(p, 19)));
    m_HeroName = "Zubo " + std::to_string(pbHero.heroId());
    // Must follow the name line above: a body part with its own name replaces "Zubo <id>", and the
    // other order would lose it.
    SetBodyPart(pbHero.bodyPart() ? &*pbHero.bodyPart() : nullptr);
}

void HeroBattleInfo::SetBodyPart(const pbdson::PbBodyPart* bodyPart) {
    // Leaving here keeps the name, animation type and scale as they were.
    if (!bodyPart || bodyPart->hand() == 0) return;
    if (!bodyPart->name().empty()) m_HeroName = bodyPart->name();
    isNFTHeroes = true;
    m_AnimationType = HeroAnimationType::SPINE_MIX_GEN;
    m_Scale = CAT_BATTLE_SCALE;
    TakeBodyGenes(*this, *bodyPart);
}

// Copies the genes even when genWeapon is 0, and leaves the name and m_AnimationType alone;
// Convert sets the type itself.
void HeroBattleInfo::SetBodyPart(const HeroModel& mHero) {
    isNFTHeroes = mHero.m_IsHeroNFT;
    genWeapon = mHero.genWeapon;
    genEar = mHero.genEar;
    genHat = mHero.genHat;
    genMouth = mHero.genMouth;
    genTail = mHero.genTail;
    genEye = mHero.genEye;
    bodyColor = mHero.bodyColor;
    shirtID = mHero.shirtID;
    m_Faction = mHero.m_Faction;
    m_Class = mHero.m_Class;
    m_Scale = CAT_BATTLE_SCALE;
}

std::shared_ptr<HeroBattleInfo> HeroBattleInfo::Convert(const HeroModel& hi) {
    const DbManager& db = DbManager::GetInstance();
    std::shared_ptr<HeroBattleInfo> info;
    // Only a model with its own weapon gene passes its genes on. In the other branch the static
    // hero merely selects the description, which keeps its own genes and scale.
    if (hi.genWeapon >= 1) {
        info = db.GetHandSkill(hi.genWeapon);
        if (info) info->SetBodyPart(hi);
    } else {
        auto staticHero = db.GetHeroModelCopy(hi.m_HeroKey);
        if (staticHero) info = db.GetHandSkill(staticHero->genWeapon);
    }
    if (info) info->m_AnimationType = HeroAnimationType::SPINE_MIX_GEN;
    return info;
}
