#pragma once
// An enemy slot's team; its battle group opens the line-up popup, whose confirm sends 611.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/base/BasePopup.h"
#include "modes/labyrinth/MFSlotData.h"

class PopupMFStage : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFStage";

    // Under the canvas of the scene; the battle group shows only when showAction. The caller sets m_CloseCb.
    static PopupMFStage* ShowUp(std::shared_ptr<MFSlotData> mfSlotData, bool showAction);

    std::function<void()> m_CloseCb;
};
