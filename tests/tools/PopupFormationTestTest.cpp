// The first battle test team editor and its record popup: the folded name and key search, adding one
// hero twice, a full board, restoring a saved record, UpdateTeam after a swap, the typed values with
// their limits (tier, negative statistics, the shared base inputs, a non-number), the skill buttons,
// removal and the pet.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/PetModel.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroHeadUI.h"
#include "state/models/PointModel.h"
#include "state/models/SkillModel.h"
#include "tools/BattleHeroTest.h"
#include "tools/ButtonSaveTeam.h"
#include "tools/ButtonSkillInforTest.h"
#include "tools/PanelFormationTest.h"
#include "tools/PanelHeroListTest.h"
#include "tools/PopupFormationTest.h"
#include "tools/PopupHeroStat.h"

namespace {

using Keys = std::vector<int>;

// Sets up five heroes, one skill and a freshly instantiated editor for each test. The keys share
// digits (12, 112, 120, 21) and two names carry accents and capitals, so key and name searches
// give different results. Tests act on the editor, then compare three things that must agree: the
// records in lstHeroBattle, the heads on the board, and the popup showing one of those records.
class PopupFormationTestTest : public ToolsFixture {
protected:
    // The database is filled before the template is instantiated, so the editor has all five
    // heroes to list from its start.
    void SetUp() override {
        ToolsFixture::SetUp();
        // Hero 5 names skills 11 and 99, and only 11 gets a model below, so this one hero covers
        // both a found and a missing skill.
        dbfixture::AddHero(5, 3, HeroFaction::LIGHT, "Ánh Sáng", {11, 99});
        dbfixture::AddHero(12, 4, HeroFaction::DARK, "BẢO");
        dbfixture::AddHero(21, 2, HeroFaction::FOREST, "Cat");
        dbfixture::AddHero(112, 5, HeroFaction::ABYSS, "Tro");
        dbfixture::AddHero(120, 5, HeroFaction::SHADOW, "Dog");
        auto skill = std::make_shared<SkillModel>(11, "Fire", "Burns");
        skill->m_IconId = 3;
        dbfixture::Db().m_ListSkillModel.push_back(skill);
        editor = engine::Instantiate(engine::Resources::LoadTemplate(PopupFormationTest::kTemplatePath), canvas)
                     ->Get<PopupFormationTest>();
        RunFrames(2);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the board
        // and the popup without checking them for null again.
        ASSERT_NE(editor->m_PanelFormation.get(), nullptr);
        ASSERT_NE(editor->popupHero.get(), nullptr);
    }
    // Returns the shared static model itself, not a copy, so a test can also check that the editor
    // left it unchanged. An unknown key gives null.
    std::shared_ptr<HeroModel> Static(int key) const {
        for (const auto& m : dbfixture::Db().m_ListHeroModel)
            if (m->m_HeroKey == key) return m;
        return nullptr;
    }
    // Keeps the order of the list, so comparing the result checks the order of the heroes as well
    // as which ones were found.
    static Keys KeysOf(const PopupFormationTest::HeroList& list) {
        Keys keys;
        for (const auto& m : list) keys.push_back(m->m_HeroKey);
        return keys;
    }
    PopupHeroStat* Popup() const { return editor->popupHero.get(); }
    // Looks the input up under the popup on each call. The argument is a PointModel index, and two
    // indexes may lead to inputs that show the same value, as ATTACK and BASE_ATTACK do.
    engine::InputField* Stat(int point) const { return PopupHeroStat::StatInput(Popup()->sceneObject(), point); }
    // Only sets the text. The tests call changeValue() afterwards to carry all the inputs into the
    // record in one pass.
    void Type(engine::InputField* input, const std::string& text) { input->SetText(text); }

