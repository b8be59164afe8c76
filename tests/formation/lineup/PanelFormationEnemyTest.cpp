// The enemy panel over its built tree: monster names and levels by team and mode, hero teams drawn
// only for entries with a weapon gene, the hidden third team, the pet head, the boss stage, and the
// skill popup with the slot highlight on a tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "formation/PetModel.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/PanelFormationEnemy.h"
#include "formation/pets/PetTemplates.h"
#include "frame/FeedbackFixture.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroDetail.h"
#include "heroes/PopupSkillDetailEnemy.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/models/MonsterModel.h"

namespace {

// SetUp registers a template under this path and loads it again from there, so both places must
// use the same string.
constexpr const char* kPanelPath = "Tests/PanelFormationEnemy";

// Takes the two levels separately because the panel draws one or the other depending on the mode.
// Tests give them different values so that the text on a figure shows which was used.
std::shared_ptr<MonsterModel> Monster(int heroLink, int level, int levelShow) {
    auto m = std::make_shared<MonsterModel>();
    m->m_HeroLink = heroLink;
    m->m_Level = level;
    m->m_LevelShow = levelShow;
    return m;
}

// Gives each test a new panel under the canvas, with no enemy data yet. A test passes data with
// Init and then draws a team with ShowEnemy. NameOn and LevelOn read back what was drawn.
class PanelFormationEnemyTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        dbfixture::UseKeyTexts();
        CanvasHeroPrefab::RegisterTemplate();
        PetTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        PopupSkillDetailEnemy::RegisterTemplate();
        // Wraps the panel's Build in a plain centred rectangle of 400 by 500, so it can be
        // instantiated alone without the popup around it.
        engine::Templates::Register(kPanelPath, [](engine::TreeBuilder& b) {
            b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 500});
            PanelFormationEnemy::Build(b, "");
        });
        // The tests' monsters link to heroes 11 and 12, and their enemy hero entries use key 11,
        // so both rows must exist before anything is drawn.
        for (int key : {11, 12}) {
            auto hero = dbfixture::AddHero(key, 5, HeroFaction::DARK, "H");
            hero->genWeapon = 1;
        }
        engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(kPanelPath), canvas);
        // The scene object owns the component; this pointer is for reading and must not be
        // deleted.
        panel = go->Get<PanelFormationEnemy>();
    }
    void TearDown() override {
        // The mode is static and would outlive the test. Left set, it would change which level the
        // next test sees on a monster.
        StaticData::m_ModeSave = ModePlay::NONE;
        FeedbackFixture::TearDown();
    }
    // The hero drawn on slot i, null for an empty figure or none.
    CanvasHeroPrefab* Figure(int i) const {
        engine::SceneObject* mark = panel->tf_GroupSlotEnemy[i].get();
        // The first child of a mark is its card and the second is the figure. Fewer than two
        // children therefore means an empty place, and asking for child 1 would go past the end.
        if (mark->childCount() < 2) return nullptr;
        return mark->GetChild(1)->Get<CanvasHeroPrefab>();
    }
    std::string NameOn(int i) const {
        auto* f = Figure(i);
        // Gives the same empty string for no figure and for a figure without a hero. Tests that
        // care about the difference also check the child count of the mark.
        return f && f->m_heroKey > 0 ? f->heroDetail->m_name->text() : "";
    }
    std::string LevelOn(int i) const {
        auto* f = Figure(i);
        return f && f->m_heroKey > 0 ? f->heroDetail->m_level->text() : "";
    }

    PanelFormationEnemy* panel = nullptr;
};

// Looks at the panel before Init and ShowEnemy: the six marks exist already but are inactive, so
// an undrawn panel shows no enemy places.
TEST_F(PanelFormationEnemyTest, CreatedWithEveryMarkAndTheBossStageHidden) {
    ASSERT_EQ(panel->tf_GroupSlotEnemy.size(), 6u);
    for (auto& mark : panel->tf_GroupSlotEnemy) EXPECT_FALSE(mark->activeSelf());
    EXPECT_FALSE(panel->go_boss->activeSelf());
}

// One draw of a monster team. The names are given by slot and must number six, because the test
// indexes them from 0 to 5.
struct MonsterCase {
    int monsters;
    int team;
    ModePlay mode;
    std::vector<std::string> names;  // slots 0..5, "" no hero
    // The level text of slot 0 alone. With the values the test uses, a text from 130 up comes from
    // m_LevelShow and one from 30 up from m_Level.
    std::string level0;
};

