// The knock-out bracket on its widgets against scripted replies: the stage table for 7, 8, 12, 14 and 15
// matches (title, bar, marks, status texts, boards, bet buttons and which tabs react), the match record
// from its vector (empty avatar texts keep the numbers), the winner rule in the views, a bet on match 9
// redrawing every live view of it, and one replay per reply.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "arena/AllStarBattleInfo.h"
#include "arena/AllStarsBoards.h"
#include "arena/AllStarsMatchViews.h"
#include "arena/AllStarsResultScene.h"
#include "arena/AllStarsTestSupport.h"
#include "arena/PopupAllStarBet.h"
#include "battle/record/ListBattleData.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/Toast.h"
#include "net/proto/BattleMessages.h"
#include "state/context/StaticData.h"

namespace {

using namespace allstarstest;

// Feeds the bracket scene with replies built by Bracket and checks boards, tabs, bets and replays
// on the live objects. A reply passes through AllStarBattleInfo into the scene's lstBattleInfo,
// and the number of matches in it selects the stage, which in turn fixes the board, the marks and
// the tabs that react. Boxes, cells and the result view then show those matches, and a bet changes
// them without a new bracket. Tests that change a single field parse the built bytes, edit the
// vectors and serialize them again before delivery.
class AllStarsResultSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        UseWords({{"LBL_ALLSTARS_GROUP_POINT_TITLE", "Round of 16"},
                  {"LBL_ALLSTARS_QUATER_TITLE", "Quarter"},
                  {"LBL_ALLSTARS_SEMI_TITLE", "Semi"},
                  {"LBL_POPUP_ALL_STAR_RESULT_FINAL", "Final"},
                  {"LBL_ALLSTARS_END", "END"},
                  {"LBL_ALLSTARS_NOT_OPEN", "NOT OPEN"},
                  {"MSG_ALLSTARS_BET_FINAL_STAGE", "closed final"},
                  {"MSG_ALLSTARS_BET_QUATER_STAGE", "closed quarter"},
                  {"MISC_2_MSG_POPUP_ALL_STAR_BET_SUCCESS", "Bet placed"}});
        // Sprites are compared by name in these tests, so the pictures must be registered before
        // the scene draws them.
        RegisterPictures();
        AllStarsResultScene::RegisterScene();
        for (const char* name : {"AllStarsLeagueScene", "BattleScene"}) frametest::RegisterScene(name);
    }
    void TearDown() override {
        StaticData::m_ListBattleData.reset();
        ServerFeedbackFixture::TearDown();
    }
    // Each call loads the scene afresh, which drops the stage and tab bindings of the previous
    // case along with the old object pointers.
    AllStarsResultScene* Enter() {
        engine::SceneManager::LoadScene(AllStarsResultScene::kSceneName);
        RunFrames(3);
        return engine::SceneObject::FindFirst<AllStarsResultScene>();
    }
    // True only when the object and all its parents are active. It is false as well when the path
    // finds nothing, so a hidden and an absent object read the same.
    bool Active(const std::string& path) const {
        engine::SceneObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // FindAll can return views on hidden boards, so the filter keeps those a player could see.
    template <class T>
    std::vector<T*> Live() const {
        std::vector<T*> out;
        for (T* view : engine::SceneObject::FindAll<T>())
            if (view->sceneObject()->activeInHierarchy()) out.push_back(view);
        return out;
    }
};

// An empty bracket must leave the scene as it was before any reply, hence the empty title and
// list.
TEST_F(AllStarsResultSceneTest, TheStartAsksTheBracketOnceAndAReplyWithoutMatchesChangesNothing) {
    AllStarsResultScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The static instance must point to the scene just loaded, because other code reaches the
    // bracket through it.
    EXPECT_EQ(AllStarsResultScene::instance, scene);
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS), 1);
    Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS, Bracket(0, 0));
    EXPECT_TRUE(scene->lstBattleInfo.empty());
    EXPECT_EQ(TextOf("Canvas/TextTitleStage"), "");
}

