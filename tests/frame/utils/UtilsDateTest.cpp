/*
 * Checks date patterns, hour texts and the titles and requirement texts built from language words.
 * The date tests format one fixed local time, so the results do not depend on the machine's clock.
 * The other tests install their words first, because the text is looked up by key when the
 * function is called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "frame/TestWords.h"
#include "frame/utils/Utils.h"

namespace {

using namespace std::chrono;

class UtilsDateTest : public engine::testing::EngineFixture {
protected:
    // 2024-03-05 (a Tuesday) 14:07:09.123, local.
    static Utils::LocalDateTime Sample(int hour = 14, int ms = 123) {
        // Local calendar time without a zone; the offset printed by z and K comes from the engine
        // clock instead.
        return local_days(year(2024) / March / 5) + hours(hour) + minutes(7) + seconds(9) + milliseconds(ms);
    }
};

TEST_F(UtilsDateTest, DatePatterns) {
    engine::Clock::SetLocalOffsetMinutes(420);
    struct Case {
        const char* pattern;
        const char* text;
    };
    // The offset of 420 minutes prints as +07:00. Lower-case f pads with zeros to its full width,
    // while upper-case F drops trailing zeros. Quotes and the backslash pass text through, and the
    // percent sign lets a single letter count as a custom pattern.
    for (const Case& c : {
             Case{"MM/dd/yyyy HH:mm:ss", "03/05/2024 14:07:09"},
             Case{"hh:mm tt", "02:07 PM"},
             Case{"h:m:s t", "2:7:9 P"},
             Case{"dddd, MMMM d, yy", "Tuesday, March 5, 24"},
             Case{"ddd d MMM", "Tue 5 Mar"},
             Case{"yyyy-MM-ddTHH:mm:ss.fffffff", "2024-03-05T14:07:09.1230000"},
             Case{"HH:mm:ss.FFF", "14:07:09.123"},
             Case{"'Day' d \\d \"at\" H", "Day 5 d at 14"},
             Case{"%d", "5"},
             Case{"zzz|zz|z|K", "+07:00|+07|+7|+07:00"},
         }) {
        EXPECT_EQ(Utils::FormatDate(Sample(), c.pattern), c.text) << c.pattern;
    }
    // Hour 0 is 12 on the 12-hour clock, and with no milliseconds FFF removes the point before it
    // too.
    EXPECT_EQ(Utils::FormatDate(Sample(0, 0), "hh tt HH:mm:ss.FFF"), "12 AM 00:07:09");
    EXPECT_FALSE(log.Contains(engine::LogType::Info, "Exception format date time"));
}

TEST_F(UtilsDateTest, RejectedPatternGivesTheDayFirstFallback) {
    // An unclosed quote, a trailing backslash, eight f's, a lone letter, nothing at all and a lone
    // percent sign are refused. The fallback puts day before month, hence 05/03.
    for (const char* pattern : {"'open", "HH\\", "ffffffff", "d", "", "%"}) {
        EXPECT_EQ(Utils::FormatDate(Sample(9), pattern), "05/03/2024 09:07") << pattern;
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Info, " --- Exception format date time:"));
}

TEST_F(UtilsDateTest, HoursFromSeconds) {
    UseWords({{"LBL_DAY", "Days"}, {"LBL_DAY_ONE", "Day"}});
    EXPECT_EQ(Utils::FormatHourFromSec(0), "00:00:00");
    EXPECT_EQ(Utils::FormatHourFromSec(3661), "01:01:01");
    EXPECT_EQ(Utils::FormatHourFromSec(86399), "23:59:59");
    // One day is named in the singular, more in the plural.
    EXPECT_EQ(Utils::FormatHourFromSec(86400), "1 day 00:00:00");
    // 172799 is one second short of two days, so the singular word still applies.
    EXPECT_EQ(Utils::FormatHourFromSec(172799), "1 day 23:59:59");
    EXPECT_EQ(Utils::FormatHourFromSec(172800), "2 days 00:00:00");
    // Four days take 345600 s, and the remaining 14400 s are four hours.
    EXPECT_EQ(Utils::FormatHourFromSec(360000), "4 days 04:00:00");
}

TEST_F(UtilsDateTest, DayWordIsLowerCasedInVietnameseToo) {
    // Lowering has to handle letters outside ASCII such as À and Đ; a byte-wise ASCII conversion
    // would leave them in capitals.
    UseWords({{"LBL_DAY_ONE", "NGÀY ĐẦU"}}, "English");
    EXPECT_EQ(Utils::FormatHourFromSec(90061), "1 ngày đầu 01:01:01");
}

TEST_F(UtilsDateTest, CampaignRequirementText) {
    UseWords({{"MSG_REQUIRE_CAMPAIGN_LEVEL", "Stage {0}-{1}"}});
    // One number is split into the two placeholders: 25 gives 3 and 5. At 30 the first part has
    // moved on to 4 and the second is 1, not 0.
    EXPECT_EQ(Utils::GetTextRequireClearCampagin(25), "Stage 3-5");
    EXPECT_EQ(Utils::GetTextRequireClearCampagin(30), "Stage 4-1");
    EXPECT_EQ(Utils::GetTextRequireClearCampagin(1), "Stage 1-1");
}

TEST_F(UtilsDateTest, HomeIslandBuildingTitles) {
    const char* keys[] = {"MISC_2_LBL_CITY_HALL",  "LBL_BUILDING_AGI",  "LBL_BUILDING_MILI",
                          "LBL_MINE_GOLD",         "LBL_MINE_GEM",      "LBL_MINE_MAGIC_DUST",
                          "LBL_TECH_HARVEST_NAME", "LBL_DAFFODIL_NAME", "LBL_TECK_ATK_NAME",
                          "LBL_TECH_HP_NAME"};
    std::vector<std::pair<std::string, std::string>> words;
    // Each word repeats its key, so the expected title shows which key was looked up.
    for (const char* k : keys) words.emplace_back(k, std::string("t:") + k);
    UseWords(words);
    struct Case {
        int mode, type;
        const char* text;
    };
    // The mode picks a group and the type an entry in it. Modes 2, 4 and -1 share the same group
    // here, and a type outside its group gives an empty title.
    for (const Case& c :
         {Case{0, 7, "t:MISC_2_LBL_CITY_HALL"}, Case{1, 0, "t:LBL_BUILDING_AGI"},
          Case{1, 1, "t:LBL_BUILDING_MILI"}, Case{1, 2, ""}, Case{3, 2, "t:LBL_MINE_GOLD"},
          Case{3, 3, "t:LBL_MINE_GEM"}, Case{3, 4, "t:LBL_MINE_MAGIC_DUST"}, Case{3, 0, ""},
          Case{2, 0, "t:LBL_TECH_HARVEST_NAME"}, Case{2, 1, "t:LBL_DAFFODIL_NAME"},
          Case{4, 2, "t:LBL_TECK_ATK_NAME"}, Case{-1, 3, "t:LBL_TECH_HP_NAME"}, Case{2, 4, ""}}) {
        EXPECT_EQ(Utils::GetTitleBuildCelestial(c.mode, c.type), c.text) << c.mode << "/" << c.type;
    }
}

}  // namespace
