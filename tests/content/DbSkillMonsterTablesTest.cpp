/*
 * Feeds rows, sample files and encoded bytes to the loaders of the skill, gene, campaign and
 * monster tables, then reads them back through the look-ups. The tests share the database that the
 * fixture's db() returns, and check captured log lines beside the rows. Campaign and monster tests
 * first parse JSON with a static function, then encode the rows with BinaryTable and load those
 * bytes, so their later checks cover the binary round trip too. Repeated ids show whether a
 * look-up takes the first or the last match.
 */
#include <gtest/gtest.h>

#include "content/BinaryTable.h"
#include "content/TableFixture.h"
#include "heroes/PartCat.h"
#include "state/models/BodyPartSkillModel.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/MonsterModel.h"
#include "state/models/SkillModel.h"

namespace {

using engine::LogType;

// Adds nothing to TableFixture; the empty subclass gives the skill and gene tests a suite name of
// their own.
class DbSkillTablesTest : public TableFixture {};

TEST_F(DbSkillTablesTest, SkillsAndExtraSkillsByTheirKeys) {
    // Id 1901 stands in two rows, so the checks below can tell a first-match look-up from a
    // last-match one. The icon is given as text, "7", and must arrive as the number 7.
    ASSERT_TRUE(db().LoadDbHeroSkill(R"([{"id": 1901, "name": "Blaze", "description": "Burns", "icon": "7"},
                                         {"id": 5}, {"id": 1901, "name": "Later"}])"));
    auto blaze = db().GetSkillModel(1901);
    ASSERT_NE(blaze, nullptr);
    EXPECT_EQ(blaze->m_SkillName, "Blaze");  // first match
    EXPECT_EQ(blaze->m_IconId, 7);
    EXPECT_EQ(db().GetSkillModel(5)->m_SkillName, "");  // a skill without a name has the empty name
    EXPECT_EQ(db().GetSkillModel(6), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Info, "1901 Blaze"));
    // The logged number counts rows, not distinct ids: three rows with the ids 1901, 5 and 1901
    // give 3.
    EXPECT_TRUE(log.Contains(LogType::Info, "------- Number skill in db: 3"));

    ASSERT_TRUE(db().LoadDbHeroESkill(
        R"([{"e_skill_id": 3, "new_name": "Rise", "desc": "d", "hero_level": 11, "order": 2}])"));
    ASSERT_EQ(db().m_ListESkillModel.size(), 1u);
    const ESkillModel& e = *db().m_ListESkillModel[0];
    EXPECT_EQ(e.m_SkillId, 3);
    // The keys and the fields have different names: "hero_level" fills m_HeroStarToUnlock and
    // "order" fills m_SkillOrder.
    EXPECT_EQ(e.m_HeroStarToUnlock, 11);
    EXPECT_EQ(e.m_SkillOrder, 2);
    // The row has no icon key, and the field then holds -1 rather than 0.
    EXPECT_EQ(e.m_IconId, -1);
}

TEST_F(DbSkillTablesTest, BodyPartSkillsFirstMatchBothWays) {
    ASSERT_TRUE(db().LoadDbBodyPartSkill(File("db_res_body_skill.json")));
    EXPECT_EQ(db().GetBodyPartskill(601)->skill_id, 9001);
    EXPECT_EQ(db().GetBodyPartskill(602), nullptr);
    EXPECT_EQ(db().GetBodyIdSkill(9099), 601);
    // The reverse look-up returns a plain number, so it reports a missing skill as -1, where the
    // forward look-up returns null.
    EXPECT_EQ(db().GetBodyIdSkill(1), -1);
    // A second parse replaces the rows.
    ASSERT_TRUE(db().LoadDbBodyPartSkill("[]"));
    EXPECT_TRUE(db().m_ListBodyPartSkill.empty());
}

