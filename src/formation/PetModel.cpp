/*
 * Holds the level bookkeeping of a pet and turns its buffs into display text. A PetBuffDescription
 * adds up buff values by key; its static helpers then give each key a name, an icon and a
 * formatted value, using the key tables below. PetModel reads and writes skill and ruin levels by
 * number, and picks the passive buffs of one skill level into such a description.
 */
#include "formation/PetModel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/Debug.h"
#include "frame/texts/I2LanguagesHelper.h"

namespace {

struct BuffKeyInfo {
    std::string_view key;
    std::string_view nameKey;  // translated
    std::string_view icon;     // sprite of atlas "HeroInfo"
};

// Keys here and in kPerMilleKeys must be lower case, because lookups lower only the text they are
// given; an entry with a capital letter would never match.
constexpr std::array kBuffKeys = {
    BuffKeyInfo{"atk", "LBL_TITLE_ATTACK", "icon_attack"},
    BuffKeyInfo{"hp", "LBL_BLOOD", "icon_hp"},
    BuffKeyInfo{"spd", "LBL_SPEED", "icon_speed"},
    BuffKeyInfo{"armp", "MISC_2_LBL_GIAP", "icon_armor"},
    BuffKeyInfo{"hit", "MISC_2_LBL_TRUE", "icon_chinhxac"},
    BuffKeyInfo{"brk", "LBL_BREAK_ARMOR", "icon_phagiap"},
    BuffKeyInfo{"miss", "MISC_2_LBL_MISS", "icon_chan"},
    BuffKeyInfo{"trueatk", "LBL_TRUE_DAMAGE", "icon_stchuan"},
    BuffKeyInfo{"sklp", "LBL_SKILL_DAMAGE", "icon_stkynang"},
    BuffKeyInfo{"crit", "LBL_CRITICAL", "icon_stchimang"},
    BuffKeyInfo{"crittime", "LBL_CRITICAL_DAMAGE", "icon_crit_rate"},
};

// Values shown as value / 1000 x 100 percent.
constexpr std::array<std::string_view, 7> kPerMilleKeys = {"crittime", "hit",  "trueatk", "brk",
                                                           "miss",     "sklp", "crit"};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Ignores the case of the key; null means the key is not in the table, and both callers then
// return the key itself.
const BuffKeyInfo* FindKey(const std::string& key) {
    const std::string lower = Lower(key);
    for (const auto& info : kBuffKeys) {
        if (info.key == lower) return &info;
    }
    return nullptr;
}

// Gives the shortest text that reads back as the same float, so 12.5 becomes "12.5" without
// trailing zeros. std::to_chars writes no terminator, hence the string ends at result.ptr.
std::string ShortestFloat(float value) {
    char buf[32];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

}  // namespace

void PetBuffDescription::AddListBuffData(const std::vector<BuffData>& lstBuff) {
    // A key met for the first time starts at 0, so repeated buffs add up: atk 10 and atk 5 give
    // 15. Keys are summed as spelled, without lowering their case.
    for (const auto& buff : lstBuff) m_HtbBuff[buff.m_BuffKey] += buff.m_BuffValue;
}

void PetBuffDescription::AddHtbBuffData(const std::map<std::string, float>& htb) {
    for (const auto& [key, value] : htb) m_HtbBuff[key] += value;
}

// Writes a translated title line, then "name : value" pairs separated by commas; with no buffs
// only the title line remains.
std::string PetBuffDescription::GetStringDescription() const {
    std::string text = I2LanguagesHelper::GetTranslation("MISC_2_BONUS_STRONG") + "\n";
    bool first = true;
    for (const auto& [key, value] : m_HtbBuff) {
        if (!first) text += ", ";
        first = false;
        text += GetNameForPetAuraKey(key) + " : " + GetStringPointAuraForPet(key, value);
    }
    return text;
}

std::string PetBuffDescription::GetNameForPetAuraKey(const std::string& key) {
    const BuffKeyInfo* info = FindKey(key);
    return info ? I2LanguagesHelper::GetTranslation(info->nameKey) : key;
}

std::string PetBuffDescription::GetIconForPetAuraKey(const std::string& key) {
    const BuffKeyInfo* info = FindKey(key);
    return info ? std::string(info->icon) : key;
}

// The key decides the unit: per-mille keys and armp become percentages, and any other key, known
// or not, is shown as a whole number.
std::string PetBuffDescription::GetStringPointAuraForPet(const std::string& key, float value) {
    const std::string lower = Lower(key);
    if (std::find(kPerMilleKeys.begin(), kPerMilleKeys.end(), lower) != kPerMilleKeys.end()) {
        // A value of 125 gives 125 / 1000 * 100 = 12.5, shown as "12.5%"; decimals are kept here,
        // unlike in the two cases below.
        const float percent = value / 1000.0f * 100.0f;
        return ShortestFloat(percent) + "%";
    }
    // armp is a fraction of 1, not per mille: 0.25 is shown as "25%", and anything after the
    // decimal point is cut off.
    if (lower == "armp") return std::to_string(static_cast<int64_t>(std::trunc(value * 100.0f))) + "%";
    // Truncation goes toward zero, so 99.9 is shown as "99".
    return std::to_string(static_cast<int64_t>(std::trunc(value)));
}

// Ruin ids run from 1 to 3; another id is logged and changes nothing, while GetRuinLevel answers 0
// for it without logging.
void PetModel::SetRuinLevel(int ruinId, int ruinLevel) {
    switch (ruinId) {
        case 1:
            m_Ruin1Level = ruinLevel;
            break;
        case 2:
            m_Ruin2Level = ruinLevel;
            break;
        case 3:
            m_Ruin3Level = ruinLevel;
            break;
        default:
            engine::Debug::LogError("------- ERROR: Invalid ruin id " + std::to_string(ruinId));
    }
}

int PetModel::GetSkillLevel(int skillId) const {
    switch (skillId) {
        case 1:
            return m_Skill1Level;
        case 2:
            return m_Skill2Level;
        case 3:
            return m_Skill3Level;
        case 4:
            return m_Skill4Level;
        default:
            return 0;
    }
}

// Skill ids run from 1 to 4; any other id is ignored silently, matching the 0 that GetSkillLevel
// returns for it.
void PetModel::SetSkillLevel(int skillId, int level) {
    switch (skillId) {
        case 1:
            m_Skill1Level = level;
            break;
        case 2:
            m_Skill2Level = level;
            break;
        case 3:
            m_Skill3Level = level;
            break;
        case 4:
            m_Skill4Level = level;
            break;
        default:
            break;
    }
}

int PetModel::GetRuinLevel(int ruinId) const {
    switch (ruinId) {
        case 1:
            return m_Ruin1Level;
        case 2:
            return m_Ruin2Level;
        case 3:
            return m_Ruin3Level;
        default:
            return 0;
    }
}

// All four skills must have reached level 30; one at 29 is enough to give false.
bool PetModel::HasMaxPetSkillBuff() const {
    return m_Skill1Level >= 30 && m_Skill2Level >= 30 && m_Skill3Level >= 30 && m_Skill4Level >= 30;
}

// Only the first skill starts learned, at level 1; the other skills and the ruins go back to 0.
// The passive buff lists are left alone.
void PetModel::ResetToNewBornState() {
    m_Level = 1;
    m_Tier = 1;
    m_Skill1Level = 1;
    m_Skill2Level = 0;
    m_Skill3Level = 0;
    m_Skill4Level = 0;
    m_Ruin1Level = 0;
    m_Ruin2Level = 0;
    m_Ruin3Level = 0;
}

// skillIndex counts from 0, unlike the skill ids of GetSkillLevel, which count from 1. An unknown
// index, an unset list or a level outside the list gives a description with no buffs added.
PetBuffDescription PetModel::GetPassiveBuffDescription(int skillIndex, int skillLevel) const {
    PetBuffDescription description;
    const std::vector<PetPassiveBuff>* list = nullptr;
    switch (skillIndex) {
        case 0:
            list = m_ListPassive1Buff.get();
            break;
        case 1:
            list = m_ListPassive2Buff.get();
            break;
        case 2:
            list = m_ListPassive3Buff.get();
            break;
        case 3:
            list = m_ListPassive4Buff.get();
            break;
        default:
            break;
    }
    // Level 1 is stored at position 0, so level 3 needs at least three entries and reads position
    // 2. The level is checked to be above 0 first, since a negative one would turn into a huge
    // size_t. Only that level's entry is added, not those of the levels below it.
    if (list && skillLevel > 0 && list->size() >= static_cast<size_t>(skillLevel))
        description.AddListBuffData((*list)[skillLevel - 1].m_LstBuffData);
    return description;
}
