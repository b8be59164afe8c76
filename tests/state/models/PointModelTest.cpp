/*
 * Checks the text that PointModel builds for lists of stat pairs, and the number conversions for
 * hero classes and factions. A point is built from a flat list of index and value pairs, with
 * optional class and faction numbers after it. Its description is a coloured head holding the
 * restrictions, followed by the stats joined with commas. The expected strings are compared
 * exactly, so spaces, line breaks and tag positions all matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/DbFixture.h"
#include "state/context/Constants.h"
#include "state/models/PointModel.h"

namespace {

using dbfixture::Point;

class PointModelTest : public DbFixture {};

// Head of a point with neither class nor faction set: the colour tag then wraps a single space,
// and the stats follow the closing tag.
const std::string kBareHead = "<color=\"#FF3C00\"> </color>";

struct StatCase {
    int index;
    int value;
    std::string text;
};

TEST_F(PointModelTest, EachStatKindWritesItsText) {
    // The index picks both label and number format. Index 3 writes 120 as it stands, while 103
    // treats the same value as tenths of a percent and gives 12%. A fraction shows only when
    // needed: 125 gives 12.5%, 100 gives 10%. Indexes 40, 48 and 49 also divide by ten, but write
    // no percent sign and no space before the label. Gaps and out-of-range indexes, such as 20, -1
    // and 114, keep the raw value with the fallback label.
    const std::vector<StatCase> cases = {
        {0, -5, "-5 {LBL_ATTACK}"},
        {3, 120, "120 {LBL_SPEED}"},
        {4, 2, "2 {LBL_ANGER}"},
        {103, 120, "12% {LBL_SPEED}"},
        {5, 125, "12.5% {LBL_SKILL_DAMAGE}"},
        {5, 100, "10% {LBL_SKILL_DAMAGE}"},
        {8, 1, "0.1% {LBL_CRITICAL}"},
        {12, 55, "5.5% {LBL_REDUCTION_DAMAGE}"},
        {112, 55, "5.5% {LBL_SKILL_DAMAGE}"},
        {113, 10, "1% {LBL_TRUE_DAMAGE}"},
        {35, 30, "3% {MISC_2_MSG_SAT_THUONG_THUYEN_VIEN} Assassin"},
        {37, 30, "3% {MISC_2_MSG_SAT_THUONG_THUYEN_VIEN} Support"},
        {39, 30, "3% {MISC_2_MSG_SAT_THUONG_THUYEN_VIEN} Warrior"},
        {40, 15, "1.5{LBL_SPEC_IMMUNE_SILENCE}"},
        {48, 15, "1.5{LBL_IMMUNE_DAMAGE_AGAIST_STONE_FOE}"},
        {49, 15, "1.5{LBL_SPEC_IMMUNE_AGAINST_STUN_FOE}"},
        {20, 7, "7{LBL_NOT_DEFINED}"},
        {-1, 7, "7{LBL_NOT_DEFINED}"},
        {50, 7, "7{LBL_NOT_DEFINED}"},
        {99, 7, "7{LBL_NOT_DEFINED}"},
        {114, 7, "7{LBL_NOT_DEFINED}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Point({c.index, c.value}).getPointDesc(), kBareHead + c.text) << "stat " << c.index;
    }
}

TEST_F(PointModelTest, HealingTextFollowsTheBuildLanguage) {
    // The language is static state shared by all points, so it is set before each text is built.
    Constants::DEFAULT_LANGUAGE = Language::EN;
    EXPECT_EQ(Point({52, 200}).getPointDesc(), kBareHead + "20% healing effect");
    Constants::DEFAULT_LANGUAGE = Language::VI;
    EXPECT_EQ(Point({52, 200}).getPointDesc(), kBareHead + "20% hiệu ứng hồi máu");
}

TEST_F(PointModelTest, PairsAreJoinedAndALoneLastValueIsIgnored) {
    EXPECT_EQ(Point({0, 10, 1, 20}).getPointDesc(), kBareHead + "10 {LBL_ATTACK}, 20 {LBL_DEFENCE}");
    // A trailing index without a value is dropped and leaves no comma behind; with fewer than two
    // numbers only the head remains.
    EXPECT_EQ(Point({0, 10, 1}).getPointDesc(), kBareHead + "10 {LBL_ATTACK}");
    EXPECT_EQ(Point({5}).getPointDesc(), kBareHead);
    EXPECT_EQ(Point({}).getPointDesc(), kBareHead);
}

TEST_F(PointModelTest, RestrictionHeadNamesClassAndFactionInsideTheColour) {
    // Each restriction that resolves to a name ends with a line break inside the colour tag, and
    // class comes before faction.
    EXPECT_EQ(Point({0, 1}, PointModel::CLASS_MAGE).getPointDesc(),
              "<color=\"#FF3C00\"> {MISC_2_MSG_AVAIABLE_WITH_CLASS}Mage\n</color>1 {LBL_ATTACK}");
    EXPECT_EQ(Point({0, 1}, 0, PointModel::FACTION_DARK).getPointDesc(),
              "<color=\"#FF3C00\"> {MISC_2_MSG_AVAIABLE_WITH_FACTION}{LBL_DARK}\n</color>1 {LBL_ATTACK}");
    EXPECT_EQ(Point({}, PointModel::CLASS_ASSASSIN, PointModel::FACTION_LIGHT).getPointDesc(),
              "<color=\"#FF3C00\"> {MISC_2_MSG_AVAIABLE_WITH_CLASS}Assassin\n"
              "{MISC_2_MSG_AVAIABLE_WITH_FACTION}{LBL_LIGHT}\n</color>");
    // Numbers outside the tables keep the label but no name and no break.
    EXPECT_EQ(
        Point({}, 9, 9).getPointDesc(),
        "<color=\"#FF3C00\"> {MISC_2_MSG_AVAIABLE_WITH_CLASS}{MISC_2_MSG_AVAIABLE_WITH_FACTION}</color>");
}

TEST_F(PointModelTest, ClassAndFactionConversions) {
    const HeroFaction pointFactions[] = {HeroFaction::SHADOW, HeroFaction::ABYSS, HeroFaction::FORTRESS,
                                         HeroFaction::FOREST, HeroFaction::DARK,  HeroFaction::LIGHT};
    // Point numbers start at 1 while the array starts at 0, hence n - 1. Both directions are
    // checked, so the two mappings must stay inverse.
    for (int n = 1; n <= 6; ++n) {
        PointModel p = Point({}, 0, n);
        EXPECT_EQ(p.GetHeroFaction(), pointFactions[n - 1]) << n;
        EXPECT_EQ(PointModel::ConvertHeroFactionToPointFaction(pointFactions[n - 1]), n);
    }
    // 0 and 7 sit just outside the valid range 1 to 6, and UNKNOWN maps back to 0.
    EXPECT_EQ(Point({}, 0, 0).GetHeroFaction(), HeroFaction::UNKNOWN);
    EXPECT_EQ(Point({}, 0, 7).GetHeroFaction(), HeroFaction::UNKNOWN);
    EXPECT_EQ(PointModel::ConvertHeroFactionToPointFaction(HeroFaction::UNKNOWN), 0);

    const HeroClass pointClasses[] = {HeroClass::MAGE, HeroClass::WARRIOR, HeroClass::SUPPORT,
                                      HeroClass::RANGER, HeroClass::ASSASSIN};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(PointModel::ConvertPointClassToHeroClass(n), pointClasses[n - 1]) << n;
        EXPECT_EQ(PointModel::ConvertHeroClassToPointClass(pointClasses[n - 1]), n);
    }
    EXPECT_EQ(PointModel::ConvertPointClassToHeroClass(0), HeroClass::UNKNOWN);
    EXPECT_EQ(PointModel::ConvertPointClassToHeroClass(6), HeroClass::UNKNOWN);
    EXPECT_EQ(PointModel::ConvertHeroClassToPointClass(HeroClass::UNKNOWN), 0);
}

}  // namespace
