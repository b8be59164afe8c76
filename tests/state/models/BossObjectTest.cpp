/*
 * Checks how a boss's parallel lists of ids, levels and HP become a lineup of six hero slots, and
 * how lineups and monsters derive values from the static tables. The set-up fills the shared
 * database with hero 1 and with monsters linked to it, because a slot is filled by going from
 * monster id to monster row to linked hero. The tests then build a boss by hand or from a flat
 * number list, convert it, and read the slots back. An entry that cannot be resolved or has no HP
 * leaves an empty slot, so positions stay fixed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "state/DbFixture.h"
#include "state/models/BossObject.h"
#include "state/models/LineupData.h"
#include "state/models/MonsterModel.h"

namespace {

class BossObjectTest : public DbFixture {
protected:
    // The base set-up runs first, so the rows below are added to the database it has prepared.
    // Hero 1 has to be there for monsters 71 to 77, whose link is 1.
    void SetUp() override {
        DbFixture::SetUp();
        dbfixture::AddHero(1, 5, HeroFaction::ABYSS);
        for (int id : {71, 72, 73, 74, 75, 76, 77}) AddMonster(id, 1);
        AddMonster(80, 999);  // its hero is unknown
    }
    static void AddMonster(int id, int heroLink) {
        auto monster = std::make_shared<MonsterModel>();
        monster->m_MonsterId = id;
        monster->m_HeroLink = heroLink;
        dbfixture::Db().m_ListMonsterModel.push_back(monster);
    }
    // The four lists run in parallel: index i of each describes the same boss. Here they hold one
    // entry, so the result lands in slot 0.
    static BossObject Boss(int monsterId, int64_t current, int64_t full) {
        BossObject boss;
        boss.power = 1234;
        boss.bossIds = {monsterId};
        boss.levelBoss = {55};
        boss.currHp = {current};
        boss.hp = {full};
        return boss;
    }
};

TEST_F(BossObjectTest, SlotPercentIsTruncated) {
    struct Case {
        int monster;
        int64_t current, full;
        int percent;  // -1: the slot stays empty
    };
    // The percent is current * 100 / full, cut to a whole number: 999 of 1000 gives 99. A result
    // of 0 leaves the slot empty, so 1 of 1000 counts as dead although HP is left, and 10 of 1000
    // is the lowest HP here that still fills the slot.
    const Case cases[] = {
        {71, 1, 1000, -1},   {71, 10, 1000, 1}, {71, 999, 1000, 99}, {71, 1000, 1000, 100},
        {71, 0, 1000, -1},   {71, 5, 0, -1},    {90, 500, 1000, -1},  // unknown monster
        {80, 500, 1000, -1},                                          // unknown linked hero
        // A full HP of 0 or less counts as dead, also when both numbers are negative.
        {71, -5, -10, -1},   {71, 5, -10, -1},
        // Large HP keeps its precision: just below full is 99, not 100.
        {71, 999999999999999, 1000000000000000, 99},
    };
    for (const auto& c : cases) {
        auto lineup = Boss(c.monster, c.current, c.full).ToLineupData();
        ASSERT_NE(lineup, nullptr);
        ASSERT_EQ(lineup->m_ListHeroModel.size(), 6u);
        EXPECT_EQ(lineup->m_Power, 1234);
        const auto& slot = lineup->m_ListHeroModel[0];
        if (c.percent < 0) {
            EXPECT_TRUE(slot->IsNullHeroModel()) << c.current << "/" << c.full;
        } else {
            ASSERT_FALSE(slot->IsNullHeroModel()) << c.current << "/" << c.full;
            EXPECT_EQ(slot->GetHpPercent(), c.percent) << c.current << "/" << c.full;
            EXPECT_EQ(slot->m_Level, 55);
            EXPECT_EQ(slot->m_HeroKey, 1);
        }
    }
}

TEST_F(BossObjectTest, NumbersGiveThePowerThenGroupsOfFour) {
    // Power at 2, two whole groups and an incomplete third.
    const BossObject boss = BossObject::FromNumbers({4, 999, 800, 71, 10, 50, 100, 72, 11, 20, 40, 73, 12}, 2);
    // Index 2 holds the power 800 and the groups start at index 3: {71, 10, 50, 100} and {72, 11,
    // 20, 40} as id, level, current HP, full HP. The trailing 73, 12 is dropped whole, so the
    // lists keep equal lengths.
    EXPECT_EQ(boss.power, 800);
    EXPECT_EQ(boss.bossIds, (std::vector<int>{71, 72}));
    EXPECT_EQ(boss.levelBoss, (std::vector<int>{10, 11}));
    EXPECT_EQ(boss.currHp, (std::vector<int64_t>{50, 20}));
    EXPECT_EQ(boss.hp, (std::vector<int64_t>{100, 40}));
    // Index 2 lies past the end of a list of two, which gives power 0 and no bosses instead of a
    // failure.
    EXPECT_TRUE(BossObject::FromNumbers({4, 999}, 2).bossIds.empty());
    EXPECT_EQ(BossObject::FromNumbers({4, 999}, 2).power, 0);
}

TEST_F(BossObjectTest, OnlyTheFirstSixBossesFillSlots) {
    BossObject boss;
    for (int id : {71, 72, 73, 74, 75, 76, 77}) {
        boss.bossIds.push_back(id);
        // The level repeats the id, so a slot's level tells which boss landed in it.
        boss.levelBoss.push_back(id);
        boss.currHp.push_back(50);
        boss.hp.push_back(100);
    }
    auto lineup = boss.ToLineupData();
    ASSERT_EQ(lineup->m_ListHeroModel.size(), 6u);
    EXPECT_EQ(lineup->m_ListHeroModel[5]->m_Level, 76);
    // The HP total counts the seventh boss too, 7 * 50 = 350, although it has no slot in the
    // lineup.
    EXPECT_EQ(boss.CaculatingBossHp(), 350);
    EXPECT_EQ(lineup->GetPercentHp(), 50);

    // A boss without entries gives null, not a lineup of empty slots, so a caller has to test the
    // result before using it.
    EXPECT_EQ(BossObject().ToLineupData(), nullptr);
}

TEST_F(BossObjectTest, LineupFirstHeroAndAveragePercent) {
    auto full = std::make_shared<HeroModel>();
    full->m_HeroKey = 1;
    full->SetHpPercent(100);
    auto half = std::make_shared<HeroModel>();
    half->m_HeroKey = 2;
    half->SetHpPercent(51);
    LineupData lineup(10, {HeroModel::GenNullHeroModel(), full, HeroModel::GenNullHeroModel(), half});

    EXPECT_EQ(lineup.GetFirstHeroModel(), full);
    // Empty slots do not count in the average: (100 + 51) / 2 = 75.5, cut to 75. Without any hero
    // the result is 0, which avoids a division by zero.
    EXPECT_EQ(lineup.GetPercentHp(), 75);
    EXPECT_EQ(lineup.m_PetId, -1);

    LineupData empty(0, {HeroModel::GenNullHeroModel()});
    EXPECT_EQ(empty.GetFirstHeroModel(), nullptr);
    EXPECT_EQ(empty.GetPercentHp(), 0);
}

TEST_F(BossObjectTest, MonsterTakesItsHerosFaction) {
    MonsterModel known;
    known.m_HeroLink = 1;
    known.Init();
    EXPECT_EQ(known.m_Faction, HeroFaction::ABYSS);

    MonsterModel unknown;
    unknown.m_HeroLink = 999;
    unknown.m_Faction = HeroFaction::DARK;
    // An unknown link leaves the faction as it was, here DARK, instead of resetting it.
    unknown.SetFaction();
    EXPECT_EQ(unknown.m_Faction, HeroFaction::DARK);
    EXPECT_EQ(unknown.ToHeroModel(), nullptr);

    auto copy = dbfixture::Db().GetMonsterModelCopy(71);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, dbfixture::Db().m_ListMonsterModel[0]);
    EXPECT_EQ(dbfixture::Db().GetMonsterModelCopy(70), nullptr);
}

}  // namespace
