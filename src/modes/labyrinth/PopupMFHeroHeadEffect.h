#pragma once
// The heroes a revive potion brought back, closing by itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/base/BasePopup.h"
#include "modes/labyrinth/MFHeroInfo.h"

class PopupMFHeroHeadEffect : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFHeroHeadEffect";

    static constexpr int EFFECT_REVINE = 1;

    // Under the top canvas; plays the effect on the heroes the numbers name.
    static PopupMFHeroHeadEffect* ShowUp(const std::vector<std::shared_ptr<MFHeroInfo>>& lstAllMfHero,
                                         const std::vector<int64_t>& lstHeroData, int effectType);

    std::function<void()> m_CloseCb;
};
