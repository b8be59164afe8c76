// The skill record's unlock and level rules, and a hero's skill list built from its genes.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "heroes/SkillFixture.h"
#include "heroes/SkillInfo.h"

namespace {

// One row holds a hero's star and tier with the expected result for each of the four skill
// positions.
struct UnlockCase {
    int star;
    int tier;
    std::vector<bool> active;     // skills 0..3
    std::vector<int> unlockTier;  // skills 0..3
};

class SkillUnlockTest : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(SkillUnlockTest, ActiveSetAndUnlockTier) {
    const UnlockCase& c = GetParam();
    for (int i = 0; i < 4; ++i) {
        SkillInfo info(i, 1);
        info.m_Active = !c.active[i];  // overwritten whatever it was
        info.CheckIfSkillActive(c.star, c.tier);
        EXPECT_EQ(info.m_Active, c.active[i]) << "skill " << i;
        EXPECT_EQ(info.m_TierUnlockSkill, c.unlockTier[i]) << "skill " << i;
        // The same answer must come from the star alone, without the stored field and without the
        // hero's tier.
        EXPECT_EQ(info.GetTierUnlockSkill(c.star), c.unlockTier[i]) << "skill " << i;
    }
}

// At five stars the skills need tiers 0, 2, 3 and 5, so tier 4 opens the first three and tier 5
// opens all. At other stars the reported tiers are 0, 1, 1, 1, but the active set does not follow
// them: six stars at tier 4 still leaves the last skill locked, and four stars at tier 6 opens
// only the first. Read the two expected lists as separate rules.
INSTANTIATE_TEST_SUITE_P(Table, SkillUnlockTest,
                         ::testing::Values(UnlockCase{5, 4, {true, true, true, false}, {0, 2, 3, 5}},
                                           UnlockCase{6, 4, {true, true, true, false}, {0, 1, 1, 1}},
                                           UnlockCase{5, 1, {true, false, false, false}, {0, 2, 3, 5}},
                                           UnlockCase{5, 5, {true, true, true, true}, {0, 2, 3, 5}},
                                           UnlockCase{4, 6, {true, false, false, false}, {0, 1, 1, 1}},
                                           UnlockCase{1, 0, {true, false, false, false}, {0, 1, 1, 1}},
                                           UnlockCase{6, 2, {true, true, false, false}, {0, 1, 1, 1}},
                                           UnlockCase{10, 5, {true, true, true, true}, {0, 1, 1, 1}}));

struct NewTierCase {
    int star;
    int tier;
    std::vector<bool> unlocks;  // skills 0..3
};

class SkillNewTierTest : public ::testing::TestWithParam<NewTierCase> {};

// Asks whether reaching this tier has just opened the skill, which is narrower than asking whether
// the skill is open.
TEST_P(SkillNewTierTest, OnlyTheExactTierOfAFiveStarHero) {
    const NewTierCase& c = GetParam();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(SkillInfo(i, 1).IsSkillUnlockForNewTier(c.star, c.tier), c.unlocks[i]) << "skill " << i;
}

// Five stars at tier 5 marks only the last skill, although the ones for tiers 2 and 3 are open by
// then. Tier 4 opens nothing new, and a six-star hero gets no such mark even at tier 5.
INSTANTIATE_TEST_SUITE_P(Table, SkillNewTierTest,
                         ::testing::Values(NewTierCase{5, 4, {false, false, false, false}},
                                           NewTierCase{5, 5, {false, false, false, true}},
                                           NewTierCase{5, 2, {false, true, false, false}},
                                           NewTierCase{5, 3, {false, false, true, false}},
                                           NewTierCase{6, 5, {false, false, false, false}}));

struct LevelCase {
    int star;
    std::vector<int> levels;  // skills 0..3
};

class SkillLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SkillLevelTest, LevelByStar) {
    const LevelCase& c = GetParam();
    for (int i = 0; i < 4; ++i) {
        SkillInfo info(i, 1);
        info.FindSkillLevel(c.star);
        EXPECT_EQ(info.m_SkillLevel, c.levels[i]) << "skill " << i;
    }
}

// Up to five stars every skill is level 1, and at six all are level 2. Then one skill at a time
// reaches level 3: the second at seven stars, the third at eight, the fourth at nine and the first
// at ten. Level 3 is the top, as the row for 15 stars shows.
INSTANTIATE_TEST_SUITE_P(Table, SkillLevelTest,
                         ::testing::Values(LevelCase{1, {1, 1, 1, 1}}, LevelCase{5, {1, 1, 1, 1}},
                                           LevelCase{6, {2, 2, 2, 2}}, LevelCase{7, {2, 3, 2, 2}},
                                           LevelCase{8, {2, 3, 3, 2}}, LevelCase{9, {2, 3, 3, 3}},
                                           LevelCase{10, {3, 3, 3, 3}}, LevelCase{15, {3, 3, 3, 3}}));

