// The record popup against scripted replies: the request of each type 0.1 s after opening, only its own
// type's record reply taken, the replay's mode, return scene and point panel, and the revenge offer on a
// line-up reply that only logs on confirm.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/CellArenaBattleRecord.h"
#include "arena/PopupArenaBattleRecord.h"
#include "arena/PopupPlayerInfoNew.h"
#include "battle/record/ListBattleData.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/NetTestSupport.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"

namespace {

using Longs = std::vector<int64_t>;

// Builds a record reply with one vector per row, each with the single name "Rival". The tests rely
// on the second number being the battle id and the sixth the points. No rows give a valid but
// empty list, which is how a reply that clears the popup is made.
engine::Bytes Records(std::vector<Longs> rows) {
    pbdson::ListCommonVector list;
    for (auto& row : rows) {
        pbdson::CommonVector v = nettest::Longs(std::move(row));
        v.aString() = {"Rival"};
        list.aVector().push_back(std::move(v));
    }
    return NetworkController::Selialize(list);
}

// Builds a replay with one battle. Mode, winner and battle id are the same in each test; the
// optional tells a record without an info field apart from one whose info has the wrong length.
engine::Bytes Replay(std::optional<Longs> info) {
    pbdson::PbListBattleResult record;
    record.set_battleMode(13);
    record.set_teamWin(1);
    record.set_battleId(9001);
    record.aBattle().emplace_back();
    // Tests whether the info is there, not whether it is empty, so a given list is sent whatever
    // its length.
    if (info) record.set_info(nettest::Longs(*info));
    return NetworkController::Selialize(record);
}

// Registers what the record popup itself uses and also what it can open: the formation popup, the
// profile popup and the battle scene.
class PopupArenaBattleRecordTest : public ServerFeedbackFixture {
protected:
    // The line-up test needs the hero, formation and profile templates, and the replay tests need
    // the scenes, so they are registered here along with the popup's own.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupPlayerInfoNew::RegisterTemplate();
        PopupArenaBattleRecord::RegisterTemplate();
        // A replay loads "BattleScene"; "TestHost" is the neutral scene the replay tests return to
        // between cases.
        for (const char* name : {"BattleScene", "TestHost"}) frametest::RegisterScene(name);
    }

