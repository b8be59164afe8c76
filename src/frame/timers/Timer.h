#pragma once
// Wall-clock helpers, all read from engine::Clock (driven in tests). Server times are Unix times in
// UTC; local time stamps are 100 ns ticks since 0001-01-01 on the local clock.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/utils/Utils.h"

class Timer {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    // 1970-01-01 00:00:00 UTC.
    static constexpr std::chrono::sys_seconds Jan1st1970Utc{};

    // The Unix time now in whole milliseconds / whole seconds.
    static int64_t CurrentTimeMillis();
    static int64_t CurrentTimeSeconds();

    // The local clock now, in ticks, and as a date-time.
    static int64_t LocalNowTicks();
    static Utils::LocalDateTime LocalNow();
    // A Unix time in milliseconds as local date-time.
    static Utils::LocalDateTime ToLocalDateTime(int64_t unixMillis);

    // Whole seconds (truncated) from the local tick stamp iDateTicks to now.
    static int64_t calculatingTimePass(int64_t iDateTicks);
    // Ticks from iDateTicks to now.
    static int64_t calculatingTimePassTick(int64_t iDateTicks);

    // A remaining time as text. format: "ss", "mm/ss", "hh/mm/ss", "hh/mm", "dd/hh", "dd/hh/mm/ss";
    // h, m, s are unit texts ("" gives the ":" separators: 3723 s in "hh/mm/ss" is "01:02:03").
    // Any other format gives "".
    static std::string calculatingTimeDisplay(int64_t remainSeconds, std::string_view format,
                                              std::string_view h = "", std::string_view m = "",
                                              std::string_view s = "");
    // The same from milliseconds (minute separator "'"); also "mm/ss/tt": "mm/ss" + "''" + the
    // remaining milliseconds.
    static std::string calculatingTimeMiliSecond(int64_t remainMiliSeconds, std::string_view format,
                                                 std::string_view h = "", std::string_view m = "",
                                                 std::string_view s = "");
    // How long ago: "Recently" below 120 s, minutes, hours, days, or a month (localized words).
    static std::string getTimeDisplay(int64_t remainSeconds);
    // A Unix time in milliseconds as local text: "hh:mm tt" when it is today, else by format.
    static std::string getTimeDisplay2(int64_t timeCreatedInMiliSeconds, std::string_view format);
    // Whether the Unix time in seconds falls on today's local date.
    static bool IsToday(int64_t timeCreatedInSeconds);
};
