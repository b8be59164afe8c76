// The rank-detail popup: the help text asked for on each switch to the help tab, shown with its line
// breaks and only from the reply to its key; the tier grid per arena type; the tier rows' texts and
// badges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaTierFixture.h"
#include "arena/CellRankDetail.h"
#include "arena/PopupRankDetail.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/pools/GridPoolGroup.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"

namespace {

// Ends in a slash so that the tests can append the name of a box or button below the popup's
// content.
const std::string kPopup = "Canvas/PopupRankDetail(Clone)/Content/";

class PopupRankDetailTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        // Fills the shared tier table in DbManager that the grid reads. The badge atlases follow,
        // before a tier row can look for its sprite.
        arenatest::LoadTiers();
        atlases.Install();
        CellRankDetail::RegisterTemplate();
        PopupRankDetail::RegisterTemplate();
    }

    std::vector<std::string> HelpRequests() const {
        std::vector<std::string> keys;
        // The keys come out in the order they were sent, so a repeated request shows as a repeated
        // key. Payloads without a string are skipped, as element 0 would not exist.
        for (const auto& payload : SentPayloads(DataSender::REQUEST_HELP_TEXT))
            if (!payload.aString().empty()) keys.push_back(payload.aString()[0]);
        return keys;
    }
    // The first string is the key the reply answers, the second the help text. The popup compares
    // the first with its own key before showing the second.
    void DeliverHelp(std::vector<std::string> texts) {
        pbdson::CommonVector reply;
        reply.aString() = std::move(texts);
        Deliver(DataSender::REQUEST_HELP_TEXT, NetworkController::Selialize(reply));
    }
    // The tier ids the grid holds, in order.
    static std::vector<int> GridIds(const PopupRankDetail& popup) {
        std::vector<int> ids;
        for (const PoolItem& item : popup.m_GridPool->adapter)
            if (const auto* row = item.As<std::shared_ptr<RankData>>()) ids.push_back((*row)->m_Id);
        return ids;
    }

    arenatest::BadgeAtlases atlases;
};

TEST_F(PopupRankDetailTest, HelpTabAsksForItsKeyAndShowsTheTextOnTwoLines) {
    engine::Ref<PopupRankDetail> popup(
        PopupRankDetail::ShowUp(PopupRankDetail::KEY_HELP_CRYSTAL_CROWN, ArenaType::CRYSTAL_CROWN));
    ASSERT_TRUE(popup);
    RunFrames(2);
    EXPECT_EQ(HelpRequests(), std::vector<std::string>{"help_crystal_crown"});
    EXPECT_TRUE(IsActive(kPopup + "BoxHelp"));
    EXPECT_FALSE(IsActive(kPopup + "BoxRank"));

    // An answer to another key: the popup must leave its text empty and not show whatever help
    // arrives first.
    DeliverHelp({"arena_inform", "{\"vodau\": 1}"});
    EXPECT_EQ(TextOf(kPopup + "BoxHelp/TextContent"), "");
    // The doubled backslash puts two characters into the reply, a backslash and an n. The popup
    // has to turn them into a real line break, which is what the expected text holds.
    DeliverHelp({"help_crystal_crown", "Win to climb.\\nLose to fall."});
    EXPECT_EQ(TextOf(kPopup + "BoxHelp/TextContent"), "Win to climb.\nLose to fall.");

    popup->OnTabActive(0, PopupRankDetail::TAB_RANK);
    EXPECT_TRUE(IsActive(kPopup + "BoxRank"));
    EXPECT_FALSE(IsActive(kPopup + "BoxHelp"));
    // Coming back to the help tab asks again although the text has already arrived, hence the same
    // key twice in the log.
    popup->OnTabActive(0, PopupRankDetail::TAB_HELP);
    RunFrames(2);
    EXPECT_EQ(HelpRequests(), (std::vector<std::string>{"help_crystal_crown", "help_crystal_crown"}));
}

TEST_F(PopupRankDetailTest, PopupWithoutAKeyAsksNothing) {
    ASSERT_TRUE(PopupRankDetail::ShowUp("", ArenaType::CRYSTAL_CROWN));
    // One frame more than the test above allows for its request, so a request that was merely late
    // would still be seen.
    RunFrames(3);
    EXPECT_TRUE(HelpRequests().empty());
}