TEST_F(AllStarsResultSceneTest, TheMatchCountSetsTheStageAsOneTable) {
    struct Case {
        int matches;
        std::string title;
        float bar;
        const char* onTab;  // null: nothing marked by the table
        // Status texts of top eight, quarter-final, semi-final, final.
        std::vector<std::string> status;
        const char* board;  // the one board shown, "" none changed
        // Zero-based match numbers, running through the rounds: 0 to 7, then 8 to 11, then 12 and
        // 13, then 14. That is why 8, 12, 14 and 15 matches mark the completed lists of the four
        // stages.
        std::vector<int> boardMatches;
        // Visibility of the three bracket bet buttons, in the order of their numbers.
        std::vector<bool> bets;
        // Visibility of the six placeholder pictures; the ones switched off belong to places that
        // now have a player.
        std::vector<bool> emptyPictures;
    };
    const std::string E = "END", N = "NOT OPEN";
    // The row with 7 matches is the lower limit: no stage is set, so its texts stay empty and
    // buttons and pictures keep their first state.
    const Case cases[] = {
        {7,
         "",
         0.f,
         nullptr,
         {"", "", "", ""},
         "",
         {},
         {true, true, true},
         {true, true, true, true, true, true}},
        {8,
         "Round of 16",
         0.3f,
         "TabTop8",
         {"", N, N, N},
         "PanelAllStarsTop8",
         {0, 1, 2, 3, 4, 5, 6, 7},
         {true, true, true},
         {true, true, true, true, true, true}},
        {12,
         "Quarter",
         0.77f,
         "TabQuaterFinal",
         {E, N, E, N},
         "BoxAllStars/AllStarsTop4",
         {8, 9, 10, 11},
         {true, false, false},
         {false, false, false, false, true, true}},
        {14,
         "Semi",
         0.54f,
         "TabSemiFinal",
         {E, N, E, N},
         "BoxAllStars/AllStarsTop2",
         {12, 13},
         {true, true, true},
         {false, false, false, false, true, true}},
        {15,
         "Final",
         1.0f,
         "TabFinal",
         {E, E, E, N},
         "BoxAllStars/AllStarsFinal",
         {14},
         {false, false, false},
         {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        AllStarsResultScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        // The second argument is how many matches count as played, so the last two of the bracket
        // are still to come.
        Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS, Bracket(c.matches, c.matches - 2));
        EXPECT_EQ(scene->lstBattleInfo.size(), static_cast<size_t>(c.matches));
        EXPECT_EQ(TextOf("Canvas/TextTitleStage"), c.title) << c.matches;
        EXPECT_FLOAT_EQ(scene->m_SliderStage->value(), c.bar) << c.matches;
        const char* tabs[] = {"TabTop8", "TabQuaterFinal", "TabSemiFinal", "TabFinal"};
        for (size_t i = 0; i < 4; ++i) {
            const std::string tab = std::string("Canvas/") + tabs[i];
            EXPECT_EQ(TextOf(tab + "/TextStatus"), c.status[i]) << c.matches << " " << tabs[i];
            // Without a stage the table marks no tab, so the marks are left unchecked; the status
            // texts above are checked in any case.
            if (!c.onTab) continue;
            const bool on = std::string(tabs[i]) == c.onTab;
            EXPECT_EQ(Active(tab + "/On"), on) << c.matches << " " << tabs[i];
            EXPECT_EQ(Active(tab + "/Off"), !on) << c.matches << " " << tabs[i];
            EXPECT_EQ(Active(tab + "/Border"), on) << c.matches << " " << tabs[i];
        }
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Active("Canvas/ButtonBet" + std::to_string(i + 1)), c.bets[i])
                << c.matches << " bet " << i;
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(Active("Canvas/ImgPlayerNull" + std::to_string(i + 1)), c.emptyPictures[i])
                << c.matches << " picture " << i;
        // The comparison of boards makes sense only once a stage has chosen one.
        if (std::string(c.board).empty()) continue;
        EXPECT_TRUE(Active(std::string("Canvas/") + c.board)) << c.matches;
        // The top-eight panel and the box that holds the other three boards exclude each other, so
        // one flag gives the expected state of both.
        const bool top8 = std::string(c.board) == "PanelAllStarsTop8";
        EXPECT_EQ(Active("Canvas/BoxAllStars"), !top8) << c.matches;
        EXPECT_EQ(Active("Canvas/PanelAllStarsTop8"), top8) << c.matches;
        std::vector<int> shown;
        if (top8) {
            // The list holds every match; the cells in view show the first ones.
            for (const auto& match : scene->m_PopupAllStarTop8->m_Matches) shown.push_back(match->m_Index);
            for (auto* cell : Live<CellAllStarsTop8>()) EXPECT_LT(cell->m_Match->m_Index, 8);
            EXPECT_FALSE(Live<CellAllStarsTop8>().empty());
        } else {
            // Boxes are counted only when visible and given a match; the null check covers a
            // visible box without one.
            for (auto* box : Live<BoxArenaPlayIn>())
                if (box->m_Match) shown.push_back(box->m_Match->m_Index);
        }
        // Compares the order too, so the matches must appear on the board in bracket order.
        EXPECT_EQ(shown, c.boardMatches) << c.matches;
    }
}