TEST_F(DbSkillTablesTest, GenesGoToTheirPartListsByExactNameAndAreAppended) {
    ASSERT_TRUE(db().LoadDbGen(File("db_gen.json")));
    // The total of 4 includes the gene whose part name matched no list: a gene goes into lstGenAll
    // even when its part list does not take it.
    EXPECT_EQ(db().lstGenAll.size(), 4u);
    EXPECT_EQ(db().lstGenWeapon.size(), 2u);
    EXPECT_EQ(db().lstGenHat.size(), 1u);
    EXPECT_TRUE(db().lstGenEar.empty());  // "Ear" is not "ear"
    const PartCat* weapon = db().GetPartCatByGen(601);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->mClass, "ranger");
    EXPECT_EQ(weapon->poseID, 3);
    ASSERT_EQ(weapon->lstGroupLayer.size(), 1u);
    EXPECT_EQ(weapon->lstGroupLayer[0].lstLayerImage[0].img, "w_601");
    EXPECT_EQ(*db().GetHeroClass(601), "ranger");
    EXPECT_EQ(*db().GetHeroSkillType(601), "legend");
    EXPECT_EQ(db().GetHeroClass(5), nullptr);
    // The gene whose layer group has no images is reported.
    EXPECT_TRUE(log.Contains(LogType::Info, "111 "));

    ASSERT_TRUE(db().LoadDbGen(File("db_gen.json")));
    // A second load appends, 4 + 4 = 8, while a second load of the body part skills replaces their
    // rows.
    EXPECT_EQ(db().lstGenAll.size(), 8u);
    // Compares addresses: the look-up returns the row inside lstGenAll itself, not a copy. Fetch
    // such a pointer again after a load, since a growing list may move its rows.
    EXPECT_EQ(db().GetPartCatByGen(601), &db().lstGenAll[0]);

    ASSERT_TRUE(db().LoadDbCatShirt(File("db_shirt.json")));
    EXPECT_EQ(db().lstGenShirt.size(), 1u);
    EXPECT_EQ(db().GetPartCatByGen(700), nullptr);  // shirts are not genes
    // A value of the wrong type leaves LoadDbGen as an exception, not as a false result, so a
    // caller has to be ready for both.
    EXPECT_THROW(db().LoadDbGen(R"([{"genID": "seven"}])"), std::exception);
}

class DbMonsterTablesTest : public TableFixture {};

TEST_F(DbMonsterTablesTest, CampaignJsonRows) {
    auto levels = DbManager::ParseDbCampaignLevelInfo(File("db_vuotai.json"));
    ASSERT_EQ(levels.size(), 3u);
    const CampaignLevelInfo& a = *levels[0];
    EXPECT_EQ(a.m_LevelId, 13);
    EXPECT_EQ(a.m_RequireLevel, 9);
    ASSERT_EQ(a.lstTeamMonster.size(), 3u);
    EXPECT_EQ(a.lstTeamMonster[0].m_LstMonsterId, std::vector<int>({9001, 9002, 9003}));
    // Positions run parallel to the monster ids: 9001 stands at 0, 9002 at 2 and 9003 at 4. Gaps
    // between positions are kept.
    EXPECT_EQ(a.lstTeamMonster[0].m_LstMonsterPosition, std::vector<int>({0, 2, 4}));
    EXPECT_EQ(a.lstTeamMonster[2].m_LstMonsterPosition, std::vector<int>({0, 5}));
    EXPECT_EQ(a.m_LstItemEquipmentKey, std::vector<int>({201, 202}));
    EXPECT_EQ(a.m_LstArtifactKey, std::vector<int>({301}));
    // "null" and a JSON null add nothing; 0 adds the key 0.
    EXPECT_EQ(a.m_LstItemConsumableKey, std::vector<int>({3, 0, 18}));
    EXPECT_EQ(a.m_LstItemShardArtifactKey, std::vector<int>({5001}));
    EXPECT_TRUE(a.m_LstItemShardHeroKey.empty());
    // Puts the three rates into one vector so that a single check compares them and a failure
    // prints them together.
    EXPECT_EQ(std::vector<int>({a.m_GoldPer5s, a.m_ExpPer5s, a.m_SpiritPer5s}),
              std::vector<int>({30, 20, 10}));
    ASSERT_NE(a.m_RewardBeatingLevel, nullptr);
    EXPECT_EQ(a.m_RewardBeatingLevel->m_Gold, 200);
    EXPECT_EQ(a.m_RewardBeatingLevel->m_Exp, 0);
    // An absent item is -1 because 0 can be a real key, as the consumable list above shows; absent
    // amounts such as m_Exp are 0.
    EXPECT_EQ(a.m_RewardBeatingLevel->m_ItemId, -1);
    EXPECT_EQ(a.m_RewardBeatingLevel->m_ItemShardId, -1);

    const CampaignLevelInfo& b = *levels[1];
    ASSERT_EQ(b.lstTeamMonster.size(), 1u);  // the first team is always there
    EXPECT_TRUE(b.lstTeamMonster[0].m_LstMonsterId.empty());
    EXPECT_EQ(b.m_GoldPer5s, 1);  // "null" output: the constructor's 1 per 5 s
    EXPECT_EQ(b.m_RequireLevel, 0);
    // A "win_reward" key of "null" still makes a reward, with its defaults; no key makes none.
    ASSERT_NE(b.m_RewardBeatingLevel, nullptr);
    EXPECT_EQ(b.m_RewardBeatingLevel->m_Gold, 0);
    EXPECT_EQ(b.m_RewardBeatingLevel->m_ItemId, -1);
    EXPECT_EQ(levels[2]->m_RewardBeatingLevel, nullptr);
}

