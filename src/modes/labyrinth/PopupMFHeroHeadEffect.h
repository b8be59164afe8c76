#pragma once
// The heroes a revive potion brought back, closing by itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "modes/labyrinth/MFHeroInfo.h"

namespace engine {
class SceneObject;
}

class PopupMFHeroHeadEffect : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFHeroHeadEffect";

    // The only effect kind: a revive.
    static constexpr int EFFECT_MF_REVINNE = 1;
    static constexpr int EFFECT_REVINE = EFFECT_MF_REVINNE;
    // How long the popup stays.
    static constexpr float kShowSeconds = 2.f;

    static void RegisterTemplate();
    // Under the top canvas; plays the effect on the heroes the numbers name.
    static PopupMFHeroHeadEffect* ShowUp(const std::vector<std::shared_ptr<MFHeroInfo>>& lstAllMfHero,
                                         const std::vector<int64_t>& lstHeroData, int effectType);

    void PlayEffect(const std::vector<std::shared_ptr<MFHeroInfo>>& lstAllMfHero,
                    const std::vector<int64_t>& lstHeroData, int effectType);
    void ButtonRevineClick();
    void DestroyPopup();

    engine::Ref<engine::SceneObject> m_TfHeadContainer;
    std::function<void()> m_CloseCb;
};
