// The contribution shrine against scripted replies: the fund shown, the two donations, the reward
// applied with the ranking and fund asked again in that order, and the ranking numbered in server order
// with the player's own row, or the empty text.
#include <gtest/gtest.h>

#include "GuildFundFixture.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/Toast.h"
#include "guild/CellGuildTopContribute.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

using guildtest::Longs;
using guildtest::User;
using guildtest::Users;
using guildtest::Vector;

// Shared opening step for the tests below. Requests, replies and frames go through helpers
// inherited from GuildFundFixture, so each test decides when a reply arrives.
class PopupGuildContributeTest : public GuildFundFixture {
protected:
    // Two frames run after ShowUp so that the checks see the popup once it has had time to settle.
    // The pointer may be null, which is why callers assert it before use.
    PopupGuildContribute* Open() {
        PopupGuildContribute* popup = PopupGuildContribute::ShowUp();
        RunFrames(2);
        return popup;
    }
};

TEST_F(PopupGuildContributeTest, ItShowsTheFundAndAsksTheRanking) {
    // The fund is set before opening because the popup reads this static when it shows. Changing
    // it later has no visible effect until Init reads it again, which the second half checks with
    // 70000.
    StaticData::m_TotalGuildCoinOfYourGuild = 61200;
    PopupGuildContribute* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->m_ContributionCount), "61200");
    EXPECT_EQ(CountSent(DataSender::GUILD_CONTRIBUTE_RANKING), 1);
    StaticData::m_TotalGuildCoinOfYourGuild = 70000;
    popup->Init();
    EXPECT_EQ(Text(popup->m_ContributionCount), "70000");
}

TEST_F(PopupGuildContributeTest, EachDonationSendsItsAmountAndTheReplyAsksRankingThenFund) {
    GameContext::GetIntance().m_PelkToken = 5000;
    PopupGuildContribute* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Both donations go out before any reply is delivered, so the second click does not wait for
    // the first. The payloads are expected in click order, 100 then 1000.
    popup->ButtonDonate1Click();
    popup->ButtonDonate2Click();
    RunFrames(2);
    const auto donations = SentPayloads(DataSender::GUILD_CONTRIBUTE_DONATE);
    ASSERT_EQ(donations.size(), 2u);
    EXPECT_EQ(donations[0].aLong(), Longs{100});
    EXPECT_EQ(donations[1].aLong(), Longs{1000});

    // Opening and donating have already sent requests, so this count marks where those caused by
    // the reply begin.
    const auto before = SentIds().size();
    // The Pelk paid and the guild coins earned.
    Deliver(DataSender::GUILD_CONTRIBUTE_DONATE, Vector({12, 4900, -100, 3, 1, 6, 10, 10}));
    RunFrames(2);
    EXPECT_EQ(Toast::LastText(), "Success!!");
    // The 100 donation is the one answered: 5000 - 100 = 4900. The 1000 donation gets no reply
    // here and must not touch the balance.
    EXPECT_EQ(GameContext::GetIntance().m_PelkToken, 4900);
    EXPECT_EQ(GameContext::GetIntance().m_GuildCoin, 10);
    const auto ids = SentIds();
    ASSERT_EQ(ids.size(), before + 2);
    EXPECT_EQ(ids[before], DataSender::GUILD_CONTRIBUTE_RANKING);
    EXPECT_EQ(ids[before + 1], DataSender::GUILD_CONTRIBUTE_STATUS);
}

TEST_F(PopupGuildContributeTest, TheRankingIsNumberedInServerOrderWithThePlayersOwnRow) {
    PopupGuildContribute* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Each entry is name, player id, points. Id 42 is the local player, so the second entry also
    // fills the own row, which shows "You" instead of the name sent. That name carries markup for
    // the plain text check at the end.
    Deliver(DataSender::GUILD_CONTRIBUTE_RANKING,
            Users({{"Ann", 7, 4200}, {"<b>Bo</b>", 42, 2600}, {"Cy", 9, 900}, {"Di", 10, 300}}));
    RunFrames(2);
    ASSERT_EQ(popup->m_Ranking.size(), 4u);
    // Rank is the position in the reply plus one, so Ann at index 0 is 1 and Di at index 3 is 4.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(popup->m_Ranking[i].m_Rank, static_cast<int>(i) + 1);
    EXPECT_EQ(popup->m_Ranking[1].m_Point, 2600);
    EXPECT_TRUE(Shown(popup->m_ScrollData));
    EXPECT_FALSE(Shown(popup->m_GoTexEmpty));
    ASSERT_TRUE(Shown(popup->m_CellMe));
    EXPECT_EQ(Text(popup->m_CellMe->m_TextPlayerName), "You");
    EXPECT_EQ(popup->m_CellMe->m_GuildContributeData.m_Rank, 2);
    EXPECT_EQ(Text(popup->m_CellMe->m_TextPlayerPoint), "2600");

    auto cells = popup->m_PoolGroup->getListGoCellActive();
    ASSERT_GE(cells.size(), 4u);
    auto* first = cells[0]->Get<CellGuildTopContribute>();
    EXPECT_EQ(Text(first->m_TextPlayerName), "Ann");
    // The top three show their tag, the others the number.
    EXPECT_TRUE(Shown(first->m_ImageTagRank));
    EXPECT_FALSE(Shown(first->m_TagRankDefault));
    // Index 3 is rank 4, the first place past the tagged three, so it tests the boundary.
    auto* fourth = cells[3]->Get<CellGuildTopContribute>();
    EXPECT_FALSE(Shown(fourth->m_ImageTagRank));
    EXPECT_TRUE(Shown(fourth->m_TagRankDefault));
    EXPECT_EQ(Text(fourth->m_TextPlayerRank), "4");
    // A name is shown as plain text.
    EXPECT_FALSE(cells[1]->Get<CellGuildTopContribute>()->m_TextPlayerName->richText());
}

TEST_F(PopupGuildContributeTest, ARankingWithoutThePlayerKeepsTheOwnRowAndAnEmptyOneShowsTheText) {
    PopupGuildContribute* popup = Open();
    ASSERT_NE(popup, nullptr);
    Deliver(DataSender::GUILD_CONTRIBUTE_RANKING, Users({{"Ann", 7, 4200}, {"Me", 42, 100}}));
    RunFrames(2);
    EXPECT_EQ(Text(popup->m_CellMe->m_TextPlayerPoint), "100");
    // Id 42 is missing this time. The own row is left as it was, still 100 from the previous
    // reply, although Ann's points have moved on to 4300.
    Deliver(DataSender::GUILD_CONTRIBUTE_RANKING, Users({{"Ann", 7, 4300}}));
    RunFrames(2);
    EXPECT_EQ(Text(popup->m_CellMe->m_TextPlayerPoint), "100");
    // An empty ranking is handled differently from one that lacks the player: the own row is
    // hidden along with the list.
    Deliver(DataSender::GUILD_CONTRIBUTE_RANKING, Users({}));
    RunFrames(2);
    EXPECT_FALSE(Shown(popup->m_ScrollData));
    EXPECT_FALSE(Shown(popup->m_CellMe));
    EXPECT_TRUE(Shown(popup->m_GoTexEmpty));
}

}  // namespace
