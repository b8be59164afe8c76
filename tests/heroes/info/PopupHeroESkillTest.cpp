// The e-skill switch popup: rows per group, chi stars only for the stars a hero has above 10, a switch
// sent as 243 then 207, and the remembered switch marked on 243 whatever becomes of 207.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/base/FrameTemplates.h"
#include "heroes/info/ButtonESkill.h"
#include "heroes/info/CellGroupESkills.h"
#include "heroes/info/ESkillFixture.h"
#include "heroes/info/ESkillInfo.h"
#include "heroes/info/PanelESkillDetail.h"
#include "heroes/info/PanelHeroESkill.h"
#include "heroes/info/PopupHeroESkill.h"
#include "net/proto/Messages.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

const std::string kPopup = "Canvas/PopupHeroESkill(Clone)";

// Opens the popup on a hero held in the inventory and keeps every value the close callback
// reports, so a test can check both how often it ran and what it said.
class PopupHeroESkillTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        FrameTemplates::RegisterAll();
        PopupHeroESkill::RegisterTemplate();
        // The tests rely on the ids of these rows: (11 + group) * 10 + skill, so group 2, skill 1
        // is 131.
        eskillfixture::PutESkillRows();
    }

    // The position in chosen is the group and the value is the skill picked in it. A group with a
    // negative entry, or past the end of the list, has no choice and shows as locked.
    PopupHeroESkill* Open(int star, std::vector<int> chosen) {
        hero = std::make_shared<HeroModel>();
        hero->m_HeroId = 5000000001LL;
        hero->m_HeroKey = 3;
        hero->m_Star = star;
        *hero->m_ListIndexESkillActive = std::move(chosen);
        PlayerInventory::GetInstance().AddHeroModel(hero);
        auto* popup = PopupHeroESkill::ShowUp(hero);
        popup->m_CloseClickCb = [this](bool switched) { closed.push_back(switched); };
        RunFrames(2);
        return popup;
    }

    // Indexes without bounds checks, so the popup must already have built its rows, which the
    // frames run in Open allow for.
    static ButtonESkill* RowButton(PopupHeroESkill* popup, int group, int skill) {
        return popup->m_ListCellSkillGroup[static_cast<size_t>(group)]
            ->m_LstGoSkill[static_cast<size_t>(skill)]
            ->Get<ButtonESkill>();
    }
    // Needs both signs, the frame shown and the cover hidden. A false result therefore does not
    // say which one failed.
    static bool Chosen(PopupHeroESkill* popup, int group, int skill) {
        ButtonESkill* b = RowButton(popup, group, skill);
        return b->m_GoFrameSelected->activeSelf() && !b->m_GoCoverOverlay->activeSelf();
    }
    void Press(const std::string& path) {
        Find(path)->Get<engine::Button>()->onClick.Invoke();
        RunFrames(2);
    }
    // Picks the skill through its row button and the detail panel's activate button.
    void Pick(PopupHeroESkill* popup, int group, int skill) {
        RowButton(popup, group, skill)->sceneObject()->Get<engine::Button>()->onClick.Invoke();
        RunFrames(1);
        // A failed ASSERT here leaves just this helper, and the calling test carries on.
        ASSERT_TRUE(Shows(kPopup + "/Content/PanelSkillDetail/Box/GroupAction"));
        // Invoked: the request in flight puts the loading blocker over the screen.
        Press(kPopup + "/Content/PanelSkillDetail/Box/GroupAction/ButtonActivate");
    }

    std::shared_ptr<HeroModel> hero;
    std::vector<bool> closed;
};

TEST_F(PopupHeroESkillTest, FiveRowsWithTheirChoicesAndLockedGroups) {
    auto* popup = Open(12, {1, 0, -2});  // a negative entry is no choice, as an absent one
    ASSERT_EQ(popup->m_ListCellSkillGroup.size(), 5u);
    for (int g = 0; g < 5; ++g) {
        auto* row = popup->m_ListCellSkillGroup[static_cast<size_t>(g)].get();
        EXPECT_EQ(row->m_GroupSkillIndex, g);
        EXPECT_EQ(row->m_TextTitle->text(), std::to_string(g + 1));
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(RowButton(popup, g, s)->m_ESkillInfo->m_SkillModel->m_SkillId, (11 + g) * 10 + s);
    }
    EXPECT_TRUE(Chosen(popup, 0, 1));
    EXPECT_FALSE(Chosen(popup, 0, 0));
    EXPECT_TRUE(Chosen(popup, 1, 0));
    // Group 2 has the entry -2, and groups 3 and 4 lie past the end of the list; both kinds must
    // look the same.
    for (int g = 2; g < 5; ++g)
        for (int s = 0; s < 3; ++s) {
            ButtonESkill* b = RowButton(popup, g, s);
            EXPECT_TRUE(b->m_ESkillInfo->m_IsLocked);
            EXPECT_TRUE(b->m_GoIconLock->activeSelf());
            EXPECT_TRUE(b->m_GoCoverOverlay->activeSelf());
            EXPECT_FALSE(b->m_GoFrameSelected->activeSelf());
        }
    // The embedded five-button row shows the same choices.
    auto* row = popup->m_PanelHeroESkill.get();
    // Group 0 with choice 1 gives (11 + 0) * 10 + 1 = 111.
    EXPECT_EQ(row->m_LstGoButtonESkill[0]->Get<ButtonESkill>()->m_ESkillInfo->m_SkillModel->m_SkillId, 111);
}

