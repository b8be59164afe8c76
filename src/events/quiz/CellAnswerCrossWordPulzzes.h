#pragma once
// One answer button of the daily quiz: its letter and text, the right and wrong marks, and the blink
// that shows the server's verdict (UI events CROSS_PULZZES_ANSWER and CROSS_PULZZES_CLOSE_BONUS).
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/IR7UIEventHandler.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class CellAnswerCrossWordPulzzes : public MonoEventHandler, public IR7UIEventHandler {
public:
    static constexpr const char* kSpriteNormal = "btn_24";
    static constexpr const char* kSpriteTrueOn = "btn_23";
    static constexpr const char* kSpriteTrueOff = "btn_23a";
    static constexpr const char* kSpriteFailOn = "btn_25";
    static constexpr const char* kSpriteFailOff = "btn_24";
    static constexpr float kBlinkStep = 0.15f;
    static constexpr int kBlinkSteps = 8;
    static constexpr float kBlockTouch = 0.75f;

    void Awake() override;
    void OnDestroy() override;
    void ProcessR7Event(const R7EventData& eventData) override;

    void SetData(const std::string& answerText, int indexAnswer);
    // The letter "A." to "D." for 0 to 3, empty for any other index.
    void SetIndex(int indexAnswer);
    // Bound to the button: a short touch blocker, then callBackSendAnswer(index).
    void OnAnswerClick();
    void PlayAnimationTrue();
    void PlayAnimationFail();
    // The normal image, both marks hidden, a blink in progress stopped.
    void ResetData();
    // Eight steps of timeDelay: spriteOff on even steps, spriteOn on odd ones; then the end callback.
    engine::Routine SetAnimation(float timeDelay, std::string spriteOn, std::string spriteOff);

    engine::Ref<engine::Text> answer;
    engine::Ref<engine::Text> indexAnswer;
    engine::Ref<engine::Button> touchAnswer;
    engine::Ref<engine::SceneObject> checkTrue;
    engine::Ref<engine::SceneObject> checkFail;
    int index = -1;
    std::function<void(int)> callBackSendAnswer;
    std::function<void()> cbPlayNextQuesOnEndAnimation;
    std::string nameAtlasForlder = "CrossWordPulzzes";

private:
    void SetButtonSprite(const std::string& name);
    void Blink(const std::string& spriteOn, const std::string& spriteOff);

    engine::RoutineHandle m_Blink;
};
