// The hero picker: marks on the caller's own heroes (earlier picks, the maximum), the minimum on OK,
// OK and close without callbacks, the locked hero freed only by the unlock confirmation, the empty
// state and the recommendation buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/PopupId.h"
#include "heroes/pickers/PickerFixture.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "home/HubEntries.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/StaticData.h"

namespace {

using pickerfixture::Hero;
using pickerfixture::Marks;

// The popup is a clone placed under the canvas, so all widget paths below start from this name.
// Only one picker is open at a time, which keeps the path unambiguous.
const std::string kPopup = "Canvas/PopupSelectHero(Clone)";

class PopupSelectHeroTest : public pickerfixture::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // These texts are what the later checks compare with: the title, the two parts of the
        // unlock message and the toast of the recommendation buttons.
        UseWords({{"LBL_HERO", "Heroes"},
                  {"MSG_ALTAR_SCENE_DESC_UNLOCK_HERO", "Unlock to use"},
                  {"MSG_SAILOR_LOCKED", "Locked in list"},
                  {"LBL_COMING_SOON", "Coming Soon"}});
    }
    // The ids start at 9000000001, beyond what 32 bits can hold, so an id cut short on its way
    // through the picker would no longer match its hero.
    PopupSelectHero::HeroList Heroes(int n) {
        PopupSelectHero::HeroList heroes;
        for (int i = 1; i <= n; ++i) heroes.push_back(Hero(9000000000LL + i));
        return heroes;
    }
    // Finds the cell by hero id, so the tests do not depend on the grid's order. The assertion
    // ends only this helper; the calling test goes on and fails at its next check.
    void ClickHero(PopupSelectHero* picker, int64_t id) {
        HeroHeadClickable* head = HeadOf(picker->m_PoolHeroes.get(), id);
        ASSERT_NE(head, nullptr) << id;
        head->OnHeroClick();
    }
};

TEST_F(PopupSelectHeroTest, EarlierPicksAreMarkedOnTheCallersHeroesAfterATenthOfASecond) {
    auto heroes = Heroes(3);
    heroes[1]->m_ExtraTag = 7;  // a mark from elsewhere is overwritten
    PopupSelectHero* picker = PopupSelectHero::ShowUp(heroes, {heroes[2]->m_HeroId}, 5, false);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(TextOf(kPopup + "/Content/TextTitle"), "Heroes");
    // After two frames the grid must still be empty, because the picker fills it with a short
    // delay. Tests that click heroes therefore wait half a second first.
    RunFrames(2);
    EXPECT_TRUE(picker->m_PoolHeroes->getListGoCellActive().empty());
    RunFor(0.5f);
    // The marks are read from the caller's own objects: 1 means picked and -1 not picked. The
    // earlier 7 has become -1, so opening the picker overwrites every mark.
    EXPECT_EQ(Marks(heroes), (std::vector<int>{-1, -1, 1}));
    EXPECT_TRUE(HeadOf(picker->m_PoolHeroes.get(), heroes[2]->m_HeroId)->IsChecked());
    EXPECT_FALSE(HeadOf(picker->m_PoolHeroes.get(), heroes[0]->m_HeroId)->IsChecked());
}

