// The enemy record: constructors by kind, pets by team, the hero list of monsters, teams of six, and
// the boss figure taken from heroes, else from monsters, else none.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "formation/PetModel.h"
#include "formation/lineup/FormationEnemyData.h"
#include "state/DbFixture.h"
#include "state/models/MonsterModel.h"

namespace {

using Data = FormationEnemyData;

// The shown level is set 100 above the real one, so a test that expects 20 fails if the code reads
// m_LevelShow, which would be 120.
std::shared_ptr<MonsterModel> Monster(int id, int heroLink, int level) {
    auto m = std::make_shared<MonsterModel>();
    m->m_MonsterId = id;
    m->m_HeroLink = heroLink;
    m->m_Level = level;
    m->m_LevelShow = level + 100;
    return m;
}

std::shared_ptr<HeroModel> Entry(int key, int level) {
    auto h = std::make_shared<HeroModel>();
    h->m_HeroKey = key;
    h->m_Level = level;
    return h;
}

class FormationEnemyDataTest : public DbFixture {
protected:
    // Keys 11 to 15 are the static heroes these tests count on. Key 77 is left out on purpose and
    // serves as the link that finds nothing.
    void SetUp() override {
        DbFixture::SetUp();
        for (int key : {11, 12, 13, 14, 15})
            dbfixture::AddHero(key, 5, HeroFaction::DARK, "H" + std::to_string(key));
    }
};

TEST_F(FormationEnemyDataTest, ConstructorsSetTheKindAndKeepTheCallersList) {
    // Comparing shared pointers compares addresses, so the checks below prove that the record
    // holds the caller's own list and hands the same one back, not an equal copy.
    auto heroes = std::make_shared<Data::HeroList>(Data::HeroList{Entry(11, 3)});
    Data asHeroes(heroes, 900, false);
    EXPECT_EQ(asHeroes.type, Data::HERO);
    EXPECT_EQ(asHeroes.m_TotalPower, 900);
    EXPECT_EQ(asHeroes.m_lstHeroes, heroes);
    EXPECT_EQ(asHeroes.GetListAllHero(), heroes);
    EXPECT_EQ(Data(heroes, 0, true).type, Data::BOSS);

    auto monsters = std::make_shared<Data::MonsterList>(Data::MonsterList{Monster(1, 11, 4)});
    Data asMonsters(monsters, 5, false);
    EXPECT_EQ(asMonsters.type, Data::MONSTER);
    EXPECT_EQ(asMonsters.m_LstMonster, monsters);
    EXPECT_EQ(Data(monsters, 5, true).type, Data::BOSS);

    dbfixture::Db().m_ListMonsterModel = {Monster(1, 11, 4), Monster(2, 12, 8)};
    // The element type is spelled out to pick the constructor that takes ids. The result follows
    // the order asked for, not that of the database: 2 comes first, 99 matches nothing and is
    // dropped, then 1.
    Data byIds(std::vector<int64_t>{2, 99, 1}, 7, false);
    ASSERT_EQ(byIds.m_LstMonster->size(), 2u);
    EXPECT_EQ((*byIds.m_LstMonster)[0]->m_MonsterId, 2);
    EXPECT_NE((*byIds.m_LstMonster)[0], dbfixture::Db().m_ListMonsterModel[1]) << "a copy";
    EXPECT_EQ((*byIds.m_LstMonster)[1]->m_MonsterId, 1);
}

TEST_F(FormationEnemyDataTest, PetIdByTeamMinusOneBeyondTheList) {
    Data data;
    data.m_LstPetModel->push_back(std::make_shared<PetModel>(int64_t{8}, 1, 1, 0));
    // A null entry stands for a team without a pet and must give -1, just like an index past the
    // end or below zero.
    data.m_LstPetModel->push_back(nullptr);
    const struct {
        int team;
        int pet;
    } cases[] = {{0, 8}, {1, -1}, {2, -1}, {-1, -1}};
    for (const auto& c : cases) EXPECT_EQ(data.GetPetId(c.team), c.pet) << c.team;
}

TEST_F(FormationEnemyDataTest, MonstersBecomeTheirStaticHeroesAtTheirLevelOrTheNullHero) {
    auto monsters = std::make_shared<Data::MonsterList>();
    // Monster i has level 20 + i and links to hero 11 + i % 5, except monster 2, whose link has no
    // static hero. Monster 6, for example, links to hero 12 at level 26.
    for (int i = 0; i < 8; ++i) monsters->push_back(Monster(i, i == 2 ? 77 : 11 + i % 5, 20 + i));
    Data data(monsters, 0, false);
    const auto all = data.GetListAllHero();
    // The unknown hero keeps its place in the list. Dropping it would shift the later heroes and
    // so change who falls into which team of six.
    ASSERT_EQ(all->size(), 8u);
    EXPECT_EQ((*all)[0]->m_HeroKey, 11);
    EXPECT_EQ((*all)[0]->m_Level, 20);
    EXPECT_EQ((*all)[2]->m_HeroKey, -1) << "no static hero 77";
    EXPECT_EQ((*all)[2]->m_Level, 22);
    // Team 1 starts at index 6 and holds only monsters 6 and 7, so its first level is 20 + 6 = 26.
    // Team 2 would start at index 12, past the end, and is empty.
    const auto team1 = data.GetListHeroByTeamIndex(1);
    ASSERT_EQ(team1.size(), 2u);
    EXPECT_EQ(team1[0]->m_Level, 26);
    EXPECT_EQ(data.GetListHeroByTeamIndex(0).size(), 6u);
    EXPECT_TRUE(data.GetListHeroByTeamIndex(2).empty());
}

TEST_F(FormationEnemyDataTest, BossFromTheFifthHeroElseTheFifthMonsterElseNone) {
    auto heroes = std::make_shared<Data::HeroList>();
    // The boss is read from index 4: key 11 + 4 = 15 at level 40 + 4 = 44. The result takes its
    // level from the entry but is a separate object.
    for (int i = 0; i < 5; ++i) heroes->push_back(Entry(11 + i, 40 + i));
    auto boss = Data(heroes, 0, true).GetBossHero();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->m_HeroKey, 15);
    EXPECT_EQ(boss->m_Level, 44);
    EXPECT_NE(boss, (*heroes)[4]) << "the static hero, not the entry";

    auto monsters = std::make_shared<Data::MonsterList>();
    // The same index applies to monsters, whose hero comes through the link: key 15 at level 60 +
    // 4 = 64.
    for (int i = 0; i < 5; ++i) monsters->push_back(Monster(i, 11 + i, 60 + i));
    boss = Data(monsters, 0, true).GetBossHero();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->m_HeroKey, 15);
    EXPECT_EQ(boss->m_Level, 64);

    monsters->pop_back();  // four monsters: no fifth
    EXPECT_FALSE(Data(monsters, 0, true).GetBossHero());
    (*heroes)[4]->m_HeroKey = 77;  // no static hero
    // The record shares the list, so the key changed above is what it sees. A fifth entry without
    // a static hero gives no boss, and the log says so.
    EXPECT_FALSE(Data(heroes, 0, true).GetBossHero());
    EXPECT_TRUE(log.Contains("boss stage hidden"));
}

}  // namespace
