// The pet popup and its tabs on their built-in templates: what each tab shows, the numbers each
// button sends (skills as 1-4, ruins as 0-2) and what each reply changes.
#include <gtest/gtest.h>

#include "formation/pets/PanelPetBuff.h"
#include "formation/pets/PanelPetRuin.h"
#include "formation/pets/PetFixture.h"
#include "formation/pets/PopupPet.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"

namespace {

using pettest::AddCataloguePet;

constexpr const char* kLevel = "Content/BoxInfo/PanelLevel/";
constexpr const char* kBuff = "Content/BoxInfo/PanelBuff/";
constexpr const char* kRuin = "Content/BoxInfo/PanelRuin/";

// The panel prefixes end in a slash, so joining is enough: At(kBuff, "Skill1/On") gives
// Content/BoxInfo/PanelBuff/Skill1/On.
std::string At(const char* panel, const std::string& path) { return panel + path; }

// The popup is given m_Pet, a clone of catalogue pet 7, while the inventory holds its own separate
// model of pet 7. Tests look at both objects, since a reply has to change the pet on screen and
// the owned one alike.
class PopupPetTest : public pettest::PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        // A static switch outlives a test, so it is set again here; otherwise the test that turns
        // the ruins off would change those run after it.
        MiscData::m_PetRuinOn = true;
        pettest::AddPriceTables();
        // The pet finds record 100 at level 1 and 101 at level 2. Nothing is added for level 3,
        // and the level-up test relies on that gap.
        pettest::AddSkill(100, "Bite at level 1");
        pettest::AddSkill(101, "Bite at level 2");
        m_Pet = AddCataloguePet(7, "Pip", {{{{"atk", 5}}, {{"atk", 10}}}, {{{"crit", 25}}}})->Clone();
        m_Pet->m_Activated = true;
        pettest::SetOwnedPets({std::make_shared<PetModel>(7, 1, 1, 100)});
    }
    // Tier and level overwrite whatever the test put in m_Pet, so pass them here. Skill and ruin
    // levels are left alone; a test that needs them sets them before this call, because the popup
    // fills its tabs from the pet as it opens.
    PopupPet* Open(int tier = 1, int level = 1) {
        m_Pet->m_Tier = tier;
        m_Pet->m_Level = level;
        PopupPet* popup = PopupPet::ShowUp(m_Pet);
        RunFor(0.5f);  // the boxes slide in
        return popup;
    }
    // A skill button acts on the press and hides its description on the release.
    void Press(const std::string& path) {
        PressAt(CenterOf(path));
        RunFrames(1);
        Release();
        RunFrames(1);
    }
    void DeliverNumbers(int id, std::vector<int64_t> numbers) {
        Deliver(id, hometest::VectorBytes({std::move(numbers)}));
    }

    std::shared_ptr<PetModel> m_Pet;
};

struct LevelCase {
    int tier;
    int level;
    const char* levelText;
    bool upLevel, upTier, cost, max;
    const char* gold;
};

class PopupPetLevelTest : public PopupPetTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PopupPetLevelTest, TheLevelTabShowsTheStepTheTierAllows) {
    const LevelCase& c = GetParam();
    Open(c.tier, c.level);
    EXPECT_EQ(TextOfPath(At(kLevel, "TextLevel")), c.levelText);
    EXPECT_EQ(IsOn(At(kLevel, "ButtonUpLevel")), c.upLevel);
    EXPECT_EQ(IsOn(At(kLevel, "ButtonUpTier")), c.upTier);
    EXPECT_EQ(IsOn(At(kLevel, "BoxUpgradeCost")), c.cost);
    EXPECT_EQ(IsOn(At(kLevel, "BoxMaxLevel")), c.max);
    if (c.cost) {
        EXPECT_EQ(TextOfPath(At(kLevel, "BoxUpgradeCost/TextGoldUpgradeCost")), c.gold);
    }
}

