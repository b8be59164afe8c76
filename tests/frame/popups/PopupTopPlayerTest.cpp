// The ranking popup through the real network controller: what it asks for and which title it shows per
// ranking type, the rows a ranking reply makes (caption and value by type), the own row (125) and the
// last-season lists whose first entry is the own row.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/testing/ScriptedHttp.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/CellTopPlayer.h"
#include "frame/popups/PopupTopPlayer.h"
#include "frame/popups/TopPlayer.h"
#include "frame/widgets/SpriteTable.h"
#include "heroes/PlayerAvatar.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

using engine::LogType;
using engine::Ref;

// Feeds hand-built server replies through the network controller into a ranking popup and checks
// its requests, stored rows and visible cells. Plain User records are turned into protocol
// messages, serialised and delivered under an event id, and that id decides how the popup reads
// them. A ranking reply fills the list, an own-rank reply fills the separate top cell, and a
// last-season reply does both. Popups opened in a loop share one scene path, so each is destroyed
// before the next opens.
const std::string kPopup = "Canvas/PopupTopPlayer(Clone)";

// An empty optional means the action had no payload at all, which stays distinct from a payload
// with no numbers in it.
struct Sent {
    int id;
    std::optional<std::vector<int64_t>> numbers;  // the CommonVector's numbers; none without a payload
};

// A player entry as the server sends it.
struct User {
    std::string name;
    int level = 1;
    std::vector<int32_t> avatar;
    // The optional members left empty are not set in the message, so tests can tell an absent part
    // from an empty one.
    std::optional<std::vector<int64_t>> userInfo;
    std::optional<std::string> clan;
    std::optional<std::vector<int64_t>> info;
};

// A player with only a name and an info vector.
User Named(std::string name, std::optional<std::vector<int64_t>> info = std::nullopt) {
    return User{std::move(name), 1, {}, std::nullopt, std::nullopt, std::move(info)};
}

// Wraps the values as the long list of a CommonVector, the carrier used here for user info, clan
// info and ranking info alike.
pbdson::CommonVector Numbers(std::vector<int64_t> values) {
    pbdson::CommonVector v;
    v.aLong() = std::move(values);
    return v;
}

// Name, level and avatar are written for every user, while user info, clan and info are written
// only when present.
pbdson::PbUser ToPb(const User& u) {
    pbdson::PbUser pb;
    pb.set_name(u.name);
    pb.set_level(u.level);
    pb.avatar() = u.avatar;
    if (u.userInfo) pb.set_userInfo(Numbers(*u.userInfo));
    if (u.clan) {
        pbdson::CommonVector clan = Numbers({7, 1, 3});
        // The clan name travels as the first string of the clan info. The numbers beside it are
        // the same for every clan.
        clan.aString() = {*u.clan};
        pb.set_clanInfo(clan);
    }
    if (u.info) pb.set_info(Numbers(*u.info));
    return pb;
}

// By default the own rank is 0 and myInfo stays unset, which is the case the own-rank reply has to
// cope with.
pbdson::PbListUser List(const std::vector<User>& users, int myRank = 0,
                        std::optional<User> me = std::nullopt) {
    pbdson::PbListUser list;
    for (const User& u : users) list.aUser().push_back(ToPb(u));
    list.set_myRank(myRank);
    if (me) list.set_myInfo(ToPb(*me));
    return list;
}

class PopupTopPlayerTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PopupTopPlayer::RegisterTemplate();
        // The table of four blank sprites must be registered under the path CellTopPlayer names
        // before a popup opens and its cells look for it.
        auto table = std::make_shared<SpriteTable>();
        for (int i = 0; i < 4; ++i) table->dictSprite.push_back(std::make_shared<engine::Sprite>());
        engine::Resources::Register(CellTopPlayer::kTagRankTablePath, table);
        UseWords({{"LBL_TOP_CAMPAIGN", "Campaign Top"},
                  {"LBL_TOP_ISLAND_CAKE", "Island Top"},
                  {"LBL_TOP_CRYSTAL_CROWN_LAST_SEASON", "Crystal Crown, last season"},
                  {"LBL_TOP_TRIAL_CHAMPION_LAST_SEASON", "Trial Champion, last season"},
                  {"LBL_TOP_TOWER", "Tower Top"},
                  {"LBL_CAMPAIGN_GATE", "Gate"},
                  {"LBL_FLOOR", "Floor"},
                  {"LBL_POINT", "Points"}});
    }

    // Opens the popup and lets it start and send.
    PopupTopPlayer* Open(int type) {
        PopupTopPlayer* popup = PopupTopPlayer::ShowUp(type);
        RunFrames(2);
        return popup;
    }

    // The game actions sent since the last call.
    std::vector<Sent> TakeSent() {
        std::vector<Sent> sent;
        // SentActions gives the whole history, so the seen index marks how far earlier calls have
        // read. After one action has been taken, the next call starts at index 1.
        const std::vector<SentAction> all = SentActions();
        for (; seen < all.size(); ++seen) {
            Sent s{all[seen].id, std::nullopt};
            if (all[seen].payload) s.numbers = all[seen].payload->aLong();
            sent.push_back(s);
        }
        return sent;
    }

    // A reply handed to the next dispatch pass.
    void Deliver(int eventId, const pbdson::PbListUser& list) {
        // This method hides the base class's Deliver, so the qualified name is needed to reach the
        // version that takes bytes.
        ServerFeedbackFixture::Deliver(eventId, NetworkController::Selialize(list));
    }

    // The rows the list holds, in order.
    static std::vector<TopPlayer> Rows(const PopupTopPlayer& popup) {
        std::vector<TopPlayer> rows;
        // Reads the adapter's data, not the cells, so rows without a visible cell count too. Items
        // that are not TopPlayer are skipped, and the copies stay valid when the list is replaced.
        for (const PoolItem& item : popup.m_PoolGroup->adapter)
            if (const auto* row = item.As<TopPlayer>()) rows.push_back(*row);
        return rows;
    }
    // The cell object showing row index, as a player sees it.
    static CellTopPlayer* ShownCell(const PopupTopPlayer& popup, int index) {
        // Returns null both when the pool has no object for the index and when that object is
        // inactive, so tests can use null to mean that no row is visible there.
        engine::SceneObject* go = popup.m_PoolGroup->getGameObject(index);
        return go && go->activeInHierarchy() ? go->Get<CellTopPlayer>() : nullptr;
    }
    static bool OwnRowShown(const PopupTopPlayer& popup) {
        return popup.m_PrefabCellTop->sceneObject()->activeInHierarchy();
    }

    // Kept across the cases of one test, so a request made for an earlier popup is not counted
    // again for a later one.
    size_t seen = 0;
};

