// The altar and its idols on the live trial scene: the synchronous chain idol -> 20/21 -> altar -> 25
// -> scene -> 26 -> counters, selection, healing on the server's word, 657 in every open popup
// without events, the blessing toasts, the badge purchase cap, and the blessings' explanations.
#include <gtest/gtest.h>

#include <any>

#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroHeadUI.h"
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/GroupBottomLeft.h"
#include "modes/trial/PopupAlstarsOfTrial.h"
#include "modes/trial/PopupIdolOfBlessing.h"
#include "modes/trial/PopupIdolOfHealing.h"
#include "modes/trial/PopupIdolOfRevival.h"
#include "modes/trial/PopupInfomation.h"
#include "modes/trial/TrialSceneFixture.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

namespace {

using trialtest::Hero;

// Counts the bus events of one id.
class EventCounter : public IR7UIEventHandler {
public:
    // Keeps the ids in arrival order, so a test can compare the whole sequence as well as check
    // that nothing was raised.
    void ProcessR7Event(const R7EventData& e) override { ids.push_back(e.m_EventId); }
    int Count(int id) const { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }
    std::vector<int> ids;
};

// Puts the altar popup on a running trial scene. The scene, altar, idols and counters are the real
// ones and the server's replies are scripted: a test opens popups through their click handlers,
// delivers a reply and reads the fields and labels it changed.
class TrialAltarTest : public TrialSceneFixture {
protected:
    // Heroes are given as id, key and health percent. Hero 1 is at full health, 3 and 4 are hurt
    // at 57 and 30, and 2 and 5 are at 0, so the full-health, healing and revival lists get one,
    // two and two heroes. In the badge numbers the first is the badge count, the fourth the
    // healing fee and the last three the turns of rage, rock and storm, so the default gives only
    // rock a turn.
    BraveTrialSceneNew* Open(std::vector<int32_t> badges = {20, 10, 5, 3, 6, 0, 1, 0}) {
        BraveTrialSceneNew* scene = EnterWith(trialtest::Status(
            8, 15, {Hero(1, 1, 100), Hero(2, 2, 0), Hero(3, 3, 57), Hero(4, 4, 30), Hero(5, 5, 0)},
            std::move(badges)));
        if (!scene) return nullptr;
        // Comes after the status, because the altar works on the badge numbers and hero lists that
        // the status gave the scene.
        scene->ButtonAlstarOfTrialClick();
        RunFrames(1);
        return scene;
    }
    // Searches the scene again on each call, so no pointer is kept across a popup that closes.
    static PopupAlstarsOfTrial* Altar() { return engine::SceneObject::FindFirst<PopupAlstarsOfTrial>(); }
    static GroupBottomLeft* Group() { return engine::SceneObject::FindFirst<GroupBottomLeft>(); }
    // Packs the numbers into one vector message and delivers it as the answer to the request of
    // that id. The changes are in place when it returns, so the tests read them without running a
    // frame.
    void Reply(int id, std::vector<int64_t> v) {
        Deliver(id, trialtest::Bytes(trialtest::Longs(std::move(v))));
    }
    // Keeps the list's order, so comparing the result also checks where a hero was put.
    static std::vector<int64_t> Ids(const std::vector<std::shared_ptr<HeroModel>>& list) {
        std::vector<int64_t> ids;
        for (const auto& h : list) ids.push_back(h->m_HeroId);
        return ids;
    }
};

TEST_F(TrialAltarTest, TheAltarWorksOnTheScenesOwnObjects) {
    BraveTrialSceneNew* scene = Open();
    ASSERT_NE(scene, nullptr);
    PopupAlstarsOfTrial* altar = Altar();
    ASSERT_NE(altar, nullptr);
    // These compare pointers, not contents: the altar must hold the scene's own badge numbers and
    // lists. With copies, a reply applied to one would leave the other with old values.
    EXPECT_EQ(altar->badgeInfo, scene->badgeInfo);
    EXPECT_EQ(altar->lstHealing, scene->m_LstBraveHeroModelHealing);
    EXPECT_EQ(altar->lstRiveval, scene->m_LstBraveHeroModelRiveval);
    EXPECT_EQ(altar->numberBadge->text(), "20");
    EXPECT_TRUE(altar->imageBadge->sceneObject()->activeSelf());
    // The scene's first status told the counters.
    EXPECT_EQ(Group()->turnRock, 1);
    // The turns are 0, 1 and 0, so rock's is the one lit icon, the health one, while a count of
    // zero shows the Off object in place of the normal one.
    EXPECT_TRUE(Group()->iconHealth->activeSelf());
    EXPECT_FALSE(Group()->iconStrength->activeSelf());
    EXPECT_TRUE(Group()->iconStrengthOff->activeSelf());
}

TEST_F(TrialAltarTest, SelectionTogglesAndReopeningClearsIt) {
    ASSERT_NE(Open(), nullptr);
    Altar()->IdleOfRevivalClick();
    RunFrames(1);
    auto* idol = engine::SceneObject::FindFirst<PopupIdolOfRevival>();
    ASSERT_NE(idol, nullptr);
    // Heroes 2 and 5, the two at 0 percent.
    ASSERT_EQ(idol->lstRevival->size(), 2u);
    // Both this reference and the head below lead to the list's own hero, so the tag that OnSelect
    // writes can be read straight off the model.
    HeroModel& first = *idol->lstRevival->front();
    HeroHeadClickable head;
    head.m_HeroModel = idol->lstRevival->front();
    idol->OnSelect(&head);
    EXPECT_EQ(idol->HERO_ID, first.m_HeroId);
    EXPECT_EQ(first.m_ExtraTag, 1);
    // A second tap on the same hero undoes the first: HERO_ID and the model's tag both go back to
    // -1, the value for no selection.
    idol->OnSelect(&head);
    EXPECT_EQ(idol->HERO_ID, -1);
    EXPECT_EQ(first.m_ExtraTag, -1);
    // Nothing selected: the button sends nothing.
    idol->OnClickHead();
    RunFrames(1);
    EXPECT_EQ(Count(DataSender::BRAVE_NEW_REVIVE_HERO), 0);

    // The popup is destroyed with a hero still selected. The tag sits on the model and not on the
    // popup, so the reopened idol has to clear it; otherwise a hero would look chosen while
    // HERO_ID is -1.
    idol->OnSelect(&head);
    engine::Destroy(idol->sceneObject());
    // Lets the destruction finish, so that the search below finds the new popup and not the old
    // one.
    RunFrames(1);
    Altar()->IdleOfRevivalClick();
    RunFrames(1);
    auto* again = engine::SceneObject::FindFirst<PopupIdolOfRevival>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->HERO_ID, -1);
    for (const auto& hero : *again->lstRevival) EXPECT_EQ(hero->m_ExtraTag, -1);
}

