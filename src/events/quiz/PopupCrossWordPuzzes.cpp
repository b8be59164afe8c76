/*
 * Runs the quiz as a loop of ask, answer, judge, reveal and pause. SetData puts the question at
 * currentQuesId on screen; a tap or the end of the countdown goes through SendAnswer, and
 * ProcessKEvent takes the server's verdict, moves currentQuesId on and opens the reward reveal.
 * Closing the reveal leads through OnRevealClosed either to NextQues, whose short countdown calls
 * SetData again, or to ClosePopup. Two flags keep the steps in order: nextQues says an answer may
 * be given, m_AnswerPending says a reply is awaited. The volumes lowered on opening are put back
 * in OnDestroy.
 */
#include "events/quiz/PopupCrossWordPuzzes.h"

#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/quiz/CellAnswerCrossWordPulzzes.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

namespace {

constexpr const char* kClipTrue = "Sounds/_Sfx/cross_true";
constexpr const char* kClipFalse = "Sounds/_Sfx/cross_false";

// Numbers missing from a reply read as 0, so an empty list counts as a wrong answer with right
// index 0.
int64_t At(const std::vector<int64_t>& numbers, size_t i) { return i < numbers.size() ? numbers[i] : 0; }

}  // namespace

PopupCrossWordPuzzes* PopupCrossWordPuzzes::ShowPopup(const CrossWordPulzzesData& data,
                                                      engine::AudioSource* bonusSound) {
    auto* popup = BasePopup::ShowPopup<PopupCrossWordPuzzes>(kTemplatePath);
    // Leaving here comes before SetAudioBonus, so the hub's sound keeps its volume when the popup
    // can't be built.
    if (!popup) return nullptr;
    popup->SetData(data);
    popup->SetAudioBonus(bonusSound);
    return popup;
}

void PopupCrossWordPuzzes::Awake() {
    BasePopup::Awake();
    for (auto* cell : {answer1.get(), answer2.get(), answer3.get(), answer4.get()}) {
        if (!cell) continue;
        // The cell's callback holds a Ref and tests it before the call, so a tap that arrives
        // after the popup has gone does nothing.
        engine::Ref<PopupCrossWordPuzzes> self(this);
        cell->callBackSendAnswer = [self](int index) {
            if (self) self->OnAnswer(index);
        };
    }
    // Stays hidden until NextQues starts the pause between two questions.
    if (textCountDownNextQues) textCountDownNextQues->sceneObject()->SetActive(false);
}

void PopupCrossWordPuzzes::Start() {
    BasePopup::Start();
    SoundManager& sound = SoundManager::GetInstance();
    // The volume must be read before it is lowered. m_VolumeStored records that this happened:
    // without it, a popup destroyed before Start would have OnDestroy set the default of 1 instead
    // of the user's volume.
    volumeBackgroud = sound.GetVolume();
    m_VolumeStored = true;
    sound.SetVolume(kQuietVolume);
}

void PopupCrossWordPuzzes::OnDestroy() {
    if (m_VolumeStored) SoundManager::GetInstance().SetVolume(volumeBackgroud);
    // The Ref is tested because the source belongs to the hub and may be gone, or may never have
    // been given.
    if (bonusSoundHome2Scene) bonusSoundHome2Scene->SetVolume(volumeHome2Scene);
    BasePopup::OnDestroy();
}

// Call it once per popup: a second call with the same source would store the lowered volume as the
// one to restore.
void PopupCrossWordPuzzes::SetAudioBonus(engine::AudioSource* bonusSound) {
    bonusSoundHome2Scene = engine::Ref<engine::AudioSource>(bonusSound);
    if (!bonusSound) return;
    volumeHome2Scene = bonusSound->volume();
    bonusSound->SetVolume(kQuietVolume);
}

