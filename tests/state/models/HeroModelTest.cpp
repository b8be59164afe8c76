/*
 * Checks the hero model: import from the server, level caps, HP and power, copying, gear, name
 * conversion and genes. An owned hero starts as a clone of a static hero and shares some lists
 * with it, so the import has to replace those lists and not write into them. Star and tier look up
 * their caps in the max level table of the shared database, which the set-up fills before each
 * test. Returning gear also changes the player inventory. Many tests use distinct or preset
 * values, so that a field read from the wrong place, or left alone, shows up in the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "net/proto/Messages.h"
#include "state/DbFixture.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using engine::LogType;

class HeroModelTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        dbfixture::AddStandardMaxLevels();
        // The two static heroes differ in faction, skills and quality, so a test can tell which of
        // them a value came from.
        dbfixture::AddHero(7, 5, HeroFaction::FOREST, "Fern", {71, 72}, 4);
        dbfixture::AddHero(8, 5, HeroFaction::DARK, "Dusk", {81}, 5);
    }

    // One of the player's heroes: a clone of the static hero 7.
    std::shared_ptr<HeroModel> OwnHero() { return dbfixture::Db().GetHeroModelCopy(7); }

    // A server hero of key 7 that changes nothing the rules below test on their own.
    static pbdson::PbHero Pb() {
        pbdson::PbHero pb;
        pb.set_id(42);
        // This is the key OwnHero starts with, so the import sees no change of key unless a test
        // sets another one.
        pb.set_heroId(7);
        pb.set_level(50);
        pb.set_tier(3);
        pb.set_star(5);
        return pb;
    }

    // The numbers 1 to 8 are distinct, so two swapped genes would show. Faction 5 becomes DARK,
    // which differs from the FOREST of hero 7 and proves that it was taken over.
    static pbdson::PbBodyPart Body(std::string name) {
        pbdson::PbBodyPart body;
        body.set_name(std::move(name));
        body.set_ears(1);
        body.set_hair(2);
        body.set_mouth(3);
        body.set_tail(4);
        body.set_eyes(5);
        body.set_hand(6);
        body.set_factionColor(7);
        body.set_clothing(8);
        body.set_faction(5);  // server DARK
        body.set_clazz(1);    // server MAGE
        return body;
    }
};

// ---- Import from the server

TEST_F(HeroModelTest, ImportCopiesTheScalarFields) {
    auto hero = OwnHero();
    auto pb = Pb();
    pb.set_nft(true);
    pb.set_stamina(9);
    pb.set_treasure(33);
    hero->ImportFromPbHero(pb);
    EXPECT_EQ(hero->m_HeroId, 42);
    EXPECT_EQ(hero->m_Level, 50);
    EXPECT_TRUE(hero->m_IsHeroNFT);
    EXPECT_EQ(hero->m_Stamina, 9);
    // The treasure number of the message ends up in the stone field.
    EXPECT_EQ(hero->m_StoneId, 33);
    EXPECT_EQ(hero->m_Tier, 3);
    EXPECT_EQ(hero->m_Star, 5);
    EXPECT_EQ(hero->m_MaxLevel, 80);  // tier 3's row decides below tier 6
}

TEST_F(HeroModelTest, ImportKeepsALevelAboveTheCapAndClampsTheTier) {
    auto hero = OwnHero();
    auto pb = Pb();
    pb.set_level(999);
    pb.set_tier(-2);
    pb.set_star(99);
    hero->ImportFromPbHero(pb);
    // The level stays at 999 although the cap comes out as 20: the import does not cut a level to
    // its cap. The star is limited to 15, the last star in the table, and a negative tier is
    // raised to 0.
    EXPECT_EQ(hero->m_Level, 999);
    EXPECT_EQ(hero->m_Tier, 0);
    EXPECT_EQ(hero->m_Star, 15);
    EXPECT_EQ(hero->m_MaxLevel, 20);  // below tier 6 the tier's row decides
}

TEST_F(HeroModelTest, ImportOfAnotherKeyTakesSkillsFactionAndQualityFromThatStaticHero) {
    auto hero = OwnHero();
    // Holding on to the old list allows the check at the end that the import did not change it
    // through the shared pointer.
    auto templateSkills = hero->m_ListSkillId;
    auto pb = Pb();
    pb.set_heroId(8);
    hero->ImportFromPbHero(pb);
    EXPECT_EQ(hero->m_HeroKey, 8);
    EXPECT_EQ(*hero->m_ListSkillId, std::vector<int>{81});
    EXPECT_EQ(hero->m_Faction, HeroFaction::DARK);
    EXPECT_EQ(hero->m_Quality, 5);
    EXPECT_TRUE(log.Contains(LogType::Info, "------ Update hero key 7 to 8"));
    // A new list: neither template's list is touched or taken.
    EXPECT_NE(hero->m_ListSkillId, dbfixture::Db().GetHeroModel(8)->m_ListSkillId);
    EXPECT_EQ(*templateSkills, (std::vector<int>{71, 72}));
}

TEST_F(HeroModelTest, ImportOfTheSameKeyKeepsTheSharedSkillList) {
    auto hero = OwnHero();
    auto skills = hero->m_ListSkillId;
    hero->ImportFromPbHero(Pb());
    // The pointer itself is compared: with an unchanged key no new list is made, and the hero goes
    // on sharing its template's skills.
    EXPECT_EQ(hero->m_ListSkillId, skills);
    EXPECT_FALSE(log.Contains("Update hero key"));
}

TEST_F(HeroModelTest, ImportOfAKeyMissingFromTheStaticTablesLogsAndKeepsTheOldLists) {
    auto hero = OwnHero();
    auto skills = hero->m_ListSkillId;
    auto pb = Pb();
    pb.set_heroId(99);
    hero->ImportFromPbHero(pb);
    // The new key is stored even though no static hero has it, while skills, faction and quality
    // stay those of hero 7. After such an import the key and the other fields no longer describe
    // the same static hero.
    EXPECT_EQ(hero->m_HeroKey, 99);
    EXPECT_EQ(hero->m_ListSkillId, skills);
    EXPECT_EQ(hero->m_Faction, HeroFaction::FOREST);
    EXPECT_EQ(hero->m_Quality, 4);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Static hero not found for key 99"));
}

TEST_F(HeroModelTest, ImportInfoSetsTheUpgradeTrackOnlyWhenPresent) {
    auto hero = OwnHero();
    auto templateTrack = hero->m_ListLevelGerma;
    auto pb = Pb();
    // The first number is the flag, with 1 for on, and the rest is the track: {1, 5, 6} gives true
    // and {5, 6}. The template's list must stay empty, since a clone starts out sharing it.
    pb.info() = {1, 5, 6};
    hero->ImportFromPbHero(pb);
    EXPECT_TRUE(hero->m_CanGerma);
    EXPECT_EQ(*hero->m_ListLevelGerma, (std::vector<int>{5, 6}));
    EXPECT_TRUE(templateTrack->empty());

    // An empty list means that nothing was sent, so the flag and the track survive. The list {2}
    // below is a real value: it turns the flag off and empties the track.
    pb.info() = {};
    hero->ImportFromPbHero(pb);
    EXPECT_TRUE(hero->m_CanGerma);
    EXPECT_EQ(*hero->m_ListLevelGerma, (std::vector<int>{5, 6}));

    pb.info() = {2};
    hero->ImportFromPbHero(pb);
    EXPECT_FALSE(hero->m_CanGerma);
    EXPECT_TRUE(hero->m_ListLevelGerma->empty());
}

TEST_F(HeroModelTest, ImportLockFlagsByIndexWithMissingEntriesUnlocked) {
    struct Case {
        std::vector<int32_t> locked;
        bool inList, crystal, trial, allStars;
    };
    // Indexes 0 to 3 stand for the list, crystal crown, trial and all stars locks. The value 1
    // alone locks: {2, -1, 1} sets just the trial lock. A fifth entry has no effect.
    const Case cases[] = {
        {{}, false, false, false, false},        {{0, 1}, false, true, false, false},
        {{1, 1, 1, 1}, true, true, true, true},  {{0, 0, 0, 1, 1}, false, false, false, true},
        {{2, -1, 1}, false, false, true, false},
    };
    for (const auto& c : cases) {
        auto hero = OwnHero();
        // Two locks are set beforehand to show that a missing entry clears a lock instead of
        // leaving it as it was.
        hero->m_LockedInList = hero->m_LockedCrystalCrown = true;
        auto pb = Pb();
        pb.locked() = c.locked;
        hero->ImportFromPbHero(pb);
        EXPECT_EQ(hero->m_LockedInList, c.inList);
        EXPECT_EQ(hero->m_LockedCrystalCrown, c.crystal);
        EXPECT_EQ(hero->m_LockedTrialChampion, c.trial);
        EXPECT_EQ(hero->m_LockedAllStarsLeague, c.allStars);
    }
}

TEST_F(HeroModelTest, ImportStatsOnlyFromAListOfTwentyOrMore) {
    auto hero = OwnHero();
    auto pb = Pb();
    // One value short of twenty, and the whole list is ignored: attack and full HP keep their
    // defaults of 100 and 200.
    pb.point() = std::vector<float>(19, 5.0f);
    hero->ImportFromPbHero(pb);
    EXPECT_EQ(hero->mp_Attack, 100);
    EXPECT_EQ(hero->mp_HpMax, 200);

    std::vector<float> points(20, 0.0f);
    // Value i + 0.9 reveals both the index a stat was read from and how it was converted: full HP
    // 16 means index 16 cut to a whole number, and 5.9 means index 5 kept as a float.
    for (int i = 0; i < 20; ++i) points[i] = static_cast<float>(i) + 0.9f;
    pb.point() = points;
    hero->ImportFromPbHero(pb);
    EXPECT_EQ(hero->mp_Attack, 0);  // 0.9 truncated
    EXPECT_EQ(hero->mp_Armor, 1);
    EXPECT_EQ(hero->mp_Hp, 2);
    EXPECT_EQ(hero->mp_Speed, 3);
    EXPECT_FLOAT_EQ(hero->mp_SkillDamage, 5.9f);
    EXPECT_FLOAT_EQ(hero->mp_Precision, 6.9f);
    EXPECT_FLOAT_EQ(hero->mp_Block, 7.9f);
    EXPECT_FLOAT_EQ(hero->mp_Crit, 8.9f);
    EXPECT_FLOAT_EQ(hero->mp_CritDamage, 9.9f);
    EXPECT_FLOAT_EQ(hero->mp_ArmorBreak, 10.9f);
    EXPECT_FLOAT_EQ(hero->mp_ControlImmune, 11.9f);
    EXPECT_FLOAT_EQ(hero->mp_ReduceDamage, 12.9f);
    EXPECT_FLOAT_EQ(hero->mp_HolyDamage, 13.9f);
    EXPECT_EQ(hero->mp_HpMax, 16);
    EXPECT_EQ(hero->mp_RageMax, 18);
    EXPECT_EQ(hero->mp_Rage, 1);  // not in the list
}

TEST_F(HeroModelTest, ImportTruncatesWholeStatsTowardZeroAnd32Bits) {
    struct Case {
        float value;
        int64_t stat;
    };
    // 2147483520 is the largest float below 2^31 and still fits. 3.0e9, the infinities and NaN do
    // not fit in 32 bits and give INT32_MIN. The language leaves a plain cast of such values
    // undefined, so this fixed result is a rule of its own that a change to the conversion has to
    // keep.
    const Case cases[] = {
        {12.9f, 12},
        {-3.7f, -3},
        {2147483520.0f, 2147483520},
        {3.0e9f, INT32_MIN},
        {std::numeric_limits<float>::infinity(), INT32_MIN},
        {-std::numeric_limits<float>::infinity(), INT32_MIN},
        {std::nanf(""), INT32_MIN},
    };
    for (const auto& c : cases) {
        auto hero = OwnHero();
        auto pb = Pb();
        pb.point() = std::vector<float>(20, 0.0f);
        pb.point()[0] = c.value;
        hero->ImportFromPbHero(pb);
        EXPECT_EQ(hero->mp_Attack, c.stat) << c.value;
    }
}

TEST_F(HeroModelTest, ImportGearOnlyFromExactlySixEntries) {
    // A list with one entry too few or too many is ignored as a whole, so the hero is not left
    // with half of its gear.
    for (size_t size : {5u, 7u}) {
        auto hero = OwnHero();
        auto pb = Pb();
        pb.aItem() = std::vector<int32_t>(size, 3);
        hero->ImportFromPbHero(pb);
        EXPECT_EQ(hero->m_WeaponKey, -1) << size;
        EXPECT_EQ(hero->m_ArtifactKey, -1) << size;
    }
    auto hero = OwnHero();
    auto pb = Pb();
    // The first four entries are the equipment keys, then come the artifact's key 15 and its star
    // 3.
    pb.aItem() = {11, 12, 13, 14, 15, 3};
    hero->ImportFromPbHero(pb);
    EXPECT_EQ(hero->GetListEquipmentKey(), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(hero->m_ArtifactKey, 15);
    EXPECT_EQ(hero->m_ArtifactStar, 3);
}

TEST_F(HeroModelTest, ImportGemsOnlyFromExactlyFourEntriesNarrowedTo32Bits) {
    auto hero = OwnHero();
    auto pb = Pb();
    pb.gems() = {1, 2, 3};
    hero->ImportFromPbHero(pb);
    EXPECT_EQ(hero->m_GemSlot1Key, -1);

    // The 64-bit values keep their low 32 bits: 4294967297 is 2^32 + 1 and becomes 1, while
    // 2147483648 is 2^31 and becomes INT32_MIN.
    pb.gems() = {4294967297LL, -1, 2147483648LL, 77};
    hero->ImportFromPbHero(pb);
    EXPECT_EQ(hero->m_GemSlot1Key, 1);
    EXPECT_EQ(hero->m_GemSlot2Key, -1);
    EXPECT_EQ(hero->m_GemSlot3Key, INT32_MIN);
    EXPECT_EQ(hero->m_GemSlot4Key, 77);
}

TEST_F(HeroModelTest, ImportBodyPartNamesGenesFactionAndClass) {
    struct Case {
        std::string name;
        std::string expected;
    };
    // A name that is empty or made of spaces is replaced by a fallback that ends with the hero's
    // id, 42 here.
    const Case cases[] = {{"Rex", "Rex"}, {"", "Zubo 42"}, {"   ", "Zubo 42"}};
    for (const auto& c : cases) {
        auto hero = OwnHero();
        auto pb = Pb();
        pb.set_bodyPart(Body(c.name));
        hero->ImportFromPbHero(pb);
        EXPECT_EQ(hero->m_HeroName, c.expected);
        EXPECT_EQ(hero->genEar, 1);
        EXPECT_EQ(hero->genHat, 2);
        EXPECT_EQ(hero->genMouth, 3);
        EXPECT_EQ(hero->genTail, 4);
        EXPECT_EQ(hero->genEye, 5);
        EXPECT_EQ(hero->genWeapon, 6);
        EXPECT_EQ(hero->bodyColor, 7);
        EXPECT_EQ(hero->shirtID, 8);
        EXPECT_EQ(hero->m_Faction, HeroFaction::DARK);
        EXPECT_EQ(hero->m_Class, HeroClass::MAGE);
    }
    // Out-of-range server numbers give UNKNOWN here (the converters' fallbacks are not used).
    auto hero = OwnHero();
    auto pb = Pb();
    auto body = Body("Rex");
    body.set_faction(9);
    body.set_clazz(0);
    pb.set_bodyPart(body);
    hero->ImportFromPbHero(pb);
    EXPECT_EQ(hero->m_Faction, HeroFaction::UNKNOWN);
    EXPECT_EQ(hero->m_Class, HeroClass::UNKNOWN);
}

TEST_F(HeroModelTest, ImportWithoutBodyPartLogsAndKeepsNameAndGenes) {
    auto hero = OwnHero();
    // A preset gene shows that an import without a body part leaves the genes alone instead of
    // resetting them.
    hero->genEar = 5;
    hero->ImportFromPbHero(Pb());
    EXPECT_EQ(hero->m_HeroName, "Fern");
    EXPECT_EQ(hero->genEar, 5);
    EXPECT_EQ(hero->m_Faction, HeroFaction::FOREST);
    // One line per hero: at debug level, so not shown by default.
    EXPECT_FALSE(log.Contains("BODEY PART NULL ROI"));
    // The minimum level is a global setting, so it goes back to Info right after the import and
    // does not carry over into other tests. The captured log keeps the line for the check that
    // follows.
    engine::Debug::SetMinLevel(LogType::Debug);
    hero->ImportFromPbHero(Pb());
    engine::Debug::SetMinLevel(LogType::Info);
    EXPECT_TRUE(log.Contains(LogType::Debug, "--------- BODEY PART NULL ROI"));
}

TEST_F(HeroModelTest, ImportActiveExtraSkillsOnlyAboveTenStars) {
    auto hero = OwnHero();
    // A leftover entry shows that an import at ten stars or below empties the list and does not
    // merely skip it.
    hero->m_ListIndexESkillActive->push_back(9);
    auto pb = Pb();
    pb.skills() = {4, 5};
    pb.set_star(10);
    hero->ImportFromPbHero(pb);
    EXPECT_TRUE(hero->m_ListIndexESkillActive->empty());
    // Eleven is the first star count at which the sent skills are taken; at ten the same message
    // gave an empty list.
    pb.set_star(11);
    hero->ImportFromPbHero(pb);
    EXPECT_EQ(*hero->m_ListIndexESkillActive, (std::vector<int>{4, 5}));
    EXPECT_TRUE(dbfixture::Db().GetHeroModel(7)->m_ListIndexESkillActive->empty());
}

TEST_F(HeroModelTest, ImportFamilyReadsOnlyThePresentEntries) {
    const int64_t now = engine::testing::EngineFixture::kStartUtcMs;
    struct Case {
        std::vector<int64_t> family;
        int breed;
        int64_t parent1, parent2, created, ageMs;
    };
    // The numbers are the breed count, the two parents and the creation time, in that order. What
    // is not sent keeps its default, -1 for the parents and the time. The age is the current time
    // minus the creation time, so 86400000 ms is one day; without a creation time it stays 0 and
    // is not computed from -1.
    const Case cases[] = {
        {{}, 0, -1, -1, -1, 0},
        {{3}, 3, -1, -1, -1, 0},
        {{3, 100}, 3, 100, -1, -1, 0},
        {{3, 100, 200}, 3, 100, 200, -1, 0},
        {{3, 100, 200, now - 86400000}, 3, 100, 200, now - 86400000, 86400000},
    };
    for (const auto& c : cases) {
        auto hero = OwnHero();
        auto pb = Pb();
        pb.family() = c.family;
        hero->ImportFromPbHero(pb);
        EXPECT_EQ(hero->m_BreedNum, c.breed) << c.family.size();
        EXPECT_EQ(hero->m_ParentID_1, c.parent1);
        EXPECT_EQ(hero->m_ParentID_2, c.parent2);
        EXPECT_EQ(hero->m_TimeCreatedMiliseconds, c.created);
        EXPECT_EQ(hero->m_TimeAdult.count(), c.ageMs);
    }
}

// ---- Stars, tiers and level caps

TEST_F(HeroModelTest, SetStarCapsAtTheLastRowAndTakesItsLevelAndTierCaps) {
    struct Case {
        int star;
        int setStar, maxLevel, maxTier;
    };
    // Stars below 1 are raised to 1 and 99 is lowered to 15. In this table the cap from star 6 on
    // is 20 * (star + 1), so 7 gives 160 and 15 gives 320, while the highest tier stays at 6.
    const Case cases[] = {
        {0, 1, 20, 0},  {-4, 1, 20, 0}, {1, 1, 20, 0},    {5, 5, 120, 5},  // star 5: the last of its rows
        {6, 6, 140, 6}, {7, 7, 160, 6}, {15, 15, 320, 6}, {99, 15, 320, 6},
    };
    for (const auto& c : cases) {
        HeroModel hero;
        hero.SetStar(c.star);
        EXPECT_EQ(hero.m_Star, c.setStar) << c.star;
        EXPECT_EQ(hero.m_MaxLevel, c.maxLevel) << c.star;
        EXPECT_EQ(hero.m_MaxTier, c.maxTier) << c.star;
    }
}

TEST_F(HeroModelTest, SetStarWithoutRowsOrWithoutTheStarsRowKeepsTheCaps) {
    dbfixture::Db().m_ListHeroMaxLevelData.clear();
    HeroModel hero;
    // The upper limit for stars comes from the table, so with an empty table 99 is stored as it is
    // and the level cap keeps its default of 100.
    hero.SetStar(99);
    EXPECT_EQ(hero.m_Star, 99);
    EXPECT_EQ(hero.m_MaxLevel, 100);

    dbfixture::AddMaxLevel(1, 0, 20);
    dbfixture::AddMaxLevel(3, 2, 60);
    HeroModel gap;
    // Star 2 lies between the rows for 1 and 3. It is accepted because it is below the last star,
    // but with no row of its own it changes neither cap.
    gap.SetStar(2);
    EXPECT_EQ(gap.m_Star, 2);
    EXPECT_EQ(gap.m_MaxLevel, 100);
    EXPECT_EQ(gap.m_MaxTier, 6);
}

TEST_F(HeroModelTest, SetTierClampsAndTakesTheTiersLevelCap) {
    struct Case {
        int tier;
        int setTier, maxLevel;
    };
    // Tier 3 gives 20 * (3 + 1) = 80. Several rows share tier 6, and the last of them, star 15,
    // decides, hence 320 whatever the hero's star is. Tier 9 has no row: it is stored, but the cap
    // stays at its default of 100.
    const Case cases[] = {{-3, 0, 20}, {0, 0, 20}, {3, 3, 80}, {5, 5, 120}, {6, 6, 320}, {9, 9, 100}};
    for (const auto& c : cases) {
        HeroModel hero;
        hero.SetTier(c.tier);
        EXPECT_EQ(hero.m_Tier, c.setTier) << c.tier;
        EXPECT_EQ(hero.m_MaxLevel, c.maxLevel) << c.tier;
    }
}

TEST_F(HeroModelTest, LevelCapComesFromTheTierBelowSixAndFromTheStarFromSixOn) {
    struct Case {
        int tier, star;
        int maxLevel;
    };
    const Case cases[] = {
        {2, 7, 60},                // below tier 6: the tier's row
        {6, 5, 77},                // tier 6 but star below 6: unchanged
        {6, 8, 180},               // the star's row
        {7, 15, 320}, {9, 3, 77},  // no row for tier 9... and no star rule below 6
    };
    for (const auto& c : cases) {
        HeroModel hero;
        hero.m_Tier = c.tier;
        hero.m_Star = c.star;
        // No row holds 77, so finding it afterwards proves that the cap was left alone.
        hero.m_MaxLevel = 77;
        hero.CalculateMaxLevelByStarAndTier();
        EXPECT_EQ(hero.m_MaxLevel, c.maxLevel) << c.tier << "/" << c.star;
    }
    // A row with no level cap is not taken.
    dbfixture::AddMaxLevel(20, 8, 0);
    HeroModel hero;
    hero.m_Tier = 8;
    hero.m_MaxLevel = 77;
    hero.CalculateMaxLevelByStarAndTier();
    EXPECT_EQ(hero.m_MaxLevel, 77);
}

TEST_F(HeroModelTest, MaxLevelLookUpsGiveTheFallbackAndLogForAMissingRow) {
    EXPECT_EQ(HeroModel::GetMaxLevelByTier(3), 80);
    EXPECT_EQ(HeroModel::GetMaxLevelByStar(5), 120);
    // The second argument is returned when no row matches; without it the result is -1. Both cases
    // also write a warning, so a gap in the table can be noticed.
    EXPECT_EQ(HeroModel::GetMaxLevelByTier(42, 160), 160);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No max level row for tier 42"));
    EXPECT_EQ(HeroModel::GetMaxLevelByStar(42), -1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No max level row for star 42"));
}

TEST_F(HeroModelTest, AStarBelowTheTablesFirstRowSharesItsCapWithoutALogLine) {
    // The sample table starts at star 3; a hero of one or two stars is on the hero screen.
    dbfixture::Db().m_ListHeroMaxLevelData.clear();
    // The rows are out of order on purpose: the lowest star is 3, in the second row. Stars 1 and 2
    // must share its cap of 40, not the 60 of the row that happens to be listed first.
    dbfixture::AddMaxLevel(4, 2, 60);
    dbfixture::AddMaxLevel(3, 1, 40);
    dbfixture::AddMaxLevel(6, 5, 140);
    const struct { int star, maxLevel; } cases[] = {{1, 40}, {2, 40}, {3, 40}, {4, 60}, {6, 140}};
    for (const auto& c : cases) EXPECT_EQ(HeroModel::GetMaxLevelByStar(c.star), c.maxLevel) << c.star;
    EXPECT_FALSE(log.Contains(LogType::Warning, "No max level row"));
    // A gap inside the table and a star above it are still missing rows.
    EXPECT_EQ(HeroModel::GetMaxLevelByStar(5, 7), 7);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No max level row for star 5"));
    EXPECT_EQ(HeroModel::GetMaxLevelByStar(7), -1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No max level row for star 7"));
}

TEST_F(HeroModelTest, CalculateMaxHeroTakesStatsCapAndLevel) {
    HeroModel hero;
    hero.m_Tier = 2;
    auto points = std::make_shared<std::vector<float>>(20, 0.0f);
    (*points)[0] = 500.0f;
    (*points)[16] = 6000.0f;
    // The tier is set before the call because the cap depends on it: tier 2 gives 60, and the
    // level is then raised to that cap. Attack and full HP come from indexes 0 and 16, as in the
    // import.
    hero.CalculateMaxHero(points);
    EXPECT_EQ(hero.lstMaxPoint, points);
    EXPECT_EQ(hero.mp_Attack, 500);
    EXPECT_EQ(hero.mp_HpMax, 6000);
    EXPECT_EQ(hero.m_MaxLevel, 60);
    EXPECT_EQ(hero.m_Level, 60);

    HeroModel shortList;
    shortList.CalculateMaxHero(std::make_shared<std::vector<float>>(3, 9.0f));
    // Three values are too few, so the stats keep their defaults. The level is still set: the
    // default tier 0 gives a cap of 20.
    EXPECT_EQ(shortList.mp_Attack, 100);
    EXPECT_EQ(shortList.m_Level, 20);
}

// ---- HP and power

TEST_F(HeroModelTest, HpPercentAndRate) {
    struct Case {
        int64_t hp, hpMax;
        int percent;
        float rate;
    };
    // The percent is HP * 100 / full HP, cut toward zero: -100 / 3 gives -33. The two methods part
    // ways for a negative full HP: the percent is computed, 200 / -4 = -50, while the rate is 0.
    // With a full HP of 0 both give 0.
    const Case cases[] = {{1, 3, 33, 1.0f / 3},
                          {5, 0, 0, 0.0f},
                          {-1, 3, -33, -1.0f / 3},
                          {3, 3, 100, 1.0f},
                          {2, -4, -50, 0.0f}};
    for (const auto& c : cases) {
        HeroModel hero;
        hero.mp_Hp = c.hp;
        hero.mp_HpMax = c.hpMax;
        EXPECT_EQ(hero.GetHpPercent(), c.percent) << c.hp << "/" << c.hpMax;
        EXPECT_FLOAT_EQ(hero.GetHpRate(), c.rate) << c.hp << "/" << c.hpMax;
    }
    HeroModel hero;
    // Setting a percent overwrites the full HP with 100 and stores the percent as current HP, so
    // earlier absolute values are lost.
    hero.SetHpPercent(40);
    EXPECT_EQ(hero.mp_HpMax, 100);
    EXPECT_EQ(hero.mp_Hp, 40);
    EXPECT_FALSE(hero.IsDeath());
    hero.SetHpPercent(0);
    EXPECT_TRUE(hero.IsDeath());
}

TEST_F(HeroModelTest, PowerIsTheServersWhenSentElseComputed) {
    HeroModel hero;
    hero.mp_Attack = 10;
    hero.mp_Armor = 5;
    hero.mp_HpMax = 600;
    hero.mp_PowerFromServer = 0;
    EXPECT_EQ(hero.GetPower(), 115);
    // 605 / 6 is cut to 100, so five more HP do not change the power of 10 + 5 + 100 = 115.
    hero.mp_HpMax = 605;
    EXPECT_EQ(hero.GetPower(), 115);
    EXPECT_FALSE(log.Contains("Power from server"));
    // A server value above 0 wins even when it is lower than the computed 115; 0 counts as not
    // sent.
    hero.mp_PowerFromServer = 1;
    EXPECT_EQ(hero.GetPower(), 1);
    EXPECT_TRUE(log.Contains(LogType::Info, "Power from server"));
}

// ---- Copies

TEST_F(HeroModelTest, CloneSharesListsButNotTheActiveExtraSkills) {
    auto hero = OwnHero();
    hero->m_ListIndexESkillActive->push_back(3);
    hero->m_ListLevelGerma->push_back(1);
    auto clone = hero->Clone();
    // These comparisons are on pointers: a write into one of the shared lists of the clone would
    // also change the original. The active extra skills are the exception, as the clone gets a
    // new, empty list and the entry 3 is not copied.
    EXPECT_EQ(clone->m_ListSkillId, hero->m_ListSkillId);
    EXPECT_EQ(clone->m_ListLevelGerma, hero->m_ListLevelGerma);
    EXPECT_EQ(clone->lstMaxPoint, hero->lstMaxPoint);
    EXPECT_NE(clone->m_ListIndexESkillActive, hero->m_ListIndexESkillActive);
    EXPECT_TRUE(clone->m_ListIndexESkillActive->empty());
    EXPECT_EQ(clone->GetListIndexESkill(), clone->m_ListIndexESkillActive);
    EXPECT_EQ(clone->m_HeroName, "Fern");
}

// The message touches the lists a clone shares with its template: another key brings other skills,
// the info sets the track and star 12 lets the extra skills through. Static hero 7 must come out
// unchanged, or later copies of it would start with this hero's data.
TEST_F(HeroModelTest, ImportIntoACloneLeavesItsTemplateUnchanged) {
    auto hero = OwnHero();
    auto pb = Pb();
    pb.set_heroId(8);
    pb.info() = {1, 3};
    pb.set_star(12);
    pb.skills() = {1};
    pb.set_bodyPart(Body("Rex"));
    hero->ImportFromPbHero(pb);
    auto source = dbfixture::Db().GetHeroModel(7);
    EXPECT_EQ(*source->m_ListSkillId, (std::vector<int>{71, 72}));
    EXPECT_TRUE(source->m_ListLevelGerma->empty());
    EXPECT_TRUE(source->m_ListIndexESkillActive->empty());
    EXPECT_EQ(source->m_HeroName, "Fern");
    EXPECT_EQ(source->m_Star, 5);
}

// ---- Flags, gear and texts

TEST_F(HeroModelTest, NullModelTestsDifferForKeyZero) {
    // Key -1 is null for both tests. Key 0 is null just for IsNullHeroModel, so the two methods
    // cannot be swapped where 0 can occur.
    const std::pair<int, std::pair<bool, bool>> cases[] = {
        {-1, {true, true}}, {0, {false, true}}, {1, {false, false}}};
    for (const auto& [key, expected] : cases) {
        HeroModel hero;
        hero.m_HeroKey = key;
        EXPECT_EQ(hero.IsModelNull(), expected.first) << key;
        EXPECT_EQ(hero.IsNullHeroModel(), expected.second) << key;
    }
    auto empty = HeroModel::GenNullHeroModel();
    EXPECT_EQ(empty->m_HeroId, -1);
    EXPECT_TRUE(empty->IsModelNull());
}

TEST_F(HeroModelTest, PuppetHeroKeys) {
    // The keys 310 to 315 and 322 to 327 count, ends included. The values tested are the ends and
    // their direct neighbours.
    for (int key : {310, 315, 322, 327}) EXPECT_TRUE(HeroModel::IsPuppetHero(key)) << key;
    for (int key : {309, 316, 321, 328}) EXPECT_FALSE(HeroModel::IsPuppetHero(key)) << key;
}

TEST_F(HeroModelTest, LockDescriptionAndUnlock) {
    HeroModel hero;
    hero.m_HeroId = 42;
    EXPECT_FALSE(hero.IsHeroLock());
    EXPECT_EQ(hero.GetLockDescription(), "");
    hero.m_LockedCrystalCrown = true;
    hero.m_LockedAllStarsLeague = true;
    EXPECT_TRUE(hero.IsHeroLock());
    // One line per active lock, joined by a line break with none at the end. The locks that are
    // off leave no gap.
    EXPECT_EQ(hero.GetLockDescription(),
              "{MSG_SAILOR_LOCKED_CRYSTALCROWN}\n{MSG_SAILOR_LOCKED_ALL_STAR_LEAGUE}");
    hero.UnlockAll();
    EXPECT_FALSE(hero.IsHeroLock());
    EXPECT_TRUE(log.Contains(LogType::Info, "------- Set unlock for hero 42"));
}

TEST_F(HeroModelTest, GearHelpers) {
    HeroModel hero;
    EXPECT_EQ(hero.GetArtifact(), nullptr);
    // A key of 0 means no item, just like the default -1 of the shoes slot, so the list holds
    // nothing but the armor and the accessory.
    hero.m_WeaponKey = 0;
    hero.m_ArmorKey = 12;
    hero.m_AccessoryKey = 14;
    EXPECT_EQ(hero.GetListEquipmentKey(), (std::vector<int>{12, 14}));
    hero.EquipArtifact(5, 3);
    hero.m_StoneId = 9;
    auto artifact = hero.GetArtifact();
    ASSERT_NE(artifact, nullptr);
    EXPECT_EQ(artifact->m_ItemKey, 5);
    EXPECT_EQ(artifact->m_Star, 3);

    HeroModel other;
    // The copy takes the four equipment keys, the artifact with its star, and the stone. Quality
    // is not part of it: the target becomes eligible for epic equipment through its own quality of
    // 6.
    other.CopyHeroEquipmentAndStone(hero);
    EXPECT_EQ(other.GetListEquipmentKey(), (std::vector<int>{12, 14}));
    EXPECT_EQ(other.m_ArtifactKey, 5);
    EXPECT_EQ(other.m_ArtifactStar, 3);
    EXPECT_EQ(other.m_StoneId, 9);
    EXPECT_FALSE(other.IsEligibleForEpicEquipment());
    other.m_Quality = 6;
    EXPECT_TRUE(other.IsEligibleForEpicEquipment());
}

TEST_F(HeroModelTest, ReturningGearGivesItBackToTheInventoryAndListsStaticCopies) {
    dbfixture::AddEquipment(11, EquipmentType::WEAPON);
    dbfixture::AddEquipment(13, EquipmentType::SHOES);
    dbfixture::AddArtifact(5);
    auto& inventory = PlayerInventory::GetInstance();
    auto worn = dbfixture::Db().GetItemEquipmentCopy(11);
    // Two are owned and one of them is worn. Returning gear lowers the used count to 0 and leaves
    // the item in the inventory list.
    worn->m_Number = 2;
    worn->m_NumberUsed = 1;
    inventory.m_LstItemEquipment.push_back(worn);
    auto wornArtifact = dbfixture::Db().GetItemArtifactCopy(5);
    wornArtifact->m_Star = 3;
    wornArtifact->m_Number = 1;
    wornArtifact->m_NumberUsed = 1;
    inventory.m_LstItemArtifact.push_back(wornArtifact);

    HeroModel hero;
    hero.m_WeaponKey = 11;
    // A key of 0 yields no item in the result, yet the slot is still reset to -1.
    hero.m_ArmorKey = 0;
    hero.m_ShoesKey = 13;  // known to the tables, not in the inventory
    hero.EquipArtifact(5, 3);
    auto returned = hero.ReturnEquipmentAndArtifact();

    ASSERT_EQ(returned.size(), 3u);
    EXPECT_EQ(returned[0]->m_ItemKey, 11);
    EXPECT_EQ(returned[1]->m_ItemKey, 13);
    // The result holds base item pointers, with equipment first and the artifact last, so the cast
    // is needed to read the star. That star is the hero's 3, carried over to the copy.
    auto artifact = std::dynamic_pointer_cast<ItemArtifact>(returned[2]);
    ASSERT_NE(artifact, nullptr);
    EXPECT_EQ(artifact->m_ItemKey, 5);
    EXPECT_EQ(artifact->m_Star, 3);
    EXPECT_TRUE(hero.GetListEquipmentKey().empty());
    EXPECT_EQ(hero.m_ArmorKey, -1);
    EXPECT_EQ(hero.m_ArtifactKey, -1);
    EXPECT_EQ(hero.m_ArtifactStar, -1);
    EXPECT_EQ(worn->m_NumberUsed, 0);
    EXPECT_EQ(wornArtifact->m_NumberUsed, 0);
    // The shoes had no inventory entry, and returning them creates one with a count of 1, so the
    // item is not lost.
    EXPECT_EQ(inventory.CountItemEquipment(13), 1);

    HeroModel bare;
    EXPECT_TRUE(bare.ReturnEquipmentAndArtifact().empty());
}

TEST_F(HeroModelTest, TableNamesAreReadLowerCased) {
    EXPECT_EQ(HeroModel::SetSkillType("LEGEND"), SkillType::LEGEND);
    EXPECT_EQ(HeroModel::SetSkillType("normal"), SkillType::NORMAL);
    // An unknown skill type falls back to NORMAL, whereas unknown class and faction names below
    // give UNKNOWN.
    EXPECT_EQ(HeroModel::SetSkillType("epic"), SkillType::NORMAL);
    const std::pair<const char*, HeroClass> classes[] = {
        {"Assassin", HeroClass::ASSASSIN}, {"WARRIOR", HeroClass::WARRIOR}, {"priest", HeroClass::SUPPORT},
        {"Support", HeroClass::SUPPORT},   {"ranger", HeroClass::RANGER},   {"Mage", HeroClass::MAGE},
        {"", HeroClass::UNKNOWN},          {"tank", HeroClass::UNKNOWN}};
    for (const auto& [name, heroClass] : classes) {
        EXPECT_EQ(HeroModel::SetClassSkill(name), heroClass) << name;
        HeroModel hero;
        hero.SetClass(name);
        EXPECT_EQ(hero.m_Class, heroClass) << name;
    }
    // Two spellings lead to ABYSS, and for the classes both priest and support lead to SUPPORT.
    // Case does not matter, since names are lower-cased before they are compared.
    const std::pair<const char*, HeroFaction> factions[] = {
        {"Dark", HeroFaction::DARK},         {"LIGHT", HeroFaction::LIGHT},   {"shadow", HeroFaction::SHADOW},
        {"Fortress", HeroFaction::FORTRESS}, {"forest", HeroFaction::FOREST}, {"Abyss", HeroFaction::ABYSS},
        {"ABSYSS", HeroFaction::ABYSS},      {"void", HeroFaction::UNKNOWN}};
    for (const auto& [name, faction] : factions) {
        HeroModel hero;
        hero.SetFaction(name);
        EXPECT_EQ(hero.m_Faction, faction) << name;
    }
}

TEST_F(HeroModelTest, ServerNumberConvertersFallBackToAssassinAndLight) {
    const HeroClass classes[] = {HeroClass::MAGE, HeroClass::WARRIOR, HeroClass::SUPPORT, HeroClass::RANGER,
                                 HeroClass::ASSASSIN};
    // The server numbers its classes and factions in its own order, so a number must go through
    // these converters and cannot be cast to the client's enum.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(HeroModel::ConvertServerHeroClassToClient(n), classes[n - 1]);
    EXPECT_EQ(HeroModel::ConvertServerHeroClassToClient(0), HeroClass::ASSASSIN);
    EXPECT_EQ(HeroModel::ConvertServerHeroClassToClient(6), HeroClass::ASSASSIN);
    const HeroFaction factions[] = {HeroFaction::SHADOW, HeroFaction::ABYSS, HeroFaction::FORTRESS,
                                    HeroFaction::FOREST, HeroFaction::DARK,  HeroFaction::LIGHT};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(HeroModel::ConvertServerHeroFactionToClient(n), factions[n - 1]);
    EXPECT_EQ(HeroModel::ConvertServerHeroFactionToClient(0), HeroFaction::LIGHT);
    EXPECT_EQ(HeroModel::ConvertServerHeroFactionToClient(7), HeroFaction::LIGHT);
}

// ---- Genes

TEST_F(HeroModelTest, SetBodyPartNeedsAWeaponGene) {
    HeroModel hero;
    hero.m_HeroName = "Old";
    // A null body part is accepted and changes nothing. With a weapon gene of 0 the whole body
    // part is skipped, so the ear gene keeps its default of -1 although an ear was sent.
    hero.SetBodyPart(nullptr);
    auto body = Body("");
    body.set_hand(0);
    hero.SetBodyPart(&body);
    EXPECT_EQ(hero.genEar, -1);
    EXPECT_TRUE(log.Contains(LogType::Info, "gen none"));

    body.set_hand(6);
    hero.SetBodyPart(&body);
    EXPECT_EQ(hero.m_HeroName, "Old");  // an empty name is not taken
    EXPECT_EQ(hero.genWeapon, 6);
    EXPECT_EQ(hero.genEar, 1);
    EXPECT_EQ(hero.shirtID, 8);
    EXPECT_EQ(hero.m_Faction, HeroFaction::DARK);
    EXPECT_EQ(hero.m_Class, HeroClass::MAGE);
    // A name that is not empty is taken over. With an empty one this method keeps the old name,
    // while the import from a server hero builds a fallback name.
    auto named = Body("New");
    hero.SetBodyPart(&named);
    EXPECT_EQ(hero.m_HeroName, "New");
}

TEST_F(HeroModelTest, BodyPartFromTheStaticTable) {
    HeroModel hero;
    // The table lists body colour and shirt first and then the six genes. The server's body part
    // is read by field name instead, so the two sources must not share an index order.
    hero.ParseBodyPartFromDb({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(hero.bodyColor, 1);
    EXPECT_EQ(hero.shirtID, 2);
    EXPECT_EQ(hero.genEar, 3);
    EXPECT_EQ(hero.genHat, 4);
    EXPECT_EQ(hero.genMouth, 5);
    EXPECT_EQ(hero.genTail, 6);
    EXPECT_EQ(hero.genEye, 7);
    EXPECT_EQ(hero.genWeapon, 8);
}

TEST_F(HeroModelTest, RandomGenesDrawFromTheTablesAndTheFirstKeysAreFixed) {
    auto& db = dbfixture::Db();
    for (auto* list :
         {&db.lstGenEar, &db.lstGenHat, &db.lstGenMouth, &db.lstGenTail, &db.lstGenEye, &db.lstGenWeapon}) {
        *list = {PartCat(10, ""), PartCat(20, ""), PartCat(30, "")};
    }
    // Draws in order: ear, hat, mouth, tail, eye, weapon (entry index), shirt, colour.
    engine::Random::Script({0, 1, 2, 0, 1, 2, 3, 5});
    HeroModel random;
    random.m_HeroKey = 9;
    // The scripted draws 0, 1, 2 pick entries 10, 20, 30, first for ear, hat and mouth and then
    // for tail, eye and weapon. The shirt and the colour use their draws 3 and 5 directly. Another
    // order of draws in the code would shift these results.
    random.RandomGen();
    EXPECT_EQ(random.genEar, 10);
    EXPECT_EQ(random.genHat, 20);
    EXPECT_EQ(random.genMouth, 30);
    EXPECT_EQ(random.genTail, 10);
    EXPECT_EQ(random.genEye, 20);
    EXPECT_EQ(random.genWeapon, 30);
    EXPECT_EQ(random.shirtID, 3);
    EXPECT_EQ(random.bodyColor, 5);

    // A draw of 1 would give 20 for each of the six genes. For key 3 only the hat shows that
    // value; the other five come from the fixed set, and so does shirt 2, where the draw was 0.
    engine::Random::Script({1, 1, 1, 1, 1, 1, 0, 1});
    HeroModel fixed;
    fixed.m_HeroKey = 3;
    fixed.RandomGen();
    EXPECT_EQ(fixed.bodyColor, 1);
    EXPECT_EQ(fixed.shirtID, 2);
    EXPECT_EQ(fixed.genEar, 37);
    EXPECT_EQ(fixed.genHat, 20);  // the hat stays random
    EXPECT_EQ(fixed.genMouth, 52);
    EXPECT_EQ(fixed.genTail, 53);
    EXPECT_EQ(fixed.genEye, 62);
    EXPECT_EQ(fixed.genWeapon, 54);
}

}  // namespace
