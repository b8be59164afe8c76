// The summon scene through its widgets and the real network controller: the status (buttons,
// countdowns, the energy bar and its effect, the heroic icons, red dot 4), the gem confirmation and its
// blocks, the tabs, the staged reveal of a draw (one hero, ten with two pauses, the status after it),
// the energy draw and the presentation's close lock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupBlockTouch.h"
#include "heroes/SkillFixture.h"
#include "heroes/SkillInfo.h"
#include "requests/DataSender.h"
#include "shop/summon/SummonPanels.h"
#include "shop/summon/SummonScrollScene.h"
#include "shop/summon/SummonTestSupport.h"
#include "state/context/GameContext.h"

namespace {

using summontest::SummonFixture;

// Builds the status reply in the order the scene reads it: the two countdowns in seconds, the gem
// prices for one and for ten draws, and at the end the energy and its maximum. Status(60, 60, 0,
// 100) gives 60, 60, 300, 2700, three zeros, 0, 100. The 300 and 2700 come back in the texts of
// the gem confirmation, so a change here must be made there too.
std::vector<int64_t> Status(int64_t basic, int64_t heroic, int64_t energy, int64_t maxEnergy) {
    return {basic, heroic, 300, 2700, 0, 0, 0, energy, maxEnergy};
}

// Runs the summon scene against hand-made server replies. A status reply from Status sets the
// buttons, countdowns and energy, while draw replies start the reveal. The scroll count is not
// part of the status, so tests write it into the shared GameContext. Open must run before Energy
// or Full, which read the scene's widgets. Several tests feed replies in a row, and there the
// state left by one reply is part of what the next one checks.
class SummonScrollSceneTest : public SummonFixture {
protected:
    SummonScrollScene* Open() {
        scene = Enter<SummonScrollScene>(SummonScrollScene::kSceneName);
        return scene;
    }
    // The slider's fill as a ratio and not the energy itself: 25 of 100 reads 0.25.
    float Energy() const { return scene->m_SliderEnergy->value(); }
    bool Full() const { return scene->m_GoSpineEnergyFull->activeSelf(); }
    SummonScrollScene* scene = nullptr;
};

TEST_F(SummonScrollSceneTest, StartsOnTheBasicTabAndAsksTheStatus) {
    ASSERT_TRUE(Open());
    // Opening the scene asks for the status once by itself; no reply has been given at this point.
    EXPECT_EQ(Count(DataSender::SUMMON_STATUS), 1);
    EXPECT_TRUE(Shows("Canvas/PanelBasicSummon"));
    EXPECT_FALSE(Shows("Canvas/PanelHeroicSummon"));
    EXPECT_EQ(scene->pathSpine, "Spine/Summoning/Orbs/Ruvo_portal_SkeletonData");
    EXPECT_EQ(TextOf("Canvas/GroupEnergy/TextEnergy"), "");
}

TEST_F(SummonScrollSceneTest, TheStatusShowsFreeOrScrollButtonsByCountdown) {
    struct Case {
        int64_t basic, heroic;
        bool basicFree, heroicFree;
    };
    // A draw is free once its countdown is zero or below, so -5 counts as free and a single second
    // left does not. The two countdowns are judged apart from each other.
    const Case cases[] = {
        {0, 0, true, true}, {-5, 120, true, false}, {3600, 0, false, true}, {1, 1, false, false}};
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        Numbers(DataSender::SUMMON_STATUS, Status(c.basic, c.heroic, 10, 100));
        SCOPED_TRACE(std::to_string(c.basic) + "/" + std::to_string(c.heroic));
        EXPECT_EQ(Self("Canvas/PanelBasicSummon/Button1Free"), c.basicFree);
        EXPECT_EQ(Self("Canvas/PanelBasicSummon/Button1Scroll"), !c.basicFree);
        EXPECT_EQ(Self("Canvas/PanelBasicSummon/GroupCountDown"), !c.basicFree);
        // The button for ten stays in place in each case, as only the single draw can be free.
        EXPECT_TRUE(Self("Canvas/PanelBasicSummon/Button10Scroll"));
        // The heroic panel isn't the open tab here, yet its buttons must already be set, so that
        // switching tabs shows the right ones.
        EXPECT_EQ(Self("Canvas/PanelHeroicSummon/Button1Free"), c.heroicFree);
        EXPECT_EQ(Self("Canvas/PanelHeroicSummon/Button1Scroll"), !c.heroicFree);
    }
    // 3661 seconds are one hour, one minute and one second, which puts a nonzero value in each
    // field of the clock.
    Numbers(DataSender::SUMMON_STATUS, Status(3661, 0, 10, 100));
    EXPECT_EQ(TextOf("Canvas/PanelBasicSummon/GroupCountDown"), "01:01:01");
}

