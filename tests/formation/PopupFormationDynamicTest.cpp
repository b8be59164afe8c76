// The line-up popup over its built template: filling and cleanup of the caller's line-up, the action
// button, picking and removing heroes, costs and countdown by mode, the enemy aura and the modes it
// leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/BoxAuraInBattle.h"
#include "engine/Image.h"
#include "formation/PetHeadUI.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroRuleModel.h"
#include "formation/lineup/LineUpPopupFixture.h"
#include "formation/lineup/PanelFormationEnemy.h"
#include "formation/pets/PopupSelectPet.h"
#include "frame/ScreenBoxes.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"

namespace {

// Opens the line-up popup with heroes and enemies made in memory and drives it by tabs, taps and
// clicks. A test usually gives the player heroes, calls ShowUp with a line-up and a rule, lets
// Started bring the popup up, and then reads the result from the very line-up it passed in,
// because the popup edits that object directly. The modes in StaticData are shared state:
// m_ModeButton must be set before ShowUp, which already acts on it, and both modes return to NONE
// when the popup goes. Callbacks are set on the popup that ShowUp returns.
class PopupFormationDynamicTest : public LineUpPopupFixture {
protected:
    void SetUp() override {
        LineUpPopupFixture::SetUp();
        // Added after the base SetUp; it is the static entry for hero key 1, which the hand-made
        // heroes below carry.
        auto stat = dbfixture::AddHero(1, 5, HeroFaction::DARK, "Static");
        stat->genWeapon = 1;
    }
    // Held by a Ref, so a destroyed popup reads as gone.
    static bool Alive(const engine::Ref<PopupFormationDynamic>& popup) {
        return popup && !popup->sceneObject()->IsDestroying();
    }
};

TEST_F(PopupFormationDynamicTest, TeamsArePaddedOrTrimmedToTheRuleInTheCallersOwnObject) {
    struct Case {
        int savedTeams;
        int ruleTeams;
    };
    // Each pair reads saved teams to rule teams: 2 to 1 trims, 1 to 3 pads, 0 to 2 starts from
    // nothing and 3 to 3 leaves the count alone.
    for (const Case& c : {Case{2, 1}, Case{1, 3}, Case{0, 2}, Case{3, 3}}) {
        auto saved = std::make_shared<HeroesFormation>();
        saved->m_Team.resize(static_cast<size_t>(c.savedTeams));
        PopupFormationDynamic* popup =
            PopupFormationDynamic::ShowUp(saved, nullptr, Rule(c.ruleTeams), nullptr);
        ASSERT_NE(popup, nullptr);
        // The pointers are compared, not the contents: a popup working on a copy would leave the
        // caller's line-up unchanged.
        EXPECT_EQ(popup->m_heroformation, saved);
        EXPECT_EQ(saved->m_Team.size(), static_cast<size_t>(c.ruleTeams))
            << c.savedTeams << "->" << c.ruleTeams;
        // Removed at once, so the next round does not open its popup beside this one.
        engine::DestroyImmediate(popup->sceneObject());
    }
}

// Whether a tired hero is cleared depends on mode and button together, so each case names both. A
// mode of -1 selects the ShowUp that takes no mode.
struct CleanCase {
    const char* name;
    int mode;    // -1: the first opening
    int button;  // ModeButtonFormation
    bool tiredCleared;
};

class PopupCleanupTest : public PopupFormationDynamicTest, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(PopupCleanupTest, BannedMissingDeadAndTiredSlotsAreCleared) {
    const CleanCase& c = GetParam();
    Own(1, HeroFaction::DARK);
    Own(2, HeroFaction::LIGHT);            // banned by the faction rule
    Own(3, HeroFaction::DARK)->mp_Hp = 0;  // dead
    Own(4, HeroFaction::DARK, 10, 0);      // tired
    auto rule = Rule(1);
    rule->showHp = true;
    // With permisstion 0 the data list names the factions kept out: LIGHT is listed, so hero 2
    // goes, while the DARK heroes pass this rule.
    rule->mRuleFaction.info.permisstion = 0;
    rule->mRuleFaction.data = {static_cast<int>(HeroFaction::LIGHT)};
    // Id 999 belongs to no owned hero and stands for one the player has lost since saving.
    auto saved = LineUp({{1, 2, 3, 4, 999, 0}});
    // Set before ShowUp because the cleanup runs while the popup opens, and its result is read
    // below without a frame in between.
    StaticData::m_ModeButton = static_cast<ModeButtonFormation>(c.button);
    PopupFormationDynamic* popup =
        c.mode < 0
            ? PopupFormationDynamic::ShowUp(saved, nullptr, rule, nullptr)
            : PopupFormationDynamic::ShowUp(static_cast<ModePlay>(c.mode), saved, nullptr, rule, nullptr, 0);
    ASSERT_NE(popup, nullptr);
    const int64_t tired = c.tiredCleared ? 0 : 4;
    // Slots are cleared in place and the others do not move up: hero 4, when kept, stays at index
    // 3.
    EXPECT_EQ(Slots(*saved, 0), (std::vector<int64_t>{1, 0, 0, tired, 0, 0}));
    // A cancel keeps the cleanup in the caller's object.
    popup->ClosePopup();
    RunFrames(2);
    EXPECT_EQ(Slots(*saved, 0), (std::vector<int64_t>{1, 0, 0, tired, 0, 0}));
}

// Crown shows that the button matters, clearing the tired hero on attack but not on save. Campaign
// and Trial keep him even on attack, and League clears him with button 3 as well.
INSTANTIATE_TEST_SUITE_P(
    Openings, PopupCleanupTest,
    ::testing::Values(CleanCase{"First", -1, 0, true}, CleanCase{"Crown_attack", 13, 2, true},
                      CleanCase{"League_next", 15, 3, true}, CleanCase{"CrownNewbie_attack", 27, 2, true},
                      CleanCase{"Crown_save", 13, 1, false}, CleanCase{"Campaign_attack", 2, 2, false},
                      CleanCase{"Trial_attack", 14, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupFormationDynamicTest, HeroesPassedInThatThePlayerDoesNotOwnBecomeSupportHeroes) {
    auto mine = Own(1);
    // This hero is in the list passed in but was not added to the inventory, which is what marks
    // him as lent.
    auto lent = std::make_shared<HeroModel>();
    lent->m_HeroId = 50;
    lent->m_HeroKey = 1;
    auto heroes =
        std::make_shared<PopupFormationDynamic::HeroList>(PopupFormationDynamic::HeroList{mine, lent});
    auto rule = Rule(1);
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(nullptr, nullptr, rule, heroes);
    // ShowUp takes the lent hero out of the caller's own list and puts him into the rule, so both
    // arguments are changed by the call.
    ASSERT_EQ(heroes->size(), 1u);
    EXPECT_EQ((*heroes)[0], mine);
    ASSERT_EQ(rule->lstHeroSp.size(), 1u);
    EXPECT_EQ(rule->lstHeroSp[0]->m_HeroModel, lent);
    EXPECT_TRUE(rule->lstHeroSp[0]->IsSP());
    // The popup's full list joins the two again, 1 owned + 1 lent = 2, with the lent hero at the
    // end.
    ASSERT_EQ(popup->m_LstAllHeroRuleModel.size(), 2u);
    EXPECT_EQ(popup->m_LstAllHeroRuleModel.back()->m_HeroModel, lent);
}

TEST_F(PopupFormationDynamicTest, TheActionButtonWalksTheTeamsThenHandsOverTheSameObjectAndCloses) {
    for (int64_t id : {1, 2, 3}) Own(id);
    // Each team has a hero, since the button refuses an empty team and the walk would stop there.
    auto saved = LineUp({{1}, {2}, {3}});
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, nullptr, Rule(3), nullptr);
    // Taken before the last click: that click destroys the popup, and the raw pointer could not be
    // asked afterwards whether it is still alive.
    engine::Ref<PopupFormationDynamic> held(popup);
    std::shared_ptr<HeroesFormation> received;
    int calls = 0;
    popup->SetActionCallback("Attack", [&](std::shared_ptr<HeroesFormation> lineUp) {
        received = std::move(lineUp);
        ++calls;
    });
    Started(popup);
    popup->OnTabActive(0);
    // The label says next as long as a later team remains. With three teams, two clicks move
    // currTeam from 0 to 2 and only the third hands the line-up over.
    EXPECT_EQ(TextOf(popup->m_TxtAction), "{LBL_NEXT}");
    EXPECT_TRUE(popup->go_Next->activeSelf());
    popup->ButtonActionClick();
    EXPECT_EQ(popup->currTeam, 1);
    EXPECT_EQ(calls, 0);
    popup->ButtonActionClick();
    EXPECT_EQ(popup->currTeam, 2);
    EXPECT_EQ(TextOf(popup->m_TxtAction), "Attack");
    EXPECT_EQ(TextOf(popup->m_TxtAction2), "Attack");
    EXPECT_TRUE(popup->go_Attack->activeSelf());
    popup->ButtonActionClick();
    EXPECT_EQ(calls, 1);
    // The callback gets the caller's own object, so a change made through either pointer is seen
    // through both.
    EXPECT_EQ(received, saved);
    EXPECT_FALSE(Alive(held));
}

TEST_F(PopupFormationDynamicTest, TheActionButtonRefusesTooLittlePowerAndAnEmptyTeam) {
    // 500 is below the limit of 1000 set next, so the power check fails first.
    Own(1)->mp_PowerFromServer = 500;
    auto rule = Rule(2);
    rule->limitPower = 1000;
    auto saved = LineUp({{1}, {}});
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, nullptr, rule, nullptr);
    engine::Ref<PopupFormationDynamic> held(popup);
    int calls = 0;
    popup->SetActionCallback("Attack", [&](std::shared_ptr<HeroesFormation>) { ++calls; });
    Started(popup);
    // The second of two teams is the last one, where the button acts instead of moving on; it is
    // also the empty one.
    popup->OnTabActive(1);
    popup->ButtonActionClick();
    EXPECT_EQ(Toast::LastText(), "Limit : 1000");
    // The popup shares the rule and reads the limit at each click, so lifting it here takes effect
    // at once. Both checks would have refused the first click, which shows that power is tested
    // before the empty team.
    rule->limitPower = 0;
    popup->ButtonActionClick();
    EXPECT_EQ(Toast::LastText(), "Need 1 hero");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Alive(held));
}