TEST_F(AllStarsResultSceneTest, OnlyTheTabsTheStageBoundReact) {
    struct Case {
        int matches;
        const char* tab;
        const char* board;  // shown after the click; null: nothing changes
    };
    // Which tabs react depends on the stage: with 14 matches the quarter-final tab opens its
    // board, with 15 the same tab does nothing. The top-eight tab reacts in both.
    const Case cases[] = {
        {15, "TabQuaterFinal", nullptr},
        {15, "TabSemiFinal", nullptr},
        {15, "TabTop8", "PanelAllStarsTop8"},
        {12, "TabSemiFinal", nullptr},
        {12, "TabFinal", nullptr},
        {14, "TabQuaterFinal", "BoxAllStars/AllStarsTop4"},
        {14, "TabTop8", "PanelAllStarsTop8"},
    };
    for (const Case& c : cases) {
        // A new scene for each case, since bindings made for one stage would otherwise still be
        // there for the next.
        Enter();
        Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS, Bracket(c.matches, 0));
        // Leave the stage's board for another one first, so a final tab shows it again.
        const bool top8Before = Active("Canvas/PanelAllStarsTop8");
        // Recorded before the click, because for a tab that does nothing the expectation is an
        // unchanged board, not a particular one.
        const bool finalBefore = Active("Canvas/BoxAllStars/AllStarsFinal");
        ASSERT_TRUE(Click(std::string("Canvas/") + c.tab)) << c.tab;
        if (!c.board) {
            EXPECT_EQ(Active("Canvas/PanelAllStarsTop8"), top8Before) << c.matches << c.tab;
            EXPECT_EQ(Active("Canvas/BoxAllStars/AllStarsFinal"), finalBefore) << c.matches << c.tab;
            EXPECT_FALSE(Active("Canvas/BoxAllStars/AllStarsTop4") && c.matches == 15) << c.tab;
            continue;
        }
        EXPECT_TRUE(Active(std::string("Canvas/") + c.board)) << c.matches << c.tab;
        // A tab that reacts also takes over the border, so the mark follows the board shown.
        EXPECT_TRUE(Active(std::string("Canvas/") + c.tab + "/Border")) << c.matches << c.tab;
    }
    // 15 matches: the final tab shows the final board again after the top-eight tab.
    Enter();
    Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS, Bracket(15, 0));
    ASSERT_TRUE(Click("Canvas/TabTop8"));
    // The final board lies inside this box, so the box must be hidden first for the next click to
    // prove anything.
    EXPECT_FALSE(Active("Canvas/BoxAllStars"));
    ASSERT_TRUE(Click("Canvas/TabFinal"));
    EXPECT_TRUE(Active("Canvas/BoxAllStars/AllStarsFinal"));
    EXPECT_FALSE(Active("Canvas/PanelAllStarsTop8"));
}

TEST_F(AllStarsResultSceneTest, TheBracketBetButtonsToastTheirStage) {
    struct Case {
        int matches;
        const char* button;
        std::string toast;  // "" none
    };
    // The toast depends on the button and not only on the stage: with 14 matches button 1 names
    // the final and buttons 2 and 3 the quarter-final.
    const Case cases[] = {{12, "ButtonBet1", "closed final"},
                          {14, "ButtonBet1", "closed final"},
                          {14, "ButtonBet2", "closed quarter"},
                          {14, "ButtonBet3", "closed quarter"}};
    for (const Case& c : cases) {
        Enter();
        Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS, Bracket(c.matches, 0));
        // Neighbouring cases expect the same text, so the text alone could be left over from the
        // case before; the count shows that a new toast appeared.
        const int before = Toast::ShownCount();
        ASSERT_TRUE(Click(std::string("Canvas/") + c.button));
        EXPECT_EQ(Toast::ShownCount(), before + 1) << c.button;
        EXPECT_EQ(Toast::LastText(), c.toast) << c.button;
    }
}

