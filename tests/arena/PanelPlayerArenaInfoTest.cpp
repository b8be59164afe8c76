// The own arena panel: badge, tier id and points bar for points, rank and arena type as one table;
// the bar with two tiers of equal minimum; the badge kept when no tier holds the points; the texts;
// the ticket purchase replies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arena/ArenaTierFixture.h"
#include "arena/PanelPlayerArenaInfo.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/ServerFeedbackFixture.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/DbFixture.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

using engine::LogType;

constexpr const char* kPanelPath = "Test/PanelPlayerArenaInfo";

class PanelPlayerArenaInfoTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        arenatest::LoadTiers();
        atlases.Install();
        engine::Templates::Register(kPanelPath, [](engine::TreeBuilder& b) {
            b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 300});
            PanelPlayerArenaInfo::Build(b);
        });
        panel = MakePanel();
    }

    PanelPlayerArenaInfo* MakePanel() {
        engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(kPanelPath), canvas);
        return go ? go->Get<PanelPlayerArenaInfo>() : nullptr;
    }

    arenatest::BadgeAtlases atlases;
    PanelPlayerArenaInfo* panel = nullptr;
};

struct TierCase {
    int points;
    int rank;
    ArenaType type;
    bool badgeShown;
    const char* badge;  // "atlas/name" on the image, "" for none
    int tierId;
    float bar;
    const char* barText;
    const char* yourRank;  // "" when the bar is full (the text is left as it was)
};

