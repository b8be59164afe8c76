/*
 * Covers the pet table behind DbBattlePets and the JSON form of a PetBattleInfo. The table is a
 * single instance whose entries share skill objects, and lookups return copies that still point to
 * those skills. A loader can replace the whole list, after which lookups see only the new pets.
 */
#include <gtest/gtest.h>

#include "battle/JSONClass.h"
#include "battle/record/DbBattlePets.h"
#include "battle/record/PetBattleInfo.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/SkillAoe.h"
#include "battle/skills/SkillHorizontal.h"
#include "engine/testing/EngineFixture.h"

namespace {

class PetBattleInfoTest : public engine::testing::EngineFixture {
protected:
    static DbBattlePets& Pets() { return DbBattlePets::GetInstance(); }
};

TEST_F(PetBattleInfoTest, BuiltInTableSharesThreeAreaSkills) {
    ASSERT_EQ(Pets().Count(), 7);
    const auto& all = Pets().GetAllPets();
    // For each pet, the index of the first one with the same skill object: the fourth (index 3)
    // shares with index 0, the seventh with index 2. Pointers are compared, so equal but separate
    // skills would fail.
    int sharedWith[] = {0, 1, 2, 0, 1, 2, 2};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(all[i]->m_PetId, i + 1);
        EXPECT_EQ(all[i]->m_SpineId, i + 1);
        EXPECT_EQ(all[i]->m_Skill, all[sharedWith[i]]->m_Skill) << i;
        EXPECT_EQ(all[i]->m_TeamId, -1);
        EXPECT_FLOAT_EQ(all[i]->m_RageMax, 1000);
        EXPECT_TRUE(all[i]->m_JumpOutAfterSkill);
    }
    EXPECT_EQ(all[0]->m_PetName, "Bách Độc Xa");
    auto skill = std::dynamic_pointer_cast<SkillAoe>(all[1]->m_Skill);
    ASSERT_NE(skill, nullptr);
    // Matches the delay of the hit effect below, so the battle effect and its visual both wait 2.
    EXPECT_FLOAT_EQ(skill->m_DelayBattleEffect, 2);
    EXPECT_FALSE(skill->needMoveUp);
    ASSERT_EQ(skill->m_LstCastEffectInfo.size(), 2u);
    const EffectInfo& hit = *skill->m_LstCastEffectInfo[1];
    EXPECT_EQ(hit.m_PathSpineSkeleton, "_Pack/PetKestrow/Pet_5/Skill/Skill_5");
    EXPECT_EQ(hit.m_AnimationName, "Cast");
    EXPECT_FLOAT_EQ(hit.m_TimeDelay, 2);
    EXPECT_FLOAT_EQ(hit.m_OffsetPosition.x, 2.3f);
    EXPECT_FLOAT_EQ(hit.m_OffsetPosition.y, -0.9f);
    EXPECT_FLOAT_EQ(hit.m_Scale, 0.8f);
    EXPECT_EQ(hit.m_Sound, "_Pack/Sounds/1bomb");
    EXPECT_EQ(hit.m_OffsetLayerOrder, 9999);
    EXPECT_EQ(hit.m_ImpactPosition, EffectImpactPosition::BODY);
    EXPECT_TRUE(hit.m_PathPrefab.empty());
}

TEST_F(PetBattleInfoTest, GetPetInfoCopiesShareTheSkill) {
    EXPECT_EQ(Pets().GetPetInfo(8, true), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- Found no spine for Pet :8"));
    auto copy = Pets().GetPetInfo(4, false);
    ASSERT_NE(copy, nullptr);
    // The copy has its own plain fields, so the table's team id stays -1, but a change made
    // through m_Skill reaches every pet that shares it.
    copy->m_TeamId = 2;
    EXPECT_EQ(Pets().GetAllPets()[3]->m_TeamId, -1);
    EXPECT_EQ(copy->m_Skill, Pets().GetAllPets()[0]->m_Skill);
    copy->m_Skill->m_AnimationName = "changed";
    EXPECT_EQ(Pets().GetAllPets()[0]->m_Skill->m_AnimationName, "changed");
}

TEST_F(PetBattleInfoTest, JsonForm) {
    auto pet = Pets().GetPetInfo(2, false);
    pet->m_ForceDuratinSkill = 1.5f;
    pet->m_JumpOutAfterSkill = false;
    // Goes through text and back, so numbers, flags and the concrete skill class must all survive;
    // comparing the two texts at the end catches fields not checked one by one.
    PetBattleInfo back(*JSONClass::Parse(pet->ToJSONObject().ToString()));
    EXPECT_EQ(back.m_PetId, 2);
    EXPECT_EQ(back.m_SpineId, 2);
    EXPECT_FALSE(back.m_JumpOutAfterSkill);
    EXPECT_FLOAT_EQ(back.m_ForceDuratinSkill, 1.5f);
    ASSERT_NE(std::dynamic_pointer_cast<SkillAoe>(back.m_Skill), nullptr);
    EXPECT_EQ(back.m_Skill->m_LstCastEffectInfo.size(), 2u);
    EXPECT_EQ(back.ToJSONObject().ToString(), pet->ToJSONObject().ToString());

    // With no skill in the input the pointer stays null, and writing leaves the key out.
    PetBattleInfo bare(*JSONClass::Parse(R"({"pet_id":9,"spine_id":"3"})"));
    EXPECT_EQ(bare.m_Skill, nullptr);
    EXPECT_EQ(bare.ToJSONObject().HasKey("skill"), false);
    // The type selects the skill class, and is accepted as a string: "9" gives a SkillHorizontal
    // with type 9.
    PetBattleInfo horizontal(*JSONClass::Parse(R"({"pet_id":9,"skill":{"type":"9"}})"));
    EXPECT_NE(std::dynamic_pointer_cast<SkillHorizontal>(horizontal.m_Skill), nullptr);
    EXPECT_EQ(horizontal.m_Skill->m_SkillType, 9);
}

TEST_F(PetBattleInfoTest, LoaderListReplacesTheBuiltIns) {
    Pets().SetListBattlePetInfo({std::make_shared<PetBattleInfo>(12, 3)});
    EXPECT_EQ(Pets().Count(), 1);
    EXPECT_EQ(Pets().GetPetInfo(1, false), nullptr);
    // Found by pet id 12, not by position or spine id.
    EXPECT_EQ(Pets().GetPetInfo(12, false)->m_SpineId, 3);
}

}  // namespace
