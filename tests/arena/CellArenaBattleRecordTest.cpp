// The record row as a player sees it: result and role icon, the point and Pelk texts with their colours, the
// all-stars rank, the row background, and the opponent's profile by id.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaBattleRecord.h"
#include "arena/CellArenaBattleRecord.h"
#include "arena/PopupPlayerInfoNew.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/SpriteTable.h"
#include "net/NetTestSupport.h"
#include "requests/DataSender.h"
#include "state/context/StaticData.h"

namespace {

using Longs = std::vector<int64_t>;
using Cell = CellArenaBattleRecord;

// Keeps one live row under the canvas and refills it through SetData. Because the same row serves
// many records in a test, anything a record leaves unset would show up as a leftover of the
// previous one.
class CellArenaBattleRecordTest : public ServerFeedbackFixture {
protected:
    // The atlas, the background table and the templates are registered before the row is
    // instantiated, so the row can find them from its first use.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        UseWords({{"LBL_WIN", "Win"},
                  {"LBL_LOSE", "Lose"},
                  {"LBL_POINT", "Point"},
                  {"LBL_RANK_NO_CO_LON", "Rank"},
                  {"LBL_RECENTLY", "Just now"},
                  {"MSG_ALLSTARS_BATTLE_RECORD_LINEUP", "Hidden"}});
        auto atlas = std::make_shared<engine::SpriteAtlas>("Arena");
        // Icons are told apart by sprite name, so each name used in the expectations needs a
        // sprite here.
        for (const char* name : {"attack_win", "defend_win", "attack_lose", "defend_lose", "rank_up",
                                 "rank_down", "rank_same"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->SetName(name);
            atlas->Add(sprite);
        }
        engine::Resources::Register<engine::SpriteAtlas>("SpriteAtlas/Arena", atlas);
        table = std::make_shared<SpriteTable>();
        // The background sprites have no names and are compared by pointer. Five are needed,
        // because a won row uses index 3 and a lost row index 4.
        for (int i = 0; i < 5; ++i) table->dictSprite.push_back(std::make_shared<engine::Sprite>());
        engine::Resources::Register<SpriteTable>(Cell::kCellRankTablePath, table);
        Cell::RegisterTemplate();
        PopupPlayerInfoNew::RegisterTemplate();
        // Created under the canvas, which lets a test reach its buttons by a path that starts with
        // "Canvas/".
        cell = engine::Instantiate(engine::Resources::LoadTemplate(Cell::kTemplatePath), canvas)->Get<Cell>();
        ASSERT_NE(cell, nullptr);
    }

    // Two constructor values come back in the tests: 7 is the opponent id sent when the profile is
    // asked for, and 9001 the battle id sent for a replay. Type, role and points are set
    // afterwards as fields.
    static ArenaBattleRecord Record(ArenaType type, bool win, bool attacker, int point, int pelk) {
        ArenaBattleRecord r(pelk, 7, "Rival", 1, 33, 60, 9001, win, 30);
        r.m_ArenaType = type;
        r.m_IsAttacker = attacker;
        r.m_Point = point;
        return r;
    }
    // Gives a readable text for an absent image or sprite, so a comparison fails with a message
    // instead of dereferencing null.
    static std::string Sprite(const engine::Ref<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : "<none>";
    }

    std::shared_ptr<SpriteTable> table;
    Cell* cell = nullptr;
};

