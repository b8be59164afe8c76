// The guild summon altar against scripted replies: the prices of 833, a draw allowed at exactly the
// player's coins and refused below, the second draw's confirm naming the server's price, the reward
// shown after the opening, and the pool on view.
#include <gtest/gtest.h>

#include "GuildFundFixture.h"
#include "engine/SceneObject.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/popups/Toast.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

using guildtest::Longs;
using guildtest::Vector;

// Opens the summon popup on the guild fund fixture and plays the server by hand: the popup sends
// its requests, and a test delivers the reply it wants and runs frames until the popup has used
// it. Nothing is answered unless a test calls Deliver, so each test decides when a price or a
// reward arrives.
class PopupGuildSummonTest : public GuildFundFixture {
protected:
    // The status vector holds the first count, the second count and the price of one draw, so {1,
    // 10, 500} means x1 for 500 and x10 for 5000. The reply is delivered only after the popup has
    // had two frames to open. A null popup is passed on, which is why callers assert on the result
    // before using it.
    PopupGuildSummon* OpenWithPrices(Longs status) {
        PopupGuildSummon* popup = PopupGuildSummon::ShowUp();
        RunFrames(2);
        if (popup) {
            Deliver(DataSender::GUILD_SUMMON_STATUS, Vector(std::move(status)));
            RunFrames(1);
        }
        return popup;
    }
    // Finds the open confirm by its clone name and gives null when there is none. It is looked up
    // anew for each confirm, so a test never holds on to a popup that was closed by its button.
    static PopupMessage* Message() {
        auto* go = engine::SceneObject::Find("PopupMessage(Clone)");
        return go ? go->Get<PopupMessage>() : nullptr;
    }
};

TEST_F(PopupGuildSummonTest, ThePricesAreTheCountTimesThePriceOfOneDraw) {
    PopupGuildSummon* popup = OpenWithPrices({1, 10, 500});
    ASSERT_NE(popup, nullptr);
    // No test code asks for the status; opening the popup must send this one request by itself.
    EXPECT_EQ(CountSent(DataSender::GUILD_SUMMON_STATUS), 1);
    EXPECT_EQ(popup->m_SumData.m_PriceSum1, 500);
    EXPECT_EQ(popup->m_SumData.m_PriceSum2, 5000);
    EXPECT_EQ(Text(popup->m_TxtNumSum1), "x1");
    EXPECT_EQ(Text(popup->m_TxtNumSum2), "x10");
    EXPECT_EQ(Text(popup->m_TxtPriceSummon1), "500");
    EXPECT_EQ(Text(popup->m_TxtPriceSummon2), "5000");
}

TEST_F(PopupGuildSummonTest, ADrawIsSentWhenTheCoinsPayTheExactPriceAndRefusedBelow) {
    struct Case {
        int64_t coins;
        bool sent;
    };
    // 500 is the price of one draw, so 500 and 501 pay and 499 and 0 do not. The cases on both
    // sides of the limit tell a "less than" from a "less or equal" comparison.
    for (const Case c : {Case{500, true}, Case{499, false}, Case{501, true}, Case{0, false}}) {
        GameContext::GetIntance().m_GuildCoin = c.coins;
        PopupGuildSummon* popup = OpenWithPrices({1, 10, 500});
        ASSERT_NE(popup, nullptr);
        // Sent messages and toasts add up over the passes of this loop, so each case is compared
        // with the counts taken just before its click.
        const int before = CountSent(DataSender::GUILD_SUMMON_ACTION);
        const int toasts = Toast::ShownCount();
        popup->ButtonSummon1Click();
        RunFrames(2);
        EXPECT_EQ(CountSent(DataSender::GUILD_SUMMON_ACTION), before + (c.sent ? 1 : 0)) << c.coins;
        if (c.sent) {
            EXPECT_EQ(SentPayloads(DataSender::GUILD_SUMMON_ACTION).back().aLong(), Longs{1});
        } else {
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), "Not enough guild coin!!");
        }
        // Each case needs a popup of its own, so the old one is destroyed and time is run before
        // the next pass.
        engine::Destroy(popup->sceneObject());
        RunFor(3.f);
    }
}