TEST_F(AllStarsResultSceneTest, TheMatchVectorFillsTheRecordAndEmptyAvatarTextsKeepTheNumbers) {
    struct Case {
        std::vector<std::string> texts;
        int kind1, avatar1, kind2, avatar2, frame1;
    };
    // Of an avatar text the first number is the kind and the second the avatar: "[2, 40, 0, 9]"
    // gives 2 and 40. The two players are handled separately, so an unreadable first text keeps 1
    // and 7 while "[5, 6]" still gives 5 and 6. The frame stays 3 throughout, as it is not taken
    // from the texts.
    const Case cases[] = {
        {{}, 1, 7, 1, 8, 3},
        {{"[]", "[]"}, 1, 7, 1, 8, 3},
        {{"[2, 40, 0, 9]", "[]"}, 2, 40, 1, 8, 3},
        {{"[2, 40, 0, 9]"}, 1, 7, 1, 8, 3},  // only both texts are read
        {{"not json", "[5, 6]"}, 1, 7, 5, 6, 3},
    };
    for (const Case& c : cases) {
        MatchRow row;
        row.battleId = 99;
        row.win1 = 2;
        row.avatarTexts = c.texts;
        // The reader needs only the vector, so this test runs without loading the scene.
        const AllStarBattleInfo m = AllStarBattleInfo::FromVector(Match(row));
        EXPECT_EQ(m.m_AvatarType1, c.kind1);
        EXPECT_EQ(m.m_Avatar1, c.avatar1);
        EXPECT_EQ(m.m_AvatarType2, c.kind2);
        EXPECT_EQ(m.m_Avatar2, c.avatar2);
        EXPECT_EQ(m.m_AvatarFrame1, c.frame1);
        EXPECT_EQ(m.m_BattleId, 99);
        EXPECT_EQ(m.m_UserId1, 501);
        EXPECT_EQ(m.m_PlayerPower2, 8000);
        EXPECT_EQ(m.m_ServerPlayer2, 4);
        EXPECT_EQ(m.m_LevelPlayer2, 61);
        EXPECT_EQ(m.GetPlayerName2(), "Bo");
        EXPECT_EQ(m.m_GuildName1, "Guild A");
    }
}

TEST_F(AllStarsResultSceneTest, TheBracketReaderDropsAnUnpairedVectorAndNumbersTheMatches) {
    // Three matches, the first one played, a countdown of 77 and the bet states 0, 2 and 1.
    engine::Bytes bytes = Bracket(3, 1, 77, {0, 2, 1});
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&bytes);
    ASSERT_TRUE(list);
    // The list is one leading vector followed by two per match, the match and its bet. Three
    // matches make 7 vectors; with 6 left, the third match has no partner and is dropped whole.
    list->aVector().pop_back();  // the last match loses its bet vector
    int64_t countdown = 0;
    const auto matches = AllStarBattleInfo::ReadBracket(*list, &countdown);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(countdown, 77);
    EXPECT_EQ(matches[1]->m_Index, 1);
    // The single countdown of the reply is copied into the matches, so a view can show it from its
    // match alone.
    EXPECT_EQ(matches[1]->countDown, 77);
    EXPECT_EQ(matches[1]->m_BetStatus, 2);
    // One match was built as played, so the limit runs between index 0 and index 1.
    EXPECT_TRUE(matches[0]->IsPlayed());
    EXPECT_FALSE(matches[1]->IsPlayed());
}