void PopupCrossWordPuzzes::SetData(const CrossWordPulzzesData& data) {
    // Only the first call takes the index from the data. NextQues passes the same crossData again,
    // whose currentQues still names the starting question, while currentQuesId has been moved on
    // by ProcessKEvent.
    if (currentQuesId == -1) currentQuesId = data.currentQues;
    // NextQues passes crossData itself as data, so nothing may clear or change crossData before
    // this line.
    crossData = data;
    totalQues = static_cast<int>(crossData.lstQuestionData.size());
    if (currentQuesId < 0 || currentQuesId >= totalQues) {
        // Nothing left to ask (the hub opens the popup only below the question count).
        engine::Debug::LogWarning("---- Quiz without a question at index " + std::to_string(currentQuesId));
        // Closed before the refresh, because RefreshAnswerButtons reads nextQues; it also makes
        // OnTimeOut ignore a countdown that is still running.
        nextQues = false;
        RefreshAnswerButtons();
        ClosePopup();
        return;
    }
    quesData = crossData.lstQuestionData[static_cast<size_t>(currentQuesId)];
    // Counts the questions after this one: with 10 questions and indexQuestion 3 it shows 6, and
    // on the last one 0.
    if (numberQuestionRemain)
        numberQuestionRemain->SetText(std::to_string(totalQues - quesData.indexQuestion - 1));
    if (timeToAnswer) {
        // Each question starts again from the full time, and the end of the countdown counts as an
        // answer through OnTimeOut.
        timeToAnswer->SetCountdownTime(TIME_TO_ANSWER, "(", "s)", true);
        engine::Ref<PopupCrossWordPuzzes> self(this);
        timeToAnswer->SetCountDownToZeroCallback([self] {
            if (self) self->OnTimeOut();
        });
    }
    // The label uses the question's own zero-based index, so 0 is shown as 1. Looking up the
    // question and sending the answer use currentQuesId instead.
    if (indexQuestion)
        indexQuestion->SetText(I2LanguagesHelper::GetTranslation("LBL_QUESTION") + " " +
                               std::to_string(quesData.indexQuestion + 1) + ":");
    if (question) question->SetText(quesData.question);
    const std::string* answers[] = {&quesData.answer1, &quesData.answer2, &quesData.answer3,
                                    &quesData.answer4};
    CellAnswerCrossWordPulzzes* cells[] = {answer1.get(), answer2.get(), answer3.get(), answer4.get()};
    for (int i = 0; i < 4; ++i)
        if (cells[i]) cells[i]->SetData(*answers[i], i);
    RefreshAnswerButtons();
}

void PopupCrossWordPuzzes::OnAnswer(int answerIndex) {
    // Guards by state and not only by the buttons: a second tap before the reply finds nextQues
    // false and is dropped.
    if (currentQuesId >= totalQues || !nextQues) return;
    indexAnswer = answerIndex;
    SendAnswer(answerIndex);
}

// A time-out is sent like an answer, with -1 as the index, and waits for the server's reply in the
// same way. If a tap has already gone out, nextQues is false and the time-out is ignored.
void PopupCrossWordPuzzes::OnTimeOut() {
    if (!nextQues) return;
    indexAnswer = ANSWER_TIME_OUT;
    SendAnswer(ANSWER_TIME_OUT);
}

void PopupCrossWordPuzzes::SendAnswer(int answerIndex) {
    // From here until the reply no further answer goes out for this question.
    nextQues = false;
    // Both flags change before the request goes out, so the state is right whenever the reply
    // comes in. ProcessKEvent accepts a reply only while this one is set.
    m_AnswerPending = true;
    RefreshAnswerButtons();
    if (auto sender = GameContext::GetIntance().dataSender)
        sender->SendCrossWordSendAnswer(currentQuesId, answerIndex);
}