    // Opens the popup and runs two frames. The tests deliver replies straight after this, whether
    // or not the popup's own request has gone out yet.
    PopupArenaBattleRecord* Open(ArenaType type) {
        PopupArenaBattleRecord* popup = PopupArenaBattleRecord::ShowUp(type);
        RunFrames(2);
        return popup;
    }
    // Counts what was sent with this id since the test began; the comparison adds 1 for each
    // match. The count is not reset between cases, so loops compare with an earlier value.
    int Count(int id) const {
        int n = 0;
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
    // Counts the rows held by the adapter, which need not equal the number of cells on screen.
    static size_t Rows(const PopupArenaBattleRecord& popup) { return popup.m_PoolGroup->adapter.size(); }
};

// Opens one popup per type and looks at the requests twice, once before and once after the tenth
// of a second.
TEST_F(PopupArenaBattleRecordTest, EachTypeAsksItsRecordsATenthOfASecondLater) {
    struct Case {
        ArenaType type;
        int request;
    };
    const Case cases[] = {
        {ArenaType::CRYSTAL_CROWN, DataSender::CRYSTAL_BATTLE_RECORD},
        {ArenaType::TRIAL_OF_CHAMPION, DataSender::TRIAL_CHAMP_BATTLE_RECORD},
        {ArenaType::CRYSTAL_CROWN_NEWBIE, DataSender::CRYSTAL_NEWBIE_BATTLE_RECORD},
        {ArenaType::TRIAL_OF_NEWBIE, DataSender::TRIAL_CHAMP_NEWBIE_BATTLE_RECORD},
        {ArenaType::ALL_STARS_LEAGUE, DataSender::ALL_STARS_LEAGUE_BATTLE_RECORD},
        {ArenaType::UNKNOW, DataSender::ALL_STARS_LEAGUE_BATTLE_RECORD},
    };
    for (const Case& c : cases) {
        // The last two types share one request, so the second of them already starts from 1.
        // Comparing with the count before opening keeps the cases independent.
        const int before = Count(c.request);
        PopupArenaBattleRecord* popup = PopupArenaBattleRecord::ShowUp(c.type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_ArenaType, c.type);
        // Half of the delay has passed, so nothing may have been sent yet.
        RunFor(0.05f);
        EXPECT_EQ(Count(c.request), before) << static_cast<int>(c.type);
        // Now 0.15 s have passed in total, beyond the 0.1 s, and exactly one request must have
        // gone out.
        RunFor(0.1f);
        EXPECT_EQ(Count(c.request), before + 1) << static_cast<int>(c.type);
        // Request and reply use the same id, so the popup waits for the answer under the id it
        // asked with.
        EXPECT_EQ(PopupArenaBattleRecord::RecordReplyOf(c.type), c.request);
        // Closes the popup before the next type opens, so that just one of them is there to send
        // requests.
        popup->ButtonCloseClick();
        RunFrames(1);
    }
}

// Fills the list once, then tries to disturb it with four other record replies, and at last
// replaces and empties it with replies of its own type.
TEST_F(PopupArenaBattleRecordTest, OnlyTheReplyOfItsOwnTypeReplacesTheList) {
    PopupArenaBattleRecord* popup = Open(ArenaType::TRIAL_OF_CHAMPION);
    ASSERT_NE(popup, nullptr);
    Deliver(DataSender::TRIAL_CHAMP_BATTLE_RECORD,
            Records({{7, 1, 1, 2, 30, 25, 3, 60, 1, 42, 0}, {8, 2, 1, 2, 30, -12, 0, 90, 0, 8, 0}}));
    RunFrames(2);
    ASSERT_EQ(Rows(*popup), 2u);
    EXPECT_TRUE(popup->m_Records[0].m_IsAttacker);
    EXPECT_FALSE(popup->m_Records[1].m_IsAttacker);
    // A negative number of points is kept with its sign; a positive one is shown with a plus, as
    // the first cell's "+25" tells.
    EXPECT_EQ(popup->m_Records[1].m_Point, -12);
    EXPECT_EQ(popup->m_Records[0].m_ArenaType, ArenaType::TRIAL_OF_CHAMPION);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "---- Data record:"));
    // The rows on screen show them.
    auto cells = popup->m_PoolGroup->getListGoCellActive();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Get<CellArenaBattleRecord>()->m_TextPoint->text(), "+25");

    // Another arena's records, or the all-stars league's, leave the list.
    for (int other :
         {DataSender::CRYSTAL_BATTLE_RECORD, DataSender::CRYSTAL_NEWBIE_BATTLE_RECORD,
          DataSender::TRIAL_CHAMP_NEWBIE_BATTLE_RECORD, DataSender::ALL_STARS_LEAGUE_BATTLE_RECORD}) {
        // The foreign reply has one row where the list has two, so taking it by mistake would show
        // in the count.
        Deliver(other, Records({{9, 3, 1, 2, 30, 1, 1, 10, 1, 42, 0}}));
        EXPECT_EQ(Rows(*popup), 2u) << other;
    }
    // Its own reply again replaces it, an empty one empties it.
    Deliver(DataSender::TRIAL_CHAMP_BATTLE_RECORD, Records({{9, 3, 1, 2, 30, 1, 1, 10, 1, 42, 0}}));
    EXPECT_EQ(Rows(*popup), 1u);
    // An empty reply is still an answer and must clear the list instead of keeping the old row.
    Deliver(DataSender::TRIAL_CHAMP_BATTLE_RECORD, Records({}));
    EXPECT_EQ(Rows(*popup), 0u);
}

// The all-stars league reads the same row differently: the sixth and seventh numbers, 8 and 5, are
// the old and new rank here, while the trial's record has its points in the sixth.
TEST_F(PopupArenaBattleRecordTest, AllStarsRecordsReadTheRankLayout) {
    PopupArenaBattleRecord* popup = Open(ArenaType::ALL_STARS_LEAGUE);
    ASSERT_NE(popup, nullptr);
    Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_RECORD, Records({{7, 1, 1, 2, 30, 8, 5, 60, 1, 42, 0}}));
    ASSERT_EQ(popup->m_Records.size(), 1u);
    EXPECT_EQ(popup->m_Records[0].m_OldRank, 8);
    EXPECT_EQ(popup->m_Records[0].m_NewRank, 5);
    // The bonus has no place in this layout and stays at -1.
    EXPECT_EQ(popup->m_Records[0].m_PelkBonus, -1);
}

