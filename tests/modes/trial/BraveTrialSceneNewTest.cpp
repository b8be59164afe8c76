// The trial scene on its widgets: the opening check (closed, open with red dot 3), the countdown
// stopping at 0, the ladders by stage (night transition, all cleared, day 5 against 6), the markers,
// the opponent popup and the fight (658 to the battle scene), and the live-scene handle.
#include <gtest/gtest.h>

#include "battle/record/ListBattleData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "formation/PetHeadUI.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/BoxHideAtFirst.h"
#include "heroes/PlayerAvatar.h"
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/BraveTrialStageInfoNew.h"
#include "modes/trial/BraveTrialStageNew.h"
#include "modes/trial/PopupAlstarsOfTrial.h"
#include "modes/trial/PopupBravePlayerNew.h"
#include "modes/trial/PopupShowListReward.h"
#include "modes/trial/StageExtraReward.h"
#include "modes/trial/TrialSceneFixture.h"
#include "net/proto/BattleMessages.h"
#include "state/context/StaticData.h"

namespace {

using trialtest::Hero;

class BraveTrialSceneNewTest : public TrialSceneFixture {
protected:
    // The shown slots' stage numbers; 0 for a hidden slot.
    static std::vector<int> Slots(const BraveTrialSceneNew& scene) {
        // Gives one number per slot, hidden ones included, so that a position in the result is
        // also the position on the ladder. A shown slot without stage info reads 0 as well.
        std::vector<int> out;
        for (const auto& slot : scene.m_LstGoStage)
            out.push_back(slot && slot->sceneObject()->activeSelf() && slot->m_StageInfo
                              ? slot->m_StageInfo->m_StageId
                              : 0);
        return out;
    }
    // Unlike Slots, this leaves hidden markers out, so the result can be compared directly with
    // the list of stages that should carry one.
    static std::vector<int> Markers(const BraveTrialSceneNew& scene) {
        std::vector<int> out;
        for (const auto& marker : scene.m_LstExtraReward)
            if (marker && marker->sceneObject()->activeSelf() && marker->stage)
                out.push_back(marker->stage->m_StageId);
        return out;
    }
    static int Defeated(const BraveTrialSceneNew& scene) {
        int n = 0;
        // The null and active tests come first, so m_GoDeath is read on shown slots only; each
        // bool adds 0 or 1.
        for (const auto& slot : scene.m_LstGoStage)
            n += slot && slot->sceneObject()->activeSelf() && slot->m_GoDeath->activeSelf();
        return n;
    }
};

TEST_F(BraveTrialSceneNewTest, AClosedTrialShowsTheCountdownToTheOpeningAndAsksNoStages) {
    BraveTrialSceneNew* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Count(DataSender::BRAVE_NEW_CHECK_OPENING), 1);
    // The red dot is set by hand before the reply, so that finding it afterwards shows the closed
    // trial left it alone.
    NotificationManager::Instance().SetListNotifyId({3});
    // The first number tells closed (1) from open (2), and the second is the seconds to count
    // down: 3661 is one hour, one minute and one second.
    Deliver(DataSender::BRAVE_NEW_CHECK_OPENING, trialtest::Bytes(trialtest::Longs({1, 3661})));
    EXPECT_EQ(scene->m_TextStatus->text(), "Opens in");
    EXPECT_EQ(scene->m_TextCountDown->text(), "01:01:01");
    EXPECT_FALSE(scene->m_GoButtonChest->activeSelf());
    EXPECT_EQ(Count(DataSender::BRAVE_NEW_STATUS), 0);
    EXPECT_TRUE(NotificationManager::Instance().ContainsNotifyId(3));
    EXPECT_EQ(Slots(*scene), std::vector<int>(15, 0));
}

TEST_F(BraveTrialSceneNewTest, AnOpenTrialAsksTheStatusShowsTheChestsAndClearsRedDotThree) {
    BraveTrialSceneNew* scene = Enter();
    ASSERT_NE(scene, nullptr);
    NotificationManager::Instance().SetListNotifyId({3});
    Deliver(DataSender::BRAVE_NEW_CHECK_OPENING, trialtest::Bytes(trialtest::Longs({2, 60})));
    RunFrames(1);
    EXPECT_EQ(scene->m_TextStatus->text(), "Closes in");
    EXPECT_TRUE(scene->m_GoButtonChest->activeSelf());
    // The status request depends on the opening reply. It goes out only once the trial is known to
    // be open, and a closed trial sends none.
    EXPECT_EQ(Count(DataSender::BRAVE_NEW_STATUS), 1);
    EXPECT_FALSE(NotificationManager::Instance().ContainsNotifyId(3));
}

