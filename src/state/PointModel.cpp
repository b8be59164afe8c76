/*
 * Describes stat bonuses as display text and converts factions and classes to and from their point
 * numbers. The points list alternates stat index and value; getPointDesc walks it in pairs, and
 * StatPiece looks up each index in a fixed rule table that decides the scaling and the label. The
 * class and faction restrictions go in a coloured head before the stats, where 0 means no
 * restriction.
 */
#include "state/PointModel.h"

#include <array>
#include <charconv>
#include <cstddef>

#include "content/ResourceHelper.h"
#include "frame/I2LanguagesHelper.h"
#include "frame/UIText.h"
#include "frame/Utils.h"
#include "state/Constants.h"

namespace {

// How one stat pair is written.
enum class Piece {
    Whole,           // value, blank, label
    Percent,         // value/10, "% ", label
    PercentOnClass,  // value/10, "% ", more damage against the class
    Direct,          // value/10 directly followed by the label
    Heal,            // value/10 and the healing text of the build language
};

// The piece decides which other field is read: PercentOnClass uses heroClass, Heal uses neither,
// and the rest use label.
struct StatRule {
    int index;
    Piece piece;
    const char* label;                         // Percent, Whole, Direct
    HeroClass heroClass = HeroClass::UNKNOWN;  // PercentOnClass
};

// Indices have gaps (14 to 34, 50, 51, 53 to 99), so a row is found by its index field and not by
// its position. Row order is free, but a second row with the same index would never be reached.
constexpr std::array kStatRules = {
    StatRule{0, Piece::Whole, "LBL_ATTACK"},
    StatRule{1, Piece::Whole, "LBL_DEFENCE"},
    StatRule{2, Piece::Whole, "LBL_BLOOD"},
    StatRule{3, Piece::Whole, "LBL_SPEED"},
    StatRule{4, Piece::Whole, "LBL_ANGER"},
    StatRule{5, Piece::Percent, "LBL_SKILL_DAMAGE"},
    StatRule{6, Piece::Percent, "LBL_EXACTLY"},
    StatRule{7, Piece::Percent, "LBL_BLOCK"},
    StatRule{8, Piece::Percent, "LBL_CRITICAL"},
    StatRule{9, Piece::Percent, "LBL_CRITICAL_DAMAGE"},
    StatRule{10, Piece::Percent, "LBL_AMOR_BREAK"},
    StatRule{11, Piece::Percent, "LBL_IMMUNITY_AGAINST"},
    StatRule{12, Piece::Percent, "LBL_REDUCTION_DAMAGE"},
    StatRule{13, Piece::Percent, "LBL_TRUE_DAMAGE"},
    StatRule{35, Piece::PercentOnClass, "", HeroClass::ASSASSIN},
    StatRule{36, Piece::PercentOnClass, "", HeroClass::MAGE},
    StatRule{37, Piece::PercentOnClass, "", HeroClass::SUPPORT},
    StatRule{38, Piece::PercentOnClass, "", HeroClass::RANGER},
    StatRule{39, Piece::PercentOnClass, "", HeroClass::WARRIOR},
    StatRule{40, Piece::Direct, "LBL_SPEC_IMMUNE_SILENCE"},
    StatRule{41, Piece::Direct, "LBL_SPEC_IMMUNE_STONE"},
    StatRule{42, Piece::Direct, "LBL_SPEC_IMMUNE_STUN"},
    StatRule{43, Piece::Direct, "LBL_SPEC_IMMUNE_FREEZE"},
    StatRule{44, Piece::Direct, "LBL_SPEC_DAMAGE_AGAINST_BURN_FOE"},
    StatRule{45, Piece::Direct, "LBL_SPEC_ADD_DAMAGE_AGAINST_POISON_FOE"},
    StatRule{46, Piece::Direct, "LBL_SPEC_ADD_DAMAGE_AGAINST_BLOOD_FOE"},
    StatRule{47, Piece::Direct, "LBL_SPEC_DAMAGE_AGAINST_FREEZE_FOE"},
    StatRule{48, Piece::Direct, "LBL_IMMUNE_DAMAGE_AGAIST_STONE_FOE"},
    StatRule{49, Piece::Direct, "LBL_SPEC_IMMUNE_AGAINST_STUN_FOE"},
    StatRule{52, Piece::Heal, ""},
    // Percent forms of stats 0-13; 112 reads the skill-damage label.
    StatRule{100, Piece::Percent, "LBL_ATTACK"},
    StatRule{101, Piece::Percent, "LBL_DEFENCE"},
    StatRule{102, Piece::Percent, "LBL_BLOOD"},
    StatRule{103, Piece::Percent, "LBL_SPEED"},
    StatRule{104, Piece::Percent, "LBL_ANGER"},
    StatRule{105, Piece::Percent, "LBL_SKILL_DAMAGE"},
    StatRule{106, Piece::Percent, "LBL_EXACTLY"},
    StatRule{107, Piece::Percent, "LBL_BLOCK"},
    StatRule{108, Piece::Percent, "LBL_CRITICAL"},
    StatRule{109, Piece::Percent, "LBL_CRITICAL_DAMAGE"},
    StatRule{110, Piece::Percent, "LBL_AMOR_BREAK"},
    StatRule{111, Piece::Percent, "LBL_IMMUNITY_AGAINST"},
    StatRule{112, Piece::Percent, "LBL_SKILL_DAMAGE"},
    StatRule{113, Piece::Percent, "LBL_TRUE_DAMAGE"},
};

// The pointer leads into the constant table and stays valid; an index without a row gives null.
const StatRule* FindRule(int index) {
    for (const auto& rule : kStatRules) {
        if (rule.index == index) return &rule;
    }
    return nullptr;
}

// Tenths in the shortest form that reads back as the same single-precision value ("12.5", "10", "0.7").
std::string Tenths(int value) {
    char buffer[32];
    // The value is made a float before dividing, because integer division would turn 125 into 12
    // instead of 12.5.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value) / 10.0f);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Writes one pair: index 0 with 300 gives "300 " and the attack label, index 5 with 125 gives
// "12.5% " and the skill-damage label.
std::string StatPiece(int index, int value) {
    const StatRule* rule = FindRule(index);
    // An index without a rule still shows its raw, undivided value, so the pair does not vanish
    // from the text.
    if (!rule) return std::to_string(value) + I2LanguagesHelper::GetTranslation("LBL_NOT_DEFINED");
    switch (rule->piece) {
        case Piece::Whole:
            return std::to_string(value) + " " + I2LanguagesHelper::GetTranslation(rule->label);
        case Piece::Percent:
            return Tenths(value) + "% " + I2LanguagesHelper::GetTranslation(rule->label);
        case Piece::PercentOnClass:
            return Tenths(value) + "% " + PointModel::GetSpecAddMoreDamageOnHeroClass(rule->heroClass);
        case Piece::Direct:
            return Tenths(value) + I2LanguagesHelper::GetTranslation(rule->label);
        case Piece::Heal:
            // Every default language other than EN gets the Vietnamese text.
            return Tenths(value) +
                   (Constants::DEFAULT_LANGUAGE == Language::EN ? "% healing effect" : "% hiệu ứng hồi máu");
    }
    // Reached only if a rule held a value outside Piece; no row of the table does.
    return {};
}

}  // namespace

HeroFaction PointModel::GetHeroFaction() const { return Utils::ParseFaction(faction); }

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
        // UNKNOWN ends here too. The 0 is the value getPointDesc takes as no faction restriction.
        default:
            return 0;
    }
}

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
        // As with factions, 0 means no class restriction.
        default:
            return 0;
    }
}