TEST_F(SummonScrollSceneTest, TheEnergyBarIsCappedAndAMaximumOfZeroLeavesIt) {
    struct Case {
        int64_t energy, max;
        float ratio;
        bool full;
        const char* text;
    };
    // Each case follows the one before: the last leaves the bar as the third set it.
    const Case cases[] = {{100, 100, 1.0f, true, "100/100"},
                          {150, 100, 1.0f, true, "150/100"},
                          {25, 100, 0.25f, false, "25/100"},
                          {40, 0, 0.25f, false, "40/0"}};
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        Numbers(DataSender::SUMMON_STATUS, Status(0, 0, c.energy, c.max));
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(Energy(), c.ratio);
        EXPECT_EQ(Full(), c.full);
        EXPECT_EQ(TextOf("Canvas/GroupEnergy/TextEnergy"), c.text);
    }
}

TEST_F(SummonScrollSceneTest, TheEnergyEffectRunsOnlyWhenEnergyWasAboveZeroAndRose) {
    ASSERT_TRUE(Open());
    Numbers(DataSender::SUMMON_STATUS, Status(0, 0, 0, 100));
    // A rise from 0 to 30 doesn't count, because the energy before it was zero.
    Numbers(DataSender::SUMMON_STATUS, Status(0, 0, 30, 100));
    EXPECT_EQ(scene->m_EnergyEffectCount, 0);
    // From 30 to 40 both conditions hold, so the effect runs for the first time.
    Numbers(DataSender::SUMMON_STATUS, Status(0, 0, 40, 100));
    EXPECT_EQ(scene->m_EnergyEffectCount, 1);
    EXPECT_TRUE(IsActive("Canvas/GroupEnergy/EnergyFly"));
    // The same value again is no rise, and the count stays at 1.
    Numbers(DataSender::SUMMON_STATUS, Status(0, 0, 40, 100));
    EXPECT_EQ(scene->m_EnergyEffectCount, 1);
}

TEST_F(SummonScrollSceneTest, AFreeDrawRemovesTheScrollDot) {
    NotificationManager::Instance().SetListNotifyId(std::vector<int>{4, 7});
    ASSERT_TRUE(Open());
    // Both countdowns are still running, so the dot has to survive this reply.
    Numbers(DataSender::SUMMON_STATUS, Status(60, 60, 0, 100));
    EXPECT_TRUE(NotificationManager::Instance().ContainsNotifyId(4));
    // With the heroic countdown at 0 the reply takes id 4 out of the list and must leave id 7
    // alone.
    Numbers(DataSender::SUMMON_STATUS, Status(60, 0, 0, 100));
    EXPECT_FALSE(NotificationManager::Instance().ContainsNotifyId(4));
    EXPECT_TRUE(NotificationManager::Instance().ContainsNotifyId(7));
}