TEST_F(PopupSelectHeroTest, TicksRespectTheMaximumAndOkTheMinimum) {
    struct Case {
        const char* name;
        int max;
        int min;
        std::vector<int> clicks;  // hero positions, in order
        std::vector<int> marks;
        bool closes;              // OK hands the picks over and closes, else toasts
        std::vector<int> handed;  // positions handed to the callback
    };
    // In the second case, clicks 0 and 1 fill both places, clicking 0 again frees one and 2 takes
    // it, which leaves 1 and 2. In the third case the clicks are 2 then 0, yet 0 and 2 are handed
    // over, since the picks are collected in list order.
    const Case cases[] = {
        {"third refused at two", 2, 0, {0, 1, 2}, {1, 1, -1}, true, {0, 1}},
        {"unmarking frees a place", 2, 0, {0, 1, 0, 2}, {-1, 1, 1}, true, {1, 2}},
        {"list order, not click order", 3, 0, {2, 0}, {1, -1, 1}, true, {0, 2}},
        {"below the minimum", 3, 2, {1}, {-1, 1, -1}, false, {}},
        {"minimum met", 3, 2, {1, 2}, {-1, 1, 1}, true, {1, 2}},
        {"nothing picked, no minimum", 3, 0, {}, {-1, -1, -1}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto heroes = Heroes(3);
        // The Ref turns false once the popup is destroyed, so it can be tested after OK, when a
        // plain pointer could not be used any more.
        engine::Ref<PopupSelectHero> picker(PopupSelectHero::ShowUp(heroes, c.max));
        picker->m_MinSelectedRequire = c.min;
        std::vector<int64_t> handed;
        bool called = false;
        // The callback refers to locals of this pass, so the popup must not outlive it. OK closes
        // it in most cases, and the refused case destroys it by hand below.
        picker->SetHeroesDidSelectCallback([&](const PopupSelectHero::HeroList& picked) {
            called = true;
            for (const auto& h : picked) handed.push_back(h->m_HeroId);
        });
        RunFor(0.5f);
        for (int i : c.clicks) ClickHero(picker.get(), heroes[i]->m_HeroId);
        EXPECT_EQ(Marks(heroes), c.marks);
        picker->ButtonOkClick();
        RunFrames(1);
        EXPECT_EQ(called, c.closes);
        EXPECT_EQ(static_cast<bool>(picker), !c.closes);
        std::vector<int64_t> expected;
        for (int i : c.handed) expected.push_back(heroes[i]->m_HeroId);
        EXPECT_EQ(handed, expected);
        if (!c.closes) {
            // The toast names the minimum set above, 2 in the one case that is refused.
            EXPECT_EQ(Toast::LastText(), "Please select at least 2 Kestrow");
            engine::DestroyImmediate(picker->sceneObject());
        }
        // The marks stay on the caller's heroes after the popup is gone.
        EXPECT_EQ(Marks(heroes), c.marks);
    }
}

TEST_F(PopupSelectHeroTest, OkWithoutACallbackClosesAndCloseRunsItsCallbackAfterwards) {
    auto heroes = Heroes(2);
    engine::Ref<PopupSelectHero> picker(PopupSelectHero::ShowUp(heroes, 2));
    picker->m_MinSelectedRequire = 2;  // not looked at without a callback
    RunFor(0.5f);
    ASSERT_TRUE(Click(kPopup + "/Content/ButtonOk"));
    RunFrames(1);
    EXPECT_FALSE(picker);
    EXPECT_EQ(Toast::LastText(), "");

    // A second picker is opened for the close button, which must run the close callback and leave
    // the selection callback alone.
    engine::Ref<PopupSelectHero> again(PopupSelectHero::ShowUp(heroes, 2));
    bool picked = false, closed = false;
    again->SetHeroesDidSelectCallback([&](const PopupSelectHero::HeroList&) { picked = true; });
    again->SetCloseClickCallback([&] { closed = true; });
    RunFor(0.5f);
    ASSERT_TRUE(Click(kPopup + "/Content/ButtonClose"));
    RunFrames(1);
    EXPECT_FALSE(again);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(picked);
}

TEST_F(PopupSelectHeroTest, ALockedHeroIsTickedOnlyAfterTheUnlockConfirmation) {
    auto heroes = Heroes(2);
    heroes[0]->m_LockedInList = true;
    // The last argument turns on the lock check; the overload without it, used in the next test,
    // ignores the lock.
    PopupSelectHero* picker = PopupSelectHero::ShowUp(heroes, {}, 2, true);
    RunFor(0.5f);
    HeroHeadClickable* head = HeadOf(picker->m_PoolHeroes.get(), heroes[0]->m_HeroId);
    ASSERT_TRUE(head->IsLocked());
    EXPECT_FALSE(HeadOf(picker->m_PoolHeroes.get(), heroes[1]->m_HeroId)->IsLocked());

    // This click only opens the confirmation. The mark stays at -1 until the server has answered
    // and the hero is clicked again.
    head->OnHeroClick();
    RunFrames(2);
    EXPECT_EQ(heroes[0]->m_ExtraTag, -1);
    const std::string confirm = "Canvas/PopupUnlockHeroConfirm(Clone)";
    EXPECT_EQ(TextOf(confirm + "/Content/TextMessage"),
              "Locked in list\n<color=#E32C2C>Unlock to use</color>");
    ASSERT_TRUE(Click(confirm + "/Content/ButtonUnlock"));
    RunFrames(2);
    // Exactly one request may go out, and it names just this hero.
    ASSERT_EQ(SentPayloads(DataSender::HERO_UNLOCK_ALL).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::HERO_UNLOCK_ALL)[0].aLong(),
              (std::vector<int64_t>{heroes[0]->m_HeroId}));
    EXPECT_TRUE(heroes[0]->IsHeroLock());  // nothing changes before the reply

    // An empty reply is enough to unlock: the picker must know by itself which hero it asked for.
    Deliver(DataSender::HERO_UNLOCK_ALL, NetworkController::Selialize(pbdson::CommonVector{}));
    RunFrames(1);
    EXPECT_FALSE(heroes[0]->IsHeroLock());
    // The cell is looked up again because the reply may have refreshed the grid.
    head = HeadOf(picker->m_PoolHeroes.get(), heroes[0]->m_HeroId);
    EXPECT_FALSE(head->IsLocked());
    head->OnHeroClick();
    EXPECT_EQ(heroes[0]->m_ExtraTag, 1);
    EXPECT_TRUE(head->IsChecked());
}

