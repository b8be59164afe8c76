// Duration and date texts.
#include <array>
#include <cctype>

#include "engine/Debug.h"
#include "engine/TextUtf8.h"
#include "engine/Time.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"

namespace {

using namespace std::chrono;

// Indexed by month - 1. The names stay English whatever language is active, and the three-letter
// form is cut from the first letters.
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
// Sunday must come first, because weekday::c_encoding() counts from 0 for Sunday and is used
// directly as the index.
constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

// Lower case for the letters of the client's languages (ASCII, Latin-1, Latin Extended-A and the
// Vietnamese letters).
char32_t ToLower(char32_t c) {
    // In these two blocks the small letter lies 0x20 above its capital. 0xD7 is the multiplication
    // sign, which sits among the letters and has no lower case.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    // From here capitals and small letters alternate, so the small one is the next code point.
    // Which parity is the capital flips at 0x139 and back at 0x14A, hence three ranges: U+0110 (Đ)
    // is even and gives U+0111.
    if (c >= 0x100 && c <= 0x137 && c % 2 == 0) return c + 1;
    if (c >= 0x139 && c <= 0x148 && c % 2 == 1) return c + 1;
    if (c >= 0x14A && c <= 0x177 && c % 2 == 0) return c + 1;
    if (c == 0x1A0 || c == 0x1AF) return c + 1;  // Ơ, Ư
    if (c >= 0x1EA0 && c <= 0x1EF9 && c % 2 == 0) return c + 1;
    return c;
}

// Works on code points and not bytes, since an accented letter takes several bytes in UTF-8 and a
// bytewise change would break it.
std::string ToLowerText(std::string_view text) {
    std::u32string codePoints = engine::utf8::Decode(text);
    for (char32_t& c : codePoints) c = ToLower(c);
    return engine::utf8::Encode(codePoints);
}

// The width is a minimum for the digits alone: the sign goes in front uncounted and longer numbers
// are not cut. Pad(7, 2) gives "07", Pad(-5, 2) gives "-05", Pad(2024, 2) gives "2024".
std::string Pad(int64_t value, size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// Splits the magnitude, so the minutes of a negative offset carry no second sign. For -330
// minutes, count 1 gives "-5", 2 gives "-05" and anything else "-05:30".
std::string Offset(int minutes, int count) {
    std::string sign = minutes < 0 ? "-" : "+";
    int m = minutes < 0 ? -minutes : minutes;
    if (count == 1) return sign + std::to_string(m / 60);
    if (count == 2) return sign + Pad(m / 60, 2);
    return sign + Pad(m / 60, 2) + ":" + Pad(m % 60, 2);
}

// One local time split once by FormatDate, then read by both WriteDate and the fallback text, so
// the two agree on the same day and hour.
struct DateParts {
    year_month_day date;
    weekday day;
    hh_mm_ss<milliseconds> time;
};

// Writes dt by a custom date pattern; false (with the reason) when the pattern is rejected.
bool WriteDate(const DateParts& p, std::string_view format, std::string& out, std::string& error) {
    if (format.empty()) {
        error = "empty pattern";
        return false;
    }
    // A lone letter is refused instead of being read as a specifier; "%d" is the way to ask for a
    // single one.
    if (format.size() == 1 && std::isalpha(static_cast<unsigned char>(format[0]))) {
        error = "standard pattern \"" + std::string(format) + "\" is not supported";
        return false;
    }
    int year = static_cast<int>(p.date.year());
    int month = static_cast<int>(static_cast<unsigned>(p.date.month()));
    int day = static_cast<int>(static_cast<unsigned>(p.date.day()));
    int hour = static_cast<int>(p.time.hours().count());
    int minute = static_cast<int>(p.time.minutes().count());
    int second = static_cast<int>(p.time.seconds().count());
    int64_t ticks = p.time.subseconds().count() * 10000;  // 100 ns units within the second
    // Each pass takes one run of equal characters, with n as its length. Cases that consume a
    // different amount overwrite n before the shared step at the end. On a rejected pattern out
    // may already hold part of the text, so the caller must not use it.
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        switch (c) {
            case 'y':
                // One or two letters keep the last two digits of the year, more write it whole:
                // 2024 gives "24" for "yy" and "2024" for "yyyy".
                out += n <= 2 ? Pad(year % 100, n) : Pad(year, n);
                break;
            case 'M':
                out += n <= 2   ? Pad(month, n)
                       : n == 3 ? std::string(kMonths[month - 1]).substr(0, 3)
                                : kMonths[month - 1];
                break;
            case 'd':
                // Up to two letters mean the day of the month; three or more switch to the weekday
                // name, short for exactly three.
                if (n <= 2)
                    out += Pad(day, n);
                else
                    out += n == 3 ? std::string(kWeekdays[p.day.c_encoding()]).substr(0, 3)
                                  : kWeekdays[p.day.c_encoding()];
                break;
            case 'h':
                // The 12-hour clock has no zero: hours 0 and 12 both read 12, and 13 reads 1.
                out += Pad(hour % 12 == 0 ? 12 : hour % 12, std::min<size_t>(n, 2));
                break;
            case 'H':
                out += Pad(hour, std::min<size_t>(n, 2));
                break;
            case 'm':
                out += Pad(minute, std::min<size_t>(n, 2));
                break;
            case 's':
                out += Pad(second, std::min<size_t>(n, 2));
                break;
            case 'f':
            case 'F': {
                if (n > 7) {
                    error = "more than 7 fraction digits";
                    return false;
                }
                // Padding to seven digits comes first so that leading zeros survive, then the text
                // is cut, not rounded. 5 ms is 50000 ticks, "0050000", so "fff" gives "005" and
                // "ff" gives "00".
                std::string digits = Pad(ticks, 7).substr(0, n);
                // The capital form drops trailing zeros, and when nothing is left also the point
                // already written: "ss.FFF" at 7.000 s gives "07", at 7.250 s "07.25".
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'z':
                out += Offset(engine::Clock::LocalOffsetMinutes(), static_cast<int>(std::min<size_t>(n, 3)));
                break;
            case 'K':
                out += Offset(engine::Clock::LocalOffsetMinutes(), 3);
                // Consumes one letter only, so a run of K writes the offset once for each.
                n = 1;
                break;
            case '\'':
            case '"': {
                // Everything up to the matching quote is copied untouched, and the other kind of
                // quote may appear inside. n then spans both quotes: 'at' advances by 4. This
                // replaces the run length, so two adjacent quotes are an empty literal.
                size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) {
                    error = "unterminated quote";
                    return false;
                }
                out += format.substr(i + 1, close - i - 1);
                n = close - i + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) {
                    error = "pattern ends with an escape";
                    return false;
                }
                // The escaped character is copied even if it is a specifier, and both characters
                // are skipped so it is not read again.
                out += format[i + 1];
                n = 2;
                break;
            case '%':
                // "%d": a single specifier on its own.
                if (i + 1 >= format.size() || format[i + 1] == '%') {
                    error = "invalid \"%\"";
                    return false;
                }
                // Steps over the percent sign alone; the specifier behind it is handled by the
                // next pass.
                n = 1;
                break;
            // Separators, spaces and letters without a meaning here pass through as often as they
            // occur.
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return true;
}

}  // namespace

namespace Utils {

// The rest passed to hms is always below one hour, so it splits into minutes and seconds. 90061 s
// is one day plus 3661 s, which gives "1", the day word and "01:01:01".
std::string FormatHourFromSec(int64_t sec) {
    auto hms = [](int64_t h, int64_t rest) {
        return FormatPrefixZero(h) + ":" + FormatPrefixZero(rest / 60) + ":" + FormatPrefixZero(rest % 60);
    };
    if (sec < 86400) return hms(sec / 3600, sec % 3600);
    int64_t days = sec / 86400;
    int64_t inDay = sec % 86400;
    // One day reads "1 day", more read "2 days".
    const char* unit = days == 1 ? "LBL_DAY_ONE" : "LBL_DAY";
    return std::to_string(days) + " " + ToLowerText(I2LanguagesHelper::GetTranslation(unit)) + " " +
           hms(inDay / 3600, inDay % 3600);
}

std::string FormatDate(LocalDateTime dt, std::string_view format) {
    // floor goes to the earlier midnight even for dates before 1970, where truncation would go to
    // the later one. This keeps dt - day within 0 to 24 hours, as the hour and fraction code
    // expects.
    local_days day = floor<days>(dt);
    DateParts parts{year_month_day(day), weekday(day), hh_mm_ss<milliseconds>(dt - day)};
    std::string out;
    std::string error;
    if (WriteDate(parts, format, out, error)) return out;
    engine::Debug::Log(" --- Exception format date time:" + error);
    FormatDateValue pad = [](int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
    // The order must match the placeholders {0} to {4} of the pattern below: day, month, year,
    // hour, minute.
    std::vector<std::string> fields{pad(static_cast<int>(static_cast<unsigned>(parts.date.day()))),
                                    pad(static_cast<int>(static_cast<unsigned>(parts.date.month()))),
                                    std::to_string(static_cast<int>(parts.date.year())),
                                    pad(static_cast<int>(parts.time.hours().count())),
                                    pad(static_cast<int>(parts.time.minutes().count()))};
    return FormatPattern("{0}/{1}/{2} {3}:{4}", fields).value_or("");
}

// The id packs two numbers, the tens part counting from 0 and the last digit: 25 gives {0} = 3 and
// {1} = 5.
std::string GetTextRequireClearCampagin(int campaignID) {
    int rest = campaignID % 10;
    return I2LanguagesHelper::GetTranslationFormat(
        "MSG_REQUIRE_CAMPAIGN_LEVEL",
        {std::to_string(campaignID / 10 + 1), std::to_string(rest == 0 ? 1 : rest)});
}

std::string GetTitleBuildCelestial(int mode, int type) {
    struct Title {
        int mode;  // -1: any mode not listed
        int type;  // -1: any type
        const char* key;
    };
    // The first fitting row wins. A row with mode -1 serves only modes that have no rows of their
    // own.
    static constexpr std::array kTitles{
        Title{0, -1, "MISC_2_LBL_CITY_HALL"},  Title{1, 0, "LBL_BUILDING_AGI"},
        Title{1, 1, "LBL_BUILDING_MILI"},      Title{3, 2, "LBL_MINE_GOLD"},
        Title{3, 3, "LBL_MINE_GEM"},           Title{3, 4, "LBL_MINE_MAGIC_DUST"},
        Title{-1, 0, "LBL_TECH_HARVEST_NAME"}, Title{-1, 1, "LBL_DAFFODIL_NAME"},
        Title{-1, 2, "LBL_TECK_ATK_NAME"},     Title{-1, 3, "LBL_TECH_HP_NAME"},
    };
    // Must name every mode the table lists, or that mode would fall through to the -1 rows. Mode 1
    // with type 2 therefore gives "", while mode 2 with type 2 gives LBL_TECK_ATK_NAME.
    bool listedMode = mode == 0 || mode == 1 || mode == 3;
    for (const Title& t : kTitles) {
        bool modeFits = t.mode == mode || (t.mode == -1 && !listedMode);
        if (modeFits && (t.type == -1 || t.type == type)) return I2LanguagesHelper::GetTranslation(t.key);
    }
    return "";
}

}  // namespace Utils