TEST_F(PopupFormationDynamicTest, TapsAddAndRemoveHeroesAndAFullTeamToastsItsCount) {
    for (int64_t id = 1; id <= 7; ++id) Own(id);
    auto saved = LineUp({{}});
    PopupFormationDynamic* popup = Started(PopupFormationDynamic::ShowUp(saved, nullptr, Rule(1), nullptr));
    // Opening sorts the inventory's list: a copy keeps the order the heroes are tapped in.
    const auto heroes = PlayerInventory::GetInstance().m_LstHeroModel;
    // The same tap works both ways: it puts an absent hero into the first empty slot and takes a
    // present one out again.
    popup->OnHeroHeadClick(heroes[0]);
    EXPECT_EQ(Slots(*saved, 0)[0], heroes[0]->m_HeroId);
    EXPECT_EQ(popup->m_PanelFormation->CountHeroInFormation(), 1);
    popup->OnHeroHeadClick(heroes[0]);
    EXPECT_EQ(Slots(*saved, 0)[0], 0);
    EXPECT_EQ(popup->m_PanelFormation->CountHeroInFormation(), 0);
    for (int i = 0; i < 6; ++i) popup->OnHeroHeadClick(heroes[static_cast<size_t>(i)]);
    EXPECT_EQ(saved->m_Team[0].CountHero(), 6);
    // The count is compared as well as the text, to prove that this very tap raised a toast.
    const int before = Toast::ShownCount();
    popup->OnHeroHeadClick(heroes[6]);
    EXPECT_EQ(Toast::ShownCount(), before + 1);
    EXPECT_EQ(Toast::LastText(), "{MSG_FULL_HERO_FORMATION} 6/6");
    EXPECT_EQ(saved->m_Team[0].CountHero(), 6);
}

