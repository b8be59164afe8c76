// A relic record: its defaults without table data, its affect target from the affect data and the
// number-to-faction and number-to-class tables.
#include <gtest/gtest.h>

#include <string>

#include "modes/MFRelicInfo.h"

namespace {

// The later cases lean on these defaults: a field that the affect data doesn't set keeps its
// placeholder.
TEST(MFRelicInfoTest, ARecordMadeWithoutDataHasThePlaceholderRelic) {
    const MFRelicInfo relic;
    EXPECT_EQ(relic.m_RelicId, 1);
    EXPECT_EQ(relic.m_RelicImageId, 1);
    EXPECT_EQ(relic.m_RelicQuality, MFRelicInfo::RELIC_ELITE);
    EXPECT_EQ(relic.m_AffectFaction, HeroFaction::ABYSS);
    EXPECT_EQ(relic.m_AffectClass, HeroClass::ASSASSIN);
    EXPECT_EQ(relic.m_StrName, "Relic name");
    EXPECT_EQ(relic.m_StrDesc, "Description abc");
}

// The type picks the one field that the number sets. With [3], the faction type gives FORTRESS and
// keeps ASSASSIN, the class type gives SUPPORT and keeps ABYSS, and the hero type takes 3 itself
// as the key. AFFECT_ALL and text that is no array leave all three at their defaults, while blank
// data turns faction and class to UNKNOWN. Of [3, 1] only the 3 counts.
TEST(MFRelicInfoTest, TheFirstNumberOfTheDataTargetsByType) {
    struct Case {
        int type;
        std::string data;
        HeroFaction faction;
        HeroClass clazz;
        int heroKey;
    } cases[] = {
        {MFRelicInfo::AFFECT_TO_FACTION, "[3]", HeroFaction::FORTRESS, HeroClass::ASSASSIN, 0},
        {MFRelicInfo::AFFECT_TO_CLASS, "[3]", HeroFaction::ABYSS, HeroClass::SUPPORT, 0},
        {MFRelicInfo::AFFECT_TO_HERO, "[3]", HeroFaction::ABYSS, HeroClass::ASSASSIN, 3},
        {MFRelicInfo::AFFECT_TO_HERO, "", HeroFaction::UNKNOWN, HeroClass::UNKNOWN, 0},
        {MFRelicInfo::AFFECT_TO_FACTION, "   ", HeroFaction::UNKNOWN, HeroClass::UNKNOWN, 0},
        {MFRelicInfo::AFFECT_ALL, "[3]", HeroFaction::ABYSS, HeroClass::ASSASSIN, 0},
        {MFRelicInfo::AFFECT_TO_CLASS, "not an array", HeroFaction::ABYSS, HeroClass::ASSASSIN, 0},
        {MFRelicInfo::AFFECT_TO_FACTION, "[3, 1]", HeroFaction::FORTRESS, HeroClass::ASSASSIN, 0},
    };
    for (const Case& c : cases) {
        // A new record for each row, since values set by one row would hide what the next leaves
        // alone.
        MFRelicInfo relic;
        relic.SetAffectType(c.type, &c.data);
        EXPECT_EQ(relic.m_AffectType, c.type) << c.data;
        EXPECT_EQ(relic.m_AffectFaction, c.faction) << c.type << " " << c.data;
        EXPECT_EQ(relic.m_AffectClass, c.clazz) << c.type << " " << c.data;
        EXPECT_EQ(relic.m_AffectHeroKey, c.heroKey) << c.type << " " << c.data;
    }
}

// The faction table is one longer than the class table: 6 is LIGHT as a faction but UNKNOWN as a
// class. 0, 7 and -1 lie outside both and give UNKNOWN.
TEST(MFRelicInfoTest, NumbersMapToFactionsAndClasses) {
    struct Case {
        int n;
        HeroFaction faction;
        HeroClass clazz;
    } cases[] = {
        {1, HeroFaction::SHADOW, HeroClass::MAGE},      {2, HeroFaction::ABYSS, HeroClass::WARRIOR},
        {3, HeroFaction::FORTRESS, HeroClass::SUPPORT}, {4, HeroFaction::FOREST, HeroClass::RANGER},
        {5, HeroFaction::DARK, HeroClass::ASSASSIN},    {6, HeroFaction::LIGHT, HeroClass::UNKNOWN},
        {0, HeroFaction::UNKNOWN, HeroClass::UNKNOWN},  {7, HeroFaction::UNKNOWN, HeroClass::UNKNOWN},
        {-1, HeroFaction::UNKNOWN, HeroClass::UNKNOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MFRelicInfo::ConvertIntToHeroFaction(c.n), c.faction) << c.n;
        EXPECT_EQ(MFRelicInfo::ConvertIntToHeroClass(c.n), c.clazz) << c.n;
    }
}

}  // namespace
