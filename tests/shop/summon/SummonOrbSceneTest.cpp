// The orb scene through its widgets and the real network controller: the faction badges (abyss half a
// second after start, the words sent, a badge pressed again), the tabs, the orb reveal's pause, and the
// blessing panel (the picker's filter, 213's swap, keep, 214's cancel, the inert input while deciding and
// replies too short to read).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Text.h"
#include "engine/Tween.h"
#include "heroes/PanelHeroList.h"
#include "requests/DataSender.h"
#include "shop/summon/BoxOrbSummon.h"
#include "shop/summon/BoxReplacement.h"
#include "shop/summon/HeroReplace.h"
#include "shop/summon/SummonOrbScene.h"
#include "shop/summon/SummonTestSupport.h"

namespace {

using summontest::SummonFixture;

// Drives the orb scene as a player and a server would: a test opens the scene, presses widgets by
// path, feeds replies in with Numbers and reads back what went out. Open has to come first,
// because ShowBlessing, Badge and Replace dereference the scene, box and blessing pointers that it
// fills. Those pointers are plain lookups, not owned here. Time moves in steps through RunFrames
// and RunFor, so checks on the half-second default and on the reveal depend on how far a test has
// stepped.
class SummonOrbSceneTest : public SummonFixture {
protected:
    void SetUp() override {
        SummonFixture::SetUp();
        // Keys 5 and 8 are both five-star Forest heroes, so the blessing tests can turn one into
        // the other and tell them apart by key and by name.
        dbfixture::AddHero(5, 5, HeroFaction::FOREST, "Fern");
        dbfixture::AddHero(8, 5, HeroFaction::FOREST, "Thornwood");
    }
    SummonOrbScene* Open() {
        scene = Enter<SummonOrbScene>(SummonOrbScene::kSceneName);
        box = engine::SceneObject::FindFirst<BoxOrbSummon>();
        blessing = engine::SceneObject::FindFirst<BoxReplacement>();
        return scene;
    }
    // Looks the panel up again after the tab is open and two frames have run, so the tests work
    // with what the lookup finds then and not with what Open found.
    void ShowBlessing() {
        scene->OnTabClick(SummonOrbScene::TAB_BLESSING);
        RunFrames(2);
        blessing = engine::SceneObject::FindFirst<BoxReplacement>();
    }
    // Goes by the badge's faction and not by its place in the list, skipping empty entries. It
    // returns null when no badge has the faction, so a caller that dereferences the result at once
    // relies on the badge being there.
    SummonFactionSelect* Badge(HeroFaction faction) {
        for (auto& b : box->m_ListFactionSelect)
            if (b && b->m_Faction == faction) return b.get();
        return nullptr;
    }
    // Puts hero in through the picker and answers 213 with the new key.
    void Replace(const std::shared_ptr<HeroModel>& hero, int64_t newKey) {
        // Needs ShowBlessing first. The hero must be picked before the press, since the button
        // with no hero chosen just toasts. The helper returns void because ASSERT_TRUE can't be
        // used in a function that returns a value.
        blessing->OnPickerHeroClick(hero);
        ASSERT_TRUE(Press("Canvas/PanelBlessing/GroupActionReplace/ButtonReplace"));
        RunFrames(1);
        Numbers(DataSender::HERO_PROPHET_REPLACE, {newKey, 2, 800, -200});
    }
    SummonOrbScene* scene = nullptr;
    BoxOrbSummon* box = nullptr;
    BoxReplacement* blessing = nullptr;
};

TEST_F(SummonOrbSceneTest, APressBeforeHalfASecondToastsThenAbyssIsChosen) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(box);
    // No faction is chosen yet, so this press must end in a toast and send nothing.
    ASSERT_TRUE(Press("Canvas/PanelOrb/ButtonSummon1"));
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "Pick a faction");
    EXPECT_TRUE(SentPayloads(DataSender::HERO_PROPHET_SUMMON).empty());
    // Together with the frame already run this passes the half-second mark, where abyss is chosen
    // without a click.
    RunFor(0.5f);
    EXPECT_EQ(box->m_FactionSelected, HeroFaction::ABYSS);
    EXPECT_TRUE(Badge(HeroFaction::ABYSS)->m_GoImageSelect->activeSelf());
    EXPECT_FALSE(Badge(HeroFaction::FOREST)->m_GoImageSelect->activeSelf());
    ASSERT_TRUE(Press("Canvas/PanelOrb/ButtonSummon1"));
    RunFrames(1);
    auto sent = SentPayloads(DataSender::HERO_PROPHET_SUMMON);
    ASSERT_EQ(sent.size(), 1u);
    // The faction travels as a word in the strings and the number of draws as a number, here
    // "abyss" and 1.
    EXPECT_EQ(sent[0].aString(), std::vector<std::string>{"abyss"});
    EXPECT_EQ(sent[0].aLong(), std::vector<int64_t>{1});
}