TEST_F(TrialAltarTest, AHealingTravelsIdolAltarSceneAndCountersBeforeTheReplyReturns) {
    // Two rage turns, no rock turns and one storm turn, so a mix-up of the three counters would
    // show in the checks at the end.
    BraveTrialSceneNew* scene = Open({20, 10, 5, 3, 6, 2, 0, 1});
    ASSERT_NE(scene, nullptr);
    Altar()->IdleOfHealingClick();
    RunFrames(1);
    auto* idol = engine::SceneObject::FindFirst<PopupIdolOfHealing>();
    ASSERT_NE(idol, nullptr);
    EXPECT_EQ(idol->feeHeal->text(), "3");
    HeroHeadClickable head;
    head.m_HeroModel = idol->lstHealing->front();
    // Taken now because the reply moves this hero out of lstHealing, after which front() gives
    // another.
    const int64_t healed = head.m_HeroModel->m_HeroId;
    idol->OnSelect(&head);
    idol->OnClickHead();
    RunFrames(1);
    ASSERT_EQ(SentPayloads(DataSender::BRAVE_NEW_HEAL_HERO).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::BRAVE_NEW_HEAL_HERO)[0].aLong(), (std::vector<int64_t>{healed}));

    EventCounter events;
    // The handler is a local object, so it has to leave the bus before the test ends. Removing it
    // right after the reply also keeps later events out of the record.
    R7UIEventController::Instance().RegisterHandler(&events);
    // ShownCount runs on over all toasts, so only the difference across the reply tells how many
    // it raised.
    const int toasts = Toast::ShownCount();
    // The reply holds the badges left and the next healing fee, 17 and 4. It names no hero: which
    // one was healed comes from the selection still held in the idol's HERO_ID.
    Reply(DataSender::BRAVE_NEW_HEAL_HERO, {17, 4});
    R7UIEventController::Instance().RemoveHandler(&events);
    // Each step is delivered inside the one before it, so the last listener hears the innermost first.
    EXPECT_EQ(events.ids, (std::vector<int>{R7EventId::BRAVE_NEW_NUMBER_TURN_IN_SCENE,
                                            R7EventId::BRAVE_NEW_TRIAL, R7EventId::BRAVE_NEW_HEALING}));
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    // The fixture's word followed by the static name, for example Healed Hero3 for key 3.
    EXPECT_EQ(Toast::LastText(), "Healed Hero" + std::to_string(head.m_HeroModel->m_HeroKey));
    EXPECT_EQ(scene->badgeInfo->number, 17);
    EXPECT_EQ(scene->badgeInfo->feeHeal, 4);
    EXPECT_EQ(idol->feeHeal->text(), "4");
    EXPECT_EQ(Altar()->numberBadge->text(), "17");
    // The reply carries no health, so the client itself raises the hero to its maximum.
    EXPECT_EQ(head.m_HeroModel->mp_Hp, head.m_HeroModel->mp_HpMax);
    // The healed hero goes behind hero 1, who was at full health from the start.
    EXPECT_EQ(Ids(*scene->m_LstBraveHeroModelFullHp), (std::vector<int64_t>{1, healed}));
    EXPECT_EQ(idol->lstHealing->size(), 1u);
    // The selection is cleared too, as the hero it named has left the list.
    EXPECT_EQ(idol->HERO_ID, -1);
    // The line-up list was recomposed: five heroes, the healed one among the living.
    EXPECT_EQ(scene->m_LstBraveHeroModel->size(), 5u);
    EXPECT_EQ(Group()->turnRage, 2);
    EXPECT_EQ(Group()->turnStorm, 1);
}

