#pragma once
// The next floor's difficulty: easy or hard (615 [0] or [1]).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
}
class TranslateController;

class PopupMFChooseDifficulty : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFChooseDifficulty";
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSoundDelay = 0.2f;

    static void RegisterTemplate();
    // Under the top canvas.
    static PopupMFChooseDifficulty* ShowUp();

    void Start() override;
    void ButtonEasyClick();
    void ButtonHardClick();
    // Closes without a choice: nothing is sent, the floor stays as it is.
    void ButtonCloseClick();

    engine::Ref<engine::SceneObject> m_GoCardEasy;
    engine::Ref<engine::SceneObject> m_GoCardHard;
    engine::Ref<TranslateController> m_TranslateEasy;
    engine::Ref<TranslateController> m_TranslateHard;
    std::function<void()> m_CloseCb;

private:
    void Choose(int type);
};