TEST_F(SummonOrbSceneTest, EachBadgeSendsItsWordAndLightSendsDark) {
    struct Case {
        HeroFaction faction;
        const char* word;
    };
    // Light and Dark share the word "dark", so the payload alone can't tell which badge was
    // pressed; the loop also compares m_FactionSelected. Abyss comes last, when Forest is
    // selected, so its press is a real change and not a repeat of the default.
    const Case cases[] = {{HeroFaction::LIGHT, "dark"},    {HeroFaction::DARK, "dark"},
                          {HeroFaction::SHADOW, "shadow"}, {HeroFaction::FORTRESS, "fortress"},
                          {HeroFaction::FOREST, "forest"}, {HeroFaction::ABYSS, "abyss"}};
    ASSERT_TRUE(Open());
    // Waits out the automatic choice of abyss, which could otherwise come after a press and
    // replace the faction under test.
    RunFor(0.6f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        ASSERT_TRUE(Badge(c.faction));
        // The widget name is built from the faction and not from the word: Light presses
        // BadgeLight although it sends "dark".
        ASSERT_TRUE(
            Press(std::string("Canvas/PanelOrb/Badge") + (c.faction == HeroFaction::LIGHT      ? "Light"
                                                          : c.faction == HeroFaction::DARK     ? "Dark"
                                                          : c.faction == HeroFaction::SHADOW   ? "Shadow"
                                                          : c.faction == HeroFaction::FORTRESS ? "Fortress"
                                                          : c.faction == HeroFaction::FOREST   ? "Forest"
                                                                                               : "Abyss")));
        EXPECT_EQ(box->m_FactionSelected, c.faction);
        TakeSent();
        ASSERT_TRUE(Press("Canvas/PanelOrb/ButtonSummon10"));
        RunFrames(1);
        auto sent = SentPayloads(DataSender::HERO_PROPHET_SUMMON);
        ASSERT_FALSE(sent.empty());
        // Compares the last payload, the one from this round's press, so payloads of earlier
        // rounds don't matter.
        EXPECT_EQ(sent.back().aString(), std::vector<std::string>{c.word});
        EXPECT_EQ(sent.back().aLong(), std::vector<int64_t>{10});
    }
}

TEST_F(SummonOrbSceneTest, TheSelectedBadgePressedAgainStaysAndReplaysItsTween) {
    ASSERT_TRUE(Open());
    RunFor(0.8f);
    SummonFactionSelect* abyss = Badge(HeroFaction::ABYSS);
    engine::Transform* content = abyss->m_GoContent->transform();
    // Nothing may be running on the content before the click; that makes the count of 1 below the
    // click's own tween.
    EXPECT_EQ(engine::Tweens::CountFor(content), 0);
    abyss->OnClick();
    EXPECT_EQ(box->m_FactionSelected, HeroFaction::ABYSS);
    EXPECT_TRUE(abyss->m_GoImageSelect->activeSelf());
    EXPECT_EQ(engine::Tweens::CountFor(content), 1);
    // Choosing another badge, with no frame in between, must clear the old highlight and put the
    // old content back at (0, 0), although its tween has only just started.
    Badge(HeroFaction::FOREST)->OnClick();
    EXPECT_FALSE(abyss->m_GoImageSelect->activeSelf());
    EXPECT_EQ(content->anchoredPosition().x, 0);
    EXPECT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(SummonOrbSceneTest, EveryTabButTheOrbTabShowsTheBlessing) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(IsActive("Canvas/PanelOrb"));
    // Tab 1 is the orb tab. The values 5 and -1 show that an unexpected tab number also lands on
    // the blessing and isn't ignored. Going back to 1 in each round makes the next value switch
    // panels again.
    for (int tab : {2, 0, 5, -1}) {
        scene->OnTabClick(tab);
        EXPECT_FALSE(IsActive("Canvas/PanelOrb"));
        EXPECT_TRUE(IsActive("Canvas/PanelBlessing"));
        scene->OnTabClick(1);
        EXPECT_TRUE(IsActive("Canvas/PanelOrb"));
    }
}