// Unlike the rule tests above, these read the static rows and the log, so they need the engine
// fixture.
class HeroSkillListTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        skillfixture::PutSkillRows();
    }
};

TEST_F(HeroSkillListTest, GenesGiveSkillsInWeaponHatTailEyeOrderWithPrefixesTypesAndClasses) {
    auto hero = skillfixture::Hero();
    hero->m_IsHeroNFT = true;
    hero->m_ListSkillId->assign({999, 998});  // emptied first
    const auto skills = SkillInfo::LoadHeroSkills(*hero);
    EXPECT_EQ(*hero->m_ListSkillId, (std::vector<int>{110, 120, 130, 140}));
    ASSERT_EQ(skills.size(), 4u);
    struct Want {
        const char* desc;
        SkillType type;
        HeroClass clazz;
    };
    // Only the first skill, the weapon's, gets the "Active" prefix; the other three are passive.
    // The rows follow the order of the genes, so the index in this table is also the skill's
    // position.
    const Want want[] = {
        {"<color=\"#FF4000\">Active: </color>does 110", SkillType::LEGEND, HeroClass::MAGE},
        {"<color=\"#12FE21\">Passive: </color>does 120", SkillType::NORMAL, HeroClass::WARRIOR},
        {"<color=\"#12FE21\">Passive: </color>does 130", SkillType::NORMAL, HeroClass::SUPPORT},
        {"<color=\"#12FE21\">Passive: </color>does 140", SkillType::NORMAL, HeroClass::RANGER},
    };
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(skills[i]) << i;
        EXPECT_EQ(skills[i]->m_SkillIndex, i);
        // The ids step by ten, so position 2 expects 110 + 20 = 130 for both icon and name.
        EXPECT_EQ(skills[i]->m_SkillIconId, 110 + 10 * i);
        EXPECT_EQ(skills[i]->m_SkillName, "Skill " + std::to_string(110 + 10 * i));
        EXPECT_EQ(skills[i]->m_SkillDesc, want[i].desc);
        EXPECT_EQ(skills[i]->m_SkillType, want[i].type) << i;
        EXPECT_EQ(skills[i]->m_SkillClass, want[i].clazz) << i;
        // The flag is copied from the hero onto every skill in the list.
        EXPECT_TRUE(skills[i]->m_IsSkillOfNFT);
    }
}

TEST_F(HeroSkillListTest, AGeneWithoutARowAddsNothingAndASkillWithoutARecordStaysEmpty) {
    auto hero = skillfixture::Hero();
    hero->genHat = 77;  // no body-part row
    // The third record is skill 130. Its body-part row stays, so the id is still listed and only
    // the record lookup fails.
    DbManager::GetInstance().m_ListSkillModel.erase(DbManager::GetInstance().m_ListSkillModel.begin() + 2);
    const auto skills = SkillInfo::LoadHeroSkills(*hero);
    EXPECT_EQ(*hero->m_ListSkillId, (std::vector<int>{110, 130, 140}));
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_TRUE(skills[0]);
    // The empty entry is kept so that positions in the result match those in the id list. Callers
    // have to test each entry before using it.
    EXPECT_FALSE(skills[1]);  // 130 has no record
    ASSERT_TRUE(skills[2]);
    // The index is the place in the list and not the body part: the eye's skill has 2 here, since
    // the hat added nothing.
    EXPECT_EQ(skills[2]->m_SkillIndex, 2);
    EXPECT_TRUE(log.Contains("------- Found no data for skill 130"));
}

TEST_F(HeroSkillListTest, ASkillOfNoOwnGeneReadsNormalAndUnknown) {
    auto hero = skillfixture::Hero();
    hero->genEye = 50;  // its row gives skill 150 (legend, assassin)...
    // ...whose own gene, looked up by skill, is 60: a gene the hero does not wear.
    auto foreign = std::make_shared<BodyPartSkillModel>();
    foreign->body_id = 60;
    foreign->skill_id = 150;
    auto& rows = DbManager::GetInstance().m_ListBodyPartSkill;
    // Two rows now name skill 150. Placed in front, this one is met first when searching by skill,
    // while searching by gene 50 still finds the original row and so keeps the skill in the list.
    rows.insert(rows.begin(), foreign);
    const auto skills = SkillInfo::LoadHeroSkills(*hero);
    ASSERT_EQ(skills.size(), 4u);
    ASSERT_TRUE(skills[3]);
    // No worn gene matches, so type and class fall back to their defaults and the legend type of
    // gene 50 is not used.
    EXPECT_EQ(skills[3]->m_SkillType, SkillType::NORMAL);
    EXPECT_EQ(skills[3]->m_SkillClass, HeroClass::UNKNOWN);
}

}  // namespace