TEST_F(PopupTopPlayerTest, TitleAndRequestPerRankingType) {
    struct Case {
        int type;
        const char* title;
        std::optional<int> action;                    // none: nothing is sent
        std::optional<std::vector<int64_t>> numbers;  // none: no payload
    };
    // The four current rankings share one action and differ in the number sent: 0, 2, 3 or 7. The
    // last-season types have an action of their own and send no payload. Types without a ranking,
    // negative ones included, still open a popup, with an empty title and no request.
    const Case cases[] = {
        {PopupTopPlayer::TOP_CAMPAINGN, "Campaign Top", DataSender::REQUEST_TOP_PLAYER, {{0}}},
        {1, "", std::nullopt, std::nullopt},
        {PopupTopPlayer::TOP_DUNGEON, "Island Top", DataSender::REQUEST_TOP_PLAYER, {{2}}},
        {PopupTopPlayer::TOP_TOWER, "Top Magic Tree Players", DataSender::REQUEST_TOP_PLAYER, {{3}}},
        {PopupTopPlayer::TOP_GUILD_MILL, "", std::nullopt, std::nullopt},
        {PopupTopPlayer::TOP_CRYSTAL_CROWN_LAST_SEASON, "Crystal Crown, last season",
         DataSender::CRYSTAL_TOP_PLAYER_LAST_SEASON, std::nullopt},
        {PopupTopPlayer::TOP_TRIAL_CHAMPION_LAST_SEASON, "Trial Champion, last season",
         DataSender::TRIAL_CHAMP_TOP_PLAYER_LAST_SEASON, std::nullopt},
        {PopupTopPlayer::TOP_TOWER2, "Tower Top 2", DataSender::REQUEST_TOP_PLAYER, {{7}}},
        {42, "", std::nullopt, std::nullopt},
        {-1, "", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        PopupTopPlayer* popup = Open(c.type);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->m_TopType, c.type);
        EXPECT_EQ(TextOf(kPopup + "/Content/TextTitle"), c.title);
        const std::vector<Sent> sent = TakeSent();
        if (!c.action) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].id, *c.action);
            // Comparing the optionals checks the presence of a payload as well as its numbers.
            EXPECT_EQ(sent[0].numbers, c.numbers);
        }
        // Removes the popup at once, without waiting for a frame, so the next title lookup by path
        // meets the new one.
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(PopupTopPlayerTest, RankingRowsTakeCaptionAndValueByType) {
    struct Case {
        int type;
        std::optional<std::vector<int64_t>> info;
        const char* caption;
        const char* value;
    };
    // Campaign progress is split by ten: 123 gives 123 / 10 + 1 = 13 and 123 % 10 = 3, so "13_3",
    // while 10 gives "2_0". Only the first info number counts, and missing info reads as 0. The
    // other rankings show the number unchanged.
    const Case cases[] = {
        {PopupTopPlayer::TOP_CAMPAINGN, {{123}}, "Gate", "13_3"},
        {PopupTopPlayer::TOP_CAMPAINGN, {{0}}, "Gate", "1_0"},
        {PopupTopPlayer::TOP_CAMPAINGN, {{9}}, "Gate", "1_9"},
        {PopupTopPlayer::TOP_CAMPAINGN, {{10, 99}}, "Gate", "2_0"},
        {PopupTopPlayer::TOP_CAMPAINGN, {{}}, "Gate", "1_0"},  // empty info: progress 0
        {PopupTopPlayer::TOP_CAMPAINGN, std::nullopt, "Gate", "1_0"},
        {PopupTopPlayer::TOP_DUNGEON, {{123}}, "Gate", "123"},
        {PopupTopPlayer::TOP_TOWER, {{45}}, "Floor", "45"},
        {PopupTopPlayer::TOP_TOWER2, {{0}}, "Floor", "0"},
        {PopupTopPlayer::TOP_CRYSTAL_CROWN_LAST_SEASON, {{45}}, "", ""},
        {1, {{45}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        PopupTopPlayer* popup = Open(c.type);
        ASSERT_TRUE(popup);
        // The ranking event is delivered whatever the type, so types that never ask for it still
        // get a row, but with an empty caption and value.
        Deliver(DataSender::REQUEST_TOP_PLAYER, List({Named("Ana", c.info)}));
        const std::vector<TopPlayer> rows = Rows(*popup);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].m_TopName, c.caption);
        EXPECT_EQ(rows[0].m_TopValue, c.value);
        CellTopPlayer* cell = ShownCell(*popup, 0);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->m_TextTopCap->text(), c.caption);
        EXPECT_EQ(cell->m_TextTop->text(), c.value);
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(PopupTopPlayerTest, RankingReplyListsEveryPlayerFromRankOne) {
    PopupTopPlayer* popup = Open(PopupTopPlayer::TOP_TOWER);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(OwnRowShown(*popup));
    Deliver(DataSender::REQUEST_TOP_PLAYER,
            List({User{"Ana", 60, {1, 4}, {{6, 2}}, "Night Owls", {{88}}},
                  User{"Bo", 55, {2, 10305}, {{3}}, std::nullopt, {{70}}},
                  User{"Cy", 0, {}, std::nullopt, std::nullopt, std::nullopt}}));

    const std::vector<TopPlayer> rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 3u);
    // Rank is the position in the reply plus one. The avatar pair gives type and id, and the
    // number before the caption is the first user info value, 6 out of {6, 2}. Cy shows that
    // absent parts turn into 0 or an empty string.
    EXPECT_EQ(rows[0], TopPlayer(1, "Ana", 1, 4, 60, "Night Owls", 6, "Floor", "88"));
    EXPECT_EQ(rows[1], TopPlayer(2, "Bo", 2, 10305, 55, "", 3, "Floor", "70"));
    EXPECT_EQ(rows[2], TopPlayer(3, "Cy", 0, 0, 0, "", 0, "Floor", "0"));

    CellTopPlayer* ana = ShownCell(*popup, 0);
    CellTopPlayer* bo = ShownCell(*popup, 1);
    ASSERT_TRUE(ana && bo);
    EXPECT_EQ(ana->m_TextRank->text(), "1");
    EXPECT_EQ(ana->m_TextPlayerName->text(), "Ana");
    EXPECT_EQ(ana->m_TextClanName->text(), "Night Owls");
    EXPECT_EQ(ana->m_PlayerAvatar->m_AvatarId, 4);
    EXPECT_EQ(ana->m_PlayerAvatar->m_TextLevel->text(), "60");
    // The frame shows for Ana, whose avatar type is 1, and is hidden for Bo, whose type is 2.
    EXPECT_TRUE(ana->m_PlayerAvatar->m_ImageFrame->sceneObject()->activeSelf());
    EXPECT_EQ(bo->m_TextRank->text(), "2");
    EXPECT_EQ(bo->m_TextClanName->text(), "");
    EXPECT_EQ(bo->m_PlayerAvatar->m_AvatarId, 10305);
    EXPECT_FALSE(bo->m_PlayerAvatar->m_ImageFrame->sceneObject()->activeSelf());
    EXPECT_FALSE(OwnRowShown(*popup));  // the ranking leaves the own row alone
}