TEST_F(SummonOrbSceneTest, TheOrbRevealPausesOnAStaticFiveStarHero) {
    dbfixture::AddHero(7, 4, HeroFaction::FOREST);
    Own(901, 7, 4, HeroFaction::FOREST);
    Own(902, 8, 5, HeroFaction::FOREST);
    ASSERT_TRUE(Open());
    // The hero rewards are the triples at the end: 5, the owned id, the hero key. Hero 901 has key
    // 7, a four-star row, and 902 has key 8, a five-star row, so the reveal should stop for 902
    // alone.
    Numbers(DataSender::HERO_PROPHET_SUMMON, {3, 1, 16, 30, -1, 5, 901, 7, 5, 902, 8});
    int pauses = 0;
    // Steps through five seconds in quarters. Closing the presentation lets the reveal go on, and
    // the loop doesn't end at the first pause, so an unwanted second one would be counted too.
    for (int step = 0; step < 20; ++step) {
        RunFor(0.25f);
        if (!Presentations().empty()) {
            ++pauses;
            EXPECT_EQ(Presentations()[0]->hm->m_HeroKey, 8);
            CloseShown();
        }
    }
    EXPECT_EQ(pauses, 1);
}

TEST_F(SummonOrbSceneTest, ThePickerOffersFiveStarHeroesNotLightOfQualityFiveOrLess) {
    struct Case {
        int star;
        HeroFaction faction;
        int quality;
        bool offered;
    };
    // A hero must have exactly five stars, a faction other than Light and a quality of at most 5.
    // The first two rows sit on either side of the quality limit, and the last two on either side
    // of the star count.
    const Case cases[] = {{5, HeroFaction::FOREST, 5, true},  {5, HeroFaction::FOREST, 6, false},
                          {5, HeroFaction::LIGHT, 3, false},  {5, HeroFaction::DARK, 1, true},
                          {4, HeroFaction::FOREST, 3, false}, {6, HeroFaction::ABYSS, 3, false}};
    BoxReplacement::HeroList heroes;
    for (size_t i = 0; i < std::size(cases); ++i)
        heroes.push_back(
            Own(1000 + static_cast<int64_t>(i), 5, cases[i].star, cases[i].faction, 1, cases[i].quality));
    const auto offered = BoxReplacement::BlessingCandidates(heroes);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const bool found = std::find(offered.begin(), offered.end(), heroes[i]) != offered.end();
        EXPECT_EQ(found, cases[i].offered) << "case " << i;
    }
    ASSERT_TRUE(Open());
    ShowBlessing();
    ASSERT_TRUE(blessing);
    blessing->m_HeroReplaceInput->OnClick();
    RunFrames(2);
    EXPECT_TRUE(IsActive("Canvas/PanelBlessing/PanelHeroList"));
    // Of the six owned heroes, cases 0 and 3 pass, so the opened picker must apply the same filter
    // as the direct call above.
    EXPECT_EQ(blessing->m_PanelHeroList->m_LstAllHeroes.size(), 2u);
}

TEST_F(SummonOrbSceneTest, ReplaceSwapsTheHeroKeepSendsNothingAndTheInputWaits) {
    auto hero = Own(1006, 5, 5, HeroFaction::FOREST, 42);
    ASSERT_TRUE(Open());
    ShowBlessing();
    // For this five-star hero the panel shows the second number, 200, as the cost.
    Numbers(DataSender::HERO_PROPHET_STATUS, {100, 200});
    ASSERT_TRUE(Press("Canvas/PanelBlessing/GroupActionReplace/ButtonReplace"));
    EXPECT_EQ(Toast::LastText(), "Choose a hero");
    blessing->OnPickerHeroClick(hero);
    EXPECT_EQ(TextOf("Canvas/PanelBlessing/TextBlessingCost"), "200");
    // Before the server answers, the output side already shows the input's level but keeps the
    // name hidden, because the new hero isn't known yet.
    EXPECT_EQ(TextOf("Canvas/PanelBlessing/HeroOutput/GroupFaction/TextHeroName"), "??????");
    EXPECT_EQ(TextOf("Canvas/PanelBlessing/HeroOutput/TextLevel"), "Lv:42");
    TakeSent();
    Replace(hero, 8);
    // Looked up again by id: the swap keeps id 1006 and level 42 and changes the key from 5 to 8.
    // The total of 1 shows that the old hero was replaced and not joined by a second one.
    auto replaced = PlayerInventory::GetInstance().GetHeroModelById(1006);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->m_HeroKey, 8);
    EXPECT_EQ(replaced->m_Level, 42);
    EXPECT_EQ(PlayerInventory::GetInstance().CountTotalHero(), 1);
    EXPECT_EQ(TextOf("Canvas/PanelBlessing/HeroOutput/GroupFaction/TextHeroName"), "Thornwood");
    EXPECT_TRUE(IsActive("Canvas/PanelBlessing/GroupActionConfirm"));
    EXPECT_FALSE(IsActive("Canvas/PanelBlessing/GroupActionReplace"));
    // While the choice between keeping and cancelling is open, a click on the input must not open
    // the picker, or another hero could be put in halfway through.
    blessing->m_HeroReplaceInput->OnClick();
    RunFrames(1);
    EXPECT_FALSE(IsActive("Canvas/PanelBlessing/PanelHeroList"));
    // Empties the record so that the loop below sees just what the Ok press sends. Keeping needs
    // no cancel message, because the inventory already holds the new hero.
    TakeSent();
    ASSERT_TRUE(Press("Canvas/PanelBlessing/GroupActionConfirm/ButtonOk"));
    RunFrames(2);
    for (const auto& s : TakeSent()) EXPECT_NE(s.first, DataSender::HERO_PROPHET_CANCEL);
    EXPECT_EQ(Toast::LastText(), "Replaced");
    EXPECT_FALSE(blessing->m_HeroModelInput);
    EXPECT_TRUE(IsActive("Canvas/PanelBlessing/GroupActionReplace"));
    EXPECT_EQ(PlayerInventory::GetInstance().GetHeroModelById(1006)->m_HeroKey, 8);
}