// An empty cost means that the PvP cost is hidden and the PvE block takes its place; the test
// expects exactly one of the two to be active.
struct CostCase {
    const char* name;
    int mode;
    int button;
    int heroes;
    bool timer;
    bool pin;
    std::string cost;  // "" when the cost is not shown
};

class PopupCostTest : public PopupFormationDynamicTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(PopupCostTest, StaminaAndPinCostByModeAndButton) {
    const CostCase& c = GetParam();
    // The team is filled with ids 1 to the wanted number, all owned, so that the opening does not
    // clear them as missing. For 0 heroes the team stays empty.
    std::vector<int64_t> ids;
    for (int64_t id = 1; id <= c.heroes; ++id) {
        Own(id);
        ids.push_back(id);
    }
    StaticData::m_ModeButton = static_cast<ModeButtonFormation>(c.button);
    PopupFormationDynamic* popup = Started(PopupFormationDynamic::ShowUp(
        static_cast<ModePlay>(c.mode), LineUp({ids}), nullptr, Rule(1), nullptr, 30));
    EXPECT_EQ(popup->m_GoTimer->activeSelf(), c.timer);
    EXPECT_EQ(popup->m_GoPin->activeSelf(), c.pin);
    EXPECT_EQ(popup->m_ImgCostPvp->sceneObject()->activeSelf(), !c.cost.empty());
    EXPECT_EQ(popup->m_GoCostPve->activeSelf(), c.cost.empty());
    if (!c.cost.empty()) {
        EXPECT_EQ(TextOf(popup->m_TxtCost), c.cost);
        EXPECT_EQ(TextOf(popup->m_TxtCost2), c.cost);
    }
}