const TierCase kTierCases[] = {
    // Point tiers and their bounds: a minimum belongs to the tier below, a maximum to its own tier.
    {1500, 50, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_4", 4, 0.5f, "1500/2000", "Your rank: Silver"},
    {1001, 50, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_4", 4, 0.001f, "1001/2000",
     "Your rank: Silver"},
    {2000, 50, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_4", 4, 1.0f, "2000/Max", ""},
    {1999, 50, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_4", 4, 0.999f, "1999/2000",
     "Your rank: Silver"},
    {2001, 50, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_3", 3, 1.0f, "2001/Max", ""},
    // A tier starting at 0 hides the badge; no tier was met before, so there is no picture.
    {1000, 50, ArenaType::CRYSTAL_CROWN, false, "", 5, 1.0f, "1000/1000", "Your rank: Bronze"},
    {500, 50, ArenaType::CRYSTAL_CROWN, false, "", 5, 0.5f, "500/1000", "Your rank: Bronze"},
    // Place 1 inside the first tier (the tier id stays the last tier holding the points); places 2 to 10
    // inside the second; place 11 gets the point tier.
    {5000, 1, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_1", 3, 1.0f, "5000/Max", ""},
    {2500, 1, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_3", 3, 1.0f, "2500/Max", ""},
    {2500, 2, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_2", 3, 1.0f, "2500/Max", ""},
    {2500, 10, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_2", 3, 1.0f, "2500/Max", ""},
    {2500, 11, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_3", 3, 1.0f, "2500/Max", ""},
    {5000, 11, ArenaType::CRYSTAL_CROWN, true, "HeroInfo2/rank_3", 3, 1.0f, "5000/Max", ""},
    // The trial's badges come from its own atlas.
    {1500, 1, ArenaType::TRIAL_OF_CHAMPION, true, "ArenaNewbie/rank_4", 4, 0.5f, "1500/2000",
     "Your rank: Silver"},
    {5000, 1, ArenaType::TRIAL_OF_CHAMPION, true, "ArenaNewbie/rank_1", 3, 1.0f, "5000/Max", ""},
    // Newbie arenas: the last tier holding the points, a badge below tier 11 even from 0 points.
    {500, 1, ArenaType::CRYSTAL_CROWN_NEWBIE, true, "HeroInfo2/rank_5", 5, 0.5f, "500/1000",
     "Your rank: Bronze"},
    {2500, 1, ArenaType::CRYSTAL_CROWN_NEWBIE, true, "HeroInfo2/rank_3", 3, 1.0f, "2500/Max", ""},
    {1500, 1, ArenaType::TRIAL_OF_NEWBIE, true, "ArenaNewbie/rank_4", 4, 0.5f, "1500/2000",
     "Your rank: Silver"},
    // Tier 10 is missing: the look-up's default tier (minimum -1) stands in for it.
    {-5, 1, ArenaType::TRIAL_OF_NEWBIE, false, "ArenaNewbie/rank_11", 11, 995.0f / 999, "-5/-1",
     "Your rank: Unranked"},
    // No tier holds the points: tier id 0, which the table does not have (its default tier).
    {100000, 50, ArenaType::CRYSTAL_CROWN, true, "", 0, 1.0f, "100000/Max", ""},
};

TEST_F(PanelPlayerArenaInfoTest, BadgeTierAndBarFollowTheTierTable) {
    for (const TierCase& c : kTierCases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, rank " + std::to_string(c.rank) + ", type " +
                     std::to_string(static_cast<int>(c.type)));
        PanelPlayerArenaInfo* fresh = MakePanel();
        ASSERT_TRUE(fresh);
        fresh->SetPlayerInfo(c.type, c.rank, 123, c.points, 0, 5);
        EXPECT_EQ(fresh->m_ImgRank->sceneObject()->activeSelf(), c.badgeShown);
        EXPECT_EQ(atlases.Of(*fresh->m_ImgRank), c.badge);
        EXPECT_EQ(fresh->GetRankNumberId(c.points), c.tierId);
        EXPECT_NEAR(fresh->m_SliderNextRank->value(), c.bar, 1e-4);
        EXPECT_EQ(fresh->m_TextPointSlider->text(), c.barText);
        EXPECT_EQ(fresh->m_TextYourRank->text(), c.yourRank);
    }
}

TEST_F(PanelPlayerArenaInfoTest, TrialNewbieBadgeIsScaledDown) {
    panel->SetPlayerInfo(ArenaType::TRIAL_OF_NEWBIE, 1, 1, 1500, 0, 5);
    EXPECT_FLOAT_EQ(panel->m_ImgRank->transform()->localScale().x, 0.7f);
    panel->SetPlayerInfo(ArenaType::CRYSTAL_CROWN, 1, 1, 1500, 0, 5);
    EXPECT_EQ(atlases.Of(*panel->m_ImgRank), "HeroInfo2/rank_4");
}

TEST_F(PanelPlayerArenaInfoTest, EqualMinimumsShowAFullBarWithoutDividing) {
    arenatest::LoadTiers(R"([
      {"id": 3, "name": "Gold", "isLevel": 3, "min": 2000, "max": 9999},
      {"id": 4, "name": "Silver", "isLevel": 4, "min": 500, "max": 2000},
      {"id": 5, "name": "Bronze", "isLevel": 5, "min": 500, "max": 600}
    ])");
    panel->SetValueSlider(550);
    EXPECT_EQ(panel->GetRankNumberId(550), 5);
    EXPECT_FLOAT_EQ(panel->m_SliderNextRank->value(), 1.0f);
    EXPECT_FALSE(std::isnan(panel->m_SliderNextRank->value()));
    EXPECT_EQ(panel->m_TextPointSlider->text(), "550/500");
    EXPECT_EQ(panel->m_TextYourRank->text(), "Your rank: Bronze");
}

TEST_F(PanelPlayerArenaInfoTest, PointsNoTierHoldsKeepTheLastBadgeAndLog) {
    panel->SetPlayerInfo(ArenaType::CRYSTAL_CROWN, 50, 1, 1500, 0, 5);
    ASSERT_EQ(atlases.Of(*panel->m_ImgRank), "HeroInfo2/rank_4");
    panel->SetPlayerInfo(ArenaType::CRYSTAL_CROWN, 50, 1, 100000, 0, 5);
    EXPECT_EQ(panel->pathIcon, "rank_4");
    EXPECT_EQ(atlases.Of(*panel->m_ImgRank), "HeroInfo2/rank_4");

    PanelPlayerArenaInfo* fresh = MakePanel();
    fresh->SetPlayerInfo(ArenaType::CRYSTAL_CROWN, 50, 1, 100000, 0, 5);
    EXPECT_TRUE(log.Contains(LogType::Info, "User not rank!"));
    EXPECT_EQ(fresh->iconRank, nullptr);
}

TEST_F(PanelPlayerArenaInfoTest, TextsShowThePlayerAndAttacksLeft) {
    GameContext& context = GameContext::GetIntance();
    context.m_ScreenName = "<b>Kira</b>";
    context.m_PlayerAvatarId = 7;
    context.m_PlayerLevel = 33;
    panel->SetPlayerInfo(ArenaType::CRYSTAL_CROWN, 12, 9876543210LL, 1500, 2, 5);
    EXPECT_EQ(panel->m_TextPower->text(), "9876543210");
    EXPECT_EQ(panel->m_TextRanking->text(), "12");
    EXPECT_EQ(panel->m_TextPoint->text(), "1500");
    EXPECT_EQ(panel->m_TextBattleNum->text(), "3");
    EXPECT_EQ(panel->m_TextName->text(), "<b>Kira</b>");
    EXPECT_FALSE(panel->m_TextName->richText());
}

TEST_F(PanelPlayerArenaInfoTest, ButtonsRunTheirCallbacksWhenSet) {
    std::vector<std::string> clicks;
    EXPECT_TRUE(Click("Canvas/PanelPlayerArenaInfo(Clone)/ButtonReward"));  // none set: nothing happens
    panel->m_RecordClickCb = [&] { clicks.push_back("record"); };
    panel->m_DefensiveClickCb = [&] { clicks.push_back("defence"); };
    panel->m_RewardViewClick = [&] { clicks.push_back("reward"); };
    EXPECT_TRUE(Click("Canvas/PanelPlayerArenaInfo(Clone)/ButtonBattleRecord"));
    EXPECT_TRUE(Click("Canvas/PanelPlayerArenaInfo(Clone)/ButtonDefensive"));
    EXPECT_TRUE(Click("Canvas/PanelPlayerArenaInfo(Clone)/ButtonReward"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"record", "defence", "reward"}));
}

TEST_F(PanelPlayerArenaInfoTest, TicketRepliesSetGemsAndTickets) {
    struct Reply {
        int id;
        std::vector<int64_t> numbers;
        int64_t tickets;
        int64_t gems;
    };
    const Reply replies[] = {
        {DataSender::CRYSTAL_BUY_TICKET, {0, 7, 350}, 7, 350},
        {DataSender::CRYSTAL_NEWBIE_BUY_TICKET, {0, 3, 12}, 3, 12},
        {DataSender::CRYSTAL_BUY_TICKET, {0, 9}, 9, 0},
    };
    dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_ARENA_TICKET, "Arena ticket");
    RunFrames(1);
    for (const Reply& r : replies) {
        SCOPED_TRACE(r.id);
        pbdson::CommonVector reply;
        reply.aLong() = r.numbers;
        Deliver(r.id, NetworkController::Selialize(reply));
        const GameContext& context = GameContext::GetIntance();
        EXPECT_EQ(context.m_Gem, r.gems);
        EXPECT_EQ(context.m_ArenaTicket, r.tickets);
        EXPECT_EQ(
            PlayerInventory::GetInstance().GetNumberItemConsumable(ItemConsumable::ITEM_KEY_ARENA_TICKET),
            r.tickets);
        EXPECT_TRUE(log.Contains(LogType::Info, "----- new gem: " + std::to_string(r.gems)));
        EXPECT_TRUE(log.Contains(LogType::Info, "----- new ticket: " + std::to_string(r.tickets)));
    }
}

}  // namespace