// Plays the same replay from each type of popup and checks that mode and return scene follow the
// popup.
TEST_F(PopupArenaBattleRecordTest, AReplayTakesTheModeAndReturnSceneOfThePopupsType) {
    struct Case {
        ArenaType type;
        ModePlay mode;
        const char* scene;
    };
    // A type that is not known falls back to the all-stars league, as it does for the record
    // request.
    const Case cases[] = {
        {ArenaType::CRYSTAL_CROWN, ModePlay::MODE_CRYSTALCROWN, "CrystalCrownScene"},
        {ArenaType::TRIAL_OF_CHAMPION, ModePlay::MODE_TRIALOFCHAMPION, "TrialOfChampionScene"},
        {ArenaType::CRYSTAL_CROWN_NEWBIE, ModePlay::MODE_CRYSTALCROWN_NEWBIE, "CrystalCrownNewbieScene"},
        {ArenaType::TRIAL_OF_NEWBIE, ModePlay::MODE_TRIALCHAMPION_NEWBIE, "TrialOfNewbieScene"},
        {ArenaType::ALL_STARS_LEAGUE, ModePlay::MODE_ALLSTARSLEAGUE, "AllStarsLeagueScene"},
        {ArenaType::UNKNOW, ModePlay::MODE_ALLSTARSLEAGUE, "AllStarsLeagueScene"},
    };
    for (const Case& c : cases) {
        // The previous case ended in the battle scene, so the host scene is loaded again. The
        // stored battle is cleared too, so the assert below cannot pass on the last case's data.
        engine::SceneManager::LoadScene("TestHost");
        RunFrames(2);
        StaticData::m_ListBattleData.reset();
        PopupArenaBattleRecord* popup = Open(c.type);
        ASSERT_NE(popup, nullptr);
        // The record says the same battle mode in each case, so the differing modes expected below
        // can come from nothing but the popup's type.
        Deliver(DataSender::BATTLE_REPLAY, Replay(Longs{1200, 25, 1100, -12}));
        RunFrames(2);
        const auto& battle = StaticData::m_ListBattleData;
        ASSERT_NE(battle, nullptr) << c.scene;
        EXPECT_TRUE(battle->m_IsReplay);
        EXPECT_EQ(battle->m_Mode, c.mode) << c.scene;
        EXPECT_EQ(StaticData::m_SceneBackAfterBattle, c.scene);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BattleScene") << c.scene;
        ASSERT_NE(battle->m_ArenaPointResult, nullptr);
        // The four numbers are read in order: my points 1200, my change +25, the rival's points
        // 1100 and the rival's change -12.
        EXPECT_EQ(battle->m_ArenaPointResult->m_MyArenaPoint, 1200);
        EXPECT_EQ(battle->m_ArenaPointResult->m_MyAreaPointAdd, 25);
        EXPECT_EQ(battle->m_ArenaPointResult->m_RivalArenaPoint, 1100);
        EXPECT_EQ(battle->m_ArenaPointResult->m_RivalArenaPointAdd, -12);
    }
}

// The point panel needs exactly four numbers. A missing info, three numbers and six numbers must
// each still start the replay, but without a panel.
TEST_F(PopupArenaBattleRecordTest, AnInfoOfOtherThanFourNumbersReplaysWithoutThePointPanel) {
    for (std::optional<Longs> info : {std::optional<Longs>(), std::optional<Longs>(Longs{1, 2, 3}),
                                      std::optional<Longs>(Longs{1, 2, 3, 4, 5, 6})}) {
        engine::SceneManager::LoadScene("TestHost");
        RunFrames(2);
        StaticData::m_ListBattleData.reset();
        ASSERT_NE(Open(ArenaType::CRYSTAL_CROWN), nullptr);
        Deliver(DataSender::BATTLE_REPLAY, Replay(info));
        // The battle has to be stored even then: leaving out the panel must not cost the replay.
        ASSERT_NE(StaticData::m_ListBattleData, nullptr);
        EXPECT_EQ(StaticData::m_ListBattleData->m_ArenaPointResult, nullptr) << (info ? info->size() : 0);
    }
}

