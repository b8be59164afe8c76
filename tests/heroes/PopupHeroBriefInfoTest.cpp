// The brief hero sheet: stats and power, all four skills shown unlocked whatever the tier, hidden
// buttons past the list, and a pressed skill's description kept open after release until clicked.
#include <gtest/gtest.h>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "frame/FeedbackFixture.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/ToggleScript.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "heroes/SkillFixture.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

// Paths follow the scene tree from the canvas down. A button path is completed by its index, so
// kButtons + "0" is the first skill's button and kButtons + "0/Wild" the mark inside it.
const std::string kPopup = "Canvas/PopupHeroBriefInfo(Clone)";
const std::string kButtons = kPopup + "/Content/GroupButtonSkill/ButtonSkill";
const std::string kBox = kPopup + "/Content/BoxSkillDesc";

class PopupHeroBriefInfoTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        PopupHeroBriefInfo::RegisterTemplate();
        skillfixture::PutSkillRows();
    }
    // Two frames run before the popup is handed back, so that tests read its texts and buttons
    // after it has had time to update.
    PopupHeroBriefInfo* Open(std::shared_ptr<HeroModel> hero) {
        auto* popup = PopupHeroBriefInfo::ShowUp(std::move(hero));
        RunFrames(2);
        return popup;
    }
};

TEST_F(PopupHeroBriefInfoTest, ShowsStatsAndEverySkillUnlocked) {
    auto hero = skillfixture::Hero();
    hero->m_Star = 5;
    hero->m_Tier = 0;  // would lock skills 1-3 elsewhere
    hero->mp_Attack = 1234567;
    hero->mp_Hp = 50;
    hero->mp_Armor = 7;
    hero->mp_Speed = 99;
    hero->mp_PowerFromServer = 2000;
    auto* popup = Open(hero);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(kPopup + "/Content/TextHeroName"), "Mina");
    // The expected text goes through the same formatter as the popup, so this checks that the
    // right value is shown in grouped form, not how the grouping itself looks.
    EXPECT_EQ(TextOf(kPopup + "/Content/TextAttack"), Utils::FormatThreeDot(1234567));
    EXPECT_EQ(TextOf(kPopup + "/Content/TextHp"), "50");
    EXPECT_EQ(TextOf(kPopup + "/Content/TextArmor"), "7");
    EXPECT_EQ(TextOf(kPopup + "/Content/TextSpeed"), "99");
    EXPECT_EQ(TextOf(kPopup + "/Content/TextPower"), Utils::FormatThreeDot(2000));
    for (int i = 0; i < 4; ++i) {
        // This has to be an assertion that stops the test, because the button found next is
        // dereferenced at once.
        ASSERT_TRUE(Shows(kButtons + std::to_string(i))) << i;
        auto* button = Find(kButtons + std::to_string(i))->Get<ButtonSkillInfo>();
        ASSERT_TRUE(button->m_SkillInfo);
        EXPECT_TRUE(button->m_SkillInfo->m_Active) << i;
        EXPECT_TRUE(button->m_ToggleScript->m_IsOn) << i;
        // With this flag off, letting go of the button leaves the description open.
        EXPECT_FALSE(button->m_HideBoxSkillDescWhenRelease);
    }
    // The legend mark shows for the weapon's legend skill only.
    EXPECT_TRUE(Shows(kButtons + "0/Wild"));
    // Gene 10 is the only worn gene with the legend type, so skill 110 carries the mark and skill
    // 120 does not.
    EXPECT_FALSE(Shows(kButtons + "1/Wild"));
    EXPECT_FALSE(Shows(kBox));
    EXPECT_TRUE(log.Contains("------ Num Skill: 4"));
}