// The level caps are 30 at tier 1, 90 at tier 3 and 180 at tier 4. Below the cap the gold price is
// 100 times the level (12 gives 1200); at the cap of a lower tier, evolving costs 1000 times the
// level (30 gives 30000). At the last cap there is nothing left to buy, so gold stays empty and is
// not compared.
INSTANTIATE_TEST_SUITE_P(
    States, PopupPetLevelTest,
    ::testing::Values(LevelCase{1, 12, "<size=25>12</size>/30", true, false, true, false, "1200"},
                      LevelCase{1, 30, "<size=25>30</size>/30", false, true, true, false, "30000"},
                      LevelCase{3, 90, "<size=25>90</size>/90", false, true, true, false, "90000"},
                      LevelCase{4, 120, "<size=25>120</size>/180", true, false, true, false, "12000"},
                      LevelCase{4, 180, "<size=25>180</size>/180", false, false, false, true, ""},
                      // No price row for level 181: the costs read -1.
                      LevelCase{4, 181, "<size=25>181</size>/180", false, false, false, true, ""}));

TEST_F(PopupPetTest, LevelUpSendsThePetAndTheReplyRaisesTheLevelEverywhere) {
    Open();
    EXPECT_EQ(TextOfPath(At(kLevel, "TextActiveSkillDesc")), "Bite at level 1");
    ASSERT_TRUE(Click(At(kLevel, "ButtonUpLevel")));
    RunFrames(2);
    EXPECT_EQ(SentNumbers(362), (std::vector<std::vector<int64_t>>{{7}}));
    // The reply starts with the pet id and its new level, and the fourth number becomes the
    // player's gold. The request named only the pet, so the level shown comes from the reply.
    DeliverNumbers(362, {7, 2, 1, 4000, -100});
    EXPECT_EQ(m_Pet->m_Level, 2);
    EXPECT_EQ(TextOfPath(At(kLevel, "TextLevel")), "<size=25>2</size>/30");
    EXPECT_EQ(TextOfPath(At(kLevel, "TextActiveSkillDesc")), "Bite at level 2");
    EXPECT_EQ(PlayerInventory::GetInstance().GetPetModel(7)->m_Level, 2);
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 4000);
    // Level 3 has no skill record.
    DeliverNumbers(362, {7, 3});
    // A shorter reply of just id and level is accepted as well. The text must switch to the
    // fallback instead of keeping the level 2 description.
    EXPECT_EQ(TextOfPath(At(kLevel, "TextActiveSkillDesc")), "Error skill");
}

TEST_F(PopupPetTest, EvolvingOpensTheSkillOfTheNewTier) {
    Open(1, 30);
    ASSERT_TRUE(Click(At(kLevel, "ButtonUpTier")));
    RunFrames(2);
    EXPECT_EQ(SentNumbers(363), (std::vector<std::vector<int64_t>>{{7}}));
    DeliverNumbers(363, {7, 2});
    EXPECT_EQ(m_Pet->m_Tier, 2);
    // The reply holds only the id and the new tier, so the client itself raises skill 2 to level
    // 1. The pet stays at level 30 while the cap rises to 60, which brings the level button back.
    EXPECT_EQ(m_Pet->m_Skill2Level, 1);
    EXPECT_EQ(PlayerInventory::GetInstance().GetPetModel(7)->m_Tier, 2);
    EXPECT_EQ(TextOfPath(At(kLevel, "TextLevel")), "<size=25>30</size>/60");
    EXPECT_TRUE(IsOn(At(kLevel, "ButtonUpLevel")));
}

