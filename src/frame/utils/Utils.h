#pragma once
// The formatting half of Utils: number, duration and date texts, the "{n}" formatter, text and path
// tests, list conversions and generic list helpers, random helpers on the engine's generator, and the
// mappings between server codes and client enumerations. Pure functions; the only state they touch is
// the engine's random generator and the localization store (for localized words).
// The other half (scene loading, templates, device services) is in frame/utils/UtilsScene.h.
#include <algorithm>
#include <any>
#include <charconv>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Types.h"
#include "frame/gates/GameDirection.h"
#include "frame/utils/GuildRole.h"
#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"

namespace Utils {

// A local date-time (no zone attached), millisecond precision.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;
// Writes one field of a date (day, month, ...) as text.
using FormatDateValue = std::function<std::string(int)>;

// ---- Numbers. "Digits" is the invariant decimal text, "-" for negatives.

// The digits, without group separators.
std::string FormatThreeDot(int64_t value);
// Groups of three from the right joined by "." (1234567 -> "1.234.567", -1000 -> "-1.000").
std::string FormatThousandSeperator(int64_t value);
// The digits with "0" in front when value <= 9 ("07", "12", "0-3").
std::string FormatPrefixZero(int64_t value);
// Below 10000 the digits; else thousands + "K": value / 1000 when roundUp, else two decimals rounded
// half away from zero with a ".00" dropped (12345 -> "12.35K", 10000 -> "10K").
std::string FormatK(int64_t value, bool roundUp = false);
// Below 1000000 FormatK; else millions + "M" by the same rule.
std::string FormatM(int64_t value, bool roundUp = false);
// FormatM above 999999, else FormatK.
std::string FormatA(int64_t value, bool roundUp = false);
// Below 1000000 the digits; else value / 10000 + " vạn".
std::string FormatVan(int64_t value);
// Exactly numberDigitAfterComma decimals (half away from zero); with 0 or fewer the 32-bit integer
// part (truncated toward zero).
std::string FormatFloat(float value, int numberDigitAfterComma);
// attack + armor + hp / 6 (integer division).
int64_t CalculateHeroPower(int64_t attack, int64_t armor, int64_t hp);
// Direction from one point to the other in degrees, 0 up to 360 (z ignored).
float getAngle(engine::Vec3 fromPosition, engine::Vec3 toPosition);
engine::Vec2 ToVector2(engine::Vec3 v3);

// ---- Durations and dates.

// Below a day "hh:mm:ss" (hours may exceed 99); from 86400 on: days + " " + the lower-cased "LBL_DAY"
// word + " " + "hh:mm:ss" of the hours within the day.
std::string FormatHourFromSec(int64_t sec);
// dt written with a date pattern ("MM/dd/yyyy HH:mm:ss", "hh:mm tt", quotes and "\" escape literals).
// A rejected pattern logs " --- Exception format date time:" + the reason and gives
// "dd/MM/yyyy HH:mm" as "{0}/{1}/{2} {3}:{4}" with leading zeros below 10.
std::string FormatDate(LocalDateTime dt, std::string_view format);
// "MSG_REQUIRE_CAMPAIGN_LEVEL" with {0} = id / 10 + 1 and {1} = id % 10 (0 shown as 1).
std::string GetTextRequireClearCampagin(int campaignID);
// The localized name of a home-island building; an unknown type gives "" without a lookup.
std::string GetTitleBuildCelestial(int mode, int type);

// ---- The "{n}" formatter for texts that come from tables and servers.
// Replaces each "{n}" with args[n] and "{{" / "}}" with single braces. Anything else in braces, a
// lone brace or an index outside args makes the pattern invalid: nullopt.
std::optional<std::string> FormatPattern(std::string_view pattern, std::span<const std::string> args);

// ---- Texts and paths.

// True for an empty text or one that holds only white space.
bool IsStringEmpty(std::string_view str);
// The text without white space at both ends (ASCII and Unicode spaces).
std::string_view TrimWhiteSpace(std::string_view text);
// The part after the last "/" (all of it when there is none; "" when it ends with "/").
std::string GetLastPathElement(std::string_view pathInput);
std::string GetLastElementInPath(std::string_view path);

// ---- List conversions (new lists, input order).

std::vector<std::string> ListLongToListString(const std::vector<int64_t>& lstInput);
// Each value truncated to its low 32 bits.
std::vector<int32_t> ListLongToListInt(const std::vector<int64_t>& lstInput);
std::vector<int32_t> ConvertListLongToInt(const std::vector<int64_t>& lstLong);
std::vector<int64_t> ListIntToListLong(const std::vector<int32_t>& lstInput);
std::vector<int64_t> ConvertListIntToLong(const std::vector<int32_t>& lstInt);
// Logs the values joined by "," (as an error when isError).
void PrintArrayInt(const std::vector<int32_t>& list, bool isError = false);

// ---- Random numbers (the engine's generator).

// from when to - from < 2; otherwise a whole number in [from, to).
int RandomInt(int from, int to);
// A number from `from` to `to`, both ends included.
float RandomFloat(float from, float to);
// True when a draw from [0, 100) is below percent.
bool GetAChance(int percent);

// ---- Server codes <-> client enumerations.

// 1 MAGE, 2 WARRIOR, 3 SUPPORT, 4 RANGER, 5 ASSASSIN; anything else UNKNOWN.
HeroClass ParseClass(int64_t cls);
// 1 SHADOW, 2 ABYSS, 3 FORTRESS, 4 FOREST, 5 DARK, 6 LIGHT; anything else UNKNOWN.
HeroFaction ParseFaction(int64_t cls);
// The inverse of ParseFaction; -1 for UNKNOWN.
int ParseFactionToInt(HeroFaction faction);
// 0 MEMBER, 1 ELDER, 2 CO_LEADER, 3 LEADER; anything else NONE.
GuildRole GetGuildRoleFromServerPosition(int guildPosition);
// ELDER 1, CO_LEADER 2, LEADER 3; 0 for the rest.
int ToGuildServerPositionFromRole(GuildRole role);
// RIGHT gives LEFT; anything else RIGHT.
GameDirection ReverseDirection(GameDirection direction);

// ---- Generic list helpers. Every element type behaves the same; an element's text is its digits for
// numbers (shortest round-trip form for floats), the text itself for texts, ToString() for records.

namespace detail {
void LogListText(const std::string& text, bool error);

template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
std::string ElementText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buf[64];
        auto result = std::to_chars(buf, buf + sizeof buf, value);
        return std::string(buf, result.ptr);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (HasToString<T>) {
        return value.ToString();
    } else {
        static_assert(sizeof(T) == 0, "Utils: the element type has no text form");
    }
}

template <class T>
std::string JoinTexts(const std::vector<T>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += ElementText(list[i]);
    }
    return out;
}
}  // namespace detail