// The Crown cost follows the team, 60 for four heroes and 0 for none, while the trials show 1 for
// three heroes and for one. Crown with the save button loses both its timer and its cost, so the
// mode alone does not decide.
INSTANTIATE_TEST_SUITE_P(Modes, PopupCostTest,
                         ::testing::Values(CostCase{"Crown_four", 13, 2, 4, true, false, "60"},
                                           CostCase{"Crown_none", 13, 2, 0, true, false, "0"},
                                           CostCase{"League_six", 15, 2, 6, true, false, "40"},
                                           CostCase{"Trial_pin", 14, 2, 3, true, true, "1"},
                                           CostCase{"TrialNewbie_pin", 28, 2, 1, true, true, "1"},
                                           CostCase{"Crown_save", 13, 1, 4, false, false, ""},
                                           CostCase{"Campaign", 2, 2, 4, false, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupFormationDynamicTest, TheCountdownReadsMinutesAndSecondsAndClosesWithoutTheCallback) {
    Own(1);
    StaticData::m_ModeButton = ModeButtonFormation::ATTACK;
    // The extra 2/64 of a second makes up for the two frames run before the label is read. About
    // 65.4 seconds are then left, which is 1 minute and 5 seconds.
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(ModePlay::MODE_CRYSTALCROWN, LineUp({{1}}),
                                                                 nullptr, Rule(1), nullptr, 65.4f + 2.f / 64);
    engine::Ref<PopupFormationDynamic> held(popup);
    int calls = 0;
    popup->SetActionCallback("Attack", [&](std::shared_ptr<HeroesFormation>) { ++calls; });
    RunFrames(2);
    EXPECT_EQ(TextOf(popup->m_TxtTimer), "01:05");
    // 66 seconds are more than what is left, so the countdown is sure to run out.
    RunFor(66);
    EXPECT_FALSE(Alive(held));
    // Running out of time closes the popup like a cancel and must not send the line-up.
    EXPECT_EQ(calls, 0);
    // Off screen, the popup gives the mode back.
    EXPECT_EQ(StaticData::m_ModeSave, ModePlay::NONE);
    EXPECT_EQ(StaticData::m_ModeButton, ModeButtonFormation::NONE);
}

TEST_F(PopupFormationDynamicTest, TheEnemyAuraTakesEntrySixTimesTheTeamPlusTheSlot) {
    Own(1);
    auto enemies = std::make_shared<FormationEnemyData::HeroList>();
    // Nine enemies fill the first team and half of the second: entries 0 to 5 are DARK, 6 to 8 are
    // FOREST.
    for (int i = 0; i < 9; ++i) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 1;
        hero->m_Faction = i < 6 ? HeroFaction::DARK : HeroFaction::FOREST;
        enemies->push_back(hero);
    }
    auto enemy = std::make_shared<FormationEnemyData>(enemies, 0, false);
    // Line-up and rule both have two teams, so that tab 1 exists and can be paired with the second
    // enemy team.
    PopupFormationDynamic* popup =
        Started(PopupFormationDynamic::ShowUp(LineUp({{1}, {}}), enemy, Rule(2), nullptr));
    popup->OnTabActive(0);
    EXPECT_EQ(popup->m_Aura2->factions(), std::vector<int>(6, static_cast<int>(HeroFaction::DARK)));
    EXPECT_EQ(popup->m_Aura2->count(), 6);
    popup->OnTabActive(1);
    const int forest = static_cast<int>(HeroFaction::FOREST);
    const int unknown = static_cast<int>(HeroFaction::UNKNOWN);
    // For team 1, slot 0 reads entry 6 * 1 + 0 = 6 and slot 2 reads entry 8. Slots 3 to 5 would be
    // entries 9 to 11, past the end of the list, and become UNKNOWN.
    EXPECT_EQ(popup->m_Aura2->factions(),
              (std::vector<int>{forest, forest, forest, unknown, unknown, unknown}));
    // Six heroes of one faction gave a count of 6, but three of one faction with three unknown
    // give 0.
    EXPECT_EQ(popup->m_Aura2->count(), 0);
}

// A full enemy team on the 1136 x 640 screen: every figure's label (stars, level, name) lies on the
// screen, no label covers another slot's, and none runs under the popup's close, action, aura or pet
// controls; the figure's own name line is not shown (the label names the hero).
TEST_F(PopupFormationDynamicTest, TheEnemyFiguresCardsAndNamesLieOnTheScreenApart) {
    Own(1);
    auto enemies = std::make_shared<FormationEnemyData::HeroList>();
    for (int i = 0; i < 6; ++i) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 1;
        hero->m_HeroName = "Enemy " + std::to_string(i);
        hero->genWeapon = 5;
        enemies->push_back(hero);
    }
    auto enemy = std::make_shared<FormationEnemyData>(enemies, 0, false);
    PopupFormationDynamic* popup =
        Started(PopupFormationDynamic::ShowUp(LineUp({{1}}), enemy, Rule(1), nullptr));
    popup->OnTabActive(0);
    // The boxes are measured only after a second of frames, when the figures have had time to come
    // to rest.
    RunFor(1.f);
    // Each slot's label, up to the top of its stars.
    std::vector<std::pair<std::string, screenboxes::Box>> labels;
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject* slot = popup->m_PanelFormationEnemy->tf_GroupSlotEnemy[i].get();
        // Child 0 belongs to the slot itself and child 1 is the enemy figure. The check must stop
        // the test, as GetChild(1) below relies on it.
        ASSERT_EQ(slot->childCount(), 2) << "slot " << i << " holds a figure";
        engine::SceneObject* figure = slot->GetChild(1);
        engine::SceneObject* card = figure->FindChild("Detail");
        engine::SceneObject* stars = figure->FindChild("Detail/Stars");
        engine::SceneObject* name = figure->FindChild("Figure/Name");
        ASSERT_TRUE(card && stars && name) << "slot " << i;
        screenboxes::Box cardBox = screenboxes::BoxOf(*card);
        // The stars can reach above the card, so the higher of the two tops is used and one box
        // covers both.
        cardBox.top = std::max(cardBox.top, screenboxes::BoxOf(*stars).top);
        labels.emplace_back("slot " + std::to_string(i) + " card", cardBox);
        EXPECT_FALSE(name->activeInHierarchy()) << "slot " << i;
        // These heroes have no faction: the card shows no empty faction icon.
        engine::SceneObject* faction = figure->FindChild("Detail/Faction");
        ASSERT_NE(faction, nullptr);
        EXPECT_FALSE(faction->activeInHierarchy()) << "slot " << i;
    }
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print which
    // labels are at fault.
    EXPECT_EQ(screenboxes::Faults(labels), std::vector<std::string>{});
    const std::string content = "Canvas/PopupFormationDynamic(Clone)/Content/";
    // Each of these four controls is held against all six labels. The pet head named here is the
    // one in the enemy panel.
    for (const char* control : {"ButtonClose", "ButtonAction", "AuraEnemy", "PanelFormationEnemy/PetHead"}) {
        engine::SceneObject* o = Find(content + control);
        ASSERT_NE(o, nullptr) << control;
        EXPECT_TRUE(screenboxes::OnScreen(screenboxes::BoxOf(*o))) << control;
        for (const auto& [name, label] : labels)
            EXPECT_FALSE(screenboxes::Overlap(screenboxes::BoxOf(*o), label)) << control << " over " << name;
    }
}