// Runs the same four records through all four point arenas, which must look alike.
TEST_F(CellArenaBattleRecordTest, PointArenaRowsColourThePointAndPelkAndPickTheRoleIcon) {
    struct Case {
        bool win, attacker;
        int point, pelk;
        const char* pointText;
        engine::Color pointColor;
        const char* pelkText;
        engine::Color pelkColor;
        const char* icon;
    };
    // Points know two colours, red below 0 and blue from 0 up, while Pelk adds a third: 0 is blue
    // and a gain is green. Gains get a plus sign, so 25 reads "+25", and 0 stays "0". The icon
    // joins role and result, so a lost defence gives "defend_lose".
    const Case cases[] = {
        {true, true, 0, 0, "0", Cell::kBlue, "0", Cell::kBlue, "attack_win"},
        {false, true, -12, -3, "-12", Cell::kRed, "-3", Cell::kRed, "attack_lose"},
        {true, false, 25, 4, "+25", Cell::kBlue, "+4", Cell::kGreen, "defend_win"},
        {false, false, 1, 1, "+1", Cell::kBlue, "+1", Cell::kGreen, "defend_lose"},
    };
    for (ArenaType type : {ArenaType::CRYSTAL_CROWN, ArenaType::TRIAL_OF_CHAMPION,
                           ArenaType::CRYSTAL_CROWN_NEWBIE, ArenaType::TRIAL_OF_NEWBIE}) {
        for (const Case& c : cases) {
            cell->SetData(Record(type, c.win, c.attacker, c.point, c.pelk));
            const std::string at = std::to_string(static_cast<int>(type)) + " " + std::to_string(c.point);
            EXPECT_EQ(cell->m_TextCaption->text(), "Point") << at;
            EXPECT_EQ(cell->m_TextPoint->text(), c.pointText) << at;
            EXPECT_EQ(cell->m_TextPoint->color(), c.pointColor) << at;
            EXPECT_EQ(cell->m_TextPelk->text(), c.pelkText) << at;
            EXPECT_EQ(cell->m_TextPelk->color(), c.pelkColor) << at;
            EXPECT_EQ(Sprite(cell->m_ImageAttackerDefender), c.icon) << at;
            // The rank arrow belongs to the all-stars rows and has to be hidden here.
            EXPECT_FALSE(cell->m_IconPoint->sceneObject()->activeSelf()) << at;
            EXPECT_EQ(cell->m_TextWinLose->text(), c.win ? "Win" : "Lose") << at;
            EXPECT_EQ(cell->m_TextWinLose->color(), c.win ? Cell::kBlue : Cell::kRed) << at;
            EXPECT_EQ(cell->cellimage->sprite(), table->dictSprite[c.win ? 3 : 4]) << at;
        }
    }
    EXPECT_EQ(cell->m_TextName->text(), "Rival");
    EXPECT_EQ(cell->m_TextTime->text(), "Just now");
}

TEST_F(CellArenaBattleRecordTest, AllStarsRowsShowTheNewRankAndOtherTypesNoPoints) {
    struct Case {
        int oldRank, newRank;
        engine::Color color;
        const char* icon;
    };
    // A smaller number is the better rank, so 8 to 5 is a rise in blue, 5 to 8 a fall in red, and
    // an unchanged 6 is grey.
    const Case cases[] = {
        {8, 5, Cell::kBlue, "rank_up"}, {5, 8, Cell::kRed, "rank_down"}, {6, 6, Cell::kGrey, "rank_same"}};
    for (const Case& c : cases) {
        // The points are 0 in every row, so the number shown can only come from the new rank.
        ArenaBattleRecord r = Record(ArenaType::ALL_STARS_LEAGUE, true, false, 0, -1);
        r.m_OldRank = c.oldRank;
        r.m_NewRank = c.newRank;
        cell->SetData(r);
        EXPECT_EQ(cell->m_TextCaption->text(), "Rank") << c.oldRank;
        EXPECT_EQ(cell->m_TextPoint->text(), std::to_string(c.newRank)) << c.oldRank;
        EXPECT_EQ(cell->m_TextPoint->color(), c.color) << c.oldRank;
        EXPECT_TRUE(cell->m_IconPoint->sceneObject()->activeSelf()) << c.oldRank;
        EXPECT_EQ(Sprite(cell->m_IconPoint), c.icon) << c.oldRank;
    }
    // Follows directly on an all-stars row, so the empty caption and point text show that the old
    // ones were cleared. The record carries a Pelk of 3, yet the row shows "0".
    cell->SetData(Record(ArenaType::UNKNOW, true, false, 12, 3));
    EXPECT_EQ(cell->m_TextPoint->text(), "");
    EXPECT_EQ(cell->m_TextCaption->text(), "");
    EXPECT_EQ(cell->m_TextPelk->text(), "0");
}

