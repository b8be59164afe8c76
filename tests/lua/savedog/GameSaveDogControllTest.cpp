/*
 * Plays the draw-a-line game on its built-in play field and checks where a sequence of inputs
 * ends. A table row gives a start level, a list of input words and the expected end; the
 * parameterised test turns each word into a pointer press, a stretch of game time, a faked
 * collision or a popup click. Collisions come from the fixture's recording physics, whose answer
 * function is set for one frame at a time. Popup words work only after a hit or a win has opened
 * the popup. Two plain tests cover the countdown text and the order of the logged states.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveDogTestSupport.h"
#include "engine/Button.h"
#include "engine/Rigidbody2D.h"
#include "engine/Text.h"
#include "lua/savedog/CheckCollision.h"
#include "lua/savedog/EnemyControll.h"
#include "lua/savedog/EnemyPool.h"
#include "lua/savedog/Line.h"
#include "lua/savedog/SDPopupEndGame.h"

namespace {

using savedogtest::Alive;
using savedogtest::Popup;
using savedogtest::Popups;

using savedogtest::Query;
using S = GameSaveDogState;

// The inputs run in order, and the fields after them are compared once, after the last input.
// popupText and nextShown are read only when a popup is open.
struct FlowCase {
    const char* name;
    int startLevel;
    // Words are press, tap, wait:seconds, hit:layer, hit2:layer, close, replay and next. A word
    // that matches none of them is passed over without an error, so a misspelt one shows only
    // through a wrong end.
    std::vector<std::string> inputs;
    // What follows.
    S state;
    int level;
    int popups;
    const char* popupText;  // of the last popup
    bool nextShown;
    // Enemies arrive over time: 2 and 2 are there after 0.2 s of play, 6 and 4 after 1.5 s. A
    // finished level expects none.
    int enemiesLeft, enemiesRight;
    // 0 while the level waits for a drawing, 1 from the release on, and still 1 once the level has
    // ended.
    float characterGravity;
    int strokes = 0;  // strokes on the field
};

// The waits keep clear of the ten-second mark: 10.2 s lies past the last tick and 9.5 s before it,
// so frame rounding can't swap the results. In the row that draws again within a second, two
// countdowns lowering one counter would use up ten in about 5 s, well inside the 9.5 s waited.
const FlowCase kFlow[] = {
    {"starts waiting for a drawing at level 1", 1, {}, S::waitDraw, 1, 0, "", false, 0, 0, 0},
    {"a press alone starts a stroke, not play", 1, {"press"}, S::waitDraw, 1, 0, "", false, 0, 0, 0, 1},
    {"a release starts play: 6 and 4 enemies asked, the character falls",
     1,
     {"tap", "wait:1.5"},
     S::onPlayIdle,
     1,
     0,
     "",
     false,
     6,
     4,
     1},
    {"a hit on layer 5 loses: close and replay only",
     1,
     {"tap", "wait:0.5", "hit:5"},
     S::done,
     1,
     1,
     "LOSE",
     false,
     0,
     0,
     1},
    {"a hit on layer 15 loses", 1, {"tap", "hit:15"}, S::done, 1, 1, "LOSE", false, 0, 0, 1},
    {"the stroke's layer is no hit",
     1,
     {"tap", "hit:12", "wait:1.5"},
     S::onPlayIdle,
     1,
     0,
     "",
     false,
     6,
     4,
     1},
    {"a hit stops the countdown without a win",
     1,
     {"tap", "wait:3", "hit:5", "wait:10"},
     S::done,
     1,
     1,
     "LOSE",
     false,
     0,
     0,
     1},
    // The first draw's countdown is still waiting out its second when the second draw starts one.
    {"hit, replay, draw again within a second: one countdown",
     1,
     {"tap", "wait:0.5", "hit:5", "replay", "tap", "wait:9.5"},
     S::onPlayIdle,
     1,
     0,
     "",
     false,
     6,
     4,
     1},
    {"10 s without a hit wins", 1, {"tap", "wait:10.2"}, S::done, 1, 1, "WIN", true, 0, 0, 1},
    {"short of 10 s still playing", 1, {"tap", "wait:9.5"}, S::onPlayIdle, 1, 0, "", false, 6, 4, 1},
    {"next on level 3 builds level 4",
     3,
     {"tap", "wait:10.2", "next"},
     S::waitDraw,
     4,
     0,
     "",
     false,
     0,
     0,
     0},
    {"next on level 10 builds level 10 again",
     10,
     {"tap", "wait:10.2", "next"},
     S::waitDraw,
     10,
     0,
     "",
     false,
     0,
     0,
     0},
    {"replay builds the same level", 3, {"tap", "hit:5", "replay"}, S::waitDraw, 3, 0, "", false, 0, 0, 0},
    {"close leaves the popup open and changes nothing",
     2,
     {"tap", "hit:5", "close"},
     S::done,
     2,
     1,
     "LOSE",
     false,
     0,
     0,
     1},
    {"two hits in one frame end the level once", 1, {"tap", "hit2:5"}, S::done, 1, 1, "LOSE", false, 0, 0, 1},
    {"a press while playing starts no stroke",
     1,
     {"tap", "press", "wait:0.2"},
     S::onPlayIdle,
     1,
     0,
     "",
     false,
     2,
     2,
     1},
};

class GameSaveDogFlowTest : public savedogtest::SaveDogFixture,
                            public ::testing::WithParamInterface<FlowCase> {
protected:
    // Only circle queries get the new collider as their answer, and the recorder still drops it
    // when its layer isn't in the query's mask. That is how hit:12 leaves play running while hit:5
    // and hit:15 lose.
    void Hit(int layer, int tests) {
        engine::Collider2D* thing = Thing("Thing", layer);
        physics->answer = [thing](const Query& q) { return q.kind == Query::Circle ? thing : nullptr; };
        auto* ch = game->target.get();
        // A second checker sharing the first one's callback puts two reports into the same frame;
        // the table expects one popup from them.
        if (tests == 2) {
            auto* second = ch->Add<CheckCollision>();
            second->SetCollisionCallback(ch->Get<CheckCollision>()->collisionCallback);
        }
        RunFrames(1);
        // Cleared at once, so that later frames and a replayed level meet no collision.
        physics->answer = nullptr;
    }
    // Invokes the listeners of the newest popup's button directly, without the pointer. The button
    // has to be visible, so next after a loss fails here. A failed ASSERT leaves only this helper;
    // the test body carries on to its checks.
    void Press(const std::string& button) {
        auto popups = Popups();
        ASSERT_FALSE(popups.empty());
        SDPopupEndGame* p = popups.back();
        engine::Button* b = button == "close"    ? p->buttonClose.get()
                            : button == "replay" ? p->buttonReplay.get()
                                                 : p->buttonNextLevel.get();
        ASSERT_TRUE(b && b->sceneObject()->activeInHierarchy()) << button;
        b->onClick.Invoke();
        RunFrames(1);
    }

    GameSaveDogControll* game = nullptr;
};

TEST_P(GameSaveDogFlowTest, GoesWhereTheTableSays) {
    const FlowCase& c = GetParam();
    game = OpenField();
    ASSERT_TRUE(game);
    // OpenField has already built level 1; another start level replaces it before the first input.
    if (c.startLevel != 1) {
        game->MakeLevel(c.startLevel);
        RunFrames(1);
    }
    for (const std::string& in : c.inputs) {
        if (in == "tap") Tap();
        if (in == "press") PressWorld({3, 3});
        if (in.starts_with("wait:")) RunFor(std::stof(in.substr(5)));
        // The number begins after the colon, so substr(4) turns hit:15 into 15. hit2:5 doesn't
        // begin with "hit:", which keeps this branch and the next apart.
        if (in.starts_with("hit:")) Hit(std::stoi(in.substr(4)), 1);
        if (in.starts_with("hit2:")) Hit(std::stoi(in.substr(5)), 2);
        if (in == "close" || in == "replay" || in == "next") Press(in);
    }
    EXPECT_EQ(State(), c.state) << c.name;
    EXPECT_EQ(game->currLevel, c.level) << c.name;
    auto popups = Popups();
    ASSERT_EQ(static_cast<int>(popups.size()), c.popups) << c.name;
    if (!popups.empty()) {
        SDPopupEndGame* p = popups.back();
        EXPECT_EQ(p->textState->text(), c.popupText) << c.name;
        EXPECT_TRUE(p->buttonClose->sceneObject()->activeInHierarchy()) << c.name;
        EXPECT_TRUE(p->buttonReplay->sceneObject()->activeInHierarchy()) << c.name;
        EXPECT_EQ(p->buttonNextLevel->sceneObject()->activeInHierarchy(), c.nextShown) << c.name;
    }
    if (c.state == S::onPlayIdle) {
        // Both pools chase the character.
        EXPECT_EQ(game->poolLeft->target.get(), game->target.get()) << c.name;
        EXPECT_EQ(game->poolRight->target.get(), game->target.get()) << c.name;
    }
    EXPECT_EQ(Alive(game->poolLeft.get()), c.enemiesLeft) << c.name;
    EXPECT_EQ(Alive(game->poolRight.get()), c.enemiesRight) << c.name;
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(game->listCharr.size(), 1u) << c.name;
    EXPECT_EQ(game->listCharr[0]->Get<engine::Rigidbody2D>()->gravityScale(), c.characterGravity) << c.name;
    // A tap leaves no stroke; a press while playing starts none.
    EXPECT_EQ(static_cast<int>(engine::SceneObject::FindAll<Line>().size()), c.strokes) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Flow, GameSaveDogFlowTest, ::testing::ValuesIn(kFlow));

class GameSaveDogControllTest : public savedogtest::SaveDogFixture {};

// The text is a single blank until play starts, shows 10 right after the release and then drops by
// one a second: three ticks give 10 - 3 = 7. The extra 0.05 s carries the clock past the third
// tick.
TEST_F(GameSaveDogControllTest, CountdownTextCountsDownFromTen) {
    GameSaveDogControll* game = OpenField();
    EXPECT_EQ(game->textCountTime->text(), " ");
    Tap();
    EXPECT_EQ(game->textCountTime->text(), "10");
    RunFor(3.05f);
    EXPECT_EQ(game->textCountTime->text(), "7");
}

// The prefix picks the game's own lines out of the log. The whole list is compared, so a state
// logged twice or out of order fails too.
TEST_F(GameSaveDogControllTest, LogShowsTheStatesInOrder) {
    OpenField();
    Tap();
    RunFor(10.2f);
    std::vector<std::string> states;
    for (const auto& line : log.Lines())
        if (line.text.starts_with("GameSaveDog: ")) states.push_back(line.text);
    EXPECT_EQ(states, (std::vector<std::string>{
                          "GameSaveDog: level 1, state waitDraw", "GameSaveDog: state onPlayIdle",
                          "GameSaveDog: countdown over, state done", "GameSaveDog: WIN"}));
}

}  // namespace
