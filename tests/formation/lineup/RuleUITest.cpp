// Rule marks on hero cells, and the line-up picker's team and lock marks.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/EngineFixture.h"
#include "formation/lineup/HeroRuleModel.h"
#include "formation/lineup/RuleUI.h"
#include "formation/pets/CellHeroThumbFormation.h"
#include "state/models/HeroModel.h"

namespace {

// Exercises RuleUI and CellHeroThumbFormation on bare objects built in code, with no scene or
// template loaded. SetUp creates one child per mark and links it into the RuleUI by hand, so a
// field that is not linked here has nothing to show or hide. The parameterised cases feed verdicts
// and a stage through a HeroRuleModel and compare the resulting marks as one list, while the
// picker test links its own cell.
class RuleUITest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneObject* go = engine::SceneObject::CreateUi("RuleUI");
        m_Ui = go->Add<RuleUI>();
        m_Ui->m_ImgFaction = engine::Ref<engine::Image>(Child(go, "Faction")->Add<engine::Image>());
        m_Ui->m_ImgClass = engine::Ref<engine::Image>(Child(go, "Class")->Add<engine::Image>());
        m_Ui->m_GoHero = engine::Ref<engine::SceneObject>(Child(go, "Hero"));
        m_Ui->m_GoSupport = engine::Ref<engine::SceneObject>(Child(go, "Support"));
        m_Ui->m_GoNotAuthorized = engine::Ref<engine::SceneObject>(Child(go, "NotAuthorized"));
    }
    static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        return engine::SceneObject::CreateUi(name, parent);
    }
    // Shown marks: faction, class, hero, support, not authorized.
    std::vector<bool> Marks() const {
        // The order here must match the flag order in the cases below. activeSelf reads the
        // object's own switch, so a parent's state has no influence.
        return {m_Ui->m_ImgFaction->sceneObject()->activeSelf(),
                m_Ui->m_ImgClass->sceneObject()->activeSelf(), m_Ui->m_GoHero->activeSelf(),
                m_Ui->m_GoSupport->activeSelf(), m_Ui->m_GoNotAuthorized->activeSelf()};
    }

    RuleUI* m_Ui = nullptr;
};

struct MarkCase {
    const char* name;
    // Verdicts are keyed by rule, and 0 means banned. In the cases below key 3 drives the faction
    // mark, while both 1 and 2 pass as not banned.
    std::map<int, int> verdicts;
    // Stage 0 goes with the not-authorized mark, 3 with the support mark and 1 with neither.
    int stage;
    std::vector<bool> marks;
};

class RuleUIMarksTest : public RuleUITest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(RuleUIMarksTest, ABannedHeroShowsWhatBansItAndASupportHeroItsMark) {
    const MarkCase& c = GetParam();
    HeroRuleModel model(std::make_shared<HeroModel>());
    model.infoRule = c.verdicts;
    model.stage = c.stage;
    m_Ui->SetRuleShowCondition(model);
    EXPECT_EQ(Marks(), c.marks);
    // Hiding after a case that lit marks shows that HideAll clears them whatever the verdicts
    // were.
    m_Ui->HideAll();
    EXPECT_EQ(Marks(), std::vector<bool>(5, false));
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, RuleUIMarksTest,
    ::testing::Values(
        MarkCase{"Allowed", {{1, 1}, {2, 2}, {3, 1}}, 1, {false, false, false, false, false}},
        MarkCase{"FactionBanned", {{1, 1}, {2, 1}, {3, 0}}, 0, {true, false, false, false, true}},
        MarkCase{"ClassAndHeroBanned", {{1, 0}, {2, 0}, {3, 1}}, 0, {false, true, true, false, true}},
        MarkCase{"Support", {}, 3, {false, false, false, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RuleUITest, TeamMarksOfThePickerCell) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("Cell");
    auto* cell = go->Add<CellHeroThumbFormation>();
    cell->m_TxtTeamIndex = engine::Ref<engine::Text>(Child(go, "Team")->Add<engine::Text>());
    cell->m_GoCheckTeam = engine::Ref<engine::SceneObject>(Child(go, "CheckTeam"));
    cell->m_GoCheck = engine::Ref<engine::SceneObject>(Child(go, "Check"));
    cell->m_GoLock = engine::Ref<engine::SceneObject>(Child(go, "Lock"));
    // The check starts off, so the hero does not count as chosen for the current team.
    cell->m_GoCheck->SetActive(false);
    cell->SetCheckTeam(1);
    // Team indexes count from zero but are displayed from one: index 1 reads "2".
    EXPECT_EQ(cell->m_TxtTeamIndex->text(), "2");
    EXPECT_TRUE(cell->m_GoCheckTeam->activeSelf());
    EXPECT_TRUE(cell->m_GoLock->activeSelf());
    // A hero of the current team shows its check only.
    cell->m_GoCheck->SetActive(true);
    cell->SetCheckTeam(0);
    EXPECT_FALSE(cell->m_GoCheckTeam->activeSelf());
    EXPECT_FALSE(cell->m_GoLock->activeSelf());
    cell->m_GoCheck->SetActive(false);
    // An index of -1 stands for no team, so the team mark stays off even though the check is off
    // too.
    cell->SetCheckTeam(-1);
    EXPECT_FALSE(cell->m_GoCheckTeam->activeSelf());
}

}  // namespace
