/*
 * Turns clock readings into Unix times, local dates and tick stamps, and turns spans of time into
 * display text. Local values come from adding the clock's offset to UTC before any conversion, so
 * stamps and dates made here agree with each other. The text methods split a span by integer
 * division and then pick a layout by format or by size, with words looked up through the
 * translation helper.
 */
#include "frame/timers/Timer.h"

#include <algorithm>
#include <cstdint>

#include "engine/Time.h"
#include "frame/texts/I2LanguagesHelper.h"

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// One tick is 100 ns, so a millisecond holds 10,000 of them.
constexpr int64_t kTicksPerMs = 10'000;

// The offset is in minutes and is widened to 64 bits before it is scaled: 420 minutes adds
// 25,200,000 ms.
int64_t LocalNowMs() {
    return engine::Clock::UtcNowMs() + int64_t{engine::Clock::LocalOffsetMinutes()} * 60'000;
}

std::string Digits(int64_t v) { return std::to_string(v); }
// Below 10 with a leading "0".
std::string Pad(int64_t v) { return v < 10 ? "0" + Digits(v) : Digits(v); }
std::string Word(const char* key) { return I2LanguagesHelper::GetTranslation(key); }

}  // namespace

int64_t Timer::CurrentTimeMillis() { return engine::Clock::UtcNowMs(); }

int64_t Timer::CurrentTimeSeconds() { return engine::Clock::UtcNowMs() / 1000; }

int64_t Timer::LocalNowTicks() { return kUnixEpochTicks + LocalNowMs() * kTicksPerMs; }

Utils::LocalDateTime Timer::LocalNow() {
    return Utils::LocalDateTime(std::chrono::milliseconds(LocalNowMs()));
}

