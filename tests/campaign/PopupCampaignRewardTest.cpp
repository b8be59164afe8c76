// The campaign's reward popups and the quick-reward title: the idle counter with its cap raised to the
// collected seconds, the per-minute income, the VIP text, the follow-up request of each close, the buy
// at a price equal to the gems, and the countdown to local midnight that stops at 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CampaignTestSupport.h"
#include "campaign/PopupCampaignQuickReward.h"
#include "campaign/PopupCampaignQuickRewardTitle.h"
#include "campaign/PopupCampaignReward.h"
#include "campaign/QuickRewardTitleIfor.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/popups/Toast.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

namespace {

class PopupCampaignRewardTest : public campaigntest::CampaignFixture {
protected:
    // Builds the reward through the same parser that reads received bonuses. The tests vary just
    // the last number, the amount added.
    static std::shared_ptr<BonusModel> Spirit(int64_t added) {
        return BonusModel::ParseBonusReceived({3, 1, 1, 1000, added}, false);
    }
};

TEST_F(PopupCampaignRewardTest, TheIdleCounterCountsRealSecondsUpToTheCap) {
    // The counter starts at 300 s and the cap is 302 s, so it can tick twice and then has to hold.
    PopupCampaignReward* popup = PopupCampaignReward::ShowUp(Spirit(40), 300, 302, 7);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_TextTimeAfk->text(), "00:05:00");
    std::vector<std::string> shown;
    for (int second = 0; second < 3; ++second) {
        // A little more than a second, so each text is read just after a tick and not on its edge.
        // The surplus adds up to 0.06 s, too little to let another tick in.
        RunFor(1.02f);
        shown.push_back(popup->m_TextTimeAfk->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:05:01", "00:05:02", "00:05:02"}));
}

TEST_F(PopupCampaignRewardTest, FiveHundredSecondsOverACapOfFourHundredCountToFiveHundred) {
    PopupCampaignReward* popup = PopupCampaignReward::ShowUp(Spirit(40), 500, 400, 7);
    ASSERT_TRUE(popup);
    RunFor(3.0f);
    // After three more seconds the counter is neither cut down to the cap of 400 nor raised to
    // 503. 500 s reads as 8 minutes and 20 seconds.
    EXPECT_EQ(popup->m_CountTimeAfk, 500);
    EXPECT_EQ(popup->m_TextTimeAfk->text(), "00:08:20");
}

TEST_F(PopupCampaignRewardTest, TheIncomeIsPerMinuteAndTheVipTextNamesTheNextLevel) {
    // The level is set before the popup opens, because the text is expected to be ready when
    // ShowUp returns.
    GameContext::GetIntance().m_LevelVIP = 0;
    PopupCampaignReward* popup = PopupCampaignReward::ShowUp(Spirit(40), 60, 600, 7);
    ASSERT_TRUE(popup);
    // The table rows give 2 spirit and 3 experience per 5 s.
    EXPECT_EQ(popup->m_TextSpiritPerMin->text(), "+24/min");
    // A minute holds 12 spans of 5 s: 2 x 12 = 24 spirit and 3 x 12 = 36 experience.
    EXPECT_EQ(popup->m_TextExpPerMin->text(), "+36/min");
    // VIP 0 has no bonus, and the text offers the next level's 5 %. The words and the trailing
    // space have to match exactly.
    EXPECT_EQ(popup->m_TextContent->text(),
              "Bonus <color=#512C13>0 %</color>, Upgrade <color=#512C13>VIP 1</color> More <color=#512C13>5 "
              "%</color> ");
    // The single bonus passed in gives a single loot entry.
    EXPECT_EQ(popup->m_TransformLoot->childCount(), 1);

    GameContext::GetIntance().m_LevelVIP = 1;
    // The quick popup words the same message with its own colours. At VIP 1 the current bonus is
    // the 5 % that was on offer before, and the next level's is 10 %.
    PopupCampaignQuickReward* quick = PopupCampaignQuickReward::ShowUp(Spirit(40));
    ASSERT_TRUE(quick);
    EXPECT_EQ(
        quick->m_TextContent->text(),
        "Bonus <color=#00ffffff>5 %</color>, Upgrade <color=yellow>VIP 2</color> More <color=#00ffffff>10 "
        "%</color> ");
}

TEST_F(PopupCampaignRewardTest, AStageWithoutARowKeepsTheIncomeTexts) {
    // Stage 99 has no row in the income table. The popup must open all the same, and the income
    // text stays as it was.
    PopupCampaignReward* popup = PopupCampaignReward::ShowUp(Spirit(40), 60, 600, 99);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_TextSpiritPerMin->text(), "");
}

TEST_F(PopupCampaignRewardTest, EachCloseRunsTheCallbackThenAsksItsStatus) {
    struct Case {
        bool quick;
        int asked;
    };
    for (const Case& c :
         {Case{false, DataSender::CAMPAIGN_STATUS}, Case{true, DataSender::CAMPAIGN_QUICK_BONUS_STATUS}}) {
        SCOPED_TRACE(c.quick);
        int called = 0;
        if (c.quick) {
            PopupCampaignQuickReward* popup = PopupCampaignQuickReward::ShowUp(Spirit(1));
            ASSERT_TRUE(popup);
            // The callback is set on the popup after it opens, so it has to be read at the close
            // and not at the opening.
            popup->m_CloseClickCb = [&] { ++called; };
            popup->ButtonCloseClick();
        } else {
            PopupCampaignReward* popup = PopupCampaignReward::ShowUp(Spirit(1), 1, 1, 1);
            ASSERT_TRUE(popup);
            popup->m_CloseClickCb = [&] { ++called; };
            popup->ButtonCloseClick();
        }
        // The close is not checked at once: two frames are given for the popup to go and for its
        // request to be sent.
        RunFrames(2);
        EXPECT_EQ(called, 1);
        // The whole list is compared, so a second or a different request would fail as well.
        EXPECT_EQ(SentIds(), std::vector<int>{c.asked});
        EXPECT_FALSE(engine::SceneObject::FindFirst<PopupCampaignReward>());
        // Both kinds are looked for in each round, so a popup left over from the first round would
        // be noticed in the second.
        EXPECT_FALSE(engine::SceneObject::FindFirst<PopupCampaignQuickReward>());
    }
}

class QuickRewardTitleTest : public campaigntest::CampaignFixture {
protected:
    // Enters the campaign scene and returns its title panel, or null when the scene does not open,
    // so a test must check the result. Whatever the panel reads on entry, such as the clock, has
    // to be set before this call.
    PopupCampaignQuickRewardTitle* Title() {
        CampaignScene* scene = Enter();
        return scene ? scene->m_PopupCampaignQuickRewardTitle.get() : nullptr;
    }
};

TEST_F(QuickRewardTitleTest, TheBuyGoesWhenTheGemsReachThePrice) {
    struct Case {
        int64_t gems;
        bool sent;
    };
    PopupCampaignQuickRewardTitle* title = Title();
    ASSERT_TRUE(title);
    // The last number, 80, is the price in gems that the three cases lie around: one below, equal
    // and one above.
    title->UpdateUi(QuickRewardTitleIfor(1, 2, 80));
    for (const Case& c : {Case{79, false}, Case{80, true}, Case{81, true}}) {
        SCOPED_TRACE(c.gems);
        GameContext::GetIntance().m_Gem = c.gems;
        // The toast count keeps growing through the test, so the cases compare with the value just
        // before the click.
        const int toasts = Toast::ShownCount();
        title->ButtonQuickAwardClick();
        RunFrames(2);
        EXPECT_EQ(SentIds(),
                  c.sent ? std::vector<int>{DataSender::CAMPAIGN_GET_QUICK_BONUS} : std::vector<int>{});
        EXPECT_EQ(Toast::ShownCount(), toasts + (c.sent ? 0 : 1));
        // The text is checked for the refused buy alone, since a buy that goes through shows no
        // toast of its own.
        if (!c.sent) {
            EXPECT_EQ(Toast::LastText(), "Not enough gems");
        }
    }
}

TEST_F(QuickRewardTitleTest, TheCloseButtonHidesThePanelAndTheOpenButtonShowsItAgain) {
    PopupCampaignQuickRewardTitle* title = Title();
    ASSERT_TRUE(title);
    engine::SceneObject* close = title->sceneObject()->FindChild("ButtonClose");
    ASSERT_TRUE(close && close->Get<engine::Button>());
    // The flag is set by hand so that the opening click does not depend on what the scene has
    // unlocked.
    title->m_IsUnLock = true;
    title->ButtonQuickRewardTittleClick();
    RunFrames(1);
    ASSERT_TRUE(title->sceneObject()->activeSelf());
    // Drops what entering and opening have sent, so the empty list expected below speaks for the
    // close button alone.
    TakeSent();
    // Goes through the button's own event, which also proves that the close handler is wired to
    // it.
    close->Get<engine::Button>()->onClick.Invoke();
    RunFrames(1);
    EXPECT_FALSE(title->sceneObject()->activeSelf());
    EXPECT_EQ(SentIds(), std::vector<int>{});
    // The same panel pointer is used again: closing hides the object and does not destroy it.
    title->ButtonQuickRewardTittleClick();
    RunFrames(1);
    EXPECT_TRUE(title->sceneObject()->activeSelf());
}

TEST_F(QuickRewardTitleTest, TheCountdownToMidnightStopsAtZeroAndAsksTheStatusOnce) {
    // The clock is put 30 s before the end of the day that starts at kStartUtcMs. With the offset
    // at 0, local midnight and UTC midnight are the same moment. Both have to be set before the
    // scene is entered, because the countdown is read right after that.
    SetUtcNowMs(kStartUtcMs + (86400 - 30) * 1000LL);
    engine::Clock::SetLocalOffsetMinutes(0);
    PopupCampaignQuickRewardTitle* title = Title();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->m_CountDownTime, 30);
    // The extra half second keeps the reading away from a tick: 30 - 10 = 20 s are left.
    RunFor(10.5f);
    EXPECT_EQ(title->m_TextTimeCountDown->text(), "00:00:20");
    // 35.5 s have now passed, more than 5 s beyond midnight, so a countdown that ran on would be
    // below zero and might ask the status again.
    RunFor(25.0f);
    EXPECT_EQ(title->m_CountDownTime, 0);
    EXPECT_EQ(title->m_TextTimeCountDown->text(), "00:00:00");
    int asked = 0;
    // Counts the status requests alone; others sent in the meantime do not matter here.
    for (int id : SentIds()) asked += id == DataSender::CAMPAIGN_QUICK_BONUS_STATUS;
    EXPECT_EQ(asked, 1);
}

}  // namespace
