// The rival popup and its rows against scripted replies: eleven rivals offered 1-5, 6-10, 11 and then a
// new search, for each arena type; a search reply replacing its own arena's manager; an empty reply
// changing nothing; points -1 hiding the caption and the points; a ticket cost of 0 hidden; the attack
// of each type saving its line-up and sending the rival (and for type 3 the rival's points second).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaPlayer.h"
#include "arena/ArenaRivalManager.h"
#include "arena/CellArenaRival.h"
#include "arena/PopupArenaRival.h"
#include "arena/PopupPlayerInfoNew.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/settings/SettingManager.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/proto/Messages.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"

namespace {

using Longs = std::vector<int64_t>;

// The id sets the name and the power as well, so a row can be traced back to its rival: id 5 gives
// "Rival 5" and power 1005. The points travel as the first number of info and the avatar frame, 3,
// as the first of userInfo; the tests read them back as m_ArenaPoint and m_AvatarFrameId. No rank
// is set here.
pbdson::PbUser User(int id, int64_t points) {
    pbdson::PbUser user;
    user.set_id(id);
    user.set_name("Rival " + std::to_string(id));
    user.set_power(1000 + id);
    user.set_info(nettest::Longs({points}));
    user.set_userInfo(nettest::Longs({3}));
    return user;
}

// Ids run from 1 to count and the points rise with them: Users(2, 300) makes rival 1 with 301
// points and rival 2 with 302. A count of 0 still gives a well-formed reply, one whose list is
// empty.
engine::Bytes Users(int count, int64_t points = 100) {
    pbdson::PbListUser list;
    for (int i = 1; i <= count; ++i) list.aUser().push_back(User(i, points + i));
    return NetworkController::Selialize(list);
}

// Ties an arena type to the messages it must use, so one test body can run over the three types
// and a popup that sends another arena's message fails the count or the payload check.
struct TypeCase {
    ArenaType type;
    int search;
    int battle;
    int teams;  // of the line-up rule the attack opens with
};
// The team counts differ (1, 2, 3), so an attack that opens the line-up screen with another type's
// rule is noticed.
const TypeCase kTypes[] = {
    {ArenaType::CRYSTAL_CROWN, DataSender::CRYSTAL_SEARCH_OPPONENT, DataSender::CRYSTAL_BATTLE, 1},
    {ArenaType::TRIAL_OF_CHAMPION, DataSender::TRIAL_CHAMP_SEARCH_OPPONENT, DataSender::TRIAL_CHAMP_BATTLE, 2},
    {ArenaType::ALL_STARS_LEAGUE, DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT, DataSender::ALL_STARS_LEAGUE_BATTLE,
     3},
};

class PopupArenaRivalTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        // The two captions get different words on purpose: the crystal crown's rivals must carry
        // "Point" and the all-stars league's "Rank", and equal words would hide a mix-up.
        UseWords({{"LBL_POINT", "Point"}, {"LBL_RANK_NO_CO_LON", "Rank"}, {"LBL_BATTLE", "Battle"},
                  {"LBL_TITLE_ATTACK", "Attack"}});
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupPlayerInfoNew::RegisterTemplate();
        PopupArenaRival::RegisterTemplate();
        // The managers are static and outlive both popup and test. One left over from an earlier
        // test would break the expectation that a first opening has no rivals and must search.
        for (auto* slot : {&StaticData::m_ArenaRivalCrystal, &StaticData::m_ArenaRivalTrial,
                           &StaticData::m_ArenaRivalAllStars})
            slot->reset();
    }
    // The popup does its first work 0.1 s after ShowUp, so 0.15 s carries the test past it. When
    // this returns with no manager in place the search has gone out, and a reply can be delivered.
    PopupArenaRival* Open(ArenaType type, int ticket) {
        PopupArenaRival* popup = PopupArenaRival::ShowUp(type, 0, ticket);
        RunFor(0.15f);
        return popup;
    }
    // Reads the data behind the pool, not the row objects, so the ids can be checked right after a
    // click or a reply without running a frame. Items that are not players are skipped.
    static std::vector<int64_t> ShownIds(const PopupArenaRival& popup) {
        std::vector<int64_t> ids;
        for (const auto& item : popup.m_PoolGroup->adapter)
            if (const auto* p = item.As<std::shared_ptr<ArenaPlayer>>()) ids.push_back((*p)->m_UserId);
        return ids;
    }
    // Returns the live row objects, for tests that look at texts or press a row's buttons. The
    // pointers belong to the popup's pool and must not be used after the popup is closed.
    static std::vector<CellArenaRival*> Cells(const PopupArenaRival& popup) {
        std::vector<CellArenaRival*> cells;
        for (engine::SceneObject* go : popup.m_PoolGroup->getListGoCellActive())
            cells.push_back(go->Get<CellArenaRival>());
        return cells;
    }
};