// The own team's figures, the top row's too, show their names and levels on the screen.
TEST_F(PopupFormationDynamicTest, TheOwnFiguresNamesAndLevelsLieOnTheScreen) {
    PopupFormationDynamic* popup = OpenOwning({{1, 2, 3, 4, 5, 6}});
    popup->OnTabActive(0);
    RunFor(1.f);
    engine::SceneObject* heroes = popup->m_PanelFormation->m_TransformContainer.get();
    // One figure per hero is expected under the container; a lower number must stop the test
    // before GetChild asks for one that is missing.
    ASSERT_EQ(heroes->childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject* figure = heroes->GetChild(i);
        // These labels are looked up by their path inside the figure, so renaming a node in the
        // template breaks the search here.
        for (const char* label : {"Detail/Name", "Detail/Level"}) {
            engine::SceneObject* o = figure->FindChild(label);
            ASSERT_NE(o, nullptr) << label;
            EXPECT_TRUE(screenboxes::OnScreen(screenboxes::BoxOf(*o))) << "figure " << i << " " << label;
        }
    }
}

// Opening on an empty team starts the hero box's slide and hides the box before the slide ends; the
// Heroes button then slides it up to its own place, on the screen, and again after a hide.
TEST_F(PopupFormationDynamicTest, TheHeroBoxShownAfterASlideCutShortRestsOnTheScreen) {
    Own(1);
    PopupFormationDynamic* popup =
        Started(PopupFormationDynamic::ShowUp(LineUp({{}}), nullptr, Rule(1), nullptr));
    engine::SceneObject* box = popup->m_GoBoxFormationHero.get();
    // The whole scenario rests on the box being hidden in the middle of its slide, so the test
    // stops if that did not happen.
    ASSERT_FALSE(box->activeSelf()) << "hidden at the end of the first frame";
    const std::string content = "Canvas/PopupFormationDynamic(Clone)/Content/";
    // The first round shows the box after the slide that was cut short, the second after an
    // ordinary hide through its button.
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(Click(content + "ButtonShowHero"));
        RunFor(1.f);
        ASSERT_TRUE(box->activeSelf());
        // This is the resting place itself. Had the box taken its target from where the broken
        // slide left it, it would stop at another height.
        EXPECT_EQ(box->transform()->anchoredPosition().y, -225.f) << "show " << shown;
        EXPECT_TRUE(screenboxes::OnScreen(screenboxes::BoxOf(*box))) << "show " << shown;
        ASSERT_TRUE(Click(content + "BoxHero/ButtonHideHero"));
        // Hiding is expected within one frame, unlike showing, which is given a second for the
        // slide.
        RunFrames(1);
        EXPECT_FALSE(box->activeSelf());
    }
}

