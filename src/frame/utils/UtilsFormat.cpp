// Number texts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "frame/utils/Utils.h"

namespace {

std::string Digits(int64_t value) { return std::to_string(value); }

// value with exactly `decimals` decimals. Like the platform's number formatting, a float is first
// taken to 7 significant digits, which are then rounded half away from zero; so 10.035f (stored as
// 10.03499...) gives "10.04", as its decimal text promises.
std::string FormatFixed(float value, int decimals) {
    // These values print without digits or an exponent, which the parsing below relies on, so they
    // leave first.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    decimals = std::min(decimals, 99);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
    std::string_view s(buf);
    bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    // s = "d.dddddde+XX"
    std::string digits;
    digits += s[0];
    digits += s.substr(2, 6);
    int exponent = std::atoi(std::string(s.substr(s.find('e') + 1)).c_str());
    // Zero or negative for values below 0.1 or 1: 0.05 prints as 5.000000e-02, so point is -1 and
    // the digits start one place after the first decimal.
    int point = exponent + 1;  // digits before the decimal point
    // Positions outside the seven digits read as '0', which supplies both the zeros after the
    // point of small values and the tail of large ones.
    auto digitAt = [&](int i) { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0'; };

    std::string number;  // integer digits followed by `decimals` fraction digits
    for (int i = 0; i < point; ++i) number += digitAt(i);
    if (number.empty()) number = "0";
    for (int i = 0; i < decimals; ++i) number += digitAt(point + i);
    // Looks only at the first dropped digit. For 10.035f with 2 decimals the digits are 1003500
    // and point is 2, so number is "1003", the next digit is 5 and the result "1004".
    if (digitAt(point + decimals) >= '5') {
        int i = static_cast<int>(number.size()) - 1;
        // The carry turns trailing nines into zeros; if all were nines, a leading 1 is added.
        // 99.999 at two decimals goes from "9999" to "10000", read as 100.00.
        for (; i >= 0 && number[i] == '9'; --i) number[i] = '0';
        if (i >= 0)
            ++number[i];
        else
            number.insert(number.begin(), '1');
    }
    // number holds at least one integer digit before the decimals, so this subtraction cannot
    // wrap.
    std::string intPart = number.substr(0, number.size() - decimals);
    std::string fraction = number.substr(number.size() - decimals);
    // A negative value that rounds to zero loses its sign: -0.001 at two decimals gives "0.00".
    bool zero = number.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += intPart;
    if (decimals > 0) out += "." + fraction;
    return out;
}

// value / unit + suffix: integer division when roundUp, else two decimals without a ".00".
std::string FormatUnits(int64_t value, int64_t unit, bool roundUp, const char* suffix) {
    if (roundUp) return Digits(value / unit) + suffix;
    float x = static_cast<float>(value) / static_cast<float>(unit);
    // Whole quotients skip FormatFixed, which would keep only seven significant digits of a large
    // one.
    if (x == std::floor(x)) return Digits(static_cast<int64_t>(x)) + suffix;
    std::string text = FormatFixed(x, 2);
    // Needed although whole quotients have left already, because rounding can produce a new ".00":
    // 99999 in thousands is 99.999, becomes "100.00" and is shown as 100K.
    if (text.ends_with(".00")) text.resize(text.size() - 3);
    return text + suffix;
}

}  // namespace

namespace Utils {

std::string FormatThreeDot(int64_t value) { return Digits(value); }

std::string FormatThousandSeperator(int64_t value) {
    // Negating in unsigned arithmetic keeps the lowest int64_t valid, whose magnitude does not fit
    // the signed type.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in wherever a multiple of three digits remains, never before the first: with
        // 7 digits, ahead of positions 1 and 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string FormatPrefixZero(int64_t value) { return value <= 9 ? "0" + Digits(value) : Digits(value); }

std::string FormatK(int64_t value, bool roundUp) {
    if (value < 10000) return Digits(value);
    return FormatUnits(value, 1000, roundUp, "K");
}

std::string FormatM(int64_t value, bool roundUp) {
    if (value < 1000000) return FormatK(value, roundUp);
    return FormatUnits(value, 1000000, roundUp, "M");
}

// FormatM switches units at the same border, so both functions give the same text for every value.
std::string FormatA(int64_t value, bool roundUp) {
    return value > 999999 ? FormatM(value, roundUp) : FormatK(value, roundUp);
}

std::string FormatVan(int64_t value) {
    if (value < 1000000) return Digits(value);
    return Digits(value / 10000) + " vạn";
}

std::string FormatFloat(float value, int numberDigitAfterComma) {
    if (numberDigitAfterComma >= 1) return FormatFixed(value, numberDigitAfterComma);
    if (std::isnan(value)) return "0";
    // Clamps in double, which holds both 32-bit limits exactly while float cannot hold the upper
    // one. 3e9 gives 2147483647 and infinities end at the limits.
    double whole = std::clamp(std::trunc(static_cast<double>(value)),
                              static_cast<double>(std::numeric_limits<int32_t>::min()),
                              static_cast<double>(std::numeric_limits<int32_t>::max()));
    return Digits(static_cast<int64_t>(whole));
}

int64_t CalculateHeroPower(int64_t attack, int64_t armor, int64_t hp) { return attack + armor + hp / 6; }

float getAngle(engine::Vec3 fromPosition, engine::Vec3 toPosition) {
    // atan2 gives -180 to 180 degrees after the conversion from radians; the next line lifts the
    // negative half. Pointing straight down is -90, returned as 270.
    float angle = std::atan2(toPosition.y - fromPosition.y, toPosition.x - fromPosition.x) * 57.29578f;
    return angle < 0 ? angle + 360 : angle;
}

engine::Vec2 ToVector2(engine::Vec3 v3) { return {v3.x, v3.y}; }

}  // namespace Utils
