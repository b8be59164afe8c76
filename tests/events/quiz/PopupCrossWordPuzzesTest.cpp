// The daily quiz popup through its widgets on a driven clock: the answer marks and blinks, sending
// answers and time-outs (one 276 per question), the countdowns, the reveal and the way to the next
// question or the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "events/quiz/CellAnswerCrossWordPulzzes.h"
#include "events/quiz/PopupCrossWordPuzzes.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/sound/SoundManager.h"
#include "net/NetTestSupport.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

using Cell = CellAnswerCrossWordPulzzes;

// Drives the popup as a player and a server would: Open shows a quiz built by Quiz, Tap clicks an
// answer, Deliver hands in a reply built by Numbers, and RunFor moves the clock. An answer leaves
// as a pair of question index and answer index, the reply judges it, a reveal shows the configured
// reward, and closing that starts a pause before the next question. The member popup is shared by
// the path helpers, so Open must come before them. Tests that loop over cases destroy the popup at
// the end of a pass, so that path lookups find the new one.
const std::vector<int64_t> kRightReward = {1, 500};
const std::vector<int64_t> kWrongReward = {1, 50};

// Question i reads "Qi" with the answers "Qia" to "Qid", so a text on screen tells which question
// it came from. The current index counts from 0 while the label counts from 1: Quiz(5, 2) opens on
// "Q2" under "Question 3:".
CrossWordPulzzesData Quiz(int questions, int current, std::vector<int64_t> right = kRightReward,
                          std::vector<int64_t> wrong = kWrongReward) {
    CrossWordPulzzesData data;
    data.currentQues = current;
    for (int i = 0; i < questions; ++i) {
        const std::string q = "Q" + std::to_string(i);
        // The question's constructor takes the wrong reward before the right one, the reverse of
        // this helper's own parameters.
        data.lstQuestionData.emplace_back(q, q + "a", q + "b", q + "c", q + "d", i, wrong, right);
    }
    return data;
}

// Packs a 276 reply. The first number is the verdict, 1 for right and 0 for wrong, the second the
// index of the right answer, and whatever follows is the reward to apply.
engine::Bytes Numbers(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return NetworkController::Selialize(v);
}

class PopupCrossWordPuzzesTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        FrameTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        GameItem::RegisterTemplate();
        PopupCrossWordPuzzes::RegisterTemplate();
        auto atlas = std::make_shared<engine::SpriteAtlas>("CrossWordPulzzes");
        for (const char* name : {"btn_23", "btn_23a", "btn_24", "btn_25"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            // SpriteOf tells the button states apart by sprite name, so each sprite needs its name
            // set before it goes into the atlas.
            sprite->SetName(name);
            atlas->Add(sprite);
        }
        engine::Resources::Register("SpriteAtlas/CrossWordPulzzes", atlas);
        UseWords({{"LBL_QUESTION", "Question"}, {"MISC_2_POPUP_CROSS_NEXT_QUES", "Next question in"}});
    }

    // Replaces the popup member, then runs two frames so that the widgets are filled before a test
    // reads them.
    PopupCrossWordPuzzes* Open(const CrossWordPulzzesData& data, engine::AudioSource* bonus = nullptr) {
        popup = PopupCrossWordPuzzes::ShowPopup(data, bonus);
        RunFrames(2);
        return popup;
    }
    std::string Path(const std::string& rest) const {
        return popup->sceneObject()->path() + "/Content/" + rest;
    }
    // Answer indexes count from 0 but the objects are named from 1, so index 0 is "Answer1".
    std::string AnswerPath(int i) const { return Path("Answers/Answer" + std::to_string(i + 1)); }
    Cell* CellAt(int i) const { return Find(AnswerPath(i))->Get<Cell>(); }
    // The button image's sprite name; empty before any was set.
    std::string SpriteOf(int i) const {
        const auto& sprite = Find(AnswerPath(i))->Get<engine::Image>()->sprite();
        return sprite ? sprite->name() : "";
    }
    bool Mark(int i, const char* which) const { return Find(AnswerPath(i) + "/" + which)->activeSelf(); }
    // Taps an answer once the touch blocker of an earlier tap is gone.
    bool Tap(int i) {
        // This wait also uses up 0.8 s of the question's countdown.
        RunFor(0.8f);
        return Click(AnswerPath(i));
    }
    void CloseReveal() {
        auto* reveal = engine::SceneObject::FindFirst<PopupShowBonusEffect>();
        // A fatal assertion in a helper leaves only the helper; the calling test goes on with its
        // next line.
        ASSERT_NE(reveal, nullptr);
        reveal->SkipAnim();
        reveal->ButtonCloseClick();
        RunFrames(1);
    }
    // Returns every answer sent since the test began, not just those of the current popup. Tests
    // that loop over cases therefore compare against a count taken earlier, or look at the last
    // entry.
    std::vector<std::vector<int64_t>> Answers() const {
        std::vector<std::vector<int64_t>> out;
        for (const auto& p : SentPayloads(PopupCrossWordPuzzes::kActSendAnswer)) out.push_back(p.aLong());
        return out;
    }

    // Every text under the object, joined by "|".
    static std::string TextsUnder(engine::SceneObject* root) {
        std::string out;
        for (auto* text : root->FindAllInChildren<engine::Text>(true)) out += text->text() + "|";
        return out;
    }

    PopupCrossWordPuzzes* popup = nullptr;
};