TEST_F(PopupFormationDynamicTest, TheCloseControlCallsCbCloseAndGivesTheModesBack) {
    Own(1);
    StaticData::m_ModeButton = ModeButtonFormation::SAVE;
    // Line-up, rule, enemies and heroes may all be null: the popup still opens and can be closed.
    PopupFormationDynamic* popup = Started(
        PopupFormationDynamic::ShowUp(ModePlay::MODE_ALLSTARSLEAGUE, nullptr, nullptr, nullptr, nullptr, 0));
    // The mode is held in the shared state for as long as the popup is open, so the later check
    // for NONE shows a real change.
    EXPECT_EQ(StaticData::m_ModeSave, ModePlay::MODE_ALLSTARSLEAGUE);
    int closed = 0, actions = 0;
    popup->cbClose = [&] { ++closed; };
    popup->SetActionCallback("Save", [&](std::shared_ptr<HeroesFormation>) { ++actions; });
    // The click goes through the control in the built template, so the wiring of the button is
    // tested along with the close itself.
    ASSERT_TRUE(Click("Canvas/PopupFormationDynamic(Clone)/Content/ButtonClose"));
    RunFor(1);
    EXPECT_EQ(closed, 1);
    // Closing is not an answer: cbClose runs once and the action callback stays unused.
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(StaticData::m_ModeSave, ModePlay::NONE);
    EXPECT_EQ(StaticData::m_ModeButton, ModeButtonFormation::NONE);
}

}  // namespace

