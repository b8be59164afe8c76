/*
 * Turns a stat line into display text and maps point class and faction numbers to and from the
 * hero enumerations. getPointDesc writes the restriction head, then hands each index and value
 * pair to StatText, which finds the index's row in kStatRules and writes the value in that row's
 * form. Labels are translation keys looked up on every call, so the text is built afresh each
 * time.
 */
#include "state/models/PointModel.h"

#include <array>
#include <charconv>
#include <cstddef>

#include "content/ResourceHelper.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/utils/Utils.h"
#include "state/context/Constants.h"

namespace {

// How one stat pair is written.
enum class StatForm {
    Whole,           // value, blank, label
    Percent,         // value/10, "% ", label
    PercentOnClass,  // value/10, "% ", more damage against the class
    Direct,          // value/10 directly followed by the label
    Heal,            // value/10 and the healing text of the build language
};

// The label is a translation key, left empty in rows whose form takes its words from elsewhere.
// heroClass matters to PercentOnClass alone.
struct StatRule {
    int index;
    StatForm form;
    const char* label;                         // Percent, Whole, Direct
    HeroClass heroClass = HeroClass::UNKNOWN;  // PercentOnClass
};

// An index without a row, such as 14 to 34, 50 or 51, ends in StatText's not-defined text. Keep
// each index unique: FindRule stops at the first match, so a second row for the same index would
// never be used.
constexpr std::array kStatRules = {
    StatRule{0, StatForm::Whole, "LBL_ATTACK"},
    StatRule{1, StatForm::Whole, "LBL_DEFENCE"},
    StatRule{2, StatForm::Whole, "LBL_BLOOD"},
    StatRule{3, StatForm::Whole, "LBL_SPEED"},
    StatRule{4, StatForm::Whole, "LBL_ANGER"},
    StatRule{5, StatForm::Percent, "LBL_SKILL_DAMAGE"},
    StatRule{6, StatForm::Percent, "LBL_EXACTLY"},
    StatRule{7, StatForm::Percent, "LBL_BLOCK"},
    StatRule{8, StatForm::Percent, "LBL_CRITICAL"},
    StatRule{9, StatForm::Percent, "LBL_CRITICAL_DAMAGE"},
    StatRule{10, StatForm::Percent, "LBL_AMOR_BREAK"},
    StatRule{11, StatForm::Percent, "LBL_IMMUNITY_AGAINST"},
    StatRule{12, StatForm::Percent, "LBL_REDUCTION_DAMAGE"},
    StatRule{13, StatForm::Percent, "LBL_TRUE_DAMAGE"},
    StatRule{35, StatForm::PercentOnClass, "", HeroClass::ASSASSIN},
    StatRule{36, StatForm::PercentOnClass, "", HeroClass::MAGE},
    StatRule{37, StatForm::PercentOnClass, "", HeroClass::SUPPORT},
    StatRule{38, StatForm::PercentOnClass, "", HeroClass::RANGER},
    StatRule{39, StatForm::PercentOnClass, "", HeroClass::WARRIOR},
    StatRule{40, StatForm::Direct, "LBL_SPEC_IMMUNE_SILENCE"},
    StatRule{41, StatForm::Direct, "LBL_SPEC_IMMUNE_STONE"},
    StatRule{42, StatForm::Direct, "LBL_SPEC_IMMUNE_STUN"},
    StatRule{43, StatForm::Direct, "LBL_SPEC_IMMUNE_FREEZE"},
    StatRule{44, StatForm::Direct, "LBL_SPEC_DAMAGE_AGAINST_BURN_FOE"},
    StatRule{45, StatForm::Direct, "LBL_SPEC_ADD_DAMAGE_AGAINST_POISON_FOE"},
    StatRule{46, StatForm::Direct, "LBL_SPEC_ADD_DAMAGE_AGAINST_BLOOD_FOE"},
    StatRule{47, StatForm::Direct, "LBL_SPEC_DAMAGE_AGAINST_FREEZE_FOE"},
    StatRule{48, StatForm::Direct, "LBL_IMMUNE_DAMAGE_AGAIST_STONE_FOE"},
    StatRule{49, StatForm::Direct, "LBL_SPEC_IMMUNE_AGAINST_STUN_FOE"},
    StatRule{52, StatForm::Heal, ""},
    // Percent forms of stats 0-13; 112 reads the skill-damage label.
    StatRule{100, StatForm::Percent, "LBL_ATTACK"},
    StatRule{101, StatForm::Percent, "LBL_DEFENCE"},
    StatRule{102, StatForm::Percent, "LBL_BLOOD"},
    StatRule{103, StatForm::Percent, "LBL_SPEED"},
    StatRule{104, StatForm::Percent, "LBL_ANGER"},
    StatRule{105, StatForm::Percent, "LBL_SKILL_DAMAGE"},
    StatRule{106, StatForm::Percent, "LBL_EXACTLY"},
    StatRule{107, StatForm::Percent, "LBL_BLOCK"},
    StatRule{108, StatForm::Percent, "LBL_CRITICAL"},
    StatRule{109, StatForm::Percent, "LBL_CRITICAL_DAMAGE"},
    StatRule{110, StatForm::Percent, "LBL_AMOR_BREAK"},
    StatRule{111, StatForm::Percent, "LBL_IMMUNITY_AGAINST"},
    StatRule{112, StatForm::Percent, "LBL_SKILL_DAMAGE"},
    StatRule{113, StatForm::Percent, "LBL_TRUE_DAMAGE"},
};

// The pointer refers into the constant table, so it stays valid for the whole run; null means the
// index has no row.
const StatRule* FindRule(int index) {
    for (const auto& rule : kStatRules) {
        if (rule.index == index) return &rule;
    }
    return nullptr;
}

// Tenths in the shortest form that reads back as the same single-precision value ("12.5", "10", "0.7").
std::string Tenths(int value) {
    // The division stays in float so that to_chars picks its float overload. Widened to double, 7
    // tenths would print as a long 0.69999... instead of 0.7.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value) / 10.0f);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string StatText(int index, int value) {
    const StatRule* rule = FindRule(index);
    // An unknown index shows the raw value, not divided by ten, because its unit is not known
    // here.
    if (!rule) return std::to_string(value) + I2LanguagesHelper::GetTranslation("LBL_NOT_DEFINED");
    switch (rule->form) {
        case StatForm::Whole:
            return std::to_string(value) + " " + I2LanguagesHelper::GetTranslation(rule->label);
        // Index 5 with value 125 gives "12.5% " and then the skill-damage label.
        case StatForm::Percent:
            return Tenths(value) + "% " + I2LanguagesHelper::GetTranslation(rule->label);
        case StatForm::PercentOnClass:
            return Tenths(value) + "% " + PointModel::GetSpecAddMoreDamageOnHeroClass(rule->heroClass);
        // No percent sign or blank is added here, so whatever separates number and words has to be
        // part of the translation.
        case StatForm::Direct:
            return Tenths(value) + I2LanguagesHelper::GetTranslation(rule->label);
        // This wording follows DEFAULT_LANGUAGE instead of a translation key, which is why its row
        // has an empty label.
        case StatForm::Heal:
            return Tenths(value) +
                   (Constants::DEFAULT_LANGUAGE == Language::EN ? "% healing effect" : "% hiệu ứng hồi máu");
    }
    // Every form returns above; this covers a form value outside the enumeration.
    return {};
}

}  // namespace