// ---- the answer cells on the UI bus

TEST_F(PopupCrossWordPuzzesTest, TheVerdictMarksAndBlinksEachCellByItsRole) {
    enum Blink { None, Right, Wrong };
    struct Case {
        const char* name;
        int chosen, right, self;
        bool trueMark, failMark;  // both start shown, so "unchanged" stays shown
        Blink blink;
    } cases[] = {
        {"chosen and right", 2, 2, 2, true, false, Right},
        {"chosen but wrong", 1, 3, 1, false, true, Wrong},
        {"right, another chosen", 1, 3, 3, false, false, Right},
        {"right after a time-out", -1, 3, 3, true, true, Right},
        {"neither, after a wrong answer", 1, 3, 0, true, true, None},
        {"neither, after a right answer", 2, 2, 0, true, true, None},
        {"neither, after a time-out", -1, 3, 0, true, true, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Quiz(5, 0));
        Cell* cell = CellAt(c.self);
        ASSERT_EQ(cell->index, c.self);
        // Both marks are forced on because they start hidden: only then can a mark the verdict
        // hides be told from one it leaves as it was.
        cell->checkTrue->SetActive(true);
        cell->checkFail->SetActive(true);
        R7UIEventController::Instance().SendR7Event(R7EventId::CROSS_PULZZES_ANSWER,
                                                    std::vector<int>{c.chosen, c.right});
        EXPECT_EQ(Mark(c.self, "CheckTrue"), c.trueMark);
        EXPECT_EQ(Mark(c.self, "CheckFail"), c.failMark);
        const std::string on = c.blink == Right ? "btn_23" : "btn_25";
        const std::string off = c.blink == Right ? "btn_23a" : "btn_24";
        // Eight steps of 0.15 s, off first, ending on the "on" frame; sampled mid-step.
        RunFor(0.075f);
        for (int step = 0; step < 8; ++step) {
            EXPECT_EQ(SpriteOf(c.self), c.blink == None ? "" : step % 2 == 0 ? off : on) << "step " << step;
            RunFor(0.15f);
        }
        // By now about 1.8 s have passed, beyond the 1.2 s of blinking, so this shows that the
        // last frame stays.
        RunFor(0.5f);
        EXPECT_EQ(SpriteOf(c.self), c.blink == None ? "" : on);
        // Closing the reveal's pause resets every cell.
        R7UIEventController::Instance().SendR7Event(R7EventId::CROSS_PULZZES_CLOSE_BONUS, std::vector<int>{});
        EXPECT_EQ(SpriteOf(c.self), "btn_24");
        EXPECT_FALSE(Mark(c.self, "CheckTrue"));
        EXPECT_FALSE(Mark(c.self, "CheckFail"));
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupCrossWordPuzzesTest, CellsShowTheirLetterAndTextAndMarksStartHidden) {
    Open(Quiz(5, 1));
    const char* letters[] = {"A.", "B.", "C.", "D."};
    const char* texts[] = {"Q1a", "Q1b", "Q1c", "Q1d"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextOf(AnswerPath(i) + "/TextIndex"), letters[i]);
        EXPECT_EQ(TextOf(AnswerPath(i) + "/TextAnswer"), texts[i]);
        EXPECT_FALSE(Mark(i, "CheckTrue"));
        EXPECT_FALSE(Mark(i, "CheckFail"));
    }
    // Letters exist for indexes 0 to 3; the first index past them must clear the text rather than
    // keep "A.".
    CellAt(0)->SetIndex(4);
    EXPECT_EQ(TextOf(AnswerPath(0) + "/TextIndex"), "");
    EXPECT_EQ(TextOf(Path("TextQuestion")), "Q1");
    EXPECT_EQ(TextOf(Path("TextIndexQuestion")), "Question 2:");
    // Counts the questions after the current one: 5 in all, less the 2 reached so far, leaves 3.
    EXPECT_EQ(TextOf(Path("GroupRemain/TextNumberQuestionRemain")), "3");
    EXPECT_EQ(TextOf(Path("TimeToAnswer")), "(60s)");
    EXPECT_FALSE(Find(Path("TextCountDownNextQues"))->activeSelf());
}

