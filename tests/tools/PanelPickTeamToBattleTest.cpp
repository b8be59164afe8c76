// The team picker: workspace teams grouped by tens, named actions, battle-all and records per group;
// and the top-season import's checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ToolsFixture.h"
#include "battle/record/ListBattleData.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "frame/popups/Toast.h"
#include "state/context/StaticData.h"
#include "tools/DataCacheToServe.h"
#include "tools/PanelPickTeamToBattle.h"
#include "tools/PopupImportTopSeason.h"
#include "tools/PopupToolBattleTestRecordV2.h"

namespace {

// Ids run from 500 in list order, so an id tells a team's position: 521 is position 21.
std::shared_ptr<DataCacheToServe> Workspace(int teams) {
    auto workspace = std::make_shared<DataCacheToServe>();
    for (int i = 0; i < teams; ++i) {
        auto team = std::make_shared<TeamCachedInfor>();
        team->m_TeamId = 500 + i;
        team->m_TeamName = "Team " + std::to_string(i);
        workspace->m_ListTeamCached->push_back(team);
    }
    return workspace;
}

class PanelPickTeamToBattleTest : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        panel =
            engine::Instantiate(engine::Resources::LoadTemplate(PanelPickTeamToBattle::kTemplatePath), canvas)
                ->Get<PanelPickTeamToBattle>();
        // Registered here, before any test body runs, so this is the first "import" action, the
        // one that team buttons must use.
        panel->AddAction("import",
                         [this](std::shared_ptr<TeamCachedInfor> t) { imported.push_back(t->m_TeamId); });
        RunFrames(1);
    }
    std::vector<size_t> Sizes() const {
        std::vector<size_t> sizes;
        for (const auto& g : panel->m_GroupCachedTeamInfo) sizes.push_back(g.size());
        return sizes;
    }
    // Reads the buttons from the group's box in child order, which the tests expect to be the
    // order of the teams. `group` counts from 0.
    std::vector<ButtonTeamCached*> Buttons(int group) const {
        std::vector<ButtonTeamCached*> out;
        engine::SceneObject* box = panel->m_GoGroups[group].get();
        for (int i = 0; i < box->childCount(); ++i) out.push_back(box->GetChild(i)->Get<ButtonTeamCached>());
        return out;
    }

    PanelPickTeamToBattle* panel = nullptr;
    std::vector<int> imported;
};

TEST_F(PanelPickTeamToBattleTest, TeamsFillGroupsOfTenByListPosition) {
    struct Case {
        int teams;
        std::vector<size_t> sizes;
    };
    // A team's group is its position divided by ten. Five groups hold 50 teams, so of 57 the last
    // seven have no group and are left out.
    const Case cases[] = {{23, {10, 10, 3, 0, 0}}, {57, {10, 10, 10, 10, 10}}, {0, {0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        panel->InitDataCached(Workspace(c.teams));
        EXPECT_EQ(Sizes(), c.sizes);
    }
    panel->InitDataCached(Workspace(57));
    // The last place of group 4 is position 49, hence id 549.
    EXPECT_EQ(panel->m_GroupCachedTeamInfo[4].back()->m_TeamId, 549);
    // A null workspace empties the groups filled by the call before it, so no outdated teams stay
    // on offer.
    panel->InitDataCached(nullptr);
    EXPECT_EQ(Toast::LastText(), "Done have any team was cached!");
    EXPECT_EQ(Sizes(), (std::vector<size_t>{0, 0, 0, 0, 0}));
}

TEST_F(PanelPickTeamToBattleTest, AGroupShowsAButtonPerTeamThatImportsWithTheFirstAction) {
    // A second action under a taken name is refused with an error in the log. If it replaced the
    // first one, the click below would run into FAIL.
    panel->AddAction("import", [](std::shared_ptr<TeamCachedInfor>) { FAIL() << "the second action ran"; });
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "========= Action: import"));
    panel->InitDataCached(Workspace(23));
    EXPECT_EQ(panel->CurrentTab(), 0);  // the first display selected group 0
    // TAB_GROUP_3 stands for index 2, the group with positions 20 to 22 of the 23 teams.
    panel->OnTabActive(0, PanelPickTeamToBattle::TAB_GROUP_3);
    EXPECT_TRUE(panel->m_GoGroups[2]->activeSelf());
    EXPECT_FALSE(panel->m_GoGroups[0]->activeSelf());
    const auto buttons = Buttons(2);
    ASSERT_EQ(buttons.size(), 3u);
    // Button 1 of group 2 is position 2 * 10 + 1 = 21.
    EXPECT_EQ(buttons[1]->m_TextId->text(), "ID: 521");
    EXPECT_EQ(buttons[1]->m_TextName->text(), "Team 21");
    buttons[1]->OnClick();
    EXPECT_EQ(imported, std::vector<int>{521});
    // Redrawn groups do not pile up their buttons.
    panel->OnTabActive(0, PanelPickTeamToBattle::TAB_GROUP_3);
    // Showing a group builds its buttons anew, so the old ones must go first; otherwise the box
    // would hold 6 here.
    EXPECT_EQ(Buttons(2).size(), 3u);
}