TEST_F(SummonOrbSceneTest, CancelRestoresTheOldHeroAtTheInputsLevel) {
    auto hero = Own(1006, 5, 5, HeroFaction::FOREST, 37);
    ASSERT_TRUE(Open());
    ShowBlessing();
    Replace(hero, 8);
    TakeSent();
    ASSERT_TRUE(Press("Canvas/PanelBlessing/GroupActionConfirm/ButtonCancel"));
    RunFrames(1);
    EXPECT_EQ(Count(DataSender::HERO_PROPHET_CANCEL), 1);
    // The reply carries the id and the old key but no level, so the 37 checked below has to come
    // from the hero that was put in.
    Numbers(DataSender::HERO_PROPHET_CANCEL, {1006, 5});
    auto restored = PlayerInventory::GetInstance().GetHeroModelById(1006);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->m_HeroKey, 5);
    EXPECT_EQ(restored->m_Level, 37);
    // The restored hero goes back in as the input and the output name is hidden again, so another
    // replacement can start from here.
    EXPECT_EQ(blessing->m_HeroModelInput, restored);
    EXPECT_TRUE(IsActive("Canvas/PanelBlessing/GroupActionReplace"));
    EXPECT_EQ(TextOf("Canvas/PanelBlessing/HeroOutput/GroupFaction/TextHeroName"), "??????");
}

TEST_F(SummonOrbSceneTest, RepliesTooShortChangeNeitherTheInventoryNorThePanel) {
    auto hero = Own(1006, 5, 5, HeroFaction::FOREST, 20);
    ASSERT_TRUE(Open());
    ShowBlessing();
    blessing->OnPickerHeroClick(hero);
    // An empty reply has no new key to read; the hero must keep key 5 and the confirm buttons must
    // stay away.
    Numbers(DataSender::HERO_PROPHET_REPLACE, {});
    EXPECT_EQ(PlayerInventory::GetInstance().GetHeroModelById(1006)->m_HeroKey, 5);
    EXPECT_FALSE(IsActive("Canvas/PanelBlessing/GroupActionConfirm"));
    Replace(hero, 8);
    // Only the id arrives, without the old key. The panel must go on waiting for the decision,
    // with the hero still at key 8.
    Numbers(DataSender::HERO_PROPHET_CANCEL, {1006});
    EXPECT_EQ(PlayerInventory::GetInstance().GetHeroModelById(1006)->m_HeroKey, 8);
    EXPECT_TRUE(IsActive("Canvas/PanelBlessing/GroupActionConfirm"));
}

TEST_F(SummonOrbSceneTest, ALightHeroFromThePickerToastsAndIsNotTaken) {
    auto light = Own(1100, 2, 5, HeroFaction::LIGHT);
    ASSERT_TRUE(Open());
    ShowBlessing();
    // Calls the handler directly, since the picker's list wouldn't offer a Light hero. This shows
    // that the handler checks the faction itself and doesn't rely on the filter.
    blessing->OnPickerHeroClick(light);
    EXPECT_EQ(Toast::LastText(), "Hero of faction Light is not replacable");
    EXPECT_FALSE(blessing->m_HeroModelInput);
}

}  // namespace