// Follows a press on a row's replay button to the request. The row's second number, 9001, is the
// battle's id and the one number sent.
TEST_F(PopupArenaBattleRecordTest, TheReplayButtonAsksForItsBattle) {
    PopupArenaBattleRecord* popup = Open(ArenaType::CRYSTAL_CROWN);
    ASSERT_NE(popup, nullptr);
    Deliver(DataSender::CRYSTAL_BATTLE_RECORD, Records({{7, 9001, 1, 2, 30, 25, 3, 60, 1, 42, 0}}));
    // The cells appear on screen after the reply has been laid out, so frames are run before they
    // are collected.
    RunFrames(2);
    auto cells = popup->m_PoolGroup->getListGoCellActive();
    ASSERT_EQ(cells.size(), 1u);
    cells[0]->Get<CellArenaBattleRecord>()->ButtonReplayClick();
    RunFrames(2);
    const auto asked = SentPayloads(DataSender::BATTLE_REPLAY);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].aLong(), (Longs{9001}));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "----- Replay :9001"));
}

// Goes through the types with a bare line-up reply, confirms the revenge where it is offered and
// then checks that no revenge request was sent. The last part repeats the reply with a profile
// popup open.
TEST_F(PopupArenaBattleRecordTest, ALineUpReplyWithoutAProfileOffersARevengeThatOnlyLogs) {
    // The user has an id and nothing else. The reply is serialised once and delivered again for
    // each case.
    pbdson::PbUser user;
    user.set_id(7);
    const engine::Bytes lineup = NetworkController::Selialize(user);
    struct Case {
        ArenaType type;
        bool offers;
    };
    // The four crystal and trial arenas offer a revenge, the all-stars league and the unknown type
    // do not.
    const Case cases[] = {{ArenaType::CRYSTAL_CROWN, true},     {ArenaType::CRYSTAL_CROWN_NEWBIE, true},
                          {ArenaType::TRIAL_OF_CHAMPION, true}, {ArenaType::TRIAL_OF_NEWBIE, true},
                          {ArenaType::ALL_STARS_LEAGUE, false}, {ArenaType::UNKNOW, false}};
    for (const Case& c : cases) {
        PopupArenaBattleRecord* popup = Open(c.type);
        ASSERT_NE(popup, nullptr);
        Deliver(DataSender::COMMON_GET_PLAYER_LINEUP, lineup);
        RunFrames(2);
        auto* formation = engine::SceneObject::FindFirst<PopupFormationDynamic>();
        EXPECT_EQ(formation != nullptr, c.offers) << static_cast<int>(c.type);
        // For the last two types no popup is expected and the pointer is null, so the confirm step
        // is left out.
        if (formation) {
            ASSERT_TRUE(formation->m_ButtonActionClickCb);
            // Calls the confirm callback directly with an empty formation, in place of a press on
            // the button.
            formation->m_ButtonActionClickCb(std::make_shared<HeroesFormation>());
            RunFrames(2);
            // Left open, this popup would be found by the next case's search and make a type that
            // offers nothing look as if it did.
            engine::Destroy(formation->sceneObject());
        }
        popup->ButtonCloseClick();
        RunFrames(1);
    }
    // Checked once after the loop: it shows that a confirm reached the log, not that each of the
    // four did.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Id opp don't has set"));
    EXPECT_EQ(Count(DataSender::CRYSTAL_REVENGE), 0);
    EXPECT_EQ(Count(DataSender::TRIAL_CHAMP_REVENGE), 0);

    // With a profile popup open the reply is the profile's.
    PopupArenaBattleRecord* popup = Open(ArenaType::CRYSTAL_CROWN);
    ASSERT_NE(popup, nullptr);
    // Both popups listen for the same reply. Opening the profile first is what makes the record
    // popup leave the reply alone, so no formation popup may appear.
    ASSERT_NE(PopupPlayerInfoNew::ShowUp(7, LineupType::ARENA_CRYSTAL), nullptr);
    RunFrames(1);
    Deliver(DataSender::COMMON_GET_PLAYER_LINEUP, lineup);
    RunFrames(2);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupFormationDynamic>(), nullptr);
}

}  // namespace