TEST_F(AllStarsResultSceneTest, TheWinnerIsPlayerOneOnlyWhenHisResultIsTwo) {
    for (int win1 : {2, 1, 0}) {
        Enter();
        engine::Bytes bytes = Bracket(15, 15);
        auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&bytes);
        ASSERT_TRUE(list);
        // Match k stands at vector 1 + 2 * k, and its number 8 is the first player's result. All
        // 15 are changed, so the final and the top-eight cells test the same value.
        for (size_t k = 0; k < 15; ++k) list->aVector()[1 + 2 * k].aLong()[8] = win1;
        Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS, NetworkController::Selialize(*list));
        // Only 2 counts as a win for player one; with 1 as well as 0 the second player is drawn as
        // the winner.
        const bool first = win1 == 2;
        auto boxes = Live<BoxArenaPlayIn>();
        // With 15 matches the final board is open, and it shows a single box.
        ASSERT_EQ(boxes.size(), 1u) << win1;
        BoxArenaPlayIn* box = boxes[0];
        EXPECT_EQ(box->m_WinnerLine1->activeSelf(), first);
        EXPECT_EQ(box->m_WinnerLine2->activeSelf(), !first);
        EXPECT_EQ(SpriteOf(box->m_ImageResult1.get()), first ? "win" : "lose");
        EXPECT_EQ(SpriteOf(box->m_ImageResult2.get()), first ? "lose" : "win");
        // Match 14 has the players 28 and 29, that is 2 * 14 and 2 * 14 + 1, shown after their
        // servers 12 and 4.
        EXPECT_EQ(box->m_Winner->m_TextName->text(), first ? "(S12)P28" : "(S4)P29");
        // A played match offers its replay instead of a bet.
        EXPECT_FALSE(box->m_ButtonBet->activeSelf());
        EXPECT_TRUE(box->m_ButtonPlay->activeSelf());
        // The top-eight cells and the result view follow the same rule.
        ASSERT_TRUE(Click("Canvas/TabTop8"));
        auto cells = Live<CellAllStarsTop8>();
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(SpriteOf(cells[0]->m_ImageResult1.get()), first ? "win" : "lose");
        EXPECT_EQ(SpriteOf(cells[0]->m_ImageResult2.get()), first ? "lose" : "win");
        cells[0]->ButtonViewClick();
        RunFrames(1);
        auto* view = engine::SceneObject::FindFirst<AllStarBattleResultInfor>();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->sceneObject()->activeInHierarchy());
        // The result view takes the place of the top-eight board, so the two are not visible
        // together.
        EXPECT_FALSE(Active("Canvas/PanelAllStarsTop8"));
        EXPECT_EQ(SpriteOf(view->m_ImageResult1.get()), first ? "win" : "lose");
        EXPECT_TRUE(view->m_ButtonReplay->activeSelf());
        // Its other-battles button shows the top-eight board again.
        view->ButtonViewOtherBattle();
        RunFrames(1);
        EXPECT_TRUE(Active("Canvas/PanelAllStarsTop8"));
        EXPECT_FALSE(view->sceneObject()->activeInHierarchy());
    }
}

TEST_F(AllStarsResultSceneTest, NamesInTheBoxesArePlainTextAfterTheServerMark) {
    Enter();
    engine::Bytes bytes = Bracket(15, 0);
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&bytes);
    ASSERT_TRUE(list);
    // Index 1 + 2 * 14 = 29 is the vector of the final, and its first text is the name of player
    // one.
    list->aVector()[1 + 2 * 14].aString()[0] = "<color=red>Boss</color>";
    Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS, NetworkController::Selialize(*list));
    auto boxes = Live<BoxArenaPlayIn>();
    ASSERT_EQ(boxes.size(), 1u);
    const engine::Text* name = boxes[0]->m_Player1->m_TextName.get();
    ASSERT_NE(name, nullptr);
    // With rich text on, the tags in a player's name would be carried out as formatting; off, they
    // appear as typed.
    EXPECT_FALSE(name->richText());
    EXPECT_EQ(name->text(), "(S12)<color=red>Boss</color>");
}

