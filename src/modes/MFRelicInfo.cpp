/*
 * Turns a relic's affect type and the text of its target cell into the field that names the
 * target. SetAffectType trims the text, reads it as a JSON array and takes the first number, which
 * the two converters map to a class or a faction, while a hero key is stored as it is.
 */
#include "modes/MFRelicInfo.h"

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"

HeroClass MFRelicInfo::ConvertIntToHeroClass(int64_t code) {
    switch (code) {
        case 1:
            return HeroClass::MAGE;
        case 2:
            return HeroClass::WARRIOR;
        case 3:
            return HeroClass::SUPPORT;
        case 4:
            return HeroClass::RANGER;
        case 5:
            return HeroClass::ASSASSIN;
        default:
            return HeroClass::UNKNOWN;
    }
}

HeroFaction MFRelicInfo::ConvertIntToHeroFaction(int64_t code) {
    switch (code) {
        case 1:
            return HeroFaction::SHADOW;
        case 2:
            return HeroFaction::ABYSS;
        case 3:
            return HeroFaction::FORTRESS;
        case 4:
            return HeroFaction::FOREST;
        case 5:
            return HeroFaction::DARK;
        case 6:
            return HeroFaction::LIGHT;
        default:
            return HeroFaction::UNKNOWN;
    }
}

namespace {

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    // A non-blank character exists here, so the second search succeeds too: for " [3] " first is 1
    // and last is 3, a length of 3.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

void MFRelicInfo::SetAffectType(int affectType, const std::string* data) {
    m_AffectType = affectType;
    std::string text = data ? Trim(*data) : std::string();
    if (text.empty()) {
        m_AffectFaction = HeroFaction::UNKNOWN;
        m_AffectClass = HeroClass::UNKNOWN;
        m_AffectHeroKey = 0;
        return;
    }
    // Not an array of numbers: the target stays as it is (the row's other cells still count).
    auto array = engine::ReadJson(text, nullptr, true);
    if (!array.is_array() || array.empty() || !array[0].is_number()) return;
    // A fractional number is cut toward zero, so [2.0] with AFFECT_TO_CLASS gives 2 and therefore
    // WARRIOR.
    const int64_t first =
        array[0].is_number_integer() ? array[0].get<int64_t>() : static_cast<int64_t>(array[0].get<double>());
    // Target fields that the type does not name keep their earlier values, and types such as
    // AFFECT_ALL change none of them.
    switch (affectType) {
        case AFFECT_TO_CLASS:
            m_AffectClass = ConvertIntToHeroClass(first);
            break;
        case AFFECT_TO_FACTION:
            m_AffectFaction = ConvertIntToHeroFaction(first);
            break;
        case AFFECT_TO_HERO:
            m_AffectHeroKey = static_cast<int>(first);
            break;
        default:
            break;
    }
}
