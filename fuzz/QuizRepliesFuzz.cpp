// What the game server sends the daily quiz: 275 to the hub's reader (and the popup it opens) and 276
// to an open popup that has sent an answer. The first byte picks the reply, the rest is its payload;
// frames then run the reveal, the pause and the next question.
#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "events/quiz/PopupCrossWordPuzzes.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "home/Home2Scene.h"
#include "state/cells/GameItem.h"

namespace {

CrossWordPulzzesData SampleQuiz() {
    CrossWordPulzzesData data;
    for (int i = 0; i < 3; ++i)
        data.lstQuestionData.emplace_back("q", "a", "b", "c", "d", i, std::vector<int64_t>{1, 5},
                                          std::vector<int64_t>{1, 50});
    return data;
}

void RunAndCloseReveals() {
    for (int i = 0; i < 24; ++i) {
        engine::Engine::RunFrame(1.0f / 4);
        if (auto* reveal = engine::SceneObject::FindFirst<PopupShowBonusEffect>()) {
            reveal->SkipAnim();
            reveal->ButtonCloseClick();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    FrameTemplates::RegisterAll();
    RevealTemplates::RegisterAll();
    GameItem::RegisterTemplate();
    PopupCrossWordPuzzes::RegisterTemplate();
    engine::SceneObject::CreateUi("Canvas");
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        bool ok = false;
        CrossWordPulzzesData quiz = Home2Scene::ReadCrossWord(&body, &ok);
        if (ok && quiz.currentQues >= 0 && quiz.currentQues < static_cast<int>(quiz.lstQuestionData.size()))
            if (auto* popup = PopupCrossWordPuzzes::ShowPopup(quiz, nullptr))
                popup->OnAnswer(data[0] % 5 - 1);
    } else if (auto* popup = PopupCrossWordPuzzes::ShowPopup(SampleQuiz(), nullptr)) {
        popup->OnAnswer(data[0] % 4);
        popup->ProcessKEvent(PopupCrossWordPuzzes::kActSendAnswer, &body);
    }
    RunAndCloseReveals();
    fuzzsupport::Stop();
    return 0;
}
