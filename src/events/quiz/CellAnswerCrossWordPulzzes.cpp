/*
 * Shows one quiz answer, reports a tap on it and plays the verdict. SetData stores the index that
 * OnAnswerClick sends and that ProcessR7Event compares with the verdict; a blink then runs as a
 * coroutine held in m_Blink until it ends or ResetData stops it.
 */
#include "events/quiz/CellAnswerCrossWordPulzzes.h"

#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/R7EventData.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/utils/UtilsScene.h"

namespace {

constexpr const char* kLetters[] = {"A.", "B.", "C.", "D."};

}  // namespace

void CellAnswerCrossWordPulzzes::Awake() {
    MonoEventHandler::Awake();
    if (checkTrue) checkTrue->SetActive(false);
    if (checkFail) checkFail->SetActive(false);
    R7UIEventController::Instance().RegisterHandler(this);
}

void CellAnswerCrossWordPulzzes::OnDestroy() {
    // The controller was given this object's pointer in Awake, so it has to be removed before the
    // object goes away.
    R7UIEventController::Instance().RemoveHandler(this);
    MonoEventHandler::OnDestroy();
}

void CellAnswerCrossWordPulzzes::SetData(const std::string& answerText, int indexAnswerValue) {
    if (answer) answer->SetText(answerText);
    SetIndex(indexAnswerValue);
    index = indexAnswerValue;
}

// Changes only the letter shown; the index used for taps and verdicts is stored by SetData.
void CellAnswerCrossWordPulzzes::SetIndex(int indexAnswerValue) {
    const bool known = indexAnswerValue >= 0 && indexAnswerValue < static_cast<int>(std::size(kLetters));
    if (indexAnswer) indexAnswer->SetText(known ? kLetters[indexAnswerValue] : "");
}

void CellAnswerCrossWordPulzzes::OnAnswerClick() {
    // Blocks further touches for a moment, so that a quick second tap doesn't send another answer.
    PopupBlockTouch::ShowUp(kBlockTouch);
    if (callBackSendAnswer) callBackSendAnswer(index);
}

void CellAnswerCrossWordPulzzes::ProcessR7Event(const R7EventData& eventData) {
    if (eventData.m_EventId == R7EventId::CROSS_PULZZES_CLOSE_BONUS) {
        ResetData();
        return;
    }
    if (eventData.m_EventId != R7EventId::CROSS_PULZZES_ANSWER) return;
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // such an event is ignored.
    const auto* pair = std::any_cast<std::vector<int>>(&eventData.m_EventData);
    if (!pair || pair->size() < 2) return;
    const int chosen = (*pair)[0];
    const int right = (*pair)[1];
    auto marks = [this](bool rightMark, bool wrongMark) {
        if (checkTrue) checkTrue->SetActive(rightMark);
        if (checkFail) checkFail->SetActive(wrongMark);
    };
    // The pair is {chosen, right}. With {2, 0}, cell 2 shows the wrong mark and blinks as failed,
    // cell 0 blinks as right without a mark, and cells 1 and 3 do nothing. With {-1, 0}, only cell
    // 0 blinks and its marks stay untouched.
    if (chosen == right && right == index) {
        marks(true, false);
        PlayAnimationTrue();
    } else if (chosen != right && chosen == index) {
        marks(false, true);
        PlayAnimationFail();
    } else if (chosen >= 0 && right == index) {
        marks(false, false);
        PlayAnimationTrue();
    } else if (chosen == -1 && right == index) {
        PlayAnimationTrue();
    }
}

void CellAnswerCrossWordPulzzes::PlayAnimationTrue() { Blink(kSpriteTrueOn, kSpriteTrueOff); }

void CellAnswerCrossWordPulzzes::PlayAnimationFail() { Blink(kSpriteFailOn, kSpriteFailOff); }

void CellAnswerCrossWordPulzzes::Blink(const std::string& spriteOn, const std::string& spriteOff) {
    if (!sceneObject()->activeInHierarchy()) return;
    // Two blinks at once would both set the same image. A stopped blink never reaches its end
    // callback.
    if (!m_Blink.done()) StopCoroutine(m_Blink);
    m_Blink = StartCoroutine(SetAnimation(kBlinkStep, spriteOn, spriteOff));
}

void CellAnswerCrossWordPulzzes::ResetData() {
    if (!m_Blink.done()) StopCoroutine(m_Blink);
    m_Blink = {};
    SetButtonSprite(kSpriteNormal);
    if (checkTrue) checkTrue->SetActive(false);
    if (checkFail) checkFail->SetActive(false);
}

// The strings are taken by value because the coroutine outlives the temporaries that Blink was
// called with. Eight steps of 0.15 take 1.2 seconds, and the last one, i = 7, leaves spriteOn
// showing until ResetData.
engine::Routine CellAnswerCrossWordPulzzes::SetAnimation(float timeDelay, std::string spriteOn,
                                                         std::string spriteOff) {
    for (int i = 0; i < kBlinkSteps; ++i) {
        SetButtonSprite(i % 2 == 0 ? spriteOff : spriteOn);
        co_await engine::WaitForSeconds{timeDelay};
    }
    if (cbPlayNextQuesOnEndAnimation) cbPlayNextQuesOnEndAnimation();
}

void CellAnswerCrossWordPulzzes::SetButtonSprite(const std::string& name) {
    if (!touchAnswer) return;
    if (auto* image = touchAnswer->sceneObject()->Get<engine::Image>())
        image->SetSprite(Utils::LoadSprite(nameAtlasForlder, name));
}