namespace {

TEST_F(PopupFormationDynamicTest, ThePetHeadOpensThePickerWithOtherTeamsPetsRefusedAndStoresTheAnswer) {
    Own(1);
    auto saved = LineUp({{1}, {}, {}});
    saved->m_Team[0].m_PetId = 3;
    saved->m_Team[1].m_PetId = 5;
    // A pet id of -1 stands for no pet and must not turn up among the refused ids.
    saved->m_Team[2].m_PetId = -1;
    PopupFormationDynamic* popup = Started(PopupFormationDynamic::ShowUp(saved, nullptr, Rule(3), nullptr));
    popup->OnTabActive(0);
    popup->OnClickPetHead();
    auto* picker = engine::SceneObject::FindFirst<PopupSelectPet>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->m_SelectedPetId, 3);
    // The list is optional, so it is checked before it is read below.
    ASSERT_TRUE(picker->m_LstPetIdNotAllowSelect.has_value());
    // Only 5 is refused. Pet 3 belongs to the team being edited and must stay selectable, and the
    // third team has no pet to protect.
    EXPECT_EQ(*picker->m_LstPetIdNotAllowSelect, std::vector<int>{5});
    // The picker's callback is called directly, first with a pet and then with -1, to show that
    // taking the pet away is stored just like choosing one.
    for (const auto& [petId, tier] : {std::pair{7, 2}, std::pair{-1, 1}}) {
        picker->m_PetSelectedCb(petId, tier);
        EXPECT_EQ(saved->m_Team[0].m_PetId, petId);
        EXPECT_EQ(popup->m_PetHeadUI->m_PetId, petId);
        EXPECT_EQ(popup->m_PetHeadUI->m_PetTier, tier);
    }
}

