#pragma once
// The level-up popup. This form opens, keeps its close callback and closes; the level-up effect and
// the reward display come with the home screens.
#include <functional>

#include "frame/BasePopup.h"

class PopupLevelUp : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupLevelUp";

    // Nothing while a tutorial with an id above 0 runs; else the popup under the top canvas.
    static PopupLevelUp* ShowUp(std::function<void()> m_CloseClickCb = {});
    static void RegisterTemplate();

    std::function<void()> m_CloseClickCb;
};
