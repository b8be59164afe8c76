/*
 * Checks the pet tables from parse to lookup: JSON text goes into a loader, the rows land in
 * DbManager, and getters find them by pet or level. The last two tests load no table and check the
 * buff wording and the level changes on a PetModel directly.
 */
#include <gtest/gtest.h>

#include "content/TableFixture.h"
#include "formation/PetModel.h"

namespace {

using engine::LogType;

class DbPetTablesTest : public TableFixture {};

TEST_F(DbPetTablesTest, OnlyReleasedPetsWithTheirPassiveLevels) {
    ASSERT_TRUE(db().LoadDbPet(File("db_pet.json")));
    auto pets = db().GetListAllPetModel();
    // Unreleased pets are dropped while loading, so they are absent from this list and the lookups
    // further down can't find them either.
    ASSERT_EQ(pets.size(), 1u);
    const PetModel& pip = *pets[0];
    EXPECT_EQ(pip.m_PetName, "Pip");
    EXPECT_EQ(pip.m_ActiveSkillId, 21);
    EXPECT_EQ(pip.m_CostActivate, 500);
    EXPECT_EQ(pip.m_Level, 1);  // constructor values stay
    ASSERT_EQ(pip.m_ListPassive1Buff->size(), 2u);
    ASSERT_EQ(pip.m_ListPassive2Buff->size(), 3u);
    // Passives without levels still get a list, only an empty one, so the pointer can be followed
    // here.
    EXPECT_TRUE(pip.m_ListPassive3Buff->empty());
    EXPECT_TRUE(pip.m_ListPassive4Buff->empty());
    const auto& level2 = (*pip.m_ListPassive1Buff)[1].m_LstBuffData;
    ASSERT_EQ(level2.size(), 2u);
    EXPECT_EQ(level2[1].m_BuffKey, "hp");
    EXPECT_FLOAT_EQ(level2[1].m_BuffValue, 5.5f);
    // Level 2 of skill 2 is its second entry.
    auto description = pip.GetPassiveBuffDescription(1, 2);
    EXPECT_FLOAT_EQ(description.m_HtbBuff.at("crit"), 25.0f);
    // Passive 2 has three levels, so level 4 lies past the end and gives an empty description.
    EXPECT_TRUE(pip.GetPassiveBuffDescription(1, 4).m_HtbBuff.empty());

    EXPECT_EQ(db().GetPetModel(2), nullptr);  // not released
    EXPECT_EQ(db().GetPetModel(3), nullptr);  // "released" missing
    EXPECT_TRUE(log.Contains(LogType::Error, "------ NOT FOUND PET MODEL: 2"));
}

TEST_F(DbPetTablesTest, APetCloneSharesItsLevelLists) {
    ASSERT_TRUE(db().LoadDbPet(File("db_pet.json")));
    auto pet = db().GetPetModel(1);
    ASSERT_NE(pet, nullptr);
    EXPECT_NE(pet, db().m_ListPetModel[0]);
    pet->m_Level = 50;
    // GetPetModel clones the pet but not the lists behind its pointers. Level 50 stays on the
    // clone, while this entry grows the stored pet's list from 2 to 3.
    pet->m_ListPassive1Buff->emplace_back();
    EXPECT_EQ(db().m_ListPetModel[0]->m_Level, 1);
    EXPECT_EQ(db().m_ListPetModel[0]->m_ListPassive1Buff->size(), 3u);
}

TEST_F(DbPetTablesTest, UpgradeRowsWriteEveryMemberFirstMatchWins) {
    ASSERT_TRUE(db().LoadDbUpgradePetLevelData(
        R"([{"level": 2, "gold_upgrade": 10, "soul_stone_upgrade": 3, "gold_evolve": 100, "soul_stone_evolve": 30},
            {"level": 2, "gold_upgrade": 99}])"));
    auto level = db().GetPetLevelUpgradeRequirement(2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_Gold, 10);
    // Filled from soul_stone_evolve, hence 30 and not the 3 of soul_stone_upgrade.
    EXPECT_EQ(level->m_TierPetSoul, 30);
    EXPECT_EQ(db().GetPetLevelUpgradeRequirement(3), nullptr);

    ASSERT_TRUE(db().LoadDbUpgradePetPassiveData(
        R"([{"level": 1, "gold_skill_1": 1, "chaos_skill_1": 2, "gold_skill_2": 3, "chaos_skill_2": 4,
             "gold_skill_3": 5, "chaos_skill_3": 6, "gold_skill_4": 7}])"));
    auto passive = db().GetPetPassiveUpgradeRequirement(1);
    ASSERT_NE(passive, nullptr);
    EXPECT_EQ(passive->m_PetChaosSkill3, 6);
    EXPECT_EQ(passive->m_PetChaosSkill4, 0);  // missing: 0, not the constructor's 1
    passive->PrintLog();
    // PrintLog writes the four gold costs as one line, at Error level.
    EXPECT_TRUE(log.Contains(LogType::Error, "1 , 3 , 5 , 7"));