TEST_F(TrialAltarTest, ARevivalOfAHeroNoLongerListedUpdatesOnlyTheNumbers) {
    BraveTrialSceneNew* scene = Open();
    ASSERT_NE(scene, nullptr);
    Altar()->IdleOfRevivalClick();
    RunFrames(1);
    auto* idol = engine::SceneObject::FindFirst<PopupIdolOfRevival>();
    ASSERT_NE(idol, nullptr);
    // Set by hand to an id that no hero has, as if the selected hero had left the list before the
    // answer came. The 14 and 8 are still taken over as badge count and revival fee, but no hero
    // may move, so the lists stay at two and one.
    idol->HERO_ID = 999;
    Reply(DataSender::BRAVE_NEW_REVIVE_HERO, {14, 8});
    EXPECT_EQ(scene->badgeInfo->number, 14);
    EXPECT_EQ(scene->badgeInfo->feeRevive, 8);
    EXPECT_EQ(scene->m_LstBraveHeroModelRiveval->size(), 2u);
    EXPECT_EQ(scene->m_LstBraveHeroModelFullHp->size(), 1u);
}

TEST_F(TrialAltarTest, ShortRepliesAreLoggedAndChangeNothing) {
    BraveTrialSceneNew* scene = Open();
    ASSERT_NE(scene, nullptr);
    Altar()->IdleOfHealingClick();
    Altar()->IdleOfBlessingClick();
    RunFrames(1);
    // A copy by value: badgeInfo is one shared object that replies change in place, so a pointer
    // would show the new numbers on both sides of the comparison.
    const BadgeInfo before = *scene->badgeInfo;
    const int64_t gems = GameContext::GetIntance().m_Gem;
    EventCounter events;
    R7UIEventController::Instance().RegisterHandler(&events);
    // Each of these answers needs two numbers and gets one. Taking over the 5 before checking the
    // length would already change the badge count or the gems.
    for (int id : {DataSender::BRAVE_NEW_BUY_BADGE, DataSender::BRAVE_NEW_HEAL_HERO,
                   DataSender::BRAVE_NEW_REVIVE_HERO})
        Reply(id, {5});
    // A blessing answer has four numbers, the badge count and three turn counts; the last is left
    // out here.
    Reply(DataSender::BRAVE_NEW_BUFF, {5, 1, 1});
    R7UIEventController::Instance().RemoveHandler(&events);
    EXPECT_TRUE(events.ids.empty());
    EXPECT_EQ(scene->badgeInfo->number, before.number);
    EXPECT_EQ(scene->badgeInfo->bless1, before.bless1);
    EXPECT_EQ(GameContext::GetIntance().m_Gem, gems);
}