// ---- answering

TEST_F(PopupCrossWordPuzzesTest, ATimeOutSendsMinusOneAndBlinksTheRightAnswerWithoutMarks) {
    Open(Quiz(5, 2));
    // The two waits bracket the expiry: nothing has gone out after 59.5 s, and the answer has by
    // 61.5 s.
    RunFor(59.5f);
    EXPECT_EQ(CountSent(276), 0);
    EXPECT_EQ(TextOf(Path("TimeToAnswer")), "(2s)");
    RunFor(2.0f);
    EXPECT_EQ(Answers(), (std::vector<std::vector<int64_t>>{{2, PopupCrossWordPuzzes::ANSWER_TIME_OUT}}));
    // Verdict wrong, right answer 1. Cell 1 has finished its 1.2 s of blinking when it is read
    // below, while cell 0 was never given a sprite. The wrong-answer reward is still revealed
    // after a time-out.
    Deliver(276, Numbers({0, 1}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Mark(i, "CheckTrue")) << i;
        EXPECT_FALSE(Mark(i, "CheckFail")) << i;
    }
    RunFor(1.5f);
    EXPECT_EQ(SpriteOf(1), "btn_23");
    EXPECT_EQ(SpriteOf(0), "");
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
}

// One 276 per question: from a tap or a time-out until its reply, answers are ignored.
TEST_F(PopupCrossWordPuzzesTest, NoSecondAnswerGoesOutBeforeTheReply) {
    struct Case {
        const char* name;
        bool timeOut;
        std::vector<int64_t> first;
    } cases[] = {{"after a tap", false, {0, 2}}, {"after a time-out", true, {0, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers of the earlier case are still in the list, so this one counts from where it
        // starts.
        const size_t base = Answers().size();
        auto since = [&] {
            auto all = Answers();
            return std::vector<std::vector<int64_t>>(all.begin() + static_cast<std::ptrdiff_t>(base),
                                                     all.end());
        };
        Open(Quiz(5, 0));
        if (c.timeOut)
            RunFor(62);
        else
            ASSERT_TRUE(Tap(2));
        RunFrames(2);
        ASSERT_EQ(since(), (std::vector<std::vector<int64_t>>{c.first}));
        // Neither a tap (the buttons are off) nor the handler itself sends another.
        Tap(3);
        EXPECT_FALSE(Find(AnswerPath(3))->Get<engine::Button>()->interactable());
        // Calling the handlers directly goes past the disabled buttons, so the popup itself has to
        // remember that a reply is outstanding.
        popup->OnAnswer(1);
        popup->OnTimeOut();
        // Longer than a whole countdown of 60 s, so one still running after the tap would expire
        // here and must not send either.
        RunFor(61);
        EXPECT_EQ(since().size(), 1u);
        // The reply opens the next question's answers again, after the reveal and the pause.
        Deliver(276, Numbers({1, 2}));
        CloseReveal();
        // Covers the pause of two seconds; the answer that follows then carries question index 1
        // instead of 0.
        RunFor(2.5f);
        EXPECT_TRUE(Tap(1));
        RunFrames(2);
        ASSERT_EQ(since().size(), 2u);
        EXPECT_EQ(since().back(), (std::vector<int64_t>{1, 1}));
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupCrossWordPuzzesTest, AWrongAnswerPausesTheCountdownAndARightOneLeavesItRunning) {
    struct Case {
        int64_t result;
        bool paused;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Open(Quiz(5, 0));
        ASSERT_TRUE(Tap(0));
        Deliver(276, Numbers({c.result, 0}));
        // Read after the reply, with the reveal left open. Five seconds are enough to change a
        // text that counts in seconds, so an equal text means the countdown stands still.
        const std::string before = TextOf(Path("TimeToAnswer"));
        RunFor(5);
        EXPECT_EQ(TextOf(Path("TimeToAnswer")) == before, c.paused) << before;
        // The next question's countdown runs again from 60.
        CloseReveal();
        RunFor(2.2f);
        EXPECT_EQ(TextOf(Path("TextIndexQuestion")), "Question 2:");
        EXPECT_EQ(TextOf(Path("TimeToAnswer")), "(60s)");
        RunFor(3.5f);
        const std::string running = TextOf(Path("TimeToAnswer"));
        EXPECT_TRUE(running == "(57s)" || running == "(56s)") << running;
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// Each case configures a reward for its own verdict only, so the reveal's appearance shows that
// the popup picked the list matching the verdict. The reveal comes from the configured reward and
// the player's gold from the reply: the third case has the first without the second.
TEST_F(PopupCrossWordPuzzesTest, TheRevealShowsTheConfiguredRewardAndItsJingleAndTheReplysRewardIsApplied) {
    engine::Resources::Register("Sounds/_Sfx/cross_true",
                                std::make_shared<engine::AudioClip>("cross_true", 5));
    engine::Resources::Register("Sounds/_Sfx/cross_false",
                                std::make_shared<engine::AudioClip>("cross_false", 5));
    struct Case {
        std::vector<int64_t> reply;
        std::vector<int64_t> right, wrong;  // configured; the other one is empty, so no reveal shows
        const char* jingle;
        int64_t gold;  // -1: not applied
    } cases[] = {
        {{1, 0, 1, 2500, 500}, kRightReward, {}, "SoundTrue", 2500},
        {{0, 2, 1, 2550, 50}, {}, kWrongReward, "SoundFalse", 2550},
        // Only the two leading numbers: nothing applied, the configured reveal still shows.
        {{1, 0}, kRightReward, {}, "SoundTrue", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jingle + std::to_string(c.reply.size()));
        // The fourth number of a reply is the new total, not an amount to add: {1, 0, 1, 2500,
        // 500} turns 7 into 2500, where adding the 500 would give 507.
        GameContext::GetIntance().m_Gold = 7;
        Open(Quiz(5, 0, c.right, c.wrong));
        ASSERT_TRUE(Tap(0));
        Deliver(276, Numbers(c.reply));
        auto* reveal = engine::SceneObject::FindFirst<PopupShowBonusEffect>();
        ASSERT_NE(reveal, nullptr);
        // The question index moves on as soon as the reply is handled, before the reveal is
        // closed, although the screen shows the new question only after the pause.
        EXPECT_EQ(popup->currentQuesId, 1);
        EXPECT_EQ(GameContext::GetIntance().m_Gold, c.gold < 0 ? 7 : c.gold);
        auto* jingle = Find(Path(c.jingle))->Get<engine::AudioSource>();
        EXPECT_TRUE(jingle->isPlaying());
        // Closing the reveal stops the jingle still playing.
        CloseReveal();
        EXPECT_FALSE(jingle->isPlaying());
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// Follows the time after the reveal: half a second in, the text says 2s under the old question, at
// 1.1 s it says 1s, and at 2.2 s the next question is up. After the last question there is no
// pause, and the popup is gone within the first half second. That holds for question 5 of 5 as
// well as for a quiz of one.
TEST_F(PopupCrossWordPuzzesTest, AfterTheRevealAPauseOfTwoSecondsLeadsOnOrTheLastQuestionCloses) {
    struct Case {
        int questions, current;
        const char* remaining;
        bool closes;
    } cases[] = {{5, 2, "2", false}, {5, 4, "0", true}, {1, 0, "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        Open(Quiz(c.questions, c.current));
        EXPECT_EQ(TextOf(Path("GroupRemain/TextNumberQuestionRemain")), c.remaining);
        ASSERT_TRUE(Tap(3));
        Deliver(276, Numbers({1, 3}));
        // Turns false once the popup is destroyed, which the raw popup pointer cannot show; it
        // must be checked before the pointer is used again.
        const engine::Ref<PopupCrossWordPuzzes> kept(popup);
        // Nothing moves on while the reveal is open.
        RunFor(4);
        ASSERT_TRUE(kept);
        EXPECT_FALSE(Find(Path("TextCountDownNextQues"))->activeSelf());
        CloseReveal();
        RunFor(0.5f);
        if (c.closes) {
            EXPECT_FALSE(kept);
            continue;
        }
        ASSERT_TRUE(kept);
        EXPECT_EQ(TextOf(Path("TextCountDownNextQues")), "Next question in 2s");
        EXPECT_EQ(TextOf(Path("TextIndexQuestion")), "Question 3:");
        RunFor(0.6f);
        EXPECT_EQ(TextOf(Path("TextCountDownNextQues")), "Next question in 1s");
        RunFor(1.1f);
        EXPECT_FALSE(Find(Path("TextCountDownNextQues"))->activeSelf());
        EXPECT_EQ(TextOf(Path("TextIndexQuestion")), "Question 4:");
        EXPECT_EQ(TextOf(Path("TextQuestion")), "Q3");
        EXPECT_EQ(TextOf(Path("GroupRemain/TextNumberQuestionRemain")), "1");
        // Cell 3 blinked as the right answer a moment ago; the new question must start with its
        // plain sprite.
        EXPECT_EQ(SpriteOf(3), "btn_24");
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// A configured reward that is empty opens no reveal: the pause starts at once.
TEST_F(PopupCrossWordPuzzesTest, AnEmptyConfiguredRewardMovesOnAsIfItsRevealWereClosed) {
    Open(Quiz(5, 0, {}, {}));
    ASSERT_TRUE(Tap(1));
    Deliver(276, Numbers({1, 1}));
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    // No CloseReveal is needed here: the countdown text is up straight after the reply, and two
    // seconds later question 2 takes answers.
    EXPECT_TRUE(Find(Path("TextCountDownNextQues"))->activeSelf());
    RunFor(2.2f);
    EXPECT_EQ(TextOf(Path("TextIndexQuestion")), "Question 2:");
    EXPECT_TRUE(Tap(0));
}

// An unreadable reply judged nothing: the same question's answers open again at once.
TEST_F(PopupCrossWordPuzzesTest, AnUnreadableReplyOpensTheSameQuestionsAnswersAgain) {
    for (const engine::Bytes& reply : {engine::Bytes{0xff, 0xff, 0xff}, engine::Bytes{0x0a, 0x05, 0x01}}) {
        Open(Quiz(5, 1));
        ASSERT_TRUE(Tap(2));
        RunFrames(1);
        EXPECT_FALSE(Find(AnswerPath(0))->Get<engine::Button>()->interactable());
        // Counted before the reply so that the retry shows up as exactly one more, whatever
        // earlier passes sent.
        const size_t sent = Answers().size();
        Deliver(276, reply);
        EXPECT_EQ(popup->currentQuesId, 1);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
        EXPECT_TRUE(Find(AnswerPath(0))->Get<engine::Button>()->interactable());
        ASSERT_TRUE(Tap(0));
        RunFrames(1);
        ASSERT_EQ(Answers().size(), sent + 1);
        // Still question index 1, now with answer 0. This is the one case here where a question is
        // answered twice, since the first answer got no verdict.
        EXPECT_EQ(Answers().back(), (std::vector<int64_t>{1, 0}));
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupCrossWordPuzzesTest, AReplyWithoutAnAnswerSentChangesNothing) {
    Open(Quiz(5, 0));
    // A complete reply with a verdict and a reward, yet no answer is outstanding. The question
    // index stays, no reveal opens, and the buttons go on working.
    Deliver(276, Numbers({1, 2, 1, 900, 400}));
    EXPECT_EQ(popup->currentQuesId, 0);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    EXPECT_TRUE(Tap(0));
}

TEST_F(PopupCrossWordPuzzesTest, VolumesAreTurnedDownWhileOpenAndRestoredAfter) {
    engine::SceneObject* soundGo = engine::SceneObject::Create("Sound");
    soundGo->Add<SoundManager>()->mAudioSource = soundGo->Add<engine::AudioSource>();
    // The two sources start at different volumes, 0.9 and 0.7, so restoring both from a single
    // remembered value would fail.
    SoundManager::GetInstance().SetVolume(0.9f);
    engine::SceneObject* hub = engine::SceneObject::Create("HubSound");
    auto* bonus = hub->Add<engine::AudioSource>();
    bonus->SetVolume(0.7f);
    // The second source is passed in by the caller and outlives the popup, which has to give it
    // back its volume on closing.
    Open(Quiz(5, 0), bonus);
    EXPECT_FLOAT_EQ(SoundManager::GetInstance().GetVolume(), 0.2f);
    EXPECT_FLOAT_EQ(bonus->volume(), 0.2f);
    ASSERT_TRUE(Click(Path("ButtonClose")));
    RunFor(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupCrossWordPuzzes>(), nullptr);
    EXPECT_FLOAT_EQ(SoundManager::GetInstance().GetVolume(), 0.9f);
    EXPECT_FLOAT_EQ(bonus->volume(), 0.7f);
}

TEST_F(PopupCrossWordPuzzesTest, ShowToastOnSussesAllQuesToastsTheDoneText) {
    Open(Quiz(5, 0));
    popup->ShowToastOnSussesAllQues();
    RunFrames(1);
    // Looks for the text within what the toast shows, so anything placed around it does not
    // matter.
    EXPECT_NE(TextOf("Canvas/Toast(Clone)").find(PopupCrossWordPuzzes::kAllDoneToast), std::string::npos);
}

}  // namespace