TEST_F(PopupHeroBriefInfoTest, ButtonsPastTheListAndSkillsWithoutARecordHide) {
    auto hero = skillfixture::Hero();
    // Without a row for gene 77 the tail gives no skill, and the list closes up to 110, 120, 140.
    // The eye's skill therefore sits on button 2 and button 3 has nothing to show.
    hero->genTail = 77;  // no row: three skills
    // The first record is skill 110. Its id stays in the hero's list, so button 0 hides in place
    // and the others do not move up.
    DbManager::GetInstance().m_ListSkillModel.erase(DbManager::GetInstance().m_ListSkillModel.begin());
    Open(hero);
    EXPECT_FALSE(Shows(kButtons + "0"));  // 110 has no record
    EXPECT_TRUE(Shows(kButtons + "1"));
    EXPECT_TRUE(Shows(kButtons + "2"));
    EXPECT_FALSE(Shows(kButtons + "3"));
}

TEST_F(PopupHeroBriefInfoTest, ReleasedSkillKeepsItsDescriptionUntilTheBoxIsClicked) {
    Open(skillfixture::Hero());
    // Press and release are separate steps here, because the box has to be seen both while the
    // button is held and after it is let go.
    PressAt(CenterOf(kButtons + "1"));
    RunFrames(1);
    ASSERT_TRUE(Shows(kBox));
    EXPECT_EQ(TextOf(kBox + "/TextName"), "Skill 120");
    EXPECT_EQ(TextOf(kBox + "/TextDesc"), "<color=\"#12FE21\">Passive: </color>does 120");
    EXPECT_FALSE(Shows(kBox + "/Wild"));
    Release();
    RunFrames(2);
    EXPECT_TRUE(Shows(kBox));
    ASSERT_TRUE(Click(kBox));
    RunFrames(1);
    EXPECT_FALSE(Shows(kBox));
}

TEST_F(PopupHeroBriefInfoTest, ThePointPanelListsAllThirteenStatsAndTheLevelShows) {
    auto hero = skillfixture::Hero();
    hero->m_Level = 57;
    hero->m_MaxLevel = 80;
    hero->mp_Attack = 1234;
    hero->mp_Hp = 5;
    // Zero must still be printed: as "0" for this plain stat and as "0.0%" for Precision below.
    hero->mp_Armor = 0;
    hero->mp_Speed = 99;
    hero->mp_SkillDamage = 125;
    hero->mp_Precision = 0;
    hero->mp_Block = 7;
    hero->mp_Crit = 1000;
    hero->mp_CritDamage = 1;
    hero->mp_ArmorBreak = 10;
    hero->mp_ControlImmune = 333;
    hero->mp_ReduceDamage = 50;
    hero->mp_HolyDamage = 2;
    Open(hero);
    EXPECT_EQ(TextOf(kPopup + "/Content/PanelHeroPoint/TextLevel"), "57");
    EXPECT_EQ(TextOf(kPopup + "/Content/PanelHeroPoint/TextMaxLevel"), "/80");
    const std::string panel = kPopup + "/Content/PanelPointDetail";
    // The panel starts closed and opens only on the button's tap.
    EXPECT_FALSE(Shows(panel));
    ASSERT_TRUE(Click(kPopup + "/Content/ButtonPointDetail"));
    RunFrames(1);
    ASSERT_TRUE(Shows(panel));
    // The first four stats print as plain whole numbers. The other nine are held in tenths of a
    // percent and print with one decimal: 125 becomes 12.5%, 7 becomes 0.7%, 1000 becomes 100.0%.
    // Each name completes the path of its text, as in TextCrit.
    const std::pair<const char*, const char*> expected[] = {
        {"Attack", "1234"},
        {"Hp", "5"},
        {"Armor", "0"},
        {"Speed", "99"},
        {"SkillDamage", "12.5%"},
        {"Precision", "0.0%"},
        {"Block", "0.7%"},
        {"Crit", "100.0%"},
        {"CritDamage", "0.1%"},
        {"ArmorBreak", "1.0%"},
        {"ControlImmune", "33.3%"},
        {"ReduceDamage", "5.0%"},
        {"HolyDamage", "0.2%"},
    };
    for (auto [name, text] : expected) EXPECT_EQ(TextOf(panel + "/Text" + name), text) << name;
    RunFor(1);  // the opening animation has ended
    ASSERT_TRUE(Click(panel + "/ButtonClose"));
    RunFrames(1);
    EXPECT_FALSE(Shows(panel));
}

}  // namespace