void PopupCrossWordPuzzes::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != kActSendAnswer) return;
    // Handling a reply nobody waits for would move currentQuesId on and skip a question.
    if (!m_AnswerPending) {
        engine::Debug::LogWarning("---- Quiz answer reply without an answer sent");
        return;
    }
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) {
        // Nothing was judged: the question stays open for another answer.
        engine::Debug::LogError("---- Quiz answer reply unreadable");
        // currentQuesId is left alone and both flags return to their state before the answer, so
        // the same question can be answered again.
        m_AnswerPending = false;
        nextQues = true;
        RefreshAnswerButtons();
        return;
    }
    m_AnswerPending = false;
    const std::vector<int64_t>& numbers = reply->aLong();
    const bool right = At(numbers, 0) != 0;
    const int rightIndex = static_cast<int>(At(numbers, 1));
    // The reply starts with the verdict and the index of the right answer; what follows is the
    // received bonus. For example {1, 2, 7, 8} means right, right index 2, bonus {7, 8}. A list of
    // two numbers or fewer carries no bonus.
    if (numbers.size() > 2) BonusModel::ParseBonusReceived({numbers.begin() + 2, numbers.end()}, true);
    // Moved on before the reveal, since OnRevealClosed compares it with totalQues: after the last
    // of 10 questions 9 becomes 10 and the popup closes.
    currentQuesId += 1;

    // Kept in a member so that OnRevealClosed can cut the sound off when the player closes the
    // reveal early.
    m_Jingle = right ? sourceTrue : sourceFalse;
    if (m_Jingle && m_Jingle->sceneObject()->activeInHierarchy()) m_Jingle->Play();
    // The callback in NextQues lifts this pause. After a right answer the countdown isn't paused
    // here, but its end has no effect because nextQues is still false.
    if (!right && timeToAnswer) timeToAnswer->Pause(true);
    // quesData still holds the question just answered, although currentQuesId already points to
    // the next; SetData replaces it only after the pause.
    const std::vector<int64_t>& preview = right ? quesData.lstBonusTrue : quesData.lstBonusFail;
    PopupShowBonusEffect* reveal =
        PopupShowBonusEffect::ShowUp(BonusModel::ParseBonusPreview(preview), nullptr);
    if (reveal) {
        engine::Ref<PopupCrossWordPuzzes> self(this);
        reveal->m_CloseClickCb = [self] {
            if (self) self->OnRevealClosed();
        };
    }
    // Carries the chosen index first and the right one second; after a time-out the first is -1.
    R7UIEventController::Instance().SendR7Event(R7EventId::CROSS_PULZZES_ANSWER,
                                                std::vector<int>{indexAnswer, rightIndex});
    // A configured reward that is empty shows nothing: the quiz moves on as if its reveal were closed.
    if (!reveal) OnRevealClosed();
}

// Reached from the reveal's close callback, or straight from ProcessKEvent when there is no
// reveal, so each judged answer moves the quiz on by one path.
void PopupCrossWordPuzzes::OnRevealClosed() {
    if (m_Jingle && m_Jingle->isPlaying()) m_Jingle->Stop();
    if (currentQuesId < totalQues)
        NextQues();
    else
        ClosePopup();
}

void PopupCrossWordPuzzes::NextQues() {
    if (!textCountDownNextQues) return;
    textCountDownNextQues->sceneObject()->SetActive(true);
    textCountDownNextQues->SetCountdownTime(
        kTimeNextQues, I2LanguagesHelper::GetTranslation("MISC_2_POPUP_CROSS_NEXT_QUES") + " ", "s", true);
    engine::Ref<PopupCrossWordPuzzes> self(this);
    textCountDownNextQues->SetCountDownToZeroCallback([self] {
        if (!self) return;
        R7UIEventController::Instance().SendR7Event(R7EventId::CROSS_PULZZES_CLOSE_BONUS, std::vector<int>{});
        if (self->timeToAnswer) self->timeToAnswer->Pause(false);
        if (self->textCountDownNextQues) self->textCountDownNextQues->sceneObject()->SetActive(false);
        // Must be set before SetData, which ends in RefreshAnswerButtons; with the flag still
        // false the new question would appear with its buttons switched off.
        self->nextQues = true;
        self->SetData(self->crossData);
    });
}

void PopupCrossWordPuzzes::ShowToastOnSussesAllQues() { Toast::ShowToast(kAllDoneToast); }

void PopupCrossWordPuzzes::RefreshAnswerButtons() {
    // The same condition as the guard in OnAnswer, so the buttons show what a tap would do. Call
    // this after each change of nextQues or currentQuesId that should be visible.
    const bool open = nextQues && currentQuesId < totalQues;
    for (auto* cell : {answer1.get(), answer2.get(), answer3.get(), answer4.get()})
        if (cell && cell->touchAnswer) cell->touchAnswer->SetInteractable(open);
}

// ---- Template