TEST_F(PopupFormationDynamicTest, ASavedTeamOfAnyLengthReadsAsSixSlotsAndTapsFillThem) {
    struct Case {
        const char* name;
        std::vector<int64_t> saved;
        std::vector<int64_t> read;
    };
    const Case cases[] = {
        {"no slot", {}, {0, 0, 0, 0, 0, 0}},
        {"three slots", {1, 0, 2}, {1, 0, 2, 0, 0, 0}},
        {"six slots", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"eight slots", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6}},
    };
    // All ids used in the cases are owned, so the opening clears none of them, and hero 9 is in
    // none of the saved teams.
    for (int64_t id = 1; id <= 9; ++id) Own(id);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved and read back through the settings store, as a line-up of an older or broken client.
        HeroesFormation stored;
        stored.m_Team.emplace_back().m_LineUpHeroID = c.saved;
        SettingManager::SaveFormation("key_line_up_test", stored);
        auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormation("key_line_up_test"));
        ASSERT_EQ(saved->m_Team.size(), 1u);
        // Checked before the popup opens, so it is the reading from the settings that makes six
        // slots: three are padded with zeros, and of eight the last two are dropped.
        EXPECT_EQ(Slots(*saved, 0), c.read);

        PopupFormationDynamic* popup =
            Started(PopupFormationDynamic::ShowUp(saved, nullptr, Rule(1), nullptr));
        PanelFormation& panel = *popup->m_PanelFormation;
        // This is 0, 2, 6 and 6 for the four cases; the first two have room for hero 9 and the
        // other two do not.
        const int held = saved->m_Team[0].CountHero();
        EXPECT_EQ(panel.CountHeroInFormation(), held);
        // A tap on a hero outside the team puts it in the first empty slot, or toasts a full team.
        const int toasts = Toast::ShownCount();
        // The hero is fetched by id because opening the popup sorts the inventory's list, so a
        // position in it says nothing.
        popup->OnHeroHeadClick(PlayerInventory::GetInstance().GetHeroModelById(9));
        EXPECT_EQ(Slots(*saved, 0).size(), 6u);
        if (held < 6) {
            EXPECT_EQ(Toast::ShownCount(), toasts);
            EXPECT_EQ(saved->m_Team[0].CountHero(), held + 1);
            EXPECT_TRUE(saved->m_Team[0].Contains(9));
        } else {
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_FALSE(saved->m_Team[0].Contains(9));
        }
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(PopupFormationDynamicTest, ACallersTeamOfTheWrongLengthIsFittedToSixSlotsWhenShown) {
    // Here the line-up is handed over directly without passing through the settings, so the popup
    // has to fit the length itself.
    for (const size_t length : {size_t{0}, size_t{2}, size_t{9}}) {
        SCOPED_TRACE(length);
        Own(1);
        auto lineUp = std::make_shared<HeroesFormation>();
        lineUp->m_Team.emplace_back().m_LineUpHeroID.assign(length, 0);
        // Hero 1 goes into the last place. For length 2 that is index 1, which survives; for
        // length 9 it is index 8, which is cut off with the slots beyond the sixth, so the count
        // below is 0.
        if (length > 0) lineUp->m_Team[0].m_LineUpHeroID[length - 1] = 1;
        PopupFormationDynamic* popup =
            Started(PopupFormationDynamic::ShowUp(lineUp, nullptr, Rule(1), nullptr));
        ASSERT_EQ(Slots(*lineUp, 0).size(), 6u);
        EXPECT_EQ(popup->m_PanelFormation->CountHeroInFormation(), length == 2 ? 1 : 0);
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(PopupFormationDynamicTest, TappingAFigureTakesItsHeroOutOfTheTeam) {
    PopupFormationDynamic* popup = OpenOwning({{1, 2}});
    PanelFormation& panel = *popup->m_PanelFormation;
    ASSERT_EQ(panel.CountHeroInFormation(), 2);
    // The tap is passed on with the first figure of the panel, which stands for hero 1. His slot
    // turns to 0 and hero 2 keeps index 1.
    panel.OnHeroPrefabClick(panel.m_LstHeroHead[0].get());
    EXPECT_EQ(Slots(*popup->m_heroformation, 0), (std::vector<int64_t>{0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(panel.CountHeroInFormation(), 1);
    // The hero count drops at once, but the removed figure may stay under the container until the
    // frame ends, so its children are counted one frame later.
    RunFrames(1);
    EXPECT_EQ(panel.m_TransformContainer->childCount(), 1);
    // With the figure gone, the first child of the emptied slot is shown again.
    EXPECT_TRUE(panel.m_LstSlot[0]->GetChild(0)->activeSelf());
}

}  // namespace