// The offset is already added to the result, so it must not be shifted to local time again.
Utils::LocalDateTime Timer::ToLocalDateTime(int64_t unixMillis) {
    return Utils::LocalDateTime(
        std::chrono::milliseconds(unixMillis + int64_t{engine::Clock::LocalOffsetMinutes()} * 60'000));
}

// The stamp must come from the local clock, as LocalNowTicks gives it; a UTC stamp would be off by
// the whole offset.
int64_t Timer::calculatingTimePass(int64_t iDateTicks) {
    return calculatingTimePassTick(iDateTicks) / TICKS_PER_SECOND;
}

// Negative when the stamp lies ahead of the local clock.
int64_t Timer::calculatingTimePassTick(int64_t iDateTicks) { return LocalNowTicks() - iDateTicks; }

std::string Timer::calculatingTimeDisplay(int64_t remainSeconds, std::string_view format, std::string_view h,
                                          std::string_view m, std::string_view s) {
    const int64_t rs = remainSeconds;
    // H counts all hours and Hd those left after whole days: 90061 s gives H 25, D 1, Hd 1, M 1, S
    // 1.
    const int64_t H = rs / 3600, M = (rs % 3600) / 60, S = rs % 60, D = rs / 86400, Hd = H - 24 * D;
    // A unit text sits right after its number and brings a spaced colon: with h as "h", 3723 s
    // starts "01h : 02".
    const std::string hourSep = h.empty() ? ":" : std::string(h) + " : ";
    const std::string minSep = m.empty() ? ":" : std::string(m) + " : ";
    const std::string hours = (rs < 36000 ? "0" : "") + Digits(H);
    if (format == "ss") return (rs <= 9 ? "00" : "") + Digits(rs) + std::string(s);
    // Hours are folded into the minutes, which get no leading zero: 3723 s gives "62:03".
    if (format == "mm/ss")
        return Digits(H * 60 + M) + minSep + (S <= 9 ? "0" : "") + Digits(S) + std::string(s);
    if (format == "hh/mm/ss") return hours + hourSep + Pad(M) + minSep + Pad(S) + std::string(s);
    if (format == "hh/mm") {
        std::string begin = hours + hourSep + Pad(M);
        // Under a minute the seconds are added so the text still moves: 45 s gives "00:00:45",
        // while 3723 s gives "01:02".
        if (H == 0 && M == 0) return begin + minSep + Pad(S) + std::string(s);
        return begin + std::string(m);
    }
    if (format == "dd/hh")
        return Digits(D) + " " + Word("LBL_DAY") + " " + Digits(Hd) + " " + Word("LBL_HOUR");
    if (format == "dd/hh/mm/ss") {
        // Under a day this is a clock text using h, m and s; from 86400 s on it is a sentence of
        // translated words and the three unit texts are not used.
        if (rs < 86400) return Pad(Hd) + hourSep + Pad(M) + minSep + Pad(S) + std::string(s);
        return Digits(D) + " " + Word("LBL_DAY") + ", " + Digits(Hd) + " " + Word("LBL_HOUR") + ", " +
               Digits(M) + " " + Word("LBL_MINUTE_2") + ", " + Digits(S) + " " + Word("LBL_SECOND");
    }
    return "";
}

std::string Timer::calculatingTimeMiliSecond(int64_t remainMiliSeconds, std::string_view format,
                                             std::string_view h, std::string_view m, std::string_view s) {
    const int64_t ms = remainMiliSeconds;
    // The part within the hour is cut to whole seconds first: 3723456 ms gives H 1, withinHour
    // 123, M 2, S 3 and Ms 456.
    const int64_t H = ms / 3600000, withinHour = (ms % 3600000) / 1000, M = withinHour / 60,
                  S = withinHour % 60, Ms = ms % 1000;
    const std::string hourSep = h.empty() ? ":" : std::string(h) + " : ";
    const std::string minSep = m.empty() ? "'" : std::string(m) + "'";
    const std::string hms =
        (ms <= 35999999 ? "0" : "") + Digits(H) + hourSep + Pad(M) + minSep + Pad(S) + std::string(s);
    // Hours count as minutes here, so 3723456 ms gives "62'03", and "mm/ss/tt" makes it
    // "62'03''456".
    const std::string mmss = Digits(H * 60 + M) + minSep + (S <= 9 ? "0" : "") + Digits(S) + std::string(s);
    if (format == "ss") return (ms < 10000 ? "00" : "") + Digits(ms / 1000) + std::string(s);
    if (format == "hh/mm/ss") return hms;
    // From one minute up the hours have no leading zero, so 3723456 ms gives "1:02"; below that
    // the full form shows the seconds, as "00:00'45" for 45000 ms.
    if (format == "hh/mm") return H > 0 || M > 0 ? Digits(H) + hourSep + Pad(M) + std::string(m) : hms;
    if (format == "mm/ss") return mmss;
    if (format == "mm/ss/tt") return mmss + "''" + Pad(Ms);
    return "";
}

std::string Timer::getTimeDisplay(int64_t remainSeconds) {
    // The sign is ignored. Negating in unsigned arithmetic avoids overflow for the lowest int64
    // value, whose magnitude does not fit in int64; the next line caps it.
    const uint64_t magnitude =
        remainSeconds < 0 ? 0 - static_cast<uint64_t>(remainSeconds) : static_cast<uint64_t>(remainSeconds);
    const int64_t a = static_cast<int64_t>(std::min<uint64_t>(magnitude, INT64_MAX));
    const int64_t H = a / 3600, M = (a % 3600) / 60;
    // 2592000 s is 30 days, and everything longer gets this one text.
    if (a >= 2592000) return Word("LBL_ONE_MONTH_AGO");
    if (a >= 86400) {
        const int64_t D = H / 24, Hd = H - 24 * D;
        std::string dayPart =
            H >= 48 ? Digits(D) + " " + Word("LBL_DAY") + " " : Digits(D) + " " + Word("LBL_DAY_AGO");
        // The hours or minutes that follow the one-day form stand apart from it, as after the longer form.
        if (H < 48 && (Hd >= 1 || M >= 1)) dayPart += " ";
        // Only one smaller unit follows the days: minutes appear just when no whole hour is left
        // over. 90000 s is one day and one hour, so it takes this branch with Hd 1.
        if (Hd >= 1)
            return dayPart + (Hd == 1 ? Digits(Hd) + " " + Word("LBL_HOURS_AGO")
                                      : Digits(Hd) + " " + Word("LBL_HOUR") + " ");
        if (M >= 1)
            return dayPart + (M == 1 ? Digits(M) + " " + Word("LBL_MINUTE_AGO")
                                     : Digits(M) + " " + Word("LBL_MINUTE_2") + " ");
        return dayPart;
    }
    if (a >= 3600) {
        // A leftover of 0 or 1 minute is dropped, so 3660 s reads as one hour.
        if (M >= 2)
            return Digits(H) + " " + Word("LBL_HOUR") + " " + Digits(M) + " " + Word("LBL_MINUTE_AGO");
        return a < 7200 ? Digits(H) + " " + Word("LBL_HOURS_AGO") : Digits(H) + " " + Word("LBL_HOUR") + " ";
    }
    // M is at least 2 here, because anything under 120 s has taken the first text.
    return a < 120 ? Word("LBL_RECENTLY") : Digits(M) + " " + Word("LBL_MINUTE_AGO");
}

std::string Timer::getTimeDisplay2(int64_t timeCreatedInMiliSeconds, std::string_view format) {
    Utils::LocalDateTime dt = ToLocalDateTime(timeCreatedInMiliSeconds);
    // Both times are floored to local calendar days, so yesterday evening is not today even if it
    // is only an hour ago.
    bool today =
        std::chrono::floor<std::chrono::days>(dt) == std::chrono::floor<std::chrono::days>(LocalNow());
    return Utils::FormatDate(dt, today ? "hh:mm tt" : format);
}

// The day is the local one: at an offset of 420 minutes, 18:00 UTC already belongs to the next
// date.
bool Timer::IsToday(int64_t timeCreatedInSeconds) {
    return std::chrono::floor<std::chrono::days>(ToLocalDateTime(timeCreatedInSeconds * 1000)) ==
           std::chrono::floor<std::chrono::days>(LocalNow());
}