TEST_F(PopupArenaRivalTest, ElevenRivalsComeFiveAtATimeThenANewSearch) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Counts are compared with this starting value, so whatever was sent earlier in the test
        // does not matter.
        const int before = CountSent(c.search);
        PopupArenaRival* popup = PopupArenaRival::ShowUp(c.type, 0, 1);
        ASSERT_NE(popup, nullptr);
        RunFor(0.05f);
        EXPECT_EQ(CountSent(c.search), before);  // shown 0.1 s later
        RunFor(0.1f);
        EXPECT_EQ(CountSent(c.search), before + 1);  // no manager yet: a search
        // Eleven is two full pages and one rival over: 5 + 5 + 1. The third page is therefore a
        // short one, and the refresh after it finds nobody left to offer.
        Deliver(c.search, Users(11));
        EXPECT_EQ(ShownIds(*popup), (Longs{1, 2, 3, 4, 5}));
        popup->ButtonRefreshClick();
        EXPECT_EQ(ShownIds(*popup), (Longs{6, 7, 8, 9, 10}));
        popup->ButtonRefreshClick();
        EXPECT_EQ(ShownIds(*popup), (Longs{11}));
        // Two frames pass before counting, so a search wrongly sent while paging has time to
        // appear in the log.
        RunFrames(2);
        EXPECT_EQ(CountSent(c.search), before + 1);
        popup->ButtonRefreshClick();
        RunFrames(2);
        EXPECT_EQ(CountSent(c.search), before + 2);
        EXPECT_EQ(ShownIds(*popup), (Longs{11}));  // kept until the reply
        // The popup is closed and a frame run before the next arena type opens its own.
        popup->ButtonCloseClick();
        RunFrames(1);
    }
}

TEST_F(PopupArenaRivalTest, ASearchReplyFeedsItsOwnArenaAndAnEmptyOneChangesNothing) {
    PopupArenaRival* popup = Open(ArenaType::ALL_STARS_LEAGUE, 0);
    ASSERT_NE(popup, nullptr);
    Deliver(DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT, Users(3));
    ASSERT_EQ(ShownIds(*popup), (Longs{1, 2, 3}));
    // Keeps the manager itself, not its contents. The later comparisons are by identity, so a
    // manager rebuilt with the same three rivals would also fail.
    const auto allStars = StaticData::m_ArenaRivalAllStars;
    // An empty reply leaves the list and the manager.
    Deliver(DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT, Users(0));
    EXPECT_EQ(ShownIds(*popup), (Longs{1, 2, 3}));
    EXPECT_EQ(StaticData::m_ArenaRivalAllStars, allStars);
    // The crystal crown's reply becomes the crystal crown's manager, with its own caption.
    Deliver(DataSender::CRYSTAL_SEARCH_OPPONENT, Users(7));
    ASSERT_TRUE(StaticData::m_ArenaRivalCrystal);
    EXPECT_EQ(StaticData::m_ArenaRivalCrystal->m_LstRivalPlayer->size(), 7u);
    EXPECT_EQ(StaticData::m_ArenaRivalCrystal->m_LstRivalPlayer->at(0)->m_ArenaPointCaption, "Point");
    EXPECT_EQ(StaticData::m_ArenaRivalAllStars, allStars);
    // The second rival of Users(3): points 100 + 2 = 102 and frame 3 from userInfo. The rank of 2
    // does not come from a rank field, as User sets none.
    const auto& rival = *allStars->m_LstRivalPlayer->at(1);
    EXPECT_EQ(rival.m_Rank, 2);
    EXPECT_EQ(rival.m_AvatarFrameId, 3);
    EXPECT_EQ(rival.m_ArenaPoint, 102);
    EXPECT_EQ(rival.m_ArenaPointCaption, "Rank");
}

