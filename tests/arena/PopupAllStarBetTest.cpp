// The all-stars bets on their widgets: the bet popup for a match with and without a bet, accepting
// without a choice, the reply of 562 (reward applied, bus event, popup closed), the history's texts as
// one table, the result text and ticks of its cells, an unpaired last vector, and the history asking
// again on any bus event.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "arena/AllStarBattleInfo.h"
#include "arena/AllStarsMatchViews.h"
#include "arena/AllStarsTestSupport.h"
#include "arena/PopupAllStarBet.h"
#include "arena/PopupAllStarBetHistory.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/base/IR7UIEventHandler.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/Toast.h"
#include "state/context/GameContext.h"

namespace {

using namespace allstarstest;

// Keeps what the bus sent, in order, as pairs of event id and longs. A payload of some other type
// is stored as an empty list, so an empty second half can mean either no longs or a different
// payload.
struct BusEar : IR7UIEventHandler {
    std::vector<std::pair<int, std::vector<int64_t>>> heard;
    void ProcessR7Event(const R7EventData& e) override {
        // The pointer form of any_cast gives null on a type mismatch where the reference form
        // would throw, so an event sent without a payload can be recorded too.
        const auto* v = std::any_cast<std::vector<int64_t>>(&e.m_EventData);
        heard.emplace_back(e.m_EventId, v ? *v : std::vector<int64_t>{});
    }
};

// Sets up the words, pictures and templates both bet popups need, and builds matches and history
// replies, so each test states just the bet it cares about.
class PopupAllStarBetTest : public ServerFeedbackFixture {
protected:
    // The base fixture goes first, then the words and pictures, then the templates. All of it has
    // to stand before a test calls ShowUp, as the popups are built from what is registered here.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        // The assertions compare with these short texts and not with the game's own strings. The
        // even side's key is the one ending in EVENT.
        UseWords({{"MISC_2_MSG_POPUP_ALL_STAR_BET_SUCCESS", "Bet placed"},
                  {"MISC_2_MSG_PLZ_CHOOSE_EVEN_OR_ODD", "Choose a side"},
                  {"MISC_2_LBL_ODD", "Odd"},
                  {"MISC_2_LBL_EVENT", "Even"},
                  {"MISC_2_LBL_PENDING", "Pending"}});
        RegisterPictures();
        ResourceHelper::RegisterBuiltInMaterials();
        PopupAllStarBet::RegisterTemplate();
        PopupAllStarBetHistory::RegisterTemplate();
        // The tick of a won bet. The history test compares the shown tick with the name set here,
        // so the name matters as well as the path.
        for (const char* path : {"Images/Common/stick_green_4"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->SetName("stick_green_4");
            engine::Resources::Register(path, sprite);
        }
        // The tick of a lost bet comes from an atlas, not from a path of its own, so the atlas is
        // registered under its own type with one sprite named by the cell's constant.
        auto atlas = std::make_shared<engine::SpriteAtlas>("HeroInfo");
        auto close = std::make_shared<engine::Sprite>();
        close->SetName(CellAllStarBetHistory::kLostTick);
        atlas->Add(close);
        engine::Resources::Register<engine::SpriteAtlas>("SpriteAtlas/HeroInfo", atlas);
    }
    // Starts from the default row and overwrites just the index and the bet status, so other
    // fields are the same in each test. The statuses used are 0 for no bet, 1 for odd and 2 for
    // even.
    static std::shared_ptr<AllStarBattleInfo> MatchWithBet(int index, int bet) {
        MatchRow row;
        auto match = std::make_shared<AllStarBattleInfo>(AllStarBattleInfo::FromVector(Match(row)));
        match->m_Index = index;
        match->m_BetStatus = bet;
        return match;
    }
    // Returns ShowUp's pointer unchecked, so each caller asserts it before use. The popup belongs
    // to the scene, and the pointer must not be used once the popup has closed or been destroyed.
    PopupAllStarBet* Open(int index, int bet) {
        PopupAllStarBet* popup = PopupAllStarBet::ShowUp(MatchWithBet(index, bet));
        RunFrames(2);
        return popup;
    }
    // 563 with one pair per (status, outcome, number), and an extra lone vector when unpaired.
    static engine::Bytes History(const std::vector<std::vector<int64_t>>& bets, bool unpaired = false) {
        // Each bet adds two vectors, the match first and its numbers second. Two bets give four
        // vectors: match A0/B0, bet, match A1/B1, bet. ReadHistory relies on this order to pair
        // them.
        pbdson::ListCommonVector list;
        int k = 0;
        for (const auto& bet : bets) {
            MatchRow row;
            row.name1 = "A" + std::to_string(k);
            // The increment comes after the use, so both names of a match carry the same number
            // and the next match gets the next one.
            row.name2 = "B" + std::to_string(k++);
            list.aVector().push_back(Match(row));
            pbdson::CommonVector v;
            v.aLong() = bet;
            list.aVector().push_back(v);
        }
        // One more match with no bet after it makes the count odd: two bets then give five
        // vectors, and the fifth has no partner.
        if (unpaired) list.aVector().push_back(Match(MatchRow{}));
        return NetworkController::Selialize(list);
    }
};

// A match that already has a bet opens locked: neither side can be pressed, the accept button is
// hidden, and just the side that was bet on carries its mark.
TEST_F(PopupAllStarBetTest, AMatchWithABetShowsItsSideAndOffersNoOtherBet) {
    struct Case {
        int bet;
        bool odd, even;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}}) {
        PopupAllStarBet* popup = Open(4, c.bet);
        ASSERT_NE(popup, nullptr);
        // Index 4 is set by Open and differs from the default, so this shows that the popup took
        // the index from the match it was given.
        EXPECT_EQ(popup->matchIndex, 4);
        EXPECT_FALSE(popup->m_BetOdd->interactable());
        EXPECT_FALSE(popup->m_BetEven->interactable());
        EXPECT_FALSE(popup->m_Button_AcceptBet->activeSelf());
        EXPECT_EQ(popup->m_Text_Bet->text(), "Bet placed");
        EXPECT_EQ(popup->m_GoWinOdd->activeSelf(), c.odd);
        EXPECT_EQ(popup->m_GoWinEven->activeSelf(), c.even);
        // Removes this case's popup and runs a frame before the next case opens its own, so the
        // two do not stand side by side.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// Covers a match without a bet. Accepting at once must give the hint and send nothing; after that
// each tab must set the side that would be sent.
TEST_F(PopupAllStarBetTest, AcceptingWithoutAChoiceOnlyToastsAndTheTabsPickTheSide) {
    PopupAllStarBet* popup = Open(9, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_Button_AcceptBet->activeSelf());
    EXPECT_FALSE(popup->m_GoWinOdd->activeSelf());
    EXPECT_FALSE(popup->m_GoWinEven->activeSelf());
    popup->ButtonAcceptClick();
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "Choose a side");
    // Checked before a tab is touched, so a request counted here could come from nothing but the
    // press without a choice.
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_BET), 0);
    struct Tab {
        int tab, idBet;
        bool odd;
    };
    // The tab constants and the bet ids are separate numbers: the odd tab gives idBet 1 and the
    // even tab idBet 2. The even tab runs second, so it also shows that choosing a side clears the
    // other side's mark.
    for (const Tab& t : {Tab{PopupAllStarBet::kTabOdd, 1, true}, Tab{PopupAllStarBet::kTabEven, 2, false}}) {
        popup->OnTabActive(0, t.tab);
        EXPECT_EQ(popup->idBet, t.idBet);
        EXPECT_EQ(popup->m_GoWinOdd->activeSelf(), t.odd);
        EXPECT_EQ(popup->m_GoWinEven->activeSelf(), !t.odd);
    }
}