// Adds the parameter in a subclass, so the plain tests can go on using the base fixture with
// TEST_F.
class PanelFormationEnemyMonsterTest : public PanelFormationEnemyTest,
                                       public ::testing::WithParamInterface<MonsterCase> {};

// Teams are runs of six in one list. With nine monsters, team 1 covers indices 6 to 8: the names
// end in #7 to #9, counted over the whole list and not within the team, the first level shown is
// 130 + 6 = 136, and slots 3 to 5 stay without a figure.
TEST_P(PanelFormationEnemyMonsterTest, NamesFromTheListPositionAndLevelByMode) {
    const MonsterCase& c = GetParam();
    // Set before the draw, because the choice between the two levels depends on it.
    StaticData::m_ModeSave = c.mode;
    auto monsters = std::make_shared<FormationEnemyData::MonsterList>();
    // Heroes 11 and 12 alternate, yet the expected names share one stem and differ by number, so
    // the name does not come from the hero row called H.
    for (int i = 0; i < c.monsters; ++i) monsters->push_back(Monster(11 + i % 2, 30 + i, 130 + i));
    panel->Init(std::make_shared<FormationEnemyData>(monsters, 0, false));
    panel->ShowEnemy(c.team);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(NameOn(i), c.names[i]) << "slot " << i;
        // A place past the team's list holds no figure (an empty one would show a blank label).
        EXPECT_EQ(panel->tf_GroupSlotEnemy[i]->childCount(), c.names[i].empty() ? 1u : 2u) << "slot " << i;
    }
    EXPECT_EQ(LevelOn(0), c.level0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PanelFormationEnemyMonsterTest,
    ::testing::Values(
        MonsterCase{4,
                    0,
                    ModePlay::MODE_CAMPAIGN,
                    {"Kestrow #1", "Kestrow #2", "Kestrow #3", "Kestrow #4", "", ""},
                    "Lv. 130"},
        MonsterCase{
            9, 1, ModePlay::MODE_CAMPAIGN, {"Kestrow #7", "Kestrow #8", "Kestrow #9", "", "", ""}, "Lv. 136"},
        MonsterCase{4,
                    0,
                    ModePlay::MODE_TOWER_OBLIVION,
                    {"Kestrow #1", "Kestrow #2", "Kestrow #3", "Kestrow #4", "", ""},
                    "Lv. 30"},
        MonsterCase{4,
                    0,
                    ModePlay::MODE_TOWER2,
                    {"Kestrow #1", "Kestrow #2", "Kestrow #3", "Kestrow #4", "", ""},
                    "Lv. 30"}));

// Covers hero entries, which bring their own name, and the clean-up between two draws on the same
// panel.
TEST_F(PanelFormationEnemyTest, HeroTeamsDrawEntriesWithAWeaponGeneAndASecondDrawReplacesTheFigures) {
    auto heroes = std::make_shared<FormationEnemyData::HeroList>();
    for (int i = 0; i < 6; ++i) {
        auto h = std::make_shared<HeroModel>();
        h->m_HeroKey = 11;
        h->m_HeroName = "Enemy " + std::to_string(i);
        // Entry 2 alone has no weapon gene. It has a key and a name like the others, so the gene
        // must be what keeps it from being drawn.
        h->genWeapon = i == 2 ? 0 : 5;
        heroes->push_back(h);
    }
    panel->Init(std::make_shared<FormationEnemyData>(heroes, 0, false));
    panel->ShowEnemy(0);
    EXPECT_EQ(NameOn(0), "Enemy 0");
    EXPECT_EQ(NameOn(2), "") << "no weapon gene";
    EXPECT_EQ(panel->tf_GroupSlotEnemy[2]->childCount(), 1u) << "an empty entry keeps its card, no figure";
    // Team 1 would begin at index 6 and the list ends at 5. The figures of team 0 must be removed
    // by this draw, not merely left uncovered.
    panel->ShowEnemy(1);  // six entries: team 1 is all empty
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(NameOn(i), "") << i;
        EXPECT_EQ(panel->tf_GroupSlotEnemy[i]->childCount(), 1u) << "no figure left from the first draw";
    }
}

