#pragma once
// The daily quiz: one question at a time with a 60 s answer countdown; the server judges each answer
// (276), the reward reveal follows and, once it is closed, a 2 s pause leads to the next question until
// the day's questions are used up. Only one 276 goes out per question: from a tap or a time-out until
// its reply, answers are ignored and the answer buttons are switched off.
#include <string>

#include "engine/Ref.h"
#include "events/quiz/CrossWordPulzzesData.h"
#include "frame/base/BasePopup.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine
class CellAnswerCrossWordPulzzes;
class TextCountdown;

class PopupCrossWordPuzzes : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CrosswordPuzzles/PopupCrosswordPuzzles";
    static constexpr int TIME_TO_ANSWER = 60;
    static constexpr int ANSWER_TIME_OUT = -1;
    static constexpr int kTimeNextQues = 2;
    static constexpr float kQuietVolume = 0.2f;
    static constexpr int kActSendAnswer = 276;
    static constexpr const char* kAllDoneToast = "Bạn đã hoàn thành hết số câu hỏi của ngày hôm nay";

    // Opens the popup with the day's data; the hub's bonus sound is turned down while it is open.
    static PopupCrossWordPuzzes* ShowPopup(const CrossWordPulzzesData& data,
                                           engine::AudioSource* bonusSoundHome2Scene);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void SetData(const CrossWordPulzzesData& data);
    void NextQues();
    void SetAudioBonus(engine::AudioSource* bonusSound);
    void ShowToastOnSussesAllQues();

    // The answer handler of the four cells, and the answer countdown's end.
    void OnAnswer(int answerIndex);
    void OnTimeOut();

    engine::Ref<TextCountdown> textCountDownNextQues;
    engine::Ref<TextCountdown> timeToAnswer;
    engine::Ref<engine::Text> numberQuestionRemain;
    engine::Ref<engine::Text> indexQuestion;
    engine::Ref<engine::Text> question;
    engine::Ref<CellAnswerCrossWordPulzzes> answer1;
    engine::Ref<CellAnswerCrossWordPulzzes> answer2;
    engine::Ref<CellAnswerCrossWordPulzzes> answer3;
    engine::Ref<CellAnswerCrossWordPulzzes> answer4;
    engine::Ref<engine::AudioSource> sourceFalse;
    engine::Ref<engine::AudioSource> sourceTrue;
    int currentQuesId = -1;
    int totalQues = 0;
    CellCrossWordPulzzesData quesData;
    CrossWordPulzzesData crossData;
    int indexAnswer = -1;
    bool nextQues = true;
    float volumeBackgroud = 1;
    float volumeHome2Scene = 1;
    engine::Ref<engine::AudioSource> bonusSoundHome2Scene;

private:
    void SendAnswer(int answerIndex);
    void OnRevealClosed();
    // The answer buttons take taps only while an answer may be sent.
    void RefreshAnswerButtons();

    bool m_AnswerPending = false;
    bool m_VolumeStored = false;
    engine::Ref<engine::AudioSource> m_Jingle;
};