// Follows one bet from the tab to the closed popup: choice, request, reply, gems and toast, bus
// event, close. The steps before the reply check that nothing is announced early.
TEST_F(PopupAllStarBetTest, TheBetReplyAppliesTheRewardTellsTheBusAndCloses) {
    BusEar ear;
    // The bus is handed the address of a local, so the ear has to be removed again before the test
    // returns.
    R7UIEventController::Instance().RegisterHandler(&ear);
    PopupAllStarBet* popup = Open(9, 0);
    ASSERT_NE(popup, nullptr);
    popup->OnTabActive(0, PopupAllStarBet::kTabOdd);
    popup->ButtonAcceptClick();
    popup->ButtonAcceptClick();  // a second press waits for the reply
    RunFrames(1);
    const auto sent = SentPayloads(DataSender::ALL_STARS_LEAGUE_BET);
    // Two presses but one request: the second press must not place the bet twice. The assert also
    // protects the index on the next line.
    ASSERT_EQ(sent.size(), 1u);
    // The request holds the match index and then the side: match 9, odd as 1. The bus event
    // further down carries the same two numbers.
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{9, 1}));
    // The request alone announces nothing; listeners hear of the bet once the server has answered.
    EXPECT_TRUE(ear.heard.empty());
    // A known start makes the change visible. The reply carries 950 and -50, which agree with it:
    // 1000 - 50 = 950.
    GameContext::GetIntance().m_Gem = 1000;
    Deliver(DataSender::ALL_STARS_LEAGUE_BET, NetworkController::Selialize(nettest::Longs({2, 950, -50})));
    RunFrames(1);
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 950);
    EXPECT_EQ(Toast::LastText(), "Bet placed");
    ASSERT_EQ(ear.heard.size(), 1u);
    EXPECT_EQ(ear.heard[0].first, R7EventId::ALLSTAR_BET);
    EXPECT_EQ(ear.heard[0].second, (std::vector<int64_t>{9, 1}));
    // The popup stays for a moment after the reply and must be gone within a second and a half.
    // From here on the popup pointer is dead, so the check searches the scene instead of reading
    // it.
    RunFor(1.5f);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupAllStarBet>(), nullptr);
    R7UIEventController::Instance().RemoveHandler(&ear);
}