TEST_F(TrialAltarTest, BuyingBadgesRedrawsEveryOpenPopupWithoutEvents) {
    BraveTrialSceneNew* scene = Open();
    ASSERT_NE(scene, nullptr);
    // All three idols are open at once besides the altar, so one reply has to reach four labels.
    Altar()->IdleOfHealingClick();
    Altar()->IdleOfRevivalClick();
    Altar()->IdleOfBlessingClick();
    RunFrames(1);
    EventCounter events;
    R7UIEventController::Instance().RegisterHandler(&events);
    // The gems left, then the new badge count.
    Reply(DataSender::BRAVE_NEW_BUY_BADGE, {640, 42});
    R7UIEventController::Instance().RemoveHandler(&events);
    EXPECT_TRUE(events.ids.empty());
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 640);
    EXPECT_EQ(scene->badgeInfo->number, 42);
    EXPECT_EQ(Altar()->numberBadge->text(), "42");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupIdolOfHealing>()->badgeNumber->text(), "42");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupIdolOfRevival>()->badgeNumber->text(), "42");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupIdolOfBlessing>()->numberBadge->text(), "42");
}

TEST_F(TrialAltarTest, TheBadgePurchaseIsCappedAtFiveHundredAndAtTheGems) {
    struct Case {
        int64_t gems;
        int64_t price;
        int most;
    };
    // The limit is the smaller of 500 and the gems divided by the price, rounded down: 100000 / 10
    // is 10000 and is cut to 500, while 95 / 10 gives 9.
    for (const Case& c : {Case{100000, 10, 500}, Case{95, 10, 9}}) {
        ASSERT_NE(Open(), nullptr);
        // Gems and price are set before the click, because the purchase popup works out its limit
        // from them.
        GameContext::GetIntance().m_Gem = c.gems;
        Altar()->badgeInfo->feeBuy = c.price;
        Altar()->ClickButtonAddBadge();
        RunFrames(1);
        auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->m_Limit, c.most) << c.gems;
        ASSERT_TRUE(buy->m_InputNumberItem);
        // Asks for more than either limit allows. The entry has to be brought down before it is
        // sent: the payload must hold the limit and not the typed number.
        buy->m_InputNumberItem->SetText("100000");
        buy->OnEndEdit();
        buy->ButtonBuyClick();
        RunFrames(1);
        const auto sent = SentPayloads(DataSender::BRAVE_NEW_BUY_BADGE);
        ASSERT_FALSE(sent.empty());
        // The record can hold the requests of both rounds, so the last one is read, which is this
        // round's.
        EXPECT_EQ(sent.back().aLong(), (std::vector<int64_t>{c.most})) << c.gems;
    }
}

TEST_F(TrialAltarTest, TheBlessingToastsEachRaiseInOrderAndNoneForEqualCounts) {
    BraveTrialSceneNew* scene = Open({20, 10, 5, 3, 6, 1, 1, 1});
    ASSERT_NE(scene, nullptr);
    Altar()->IdleOfBlessingClick();
    RunFrames(1);
    auto* idol = engine::SceneObject::FindFirst<PopupIdolOfBlessing>();
    ASSERT_NE(idol, nullptr);
    idol->OnClickBless();
    RunFrames(1);
    EXPECT_EQ(Count(DataSender::BRAVE_NEW_BUFF), 1);

    int toasts = Toast::ShownCount();
    // All three counts equal the old ones, so only the badge count changes and no toast appears.
    Reply(DataSender::BRAVE_NEW_BUFF, {15, 1, 1, 1});
    EXPECT_EQ(Toast::ShownCount(), toasts);

    toasts = Toast::ShownCount();
    // Against 1, 1 and 1, rage rises by two and storm by one while rock stays. That makes two
    // toasts, one for each raised blessing and not for each turn, with storm's last.
    Reply(DataSender::BRAVE_NEW_BUFF, {10, 3, 1, 2});
    EXPECT_EQ(Toast::ShownCount(), toasts + 2);
    EXPECT_EQ(Toast::LastText(), "Storm +1");
    EXPECT_EQ(idol->numberRage->text(), "3");
    EXPECT_EQ(scene->badgeInfo->number, 10);
    EXPECT_EQ(Altar()->numberBadge->text(), "10");
    EXPECT_EQ(Group()->turnRage, 3);
    EXPECT_EQ(Group()->turnStorm, 2);
}