TEST_F(DbMonsterTablesTest, CampaignLookUpsFirstOrLastMatch) {
    db().LoadDbCampaignLevelInfoBin(
        BinaryTable::WriteCampaign(DbManager::ParseDbCampaignLevelInfo(File("db_vuotai.json"))));
    EXPECT_EQ(db().GetTotalCampaignLevel(), 3);
    EXPECT_EQ(db().GetCampaignLevelInfo(13)->m_StageName, "2-3");  // first
    EXPECT_EQ(db().GetBgrbyBgrName("bgr_forest")->m_LevelId, 14);  // last
    EXPECT_EQ(db().GetBgrbyBgrName("bgr_Forest"), nullptr);
    auto all = db().GetListAllCampaign();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(all[0], db().m_ListCampaignLevelInfo[0]);
    // The listed levels are new objects, but their reward pointer is shared with the table.
    // Changing a reward through a listed level therefore changes the table's reward as well.
    EXPECT_EQ(all[0]->m_RewardBeatingLevel, db().m_ListCampaignLevelInfo[0]->m_RewardBeatingLevel);

    // A file that does not decode: no rows, nothing found, the load goes on.
    EXPECT_TRUE(db().LoadDbCampaignLevelInfoBin(engine::Bytes{'K', 'T', 'B', 1, 7, 5}));
    // The three rows loaded before are gone too, so the count falls from 3 to 0. The load still
    // returned true, which leaves the log as the sign of the failed decode.
    EXPECT_EQ(db().GetTotalCampaignLevel(), 0);
    EXPECT_EQ(db().GetCampaignLevelInfo(13), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to deserialize. Reason: "));
}

TEST_F(DbMonsterTablesTest, MonstersFromJsonAndBinaryAndTheirCopies) {
    auto monsters = DbManager::ParseDbMonster(File("db_quai.json"));
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0]->m_LevelShow, 81);
    EXPECT_EQ(monsters[1]->m_HeroLink, 0);  // "x" reads 0
    EXPECT_EQ(monsters[1]->m_Faction, HeroFaction::UNKNOWN);
    ASSERT_TRUE(db().LoadDbMonsterBin(BinaryTable::WriteMonsters(monsters)));
    auto copy = db().GetMonsterModelCopy(9001);
    ASSERT_NE(copy, nullptr);
    copy->m_Level = 1;
    // The write to the first copy did not reach the table: a second call still gives level 80, so
    // each call hands out a separate object.
    EXPECT_EQ(db().GetMonsterModelCopy(9001)->m_Level, 80);
    EXPECT_EQ(db().GetMonsterModelCopy(1), nullptr);
    // A missing binary monster file arrives as no bytes: an empty table, no decode error.
    ASSERT_TRUE(db().LoadDbMonsterBin({}));
    EXPECT_TRUE(db().m_ListMonsterModel.empty());
    EXPECT_FALSE(log.Contains("Failed to deserialize"));
}

}  // namespace