// This popup has not sent a bet, so a reply of the same id is not its own. It must neither tell
// the bus nor close on it.
TEST_F(PopupAllStarBetTest, AnotherPopupsBetReplyIsNotTakenForThisOne) {
    BusEar ear;
    R7UIEventController::Instance().RegisterHandler(&ear);
    PopupAllStarBet* popup = Open(3, 0);
    ASSERT_NE(popup, nullptr);
    // The list is empty on purpose: the reply carries neither a reward nor a match, and the
    // popup's own state has to tell it that nothing was asked.
    Deliver(DataSender::ALL_STARS_LEAGUE_BET, NetworkController::Selialize(nettest::Longs({})));
    EXPECT_TRUE(ear.heard.empty());
    EXPECT_NE(engine::SceneObject::FindFirst<PopupAllStarBet>(), nullptr);
    R7UIEventController::Instance().RemoveHandler(&ear);
}

// Covers the two static text functions without opening a popup. The bet text depends on the status
// alone, the result text on status and outcome together.
TEST_F(PopupAllStarBetTest, TheBetAndResultTextsAsOneTable) {
    struct Case {
        int64_t status, outcome;
        std::string bet, result;
    };
    // Outcome 1 means the bet won, so the result is the side bet on; 2 means it lost, so the
    // result is the other side. Status 1 with outcome 2 reads "Odd" and then "Even". Outcome 0 is
    // pending whatever the status, and numbers outside the known ones give an empty text.
    const Case cases[] = {
        {1, 1, "Odd", "Odd"},     {2, 1, "Even", "Even"},    {1, 2, "Odd", "Even"}, {2, 2, "Even", "Odd"},
        {1, 0, "Odd", "Pending"}, {2, 0, "Even", "Pending"}, {0, 0, "", "Pending"}, {0, 2, "", "Odd"},
        {3, 1, "", ""},           {1, 5, "Odd", ""},         {2, -1, "Even", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TopCellBetHistory::TextBet(c.status), c.bet) << c.status << "/" << c.outcome;
        EXPECT_EQ(TopCellBetHistory::TextResult(c.status, c.outcome), c.result)
            << c.status << "/" << c.outcome;
    }
}