TEST_F(SummonScrollSceneTest, TheHeroicIconsFollowTheScrollCount) {
    struct Case {
        int64_t scrolls;
        bool oneScroll, oneGem, tenScroll, tenGem;
    };
    // The buttons for one and ten are judged separately: 9 scrolls pay for one draw but not for
    // ten, so one button shows the scroll icon while the other shows the gem. Exactly 10 is enough
    // for both.
    const Case cases[] = {
        {0, false, true, false, true}, {9, true, false, false, true}, {10, true, false, true, false}};
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        // Set before the status goes in, because the icons are chosen when the reply is handled.
        // The heroic countdown of 60 keeps the scroll button in use instead of the free one.
        GameContext::GetIntance().m_HeroicSummonScroll = c.scrolls;
        Numbers(DataSender::SUMMON_STATUS, Status(0, 60, 0, 100));
        SCOPED_TRACE(c.scrolls);
        EXPECT_EQ(Self("Canvas/PanelHeroicSummon/Button1Scroll/Icon"), c.oneScroll);
        EXPECT_EQ(Self("Canvas/PanelHeroicSummon/Button1Scroll/IconGem"), c.oneGem);
        EXPECT_EQ(Self("Canvas/PanelHeroicSummon/Button10Scroll/Icon"), c.tenScroll);
        EXPECT_EQ(Self("Canvas/PanelHeroicSummon/Button10Scroll/IconGem"), c.tenGem);
    }
}

TEST_F(SummonScrollSceneTest, TheGemPathConfirmsBeforeSendingSevenOrEight) {
    struct Case {
        const char* button;
        int64_t scrolls;
        int blocksAtPress;
        int64_t type;
        const char* text;
    };
    // Too few scrolls lead to gems: 0 for a single draw, 9 for ten. The third number is how many
    // touch blocks exist right after the press; the button for ten already puts one up before the
    // player confirms, the button for one does not.
    const Case cases[] = {{"Button1Scroll", 0, 0, 7, "Use 300 gems for 1"},
                          {"Button10Scroll", 9, 1, 8, "Use 2700 gems for 10"}};
    ASSERT_TRUE(Open());
    // The heroic buttons are pressed below, so their panel has to be the open one.
    scene->OnTabActive(0, SummonScrollScene::TAB_LEGEND_SUMMON);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameContext::GetIntance().m_HeroicSummonScroll = c.scrolls;
        Numbers(DataSender::SUMMON_STATUS, Status(60, 60, 0, 100));
        // The confirmed draw of the round before leaves its block behind. It is destroyed at once
        // so that the counts in this round start from zero.
        for (auto* block : engine::SceneObject::FindAll<PopupBlockTouch>())
            engine::DestroyImmediate(block->sceneObject());
        TakeSent();
        ASSERT_TRUE(Press(std::string("Canvas/PanelHeroicSummon/") + c.button));
        RunFrames(1);
        // Pressing the button must not spend gems yet; nothing may go out before the confirmation.
        EXPECT_TRUE(TakeSent().empty());
        EXPECT_EQ(static_cast<int>(engine::SceneObject::FindAll<PopupBlockTouch>().size()), c.blocksAtPress);
        const auto confirms = engine::SceneObject::FindAll<PopupBuyConfirm>();
        ASSERT_FALSE(confirms.empty());
        PopupBuyConfirm* confirm = confirms.back();
        EXPECT_EQ(confirm->m_TextMessage->text(), c.text);
        confirm->ButtonOkClick();
        RunFrames(1);
        // Confirming adds one more block to those from the press, which makes 1 for the single
        // draw and 2 for ten.
        EXPECT_EQ(static_cast<int>(engine::SceneObject::FindAll<PopupBlockTouch>().size()),
                  c.blocksAtPress + 1);
        auto sent = TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        // Exactly one message goes out, carrying the draw type alone: 7 for one and 8 for ten.
        EXPECT_EQ(sent[0], (std::pair<int, std::vector<int64_t>>{DataSender::SUMMON_PERFORM, {c.type}}));
    }
}

