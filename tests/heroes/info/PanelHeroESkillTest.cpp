// The five-group e-skill row: the chosen skill of each group or its first skill locked, a hero under
// 10 stars left alone, and a pressed skill's detail that only closes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "frame/FeedbackFixture.h"
#include "heroes/info/ButtonESkill.h"
#include "heroes/info/ESkillFixture.h"
#include "heroes/info/ESkillInfo.h"
#include "heroes/info/PanelESkillDetail.h"
#include "heroes/info/PanelHeroESkill.h"
#include "state/models/HeroModel.h"

namespace {

// Builds the e-skill row into a small tab template of its own and follows a hero's choices through
// it. GetESkillInfo turns a star and an index into one skill's info; SetHeroModel puts such infos
// on the five buttons, and a pressed button passes its info on to the detail panel. The skill rows
// must be in place before these lookups run, which is why SetUp adds them first.
const std::string kPanel = "Canvas/TabESkill(Clone)/ESkill";

class PanelHeroESkillTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        eskillfixture::PutESkillRows();
        // BuildTab fills a node it is given, so the template supplies the parent; the child's name
        // has to stay ESkill, because kPanel and the paths made from it are looked up by name.
        engine::Templates::Register("Test/TabESkill", [](engine::TreeBuilder& b) {
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            b.Child("ESkill", [](engine::TreeBuilder& e) {
                e.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 300});
                PanelHeroESkill::BuildTab(e);
            });
        });
        engine::Instantiate(engine::Resources::LoadTemplate("Test/TabESkill"), canvas);
        RunFrames(2);
        panel = Find(kPanel)->Get<PanelHeroESkill>();
    }

    // Group 0 belongs to star 11 and group 4 to star 15.
    ButtonESkill* Button(int group) const {
        return panel->m_LstGoButtonESkill[static_cast<size_t>(group)]->Get<ButtonESkill>();
    }

    PanelHeroESkill* panel = nullptr;
};

// The position in chosen is the group and the value is the skill's index inside it; -1 or a
// missing position means that nothing is chosen there.
std::shared_ptr<HeroModel> Hero(int star, std::vector<int> chosen) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = 77;
    hero->m_Star = star;
    *hero->m_ListIndexESkillActive = std::move(chosen);
    return hero;
}

TEST_F(PanelHeroESkillTest, GetESkillInfoTakesTheSortedRowAtTheIndexOrTheFirstLocked) {
    struct Case {
        int star, index;
        int skillId;
        bool locked, activated;
    };
    // The ids are the star times ten plus the index, so star 13 with index 1 gives 131. An index
    // of -1, or one past the end such as 3 or 99, falls back to the first skill and comes back
    // locked: star 12 with 3 gives 120.
    const Case cases[] = {
        {11, 0, 110, false, true},  {11, 2, 112, false, true}, {13, 1, 131, false, true},
        {11, -1, 110, true, false}, {12, 3, 120, true, false}, {15, 99, 150, true, false},
    };
    for (const auto& c : cases) {
        auto info = PanelHeroESkill::GetESkillInfo(c.star, c.index);
        ASSERT_TRUE(info) << c.star << "/" << c.index;
        EXPECT_EQ(info->m_SkillModel->m_SkillId, c.skillId) << c.star << "/" << c.index;
        EXPECT_EQ(info->m_IsLocked, c.locked) << c.star << "/" << c.index;
        EXPECT_EQ(info->m_IsActivated, c.activated) << c.star << "/" << c.index;
    }
    // A star without rows gives null, not a locked entry.
    EXPECT_FALSE(PanelHeroESkill::GetESkillInfo(16, 0));
}

TEST_F(PanelHeroESkillTest, ChoicesShowTheChosenSkillActivatedAndTheOtherGroupsLocked) {
    // Group 1 holds -1 and groups 2 to 4 have no entry at all; the loop below expects the same
    // locked look for both.
    panel->SetHeroModel(Hero(12, {2, -1}));
    EXPECT_EQ(Button(0)->m_ESkillInfo->m_SkillModel->m_SkillId, 112);
    EXPECT_TRUE(Button(0)->m_ESkillInfo->m_IsActivated);
    EXPECT_TRUE(Shows(kPanel + "/ButtonESkill0/FrameSelected"));
    EXPECT_FALSE(Shows(kPanel + "/ButtonESkill0/IconLock"));
    EXPECT_FALSE(Shows(kPanel + "/ButtonESkill0/Cover"));
    for (int group = 1; group < 5; ++group) {
        const std::string button = kPanel + "/ButtonESkill" + std::to_string(group);
        EXPECT_EQ(Button(group)->m_ESkillInfo->m_SkillModel->m_SkillId, (11 + group) * 10) << group;
        EXPECT_TRUE(Button(group)->m_ESkillInfo->m_IsLocked) << group;
        EXPECT_EQ(Button(group)->m_ESkillInfo->m_IndexSkillGroup, group);
        EXPECT_TRUE(Shows(button + "/IconLock")) << group;
        EXPECT_TRUE(Shows(button + "/Cover")) << group;
        EXPECT_FALSE(Shows(button + "/FrameSelected")) << group;
    }
}

TEST_F(PanelHeroESkillTest, AHeroUnderTenStarsLeavesTheButtonsAsTheyWere) {
    panel->SetHeroModel(Hero(12, {1}));
    // Were the choices of this hero applied, group 0 would show 112 and group 1 would be unlocked.
    panel->SetHeroModel(Hero(9, {2, 2, 2}));
    EXPECT_EQ(Button(0)->m_ESkillInfo->m_SkillModel->m_SkillId, 111);
    EXPECT_TRUE(Button(1)->m_ESkillInfo->m_IsLocked);
}

TEST_F(PanelHeroESkillTest, APressedSkillShowsItsDetailWhoseActivateOnlyCloses) {
    panel->SetHeroModel(Hero(12, {0, 1}));
    const std::string detail = kPanel + "/PanelDetail";
    EXPECT_FALSE(Shows(detail));
    // Group 1's chosen skill: no activate button.
    ASSERT_TRUE(Click(kPanel + "/ButtonESkill1"));
    RunFrames(1);
    ASSERT_TRUE(Shows(detail));
    EXPECT_EQ(TextOf(detail + "/Box/TextName"), "ESkill 121");
    EXPECT_EQ(TextOf(detail + "/Box/TextDesc"), "does 121");
    EXPECT_FALSE(Shows(detail + "/Box/GroupAction"));
    ASSERT_TRUE(Click(detail));
    RunFrames(1);
    EXPECT_FALSE(Shows(detail));

    // A detail of a skill that could be chosen: its activate button closes and sends nothing.
    auto* view = Find(detail)->Get<PanelESkillDetail>();
    // The lookup returns this skill as activated, which would hide the action group, so the flag
    // is cleared by hand. Group and index then appear in the log as 1-2.
    auto other = PanelHeroESkill::GetESkillInfo(12, 2);
    other->m_IsActivated = false;
    other->m_IndexSkillGroup = 1;
    Find(detail)->SetActive(true);
    view->SetSkillInfo(other);
    ASSERT_TRUE(Shows(detail + "/Box/GroupAction"));
    ASSERT_TRUE(Click(detail + "/Box/GroupAction/ButtonActivate"));
    RunFrames(1);
    EXPECT_FALSE(Shows(detail));
    EXPECT_TRUE(log.Contains("----- Activate e-skill:1-2"));
}

}  // namespace