TEST_F(PopupArenaRivalTest, RowsShowPointsAndTicketsByTheirValues) {
    struct Case {
        int64_t points;
        int ticket;
        bool caption;
        std::string pointText;
        bool ticketShown;
    };
    // Points of -1 stand for "no points" and hide both caption and number, while 0 is a real score
    // and must be shown as "0". The ticket works differently: there 0 is the value that hides it.
    const Case cases[] = {
        {-1, 0, false, "", false},
        {0, 1, true, "0", true},
        {1450, 2, true, "1450", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // The reply of the round before left a manager in this slot. Clearing it lets each round
        // start without rivals and take its points from its own reply.
        StaticData::m_ArenaRivalTrial.reset();
        PopupArenaRival* popup = Open(ArenaType::TRIAL_OF_CHAMPION, c.ticket);
        ASSERT_NE(popup, nullptr);
        pbdson::PbListUser list;
        list.aUser().push_back(User(5, c.points));
        // Markup in a name must reach the player as typed, so the checks below want both rich text
        // off and the tags still in the text.
        list.aUser()[0].set_name("<b>Bold</b>");
        Deliver(DataSender::TRIAL_CHAMP_SEARCH_OPPONENT, NetworkController::Selialize(list));
        auto cells = Cells(*popup);
        ASSERT_EQ(cells.size(), 1u);
        CellArenaRival* cell = cells[0];
        EXPECT_EQ(cell->m_TextPointCaption->activeSelf(), c.caption);
        EXPECT_EQ(cell->m_TextPoint->text(), c.pointText);
        EXPECT_EQ(cell->m_GoTicket->activeSelf(), c.ticketShown);
        if (c.ticketShown) {
            EXPECT_EQ(cell->m_TextTicket->text(), std::to_string(c.ticket));
        }
        EXPECT_EQ(cell->m_TextPower->text(), "1005");
        // The name is the player's own text, shown plain.
        EXPECT_FALSE(cell->m_TextPlayername->richText());
        EXPECT_EQ(cell->m_TextPlayername->text(), "<b>Bold</b>");
        // The avatar opens the rival's profile from the row, without asking the server.
        const int lineUps = CountSent(DataSender::COMMON_GET_PLAYER_LINEUP);
        cell->ButtonAvatarClick();
        RunFrames(2);
        auto* profile = engine::SceneObject::FindFirst<PopupPlayerInfoNew>();
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(CountSent(DataSender::COMMON_GET_PLAYER_LINEUP), lineUps);
        // Removed before the next round, where FindFirst could otherwise return this old profile
        // and the check would pass without a new one being opened.
        engine::Destroy(profile->sceneObject());
        popup->ButtonCloseClick();
        RunFrames(1);
    }
}

TEST_F(PopupArenaRivalTest, AnAttackSavesItsLineUpAndSendsTheRival) {
    // One team with heroes 11 and 12, four empty slots and pet 4. The same line-up serves the
    // three arena types, so the saved formations can be compared with a single list at the end.
    HeroesFormation lineup;
    lineup.m_Team.resize(1);
    lineup.m_Team[0].m_LineUpHeroID = {11, 12, 0, 0, 0, 0};
    lineup.m_Team[0].m_PetId = 4;
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PopupArenaRival* popup = Open(c.type, 0);
        ASSERT_NE(popup, nullptr);
        Deliver(c.search, Users(2, 300));
        auto cells = Cells(*popup);
        ASSERT_EQ(cells.size(), 2u);
        // The second row is attacked, not the first, so a row that always sent the first rival
        // would be caught.
        cells[1]->ButtonBattleClick();
        RunFrames(2);
        auto* formation = engine::SceneObject::FindFirst<PopupFormationDynamic>();
        ASSERT_NE(formation, nullptr);
        ASSERT_TRUE(formation->m_Rule);
        EXPECT_EQ(formation->m_Rule->countTeam, c.teams);
        ASSERT_TRUE(formation->m_ButtonActionClickCb);
        // Calls the action the row gave to the line-up screen, as if the player had arranged this
        // formation and pressed the button. Saving and sending both hang on this callback.
        formation->m_ButtonActionClickCb(std::make_shared<HeroesFormation>(lineup));
        RunFrames(2);
        auto sent = SentPayloads(c.battle);
        ASSERT_FALSE(sent.empty());
        // The payload is the rival's id, then for the all-stars league his points, then the
        // line-up. Rival 2 of Users(2, 300) gives 2, 302 and the hero list there, and 2 followed
        // directly by the hero list in the other two arenas.
        Longs expected = {2};
        if (c.type == ArenaType::ALL_STARS_LEAGUE) expected.push_back(302);  // the rival's points second
        for (int64_t id : lineup.ToListServerHeroId()) expected.push_back(id);
        EXPECT_EQ(sent.back().aLong(), expected);
        engine::Destroy(formation->sceneObject());
        popup->ButtonCloseClick();
        RunFrames(1);
    }
    // Checked after the loop, so an attack that spoiled a formation saved by an earlier one would
    // show. The comparison uses the list form that is also sent to the server.
    const Longs ids = lineup.ToListServerHeroId();
    EXPECT_EQ(SettingManager::GetFormationArena1().ToListServerHeroId(), ids);
    EXPECT_EQ(SettingManager::GetFormationHome().ToListServerHeroId(), ids);
    EXPECT_EQ(SettingManager::GetFormationArena3().ToListServerHeroId(), ids);
    EXPECT_EQ(SettingManager::GetFormationAllStars().ToListServerHeroId(), ids);
}

}  // namespace