TEST_F(PopupTopPlayerTest, SecondRankingReplyReplacesTheList) {
    PopupTopPlayer* popup = Open(PopupTopPlayer::TOP_CAMPAINGN);
    ASSERT_TRUE(popup);
    Deliver(DataSender::REQUEST_TOP_PLAYER, List({Named("Ana"), Named("Bo"), Named("Cy")}));
    ASSERT_EQ(Rows(*popup).size(), 3u);
    // One row after three: the value for 31 is 31 / 10 + 1 = 4 and 31 % 10 = 1, and the two cells
    // left over from the longer list must no longer be visible.
    Deliver(DataSender::REQUEST_TOP_PLAYER, List({Named("Dee", {{31}})}));
    const std::vector<TopPlayer> rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_PlayerName, "Dee");
    EXPECT_EQ(rows[0].m_TopValue, "4_1");
    ASSERT_TRUE(ShownCell(*popup, 0));
    EXPECT_EQ(ShownCell(*popup, 0)->m_TextPlayerName->text(), "Dee");
    EXPECT_FALSE(ShownCell(*popup, 1));
    EXPECT_FALSE(ShownCell(*popup, 2));
}

TEST_F(PopupTopPlayerTest, OwnRowShowsInTheTopCellInEitherOrder) {
    PopupTopPlayer* popup = Open(PopupTopPlayer::TOP_CAMPAINGN);
    ASSERT_TRUE(popup);
    // The rank 57 comes from the reply's own field, not from a position in the list, which is
    // empty here.
    Deliver(DataSender::REQUEST_TOP_MY_RANK,
            List({}, 57, User{"Me", 12, {1}, {{5, 9}}, std::nullopt, {{123}}}));
    ASSERT_TRUE(OwnRowShown(*popup));
    // A reference to the live cell, so the checks after the second reply read its current text and
    // not a saved copy.
    CellTopPlayer& own = *popup->m_PrefabCellTop;
    EXPECT_EQ(own.m_TextRank->text(), "57");
    EXPECT_EQ(own.m_TextPlayerName->text(), "Me");
    EXPECT_EQ(own.m_TextTopCap->text(), "Gate");
    EXPECT_EQ(own.m_TextTop->text(), "13_3");
    EXPECT_EQ(own.m_PlayerAvatar->m_AvatarId, 0);  // the avatar holds its type only
    EXPECT_EQ(own.m_PlayerAvatar->m_TextLevel->text(), "12");
    // Rank 57 uses the ordinary rank tag, with the top tag switched off.
    EXPECT_TRUE(own.m_ImageTagRank->sceneObject()->activeSelf());
    EXPECT_FALSE(own.m_ImageTagRankTop->sceneObject()->activeSelf());
    EXPECT_TRUE(Rows(*popup).empty());  // the own row leaves the list alone

    Deliver(DataSender::REQUEST_TOP_PLAYER, List({Named("Ana")}));
    EXPECT_EQ(Rows(*popup).size(), 1u);
    EXPECT_TRUE(OwnRowShown(*popup));
    EXPECT_EQ(own.m_TextPlayerName->text(), "Me");
}

