#pragma once
// The next floor's difficulty: easy or hard (615 [0] or [1]).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/base/BasePopup.h"

class PopupMFChooseDifficulty : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFChooseDifficulty";

    // Under the top canvas.
    static PopupMFChooseDifficulty* ShowUp();

    std::function<void()> m_CloseCb;
};