TEST_F(PopupSelectHeroTest, LockedHeroesAreOfferedFreelyUnlessAsked) {
    auto heroes = Heroes(1);
    heroes[0]->m_LockedInList = true;
    PopupSelectHero* picker = PopupSelectHero::ShowUp(heroes, 1);
    RunFor(0.5f);
    HeroHeadClickable* head = HeadOf(picker->m_PoolHeroes.get(), heroes[0]->m_HeroId);
    // The hero is locked in the data, but its cell does not show it, and one click marks it
    // without a confirmation.
    EXPECT_FALSE(head->IsLocked());
    head->OnHeroClick();
    EXPECT_EQ(heroes[0]->m_ExtraTag, 1);
}

TEST_F(PopupSelectHeroTest, AnEmptyListOffersTheRecommendationsWhichAnswerComingSoonHere) {
    StaticData::m_CurrFusingHero = 0;
    StaticData::m_CurrentQuestId = 50;  // past the fusion gate
    PopupSelectHero* picker = PopupSelectHero::ShowUp({}, 3);
    // The fusion button passes this key on. The static field starts at 0, so finding 5123 there
    // later shows that the click put it there.
    picker->m_heroKeySelected = 5123;
    RunFor(0.5f);
    EXPECT_TRUE(Shows(kPopup + "/Content/GroupNoHeroes"));
    EXPECT_FALSE(Shows(kPopup + "/Content/GroupHeroes"));

    ASSERT_TRUE(Click(kPopup + "/Content/GroupNoHeroes/ButtonSummon"));
    EXPECT_EQ(Toast::LastText(), "Coming Soon");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             std::string(HubEntries::kNotAvailableLog) + "SummonScrollScene"));
    // Cleared first, so the popup id found after the click can only come from the shop button. The
    // picker stays open through all three clicks, as each one finds its button under the same
    // path.
    StaticData::m_PopupIdOpenWhenLoadSceneFix = PopupId::PopupNone;
    ASSERT_TRUE(Click(kPopup + "/Content/GroupNoHeroes/ButtonShop"));
    EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupShopHome);
    ASSERT_TRUE(Click(kPopup + "/Content/GroupNoHeroes/ButtonFusion"));
    EXPECT_EQ(StaticData::m_CurrFusingHero, 5123);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             std::string(HubEntries::kNotAvailableLog) + "FusingHeroScene"));
}

}  // namespace