// Reads a reply of five vectors straight through ReadHistory, without a popup. Two full pairs must
// give two rows and the fifth vector none.
TEST_F(PopupAllStarBetTest, TheHistoryReadsPairsAndDropsAnUnpairedLastVector) {
    engine::Bytes bytes = History({{1, 2, 0}, {2, 1, 4}}, true);
    // The reply is parsed back so that the strings of its first match can be extended before the
    // history is read from it.
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&bytes);
    ASSERT_TRUE(list);
    // The first match carries avatar texts: a non-empty one replaces kind and id and gives the frame.
    list->aVector()[0].aString().insert(list->aVector()[0].aString().end(), {"[3, 55, 0, 6]", "[]"});
    const auto rows = TopCellBetHistory::ReadHistory(*list);
    // Stops the test on a wrong count, as the lines below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->index, 0);
    EXPECT_EQ(rows[0]->namePlayer1, "A0");
    EXPECT_EQ(rows[0]->nameGuildPlayer2, "Guild B");
    // From the text "[3, 55, 0, 6]" the first number becomes the kind, the second the id and the
    // fourth the frame.
    EXPECT_EQ(rows[0]->typeAvatarPlayer1, 3);
    EXPECT_EQ(rows[0]->idAvatarPlayer1, 55);
    EXPECT_EQ(rows[0]->idFrame1, 6);
    // The second player's text is "[]": it gives no frame, hence -1, and leaves the id 8 that the
    // match itself carries.
    EXPECT_EQ(rows[0]->idFrame2, -1);
    EXPECT_EQ(rows[0]->idAvatarPlayer2, 8);
    EXPECT_EQ(rows[0]->avatarFrame1, 3);
    EXPECT_EQ(rows[0]->levelPlayer2, 61);
    EXPECT_EQ(rows[0]->playerPower1, 9000);
    EXPECT_EQ(rows[0]->betStatus, BetStatus::BET_STATUS_ODD);
    // The numbers {1, 2, 0} read as odd, lost and no number yet, so the result text names the
    // opposite side, "Even".
    EXPECT_EQ(rows[0]->betResult, BetResult::BET_LOST);
    EXPECT_EQ(rows[0]->textResult, "Even");
    // The second match got no avatar texts at all, and that too leaves the frame at -1.
    EXPECT_EQ(rows[1]->idFrame1, -1);
    EXPECT_EQ(rows[1]->numberResult, 4);
    EXPECT_EQ(rows[1]->betResult, BetResult::BET_WIN);
}