HeroFaction PointModel::GetHeroFaction() const { return Utils::ParseFaction(faction); }

// The two numberings are independent, so each pair is spelled out instead of cast. A result of 0
// stored in the faction field means any faction, so converting UNKNOWN yields an unrestricted
// line.
int PointModel::ConvertHeroFactionToPointFaction(HeroFaction heroFaction) {
    switch (heroFaction) {
        case HeroFaction::DARK:
            return FACTION_DARK;
        case HeroFaction::LIGHT:
            return FACTION_LIGHT;
        case HeroFaction::SHADOW:
            return FACTION_SHADOW;
        case HeroFaction::FORTRESS:
            return FACTION_FORTRESS;
        case HeroFaction::FOREST:
            return FACTION_FOREST;
        case HeroFaction::ABYSS:
            return FACTION_ABYSS;
        default:
            return 0;
    }
}

// Spelled out pair by pair for the same reason as the factions; here too 0 reads as "any class"
// when stored in clazz.
int PointModel::ConvertHeroClassToPointClass(HeroClass heroClass) {
    switch (heroClass) {
        case HeroClass::ASSASSIN:
            return CLASS_ASSASSIN;
        case HeroClass::MAGE:
            return CLASS_MAGE;
        case HeroClass::RANGER:
            return CLASS_RANGER;
        case HeroClass::SUPPORT:
            return CLASS_SUPPORT;
        case HeroClass::WARRIOR:
            return CLASS_WARRIOR;
        default:
            return 0;
    }
}

HeroClass PointModel::ConvertPointClassToHeroClass(int pointClass) { return Utils::ParseClass(pointClass); }

std::string PointModel::getPointDesc(HeroFaction, HeroClass) const {
    // The head starts with a blank, so even an unrestricted line begins with a coloured blank.
    std::string head = " ";
    if (clazz != 0) {
        head += I2LanguagesHelper::GetTranslation("MISC_2_MSG_AVAIABLE_WITH_CLASS");
        HeroClass heroClass = ConvertPointClassToHeroClass(clazz);
        // A class number that maps to no hero class leaves the introductory words without a name
        // or line break; the faction part below behaves the same way.
        if (heroClass != HeroClass::UNKNOWN) head += ResourceHelper::GetHeroClassname(heroClass) + "\n";
    }
    if (faction != 0) {
        head += I2LanguagesHelper::GetTranslation("MISC_2_MSG_AVAIABLE_WITH_FACTION");
        HeroFaction heroFaction = GetHeroFaction();
        if (heroFaction != HeroFaction::UNKNOWN)
            head += ResourceHelper::GetHeroFactionName(heroFaction) + "\n";
    }
    // The loop bound is written as i + 1 < size() because size() - 1 would wrap round on an empty
    // list. Points {0, 50, 5, 125} give "50 <attack>, 12.5% <skill damage>".
    std::string body;
    // Whole pairs only: a lone value at the end has no stat to describe.
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        if (i > 0) body += ", ";
        body += StatText(points[i], points[i + 1]);
    }
    // Only the head is coloured; the stat texts keep the surrounding colour.
    return UIText::StringColor(head, "#FF3C00") + body;
}

std::string PointModel::GetSpecAddMoreDamageOnHeroClass(HeroClass heroClass) {
    return I2LanguagesHelper::GetTranslation("MISC_2_MSG_SAT_THUONG_THUYEN_VIEN") + " " +
           ResourceHelper::GetHeroClassname(heroClass);
}