TEST_F(PopupTopPlayerTest, OwnRowReplyWithoutMyInfoIsLoggedAndKeepsTheCellHidden) {
    PopupTopPlayer* popup = Open(PopupTopPlayer::TOP_TOWER);
    ASSERT_TRUE(popup);
    // The list does contain a player, yet neither the own row nor the list takes it: this event
    // reads myInfo and nothing else for the row.
    Deliver(DataSender::REQUEST_TOP_MY_RANK, List({Named("Ana")}, 3));
    EXPECT_TRUE(log.Contains(LogType::Info, "------- NULL INFO TOP ME"));
    EXPECT_FALSE(OwnRowShown(*popup));
    EXPECT_TRUE(Rows(*popup).empty());
}

TEST_F(PopupTopPlayerTest, LastSeasonListPutsItsFirstEntryInTheOwnRow) {
    struct Case {
        const char* what;
        std::vector<User> users;
        bool ownShown;
        std::vector<TopPlayer> rows;
    };
    // Placed first in the reply, this entry belongs in the own row, and the players after it are
    // numbered from 1.
    const User own{"Me", 30, {1, 2}, {{4, 8}}, "Owls", {{1500}}};
    const User a{"Ana", 61, {1, 3}, {{6, 2}}, std::nullopt, {{2400}}};
    const User b{"Bo", 59, {1, 5}, std::nullopt, "Foxes", std::nullopt};
    // The order of the cases matters because they share a popup: "own only" must clear the two
    // rows before it, and "empty" must hide the own row that was showing. In these rows the number
    // before the caption is the second user info value, 2 out of {6, 2}, or 0 without user info.
    const Case cases[] = {
        {"own, A, B",
         {own, a, b},
         true,
         {TopPlayer(1, "Ana", 1, 3, 61, "", 2, "Points", "2400"),
          TopPlayer(2, "Bo", 1, 5, 59, "Foxes", 0, "Points", "0")}},
        {"own only", {own}, true, {}},
        {"empty", {}, false, {}},
    };
    // Both last-season replies follow the same rules; one popup takes them in turn.
    PopupTopPlayer* popup = Open(PopupTopPlayer::TOP_CRYSTAL_CROWN_LAST_SEASON);
    ASSERT_TRUE(popup);
    int eventId = DataSender::CRYSTAL_TOP_PLAYER_LAST_SEASON;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The popup was opened for one last-season type but accepts the other's reply as well, so
        // the event id drives the handling and not the type.
        Deliver(eventId, List(c.users, 14));
        EXPECT_EQ(Rows(*popup), c.rows);
        EXPECT_EQ(OwnRowShown(*popup), c.ownShown);
        if (c.ownShown) {
            const CellTopPlayer& cell = *popup->m_PrefabCellTop;
            // The own rank is the 14 passed beside the list, although the entry itself stands
            // first.
            EXPECT_EQ(cell.m_TextRank->text(), "14");
            EXPECT_EQ(cell.m_TextPlayerName->text(), "Me");
            EXPECT_EQ(cell.m_TextClanName->text(), "Owls");
            EXPECT_EQ(cell.m_TextTopCap->text(), "Points");
            EXPECT_EQ(cell.m_TextTop->text(), "1500");
            EXPECT_EQ(cell.m_PlayerAvatar->m_AvatarId, 2);
        }
        for (size_t i = 0; i < c.rows.size(); ++i) {
            CellTopPlayer* shown = ShownCell(*popup, static_cast<int>(i));
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->m_TextRank->text(), std::to_string(c.rows[i].m_Rank));
        }
        // The index just past the last row must show nothing, which for a list without rows means
        // index 0.
        EXPECT_FALSE(ShownCell(*popup, static_cast<int>(c.rows.size())));
        // Alternates the two events, so the three cases arrive as Crystal Crown, Trial Champion
        // and Crystal Crown again.
        eventId = eventId == DataSender::CRYSTAL_TOP_PLAYER_LAST_SEASON
                      ? DataSender::TRIAL_CHAMP_TOP_PLAYER_LAST_SEASON
                      : DataSender::CRYSTAL_TOP_PLAYER_LAST_SEASON;
    }
}