TEST_F(PopupPetTest, ANewBornPetShowsOnlySkillOneAndClosedSkillsTheirTier) {
    auto texts = std::make_shared<LanguageSource>();
    texts->name = "PetTexts";
    texts->languages = {"English", "Vietnamese"};
    texts->terms["MISC_2_PET_REQUIRE_TIER"] = {"Opens at tier {0}", "Mở ở bậc {0}"};
    LanguageSources::Add(texts);
    Open();
    ASSERT_TRUE(Click("Content/BoxInfo/Tabs/TabBuff"));
    EXPECT_TRUE(IsOn("Content/BoxInfo/PanelBuff"));
    EXPECT_FALSE(IsOn("Content/BoxInfo/PanelLevel"));
    EXPECT_TRUE(IsOn(At(kBuff, "Skill1/Level")));
    EXPECT_EQ(TextOfPath(At(kBuff, "Skill1/Level/TextLevel")), "Lv.1");
    EXPECT_TRUE(IsOn(At(kBuff, "Skill1/On")));
    for (const char* closed : {"Skill2", "Skill3", "Skill4"}) {
        EXPECT_FALSE(IsOn(At(kBuff, std::string(closed) + "/Level"))) << closed;
        EXPECT_TRUE(IsOn(At(kBuff, std::string(closed) + "/Off"))) << closed;
    }
    // Skill 1 selected: its cost; the sum lists the open skill's buff only.
    EXPECT_TRUE(IsOn(At(kBuff, "BoxUpgradeCost")));
    EXPECT_EQ(TextOfPath(At(kBuff, "BoxUpgradeCost/TextGoldUpgradeCost")), "11");
    auto* grid = Find(At(kBuff, "GridAura"));
    ASSERT_NE(grid, nullptr);
    // The pet's data also has a crit buff, so a single row shows that closed skills add nothing to
    // the sum.
    EXPECT_EQ(grid->childCount(), 1);
    // Pressing skill 3 selects it and shows the tier it opens at.
    Press(At(kBuff, "Skill3"));
    // A closed skill can still be selected; the tier box then takes the place of the cost box.
    EXPECT_TRUE(IsOn(At(kBuff, "BoxRequireTier")));
    EXPECT_FALSE(IsOn(At(kBuff, "BoxUpgradeCost")));
    EXPECT_EQ(TextOfPath(At(kBuff, "BoxRequireTier/TextRequireTier")), "Opens at tier 3");
}

TEST_F(PopupPetTest, SkillsAreSentOneToFourAndTheLastSkillAtThirtyOpensTheRuins) {
    m_Pet->m_Skill1Level = 30;
    m_Pet->m_Skill2Level = 30;
    m_Pet->m_Skill3Level = 30;
    // One level short, so that a single reply brings the last skill to 30 and completes the
    // condition for the ruins.
    m_Pet->m_Skill4Level = 29;
    Open(4, 180);
    ASSERT_TRUE(Click("Content/BoxInfo/Tabs/TabBuff"));
    EXPECT_TRUE(IsOn(At(kBuff, "BoxMaxLevel")));  // skill 1 at 30
    Press(At(kBuff, "Skill4"));
    ASSERT_TRUE(Click(At(kBuff, "ButtonUpSkill")));
    RunFrames(2);
    EXPECT_EQ(SentNumbers(364), (std::vector<std::vector<int64_t>>{{7, 4}}));
    DeliverNumbers(364, {7, 4, 30});
    EXPECT_EQ(m_Pet->m_Skill4Level, 30);
    // The reply names pet, skill and level only. The ruins starting at 1 follow on the client from
    // all four skills being at 30.
    EXPECT_EQ(m_Pet->m_Ruin1Level, 1);
    EXPECT_EQ(m_Pet->m_Ruin2Level, 1);
    EXPECT_EQ(m_Pet->m_Ruin3Level, 1);
    ASSERT_TRUE(Click("Content/BoxInfo/Tabs/TabRuin"));
    EXPECT_FALSE(IsOn(At(kRuin, "BoxRuinLock")));
    EXPECT_TRUE(IsOn(At(kRuin, "Ruin1/Selection")));
    EXPECT_EQ(TextOfPath(At(kRuin, "Ruin1/TextLevel")), "1/60");
    // A skill number outside 1-4 changes nothing.
    DeliverNumbers(364, {7, 9, 3});
    // Skill 4 is the telling one: clamping 9 to 4 would have set it to 3.
    EXPECT_EQ(m_Pet->m_Skill4Level, 30);
}