    PopupFormationTest* editor = nullptr;
};

// Only the hero's name is folded, not the typed text, so a typed capital or accent can never equal
// a folded letter. Keys match on any run of their digits: "2" is in 12, 21, 112 and 120 but not in
// 5.
TEST_F(PopupFormationTestTest, TheSearchFoldsNamesToUnaccentedLowerCaseAndMatchesKeysButTakesTheTextAsTyped) {
    struct Case {
        const char* text;
        Keys found;
    };
    const Case cases[] = {
        {"anh", {5}},         // "Ánh Sáng": capital and accents folded away
        {"sang", {5}},
        {"bao", {12}},        // "BẢO"
        {"Anh", {}},          // the typed capital is kept, so no name matches
        {"ánh", {}},          // and so is the typed accent
        {"12", {12, 112, 120}},
        {"2", {12, 21, 112, 120}},
        {"", {5, 12, 21, 112, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        editor->mSearch->SetText(c.text);
        // Without an argument, searchHero() takes its text from the search field set on the line
        // above.
        editor->searchHero();
        EXPECT_EQ(KeysOf(editor->m_LstAllHeroModel), c.found);
    }
    // The strip needs a little time to fill after a search. The empty text must stay the last
    // case, because the count of five below depends on it.
    RunFor(0.1f);
    EXPECT_EQ(editor->m_PanelHeroList->m_LstAllHeroes.size(), 5u);  // the last, empty, search lists all
}

// The head id, not the hero key, tells two copies of a hero apart. Ids are handed out from
// cloneID, so the two clicks take 1 and 2 and leave 3 for the next, while the slots are filled
// from 0 upwards.
TEST_F(PopupFormationTestTest, OneHeroAddedTwiceGetsTwoRecordsWithTheirOwnHeadsAndSlots) {
    editor->OnHeroHeadClick(Static(5));
    editor->OnHeroHeadClick(Static(5));
    ASSERT_EQ(editor->lstHeroBattle.size(), 2u);
    const auto& a = editor->lstHeroBattle[0];
    const auto& b = editor->lstHeroBattle[1];
    EXPECT_EQ(a->m_HeroKey, 5);
    EXPECT_EQ(b->m_HeroKey, 5);
    EXPECT_EQ(a->heroId, 1);
    EXPECT_EQ(b->heroId, 2);
    EXPECT_EQ(a->pos, 0);
    EXPECT_EQ(b->pos, 1);
    EXPECT_EQ(editor->cloneID, 3);
    EXPECT_EQ(Static(5)->m_HeroId, -1) << "the static model is copied, never changed";
    // The popup shows the record just added.
    EXPECT_TRUE(Popup()->sceneObject()->activeSelf());
    // This compares pointers: the popup must hold the very record in the list, or edits made in it
    // would not reach the team.
    EXPECT_EQ(Popup()->mHero, b);
    EXPECT_EQ(Popup()->labelName->text(), "ID: 5 Ánh Sáng - Pos 1");
    // Swapped on the board, each record takes its own head's slot.
    PanelFormationTest* board = editor->m_PanelFormation.get();
    // Head 1 is dropped on the place of slot 1, which head 2 holds, so the two change places.
    // UpdateTeam() then finds each record's head and copies its slot: a goes from 0 to 1 and b
    // from 1 to 0.
    board->OnHeroDropClick(board->GetHeroHeadAtSlot(0), board->GetSlotPosition(1));
    editor->UpdateTeam();
    EXPECT_EQ(a->pos, 1);
    EXPECT_EQ(b->pos, 0);
}

// The board holds six heads, and since duplicates are allowed one hero is enough to fill it. The
// seventh click must change neither the list nor the board, or records and heads would no longer
// match.
TEST_F(PopupFormationTestTest, AFullBoardToastsAndAddsNothing) {
    for (int i = 0; i < 6; ++i) editor->OnHeroHeadClick(Static(12));
    // Read just before the refused click, so toasts shown earlier do not count.
    const int toasts = Toast::ShownCount();
    editor->OnHeroHeadClick(Static(21));
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(Toast::LastText(), "Formation Full!!!");
    EXPECT_EQ(editor->lstHeroBattle.size(), 6u);
    EXPECT_EQ(editor->m_PanelFormation->CountHeroInFormation(), 6);
}

// The click is checked against the current search result, not the whole database. After "cat" only
// hero 21 is listed, so a click carrying hero 5 leaves no record and no head.
TEST_F(PopupFormationTestTest, AHeroNoLongerListedIsNotAdded) {
    editor->searchHero("cat");
    editor->OnHeroHeadClick(Static(5));
    EXPECT_TRUE(editor->lstHeroBattle.empty());
    EXPECT_EQ(editor->m_PanelFormation->CountHeroInFormation(), 0);
}

TEST_F(PopupFormationTestTest, ARestoredRecordTakesItsSlotAndTheNextHeadId) {
    // Takes head id 1 and slot 0 first, so the restored record must continue with id 2.
    editor->OnHeroHeadClick(Static(5));
    auto saved = std::make_shared<BattleHeroTest>();
    saved->m_HeroKey = 0;  // no static hero: a blank head
    saved->pos = 4;
    saved->point[PointModel::CRIT] = 33;
    // The record goes to slot 4 although slots 1 to 3 are free. It is stored as the same object,
    // not copied, and becomes the one the popup shows, its CRIT of 33 included.
    editor->addHeroToFormation(4, saved);
    EXPECT_EQ(saved->heroId, 2);
    EXPECT_EQ(saved->pos, 4);
    ASSERT_NE(editor->m_PanelFormation->GetHeroHeadAtSlot(4), nullptr);
    EXPECT_EQ(editor->lstHeroBattle.back(), saved);
    EXPECT_EQ(Popup()->mHero, saved);
    EXPECT_EQ(Stat(PointModel::CRIT)->text(), "33");
}

TEST_F(PopupFormationTestTest, ClickingAHeadOpensItsRecordAndRemovingTakesHeadAndRecord) {
    editor->OnHeroHeadClick(Static(5));
    editor->OnHeroHeadClick(Static(12));
    // Hidden first, so that the popup being active below can only come from the head click.
    Popup()->Show(false);
    // Called with a head id, this selects and opens the record of that head; it removes nothing,
    // as the count of two below confirms.
    editor->HeroRemoveFromFormation(1);
    EXPECT_TRUE(Popup()->sceneObject()->activeSelf());
    EXPECT_EQ(Popup()->mHero, editor->lstHeroBattle[0]);
    EXPECT_EQ(editor->lstHeroBattle.size(), 2u);
    EXPECT_TRUE(editor->m_ButtonSaveTeam->m_GoTick->activeSelf());
    // Removes the record the popup is showing, hero 5, which leaves hero 12 alone in the list.
    Popup()->removeHero();
    // Gives the removed head a frame to leave the board before the heads are counted.
    RunFrames(1);
    ASSERT_EQ(editor->lstHeroBattle.size(), 1u);
    EXPECT_EQ(editor->lstHeroBattle[0]->m_HeroKey, 12);
    EXPECT_EQ(editor->m_PanelFormation->CountHeroInFormation(), 1);
    EXPECT_FALSE(Popup()->sceneObject()->activeSelf());
}

// The shared attack input writes two values with different limits. A typed -5 stays -5 in ATTACK
// but becomes 0 in BASE_ATTACK, and the input then shows the base value, 0. ANGER has no lower
// limit, so it keeps and shows -5, while CRIT and BASE_HP are raised to 0.
TEST_F(PopupFormationTestTest, TypedValuesKeepTheirLimits) {
    struct Case {
        const char* what;
        int input;  // point index of the input typed into
        const char* text;
        int point;        // point index read back
        int32_t kept;     // its value
        const char* shown;  // what the typed input shows afterwards
    };
    const Case cases[] = {
        {"-5 as CRIT", PointModel::CRIT, "-5", PointModel::CRIT, 0, "0"},
        {"-5 as ATTACK", PointModel::ATTACK, "-5", PointModel::ATTACK, -5, "0"},
        {"-5 as ATTACK makes BASE_ATTACK 0", PointModel::ATTACK, "-5", PointModel::BASE_ATTACK, 0, "0"},
        {"-5 as ANGER", PointModel::ANGER, "-5", PointModel::ANGER, -5, "-5"},
        {"-5 as BASE_HP", PointModel::BASE_HP, "-5", PointModel::BASE_HP, 0, "0"},
        {"7 as ARMOR is also BASE_ARMOR", PointModel::ARMOR, "7", PointModel::BASE_ARMOR, 7, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Together with removeHeroV2() at the end of the pass, this gives each case an empty list
        // and board, so its record is a new copy of hero 5 without values from the case before.
        editor->lstHeroBattle.clear();
        editor->OnHeroHeadClick(Static(5));
        Type(Stat(c.input), c.text);
        Popup()->changeValue();
        EXPECT_EQ(Popup()->mHero->point[c.point], c.kept);
        EXPECT_EQ(Stat(c.input)->text(), c.shown);
        editor->m_PanelFormation->removeHeroV2();
    }
}

// The limited tier is written back to the input, so 8 turns into 6 on screen too. Star 9 and level
// 150 are typed in the same pass and kept, which shows that the tier's limits are not applied to
// them.
TEST_F(PopupFormationTestTest, TheTierIsLimitedToZeroToSixInTheRecordAndTheInput) {
    struct Case {
        const char* typed;
        int32_t tier;
        const char* shown;
    };
    const Case cases[] = {{"8", 6, "6"}, {"6", 6, "6"}, {"-2", 0, "0"}, {"3", 3, "3"}};
    editor->OnHeroHeadClick(Static(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(Popup()->tier.get(), c.typed);
        Type(Popup()->star.get(), "9");
        Type(Popup()->level.get(), "150");
        Popup()->changeValue();
        EXPECT_EQ(Popup()->mHero->tier, c.tier);
        EXPECT_EQ(Popup()->tier->text(), c.shown);
        EXPECT_EQ(Popup()->mHero->star, 9);
        EXPECT_EQ(Popup()->mHero->level, 150);
    }
}

// The inputs are read in a fixed order and each value is stored as it is read, so a bad text
// leaves the record partly changed. ATTACK and ARMOR come before HP and take 111 and 222; SPEED
// comes after it and keeps 100 although 444 was typed.
TEST_F(PopupFormationTestTest, ANonNumberStopsThePassAndKeepsWhatCameBefore) {
    editor->OnHeroHeadClick(Static(5));
    BattleHeroTest& hero = *Popup()->mHero;
    Type(Stat(PointModel::ATTACK), "111");
    Type(Stat(PointModel::ARMOR), "222");
    Type(Stat(PointModel::HP), "x");
    Type(Stat(PointModel::SPEED), "444");
    Popup()->changeValue();
    EXPECT_EQ(hero.point[PointModel::ATTACK], 111);
    EXPECT_EQ(hero.point[PointModel::ARMOR], 222);
    EXPECT_EQ(hero.point[PointModel::HP], 3000);
    EXPECT_EQ(hero.point[PointModel::SPEED], 100);
    // A bad star stops before anything else.
    Type(Stat(PointModel::HP), "5");
    // HP now holds a valid 5, but the star is read before the level and the statistics, so neither
    // 77 nor 5 reaches the record.
    Type(Popup()->star.get(), "two");
    Type(Popup()->level.get(), "77");
    Popup()->changeValue();
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.point[PointModel::HP], 3000);
}

// ATTACK and BASE_ATTACK get different values to show which one the shared input displays: 900,
// the base, and not 1200.
TEST_F(PopupFormationTestTest, TheBaseStatisticsShowInTheInputsTheyShare) {
    editor->OnHeroHeadClick(Static(5));
    auto record = Popup()->mHero;
    record->point[PointModel::ATTACK] = 1200;
    record->point[PointModel::BASE_ATTACK] = 900;
    record->point[PointModel::BASE_HP] = 4000;
    // The record was changed directly, so the popup has to be given it again to refill its inputs.
    Popup()->setData(record);
    EXPECT_EQ(Stat(PointModel::ATTACK)->text(), "900");
    EXPECT_EQ(Stat(PointModel::BASE_HP)->text(), "4000");
    EXPECT_EQ(Popup()->star->text(), "1");
    EXPECT_EQ(Popup()->tier->text(), "0");
}

// Button 0 gets skill 11. Button 1 would get skill 99, which has no model, so it is hidden and the
// id logged, and buttons 2 and 3 have no skill at all. The shown name joins the skill's name, id
// and icon id: Fire, 11 and 3.
TEST_F(PopupFormationTestTest, SkillButtonsShowTheFoundSkillsAndHideTheRest) {
    editor->OnHeroHeadClick(Static(5));
    const auto& buttons = Popup()->m_LstSkillButton;
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_TRUE(buttons[0]->sceneObject()->activeSelf());
    // Must be a fatal check, since reading through an empty optional below would be undefined.
    ASSERT_TRUE(buttons[0]->m_SkillInfo.has_value());
    EXPECT_EQ(buttons[0]->m_SkillInfo->m_SkillName, "Fire 11 3");
    EXPECT_EQ(buttons[0]->m_SkillInfo->m_SkillDesc, "Burns");
    EXPECT_EQ(buttons[0]->m_SkillInfo->m_SkillIndex, 0);
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(buttons[i]->sceneObject()->activeSelf()) << i;
    EXPECT_TRUE(log.Contains("------- Found no data for skill 99"));
}

// changeMode() flips between two modes and the popup starts with the statistics, so the second
// call has to bring back both the statistics and the toggle.
TEST_F(PopupFormationTestTest, PictureModeHidesTheStatisticsAndTheRemoveToggle) {
    editor->OnHeroHeadClick(Static(5));
    Popup()->changeMode();
    EXPECT_FALSE(Popup()->goDetail->activeSelf());
    EXPECT_TRUE(Popup()->goPreview->activeSelf());
    EXPECT_FALSE(Popup()->goToggle->activeSelf());
    Popup()->changeMode();
    EXPECT_TRUE(Popup()->goDetail->activeSelf());
    EXPECT_TRUE(Popup()->goToggle->activeSelf());
}

TEST_F(PopupFormationTestTest, ThePetIsTheDropDownsIndex) {
    editor->mDropPet->SetOptions({{"a", nullptr}, {"b", nullptr}, {"c", nullptr}});
    // Nothing is called on the editor: changing the drop-down's value is enough to update petId.
    editor->mDropPet->SetValue(2);
    EXPECT_EQ(editor->petId, 2);
}

// An option's index is the pet id itself, so the missing pet 2 still gets an entry. Without it pet
// 3 would sit at index 2 and the wrong id would be chosen.
TEST_F(PopupFormationTestTest, PetOptionsRunToTheHighestPetIdAndAValueSetBeforeTheStartIsKept) {
    for (int id : {1, 3}) dbfixture::Db().m_ListPetModel.push_back(std::make_shared<PetModel>(id, 0, 1, 0));
    // The pets were added after the fixture's editor was made, so a second editor is needed to
    // build its options from them.
    auto* second = engine::Instantiate(engine::Resources::LoadTemplate(PopupFormationTest::kTemplatePath), canvas)
                       ->Get<PopupFormationTest>();
    // Checked before a frame has run: the options must already exist when a saved pet is restored.
    ASSERT_EQ(second->mDropPet->options().size(), 4u);  // none, 1, 2, 3
    second->mDropPet->SetValue(3);                       // the scene restoring its saved pet
    // Lets the editor's start run, which must not put the value 3 back to the first option.
    RunFrames(1);
    EXPECT_EQ(second->petId, 3);
}

TEST_F(PopupFormationTestTest, TheStripListsEveryStaticHeroWithoutBarsOrLocks) {
    RunFor(0.1f);
    PanelHeroListTest* strip = editor->m_PanelHeroList.get();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->m_LstAllHeroes.size(), 5u);
    EXPECT_FALSE(strip->m_ShowHeroHp);
    EXPECT_FALSE(strip->m_DisableLockedHero);
    // A click on the strip adds the hero.
    strip->m_HeroClickCallback(Static(21));
    ASSERT_EQ(editor->lstHeroBattle.size(), 1u);
    EXPECT_EQ(editor->lstHeroBattle[0]->m_HeroKey, 21);
}

}  // namespace