// The hero list is empty, so the six marks cannot come from entries: the secret flag together with
// team index 2 is what produces them.
TEST_F(PanelFormationEnemyTest, TheSecretThirdTeamShowsSixHiddenMarks) {
    auto data =
        std::make_shared<FormationEnemyData>(std::make_shared<FormationEnemyData::HeroList>(), 0, false);
    data->m_secret = true;
    panel->Init(data);
    panel->ShowEnemy(2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(panel->tf_GroupSlotEnemy[i]->activeSelf());
        // Asserted first, because Figure also returns null when there is no second child. With two
        // children present, null means that the second one is not a hero figure.
        ASSERT_EQ(panel->tf_GroupSlotEnemy[i]->childCount(), 2u);
        EXPECT_EQ(Figure(i), nullptr) << "a mark, not a figure";
    }
}

TEST_F(PanelFormationEnemyTest, PetHeadShowsTheTeamsPetOrNone) {
    auto data =
        std::make_shared<FormationEnemyData>(std::make_shared<FormationEnemyData::HeroList>(), 0, false);
    // The pet list is indexed by team. One entry gives team 0 the pet with id 3 and leaves team 1
    // with none.
    data->m_LstPetModel->push_back(std::make_shared<PetModel>(int64_t{3}, 1, 1, 0));
    panel->Init(data);
    panel->ShowEnemy(0);
    EXPECT_EQ(panel->m_PetHeadUI->m_PetId, 3);
    panel->ShowEnemy(1);
    // The head showed pet 3 just before, so -1 also proves that the earlier pet is cleared when
    // the next team has none.
    EXPECT_EQ(panel->m_PetHeadUI->m_PetId, -1);
}

// The third constructor argument asks for a boss. Five monsters are enough to supply one; after
// the list is cut to three there is none, and the stage must go away again.
TEST_F(PanelFormationEnemyTest, BossFromMonstersShowsTheStageAndWithoutOneHidesIt) {
    auto monsters = std::make_shared<FormationEnemyData::MonsterList>();
    for (int i = 0; i < 5; ++i) monsters->push_back(Monster(12, 50, 150));
    panel->Init(std::make_shared<FormationEnemyData>(monsters, 0, true));
    panel->ShowEnemy(0);
    EXPECT_TRUE(panel->go_boss->activeSelf());
    ASSERT_EQ(panel->go_boss->childCount(), 2u);
    auto* boss = panel->go_boss->GetChild(1)->Get<CanvasHeroPrefab>();
    ASSERT_NE(boss, nullptr);
    // The monsters have m_Level 50 and m_LevelShow 150, so this text shows that the boss is
    // labelled with m_Level.
    EXPECT_EQ(boss->heroDetail->m_level->text(), "Lv. 50");

    // The enemy data shares this list through the pointer, so the shorter list is seen by the next
    // ShowEnemy without a second Init.
    monsters->resize(3);
    panel->ShowEnemy(0);
    EXPECT_FALSE(panel->go_boss->activeSelf());
    EXPECT_TRUE(log.Contains("boss stage hidden"));
}

// Taps two enemies in turn and then closes the popup. One popup and one highlighted slot may exist
// at a time, and both must follow the latest tap.
TEST_F(PanelFormationEnemyTest, TappingAnEnemyOpensOneSkillPopupAndMovesTheHighlight) {
    auto monsters = std::make_shared<FormationEnemyData::MonsterList>();
    for (int i = 0; i < 6; ++i) monsters->push_back(Monster(11, 1, 1));
    panel->Init(std::make_shared<FormationEnemyData>(monsters, 0, false));
    panel->ShowEnemy(0);
    RunFrames(1);
    Figure(1)->OnItemClick();
    RunFrames(1);
    EXPECT_TRUE(panel->m_ListSlotEmpty[1]->activeSelf());
    // Held as a Ref, which turns false once the popup is destroyed. A raw pointer would dangle
    // after the second tap and could not be tested.
    engine::Ref<PopupSkillDetailEnemy> first = panel->popup;
    ASSERT_TRUE(first);
    Figure(4)->OnItemClick();
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(panel->m_ListSlotEmpty[1]->activeSelf());
    EXPECT_TRUE(panel->m_ListSlotEmpty[4]->activeSelf());
    ASSERT_TRUE(panel->popup);
    panel->popup->ClosePopup();
    // No frame is run after ClosePopup, so the highlight has to be cleared within that call.
    for (auto& h : panel->m_ListSlotEmpty) EXPECT_FALSE(h->activeSelf());
}

}  // namespace