TEST_F(SummonScrollSceneTest, ScrollDrawsSendTheirTypeBehindABlock) {
    struct Case {
        const char* path;
        int64_t scrolls;
        int64_t type;
    };
    // The scroll counts are the smallest that pay for each heroic draw, 1 and 10; one fewer would
    // lead to the gem confirmation instead. The basic rows go out with a count of 0, so they don't
    // depend on heroic scrolls.
    const Case cases[] = {{"Canvas/PanelBasicSummon/Button1Free", 0, 1},
                          {"Canvas/PanelBasicSummon/Button10Scroll", 0, 3},
                          {"Canvas/PanelHeroicSummon/Button1Scroll", 1, 5},
                          {"Canvas/PanelHeroicSummon/Button10Scroll", 10, 6}};
    ASSERT_TRUE(Open());
    // The basic draw is free and the heroic one is not, which brings up the single-draw buttons
    // that the table presses.
    Numbers(DataSender::SUMMON_STATUS, Status(0, 60, 0, 100));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // No new status follows this change, so the press itself has to read the current count.
        GameContext::GetIntance().m_HeroicSummonScroll = c.scrolls;
        // The tab is taken from the path: a path with "Heroic" in it opens tab 2, the others tab
        // 1.
        scene->OnTabActive(0, std::string(c.path).find("Heroic") != std::string::npos ? 2 : 1);
        TakeSent();
        ASSERT_TRUE(Press(c.path));
        RunFrames(1);
        auto sent = TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].second, std::vector<int64_t>{c.type});
        EXPECT_TRUE(engine::SceneObject::FindFirst<PopupBlockTouch>());
    }
}

TEST_F(SummonScrollSceneTest, OnlyTabsOneToThreeChangeThePanels) {
    ASSERT_TRUE(Open());
    scene->OnTabActive(0, 2);
    EXPECT_TRUE(IsActive("Canvas/PanelHeroicSummon"));
    EXPECT_EQ(scene->idSpine, "3");
    // 0 and 4 lie just outside the range of tabs. They must leave both the panels and the
    // remembered tab 2 untouched.
    for (int ignored : {0, 4}) {
        scene->OnTabActive(0, ignored);
        EXPECT_EQ(scene->m_TabIdLast, 2);
        EXPECT_TRUE(IsActive("Canvas/PanelHeroicSummon"));
        EXPECT_FALSE(IsActive("Canvas/PanelBasicSummon"));
    }
    scene->OnTabActive(0, 3);
    EXPECT_TRUE(IsActive("Canvas/PanelSpecial"));
    EXPECT_EQ(scene->pathSpine, "Spine/Summoning/Orbs/Ruvo_portal2_SkeletonData");
}

TEST_F(SummonScrollSceneTest, OneHeroShowsOnlyThePresentationThenTheStatusFollows) {
    dbfixture::AddHero(5, 5, HeroFaction::FOREST, "Fern");
    Own(501, 5, 5, HeroFaction::FOREST);
    ASSERT_TRUE(Open());
    TakeSent();
    // The reward is one triple: 5, the owned id 501 and the hero key 5.
    Numbers(DataSender::SUMMON_PERFORM, {5, 501, 5});
    // The checks at 0.45 and 0.55 seconds close in on the moment the presentation appears, at
    // about half a second.
    RunFor(0.45f);
    EXPECT_TRUE(Presentations().empty());
    RunFor(0.1f);
    ASSERT_EQ(Presentations().size(), 1u);
    EXPECT_EQ(Presentations()[0]->hm->m_HeroId, 501);
    EXPECT_FALSE(engine::SceneObject::FindFirst<PopupShowBonusEffect2>());
    // Between 0.55 and 0.70 seconds the count goes from 1 to 2: the scene asks for the status
    // again shortly after the presentation has come up.
    EXPECT_EQ(Count(DataSender::SUMMON_STATUS), 1);
    RunFor(0.15f);
    EXPECT_EQ(Count(DataSender::SUMMON_STATUS), 2);
}