// The element texts joined by "," ("1,22,333"; "" for an empty list).
using detail::JoinTexts;

// A new list with the same elements (the elements themselves are copied as values).
template <class T>
std::vector<T> CloneList(const std::vector<T>& lstInput) {
    return lstInput;
}

// The elements whose positions are not in lstIndexRemove, in order; unknown positions are ignored.
template <class T>
std::vector<T> FilterList(const std::vector<T>& list, const std::vector<int32_t>& lstIndexRemove) {
    std::vector<T> kept;
    for (size_t i = 0; i < list.size(); ++i) {
        bool removed = std::find(lstIndexRemove.begin(), lstIndexRemove.end(), static_cast<int64_t>(i)) !=
                       lstIndexRemove.end();
        if (!removed) kept.push_back(list[i]);
    }
    return kept;
}

// The element at index; T{} outside 0 .. size - 1.
template <class T>
T GetListValue(const std::vector<T>& lstValue, int index) {
    if (index < 0 || static_cast<size_t>(index) >= lstValue.size()) return T{};
    return lstValue[static_cast<size_t>(index)];
}

// The elements as untyped values, the data form of the recycling lists.
template <class T>
std::vector<std::any> GenListObject(const std::vector<T>& list) {
    return std::vector<std::any>(list.begin(), list.end());
}

// "[" + element texts joined by "," + "]", no spaces ("[1,22,333]", "[]").
template <class T>
std::string ConvertListToArrayJson(const std::vector<T>& list) {
    return "[" + detail::JoinTexts(list) + "]";
}

// The same text, for logs.
template <class T>
std::string ConvertListToString(const std::vector<T>& list) {
    return ConvertListToArrayJson(list);
}

// Logs the element texts joined by "," (no brackets), as an error when error.
template <class T>
void PrintList(const std::vector<T>& list, bool error = false) {
    detail::LogListText(detail::JoinTexts(list), error);
}

// An element drawn uniformly (index from RandomInt(0, size)); T{} for an empty list.
template <class T>
T RandomListValue(const std::vector<T>& lst) {
    if (lst.empty()) return T{};
    return lst[static_cast<size_t>(RandomInt(0, static_cast<int>(lst.size())))];
}

// Fisher-Yates in place with RandomInt: every order is equally likely.
template <class T>
void ShuffleList(std::vector<T>& lstInput) {
    for (size_t i = lstInput.size(); i > 1; --i) {
        size_t j = static_cast<size_t>(RandomInt(0, static_cast<int>(i)));
        using std::swap;
        swap(lstInput[i - 1], lstInput[j]);
    }
}

}  // namespace Utils
