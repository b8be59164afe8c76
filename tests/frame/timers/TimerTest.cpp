/*
 * Checks how durations and Unix times become text, and how the current time is read from a clock
 * the fixture controls. Durations go through a format name that selects a layout, in a version for
 * seconds and one for milliseconds. Ages and dates depend on the words installed in SetUp and on
 * the local time offset.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "frame/TestWords.h"
#include "frame/timers/Timer.h"

namespace {

class TimerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Distinct words for "Day" and "day ago" let the expected texts show which key was used.
        UseWords({{"LBL_DAY", "Day"},
                  {"LBL_HOUR", "Hour"},
                  {"LBL_MINUTE_2", "Min"},
                  {"LBL_SECOND", "Sec"},
                  {"LBL_DAY_AGO", "day ago"},
                  {"LBL_HOURS_AGO", "hour ago"},
                  {"LBL_MINUTE_AGO", "min ago"},
                  {"LBL_RECENTLY", "Recently"},
                  {"LBL_ONE_MONTH_AGO", "Month ago"}});
    }
};

// One row for either formatter; h, m and s are suffixes put after the hours, minutes and seconds,
// empty unless a row sets them.
struct DisplayCase {
    int64_t value;
    const char* format;
    const char* text;
    const char* h = "";
    const char* m = "";
    const char* s = "";
};

TEST_F(TimerTest, RemainingSecondsByFormat) {
    // 3723 is 1 h, 2 min and 3 s. Without an hours part the minutes run on past 60, giving 62:03.
    // Less than a minute in "hh/mm" and less than a day in "dd/hh/mm/ss" fall back to the full
    // clock. A format name that is not known, such as one with colons, gives an empty text.
    for (const DisplayCase& c : {
             DisplayCase{0, "hh/mm/ss", "00:00:00"},
             DisplayCase{35999, "hh/mm/ss", "09:59:59"},
             DisplayCase{36000, "hh/mm/ss", "10:00:00"},
             DisplayCase{3723, "hh/mm/ss", "01:02:03"},
             DisplayCase{360000, "hh/mm/ss", "100:00:00"},
             DisplayCase{3723, "hh/mm/ss", "01h : 02m : 03s", "h", "m", "s"},
             DisplayCase{5, "ss", "005"},
             DisplayCase{42, "ss", "42s", "", "", "s"},
             DisplayCase{3723, "mm/ss", "62:03"},
             DisplayCase{65, "mm/ss", "1:05"},
             DisplayCase{3723, "hh/mm", "01:02m", "", "m", ""},
             DisplayCase{45, "hh/mm", "00:00:45"},
             DisplayCase{90061, "dd/hh", "1 Day 1 Hour"},
             DisplayCase{3723, "dd/hh/mm/ss", "01:02:03"},
             DisplayCase{86399, "dd/hh/mm/ss", "23:59:59"},
             DisplayCase{90061, "dd/hh/mm/ss", "1 Day, 1 Hour, 1 Min, 1 Sec"},
             DisplayCase{3723, "hh:mm:ss", ""},
         }) {
        EXPECT_EQ(Timer::calculatingTimeDisplay(c.value, c.format, c.h, c.m, c.s), c.text)
            << c.value << " " << c.format;
    }
}

TEST_F(TimerTest, RemainingMillisecondsByFormat) {
    // The layouts differ from the seconds version: an apostrophe stands before the seconds, and
    // "hh/mm" does not pad the hour. Parts of a second are cut, not rounded, so 35999999 still
    // shows 09:59'59. "dd/hh" has no layout here and gives an empty text.
    for (const DisplayCase& c : {
             DisplayCase{3723456, "hh/mm/ss", "01:02'03"},
             DisplayCase{35999999, "hh/mm/ss", "09:59'59"},
             DisplayCase{36000000, "hh/mm/ss", "10:00'00"},
             DisplayCase{5000, "ss", "005"},
             DisplayCase{12345, "ss", "12"},
             DisplayCase{65432, "mm/ss/tt", "1'05''432"},
             DisplayCase{60005, "mm/ss/tt", "1'00''05"},
             DisplayCase{3723456, "hh/mm", "1:02m", "", "m", ""},
             DisplayCase{45000, "hh/mm", "00:00'45"},
             DisplayCase{3723456, "hh/mm/ss", "01h : 02m'03", "h", "m", ""},
             DisplayCase{1000, "dd/hh", ""},
         }) {
        EXPECT_EQ(Timer::calculatingTimeMiliSecond(c.value, c.format, c.h, c.m, c.s), c.text)
            << c.value << " " << c.format;
    }
}

TEST_F(TimerTest, TimeAgoBoundaries) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // The sign is dropped, so -7260 reads like 7260. Anything under 120 s is recent, and 2592000
    // s, 30 days, is the first value shown as a month. At most two units appear: 50 hours become 2
    // days and 2 hours. The smallest int64_t has no positive counterpart, so it needs care when
    // the sign is removed. Trailing spaces belong to the expected text.
    for (const Case& c : {
             Case{-100, "Recently"},
             Case{119, "Recently"},
             Case{120, "2 min ago"},
             Case{3599, "59 min ago"},
             Case{3600, "1 hour ago"},
             Case{3660, "1 hour ago"},
             Case{3720, "1 Hour 2 min ago"},
             Case{7200, "2 Hour "},
             Case{7260, "2 Hour "},
             Case{-7260, "2 Hour "},
             Case{86400, "1 day ago"},
             Case{86400 + 3600, "1 day ago 1 hour ago"},
             Case{86400 + 60, "1 day ago 1 min ago"},
             Case{86400 + 120, "1 day ago 2 Min "},
             Case{50 * 3600, "2 Day 2 Hour "},
             Case{48 * 3600, "2 Day "},
             Case{2591999, "29 Day 23 Hour "},
             Case{2592000, "Month ago"},
             Case{std::numeric_limits<int64_t>::min(), "Month ago"},
         }) {
        EXPECT_EQ(Timer::getTimeDisplay(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(TimerTest, UnixTimesAgainstTheLocalDate) {
    EXPECT_EQ(Timer::CurrentTimeMillis(), kStartUtcMs);
    AdvanceRealtime(1.5);
    EXPECT_EQ(Timer::CurrentTimeMillis(), kStartUtcMs + 1500);
    // The half second is cut off, so only one whole second is added.
    EXPECT_EQ(Timer::CurrentTimeSeconds(), kStartUtcMs / 1000 + 1);

    SetUtcNowMs(kStartUtcMs);  // 2024-01-01 00:00 UTC
    engine::Clock::SetLocalOffsetMinutes(60);
    const int64_t hour = 3600'000;
    struct Case {
        int64_t utcMs;
        bool today;
        const char* text;
    };
    // Local time is one hour ahead of UTC. Half an hour before the start is 23:30 UTC on the
    // previous day but 00:30 local, hence today. Times of today use the 12-hour form and ignore
    // the pattern; other days use the pattern.
    for (const Case& c : {Case{kStartUtcMs + 10 * hour + hour / 2, true, "11:30 AM"},
                          Case{kStartUtcMs - hour / 2, true, "12:30 AM"},
                          Case{kStartUtcMs + 23 * hour + hour / 2, false, "01/02/2024 00:30:00"},
                          Case{kStartUtcMs - 2 * hour, false, "12/31/2023 23:00:00"}}) {
        EXPECT_EQ(Timer::getTimeDisplay2(c.utcMs, "MM/dd/yyyy HH:mm:ss"), c.text) << c.utcMs;
        // IsToday takes seconds, while getTimeDisplay2 takes milliseconds.
        EXPECT_EQ(Timer::IsToday(c.utcMs / 1000), c.today) << c.utcMs;
    }

    engine::Clock::SetLocalOffsetMinutes(-300);  // local 2023-12-31 19:00
    // The local day ends at 05:00 UTC, so 04:59:59 is its last second and the next one belongs to
    // tomorrow.
    EXPECT_TRUE(Timer::IsToday(kStartUtcMs / 1000 + 4 * 3600 + 3599));
    EXPECT_FALSE(Timer::IsToday(kStartUtcMs / 1000 + 5 * 3600));
}

}  // namespace