TEST_F(AllStarsResultSceneTest, ABetOnMatchNineTurnsEveryLiveViewOfItWithoutARequest) {
    AllStarsResultScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Matches 0 to 7 are played and 8 to 11 are still to come, so the four boxes of this board can
    // take a bet.
    Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS, Bracket(12, 8));
    auto boxes = Live<BoxArenaPlayIn>();
    ASSERT_EQ(boxes.size(), 4u);
    BoxArenaPlayIn* nine = nullptr;
    // Match 10 gets no bet and serves as the control: its picture must stay unchanged when match 9
    // is redrawn.
    BoxArenaPlayIn* ten = nullptr;
    for (auto* box : boxes) {
        if (box->m_Match->m_Index == 9) nine = box;
        if (box->m_Match->m_Index == 10) ten = box;
    }
    ASSERT_TRUE(nine && ten);
    EXPECT_EQ(SpriteOf(nine->m_ImageBet.get()), AllStarsPictures::kBetBackground);
    // The board begins with match 8 in Box0, so Box1 belongs to match 9.
    ASSERT_TRUE(Click(std::string("Canvas/BoxAllStars/AllStarsTop4/Box1/ButtonBet")));
    auto* popup = engine::SceneObject::FindFirst<PopupAllStarBet>();
    ASSERT_NE(popup, nullptr);
    // Opened as a second live view of the same match, so the bet has to reach the box and the
    // result view alike.
    scene->ShowResultView(scene->lstBattleInfo[9]);
    RunFrames(1);
    auto* view = engine::SceneObject::FindFirst<AllStarBattleResultInfor>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(popup->matchIndex, 9);
    // The even tab stands for choice 2, which is the second number of the request {9, 2} and later
    // the bet state of the match.
    popup->OnTabActive(0, PopupAllStarBet::kTabEven);
    popup->ButtonAcceptClick();
    RunFrames(1);
    const auto bets = SentPayloads(DataSender::ALL_STARS_LEAGUE_BET);
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].aLong(), (std::vector<int64_t>{9, 2}));
    // Taken before the reply, to show below that the views are updated without fetching the
    // bracket again.
    const int bracketAsks = CountSent(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS);
    // The reply carries no numbers, so match and choice have to come from what the client itself
    // sent.
    Deliver(DataSender::ALL_STARS_LEAGUE_BET, NetworkController::Selialize(nettest::Longs({})));
    RunFrames(1);
    EXPECT_EQ(SpriteOf(nine->m_ImageBet.get()), AllStarsPictures::kBetPlaced);
    EXPECT_EQ(SpriteOf(ten->m_ImageBet.get()), AllStarsPictures::kBetBackground);
    EXPECT_EQ(view->m_Match->m_BetStatus, 2);
    // The scene's own list changes too, so a view opened later from it shows the bet as well.
    EXPECT_EQ(scene->lstBattleInfo[9]->m_BetStatus, 2);
    EXPECT_EQ(CountSent(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS), bracketAsks);

    // A top-eight cell of a match to come shows its bet-placed pictures after the bus event too.
    Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS, Bracket(8, 0));
    CellAllStarsTop8* second = nullptr;
    for (auto* cell : Live<CellAllStarsTop8>())
        if (cell->m_Match->m_Index == 1) second = cell;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(SpriteOf(second->m_Sicbo.get()), AllStarsPictures::kSicbo);
    // The payload is the match index followed by the choice. No frame is run before the checks, so
    // the cell must redraw while the event is being sent.
    R7UIEventController::Instance().SendR7Event(R7EventId::ALLSTAR_BET, std::vector<int64_t>{1, 1});
    EXPECT_EQ(SpriteOf(second->m_Sicbo.get()), AllStarsPictures::kBetPlaced);
    EXPECT_EQ(SpriteOf(second->m_ImageBet.get()), AllStarsPictures::kBetBackgroundAfterBet);
}

TEST_F(AllStarsResultSceneTest, AReplayButtonSendsTheBattleAndOneReplyStartsOneReplay) {
    Enter();
    Deliver(DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS, Bracket(15, 15));
    ASSERT_TRUE(Click("Canvas/BoxAllStars/AllStarsFinal/Box0/ButtonPlay"));
    RunFrames(1);
    const auto asked = SentPayloads(DataSender::BATTLE_REPLAY);
    ASSERT_EQ(asked.size(), 1u);
    // The request carries the battle id of the match, 7014 for match 14 in this bracket, and not
    // the match index.
    EXPECT_EQ(asked[0].aLong(), (std::vector<int64_t>{7014}));
    // Two replies in one pass: the first starts the replay, the second is left alone.
    pbdson::PbListBattleResult first, second;
    for (auto* record : {&first, &second}) {
        record->set_battleMode(15);
        record->set_teamWin(1);
    }
    first.aBattle().emplace_back();
    // One battle in the first record and two in the second, so the size of the stored list tells
    // which reply was used.
    second.aBattle().resize(2);
    // Both replies are queued by hand and handled in the single frame below.
    net->QueueReceivedAction(nettest::Action(DataSender::BATTLE_REPLAY, NetworkController::Selialize(first)));
    net->QueueReceivedAction(
        nettest::Action(DataSender::BATTLE_REPLAY, NetworkController::Selialize(second)));
    RunFrames(1);
    ASSERT_TRUE(StaticData::m_ListBattleData);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_ALLSTARSLEAGUE);
    // Size 1 is the first record; a size of 2 would mean the second reply had overwritten a replay
    // already started.
    EXPECT_EQ(StaticData::m_ListBattleData->m_LstBattleData.size(), 1u);
    // After a replay the player returns to the league scene, not to the bracket he started it
    // from.
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "AllStarsLeagueScene");
}

}  // namespace