    ASSERT_TRUE(db().LoadDbUpgradePetRuinData(R"([{"level": 4, "gold": 40, "chaos_stone": 4}])"));
    EXPECT_EQ(db().GetPetRuinUpgradeRequirement(4)->m_ChaosStone, 4);

    ASSERT_TRUE(db().LoadDbPetRuinScale(R"([{"pet_id": 1, "attack_scale": 5, "speed_scale": 7}])"));
    auto scale = db().GetRuinScaleForPet(1);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->m_HpScale, 0);  // not the constructor's 2
    EXPECT_EQ(scale->m_SpeedScale, 7);
    EXPECT_EQ(db().GetRuinScaleForPet(2), nullptr);
}

TEST_F(DbPetTablesTest, BuffWordingByKey) {
    struct Case {
        const char* key;
        float value;
        const char* text;
    };
    // The keys use three scales. For crit and Hit the value is in tenths of a percent, 25 / 10 =
    // 2.5%. For armp it is a fraction, 0.05 * 100 = 5%. Other keys lose their decimals toward
    // zero, so -3.5 gives -3.
    const Case cases[] = {{"crit", 25, "2.5%"},
                          {"Hit", 50, "5%"},
                          {"armp", 0.05f, "5%"},
                          {"atk", 12.9f, "12"},
                          {"other", -3.5f, "-3"}};
    for (const auto& c : cases)
        EXPECT_EQ(PetBuffDescription::GetStringPointAuraForPet(c.key, c.value), c.text) << c.key;
    // Upper-case ATK still finds its icon, and an unknown key comes back unchanged.
    EXPECT_EQ(PetBuffDescription::GetIconForPetAuraKey("ATK"), "icon_attack");
    EXPECT_EQ(PetBuffDescription::GetIconForPetAuraKey("zzz"), "zzz");
    PetBuffDescription sum;
    sum.AddListBuffData({BuffData("atk", 1), BuffData("atk", 2)});
    sum.AddHtbBuffData({{"atk", 3.0f}, {"hp", 1.0f}});
    // Both calls add to the same map entry: 1 + 2 + 3 = 6.
    EXPECT_FLOAT_EQ(sum.m_HtbBuff.at("atk"), 6.0f);
    EXPECT_EQ(sum.m_HtbBuff.size(), 2u);
}

TEST_F(DbPetTablesTest, PetRuinsAndRebirth) {
    PetModel pet;
    pet.SetRuinLevel(2, 10);
    EXPECT_EQ(pet.m_Ruin2Level, 10);
    pet.SetRuinLevel(4, 10);
    EXPECT_TRUE(log.Contains(LogType::Error, "------- ERROR: Invalid ruin id 4"));
    pet.m_Skill1Level = pet.m_Skill2Level = pet.m_Skill3Level = pet.m_Skill4Level = 30;
    EXPECT_TRUE(pet.HasMaxPetSkillBuff());
    // The reset values are not uniform: level, tier and skill 1 go back to 1, but skill 2 and ruin
    // 2 go back to 0.
    pet.ResetToNewBornState();
    EXPECT_EQ(
        std::vector<int>({pet.m_Level, pet.m_Tier, pet.m_Skill1Level, pet.m_Skill2Level, pet.m_Ruin2Level}),
        std::vector<int>({1, 1, 1, 0, 0}));
}

}  // namespace