TEST_F(BraveTrialSceneNewTest, AShortOpeningReplyChangesNothing) {
    BraveTrialSceneNew* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The 2 alone would mean open, but without the seconds the reply is refused as a whole and no
    // status is asked.
    Deliver(DataSender::BRAVE_NEW_CHECK_OPENING, trialtest::Bytes(trialtest::Longs({2})));
    EXPECT_EQ(Count(DataSender::BRAVE_NEW_STATUS), 0);
}

TEST_F(BraveTrialSceneNewTest, TheCountdownStopsAtZeroAndAsksNothing) {
    BraveTrialSceneNew* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::BRAVE_NEW_CHECK_OPENING, trialtest::Bytes(trialtest::Longs({1, 2})));
    // Taken after the reply was handled, so that only requests sent by the countdown itself could
    // change the number.
    const size_t sent = SentActions().size();
    // Five seconds run against a countdown of two, so a timer that went on below 0 would be seen
    // here.
    RunFor(5.f);
    EXPECT_EQ(scene->m_TimeCountDown, 0);
    EXPECT_EQ(scene->m_TextCountDown->text(), "00:00:00");
    EXPECT_EQ(SentActions().size(), sent);
}

TEST_F(BraveTrialSceneNewTest, TheLadderFollowsTheStage) {
    struct Case {
        int stage;
        int shown;
        int defeated;
        bool arrow;
        bool night;
        bool animatedBackground;
        bool altarOpens;
        std::vector<int> markers;
    };
    // The stage is an index from 0, so stage 5 shows six slots with five defeated. Night begins at
    // 15 and starts the ladder again: 15 shows one slot and none defeated, and 30 is past the last
    // night stage, with all 15 defeated and no arrow. Markers sit on every third stage up to the
    // number shown, so six or seven slots give 3 and 6, and a single slot gives none.
    const Case cases[] = {
        {5, 6, 5, true, false, false, false, {3, 6}},
        {6, 7, 6, true, false, true, true, {3, 6}},
        {14, 15, 14, true, false, true, true, {3, 6, 9, 12, 15}},
        {15, 1, 0, true, true, true, true, {}},
        {30, 15, 15, false, true, false, false, {3, 6, 9, 12, 15}},
    };
    for (const Case& c : cases) {
        BraveTrialSceneNew* scene = EnterWith(trialtest::Status(c.stage, 15));
        ASSERT_NE(scene, nullptr) << c.stage;
        int shown = 0;
        // Adds 1 for each nonzero stage number, which leaves the hidden slots out of the count.
        for (int id : Slots(*scene)) shown += id > 0;
        EXPECT_EQ(shown, c.shown) << c.stage;
        EXPECT_EQ(scene->stageActive, c.shown) << c.stage;
        EXPECT_EQ(Defeated(*scene), c.defeated) << c.stage;
        EXPECT_EQ(scene->m_SpineArrowFocus->activeSelf(), c.arrow) << c.stage;
        EXPECT_EQ(BraveTrialSceneNew::isNightMode, c.night) << c.stage;
        EXPECT_EQ(scene->spineTrial->activeSelf(), c.animatedBackground) << c.stage;
        EXPECT_EQ(scene->bgrTrial->activeSelf(), !c.animatedBackground) << c.stage;
        EXPECT_EQ(Markers(*scene), c.markers) << c.stage;
        // The toast count is compared with its value before the click, since it runs on across the
        // rows.
        const int toasts = Toast::ShownCount();
        scene->ButtonAlstarOfTrialClick();
        RunFrames(1);
        const bool opened = engine::SceneObject::FindFirst<PopupAlstarsOfTrial>() != nullptr;
        EXPECT_EQ(opened, c.altarOpens) << c.stage;
        // Only the day's seven-stage rule speaks; a cleared night says nothing.
        EXPECT_EQ(Toast::ShownCount() - toasts, !c.altarOpens && !c.night ? 1 : 0) << c.stage;
    }
}