TEST_F(CellArenaBattleRecordTest, TheOpponentNameIsPlainText) {
    ArenaBattleRecord r = Record(ArenaType::CRYSTAL_CROWN, true, true, 1, 1);
    // A name holding markup must appear letter by letter. The text is kept unchanged and rich text
    // is off, so the tags are displayed and not applied.
    r.m_OpponentName = "<color=red>Boss</color>";
    cell->SetData(r);
    EXPECT_EQ(cell->m_TextName->text(), "<color=red>Boss</color>");
    EXPECT_FALSE(cell->m_TextName->richText());
}

TEST_F(CellArenaBattleRecordTest, TheAvatarOpensTheOpponentsProfileWithTheArenasLineUp) {
    struct Case {
        ArenaType type;
        int64_t slot;  // the line-up slot 119 carries
    };
    // Normal and newbie arenas share a line-up slot: 4 for the crystal crown, 5 for the trials and
    // 6 for the all-stars league.
    const Case cases[] = {{ArenaType::CRYSTAL_CROWN, 4},
                          {ArenaType::CRYSTAL_CROWN_NEWBIE, 4},
                          {ArenaType::TRIAL_OF_CHAMPION, 5},
                          {ArenaType::TRIAL_OF_NEWBIE, 5},
                          {ArenaType::ALL_STARS_LEAGUE, 6}};
    for (const Case& c : cases) {
        cell->SetData(Record(c.type, true, false, 1, 1));
        cell->ButtonAvatarClick();
        RunFrames(2);
    }
    const auto asked = SentPayloads(DataSender::COMMON_GET_PLAYER_LINEUP);
    ASSERT_EQ(asked.size(), std::size(cases));
    // Requests are compared in the order of the taps, each holding the opponent id 7 and then the
    // slot.
    for (size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i].aLong(), (Longs{7, cases[i].slot})) << i;

    // During the all-stars knock-out a toast answers; other types ask nothing.
    StaticData::m_IsAllStarsMatch2 = true;
    cell->SetData(Record(ArenaType::ALL_STARS_LEAGUE, true, false, 1, 1));
    cell->ButtonAvatarClick();
    EXPECT_EQ(Toast::LastText(), "Hidden");
    // The flag is static and would outlive this test, so it is put back before going on.
    StaticData::m_IsAllStarsMatch2 = false;
    cell->SetData(Record(ArenaType::UNKNOW, true, false, 1, 1));
    cell->ButtonAvatarClick();
    RunFrames(2);
    // Still one request per case, which covers both the knock-out tap and the one on the unknown
    // type.
    EXPECT_EQ(SentPayloads(DataSender::COMMON_GET_PLAYER_LINEUP).size(), std::size(cases));
}

// Taps the buttons by their path, unlike the test above that calls the handler, so this also
// covers the wiring from button to handler.
TEST_F(CellArenaBattleRecordTest, TheRowsButtonsTakeTaps) {
    ArenaBattleRecord r = Record(ArenaType::CRYSTAL_CROWN, true, true, 1, 1);
    r.m_BattleId = 9001;
    cell->SetData(r);
    // The path uses the object's name at run time, since the instance need not be called like its
    // template.
    const std::string row = "Canvas/" + cell->sceneObject()->name() + "/";
    ASSERT_TRUE(Click(row + "ButtonReplay"));
    ASSERT_TRUE(Click(row + "ButtonAvatar"));
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::BATTLE_REPLAY).size(), 1u);
    // A replay is asked for by battle id alone.
    EXPECT_EQ(SentPayloads(DataSender::BATTLE_REPLAY)[0].aLong(), (Longs{9001}));
    EXPECT_EQ(SentPayloads(DataSender::COMMON_GET_PLAYER_LINEUP).size(), 1u);
}

}  // namespace
