// The online-bonus widget: reply 118 split at -1, the end of the bonus, the countdown on a driven clock
// and the collect click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "state/DbFixture.h"
#include "state/bonus/BonusOnlineObject.h"

namespace {

using hubtest::Vector;

// Plays server replies to the online-bonus widget and checks the shared state, the reward popup
// and what the widget shows. Each test starts with Open, which puts the remaining seconds and the
// reward preview into GameContext before the widget reads them. Deliver then stands for the
// server, while RunFrames and RunFor move the clock. A null bonusOnline in GameContext means that
// no bonus is left, and the widget is then hidden.
class BonusOnlineControllerTest : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        PopupShowBonusEffect::RegisterTemplate();
        dbfixture::AddConsumable(1001, "Gold");  // the item of a kind-1 record
    }
    // GameContext has to be filled before FillData runs, since the widget takes its time and
    // preview from there.
    BonusOnlineController* Open(int64_t seconds, std::vector<int64_t> preview) {
        GameContext::GetIntance().bonusOnline =
            std::make_shared<BonusOnlineObject>(TimeStruct(seconds), std::move(preview));
        engine::SceneObject* go = engine::Instantiate(
            engine::Resources::LoadTemplate(BonusOnlineController::kTemplatePath), canvas);
        auto* widget = go->Get<BonusOnlineController>();
        widget->FillData();
        RunFrames(1);
        return widget;
    }
    std::string Countdown() const { return TextOf("Canvas/BonusOnline(Clone)/TxtTimeCountdown"); }
    bool CountdownShown() const { return Find("Canvas/BonusOnline(Clone)/TxtTimeCountdown")->activeSelf(); }
    bool FlowingShown() const { return Find("Canvas/BonusOnline(Clone)/Flowing")->activeSelf(); }
};

TEST_F(BonusOnlineControllerTest, TheReplyGivesTheReceivedRewardsAndTheNextCountdown) {
    auto* widget = Open(0, {1, 200});
    // Before the -1 stands the received reward {1, 5000, 1500}. After it, 600 is the next
    // countdown in seconds, shown as 00:10:00, and {1, 200} is the next preview.
    Deliver(118, Vector({1, 5000, 1500, -1, 600, 1, 200}));
    auto* reveal = engine::SceneObject::FindFirst<PopupShowBonusEffect>();
    ASSERT_NE(reveal, nullptr);
    auto& bonus = GameContext::GetIntance().bonusOnline;
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->timeCountdown.time, 600);
    EXPECT_EQ(bonus->listBonus, (std::vector<int64_t>{1, 200}));
    EXPECT_TRUE(widget->sceneObject()->activeSelf());
    EXPECT_EQ(Countdown(), "00:10:00");
}

TEST_F(BonusOnlineControllerTest, NothingAfterTheSeparatorEndsTheBonus) {
    auto* widget = Open(0, {1, 200});
    // The reward part is still shown, but there is no next countdown to store, so the shared bonus
    // is cleared.
    Deliver(118, Vector({1, 5000, 1500, -1}));
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    EXPECT_FALSE(GameContext::GetIntance().bonusOnline);
    EXPECT_FALSE(widget->sceneObject()->activeSelf());
}

TEST_F(BonusOnlineControllerTest, AReplyWithoutTheSeparatorIsRewardsOnlyAndEndsTheBonus) {
    auto* widget = Open(0, {1, 200});
    Deliver(118, Vector({1, 5000, 1500}));
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    EXPECT_FALSE(GameContext::GetIntance().bonusOnline);
    EXPECT_FALSE(widget->sceneObject()->activeSelf());
}

TEST_F(BonusOnlineControllerTest, TheCountdownKeepsTheFractionsAndDoesNotDrift) {
    Open(3, {1, 200});
    // Frames 0.4 s apart: the seconds fall at 1.2, 2.0 and 3.2 s, as a wall clock would have them.
    struct Step {
        float at;
        int64_t left;
    };
    // A timer that went back to zero at each drop would lose the 0.2 s left over at 1.2 s and
    // would still show 2 at 2.0 s. Keeping the fraction gives 1 there and 0 at 3.2 s.
    const Step steps[] = {{0.4f, 3}, {0.8f, 3}, {1.2f, 2}, {1.6f, 2},
                          {2.0f, 1}, {2.4f, 1}, {2.8f, 1}, {3.2f, 0}};
    // A reference to the shared pointer itself, so each step reads whichever object GameContext
    // holds at that time.
    auto& bonus = GameContext::GetIntance().bonusOnline;
    float now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // One frame as long as the gap to the next step, so each check follows exactly one update.
        RunFrames(1, s.at - now);
        now = s.at;
        EXPECT_EQ(bonus->timeCountdown.time, s.left);
    }
    // The frame that reaches 0 still shows the countdown; the one after it switches to Flowing.
    EXPECT_TRUE(CountdownShown());
    RunFrames(1, 0.4f);
    EXPECT_TRUE(FlowingShown());
    EXPECT_FALSE(CountdownShown());
}

TEST_F(BonusOnlineControllerTest, TheRewardIsCollectedOnlyWhenTheTimeIsUp) {
    auto* widget = Open(2, {1, 200});
    widget->OnItemClick();
    RunFrames(2);
    EXPECT_EQ(SentCount(118), 0u);
    // Half a second more than the 2 s countdown, so it has surely run out before the second click.
    RunFor(2.5f);
    widget->OnItemClick();
    RunFrames(2);
    EXPECT_EQ(SentCount(118), 1u);
}

TEST_F(BonusOnlineControllerTest, APreviewWithoutAnItemHidesTheWidget) {
    // Ten seconds remain, yet an empty preview gives no item to show, so the widget hides.
    auto* widget = Open(10, {});
    EXPECT_FALSE(widget->sceneObject()->activeSelf());
}

}  // namespace