TEST_F(BraveTrialSceneNewTest, TheFirstNightStageShowsTheTransitionForOneAndAHalfSeconds) {
    auto night = std::make_shared<engine::Sprite>();
    // Registered under the background's path before the scene is entered, so that loading it
    // yields this very sprite and the pointer comparison below can tell it was used.
    engine::Resources::Register<engine::Sprite>(BraveTrialSceneNew::kNightBackground, night);
    BraveTrialSceneNew* scene = EnterWith(trialtest::Status(15, 15));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->spineLoadNightMode);
    EXPECT_TRUE(scene->spineLoadNightMode->activeSelf());
    EXPECT_EQ(scene->bgrBraveTrial->sprite(), night);
    // The two runs bracket the limit: after 1.4 seconds the transition still exists, and after 1.6
    // in total it is gone. The handle itself then tests false, so code that keeps it must check it
    // before use.
    RunFor(1.4f);
    EXPECT_TRUE(scene->spineLoadNightMode);
    RunFor(0.2f);
    EXPECT_FALSE(scene->spineLoadNightMode);
}

TEST_F(BraveTrialSceneNewTest, BeforeAnyStatusTheAltarButtonToasts) {
    BraveTrialSceneNew* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The flag is static and can still be set from an earlier visit. Setting it here checks that a
    // leftover night does not silence the toast while no status has arrived.
    BraveTrialSceneNew::isNightMode = true;
    const int toasts = Toast::ShownCount();
    scene->ButtonAlstarOfTrialClick();
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(Toast::LastText(), "Altar locked");
}

TEST_F(BraveTrialSceneNewTest, TheStatusFilesHeroesAndComposesTheLineUp) {
    // Hero 1 at 100 and hero 5 at 120 percent count as full, hero 3 at 57 is healing, and hero 2
    // at 0 and hero 4 without info await revival. The line-up holds all five, the dead included.
    BraveTrialSceneNew* scene = EnterWith(trialtest::Status(
        3, 15, {Hero(1, 1, 100), Hero(2, 2, 0), Hero(3, 3, 57), Hero(4, 4, std::nullopt), Hero(5, 5, 120)}));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_LstBraveHeroModelFullHp->size(), 2u);
    EXPECT_EQ(scene->m_LstBraveHeroModelHealing->size(), 1u);
    EXPECT_EQ(scene->m_LstBraveHeroModelRiveval->size(), 2u);
    EXPECT_EQ(scene->m_LstBraveHeroModel->size(), 5u);
    EXPECT_EQ(scene->m_LstBraveHeroModelHealing->front()->mp_Hp, 189);
    ASSERT_NE(scene->badgeInfo, nullptr);
    EXPECT_EQ(scene->badgeInfo->number, 20);
    EXPECT_EQ(scene->lstDataChest.size(), 3u);
}

TEST_F(BraveTrialSceneNewTest, TheOpponentPopupOfAClearedStageHasNoBattleButton) {
    BraveTrialSceneNew* scene = EnterWith(trialtest::Status(4, 15));
    ASSERT_NE(scene, nullptr);
    // Slot 1 is stage 2, which lies below the current index 4 and is therefore already cleared:
    // its opponent can be looked at but not fought.
    scene->m_LstGoStage[1]->OnClick();
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupBravePlayerNew>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TextTitle->text(), "Stage 2");
    EXPECT_EQ(popup->m_TextPlayername->text(), "Rival2");
    EXPECT_EQ(popup->m_TextPower->text(), Utils::FormatThreeDot(12345));
    EXPECT_FALSE(popup->m_GoButtonBattle->activeSelf());
    EXPECT_FALSE(popup->m_GoPetHead->sceneObject()->activeSelf());
    // The popup keeps six places whatever the size of the opponent's team, so a place without a
    // hero must hold a null model and not be absent.
    ASSERT_EQ(popup->lstMonter->size(), 6u);
    EXPECT_TRUE((*popup->lstMonter)[5]->IsNullHeroModel());
}