TEST_F(TrialAltarTest, ZeroTurnsLookGreyInTheIdolAndTheCounters) {
    BraveTrialSceneNew* scene = Open({20, 10, 5, 3, 6, 0, 2, 0});
    ASSERT_NE(scene, nullptr);
    Altar()->IdleOfBlessingClick();
    RunFrames(1);
    auto* idol = engine::SceneObject::FindFirst<PopupIdolOfBlessing>();
    ASSERT_NE(idol, nullptr);
    // Rage has no turns, so its bgr object is shown and its spine object hidden. Rock with two
    // turns is the reverse.
    EXPECT_TRUE(idol->bgrRage->activeSelf());
    EXPECT_FALSE(idol->spineRage->activeSelf());
    EXPECT_FALSE(idol->bgrRock->activeSelf());
    EXPECT_TRUE(idol->spineRock->activeSelf());
    EXPECT_TRUE(Group()->iconSpeedOff->activeSelf());
    EXPECT_FALSE(Group()->iconSpeed->activeSelf());
}

TEST_F(TrialAltarTest, AnExplanationForZeroTurnsIsGreyAndASecondClosesTheFirst) {
    ASSERT_NE(Open({20, 10, 5, 3, 6, 0, 2, 0}), nullptr);
    GroupBottomLeft* group = Group();
    group->RageClick();
    RunFrames(1);
    ASSERT_EQ(group->lstInf.size(), 1u);
    // A Ref turns false once its object is destroyed, so it can show below that the popup is gone,
    // where a raw pointer would dangle.
    engine::Ref<PopupInfomation> rage = group->lstInf[0];
    ASSERT_TRUE(rage);
    EXPECT_EQ(rage->title->text(), "Rage");
    EXPECT_EQ(rage->desc1->text(), "Rage one");
    EXPECT_TRUE(rage->bgr->sceneObject()->activeSelf());
    EXPECT_FALSE(rage->skeleton->sceneObject()->activeSelf());

    group->RockClick();
    RunFrames(1);
    EXPECT_FALSE(rage);
    // The list holds the explanations that are open. Opening rock's took rage's out, so the size
    // stays at one.
    ASSERT_EQ(group->lstInf.size(), 1u);
    PopupInfomation* rock = group->lstInf[0].get();
    ASSERT_NE(rock, nullptr);
    EXPECT_FALSE(rock->bgr->sceneObject()->activeSelf());
    EXPECT_TRUE(rock->skeleton->sceneObject()->activeSelf());
    rock->ClosePopup();
    // Checked without running a frame: ClosePopup takes the popup off the list at once.
    EXPECT_TRUE(group->lstInf.empty());
}

TEST_F(TrialAltarTest, AnIdolWithAnEmptyListShowsTheNotice) {
    // The one hero is at full health, so neither the revival nor the healing list has anyone in
    // it.
    EnterWith(trialtest::Status(8, 15, {Hero(1, 1, 100)}));
    ASSERT_NE(BraveTrialSceneNew::Instance.get(), nullptr);
    BraveTrialSceneNew::Instance->ButtonAlstarOfTrialClick();
    RunFrames(1);
    Altar()->IdleOfRevivalClick();
    Altar()->IdleOfHealingClick();
    RunFrames(1);
    auto* revival = engine::SceneObject::FindFirst<PopupIdolOfRevival>();
    auto* healing = engine::SceneObject::FindFirst<PopupIdolOfHealing>();
    ASSERT_NE(revival, nullptr);
    ASSERT_NE(healing, nullptr);
    EXPECT_TRUE(revival->notifyNoHero->activeSelf());
    // With nobody to pick, the button is hidden along with the list's view, and the notice is
    // shown.
    EXPECT_FALSE(revival->buttonRevival->activeSelf());
    EXPECT_FALSE(revival->scrollView->activeSelf());
    EXPECT_TRUE(healing->notifyNoHero->activeSelf());
    EXPECT_FALSE(healing->buttonHealing->activeSelf());
}

}  // namespace