TEST_F(SummonScrollSceneTest, TenHeroesWithTwoFiveStarsPauseTheRevealTwice) {
    dbfixture::AddHero(3, 3, HeroFaction::SHADOW);
    dbfixture::AddHero(5, 5, HeroFaction::FOREST);
    std::vector<int64_t> reward;
    for (int i = 0; i < 10; ++i) {
        // Five-star heroes sit at places 2 and 7, so cards come before, between and after the two
        // pauses. Place 2 adds the triple 5, 602, 5 and place 3 adds 5, 603, 3.
        const bool five = i == 2 || i == 7;
        Own(600 + i, five ? 5 : 3, five ? 5 : 3, five ? HeroFaction::FOREST : HeroFaction::SHADOW);
        reward.insert(reward.end(), {5, 600 + i, five ? 5 : 3});
    }
    ASSERT_TRUE(Open());
    Numbers(DataSender::SUMMON_PERFORM, reward);
    int pauses = 0;
    // Allows up to ten seconds in quarter steps and ends early at a third pause, which would then
    // fail the check for two.
    for (int step = 0; step < 40 && pauses < 3; ++step) {
        RunFor(0.25f);
        if (!Presentations().empty()) {
            ++pauses;
            EXPECT_EQ(Presentations()[0]->hm->m_Star, 5);
            CloseShown();
        }
    }
    EXPECT_EQ(pauses, 2);
    auto* reveal = engine::SceneObject::FindFirst<PopupShowBonusEffect2>();
    ASSERT_TRUE(reveal);
    // The reveal must have turned over all ten cards, so it also went on after the second pause
    // was closed.
    EXPECT_EQ(reveal->m_CountFlipItem, 10);
}

TEST_F(SummonScrollSceneTest, TheEnergyDrawShowsTheNewEnergyWithoutStoringIt) {
    dbfixture::AddHero(5, 5, HeroFaction::FOREST);
    Own(700, 5, 5, HeroFaction::FOREST);
    ASSERT_TRUE(Open());
    Numbers(DataSender::SUMMON_STATUS, Status(0, 0, 100, 100));
    TakeSent();
    // Here the new energy, 0, stands in front of the reward triple.
    Numbers(DataSender::SUMMON_ENERGY, {0, 5, 700, 5});
    EXPECT_EQ(TextOf("Canvas/GroupEnergy/TextEnergy"), "0/100");
    EXPECT_FLOAT_EQ(Energy(), 0.0f);
    EXPECT_FALSE(Full());
    // The text and the bar show the new value, but the stored energy is still the 100 of the last
    // status, and just a status reply is expected to change it.
    EXPECT_EQ(scene->m_CurrentEnergy, 100);
    // Unlike a scroll draw of one hero, which goes straight to the presentation, the energy draw
    // opens the reveal for a single hero too.
    EXPECT_TRUE(engine::SceneObject::FindFirst<PopupShowBonusEffect2>());
    RunFor(0.5f);
    EXPECT_EQ(Count(DataSender::SUMMON_STATUS), 1);
}

TEST_F(SummonScrollSceneTest, ThePresentationCloseIsInertForHalfASecond) {
    dbfixture::AddHero(5, 5, HeroFaction::FOREST);
    auto hero = Own(800, 5, 5, HeroFaction::FOREST);
    PopupSummonHeroes* popup = PopupSummonHeroes::ShowUp(hero);
    ASSERT_TRUE(popup);
    int closed = 0;
    // The callback holds a reference to the local counter, so the popup has to be gone before the
    // test returns; the last check confirms that it is.
    popup->m_CloseClickCb = [&closed] { ++closed; };
    RunFor(0.3f);
    // At about 0.3 seconds the close must neither run the callback nor remove the popup.
    popup->OnButtonClose();
    RunFrames(1);
    EXPECT_EQ(closed, 0);
    ASSERT_EQ(Presentations().size(), 1u);
    // Brings the total to a little over 0.6 seconds, past the lock, so the same call now closes
    // the popup and runs the callback once.
    RunFor(0.3f);
    Presentations()[0]->OnButtonClose();
    RunFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Presentations().empty());
}