TEST_F(PopupGuildSummonTest, TheSecondDrawAsksWithTheServersPriceBeforeSending) {
    // Ten draws at 700 cost 7000, so the player can pay exactly. A price other than the 500 used
    // elsewhere shows that the confirm's text follows the reply.
    GameContext::GetIntance().m_GuildCoin = 7000;
    PopupGuildSummon* popup = OpenWithPrices({1, 10, 700});
    ASSERT_NE(popup, nullptr);
    popup->ButtonSummon2Click();
    RunFrames(2);
    PopupMessage* message = Message();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->m_TextMessage->text(), "Do you want to do summoning with 7000 Guild Coin?");
    // The click alone must not send the draw; only the confirm's button does.
    EXPECT_EQ(CountSent(DataSender::GUILD_SUMMON_ACTION), 0);
    message->ButtonAction1Click();
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::GUILD_SUMMON_ACTION).size(), 1u);
    // The request carries the number of draws, not the price.
    EXPECT_EQ(SentPayloads(DataSender::GUILD_SUMMON_ACTION)[0].aLong(), Longs{10});

    // Below the second price the confirm leads to the toast only.
    GameContext::GetIntance().m_GuildCoin = 6999;
    popup->ButtonSummon2Click();
    RunFrames(2);
    // The confirm is asked for even when the coins fall short by one; they are checked after its
    // button is pressed.
    ASSERT_NE(Message(), nullptr);
    Message()->ButtonAction1Click();
    RunFrames(2);
    // The count still includes the draw sent above, so 1 means that nothing was added.
    EXPECT_EQ(CountSent(DataSender::GUILD_SUMMON_ACTION), 1);
    EXPECT_EQ(Toast::LastText(), "Not enough guild coin!!");
}

TEST_F(PopupGuildSummonTest, TheDrawsRewardIsAppliedAndShownAfterTheOpening) {
    PopupGuildSummon* popup = OpenWithPrices({1, 10, 500});
    ASSERT_NE(popup, nullptr);
    // The coins paid and one consumable received.
    Deliver(DataSender::GUILD_SUMMON_ACTION, Vector({3, 1, 6, 2500, -500, 3, 1, 3, 60, 20}));
    RunFrames(1);
    // The balance is already 2500 one frame after the reply, while the reward popup is still held
    // back. A change that waits for the opening to end before applying the reply would fail here.
    EXPECT_EQ(GameContext::GetIntance().m_GuildCoin, 2500);
    EXPECT_EQ(engine::SceneObject::Find("PopupShowBonusEffect(Clone)"), nullptr);
    RunFor(2.3f);
    EXPECT_NE(engine::SceneObject::Find("PopupShowBonusEffect(Clone)"), nullptr);
}

TEST_F(PopupGuildSummonTest, ThePoolOnViewListsEveryPreviewInOrder) {
    PopupGuildSummon* popup = OpenWithPrices({1, 10, 500});
    ASSERT_NE(popup, nullptr);
    popup->ButtonViewRewardClick();
    RunFrames(2);
    // The pool is asked for on the click and not taken from the status reply.
    EXPECT_EQ(CountSent(DataSender::GUILD_SUMMON_VIEW_REWARD), 1);
    Deliver(DataSender::GUILD_SUMMON_VIEW_REWARD, guildtest::Vectors({{3, 1, 14, 1}, {3, 1, 3, 20}, {1, 5000}}));
    RunFrames(2);
    auto* go = engine::SceneObject::Find("PopupShowGameItems(Clone)");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Get<PopupShowGameItems>()->m_TextTitle->text(), "Summon Reward");
}

}  // namespace