TEST_F(PopupRankDetailTest, TierGridByArenaType) {
    struct Case {
        ArenaType type;
        std::vector<int> ids;
    };
    // The two full arenas list all six tiers, the two newbie arenas start at tier 3, and the
    // all-stars league has an empty grid. Ids are not positions: the sixth tier has id 11.
    const Case cases[] = {
        {ArenaType::CRYSTAL_CROWN, {1, 2, 3, 4, 5, 11}},
        {ArenaType::TRIAL_OF_CHAMPION, {1, 2, 3, 4, 5, 11}},
        {ArenaType::CRYSTAL_CROWN_NEWBIE, {3, 4, 5, 11}},
        {ArenaType::TRIAL_OF_NEWBIE, {3, 4, 5, 11}},
        {ArenaType::ALL_STARS_LEAGUE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PopupRankDetail* popup = PopupRankDetail::ShowUp("", c.type);
        ASSERT_TRUE(popup);
        RunFrames(1);
        // The popup opens on its help tab, so the rank tab is selected before the grid is read.
        popup->ShowTab(PopupRankDetail::TAB_RANK);
        EXPECT_EQ(GridIds(*popup), c.ids);
        // The grid shows the shared rows, not copies.
        if (!c.ids.empty()) {
            // Compares the shared pointers themselves. A full arena's first item is entry 0 of the
            // table; a newbie arena leaves out tiers 1 and 2, so its first item is entry 2, the
            // tier with id 3.
            EXPECT_EQ(
                *popup->m_GridPool->adapter[0].As<std::shared_ptr<RankData>>(),
                DbManager::GetInstance().m_ListRankData
                    [c.type == ArenaType::CRYSTAL_CROWN || c.type == ArenaType::TRIAL_OF_CHAMPION ? 0 : 2]);
        }
        popup->ClosePopup();
        RunFrames(1);
    }
}

TEST_F(PopupRankDetailTest, TierRowTextsAndBadges) {
    struct Case {
        RankData rank;
        ArenaType type;
        const char* point;
        const char* detail;  // nullptr: hidden
        const char* badge;   // nullptr: hidden
        float scale;
    };
    // An upper bound of 99999 reads as open-ended, "> 3000", while other tiers show both ends,
    // even below zero: "-1000 - 0". The places line appears for tiers 1 and 2 and is hidden for
    // the rest. Badges from ArenaNewbie are drawn at 0.4 of their size, those from HeroInfo2 at
    // full size, and tier 11 has none, so its scale is not checked.
    const Case cases[] = {
        {{1, "Legend", 1, 3000, 99999},
         ArenaType::CRYSTAL_CROWN,
         "Point: > 3000",
         "Top 1",
         "HeroInfo2/rank_1",
         1},
        {{2, "Master", 2, 2000, 99999},
         ArenaType::CRYSTAL_CROWN,
         "Point: > 2000",
         "Top 2 - 10",
         "HeroInfo2/rank_2",
         1},
        {{3, "Gold", 3, 2000, 99999},
         ArenaType::CRYSTAL_CROWN_NEWBIE,
         "Point: > 2000",
         nullptr,
         "HeroInfo2/rank_3",
         1},
        {{4, "Silver", 4, 1000, 2000},
         ArenaType::TRIAL_OF_CHAMPION,
         "Point: 1000 - 2000",
         nullptr,
         "ArenaNewbie/rank_4",
         0.4f},
        {{5, "Bronze", 5, 0, 1000},
         ArenaType::TRIAL_OF_NEWBIE,
         "Point: 0 - 1000",
         nullptr,
         "ArenaNewbie/rank_5",
         0.4f},
        {{11, "Unranked", 11, -1000, 0},
         ArenaType::TRIAL_OF_CHAMPION,
         "Point: -1000 - 0",
         nullptr,
         nullptr,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank.m_Id);
        // The row is made straight from its template, without the popup or the grid, and each case
        // gets a new one, so no text or badge carries over from the case before.
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(CellRankDetail::kTemplatePath), canvas);
        auto* cell = go->Get<CellRankDetail>();
        cell->SetData(c.rank, c.type);
        EXPECT_EQ(cell->m_TextNameRank->text(), c.rank.m_Name);
        EXPECT_EQ(cell->m_TextPointValue->text(), c.point);
        EXPECT_EQ(cell->m_TextDetail->sceneObject()->activeSelf(), c.detail != nullptr);
        if (c.detail) {
            EXPECT_EQ(cell->m_TextDetail->text(), c.detail);
        }
        EXPECT_EQ(cell->m_IconRank->sceneObject()->activeSelf(), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(atlases.Of(*cell->m_IconRank), c.badge);
            EXPECT_FLOAT_EQ(cell->m_IconRank->transform()->localScale().x, c.scale);
        } else {
            // Hiding the icon is not enough: it must hold no sprite either.
            EXPECT_EQ(cell->m_IconRank->sprite(), nullptr);
        }
    }
}

TEST_F(PopupRankDetailTest, CloseButtonClosesThePopup) {
    ASSERT_TRUE(PopupRankDetail::ShowUp("", ArenaType::CRYSTAL_CROWN));
    RunFrames(1);
    // Presses the real button, so its wiring is tested too; the grid test calls ClosePopup
    // directly.
    EXPECT_TRUE(Click(kPopup + "ButtonClose"));
    // Leaves the popup time to close. Afterwards no such object may be found at all.
    RunFrames(30);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupRankDetail>(), nullptr);
}

}  // namespace