TEST_F(SummonScrollSceneTest, TheSpecialTabDrawsAbyssAndItsFreeButtonToasts) {
    ASSERT_TRUE(Open());
    scene->OnTabActive(0, SummonScrollScene::TAB_SPECIAL_SUMMON);
    TakeSent();
    // Uses the orb scene's message and not SUMMON_PERFORM: the word "abyss" with a count of 10. No
    // faction has to be picked on this tab.
    ASSERT_TRUE(Press("Canvas/PanelSpecial/ButtonX10"));
    RunFrames(1);
    auto orbs = SentPayloads(DataSender::HERO_PROPHET_SUMMON);
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_EQ(orbs[0].aString(), std::vector<std::string>{"abyss"});
    EXPECT_EQ(orbs[0].aLong(), std::vector<int64_t>{10});
    // This button leads to no draw; the press is answered with a toast.
    ASSERT_TRUE(Press("Canvas/PanelSpecial/ButtonFree"));
    EXPECT_EQ(Toast::LastText(), "Comming Soon");
}

}  // namespace

namespace {

// Checks which skills the presentation shows, using a small skill table and one hero that has a
// ten-star form. The hero, the rows and the link between the two forms must be in place before a
// test asks for skills, since a missing form changes the result to an unknown skill.
class PresentationSkillsTest : public summontest::SummonFixture {
protected:
    void SetUp() override {
        SummonFixture::SetUp();
        skillfixture::PutSkillRows();
        // Hero 7's 10-star form 70 wears the ear gene's skill 150 second.
        auto ten = skillfixture::Hero();
        ten->m_HeroKey = 70;
        ten->genHat = 50;
        ten->m_Star = 10;
        DbManager::GetInstance().m_ListHeroModel.push_back(ten);
        // Links key 7 to key 70. The lookup of the ten-star form depends on this row; a key
        // without one, such as 8 below, finds no form.
        dbfixture::AddStarLink(0, 0, 7, 70);
    }
};

TEST_F(PresentationSkillsTest, LevelThreeBelowTenStarsTakesTheTenStarSkillAndLockedOnesSayWhen) {
    auto hero = skillfixture::Hero();
    hero->m_Star = 7;
    hero->m_Tier = 0;
    const auto skills = SkillInfo::LoadHeroSkills(*hero);
    struct Case {
        size_t index;
        std::string name;
        bool locked;
    };
    // At 7 stars skill 1 plays at level 3; skills 1-3 unlock at tier 1.
    const Case cases[] = {{0, "Skill 110", false}, {1, "Skill 150", true}, {2, "Skill 130", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const auto shown = PopupSummonHeroes::SkillShown(*hero, c.index, skills);
        // The skill at index 1 comes from the ten-star form and not from the list passed in, while
        // the other two come from that list.
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->m_SkillName, c.name);
        // Comparing the prefix test with the flag works both ways: locked skills must begin with
        // the unlock line, and the open one must not.
        EXPECT_EQ(shown->m_SkillDesc.starts_with("<color=#e1450e>Unlocks at tier 1</color>\n"), c.locked);
    }
    // The index is one past the four skills, and the answer is an empty result, not a fallback
    // skill.
    EXPECT_FALSE(PopupSummonHeroes::SkillShown(*hero, 4, skills));
    // Without a 10-star form the level-3 skill stays unknown.
    hero->m_HeroKey = 8;
    // The skill list is still the one loaded under key 7, so the changed name can only come from
    // the failed lookup of the ten-star form.
    EXPECT_EQ(PopupSummonHeroes::SkillShown(*hero, 1, skills)->m_SkillName, "Unknown");
}

TEST_F(PresentationSkillsTest, ASkillWithoutARowHidesItsButton) {
    auto hero = skillfixture::Hero();
    // No skill row belongs to this gene, which leaves the fourth skill without anything to show.
    hero->genEye = 99;
    hero->m_Star = 5;
    PopupSummonHeroes* popup = PopupSummonHeroes::ShowUp(hero);
    ASSERT_TRUE(popup);
    RunFrames(2);
    // The list keeps its four buttons; the one without a skill is switched off and not removed, so
    // the places of the others don't shift.
    ASSERT_EQ(popup->m_LstSkillButton.size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(popup->m_LstSkillButton[i]->activeSelf()) << i;
    EXPECT_FALSE(popup->m_LstSkillButton[3]->activeSelf());
    EXPECT_EQ(TextOf("Canvas/PopupSummonHeroes(Clone)/Content/GroupHeroInfo/TextHeroName"), "Mina");
}

}  // namespace