// Opens the history once and feeds it a one-bet reply per case, then compares the cell's text,
// ticks and greyed pictures with the table.
TEST_F(PopupAllStarBetTest, TheHistoryCellsShowTheNumberOrTheOutcomeAndTheirTicks) {
    struct Case {
        std::vector<int64_t> bet;  // status, outcome, number
        std::string result;
        bool evenTick, oddTick;
        std::string tick;  // the shown tick's picture; "" unchanged
        bool evenGrey, oddGrey;
    };
    // A number other than 0 is shown in place of the outcome's text. The tick stands on the side
    // bet on, and its picture tells won from lost. A lost bet greys its own side. Outcome and
    // number are taken as sent: {1, 2, 3} counts as lost although 3 is odd.
    const Case cases[] = {
        {{1, 2, 0}, "Even", false, true, CellAllStarBetHistory::kLostTick, false, true},
        {{1, 2, 3}, "3", false, true, CellAllStarBetHistory::kLostTick, false, true},
        {{2, 2, 0}, "Odd", true, false, CellAllStarBetHistory::kLostTick, true, false},
        {{2, 1, 6}, "6", true, false, "stick_green_4", false, false},
        {{1, 1, 5}, "5", false, true, "stick_green_4", true, false},
        {{2, 0, 0}, "Pending", true, false, "", false, false},
    };
    PopupAllStarBetHistory* popup = PopupAllStarBetHistory::ShowUp();
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    // Opening the popup sends one request by itself; the replies below are delivered by hand and
    // need no further ones.
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_PLAYOFF_BET_HISTORY), 1);
    for (const Case& c : cases) {
        // Each reply replaces the list, so row 0 and the first cell found belong to the current
        // case.
        Deliver(DataSender::ALL_STARS_LEAGUE_PLAYOFF_BET_HISTORY, History({c.bet}));
        auto* cell = engine::SceneObject::FindFirst<CellAllStarBetHistory>();
        ASSERT_NE(cell, nullptr);
        // A fresh cell per case: the pictures start normal.
        for (auto* image : {cell->m_ImageEven.get(), cell->m_ImageOdd.get()}) image->SetMaterial(nullptr);
        // Clearing the ticks lets the pending case prove something: its expected name is empty,
        // which holds just when loading the cell sets no picture.
        for (auto* tick : {cell->m_TickEven.get(), cell->m_TickOdd.get()}) tick->SetSprite(nullptr);
        // Loads the same row again after the reset, so what is checked below comes from this one
        // call and not from an earlier case.
        cell->LoadCellData(*popup->m_Panel->m_Rows[0]);
        EXPECT_EQ(cell->m_TextResult->text(), c.result) << c.bet[0] << c.bet[1] << c.bet[2];
        EXPECT_EQ(cell->m_TickEven->sceneObject()->activeSelf(), c.evenTick) << c.bet[0] << c.bet[1];
        EXPECT_EQ(cell->m_TickOdd->sceneObject()->activeSelf(), c.oddTick) << c.bet[0] << c.bet[1];
        // Reads the tick that should be visible; the hidden one's picture is not compared.
        EXPECT_EQ(SpriteOf(c.evenTick ? cell->m_TickEven.get() : cell->m_TickOdd.get()), c.tick);
        // A picture counts as grey when it has a material at all, which works because both were
        // reset to none above.
        EXPECT_EQ(cell->m_ImageEven->material() != nullptr, c.evenGrey) << c.bet[0] << c.bet[1];
        EXPECT_EQ(cell->m_ImageOdd->material() != nullptr, c.oddGrey) << c.bet[0] << c.bet[1];
    }
    // Player names stay plain text.
    engine::Bytes bytes = History({{1, 0, 0}});
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&bytes);
    // The first string of a match is the first player's name. The tags put in here must reach the
    // screen as typed.
    list->aVector()[0].aString()[0] = "<b>Loud</b>";
    Deliver(DataSender::ALL_STARS_LEAGUE_PLAYOFF_BET_HISTORY, NetworkController::Selialize(*list));
    auto* cell = engine::SceneObject::FindFirst<CellAllStarBetHistory>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_Player1->m_TextName->text(), "<b>Loud</b>");
    // The text alone would match even if the tags were being rendered, so the flag is checked as
    // well.
    EXPECT_FALSE(cell->m_Player1->m_TextName->richText());
}

// An open history reloads on whatever the bus sends, without looking at the event's id, and stops
// listening once it is destroyed.
TEST_F(PopupAllStarBetTest, TheHistoryAsksAgainOnAnyBusEventWhileOpen) {
    PopupAllStarBetHistory* popup = PopupAllStarBetHistory::ShowUp();
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_PLAYOFF_BET_HISTORY), 1);
    // One event concerns bets and the other the sound setting. With the request sent on opening
    // that makes 1 + 2 = 3.
    for (int id : {R7EventId::ALLSTAR_BET, R7EventId::SETTING_SOUND})
        R7UIEventController::Instance().SendR7Event(id);
    RunFrames(1);
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_PLAYOFF_BET_HISTORY), 3);
    // After this the bus must no longer reach the popup: the event sent below leaves the count at
    // 3.
    engine::Destroy(popup->sceneObject());
    RunFrames(1);
    R7UIEventController::Instance().SendR7Event(R7EventId::ALLSTAR_BET);
    RunFrames(1);
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_PLAYOFF_BET_HISTORY), 3);
}

}  // namespace