TEST_F(PanelPickTeamToBattleTest, BattleAllHandsTheGroupOverAndRecordsOpenItsLastRun) {
    std::vector<std::pair<size_t, int>> battles;
    panel->SetCallBackBattleAll(
        [&](const PanelPickTeamToBattle::TeamList& l, int g) { battles.emplace_back(l.size(), g); });
    panel->InitDataCached(Workspace(23));
    panel->OnTabActive(0, PanelPickTeamToBattle::TAB_GROUP_2);
    panel->OnClickBattleAll();
    // The callback gets the group's index counted from 0, so the second group arrives as 1 with
    // its ten teams.
    EXPECT_EQ(battles, (std::vector<std::pair<size_t, int>>{{10, 1}}));
    // The group index and its teams are also left in StaticData, which outlives this panel.
    EXPECT_EQ(StaticData::m_CurrentTabLogBattleAllTest, 1);
    EXPECT_EQ(StaticData::m_ListTeamCachedInfo.size(), 10u);

    // The records of each group lie in a list of their own; this one belongs to the group with
    // index 1, which is still selected.
    for (int i = 0; i < 20; ++i)
        StaticData::lstBattleDataToolGroup2.push_back(std::make_shared<ListBattleData>());
    panel->OnClickShowBattleAllRecord();
    EXPECT_EQ(CountOf<PopupToolBattleTestRecordV2>(), 1);

    // With no group selected both buttons must return early, because -1 is no valid index into the
    // groups. The battle and popup counts therefore stay at 1.
    panel->OnTabActive(0, -1);  // no group
    panel->OnClickBattleAll();
    panel->OnClickShowBattleAllRecord();
    EXPECT_EQ(battles.size(), 1u);
    EXPECT_EQ(CountOf<PopupToolBattleTestRecordV2>(), 1);
}

TEST_F(PanelPickTeamToBattleTest, TheTopSeasonImportOnlyChecksAndLogsItsId) {
    panel->OnClickButtonImportSeason();
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupImportTopSeason>();
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* text;
        const char* toast;  // null: none
        int id;
    };
    // An empty text gives the id -1 and a number is stored even when it is refused, as 0 is. 7
    // passes without a toast.
    const Case cases[] = {
        {"", "Please enter data to import!!", -1}, {"0", "Invalid Data", 0}, {"7", nullptr, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int toasts = Toast::ShownCount();
        popup->m_InputField->SetText(c.text);
        popup->ButtonClickImport();
        EXPECT_EQ(popup->m_IdSeason, c.id);
        if (c.toast) {
            EXPECT_EQ(Toast::LastText(), c.toast);
        } else {
            // LastText would still return the toast of the previous case, so the absence of a new
            // one has to be shown by the count.
            EXPECT_EQ(Toast::ShownCount(), toasts);
        }
    }
    EXPECT_TRUE(log.Contains("======== ID SEASON: 7 ================= ID NUM ARTIFACT: 0"));
    popup->ButtonClickArtifactAndAmulet();
    // The click turns the flag from 0 to 1, and at 1 the tick icon is hidden. The next import logs
    // the new value.
    EXPECT_EQ(popup->m_NumToCheckArtifactAndAmulet, 1);
    EXPECT_FALSE(popup->m_IconTick->activeSelf());
    popup->ButtonClickImport();
    EXPECT_TRUE(log.Contains("======== ID SEASON: 7 ================= ID NUM ARTIFACT: 1"));
    // A valid import leaves the popup open, so its values can be changed and checked again.
    EXPECT_TRUE(Shows("Canvas/PopupImportTopSeason(Clone)"));
}

}  // namespace