HeroClass PointModel::ConvertPointClassToHeroClass(int pointClass) { return Utils::ParseClass(pointClass); }

std::string PointModel::getPointDesc(HeroFaction, HeroClass) const {
    // The head is never empty: without restrictions it is a single coloured blank before the
    // stats.
    std::string head = " ";
    if (clazz != 0) {
        head += I2LanguagesHelper::GetTranslation("MISC_2_MSG_AVAIABLE_WITH_CLASS");
        HeroClass heroClass = ConvertPointClassToHeroClass(clazz);
        // The name and the line break are added only when the number parses to a known class; the
        // faction part below follows the same rule.
        if (heroClass != HeroClass::UNKNOWN) head += ResourceHelper::GetHeroClassname(heroClass) + "\n";
    }
    if (faction != 0) {
        head += I2LanguagesHelper::GetTranslation("MISC_2_MSG_AVAIABLE_WITH_FACTION");
        HeroFaction heroFaction = GetHeroFaction();
        if (heroFaction != HeroFaction::UNKNOWN)
            head += ResourceHelper::GetHeroFactionName(heroFaction) + "\n";
    }
    std::string body;
    // Whole pairs only: a lone value at the end has no stat to describe.
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        // Points {0, 300, 5, 125} run this for i = 0 and i = 2 and give two pieces joined by one
        // comma. The separator goes before every pair but the first, so none trails at the end.
        if (i > 0) body += ", ";
        body += StatPiece(points[i], points[i + 1]);
    }
    // Only the restrictions are coloured; the stats keep the colour of the surrounding text.
    return UIText::StringColor(head, "#FF3C00") + body;
}

// StatPiece calls this without an object for the PercentOnClass rules, so it has to stay static.
std::string PointModel::GetSpecAddMoreDamageOnHeroClass(HeroClass heroClass) {
    return I2LanguagesHelper::GetTranslation("MISC_2_MSG_SAT_THUONG_THUYEN_VIEN") + " " +
           ResourceHelper::GetHeroClassname(heroClass);
}