TEST_F(PopupTopPlayerTest, GuildMillTypeAsksForNothingAndStaysEmpty) {
    PopupTopPlayer* popup = Open(PopupTopPlayer::TOP_GUILD_MILL);
    ASSERT_TRUE(popup);
    // Three frames on top of the two in Open leave time for a late request to show up.
    RunFrames(3);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(TextOf(kPopup + "/Content/TextTitle"), "");
    EXPECT_TRUE(Rows(*popup).empty());
    EXPECT_FALSE(OwnRowShown(*popup));
}

TEST_F(PopupTopPlayerTest, UndecodableReplyChangesNothing) {
    PopupTopPlayer* popup = Open(PopupTopPlayer::TOP_CAMPAINGN);
    ASSERT_TRUE(popup);
    // A good reply comes first, so there is a row that the broken ones could wrongly clear or
    // replace.
    Deliver(DataSender::REQUEST_TOP_PLAYER, List({Named("Ana")}));
    for (int id : {DataSender::REQUEST_TOP_PLAYER, DataSender::REQUEST_TOP_MY_RANK,
                   DataSender::CRYSTAL_TOP_PLAYER_LAST_SEASON}) {
        // Queues a raw byte directly, because the fixture's Deliver would serialise a well-formed
        // list.
        net->QueueReceivedAction(nettest::Action(id, engine::Bytes{0xFF}));
        RunFrames(1);
    }
    ASSERT_EQ(Rows(*popup).size(), 1u);
    EXPECT_EQ(Rows(*popup)[0].m_PlayerName, "Ana");
    EXPECT_FALSE(OwnRowShown(*popup));
}

TEST_F(PopupTopPlayerTest, CloseControlDestroysThePopup) {
    // The Ref tests false once the popup is destroyed, where a raw pointer would be left dangling.
    Ref<PopupTopPlayer> popup(Open(PopupTopPlayer::TOP_TOWER));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(Click(kPopup + "/Content/ButtonClose"));
    RunFrames(1);
    EXPECT_FALSE(popup);
}

}  // namespace