TEST_F(PopupPetTest, RuinsAreSentZeroToTwoAndAPetWithoutAScaleRowShowsPlusZero) {
    for (int s = 1; s <= 4; ++s) m_Pet->SetSkillLevel(s, 30);
    m_Pet->m_Ruin1Level = 1;
    m_Pet->m_Ruin2Level = 4;
    m_Pet->m_Ruin3Level = 59;
    Open(4, 180);
    ASSERT_TRUE(Click("Content/BoxInfo/Tabs/TabRuin"));
    // The ruins have levels 1, 4 and 59, so the zeros come from the absent scale row and not from
    // empty ruins.
    EXPECT_EQ(TextOfPath(At(kRuin, "TextBuffHp")), "+0");
    EXPECT_EQ(TextOfPath(At(kRuin, "TextBuffAttack")), "+0");
    EXPECT_EQ(TextOfPath(At(kRuin, "TextBuffSpeed")), "+0");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------ NULL RUIN SCALE -----"));
    ASSERT_TRUE(Click(At(kRuin, "Ruin3")));
    // The price is 500 times the ruin level: 59 x 500 = 29500.
    EXPECT_EQ(TextOfPath(At(kRuin, "BoxUpgradeCost/TextGoldUpgradeCost")), "29500");
    ASSERT_TRUE(Click(At(kRuin, "ButtonUpgrade")));
    RunFrames(2);
    EXPECT_EQ(SentNumbers(366), (std::vector<std::vector<int64_t>>{{7, 2}}));
    DeliverNumbers(366, {7, 2, 60});
    EXPECT_EQ(m_Pet->m_Ruin3Level, 60);
    EXPECT_EQ(TextOfPath(At(kRuin, "Ruin3/TextLevel")), "60/60");
    EXPECT_TRUE(IsOn(At(kRuin, "BoxMaxLevel")));
    EXPECT_FALSE(IsOn(At(kRuin, "ButtonUpgrade")));
}

TEST_F(PopupPetTest, RuinBonusesScaleWithTheirRuin) {
    pettest::AddRuinScale(7, 2, 3, 1);
    for (int s = 1; s <= 4; ++s) m_Pet->SetSkillLevel(s, 30);
    m_Pet->m_Ruin1Level = 5;
    m_Pet->m_Ruin2Level = 4;
    m_Pet->m_Ruin3Level = 3;
    Open(4, 180);
    // Ruin 1 feeds health, ruin 2 attack and ruin 3 speed: 5 x 3 = 15, 4 x 2 = 8 and 3 x 1 = 3.
    // The scale row lists attack before health. The ruin tab is not selected here, so its texts
    // have to be filled as the popup opens.
    EXPECT_EQ(TextOfPath(At(kRuin, "TextBuffHp")), "+15");
    EXPECT_EQ(TextOfPath(At(kRuin, "TextBuffAttack")), "+8");
    EXPECT_EQ(TextOfPath(At(kRuin, "TextBuffSpeed")), "+3");
}

TEST_F(PopupPetTest, RebirthAsksFirstThenResetsThePetAndEveryTab) {
    m_Pet->m_Skill2Level = 5;
    Open(2, 40);
    ASSERT_TRUE(Click("Content/BoxSpine/ButtonRebirth"));
    RunFor(0.3f);
    ASSERT_TRUE(Click("Content/ButtonAction1"));
    RunFrames(2);
    EXPECT_EQ(SentNumbers(365), (std::vector<std::vector<int64_t>>{{7}}));
    // None of these numbers is the pet id 7, so the popup has to reset the pet it is showing.
    DeliverNumbers(365, {1, 9000, 500});
    EXPECT_EQ(m_Pet->m_Level, 1);
    EXPECT_EQ(m_Pet->m_Tier, 1);
    EXPECT_EQ(m_Pet->m_Skill2Level, 0);
    EXPECT_EQ(TextOfPath(At(kLevel, "TextLevel")), "<size=25>1</size>/30");
    EXPECT_EQ(PlayerInventory::GetInstance().GetPetModel(7)->m_Tier, 1);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowGameItems>(), nullptr);
}

TEST_F(PopupPetTest, WithTheRuinsOffTheThirdTabIsHiddenAndClosingAsksForTheList) {
    MiscData::m_PetRuinOn = false;
    PopupPet* popup = Open();
    EXPECT_TRUE(IsOn("Content/BoxInfo/Tabs/TabLevel"));
    EXPECT_TRUE(IsOn("Content/BoxInfo/Tabs/TabBuff"));
    EXPECT_FALSE(IsOn("Content/BoxInfo/Tabs/TabRuin"));
    int closed = 0;
    // The callback receives the pet id. It writes to a local by reference, so the popup has to
    // finish closing within this test; the 30 frames leave time for that.
    popup->m_PopupCloseCb = [&](int id) { closed = id; };
    ASSERT_TRUE(Click("Content/ButtonClose"));
    RunFrames(30);
    EXPECT_EQ(closed, 7);
    EXPECT_EQ(CountSent(360), 1);
}

}  // namespace
