#pragma once
// The relics the player holds, as a grid of thumbnails.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/base/BasePopup.h"
#include "modes/MFRelicInfo.h"

class PopupMFPlayerRelics : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFPlayerRelics";

    // Under the top canvas.
    static PopupMFPlayerRelics* ShowUp(const std::vector<std::shared_ptr<MFRelicInfo>>& lstRelicInfo);

    std::function<void()> m_CloseCb;
};