TEST_F(PopupHeroESkillTest, ATwelveStarHeroHasChiStarsForItsFirstTwoGroupsOnly) {
    // Three choices but two chi stars: the number follows 12 - 10 = 2, not the length of the list.
    // Group 2 has a choice, so it can still be switched below although it has no star.
    auto* popup = Open(12, {1, 2, 0});
    ASSERT_EQ(popup->m_ListGoChiStar.size(), 2u);
    // Five groups of three skills; the point for a skill is group * 3 + skill.
    ASSERT_EQ(popup->m_ListGoChiPoint.size(), 15u);
    // On the point, to within a rounding of the canvas scale.
    auto at = [&](int star, int point) {
        const auto s = popup->m_ListGoChiStar[static_cast<size_t>(star)]->transform()->position();
        const auto p = popup->m_ListGoChiPoint[static_cast<size_t>(point)]->transform()->position();
        return popup->m_ListGoChiStar[static_cast<size_t>(star)]->activeSelf() &&
               std::abs(s.x - p.x) < 0.01f && std::abs(s.y - p.y) < 0.01f;
    };
    EXPECT_TRUE(at(0, 1));      // group 0, skill 1
    EXPECT_TRUE(at(1, 3 + 2));  // group 1, skill 2

    // Choosing in group 2 moves no star; choosing in group 1 moves its star.
    Pick(popup, 2, 1);
    Deliver(243);
    EXPECT_TRUE(at(0, 1));
    EXPECT_TRUE(at(1, 5));
    // Group 1 goes from skill 2 to skill 0, so once 243 arrives its star moves from point 5 to
    // point 3.
    Pick(popup, 1, 0);
    Deliver(243);
    EXPECT_TRUE(at(1, 3));
    EXPECT_TRUE(Chosen(popup, 1, 0));
    EXPECT_FALSE(Chosen(popup, 1, 2));
}

TEST_F(PopupHeroESkillTest, ASwitchSends243Then207AndIsMarkedOn243EvenWhen207Fails) {
    auto* popup = Open(12, {0, 0});
    Pick(popup, 1, 2);
    const auto sent = SentActions();
    // Also keeps size() - 2 below from wrapping round, since the size is unsigned.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].id, 243);
    EXPECT_EQ(sent[sent.size() - 1].id, 207);
    const auto pick = SentPayloads(243);
    ASSERT_EQ(pick.size(), 1u);
    // The group goes out counted from one, so 1 becomes 2, while the skill index 2 is sent
    // unchanged. The log line below counts both from zero.
    EXPECT_EQ(pick[0].aLong(), (std::vector<int64_t>{5000000001LL, 2, 2}));
    EXPECT_EQ(SentPayloads(207).back().aLong(), (std::vector<int64_t>{5000000001LL}));
    EXPECT_FALSE(Chosen(popup, 1, 2));  // nothing changes before the reply

    Deliver(243);
    // 207 fails: a reply without heroes.
    Deliver(207, NetworkController::Selialize(pbdson::PbListHero()));
    // Set by the 243 reply and untouched by the failed 207; this is what makes the close report
    // true.
    EXPECT_TRUE(popup->m_HasSwitchSkill);
    EXPECT_TRUE(Chosen(popup, 1, 2));
    EXPECT_FALSE(Chosen(popup, 1, 0));
    EXPECT_TRUE(log.Contains("--------- Set skill active 1-2"));

    Press(kPopup + "/Content/ButtonClose");
    EXPECT_EQ(closed, (std::vector<bool>{true}));
}

TEST_F(PopupHeroESkillTest, ClosingWithoutASwitchReportsFalse) {
    Open(11, {0});
    // A real click works here because no request is in flight, so no loading blocker covers the
    // button.
    ASSERT_TRUE(Click(kPopup + "/Content/ButtonClose"));
    RunFrames(2);
    EXPECT_EQ(closed, (std::vector<bool>{false}));
}

TEST_F(PopupHeroESkillTest, AChosenOrLockedSkillOffersNoActivate) {
    auto* popup = Open(11, {0});
    // Skill 0 of group 0 is the current choice, and group 3 has no entry in the list. The detail
    // panel opens for both, but without its activate part.
    for (auto [group, skill] : {std::pair{0, 0}, std::pair{3, 1}}) {
        RowButton(popup, group, skill)->sceneObject()->Get<engine::Button>()->onClick.Invoke();
        RunFrames(1);
        EXPECT_TRUE(Shows(kPopup + "/Content/PanelSkillDetail")) << group;
        EXPECT_FALSE(Shows(kPopup + "/Content/PanelSkillDetail/Box/GroupAction")) << group;
    }
}

TEST_F(PopupHeroESkillTest, ARowWhoseSkillCountDiffersFromItsButtonsKeepsItsButtons) {
    auto& rows = DbManager::GetInstance().m_ListESkillModel;
    // Takes one of the three skills from the group unlocked at 14 stars, index 14 - 11 = 3. It has
    // to happen before Open, so that the rows are built from the shortened table.
    rows.erase(
        std::remove_if(rows.begin(), rows.end(),
                       [](const auto& s) { return s->m_HeroStarToUnlock == 14 && s->m_SkillOrder == 2; }),
        rows.end());
    // Group 3 gets a choice too, so its empty buttons below cannot be put down to a missing entry.
    auto* popup = Open(12, {0, 0, 0, 0});
    auto* row = popup->m_ListCellSkillGroup[3].get();
    EXPECT_EQ(row->m_TextTitle->text(), "4");
    // With two skills for three buttons the row fills none of them, not even the two it has data
    // for, though the title is still set.
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(RowButton(popup, 3, s)->m_ESkillInfo) << s;
}

}  // namespace