namespace {

using engine::TreeBuilder;

void CountdownChild(TreeBuilder& c, const std::string& name, engine::Vec2 at, bool active) {
    c.Child(name, [&](TreeBuilder& t) {
        DialogTemplates::Centred(t, at, {300, 36});
        t.Active(active);
        t.Add<engine::Text>([](engine::Text& text) {
            text.SetFontSize(24);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            text.SetRaycastTarget(false);
        });
        t.Add<TextCountdown>();
        // The path is fixed under Content, so this helper fits only direct children of that node.
        t.Ref(&TextCountdown::m_TextTime, "Content/" + name);
    });
}

// Lays the answers out in two rows of two: i = 2 gives Answer3 at x -215 and y -150, the left
// place of the lower row.
void AnswerChild(TreeBuilder& c, int i) {
    const std::string name = "Answer" + std::to_string(i + 1);
    const float x = i % 2 == 0 ? -215.f : 215.f;
    const float y = i < 2 ? -40.f : -150.f;
    c.Child(name, [&](TreeBuilder& a) {
        DialogTemplates::Centred(a, {x, y}, {400, 90});
        a.Add<engine::Image>().Add<engine::Button>().Add<CellAnswerCrossWordPulzzes>();
        const std::string at = "Content/Answers/" + name;
        DialogTemplates::TextChild(a, "TextIndex", {-165, 0}, {50, 80}, 26);
        DialogTemplates::TextChild(a, "TextAnswer", {25, 0}, {320, 80}, 22);
        // A tick on the right answer, a red mark on a wrong one.
        for (auto [mark, face] : {std::pair{"CheckTrue", Faces::kCheck}, std::pair{"CheckFail", Faces::kDot}})
            a.Child(mark, [face = face](engine::TreeBuilder& m) {
                DialogTemplates::Centred(m, {175, 0}, {40, 40});
                Faces::Add(m, face);
            });
        // The paths start at the template's root, not at this cell, so renaming a child or moving
        // the Answers node means changing them too.
        a.Ref(&CellAnswerCrossWordPulzzes::answer, at + "/TextAnswer")
            .Ref(&CellAnswerCrossWordPulzzes::indexAnswer, at + "/TextIndex")
            .Ref(&CellAnswerCrossWordPulzzes::touchAnswer, at)
            .Ref(&CellAnswerCrossWordPulzzes::checkTrue, at + "/CheckTrue")
            .Ref(&CellAnswerCrossWordPulzzes::checkFail, at + "/CheckFail");
        FrameTemplates::BindClick(a, at, &CellAnswerCrossWordPulzzes::OnAnswerClick);
    });
}

void SoundChild(TreeBuilder& c, const char* name, const char* clip) {
    c.Child(name, [clip](TreeBuilder& s) {
        s.Add<engine::AudioSource>([clip](engine::AudioSource& source) {
            source.SetClip(engine::Resources::TryLoad<engine::AudioClip>(clip));
        });
    });
}

}  // namespace

void PopupCrossWordPuzzes::RegisterTemplate() {
    using namespace DialogTemplates;
    using P = PopupCrossWordPuzzes;
    // The first lambda binds fields to paths and the second builds the nodes those paths name; a
    // name changed in one has to change in the other.
    RegisterDialog<P>(
        kTemplatePath, {900, 560},
        [](TreeBuilder& b) {
            b.Ref(&P::textCountDownNextQues, "Content/TextCountDownNextQues")
                .Ref(&P::timeToAnswer, "Content/TimeToAnswer")
                .Ref(&P::numberQuestionRemain, "Content/GroupRemain/TextNumberQuestionRemain")
                .Ref(&P::indexQuestion, "Content/TextIndexQuestion")
                .Ref(&P::question, "Content/TextQuestion")
                .Ref(&P::answer1, "Content/Answers/Answer1")
                .Ref(&P::answer2, "Content/Answers/Answer2")
                .Ref(&P::answer3, "Content/Answers/Answer3")
                .Ref(&P::answer4, "Content/Answers/Answer4")
                .Ref(&P::sourceTrue, "Content/SoundTrue")
                .Ref(&P::sourceFalse, "Content/SoundFalse");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::ClosePopup);
        },
        [](TreeBuilder& c) {
            c.Child("ImageBgr", [](engine::TreeBuilder& bgr) {
                Centred(bgr, {0, 0}, {900, 560});
                Faces::Add(bgr, Faces::kPanel);
            });
            c.Child("GroupRemain", [](TreeBuilder& g) {
                Centred(g, {-330, 235}, {200, 40});
                TextChild(g, "TextNumberQuestionRemain", {0, 0}, {200, 40}, 22);
            });
            TextChild(c, "TextIndexQuestion", {-250, 170}, {300, 40}, 26);
            CountdownChild(c, "TimeToAnswer", {250, 170}, true);
            TextChild(c, "TextQuestion", {0, 90}, {820, 90}, 26);
            c.Child("Answers", [](TreeBuilder& a) {
                Centred(a, {0, 0}, {900, 560});
                for (int i = 0; i < 4; ++i) AnswerChild(a, i);
            });
            CountdownChild(c, "TextCountDownNextQues", {0, -235}, false);
            SoundChild(c, "SoundTrue", kClipTrue);
            SoundChild(c, "SoundFalse", kClipFalse);
            ButtonChild(c, "ButtonClose", {420, 250}, {56, 56});
        });
}
