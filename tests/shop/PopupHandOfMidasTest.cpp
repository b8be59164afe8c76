// The gold exchange through its widgets on a driven clock: the options of a status reply (also a short
// one), the free portion's countdown, the choice sent as index + 1 and the payout.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "requests/DataSender.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/ShopTestSupport.h"
#include "startup/HandTutorial.h"

namespace {

using engine::LogType;

// Paths are built by joining, so each part ends in a slash. The position in kGroups is the
// option's number, and that number plus one is what a choice sends.
const std::string kPopup = "Canvas/PopupHandOfMidas(Clone)/Content/";
const char* kGroups[] = {"GroupFree/", "GroupGem0/", "GroupGem1/"};

class PopupHandOfMidasTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        PopupHandOfMidas::RegisterTemplate();
    }
    PopupHandOfMidas* Open() {
        PopupHandOfMidas* popup = PopupHandOfMidas::ShowUp();
        RunFrames(2);
        return popup;
    }
    void Status(std::vector<int64_t> numbers) {
        Deliver(DataSender::HAND_OF_MIDAS_STATUS, shoptest::NumbersBytes(std::move(numbers)));
    }
    // The live and the grey button are separate objects. The tests check both, so an option
    // showing neither or both would fail.
    bool Active(int group) { return Shows(kPopup + kGroups[group] + "ButtonReceive"); }
    bool Grey(int group) { return Shows(kPopup + kGroups[group] + "ButtonGray"); }
};

TEST_F(PopupHandOfMidasTest, AskedWhenOpenedAndOptionsFollowTheStatus) {
    struct Case {
        const char* what;
        std::vector<int64_t> status;
        bool active[3];
        const char* label[3];
        const char* fee[3];
        bool countdown;
    };
    // A status holds the free amount and the seconds left to wait, then an amount, a flag and a
    // fee for each gem option. In the sample, 10000, 1, 50 gives a live button at 50, and 20000,
    // 0, 100 a grey one at 100. A fee of 0 reads "Free" with no fee text, which is why the short
    // status labels all three options so.
    const Case cases[] = {
        {"the sample",
         {5000, 0, 10000, 1, 50, 20000, 0, 100},
         {true, true, false},
         {"Free", "Buy", "Buy"},
         {"", "50", "100"},
         false},
        {"free portion waiting",
         {5000, 65, 10000, 1, 50, 20000, 1, 100},
         {false, true, true},
         {"Free", "Buy", "Buy"},
         {"", "50", "100"},
         true},
        // Fewer than eight numbers: the missing ones read as 0, so the gem options stay inactive.
        {"a short status", {5000}, {true, false, false}, {"Free", "Free", "Free"}, {"", "", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupHandOfMidas* popup = Open();
        ASSERT_TRUE(popup);
        // TakeSent also empties the record, so each round sees just the request of its own popup.
        const auto sent = TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, DataSender::HAND_OF_MIDAS_STATUS);
        Status(c.status);
        for (int g = 0; g < 3; ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(Active(g), c.active[g]);
            EXPECT_EQ(Grey(g), !c.active[g]);
            EXPECT_EQ(TextOf(kPopup + kGroups[g] + "ButtonReceive/Label"), c.label[g]);
            EXPECT_EQ(TextOf(kPopup + kGroups[g] + "ButtonReceive/TextFee"), c.fee[g]);
        }
        EXPECT_EQ(TextOf(kPopup + "GroupFree/TextValue"), "5000");
        EXPECT_EQ(Shows(kPopup + "TimeCountdown"), c.countdown);
        // Destroyed at once, because the next round finds its popup under the same path.
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(PopupHandOfMidasTest, AnEmptyStatusIsLoggedAndChangesNothing) {
    ASSERT_TRUE(Open());
    Status({});
    EXPECT_TRUE(log.Contains(LogType::Error, "data invalid!"));
    // Still empty: the reply was dropped before any amount was written.
    EXPECT_EQ(TextOf(kPopup + "GroupFree/TextValue"), "");
}

TEST_F(PopupHandOfMidasTest, TheFreeCountdownRunsOnTheClockAndFreesEveryOption) {
    PopupHandOfMidas* popup = Open();
    ASSERT_TRUE(popup);
    // Both gem flags are 0, so if those options go live later, only the end of the countdown can
    // have done it. 65 seconds read as 00:01:05.
    Status({5000, 65, 10000, 0, 50, 20000, 0, 100});
    EXPECT_EQ(TextOf(kPopup + "TimeCountdown/TextTime"), "00:01:05");
    RunFor(5.0f);
    EXPECT_EQ(TextOf(kPopup + "TimeCountdown/TextTime"), "00:01:00");
    EXPECT_FALSE(Active(0));
    // With the five seconds before, 66 have passed, one more than the wait of 65.
    RunFor(61.0f);
    for (int g = 0; g < 3; ++g) EXPECT_TRUE(Active(g)) << g;
    EXPECT_FALSE(Shows(kPopup + "TimeCountdown"));
}

TEST_F(PopupHandOfMidasTest, AChoiceSendsItsIndexPlusOneAndThePayoutAsksAgain) {
    ASSERT_TRUE(Open());
    // No wait and both flags set, so all three buttons can be pressed.
    Status({5000, 0, 10000, 1, 50, 20000, 1, 100});
    TakeSent();
    // No payout is delivered between the presses, so the options stay live and the requests carry
    // 1, 2 and 3.
    for (int g = 0; g < 3; ++g) {
        ASSERT_TRUE(Press(kPopup + kGroups[g] + "ButtonReceive"));
        RunFrames(2);
        const auto sent = TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, DataSender::HAND_OF_MIDAS_RECEIVE);
        EXPECT_EQ(sent[0].second, std::vector<int64_t>{g + 1});
    }

    // Raised first, so that its absence below shows the payout removed it.
    NotificationManager::Instance().EnableNotifyId(NotificationManager::ID_NOTIFY_HAND_OF_MIDAS);
    Deliver(DataSender::HAND_OF_MIDAS_RECEIVE, shoptest::NumbersBytes({1, 130000, 5000}));
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/PopupShowBonusEffect(Clone)"));
    EXPECT_FALSE(
        NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_HAND_OF_MIDAS));
    // The record was emptied in the loop, so this single status request was caused by the payout.
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, DataSender::HAND_OF_MIDAS_STATUS);
}

}  // namespace

namespace {

// The gold-exchange tutorial's text: tutorial 33 puts the hand on the free option's collect point;
// another tutorial's text puts no hand.
TEST_F(PopupHandOfMidasTest, TutorialThirtyThreePutsTheHandOnTheCollectPoint) {
    HandTutorial::RegisterTemplates();
    // 34 goes first: a popup that puts up the hand for any tutorial fails before 33 is tried.
    for (const auto& [tutorial, hand] : std::vector<std::pair<int, bool>>{{34, false}, {33, true}}) {
        PopupHandOfMidas* popup = Open();
        ASSERT_NE(popup, nullptr);
        popup->TutorialTextCompleted(tutorial);
        EXPECT_EQ(popup->m_GoPointHandCollect->childCount() > 0, hand) << tutorial;
        EXPECT_TRUE(log.Contains("------ Tut text done :" + std::to_string(tutorial)));
        engine::Destroy(popup->sceneObject());
        // The frame lets the destroyed popup go before the next one opens.
        RunFrames(1);
    }
}

}  // namespace
