// The saved test hero's JSON form: every value a string, the faction as the server's number.
#include <gtest/gtest.h>

#include <string>

#include "battle/JSONClass.h"
#include "tools/HeroModelTest.h"

namespace {

// Compares the exact text, so the order of the keys is fixed too. Ids and genes without a value
// are written as "-1", while the amulet and artifact fields start at "0".
TEST(HeroModelTestTest, ADefaultHeroWritesEveryValueAsAStringAndReadsBackUnknown) {
    const std::string text = HeroModelTest().ToJSONObject().ToString();
    EXPECT_EQ(text,
              R"({"heroId":"-1","genEar":"-1","genHat":"-1","genMouth":"-1","genEye":"-1","genTail":"-1",)"
              R"("genWeapon":"-1","faction":"-1","amuletId":"0","amuletEffect":"0","amuletIndex":"0",)"
              R"("artifactId":"0"})");
    const HeroModelTest back(*JSONClass::Parse(text));
    EXPECT_EQ(back.heroId, -1);
    EXPECT_EQ(back.genWeapon, -1);
    EXPECT_EQ(back.faction, HeroFaction::UNKNOWN);
}

TEST(HeroModelTestTest, AFullHeroRoundTripsWithItsFactionAsTheServerNumber) {
    // The id is far above the 32-bit limit of 2147483647, so it survives only if it stays 64 bits
    // wide on both ways. The parts all have different values, so two swapped fields would show,
    // such as eye 4 and tail 5.
    const HeroModelTest hero(9'000'000'000'512LL, 1, 2, 3, 4, 5, 6, HeroFaction::LIGHT, 7, 8, 9, 10);
    const JSONClass json = hero.ToJSONObject();
    EXPECT_EQ(json.GetString("faction"), "6");
    EXPECT_EQ(json.GetString("heroId"), "9000000000512");
    const HeroModelTest back(json);
    EXPECT_EQ(back.heroId, hero.heroId);
    EXPECT_EQ(back.faction, HeroFaction::LIGHT);
    EXPECT_EQ(back.genEar, 1);
    EXPECT_EQ(back.genTail, 5);
    EXPECT_EQ(back.genEye, 4);
    EXPECT_EQ(back.amuletEffect, 8);
    EXPECT_EQ(back.artifactId, 10);
}

TEST(HeroModelTestTest, ValuesReadFromNumbersOrStringsAndAnythingElseReadsZero) {
    struct Case {
        const char* json;
        int genEar;
        HeroFaction faction;
    };
    // Fractions are not cut down: "1.5" and 2.5 both give 0, not 1 or 2. A number too large for an
    // int and an array give 0 as well. Faction 7 matches no known faction and reads as UNKNOWN.
    const Case cases[] = {
        {R"({"genHat":"3"})", 0, HeroFaction::UNKNOWN},  // missing genEar reads 0, not -1
        {R"({"genEar":12,"faction":4})", 12, HeroFaction::FOREST},
        {R"({"genEar":"12","faction":"1"})", 12, HeroFaction::SHADOW},
        {R"({"genEar":"1.5","faction":"x"})", 0, HeroFaction::UNKNOWN},
        {R"({"genEar":2.5,"faction":7})", 0, HeroFaction::UNKNOWN},
        {R"({"genEar":"99999999999"})", 0, HeroFaction::UNKNOWN},
        {R"({"genEar":[1]})", 0, HeroFaction::UNKNOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const HeroModelTest hero(*JSONClass::Parse(c.json));
        EXPECT_EQ(hero.genEar, c.genEar);
        EXPECT_EQ(hero.faction, c.faction);
        // No case holds a heroId, so a missing one reads 0, unlike the -1 of a default hero.
        EXPECT_EQ(hero.heroId, 0);
    }
}

}  // namespace