TEST_F(BraveTrialSceneNewTest, TheSceneAndItsOpponentPopupWireEveryPartAndATapSlidesTheCountdownIn) {
    BraveTrialSceneNew* scene = EnterWith(trialtest::Status(4, 15));
    ASSERT_NE(scene, nullptr);
    engine::SceneObject* box = scene->m_BoxHideCountDown->sceneObject();
    auto* button = box->Get<engine::Button>();
    ASSERT_NE(button, nullptr) << "the countdown box takes taps";
    // Invokes the button's own event and not a method of the box, so the test also fails if the
    // click was not connected. The slide is given 0.6 seconds to reach its end position.
    button->onClick.Invoke();
    RunFor(0.6f);
    EXPECT_NEAR(box->transform()->anchoredPosition().y, 260.f, 0.01f);

    scene->m_LstGoStage[1]->OnClick();
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupBravePlayerNew>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->m_PlayerAvatar);
    EXPECT_TRUE(popup->m_PlayerAvatar->m_ImageAvatar);
    EXPECT_TRUE(popup->m_PlayerAvatar->m_ImageFrame);
    EXPECT_TRUE(popup->m_PlayerAvatar->m_ImageFrameBackground);
    EXPECT_TRUE(popup->m_PlayerAvatar->m_GoTagLevel);
    EXPECT_TRUE(popup->m_PlayerAvatar->m_TextLevel);
    // A part that cannot be wired is reported as a warning and does not stop the scene from
    // loading, so the log is searched after both the scene and the popup were built.
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "cannot wire"));
}

TEST_F(BraveTrialSceneNewTest, TheCurrentStageFightsThroughTheLineUpAndTheReplyLoadsTheBattle) {
    BraveTrialSceneNew* scene = EnterWith(trialtest::Status(2, 15, {Hero(11, 1, 100), Hero(12, 2, 0)}));
    ASSERT_NE(scene, nullptr);
    // Slot 2 matches the current index 2, and it is this match that makes the battle button
    // appear.
    scene->m_LstGoStage[2]->OnClick();
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupBravePlayerNew>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->m_GoButtonBattle->activeSelf());
    popup->ButtonBattleClick();
    // Gives the click time to close the opponent popup and bring up the line-up; both are checked
    // next.
    RunFrames(2);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupBravePlayerNew>(), nullptr);
    auto* lineUp = engine::SceneObject::FindFirst<PopupFormationDynamic>();
    ASSERT_NE(lineUp, nullptr);

    pbdson::PbListBattleResult record;
    record.set_battleMode(16);
    record.set_teamWin(1);
    record.aBattle().emplace_back();
    // The reply is delivered without confirming the line-up, so what follows tests only how the
    // scene handles the result: it stores the record in StaticData and notes its own name as the
    // scene to come back to.
    Deliver(DataSender::BRAVE_NEW_ATTACK, trialtest::Bytes(record));
    RunFrames(2);
    ASSERT_NE(StaticData::m_ListBattleData, nullptr);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_PRACTICE);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, BraveTrialSceneNew::kSceneName);
}

TEST_F(BraveTrialSceneNewTest, TheLiveSceneHandleIsClearedWhenTheSceneGoes) {
    BraveTrialSceneNew* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(BraveTrialSceneNew::Instance.get(), scene);
    // Replaces the trial scene, so the raw pointer above must not be used from here on. Only the
    // static handle may still be asked, and it has to test false.
    engine::SceneManager::LoadScene("WorldScene");
    RunFrames(2);
    EXPECT_FALSE(BraveTrialSceneNew::Instance);
    // A fresh scene takes the handle again.
    BraveTrialSceneNew* again = Enter();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(BraveTrialSceneNew::Instance.get(), again);
}

TEST_F(BraveTrialSceneNewTest, AMarkerListsItsStagesExtraReward) {
    BraveTrialSceneNew* scene = EnterWith(trialtest::Status(7, 15));
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->m_LstExtraReward.empty());
    // At stage 7 the markers of stages 3 and 6 are shown, so the first in the list can be tapped.
    scene->m_LstExtraReward[0]->OnClick();
    RunFrames(1);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowListReward>(), nullptr);
}

}  // namespace
